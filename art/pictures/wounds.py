"""The full-screen overlays of a hit, each a sequence of frames in which the wound opens."""

import numpy as np
from pictures.canvas import Canvas, ramp, rgb, smoothstep
from pictures.shapes import Shape, circle, line, symmetric, union

FRAMES = 4


def overlay(name, frame):
    """The frames of a sequence share their random numbers, so that each continues the last."""
    return Canvas(f"effects/{name}_{frame}", 960, 540, oversampling=1, seed=name)


def spatter(canvas, sources, progress):
    """Drops thrown from the given points, and runs below some of them."""
    parts = []
    for x, y in sources:
        for dx, dy, size in zip(*canvas.random.normal(0, 26, (2, 3)), canvas.random.uniform(1, 4.5, 3)):
            parts.append(circle(size * progress, x + dx * progress, y + dy * progress))
        run = canvas.random.uniform(-60, 85) * progress**3
        if run > 4:
            parts += [line(4, (x, y), (x, y + run)), circle(3.8, x, y + run)]
    return union(parts)


def bleed(canvas, wound, drops, progress):
    ragged = wound.grown(1.7 * canvas.noise(12, roughness=1.4))
    pool = canvas.blur(canvas.cover(ragged | drops), 1.2)
    depth = canvas.blur(pool, 5)
    rim = smoothstep(0.75, 1.5, np.hypot(canvas.x / 480, canvas.y / 270))
    canvas.paint(rgb("6a0404"), rim * 0.65 * progress + canvas.blur(pool, 14) * 0.6)
    alpha = smoothstep(0.3, 0.6, pool)
    canvas.paint(ramp(depth, "c8140f", "b00c0c", "7c0508", "2c0103"), alpha * 0.96)
    light = canvas.relief(depth * (13 + 1.4 * canvas.noise(9, roughness=2.2)))
    canvas.paint(rgb("e0241a"), smoothstep(0.05, 0.7, light) * alpha * 0.6)
    canvas.paint(rgb("ffd8d0"), smoothstep(0.5, 0.85, light) ** 2 * smoothstep(0.55, 0.85, depth) * 0.8)
    canvas.paint(rgb("240102"), smoothstep(-0.3, -0.9, light) * alpha * 0.5).save()


def gash(length, width, progress):
    """A bowed cut down the y axis, torn from the top as far as `progress`."""

    def distance(x, y):
        along = y / length + 0.5
        swell = np.sin(np.pi * np.clip(along / progress, 0, 1)) ** 1.2
        beyond = np.maximum(np.maximum(-along, along - progress), 0) * length
        return np.abs(x - 150 * (y / length) ** 2) - width * swell + beyond + 1

    return Shape(distance)


def claw(name, side, frame):
    canvas = overlay(name, frame)
    progress = frame / FRAMES
    cuts, sources = [], []
    for across, length, width in ((150, 400, 13), (222, 520, 19), (296, 500, 18), (364, 380, 12)):
        cuts.append(gash(length, width, min(1, progress + 0.25)).moved(across, -110 * across / 260).turned(24))
        for down in np.linspace(-0.3, 0.3, 4) * length:
            x, y = across + 150 * (down / length) ** 2, down - 110 * across / 260
            cos, sin = np.cos(np.radians(24)), np.sin(np.radians(24))
            sources.append((side * (cos * x - sin * y), sin * x + cos * y))
    wound = union(cuts) if side > 0 else union(cuts).flipped()
    bleed(canvas, wound, spatter(canvas, sources, progress), progress)


def bite(frame):
    canvas = overlay("bite", frame)
    progress = frame / FRAMES
    teeth, sources = [], []
    for jaw in (-1, 1):
        for place in np.linspace(-1, 1, 10):
            length = (88 if 0.5 < abs(place) < 0.6 else 48) * canvas.random.uniform(0.85, 1.15)
            x, y = 265 * place, jaw * (275 - 62 * progress - 105 * place**2)
            tooth = symmetric((9, -16), (17, -6), (13, length * 0.45), (0, length)).grown(4)
            teeth.append(tooth.turned(90 + 90 * jaw - jaw * 26 * place).moved(x, y))
            sources.append((x, y))
    bleed(canvas, union(teeth), spatter(canvas, sources, progress), progress)


if __name__ == "__main__":
    for number in range(1, FRAMES + 1):
        claw("claw_left", -1, number)
        claw("claw_right", 1, number)
        bite(number)
