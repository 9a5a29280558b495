"""Helpers for painting textures that tile. Images are float arrays, [row, column(, channel)], in sRGB from 0 to 1."""

import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage, spatial

from common.paths import asset_path

SIZE = 512


def rgb(colour):
    return np.array([colour >> 16, colour >> 8 & 255, colour & 255]) / 255


def css(colour):
    return f"#{colour:06x}"


def font(pixels, name="DejaVuSansCondensed-Bold.ttf"):
    return ImageFont.truetype(name, int(pixels))


def chance(name):
    """A generator that gives the same numbers for the same name on every run."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def step(value, low, high):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(rng, lowest, slope=1.0, stretch=1.0, shape=(SIZE, SIZE)):
    """Tiling noise of deviation 1, whose largest features repeat `lowest` times. A stretch above 1 makes streaks."""
    down = np.fft.fftfreq(shape[0], 1 / shape[0])[:, None] * stretch
    across = np.fft.fftfreq(shape[1], 1 / shape[1])[None, :]
    frequency = np.hypot(across, down)
    weight = step(frequency, lowest * 0.5, lowest) / np.maximum(frequency, lowest) ** slope
    field = np.fft.ifft2(np.fft.fft2(rng.normal(size=shape)) * weight).real
    return field / field.std()


def cells(rng, count, warp=0.0):
    """A tiling Voronoi pattern: each pixel's distance to its cell's edge, and a random number for its cell."""
    seeds = rng.uniform(0, SIZE, (count, 2))
    grid = np.dstack(np.mgrid[:SIZE, :SIZE]) + np.dstack([noise(rng, 6, 1.5), noise(rng, 6, 1.5)]) * warp
    distance, nearest = spatial.cKDTree(seeds, boxsize=SIZE).query(grid % SIZE, k=2)
    return distance[..., 1] - distance[..., 0], rng.random(count)[nearest[..., 0]]


def courses(rng, columns, rows, stagger=0.0):
    """A grid of bricks or tiles: each pixel's distance to a joint, and a random number for its brick."""
    y, x = np.mgrid[:SIZE, :SIZE] + 0.5
    row = y * rows / SIZE
    column = x * columns / SIZE + stagger * (row.astype(int) % 2)
    to_bed = (0.5 - abs(row % 1 - 0.5)) * SIZE / rows
    to_side = (0.5 - abs(column % 1 - 0.5)) * SIZE / columns
    return np.minimum(to_bed, to_side), rng.random((rows, columns))[row.astype(int), column.astype(int) % columns]


def cracks(rng, count, share=0.0):
    edge, _ = cells(rng, count, warp=5)
    return (1 - step(edge, 0.4, 2.4)) * step(noise(rng, 2, 2), -share, 0.7 - share)


def flat(colour, shape=(SIZE, SIZE)):
    return np.ones((*shape, 3)) * rgb(colour)


def shade(image, amount):
    return image * (1 + amount)[..., None]


def coat(image, colour, cover):
    layer = rgb(colour) if isinstance(colour, int) else colour
    return image + (layer - image) * np.clip(cover, 0, 1)[..., None]


def relief(image, height, strength):
    """Paints the light and shade of a height field, as lit from above."""
    height = ndimage.gaussian_filter(height.astype(float), 0.6, mode="wrap")
    slope = np.roll(height, -1, 0) - np.roll(height, 1, 0) + 0.4 * (np.roll(height, -1, 1) - np.roll(height, 1, 1))
    return shade(image, slope * strength)


def grime(rng, image, amount, colour=0x3A342A):
    """Blotches, and streaks that run down."""
    blotches = step(noise(rng, 2, 1.3), 0, 2.2)
    streaks = step(noise(rng, 5, 1.1, stretch=12), 0.2, 2.4)
    return coat(image, colour, (blotches * 0.6 + streaks * 0.6) * amount)


def drawing(width, height, paint, mode="L", background=0):
    """What `paint(pen, width, height)` draws, smoothed by drawing it at twice the size."""
    sheet = Image.new(mode, (width * 2, height * 2), background)
    paint(ImageDraw.Draw(sheet), width * 2, height * 2)
    return np.asarray(sheet.resize((width, height), Image.BOX)) / 255


def with_alpha(image, alpha):
    return np.dstack([image, np.clip(alpha, 0, 1)])


def save_surface(name, image):
    picture = Image.fromarray((np.clip(image, 0, 1) * 255 + 0.5).astype(np.uint8))
    if picture.mode == "RGB":
        picture = picture.quantize(256 if picture.width > SIZE else 40, dither=Image.NONE)
    picture.save(asset_path(f"images/surfaces/{name}.png"), optimize=True)
