"""Small physical noises, each peaking at about 1, from which the effects are assembled."""

import numpy as np
from sounds.synth import TAU, band, band_gain, clock, contour, decay, glide, hiss, mix, noise, normalised, phase
from sounds.synth import random, sculpt, wander


def burst(low, high, time_constant, attack=0.0004):
    seconds = 7 * time_constant + attack
    return normalised(hiss(seconds, low, high) * decay(seconds, time_constant, attack))


def thump(start, end, time_constant):
    """A falling sine: the weight of a blow."""
    seconds = 7 * time_constant
    pitch = end + (start - end) * np.exp(-clock(seconds) / (0.45 * time_constant))
    return normalised(np.sin(phase(pitch)) * decay(seconds, time_constant))


def ring(pitch, time_constant, ratios=(1, 1.47, 2.09, 2.56, 3.39, 4.18, 5.43)):
    """Struck metal."""
    seconds = 7 * time_constant
    total = 0
    for ratio in ratios:
        frequency = pitch * (1 + (ratio - 1) * random.uniform(0.97, 1.03))
        if frequency < 17000:
            total += (
                np.sin(TAU * frequency * clock(seconds)) * decay(seconds, time_constant / ratio**0.6) / ratio**0.7
            )
    return normalised(total)


def click(pitch):
    """A small catch, and its bounce."""
    tick = mix((0, 0.9, burst(pitch, 11000, 0.002)), (0, 0.45, ring(pitch, 0.009)))
    return normalised(mix((0, 1, tick), (random.uniform(0.008, 0.016), 0.4, tick)))


def clack(pitch):
    """A heavy part slamming home."""
    body = mix(
        (0, 0.9, burst(pitch / 3, pitch * 3, 0.014)), (0, 0.4, ring(pitch, 0.03)), (0, 0.5, thump(240, 120, 0.016))
    )
    return normalised(mix((0, 0.6, click(pitch * 2.3)), (0.005, 1, body)))


def scrape(seconds, *pitches):
    """Metal sliding on metal."""

    def resonances(frequency, progress):
        centre = glide(progress, pitches)
        return band_gain(frequency, centre * 0.6, centre * 3) * (1.3 + np.cos(TAU * frequency / centre))

    return sculpt(noise(seconds), resonances) * contour(seconds, 0, 0.7, 0.8, 1, 0) * (0.7 + 0.3 * wander(seconds, 140))


def whoosh(seconds, *pitches):
    def passing(frequency, progress):
        return band_gain(frequency, glide(progress, pitches) * 0.7, glide(progress, pitches) * 1.3)

    return sculpt(noise(seconds), passing) * contour(seconds, 0, 0.25, 1, 0.35, 0)


def rustle(seconds):
    return normalised(hiss(seconds, 500, 4500) * wander(seconds, 45) ** 2 * contour(seconds, 0, 1, 0.6, 0))


def scatter(seconds, count, make):
    """Many small sounds, thinning and fading over the time."""
    shares = random.uniform(0, 1, count) ** 1.5
    return normalised(mix(*[(share * seconds, random.uniform(0.3, 1) * (1.1 - share), make()) for share in shares]))


def rattle(seconds, count, pitch):
    return scatter(seconds, count, lambda: click(pitch * random.uniform(0.7, 1.4)))


def crackle(seconds, density, low, high):
    """Sparse snaps, `density` of them a second: fire, grit, breaking bone."""
    sparks = noise(seconds)
    sparks *= random.uniform(0, len(sparks) / seconds, len(sparks)) < density
    return normalised(band(sparks, low, high))


def bubble(pitch, seconds=0.05):
    return np.sin(phase(contour(seconds, pitch, pitch * 1.8))) * decay(seconds, seconds / 5)


def squelch(seconds):
    wet = scatter(seconds, 26, lambda: bubble(random.uniform(250, 1500), 0.025))
    return normalised(mix((0, 0.6, wet), (0, 1, crackle(seconds, 1100, 500, 5000) * decay(seconds, seconds / 2))))
