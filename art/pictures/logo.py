"""The title, cut from blocks of our own, and the application's icon."""

import numpy as np
from pictures.canvas import BLACK, EMBER, INK, Canvas, ramp, rgb, smoothstep
from pictures.shapes import box, circle, ellipse, line, polygon, union

LETTER_PITCH = 118


def letters():
    """Each letter stands in a cell 100 wide and 160 high, with its origin at the upper left."""
    d_outside = polygon((-5, 0), (72, 0), (100, 26), (100, 134), (72, 160), (-5, 160), (2, 148), (2, 12))
    o_outside = polygon((24, 0), (76, 0), (100, 24), (100, 136), (76, 160), (24, 160), (0, 136), (0, 24))
    s_upper = [(24, 0), (100, 0), (100, 44), (68, 44), (68, 30), (34, 30), (34, 58), (80, 66), (100, 86), (100, 136)]
    u_right = [(34, 0), (34, 122), (42, 130), (58, 130), (66, 122), (66, 0), (100, 0), (100, 136), (76, 160)]
    k_right = [(34, 0), (34, 60), (67, 0), (105, 0), (63, 76), (112, 186), (70, 160), (34, 92), (34, 160)]
    return {
        "D": d_outside - polygon((35, 30), (57, 30), (66, 39), (66, 121), (57, 130), (35, 130)),
        "U": polygon((0, 0), *u_right, (24, 160), (0, 136)),
        "S": polygon(*s_upper, *[(100 - x, 160 - y) for x, y in s_upper]),
        "K": polygon((0, 0), *k_right, (0, 160)),
        "H": box(34, 160, 17, 80) | box(34, 160, 83, 80) | box(60, 30, 50, 78),
        "O": o_outside - polygon((41, 30), (59, 30), (66, 37), (66, 123), (59, 130), (41, 130), (34, 123), (34, 37)),
        "L": polygon((4, 0), (38, 0), (38, 129), (100, 129), (100, 160), (4, 160)),
    }


def setting_sun(canvas, radius, horizon):
    slits = union(
        box(4 * radius, radius * (0.034 - 0.006 * n), 0, horizon - radius * (0.1 + 0.13 * n)) for n in range(4)
    )
    disc = circle(radius, 0, horizon) & box(4 * radius, 2 * radius, 0, horizon - radius)
    canvas.glow(disc, radius * 0.08, EMBER, 0.8)
    height = (horizon - canvas.y) / radius + 0.03 * canvas.noise(30, stretch=6)
    canvas.fill(disc - slits, ramp(height, "c4200c", "f0621c", "ffa636", "ffdc82"))


def limb(*joints):
    """A tapering run through joints given as (x, y, radius)."""
    steps = [np.linspace(start, end, 14) for start, end in zip(joints, joints[1:])]
    return union(circle(radius, x, y) for x, y, radius in np.concatenate(steps))


def hand():
    fingers = union(line(1.3, (1, 0), (6, -1), (9, 2)).turned(angle) for angle in (-22, 4, 30))
    return circle(2.3, 1.5, 0) | fingers | line(1.4, (0, 0), (2, 6))


def shambler():
    """About 100 high, standing on its origin."""
    back = [(9, -84), (0, -85), (-8, -80), (-12, -68), (-10, -55), (-14, -39), (-9, -44), (-6, -36), (-2, -43)]
    coat = polygon(*back, (3, -37), (5, -44), (10, -41), (8, -56), (12, -68), (15, -77))
    skull = ellipse(6, 7.2).turned(-20).moved(17, -88) | line(3, (16, -82), (20, -77.5)) | line(6, (8, -80), (14, -85))
    head = skull - polygon((18, -83), (26, -85), (24, -78))
    reaching = limb((8, -76, 4.2), (24, -68, 2.8), (40, -71, 1.7)) | hand().moved(40, -71)
    hanging = limb((-6, -76, 4), (-17, -61, 2.7), (-16, -45, 1.7)) | hand().turned(75).moved(-16, -45)
    stepping = limb((2, -47, 6), (13, -26, 4.2), (9, -3, 2.8), (18, -1, 1.8))
    dragging = limb((-4, -47, 6), (-5, -25, 4), (-21, -9, 2.7), (-19, 0, 1.8))
    return coat | head | reaching | hanging | stepping | dragging


def ruins(canvas, horizon):
    towers = []
    for across in (-164, -137, -110, 110, 137, 164):
        top = horizon - (196 - abs(across)) * canvas.random.uniform(0.9, 1.25)
        broken = canvas.random.uniform(-12, 12)
        towers.append(polygon((-12, horizon), (-12, top), (2, top), (12, top + broken), (12, horizon)).moved(across, 0))
    return union(towers)


def logo():
    canvas = Canvas("ui/logo", 1024, 400, oversampling=1)
    horizon = 6
    setting_sun(canvas, 172, horizon)
    crowd = [(-72, 0.78), (-8, 1.36), (62, 0.7)]
    figures = union(shambler().scaled(size).moved(across, horizon) for across, size in crowd)
    canvas.fill(ruins(canvas, horizon) | figures, INK)
    alphabet = letters()
    word = union(alphabet[letter].moved(index * LETTER_PITCH - 463, 0) for index, letter in enumerate("DUSKHOLD"))
    canvas.glow(word.grown(7).moved(0, 4), 5, BLACK, 0.9).fill(word.grown(4), INK)
    gashes = union(polygon((40, -10), (3, 84), (-44, 176), (-3, 80)).moved(across, 0) for across in (372, 398, 424))
    chipped = word.grown(-2.4 * np.maximum(canvas.noise(9) - 0.7, 0)) - gashes
    height = canvas.y / 160 + 0.05 * canvas.noise(40, stretch=0.1)
    dawn = ramp(height, "fffaf0", "ece4d2", "c9bda6", "8e8170")
    dusk = ramp(height, "ffc266", "fb8226", "dd4a12", "8f1c0a")
    canvas.emboss(chipped, np.where(canvas.x[..., None] < 4, dawn, dusk), 4, 0.55, 0.05)
    canvas.fill(chipped, rgb("1d120e"), smoothstep(1.9, 2.2, canvas.noise(4, roughness=1.1) + height * 0.7) * 0.8)
    cracks = smoothstep(0.05, 0.01, np.abs(canvas.noise(130, roughness=1.6))) * smoothstep(0, 0.8, canvas.noise(60))
    canvas.fill(chipped, INK, cracks * 0.75).save()


def app_icon():
    canvas = Canvas("ui/app_icon", 256)
    tile = box(248, 248, radius=46)
    canvas.fill(tile, ramp(canvas.down, "15111f", "3c1519", "7a2410", "0b0b0e"))
    sun = circle(98, 0, -6)
    canvas.glow(sun, 7, EMBER, 0.7).fill(sun, ramp(canvas.down * 1.2, "ffe9a0", "ffb040", "f0621c", "b81c0a"))
    ground = box(300, 100, 0, 122).grown(1.5 * canvas.noise(14)) & tile
    canvas.fill(ground | shambler().scaled(1.7).moved(-18, 78), INK)
    canvas.emboss(tile - tile.grown(-5), rgb("55504c"), 2).save()


if __name__ == "__main__":
    logo()
    app_icon()
