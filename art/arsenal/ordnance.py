"""What is thrown, launched and ejected. Each model is centred, with its nose forward."""

from arsenal.finishes import BLACKED, BRASS, CHROME, EMBER, HOLE, OLIVE, RED, STEEL, YELLOW
from arsenal.shapes import around, box, hoop, lathe, place, rod, slab


def bomb():
    """A hand grenade, standing up."""
    rows = [(-50, 13), (-44, 24), (-29, 32), (-12, 35), (5, 34), (21, 28), (32, 16)]
    core = lathe([(y, radius - 3) for y, radius in rows], 0, BLACKED, 8)
    segments = [
        slab(
            [(back + 1, low - 8), (front - 1, high - 8), (front - 1, high), (back + 1, low)],
            min(low, high) * 0.68,
            OLIVE,
            1.8,
        )
        for (back, low), (front, high) in zip(rows[1:-1], rows[2:-1])
    ]
    caps = [lathe([(-52, 10), (-50, 17), (-44, 23)], 0, OLIVE), lathe([(21, 27), (28, 22), (35, 12)], 0, YELLOW)]
    fuse = [rod(34, 46, 10, 0, STEEL), box(44, 60, -13, 12, 17, STEEL, 1.5)]
    lever = slab(
        [(63, 14), (63, -16), (34, -32), (0, -41), (-32, -38), (0, -38), (32, -29), (59, -14), (59, 14)], 14, EMBER, 0
    )
    ring = place(hoop(-1.2, 1.2, 16, 13.4, 0, CHROME), 12, 44, 18, yaw=90)
    return place([core, around(segments, 8), caps, fuse, lever, ring], pitch=90)


def grenade():
    profile = [(-34, 17), (-30, 20), (-18, 20), (4, 20), (20, 16), (31, 9), (35, 2)]
    return [lathe(profile, 0, OLIVE, 10, bands=[BRASS, BRASS, OLIVE, YELLOW, YELLOW, YELLOW])]


def rocket():
    profile = [
        (-250, 13),
        (-70, 15),
        (-60, 21),
        (-15, 21),
        (45, 43),
        (70, 43),
        (84, 43),
        (100, 41),
        (195, 14),
        (228, 10),
        (238, 4),
    ]
    bands = [STEEL, BLACKED, BLACKED, OLIVE, OLIVE, YELLOW, OLIVE, OLIVE, CHROME, RED]
    fin = slab([(-248, 10), (-248, 24), (-205, 24), (-170, 10)], 2, BLACKED, 0)
    return [lathe(profile, 0, OLIVE, 14, bands=bands), around(fin, 4, start=45)]


def casing(length, radius, neck=1.0):
    profile = [
        (-length / 2, radius),
        (length * 0.25, radius),
        (length / 2, radius * neck),
        (length * 0.4, radius * 0.5),
    ]
    return [lathe(profile, 0, BRASS, 6, bands=[BRASS, BRASS, HOLE])]


def shotgun_shell():
    return [lathe([(-32, 11), (-18, 10.4), (32, 10), (29, 6)], 0, RED, 8, bands=[BRASS, RED, HOLE])]


PROPS = {
    "Bomb": bomb,
    "Grenade": grenade,
    "Rocket": rocket,
    "CasingPistol": lambda: casing(24, 5.5),
    "CasingRifle": lambda: casing(46, 5.8, 0.62),
    "CasingShotgun": shotgun_shell,
    "CasingGrenade": lambda: casing(46, 20),
}
