"""Explosions, the throw of a bomb and the jet of the air strike."""

import numpy as np
from sounds.foley import burst, click, crackle, ring, rustle, scatter, thump, whoosh
from sounds.synth import TAU, band_gain, contour, decay, glide, mix, noise, phase, random, reverb, saturate, sculpt
from sounds.synth import wander, write_effect


def explosion(seconds, bass):
    roar = sculpt(
        noise(seconds), lambda f, progress: band_gain(f, 35, 130 + 3600 * np.exp(-9 * progress)) / (f + 120) ** 0.6
    )
    roar *= decay(seconds, seconds / 5.5, 0.004) * (1 + 0.4 * wander(seconds, 22))
    blast = mix((0, 0.6, burst(700, 9000, 0.022)), (0, 1.5, roar), (0.004, 0.6, thump(bass * 3.5, bass, 0.2)))
    rubble = scatter(1.4, 60, lambda: burst(random.uniform(500, 1800), 5000, random.uniform(0.003, 0.012)))
    return reverb(mix((0, 1, saturate(blast, 3)), (0.35, 0.13, rubble)), 1.8, 0.2, 3000)


def throw():
    pin = [(0, 0.6, click(2600)), (0.04, 0.35, ring(2900, 0.07))]
    return mix(*pin, (0.03, 0.25, rustle(0.25)), (0.08, 1, whoosh(0.42, 300, 1100, 450)))


def jet():
    """It is overhead within a second, as the bombs land."""
    seconds = 4.2

    def flyby(frequency, progress):
        ground_echo = 1.3 + np.cos(TAU * frequency * glide(progress, (0.0005, 0.003, 0.0012, 0.0007, 0.0005, 0.0004)))
        reach = glide(progress, (3000, 7000, 2400, 1000, 500, 300))
        return band_gain(frequency, 50, reach) * ground_echo / (frequency + 200) ** 0.5

    pitch = contour(seconds, 3300, 3150, 2000, 1650, 1560, 1520, 1500, 1490, 1480, 1470) * (
        1 + 0.004 * wander(seconds, 60)
    )
    turbine = (np.sin(phase(pitch)) + 0.5 * np.sin(phase(pitch * 1.51))) * decay(seconds, 0.9)
    engine = sculpt(noise(seconds), flyby) + 0.12 * turbine + 0.3 * crackle(seconds, 260, 150, 1800)
    return engine * contour(seconds, 0, 0.55, 1, 0.75, 0.5, 0.33, 0.2, 0.1, 0.04, 0)


if __name__ == "__main__":
    write_effect("blasts/explosion_1", 0.5, explosion, 2.2, 46)
    write_effect("blasts/explosion_2", 0.5, explosion, 3.0, 36)
    write_effect("blasts/throw", 0.25, throw)
    write_effect("blasts/jet", 0.4, jet)
