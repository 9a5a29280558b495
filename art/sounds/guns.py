"""The fire, reload, empty and switch sounds of each class of gun."""

from dataclasses import dataclass

import numpy as np
from sounds.foley import burst, clack, click, crackle, rattle, ring, rustle, scatter, scrape, thump, whoosh
from sounds.synth import RATE, TAU, band, clock, decay, hiss, looped, mix, random, reseed, reverb, saturate, write
from sounds.synth import write_effect

FIRE_PEAK = 0.26  # leaves room for the player and five of the squad at half volume
HANDLING_PEAK = 0.2
MINIGUN_PITCH = 7  # the game plays the minigun's fire loop this many times faster


@dataclass
class Voice:
    bass: float  # where the thump ends
    bark: float  # the middle of the blast's band
    body: float  # the blast's time constant
    tail: float
    action: float  # the pitch of the moving parts


VOICES = {
    "pistol": Voice(95, 1300, 0.024, 0.9, 1500),
    "revolver": Voice(66, 850, 0.046, 1.6, 1800),
    "smg": Voice(110, 1600, 0.018, 0.7, 1350),
    "rifle": Voice(76, 1100, 0.03, 1.3, 1100),
    "shotgun": Voice(52, 600, 0.064, 1.6, 900),
    "machinegun": Voice(60, 760, 0.036, 1.3, 800),
    "minigun": Voice(72, 950, 0.011, 0.5, 680),
    "launcher": Voice(70, 380, 0.035, 0.9, 620),
    "rocket": Voice(42, 480, 0.09, 1.8, 520),
}


def report(voice):
    """The dry shot: the bullet's crack, the muzzle blast and its thump."""
    blast = mix(
        (0, 1.0, burst(2200, 13000, 0.004, 0.00005)),
        (0, 1.0, burst(voice.bark * 0.5, voice.bark * 2.6, voice.body * 0.7)),
        (0.001, 0.75, burst(110, voice.bark * 0.55, voice.body * 1.3)),
        (0.001, 0.5, thump(voice.bass * 3.2, voice.bass, voice.body * 1.2)),
    )
    return saturate(blast, 3.2)


def outdoors(sound, tail):
    """Adds the slap of nearby walls and the roll of the streets."""
    echo = band(sound, 180, 2200)
    slaps = [
        (random.uniform(0.8, 1.2) * delay, gain, echo) for delay, gain in ((0.08, 0.16), (0.17, 0.1), (0.29, 0.05))
    ]
    return reverb(mix((0, 1, sound), *slaps), tail, 0.3, 4200)


def shot(voice):
    return outdoors(mix((0, 1, report(voice)), (0.045, 0.2, clack(voice.action))), voice.tail)


def launcher_shot(voice):
    tube = ring(185, 0.07, (1, 3, 5, 7))
    pop = mix(
        (0, 0.45, report(voice)), (0, 1, thump(420, 95, 0.05)), (0.004, 0.6, tube), (0.02, 0.2, whoosh(0.3, 1800, 700))
    )
    return outdoors(saturate(pop, 1.6), voice.tail)


def rocket_shot(voice):
    motor = (0.3 * hiss(1.5, 250, 3200) + crackle(1.5, 700, 500, 6000)) * decay(1.5, 0.4, 0.04)
    return outdoors(mix((0, 1, report(voice)), (0.03, 0.6, motor), (0, 0.7, whoosh(0.7, 3800, 2000, 600))), voice.tail)


def minigun_loop(voice):
    rounds = [(index / 40, random.uniform(0.75, 1), report(voice)) for index in range(40)]
    return looped(reverb(mix(*rounds), voice.tail, 0.3), 1)


def servo_loop():
    time = clock(1)
    partials = ((120, 0.5), (240, 0.4), (480, 0.35), (960, 0.4), (1443, 0.22), (2880, 0.1))
    whine = sum(gain * np.sin(TAU * pitch * time + 0.7 * np.sin(TAU * 6 * time)) for pitch, gain in partials)
    barrels = looped(mix((0, 0.2, hiss(1, 400, 4000)), *[(index / 36, 0.9, click(900)) for index in range(36)]), 1)
    return whine + barrels


def racked(pitch, gap=0.2):
    """An action pulled back and let go."""
    pull = [(0, 0.4, scrape(0.1, pitch, pitch * 1.7)), (0.09, 0.6, clack(pitch * 1.25))]
    return mix(*pull, (gap, 0.35, scrape(0.06, pitch * 1.7, pitch)), (gap + 0.05, 1, clack(pitch)))


def seated(pitch, slide=0.12):
    return mix((0, 0.35, scrape(slide, pitch * 0.9, pitch * 1.4)), (slide, 0.9, clack(pitch * 0.7)))


