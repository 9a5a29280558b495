"""Textures made of separate pictures: window panes, decals, and each kit's signs."""

import numpy as np
from scipy import ndimage

from world.paint import chance, coat, css, drawing, flat, font, noise, rgb, shade, step, with_alpha

WINDOWS = ["dark", "sky", "broken", "smashed", "boarded", "curtains", "blind", "lit",
           "shop", "shop_broken", "door", "burnt", "office", "office_broken", "lit_blind", "goods"]  # fmt: skip
DECALS = ["blood", "blood_trail", "blood_spray", "hands", "oil", "scorch", "crack", "puddle",
          "line", "arrow", "manhole", "skid", "dust", "streaks", "tag_help", "tag_run",
          "tag_dead", "tag_cross", "shadow", "papers", "moss", "bullet_holes", "leaf_litter", "drain"]  # fmt: skip
DECAL_COLUMNS = 6
CELL = 192


def cell_corners(index, columns, rows):
    """Left, top, right and bottom of a cell of a sheet, kept clear of its neighbours."""
    column, row = index % columns, index // columns
    return (column + 0.015) / columns, (row + 0.015) / rows, (column + 0.985) / columns, (row + 0.985) / rows


def window_corners(name):
    return cell_corners(WINDOWS.index(name), 4, 4)


