"""Makes the grey texture that all weapons share: scratched metal, wood grain, stipple and cloth, each with grime."""

import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter

from arsenal.finishes import UNWORN_LEVEL
from common.paths import asset_path

WIDTH, HEIGHT = 512, 256  # of one strip
random = np.random.default_rng(7)


def noise(along, across=None):
    field = gaussian_filter(random.normal(size=(HEIGHT, WIDTH)), (across or along, along), mode="wrap")
    return field / field.std()


def grime():
    return np.clip(noise(22, 14) * 0.8 + noise(5) * 0.4 + noise(1.5) * 0.25 - 0.3, 0, 1.5)


def scratches(count):
    image = Image.new("L", (WIDTH * 2, HEIGHT * 2))
    pen = ImageDraw.Draw(image)
    for _ in range(count):
        start = random.uniform((60, 0), (WIDTH * 2 - 60, HEIGHT * 2))
        end = start + random.normal(0, (26, 10))
        pen.line([*start, *end], fill=int(random.uniform(70, 255)), width=2)
    return np.asarray(image.resize((WIDTH, HEIGHT), Image.BOX)) / 255


def scratched():
    chips = np.clip((noise(2.2, 1.4) + noise(14) * 0.6 - 2.5) * 4, 0, 1)
    return noise(18, 0.7) * 0.009 - grime() * 0.11 + scratches(190) * 0.19 + chips * 0.2


def grained():
    rings = np.sin(np.arange(HEIGHT)[:, None] * 0.5 + noise(60, 12) * 4)
    return rings * 0.05 + noise(16, 0.7) * 0.04 - grime() * 0.08 + scratches(50) * 0.14


def stippled():
    return noise(0.7) * 0.022 + noise(9) * 0.014 - grime() * 0.085 + 0.01


def woven():
    rows, columns = np.mgrid[:HEIGHT, :WIDTH]
    twill = np.sin((rows + columns) * np.pi / 2)
    patches = noise(15, 11) + noise(4) * 0.2
    return twill * 0.025 + noise(0.8) * 0.018 + (patches > 0.6) * 0.12 - (patches < -0.55) * 0.15 - grime() * 0.05


LEVELS = np.clip(UNWORN_LEVEL + np.vstack([scratched(), grained(), stippled(), woven()]), 0, 1)

if __name__ == "__main__":
    Image.fromarray((LEVELS * 255).astype("u1")).save(asset_path("models/weapons/wear.png"), optimize=True)
