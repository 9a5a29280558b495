"""Sprites for particles. Smoke, dust, debris and blood are grey, to be tinted; fire brings its own colour."""

import numpy as np
from pictures.canvas import BLACK, WHITE, Canvas, ramp, rgb, smoothstep
from pictures.shapes import circle, line, polar, polygon, symmetric, union


def sprite(name, width=128, height=None):
    return Canvas(f"effects/{name}", width, height)


def grey(level):
    return level[..., None] * WHITE


def burn(canvas, heat):
    colour = ramp(heat, "8a1a04", "e8500e", "ff9a26", "ffd873", "fffbe8")
    canvas.paint(colour, smoothstep(0.02, 0.5, heat)).save()


def billows(canvas):
    """The height, from 0 to 1, of a cloud of round lumps."""
    height = np.zeros_like(canvas.x)
    for _ in range(34):
        cx, cy = polar(34 * np.sqrt(canvas.random.random()), canvas.random.uniform(0, 360))
        size = canvas.random.uniform(11, 22)
        lump = np.sqrt(np.maximum(size**2 - (canvas.x - cx) ** 2 - (canvas.y - cy) ** 2, 0))
        height = np.maximum(height, lump * (1.6 - np.hypot(cx, cy) / 40))
    height = canvas.blur(height, 1.8) * (1 + 0.12 * canvas.noise(14))
    return height / height.max() * smoothstep(64, 50, canvas.radius)


def clouds():
    for index in (1, 2, 3):
        canvas = sprite(f"smoke_{index}")
        height = billows(canvas)
        density = canvas.blur(height, 3) * (1 + 0.2 * canvas.noise(20))
        shade = 0.78 + 0.22 * canvas.relief(canvas.blur(height, 1) * 22)
        canvas.paint(grey(shade), smoothstep(0.02, 0.75, density) * 0.92).save()
    canvas = sprite("dust")
    canvas.paint(WHITE, smoothstep(62, 4, canvas.radius) * (0.6 + 0.18 * canvas.noise(22, roughness=1.1))).save()
    canvas = sprite("blood_mist")
    specks = smoothstep(1.6, 2.0, canvas.noise(2.5, roughness=2)) * smoothstep(62, 40, canvas.radius)
    canvas.paint(WHITE, smoothstep(56, 0, canvas.radius) * (0.7 + 0.22 * canvas.noise(16)) + specks).save()
    canvas = sprite("scorch")
    streaks = 4 * np.sin(canvas.angle * 17) * np.sin(canvas.angle * 5) + 4 * canvas.noise(14)
    canvas.paint(BLACK, smoothstep(54, 14, canvas.radius + streaks) * 0.9).save()
    canvas = sprite("dot", 64)
    canvas.paint(WHITE, smoothstep(32, 0, canvas.radius) ** 1.6).save()
    canvas = sprite("shock_ring", 256)
    front = smoothstep(70, 118, canvas.radius) ** 3 * smoothstep(126, 118, canvas.radius)
    canvas.paint(WHITE, front * (0.8 + 0.16 * canvas.noise(20))).save()


def fires():
    canvas = sprite("fireball")
    height = billows(canvas)
    burn(canvas, canvas.blur(height, 1.2) * (1.05 + 0.13 * canvas.noise(10)))
    canvas = sprite("flame")
    sway = canvas.x + 7 * canvas.noise(36, stretch=0.5, roughness=1.7) * (1 - canvas.down)
    body = np.exp(-((sway / (5 + 27 * canvas.down)) ** 2)) * smoothstep(0, 0.7, canvas.down)
    burn(
        canvas,
        body * smoothstep(62, 26, np.hypot(canvas.x, np.maximum(canvas.y, 0))) * (1 + 0.13 * canvas.noise(16, 0.4)),
    )
    canvas = sprite("muzzle_front", 256)
    petals = np.abs(np.cos(canvas.angle * 2.5)) ** 6 * (0.85 + 0.15 * np.sin(canvas.angle * 3 + 1))
    reach = 56 + 66 * petals + 9 * np.sin(canvas.angle * 23) * np.sin(canvas.angle * 7)
    burn(canvas, np.clip(1 - canvas.radius / reach, 0, 1) * (1.45 + 0.17 * canvas.noise(18)))
    canvas = sprite("muzzle_side", 256, 128)
    width = 3 + 50 * np.sin(np.pi * canvas.across**0.62) ** 1.5 * (1 + 0.16 * np.sin(canvas.across * 21))
    core = np.clip(1 - np.abs(canvas.y + 4 * canvas.noise(24, 3) * canvas.across) / width, 0, 1)
    burn(canvas, core * smoothstep(1, 0.35, canvas.across) * (1.3 + 0.2 * canvas.noise(12, 4)))
    for name, length, peak in (("spark", 64, 0.7), ("tracer", 256, 0.93)):
        canvas = sprite(name, length, 16)
        along = smoothstep(0, peak, canvas.across) * smoothstep(1, peak, canvas.across)
        burn(canvas, 1.15 * along * np.exp(-((canvas.y / 3.6) ** 2)))


def splashes():
    for name, core, arms in (("blood_splat_1", 19, 17), ("blood_splat_2", 13, 26), ("blood_drops", 0, 15)):
        canvas = sprite(name)
        parts = [circle(core)]
        for _ in range(arms):
            angle, reach = canvas.random.uniform(0, 360), canvas.random.uniform(16, 55)
            size = canvas.random.uniform(1.5, 4.5)
            tail = core * 0.5 if core and reach < 44 else reach - size * 2.5
            parts += [circle(size, *polar(reach, angle)), line(size * 0.8, polar(tail, angle), polar(reach, angle))]
        pool = canvas.blur(canvas.cover(union(parts).grown(0.5 * canvas.noise(9, roughness=2))), 1.1)
        canvas.paint(grey(0.8 + 0.25 * canvas.relief(canvas.blur(pool, 1) * 4)), smoothstep(0.3, 0.5, pool)).save()


def solids():
    chip = polygon((-24, -8), (-6, -25), (19, -17), (26, 8), (4, 25), (-17, 16))
    sprite("debris", 64).emboss(chip, WHITE * 0.7, 11, 0.7, 0.12).save()
    nose = [(0, -122), (7, -98), (11, -56), (19, -44), (22, -18)]
    wing_and_tail = [(92, 42), (92, 58), (24, 54), (22, 72), (52, 100), (52, 112), (16, 104), (13, 110), (0, 106)]
    jet = symmetric(*nose, *wing_and_tail) | line(4, (92, 18), (92, 58)).mirrored()
    canvas = sprite("jet", 256).emboss(jet, rgb("262a31"), 12, 0.4)
    canvas.glow(circle(5, 8, 112).mirrored(), 3, rgb("ffb050"), 2).save()


if __name__ == "__main__":
    for paint_group in (clouds, fires, splashes, solids):
        paint_group()