def magazine_reload(voice):
    pitch = voice.action
    removal = [(0.3, 0.55, click(pitch * 1.6)), (0.35, 0.35, scrape(0.2, pitch * 1.4, pitch * 0.8))]
    insertion = [(0.58, 0.22, rustle(0.45)), (1.04, 0.3, click(pitch)), (1.09, 1, seated(pitch))]
    return mix((0, 0.15, rustle(0.3)), *removal, *insertion, (1.46, 1, racked(pitch)))


def belt_reload(voice, with_bolt=True):
    pitch = voice.action
    cover = [(0.3, 0.6, clack(pitch * 1.5)), (0.35, 0.3, scrape(0.2, pitch, pitch * 2)), (3.08, 1, clack(pitch * 0.8))]
    belt = [(0.85, 0.3, rattle(0.3, 12, 2600)), (1.86, 0.7, seated(pitch * 0.7)), (2.2, 0.45, rattle(0.42, 26, 2300))]
    return mix(*cover, *belt, (3.2, 1, racked(pitch)) if with_bolt else (3.3, 0.4, clack(pitch * 0.6)))


def tube_reload(voice):
    pitch = voice.action
    hollow = ring(pitch * 0.4, 0.06, (1, 2, 3, 4))
    loading = [(0.5, 0.25, rustle(0.4)), (1.02, 1, seated(pitch, 0.42)), (1.44, 0.45, hollow)]
    return mix(
        (0.08, 0.7, clack(pitch * 1.6)), (0.14, 0.3, scrape(0.2, 900, 500)), *loading, (1.8, 0.9, clack(pitch * 1.3))
    )


def revolver_open():
    casings = scatter(0.25, 8, lambda: ring(random.uniform(3200, 4600), 0.035))
    return mix((0, 0.7, click(2400)), (0.06, 0.8, seated(2000, 0.08)), (0.32, 0.35, casings))


def revolver_load():
    return mix((0, 0.7, seated(2600, 0.05)), (0.15, 0.5, click(3000)))


def revolver_close():
    ratchet = [(0.06 + 0.025 * tooth**1.2, 0.35, click(3200)) for tooth in range(6)]
    return mix((0, 1, clack(1500)), *ratchet)


def revolver_reload(_):
    cartridges = [(0.65 + 0.23 * index, 0.8, revolver_load()) for index in range(4)]
    return mix((0, 1, revolver_open()), *cartridges, (1.65, 1, revolver_close()))


def shell_load():
    return mix((0, 0.4, click(1400)), (0.02, 0.8, seated(900, 0.08)), (0.11, 0.3, ring(420, 0.025, (1, 2, 3))))


def pump():
    return racked(760, 0.19)


def shotgun_reload(_):
    return mix(*[(0.1 + 0.36 * index, 0.8, shell_load()) for index in range(4)], (1.56, 1, pump()))


def dry_fire(voice):
    return mix(
        (0, 0.35, click(voice.action * 2.2)), (0.035, 1, click(voice.action * 1.4)), (0.035, 0.3, clack(voice.action))
    )


def draw(voice):
    lift = [(0, 0.4, rustle(0.3)), (0, 0.25, whoosh(0.28, 400, 1000)), (0.1, 0.2, rattle(0.15, 5, voice.action * 2))]
    return mix(*lift, (0.24, 0.8, clack(voice.action)), (0.36, 0.5, click(voice.action * 1.8)))


def write_handling(name, make, *details):
    write_effect(f"guns/{name}", HANDLING_PEAK, lambda: reverb(saturate(make(*details), 1.6), 0.22, 0.25, 8000))


SHOTS = {"launcher": launcher_shot, "rocket": rocket_shot}
RELOADS = {
    "revolver": revolver_reload,
    "shotgun": shotgun_reload,
    "machinegun": belt_reload,
    "rocket": tube_reload,
}


def main():
    for gun, voice in VOICES.items():
        if gun != "minigun":
            write_effect(f"guns/{gun}_fire", FIRE_PEAK, SHOTS.get(gun, shot), voice)
        write_handling(f"{gun}_reload", RELOADS.get(gun, magazine_reload), voice)
        write_handling(f"{gun}_empty", dry_fire, voice)
        write_handling(f"{gun}_switch", draw, voice)
    write_handling("revolver_open", revolver_open)
    write_handling("revolver_load", revolver_load)
    write_handling("revolver_close", revolver_close)
    write_handling("shotgun_pump", pump)
    write_handling("shotgun_load", shell_load)
    write_handling("shotgun_last", lambda: mix((0, 0.2, rustle(0.15)), (0.08, 1, pump())))
    write_handling("machinegun_reload2", belt_reload, VOICES["machinegun"], False)
    reseed("minigun")
    # A low sample rate slows the loop down without losing any of it.
    write("guns/minigun_fire", minigun_loop(VOICES["minigun"]), FIRE_PEAK, RATE // MINIGUN_PITCH, quality=8)
    write("guns/minigun_servo", servo_loop(), 0.09, quality=6)


if __name__ == "__main__":
    main()