def decal_corners(name):
    return cell_corners(DECALS.index(name), DECAL_COLUMNS, len(DECALS) // DECAL_COLUMNS)


def assemble(pictures, columns):
    return np.vstack([np.hstack(pictures[start : start + columns]) for start in range(0, len(pictures), columns)])


def star(rng, x, y, radius, points=14):
    angles = np.linspace(0, 2 * np.pi, points, endpoint=False)
    reach = radius * np.where(np.arange(points) % 2, rng.uniform(0.35, 0.7, points), rng.uniform(0.8, 1.3, points))
    return list(zip(x + reach * np.cos(angles), y + reach * np.sin(angles)))


def draw_interior(rng, name, pen, size):
    lit = name.startswith("lit")
    low, high = (0xC87830, 0xFFD890) if lit else (0x161C22, 0x76909E if name in ("sky", "office") else 0x44545F)
    for y in range(size):
        pen.line([(0, y), (size, y)], css_of(rgb(high) + (rgb(low) - rgb(high)) * (y / size) ** 0.7))
    if name in ("shop", "goods", "shop_broken"):
        for shelf in (0.42, 0.64, 0.86):
            pen.rectangle([0, shelf * size, size, (shelf + 0.02) * size], "#55544c")
            for x in rng.uniform(0, size, 16 if name == "goods" else 5):
                top = (shelf - rng.uniform(0.06, 0.14)) * size
                pen.rectangle([x, top, x + size * 0.05, shelf * size], css_of(rng.uniform(0.18, 0.42, 3)))
    if name in ("curtains", "lit"):
        for side, reach in ((0, 0.4), (size, 0.66)):
            drape = [(side, 0), (reach * size, 0), (side * 0.7 + size * 0.15, size), (side, size)]
            pen.polygon(drape, "#a85a28" if lit else "#857a66")
    if name.endswith("blind"):
        for y in np.arange(0, 0.62, 0.06) * size:
            pen.line([(0, y), (size, y * 1.12)], "#c89050" if lit else "#96927f", size // 24)


def css_of(colour):
    return tuple(int(channel * 255) for channel in colour)


def draw_window(rng, name, pen, size):
    draw_interior(rng, name, pen, size)
    if name.endswith("broken") or name == "smashed":
        pen.polygon(
            star(rng, size * 0.45, size * 0.45, size * (0.62 if name == "smashed" else 0.4)), "#08090b", "#8fa0a8"
        )
    if name == "burnt":
        pen.rectangle([0, 0, size, size], "#0b0a09")
    wide = name.startswith(("shop", "office", "goods"))
    frame = "#221e1a" if name == "burnt" else "#4c4f50" if wide else "#a09a8a"
    pen.rectangle([0, 0, size, size], None, frame, size // (28 if wide else 15))
    if name not in ("smashed", "burnt"):
        pen.line([(0, size * (0.2 if wide else 0.42)), (size, size * (0.2 if wide else 0.42))], frame, size // 30)
        pen.line([(size / 2, 0), (size / 2, size)], frame, size // 44)
    if name == "door":
        pen.rectangle([0, size * 0.18, size, size], "#4e3a2c", "#2a2018", size // 20)
        for x, y in ((0.14, 0.28), (0.56, 0.28), (0.14, 0.64), (0.56, 0.64)):
            pen.rectangle([x * size, y * size, (x + 0.3) * size, (y + 0.27) * size], "#413024", "#241a12", 4)
    if name == "boarded":
        for y in (0.14, 0.36, 0.6, 0.84):
            ends = [(0, (y + rng.uniform(-0.09, 0.09)) * size), (size, (y + rng.uniform(-0.09, 0.09)) * size)]
            pen.line(ends, "#241c14", size // 6 + 8)
            pen.line(ends, css_of(rgb(0x94795A) * rng.uniform(0.7, 1.1)), size // 6)


def windows(rng):
    def picture(name):
        image = drawing(CELL, CELL, lambda pen, size, _: draw_window(rng, name, pen, size), "RGB")
        return shade(image, noise(rng, 3, 1.1, shape=(CELL, CELL)) * 0.07)

    return assemble([picture(name) for name in WINDOWS], 4)


def scrawl(text):
    def write(pen, width, height):
        letters = font(width * 1.35 / max(map(len, text.split("\n"))), "DejaVuSansCondensed-BoldOblique.ttf")
        pen.multiline_text((width / 2, height / 2), text, 255, letters, "mm", align="center")

    return drawing(CELL, CELL, write)


def dabs(rng, count, radius, spread, polygon=False):
    def dab(pen, width, height):
        for _ in range(count):
            x, y = np.clip(rng.normal(0.5, spread, 2), 0.08, 0.92) * width
            size = radius * width * rng.uniform(0.3, 1)
            if polygon:
                pen.regular_polygon((x, y, size), 4, rng.uniform(0, 90), 255)
            else:
                pen.ellipse([x - size, y - size, x + size, y + size], 255)

    return drawing(CELL, CELL, dab)


def draw_hands(pen, width, height):
    for x, y in ((0.3, 0.4), (0.68, 0.3)):
        pen.ellipse([(x - 0.08) * width, y * height, (x + 0.08) * width, (y + 0.17) * height], 255)
        for finger in (-2, -1, 0, 1, 2):
            tip = ((x + finger * 0.06) * width, (y - 0.15 + finger**2 * 0.03) * height)
            pen.line([((x + finger * 0.025) * width, (y + 0.06) * height), tip], 255, width // 32)


def dripping(rng, mask):
    """The mask, wobbled as by a spray can, with runs below it."""
    rows, columns = np.mgrid[:CELL, :CELL] + np.array([noise(rng, 5, 2, shape=mask.shape) * 1.4 for _ in range(2)])
    mask = ndimage.map_coordinates(mask, [rows, columns], order=1)
    run = np.maximum(noise(rng, 30, 1, shape=(2, CELL))[0] - 0.7, 0) * 26
    return np.max([np.roll(mask, drop, 0) * (run >= drop) for drop in range(34)], axis=0)


# A decal's own coordinates, from -1 to 1. The next four functions give decals by name, each as (colour, cover).
DOWN, ACROSS = (np.mgrid[:CELL, :CELL] + 0.5) / CELL * 2 - 1
RADIUS = np.hypot(ACROSS, DOWN)


def rough(rng, lowest, slope=1.3, stretch=1.0):
    return noise(rng, lowest, slope, stretch, (CELL, CELL))


def pool(rng, softness):
    return 1 - step(RADIUS + rough(rng, 2, 1.8) * 0.13, 0.6 - softness, 0.62 + softness * 0.6)


def worn(rng):
    return step(rough(rng, 8, 0.9), -1.5, -0.2) * 0.85


def shaded(colour, amount):
    return shade(flat(colour, (CELL, CELL)), amount)


def gore(rng):
    outwards = RADIUS + rough(rng, 3, 1.4) * 0.13
    clotted = coat(flat(0x300605, (CELL, CELL)), 0x5C120C, step(outwards, 0.1, 0.45))
    smear = step(rough(rng, 6, 1, 10) - abs(ACROSS + np.sin(DOWN * 3) * 0.15) * 5, -2, -0.8)
    spray = np.maximum(dabs(rng, 130, 0.018, 0.17), dabs(rng, 16, 0.08, 0.07))
    return {
        "blood": (clotted, np.maximum(1 - step(outwards, 0.4, 0.46), dabs(rng, 110, 0.016, 0.22)) * 0.9),
        "blood_trail": (0x440C0A, smear * (1 - DOWN**4) * 0.85),
        "blood_spray": (0x660C0A, dripping(rng, spray) * 0.9),
        "hands": (0x660C0A, dripping(rng, drawing(CELL, CELL, draw_hands)) * worn(rng)),
    }


def dirt_and_damage(rng):
    spokes = abs(np.sin(np.arctan2(DOWN, ACROSS) * 3.5 + rough(rng, 3) * 0.5)) * RADIUS
    fissures = (1 - step(spokes, 0.01, 0.06)) * (1 - step(RADIUS, 0.5, 0.95))
    water = coat(flat(0x2A2E32, (CELL, CELL)), 0x566068, step(rough(rng, 2, 2.5) * 0.2 - DOWN - RADIUS, -0.7, 0.3))
    tracks = 1 - step(abs(abs(ACROSS + DOWN**2 * 0.25 - 0.1) - 0.5), 0.05, 0.09)
    return {
        "oil": (0x121214, pool(rng, 0.2) * 0.75),
        "scorch": (0x0A0908, pool(rng, 0.45) * 0.92),
        "crack": (0x141312, np.maximum(fissures, step(rough(rng, 4) - RADIUS * 9, -2.6, -2.2)) * 0.85),
        "puddle": (water, pool(rng, 0.07) * 0.72),
        "skid": (0x101010, tracks * (1 - DOWN**2) * worn(rng) * 0.8),
        "dust": (0x8A7E68, pool(rng, 0.45) * step(rough(rng, 6, 0.8), -2, 1.2) * 0.85),
        "streaks": (0x16140F, step(rough(rng, 5, 1, 14) - DOWN * 1.6, -0.6, 2.2) * (1 - ACROSS**4) * 0.75),
        "shadow": (0x000000, (1 - step((ACROSS**4 + DOWN**4) ** 0.25, 0.5, 0.97)) * 0.7),
        "papers": (shaded(0xBDB8A8, rough(rng, 6) * 0.14), dabs(rng, 15, 0.065, 0.27, polygon=True)),
        "moss": (0x46522C, pool(rng, 0.4) * step(rough(rng, 10, 0.7), -1, 0.6)),
        "bullet_holes": (0x141210, dabs(rng, 26, 0.022, 0.2)),
        "leaf_litter": (shaded(0x74502A, rough(rng, 20) * 0.25), dabs(rng, 260, 0.02, 0.2, polygon=True)),
    }


def road_fittings(rng):
    arrow = np.where(DOWN > -0.2, abs(ACROSS) < 0.16, abs(ACROSS) < (DOWN + 0.9) * 0.8)
    studs = np.sign(np.sin(ACROSS * 26) * np.sin(DOWN * 26)) * (RADIUS < 0.7)
    slots = (np.sin(ACROSS * 22) > 0) & (abs(DOWN) < 0.6)
    return {
        "line": (0xFFFFFF, (abs(ACROSS) < 0.8) * worn(rng)),
        "arrow": (0xFFFFFF, arrow * worn(rng)),
        "manhole": (shaded(0x4C443E, 0.25 * studs - 0.25 - 0.4 * (abs(RADIUS - 0.74) < 0.03)), RADIUS < 0.85),
        "drain": (shaded(0x4A4642, -0.85 * slots), np.maximum(abs(ACROSS), abs(DOWN)) < 0.8),
    }


def graffiti(rng):
    cross = (abs(abs(ACROSS) - abs(DOWN)) < 0.08) & (RADIUS < 0.75) | (abs(RADIUS - 0.62) < 0.04)
    tags = {
        "tag_help": (0xE8E4D8, scrawl("HELP\nUS")),
        "tag_run": (0xB82418, scrawl("TURN\nBACK")),
        "tag_dead": (0xE0B030, scrawl("NO WAY\nOUT")),
        "tag_cross": (0xD8581C, cross * 1.0),
    }
    return {name: (colour, dripping(rng, mask) * worn(rng)) for name, (colour, mask) in tags.items()}


def decals(rng):
    pictures = gore(rng) | dirt_and_damage(rng) | road_fittings(rng) | graffiti(rng)
    margin = np.pad(np.ones((CELL - 10, CELL - 10)), 5)

    def picture(colour, cover):
        return with_alpha(flat(colour, margin.shape) if isinstance(colour, int) else colour, cover * margin)

    return assemble([picture(*pictures[name]) for name in DECALS], DECAL_COLUMNS)


class SignSheet:
    """Paints a kit's signs as its props ask for them, and packs them in rows on one texture."""

    SIZE = 1024
    ROW = 64

    def __init__(self, name):
        self.name = name
        self.image = flat(0x404040, (self.SIZE, self.SIZE))
        self.shelves = []  # [top, height, used width]
        self.corners = {}

    def add(self, text, aspect, ink, paper):
        """The corners of the sign. `text` may have several lines, or be a function (pen, width, height) that draws."""
        key = (text, round(aspect, 1), ink, paper)
        if key not in self.corners:
            height = self.ROW if aspect > 2.4 else self.ROW * 2
            width = min(int(height * aspect), self.SIZE // 3)
            left, top = self._reserve(width, height)
            self.image[top : top + height, left : left + width] = self._paint(text, width, height, ink, paper)
            self.corners[key] = np.array([left + 2, top + 2, left + width - 2, top + height - 2]) / self.SIZE
        return self.corners[key]

    def _reserve(self, width, height):
        shelf = next((s for s in self.shelves if s[1] == height and s[2] + width <= self.SIZE), None)
        if shelf is None:
            shelf = [sum(s[1] for s in self.shelves), height, 0]
            if shelf[0] + height > self.SIZE:
                raise ValueError(f"{self.name} is full")
            self.shelves.append(shelf)
        shelf[2] += width
        return shelf[2] - width, shelf[0]

    def _paint(self, text, width, height, ink, paper):
        def letter(pen, w, h):
            pen.rectangle([8, 8, w - 9, h - 9], None, css(ink), 3)
            box = pen.multiline_textbbox((0, 0), text, font(100), anchor="mm")
            size = 100 * min(w * 0.86 / (box[2] - box[0]), h * 0.66 / (box[3] - box[1]))
            pen.multiline_text((w / 2, h / 2), text, css(ink), font(size), "mm", align="center")

        rng = chance(f"{self.name} {len(self.corners)}")
        image = drawing(width, height, text if callable(text) else letter, "RGB", css(paper))
        image = coat(image, 0x5A4430, step(noise(rng, 5, 1, shape=(height, width)), 1.5, 2.1) * 0.8)
        return coat(image, 0x3A342A, step(noise(rng, 4, 1.1, 6, (height, width)), -0.4, 2.4) * 0.4)
