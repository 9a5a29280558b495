"""A looping background for each setting: a steady bed, and events far off in its space."""

import numpy as np
from sounds.blasts import explosion, jet
from sounds.enemies import GROWLS, bark, voice
from sounds.foley import bubble, clack, crackle, rattle, ring, scrape, whoosh
from sounds.guns import VOICES, report
from sounds.synth import TAU, band, clock, contour, decay, hiss, looped, mix, normalised, pan, phase, random, reseed
from sounds.synth import reverb, wander, write

SECONDS = 32
LOUDNESS = 0.015  # root mean square: well under the guns


def stereo(make):
    sound = np.stack([make(), make()])
    return sound / sound.std()


def wind(*pitches):
    """Each band gusts on its own."""

    def gusting(pitch):
        return hiss(SECONDS, pitch * 0.8, pitch * 1.2) * (1 + 0.75 * wander(SECONDS, 0.35)) ** 2 / pitch**0.9

    return stereo(lambda: sum(gusting(pitch) for pitch in pitches))


def air(low, high):
    return stereo(lambda: hiss(SECONDS, low, high) * (1 + 0.25 * wander(SECONDS, 0.3)))


def hum(pitch, harmonics):
    """A whole number of hertz loops cleanly."""
    cycle = TAU * pitch * clock(SECONDS)
    return stereo(
        lambda: sum(np.sin(n * cycle) * (1 + 0.5 * wander(SECONDS, 0.4)) / n for n in range(1, harmonics + 1))
    )


def fire():
    return stereo(lambda: crackle(SECONDS, 22, 900, 6000))


def siren(seconds):
    cycle = phase(contour(seconds, 240, 470, 520, 510, 400, 500, 520, 380, 220))
    return (np.sin(cycle) + 0.5 * np.sin(cycle * 1.2) + 0.25 * np.sin(cycle * 3)) * contour(seconds, 0, 1, 0.7, 1, 0)


def creak(seconds, pitch):
    """Strained steel, sticking and slipping."""
    slips = np.diff(np.floor(phase(pitch / 9 * (1.4 + wander(seconds, 2))) / TAU), prepend=0)
    return np.convolve(slips * contour(seconds, 0, 1, 0.5, 0.9, 0), ring(pitch, 0.03))


def gunfire(rounds):
    return mix(*[(0.11 * index, 1, band(report(VOICES["rifle"]), 100, 900)) for index in range(rounds)])


def moan(name):
    return band(voice(*GROWLS[name]), 120, 1300)


def barks():
    return band(mix(*[(start, 1, bark(300)) for start in (0, 0.35, 1.1)]), 250, 1500)


def arcing():
    return crackle(0.6, 900, 1500, 7000) * (wander(0.6, 30) > 0) * (1 + np.sin(TAU * 120 * clock(0.6)))


def drips(count, gain):
    return [
        (random.uniform(0, SECONDS), gain * random.uniform(0.4, 1), bubble(random.uniform(700, 1500)))
        for _ in range(count)
    ]


def city():
    events = [(2, 0.6, siren(11)), (15, 3, gunfire(5)), (16.4, 2.5, gunfire(3)), (20, 1.6, moan("growl_3"))]
    events += [(25, 2.6, band(explosion(3, 40), 30, 320)), (29, 1.3, barks())]
    return 0.7 * wind(180, 420, 900) + 0.5 * air(35, 110) + 0.09 * fire(), events, 2.6


def housing_complex():
    events = [(3, 1.8, barks()), (8, 1.6, creak(1.6, 760)), (10.5, 1.2, creak(1.3, 700)), (15, 1.8, moan("growl_6"))]
    events += [(20, 2, band(clack(300), 80, 1200)), (23, 1, rattle(1.2, 16, 1100)), (27, 1.5, moan("growl_1"))]
    return 0.8 * wind(240, 560, 1200, 2600) + 0.35 * air(40, 130), events, 2.0


def hospital():
    tone = np.sin(TAU * 932 * clock(0.16)) * decay(0.16, 0.2, 0.006)
    events = [(4 + 1.3 * beat, 0.7 * np.sin(np.pi * (beat + 1) / 10), tone) for beat in range(9)]
    events += [(2, 1.3, arcing()), (19, 1.5, arcing()), (17, 1.8, moan("growl_5")), (23, 1.5, creak(1.8, 520))]
    events += [(25, 2.6, band(clack(260), 60, 1500)), (28, 1.2, rattle(0.8, 9, 2400)), *drips(7, 1.2)]
    return 0.6 * air(70, 420) + 0.3 * hum(120, 9) + 0.25 * wind(500, 900), events, 2.4


def subway():
    events = [(3, 3.5, whoosh(9, 60, 150, 70)), (13, 2, creak(3, 210)), (20, 2, moan("growl_7")), (26, 1.2, arcing())]
    events += [(28, 0.8, scrape(2.2, 1500, 1350)), *drips(26, 2.2)]
    return 0.75 * air(32, 120) + 0.45 * wind(150, 310) + 0.2 * hum(50, 6), events, 4.0


def warehouse():
    events = [
        (2, 2.2, creak(2.6, 280)),
        (8, 1.5, rattle(1.8, 34, 1900)),
        (14, 2.4, ring(130, 0.5)),
        (19, 1.6, moan("growl_8")),
    ]
    events += [(24, 1.8, creak(2, 410)), (29, 2, clack(340)), *drips(9, 1.3)]
    blades = 1 + 0.5 * np.sin(TAU * 2.5 * clock(SECONDS))
    return 0.5 * air(60, 260) * blades + 0.5 * wind(260, 700) + 0.18 * hum(60, 5), events, 3.0


def airport():
    announcement = mix(*[(0.5 * step, 1, ring(pitch, 0.4, (1, 2, 3))) for step, pitch in enumerate((698, 554, 440))])
    events = [(3, 3.5, band(jet(), 50, 900)), (12, 1.3, announcement), (18, 1.2, rattle(1.5, 20, 1500))]
    events += [(21, 0.4, siren(8)), (29, 2.2, gunfire(7))]
    return 0.9 * wind(120, 330, 800, 1900) + 0.45 * air(30, 90) + 0.05 * fire(), events, 3.0


def render(name, compose):
    reseed(name)
    bed, events, echo_seconds = compose()
    placed = [(start, gain, pan(normalised(sound), random.uniform(-0.8, 0.8))) for start, gain, sound in events]
    distant = reverb(mix(*placed), echo_seconds, 0.8, 3500)
    sound = looped(mix((0, 1, bed), (0, 4, distant)), SECONDS)
    write(f"ambience/{name}", sound, LOUDNESS * np.abs(sound).max() / sound.std(), quality=2)


if __name__ == "__main__":
    render("complex", housing_complex)
    for setting in (city, hospital, subway, warehouse, airport):
        render(setting.__name__, setting)
