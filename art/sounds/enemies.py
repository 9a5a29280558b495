"""The voices of the dead, and their blows."""

import numpy as np
from sounds.foley import burst, crackle, squelch, thump, whoosh
from sounds.synth import TAU, band_gain, contour, decay, glide, mix, noise, phase, reverb, saturate, sculpt, wander
from sounds.synth import write_effect

# The first four formants of a man's vowels.
VOWELS = {
    "a": (740, 1150, 2500, 3400),
    "e": (590, 1750, 2500, 3500),
    "o": (500, 850, 2450, 3300),
    "u": (330, 750, 2300, 3200),
    "r": (470, 1250, 1650, 3100),
}
# Name: seconds, the pitch's course, vowels, the throat's size (1 is a man's), rasp.
GROWLS = {
    "growl_1": (1.7, (78, 104, 96, 66), "uoaar", 1.0, 0.55),
    "growl_2": (1.3, (110, 132, 88, 72), "raau", 1.0, 0.8),
    "growl_3": (2.1, (92, 84, 112, 98, 62), "uuoaou", 1.05, 0.35),
    "growl_4": (1.5, (64, 72, 58, 48), "rear", 0.97, 1.0),
    "growl_5": (1.6, (190, 262, 236, 150), "oaeer", 0.84, 0.7),
    "growl_6": (1.9, (228, 206, 250, 170, 128), "uoaau", 0.86, 0.45),
    "growl_7": (1.9, (56, 74, 68, 46), "uoaor", 1.2, 0.75),
    "growl_8": (1.5, (70, 62, 80, 44), "rraou", 1.25, 0.9),
    "giant_1": (2.5, (42, 76, 82, 70, 38), "uaaaou", 1.55, 0.9),
    "giant_2": (2.0, (58, 66, 46, 34), "roaru", 1.65, 1.0),
    "runner_1": (1.0, (260, 470, 430, 280), "eaaer", 0.8, 0.95),
    "runner_2": (1.2, (180, 340, 290, 360, 170), "raeea", 0.88, 1.0),
}


def throat(seconds, pitches, rasp):
    """Vocal folds that beat unevenly and slip into half and third time, with breath through them."""
    unsteadiness = 0.05 * wander(seconds, 11) + 0.14 * rasp * wander(seconds, 170)
    cycle = phase(contour(seconds, *pitches) * (1 + unsteadiness))
    folds = sum(np.sin(harmonic * cycle) / harmonic**0.85 for harmonic in range(1, int(6500 / max(pitches))))
    fry = 1 + rasp * (0.6 * np.sin(cycle / 2) * wander(seconds, 5) + 0.45 * np.sin(cycle / 3))
    gurgle = 1 + 0.55 * rasp * np.sin(phase(27 + 10 * wander(seconds, 9)))
    breath = noise(seconds) * (0.6 + 0.4 * np.cos(cycle)) * (0.2 + 0.9 * rasp)
    return (folds * fry + breath) * gurgle


def voice(seconds, pitches, vowels, size, rasp):
    courses = np.array([VOWELS[vowel] for vowel in vowels]).T / size

    def mouth(frequency, progress):
        gain = 0.12 * band_gain(frequency, 70, 300)
        for course, level, width in zip(courses, (1, 0.8, 0.45, 0.25), (60, 80, 120, 170)):
            gain = gain + level / (1 + ((frequency - glide(progress, course)) / width) ** 2)
        return gain

    effort = contour(seconds, 0, 0.75, 1, 0.9, 0.85, 0.65, 0.35, 0) * (1 + 0.25 * wander(seconds, 7))
    return saturate(sculpt(throat(seconds, pitches, rasp), mouth) * effort, 1.2 + 1.6 * rasp)


def growl(*description):
    return reverb(voice(*description), 0.6, 0.18)


def bark(pitch):
    return voice(0.2, (pitch, pitch * 1.5, pitch * 1.1, pitch * 0.6), "oaau", 0.9, 0.9) * decay(0.2, 0.14)


def snarl(seconds):
    return voice(seconds, (72, 90, 80, 104), "rrer", 0.85, 1.0)


def barking():
    return reverb(mix((0, 1, bark(290)), (0.27, 0.9, bark(270)), (0.46, 0.3, snarl(0.6))), 0.6, 0.25)


def snarling():
    return reverb(mix((0, 0.4, snarl(1.0)), (0.9, 1, bark(310))), 0.6, 0.25)


def blow(weight):
    return saturate(
        mix((0, 1, thump(190 / weight, 75 / weight, 0.04 * weight)), (0, 0.9, burst(200, 2600, 0.018 * weight))), 2
    )


def claw():
    tear = (
        crackle(0.24, 2200, 1200, 8000) * contour(0.24, 0.5, 1, 0.5, 0) * (1 + 0.6 * np.sin(TAU * contour(0.24, 0, 14)))
    )
    return mix(
        (0, 0.5, whoosh(0.13, 700, 2600)), (0.07, 0.7, blow(0.8)), (0.07, 0.9, tear), (0.14, 0.35, squelch(0.25))
    )


def bite():
    crunch = crackle(0.2, 320, 500, 6000) * decay(0.2, 0.12)
    return mix(
        (0, 0.6, burst(1500, 6000, 0.004)), (0.01, 0.6, blow(0.9)), (0.02, 1.2, crunch), (0.09, 0.7, squelch(0.42))
    )


def heavy():
    bones = crackle(0.16, 260, 400, 4000)
    hit = mix((0, 0.45, whoosh(0.16, 200, 600)), (0.09, 1, blow(1.9)), (0.1, 0.6, bones), (0.15, 0.25, squelch(0.3)))
    return reverb(hit, 0.6, 0.15)


def maul():
    return mix((0, 0.6, bark(240)), (0.08, 1, bite()), (0.18, 0.35, snarl(0.45)))


if __name__ == "__main__":
    for name, description in GROWLS.items():
        write_effect(f"enemies/{name}", 0.28 if name.startswith("giant") else 0.17, growl, *description)
    write_effect("enemies/dog_1", 0.22, barking)
    write_effect("enemies/dog_2", 0.22, snarling)
    for name, strike in (("claw", claw), ("bite", bite), ("heavy", heavy), ("dog", maul)):
        write_effect(f"enemies/strike_{name}", 0.42, strike)
