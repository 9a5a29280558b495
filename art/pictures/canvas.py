"""A painter for distance-field shapes, with the interface's palette."""

import zlib

import numpy as np
from common.paths import asset_path
from PIL import Image
from scipy import ndimage


def rgb(code):
    return np.array([int(code[index : index + 2], 16) / 255 for index in (0, 2, 4)])


WHITE = rgb("ffffff")
BLACK = rgb("000000")
BONE = rgb("ece4d2")
EMBER = rgb("f0621c")
INK = rgb("0b0b0e")


def smoothstep(low, high, value):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def ramp(value, *codes):
    """Colours spread evenly over the values 0 to 1."""
    stops = np.linspace(0, 1, len(codes))
    colours = np.array([rgb(code) for code in codes])
    return np.stack([np.interp(value, stops, channel) for channel in colours.T], -1)


class Canvas:
    """A picture under images/, painted at twice its size. Coordinates are its pixels, from the centre."""

    def __init__(self, name, width, height=None, oversampling=2, zoom=1, seed=None):
        self.name = name
        self.size = (width, height or width)
        self.density = oversampling * zoom  # samples to one unit of the coordinates
        axes = [(np.arange(side * oversampling) + 0.5 - side * oversampling / 2) / self.density for side in self.size]
        self.x, self.y = np.meshgrid(*axes)
        self.radius = np.hypot(self.x, self.y)
        self.angle = np.arctan2(self.x, -self.y)
        self.down = self.y * zoom / self.size[1] + 0.5  # 0 at the top, 1 at the bottom
        self.across = self.x * zoom / self.size[0] + 0.5
        self.colour = np.zeros((*self.x.shape, 3))  # premultiplied
        self.alpha = np.zeros(self.x.shape)
        self.random = np.random.default_rng(zlib.crc32((seed or name).encode()))

    def noise(self, size, stretch=1, roughness=1.3):
        """Tiling fractal noise of deviation 1, whose largest features are about `size` wide."""
        rows, columns = self.x.shape
        frequency = np.hypot(np.fft.fftfreq(rows)[:, None], np.fft.rfftfreq(columns)[None, :] * stretch)
        spectrum = np.fft.rfft2(self.random.normal(size=self.x.shape))
        spectrum /= (frequency**2 + (0.5 / (size * self.density)) ** 2) ** (roughness * 0.75)
        spectrum[0, 0] = 0
        field = np.fft.irfft2(spectrum, self.x.shape)
        return field / field.std()

    def distance(self, shape):
        return shape(self.x, self.y)

    def cover(self, shape):
        return np.clip(0.5 - self.distance(shape) * self.density, 0, 1)

    def blur(self, field, radius):
        return ndimage.gaussian_filter(field, radius * self.density)

    def paint(self, colour, alpha):
        alpha = np.clip(alpha + np.zeros_like(self.alpha), 0, 1)
        self.colour += (np.clip(colour, 0, 1) - self.colour) * alpha[..., None]
        self.alpha += (1 - self.alpha) * alpha
        return self

    def fill(self, shape, colour=WHITE, opacity=1):
        return self.paint(colour, self.cover(shape) * opacity)

    def glow(self, shape, radius, colour=BLACK, opacity=1):
        return self.paint(colour, self.blur(self.cover(shape), radius) * opacity)

    def relief(self, height):
        """How much a height field faces the light at the upper left, from -1 to 1."""
        slope_y, slope_x = np.gradient(height * self.density)
        return (0.4 * slope_x + 0.9 * slope_y) / np.sqrt(1 + slope_x**2 + slope_y**2)

    def emboss(self, shape, colour, bevel=2, strength=0.6, grime=0.04, opacity=1):
        """Fills a shape as a worn plate with a bevelled edge; a negative strength sinks it."""
        distance = self.distance(shape)
        light = (self.relief(np.clip(-distance, 0, bevel)) * strength)[..., None]
        worn = colour * (1 + grime * self.noise(14, roughness=0.8))[..., None]
        lit = worn * (1 + light) + np.maximum(light, 0) * 0.3
        return self.paint(lit, np.clip(0.5 - distance * self.density, 0, 1) * opacity)

    def save(self):
        def shrunk(field):
            return field.reshape(self.size[1], -1, self.size[0], field.shape[1] // self.size[0]).mean((1, 3))

        alpha = shrunk(self.alpha)
        colour = np.stack([shrunk(self.colour[..., channel]) for channel in range(3)], -1)
        colour /= np.maximum(alpha, 1e-9)[..., None]
        # Clear texels take their neighbours' colour, so that filtering draws no dark fringe.
        nearest = ndimage.distance_transform_edt(alpha < 0.004, return_distances=False, return_indices=True)
        pixels = np.dstack([colour[tuple(nearest)], alpha])
        image = Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))
        image.save(asset_path(f"images/{self.name}.png"), optimize=True)
