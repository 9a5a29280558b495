"""The five sounds of the menus. Their notes are in the key of the theme."""

from sounds.foley import burst, clack, click, ring, rustle, scatter, thump
from sounds.guns import racked
from sounds.synth import band, mix, random, reverb, saturate, write_effect

CHIME = (1, 2, 3, 4.2)


def select():
    return reverb(
        mix((0, 0.7, click(1760)), (0, 0.7, thump(520, 294, 0.014)), (0.004, 0.25, ring(1175, 0.03, CHIME))), 0.2, 0.2
    )


def equip():
    return reverb(
        mix((0, 0.3, rustle(0.16)), (0.02, 0.5, click(1900)), (0.1, 1, clack(880)), (0.1, 0.5, thump(180, 73, 0.04))),
        0.3,
        0.25,
    )


def failure():
    def knock(pitch):
        tones = mix(
            (0, 1, ring(pitch, 0.06, CHIME)),
            (0, 0.7, ring(pitch * 1.06, 0.06, CHIME)),
            (0, 0.5, burst(200, 1500, 0.01)),
        )
        return band(saturate(tones, 4), 90, 1800)

    return reverb(mix((0, 0.9, knock(208)), (0.14, 1, knock(147))), 0.3, 0.2)


def progress_gun():
    chimes = [(0.24, 0.3, ring(587, 0.2, CHIME)), (0.32, 0.3, ring(880, 0.22, CHIME))]
    return reverb(mix((0, 1, racked(1100, 0.17)), (0.22, 0.5, thump(170, 73, 0.07)), *chimes), 0.8, 0.25)


def progress_buy():
    coins = scatter(0.5, 20, lambda: ring(random.uniform(3000, 5400), 0.04))
    chimes = [(0.04 + 0.07 * step, 0.4, ring(pitch, 0.2, CHIME)) for step, pitch in enumerate((880, 1175, 1760))]
    return reverb(mix((0, 0.6, clack(1200)), (0.03, 0.7, coins), *chimes), 0.8, 0.25, 9000)


if __name__ == "__main__":
    for sound, peak in ((select, 0.24), (equip, 0.34), (failure, 0.24), (progress_gun, 0.38), (progress_buy, 0.32)):
        write_effect(f"ui/{sound.__name__}", peak, sound)
