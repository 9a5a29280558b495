"""Paints map points to linear colours. Wherever one is asked for, a plain 0xRRGGBB will do."""

import numpy as np

from cast.fields import ball, length, lerp, noise, ramp, roughened, vec
from common.blender import linear

BONE = 0xE2D6B0


def colours(paint, points):
    return paint(points) if callable(paint) else np.tile(linear(paint).astype("f"), (len(points), 1))


def cover(base, points, mask, paint, softness=0.001, opacity=1.0):
    """Lays paint over the `base` colours wherever the mask field is negative."""
    amount = ramp(softness, -softness, mask(points)) * opacity
    touched = amount > 0
    base[touched] = lerp(base[touched], colours(paint, points[touched]), amount[touched, None])
    return base


def layered(paint, *coats):
    """A paint under coats of (mask, paint[, softness[, opacity]])."""

    def painted(points):
        result = colours(paint, points)
        for coat in coats:
            cover(result, points, *coat)
        return result

    return painted


def shaded(paint, factor):
    return lambda points: colours(paint, points) * factor


def mottled(first, second, frequency=12, bias=0.0):
    def painted(points):
        blotches = noise(points, frequency, 1) + 0.5 * noise(points, np.multiply(frequency, 3.1), 2)
        return lerp(colours(first, points), colours(second, points), ramp(-0.6, 0.9, blotches + bias)[:, None])

    return painted


def hair(colour):
    return mottled(shaded(colour, 1.25), shaded(colour, 0.5), (110, 9, 50))


def patches(frequency, threshold, seed):
    """A mask of irregular islands; a higher threshold leaves fewer."""
    return lambda points: (threshold - noise(points, frequency, seed)) / np.max(frequency)


def stripes(direction, spacing, width):
    return lambda points: np.abs(points @ vec(direction) % spacing - spacing / 2) - width / 2


def dots(spacing, radius):
    def mask(points):
        staggered = points + np.floor(points[:, 1:2] / spacing) * vec(spacing / 2, 0, 0)
        return length((staggered % spacing - spacing / 2)[:, :2]) - radius

    return mask


def plaid(ground, bar, line, spacing=0.075):
    across, down = (1, 0, 0.4), (0, 1, 0)
    bars = [(stripes(way, spacing, spacing * 0.45), bar, 0.001, 0.6) for way in (across, down)]
    lines = [(stripes(way, spacing, 0.004), line, 0.001, 0.4) for way in (across, down)]
    return layered(ground, *bars, *lines)


def camouflage(ground, *spots):
    return layered(ground, *((patches((15, 24, 15), 0.28, seed), spot) for seed, spot in enumerate(spots, 3)))


def rotten(colour, bruise):
    """Dead skin: bruised, veined and spotted."""

    def veins(points):
        return np.abs(noise(points, 24, 5)) / 24 - 0.0016 * noise(points, 8, 6)

    return layered(
        mottled(colour, bruise, 13, -0.1), (veins, 0x3C3550, 0.001, 0.4), (patches(70, 0.8, 4), bruise, 0.001, 0.6)
    )


def _mud(points):
    return points[:, 1] - 0.2 + 0.2 * noise(points, (14, 7, 14), 11) + 0.08 * noise(points, 55, 12)


def _smears(points):
    return 0.34 - noise(points, (11, 4, 11), 13) - 0.3 * noise(points, (50, 22, 50), 14)


BLOOD = mottled(0x8A100E, 0x420808, 26)
MUD = (_mud, 0x4A3C2A, 0.12, 0.6)
SMEARS = (_smears, 0x4A3820, 0.16, 0.6)


def splash(centre, radius, run=2.0):
    """The coat of a bloodstain, with droplets around it and runs below."""

    def mask(points):
        result = np.ones(len(points), "f")
        near = length(points - centre) < radius * (run + 2)
        close = points[near]
        offset = close - centre
        stretch = 1 + run * ramp(0.0, 0.9, noise(close, (60, 1.5, 20), 3))
        offset[:, 1] /= np.where(offset[:, 1] < 0, stretch, 1)
        pool = length(offset) - radius * (1 + 0.4 * noise(close, 1.3 / radius, 8))
        droplets = (0.35 + 0.22 * length(offset) / radius - noise(close, 85, 9)) / 85
        result[near] = np.minimum(pool, droplets)
        return result

    return mask, BLOOD, 0.001, 0.97


def gash(centre, radius, ribs=None):
    """The coats of an open wound; `ribs` is the direction in which bones follow each other in it."""
    opening = roughened(ball(centre, radius), radius * 0.3, 1.4 / radius)
    flesh = layered(mottled(0x8C1C1C, 0x2A0508, 55), (ball(centre, radius * 0.5), 0x220406, radius * 0.4, 0.8))
    if ribs:
        flesh = layered(flesh, (stripes(ribs, 0.036, 0.014), BONE))
    return [splash(centre, radius * 1.15), (lambda points: opening(points) - 0.005, 0xA8504C), (opening, flesh)]
