"""Shapes and finishes that the indoor kits share."""

import numpy as np

from world.finishes import *

CHROME = Finish("plain", 0xB4BCC0)
PLASTIC = Finish("plain", 0xD8D6CA)
SLATE = Finish("plain", 0x3A4046)
GREEN_GLOW = Finish("plain", 0x50F090, glow=1)
TUBE_LIGHT = 0xC4E8F0
BULB_LIGHT = 0xFFC078


def slack(start, end, sag, pieces=6):
    """The points of a cable that hangs between two others."""
    share = np.linspace(0, 1, pieces + 1)[:, None]
    return np.array(start) * (1 - share) + np.array(end) * share - 4 * sag * share * (1 - share) * (0, 1, 0)


def framed(p, picture, base, size, ink=0xE8E0CC, paper=0x30383C, glow=0.0):
    """A sign in a shallow case, whose back is at the z of `base`."""
    x, y, z = base
    p.box(SLATE, (x, y - 0.05, z - 0.04), (size[0] + 0.1, size[1] + 0.1, 0.08))
    p.sign(picture, (x, y, z - 0.09), size, ink, paper, glow)


def wall_sign(p, picture, size, ink, paper, glow=0.3):
    framed(p, picture, (0, 0, 0), size, ink, paper, glow)


def hanging_sign(p, text, width, ink, paper):
    """Its origin is on the ceiling."""
    for x in (-width * 0.4, width * 0.4):
        p.rod(IRON, (x, -0.35, -0.04), (x, 0, -0.04), 0.015, sides=4, caps=False)
    framed(p, text, (0, -0.8, 0), (width, 0.45), ink, paper, glow=0.45)


def lettering(p, text, base, size, ink, paper, glow=0.4):
    """A sign too long for one picture, set a word at a time."""
    words = text.split()
    per_letter = size[0] / sum(len(word) + 1 for word in words)
    left = base[0] - size[0] / 2
    for word in words:
        width = per_letter * (len(word) + 1)
        p.sign(word, (left + width / 2, base[1], base[2]), (width, size[1]), ink, paper, glow)
        left += width


def castors(p, width, depth, radius=0.06):
    for x in (-width / 2, width / 2):
        for z in (-depth / 2, depth / 2):
            p.rod(RUBBER, (x - 0.02, radius, z), (x + 0.02, radius, z), radius)
