"""Cars, vans and lorries. Each lies along x with its nose to the right, so that yaw 0 shows its side."""

import numpy as np

from world.finishes import *


def wheel(p, x, z, radius, width=0.24, burnt=False):
    half = width / 2
    with p.at(x, radius * (0.62 if burnt else 0.95), z, pitch=90):
        if not burnt:
            profile = [(radius * 0.85, -half), (radius, -half * 0.5), (radius, half * 0.5), (radius * 0.85, half)]
            p.lathe(RUBBER, (0, 0, 0), profile, sides=12)
        p.rod(RUST if burnt else STEEL, (0, -half - 0.012, 0), (0, half + 0.012, 0), radius * 0.56, sides=8)


def axles(p, positions, track, radius, burnt=False, width=0.24):
    """Wheels, each under a dark arch painted on the flank of a body `track` wide."""
    arch = [(-1.25, 0.6), (-1.15, 1.55), (-0.55, 2.15), (0.55, 2.15), (1.15, 1.55), (1.25, 0.6)]
    for x in positions:
        lift = -0.13 if burnt else 0
        p.extrude(BLACK, [(x + a * radius, b * radius + lift) for a, b in arch], -track / 2 - 0.008, track / 2 + 0.008)
        for side in (-1, 1):
            wheel(p, x, side * (track / 2 - width / 2 + 0.04), radius, width, burnt)


def hull(p, finish, stations):
    """A body with rounded shoulders, from (x, bottom, top, half width) stations."""

    def section(x, bottom, top, half):
        flank = [(bottom, half - 0.05), (bottom + 0.1, half), (top - 0.13, half), (top, half - 0.12)]
        return [(x, y, -z) for y, z in flank] + [(x, y, z) for y, z in reversed(flank)]

    p.loft(finish, [section(*station) for station in stations])


def cabin(p, paint, glass, sill, roof, pillars):
    """Windows and roof between the sill and the roof, each given as (rear x, front x, y, half width)."""

    def corner(level, along, side):
        return level[0] + (level[1] - level[0]) * along, level[2], side * level[3]

    p.loft(
        glass, [[corner(level, *c) for c in ((0, -1), (1, -1), (1, 1), (0, 1))] for level in (sill, roof)], caps=(0, 0)
    )
    p.box(paint, ((roof[0] + roof[1]) / 2, roof[2] - 0.03, 0), (roof[1] - roof[0] + 0.1, 0.09, roof[3] * 2 + 0.1), 0.05)
    for along in pillars:
        for side in (-1, 1):
            p.rod(paint, corner(sill, along, side), corner(roof, along, side), 0.06, sides=4, caps=False)


def ends(p, rear, front, half, height, burnt=False):
    """Bumpers, grille and lights."""
    for x in (rear, front):
        p.box(RUST if burnt else IRON, (x, height - 0.3, 0), (0.18, 0.16, half * 2 + 0.06), 0.04)
    p.box(BLACK, (front, height - 0.1, 0), (0.05, 0.17, half))
    if not burnt:
        for y in (-0.06, 0, 0.05):
            p.panel(STEEL, (front + 0.03, height + y, 0), (half, 0.015), yaw=-90)
        for x, yaw in ((front + 0.1, -90), (rear - 0.1, 90)):
            p.sign("7KD 204", (x, height - 0.29, 0), (0.4, 0.13), 0x202020, 0xC8C4B0, yaw=yaw)
    for side in (-1, 1):
        p.box(
            BLACK if burnt else Finish("plain", 0xE8E4C8),
            (front, height - 0.09, side * half * 0.72),
            (0.06, 0.15, 0.28),
        )
        p.box(BLACK if burnt else RED, (rear, height - 0.04, side * half * 0.7), (0.06, 0.14, 0.34))


def both_flanks(p, half):
    """Runs the loop's body with the origin on each flank in turn, facing out; gives the sign of the nose's x."""
    for yaw, nose in ((0, 1), (180, -1)):
        with p.at(yaw=yaw), p.at(z=-half - 0.015):
            yield nose


def shadow(p, length, width):
    p.stain("shadow", 0, 0, (length * 1.3, width * 1.6))


def car(p, paint=PAINT, hatchback=False, burnt=False, grounded=True):
    rear = -1.8 if hatchback else -2.2
    with p.at(y=-0.14 if burnt else 0):
        hull(p, paint, [(rear, 0.36, 0.86, 0.8), (rear + 0.3, 0.24, 0.96, 0.88), (0.95, 0.22, 0.96, 0.88),
                        (1.85, 0.24, 0.86, 0.88), (2.15, 0.36, 0.76, 0.78)])  # fmt: skip
        sill = (-1.72 if hatchback else -1.45, 1.0, 0.95, 0.75)
        cabin(p, paint, BLACK if burnt else GLASS, sill, (-1.4 if hatchback else -0.9, 0.35, 1.42, 0.6), (0, 0.5, 1))
        ends(p, rear, 2.15, 0.8, 0.62, burnt)
        for nose in both_flanks(p, 0.88):
            for x in (-0.25, 0.8):
                p.panel(BLACK, (x * nose, 0.34, 0.008), (0.018, 0.5))
            p.box(IRON, (-0.1 * nose, 0.75, 0), (0.15, 0.035, 0.03))
            p.box(paint, (0.8 * nose, 0.96, 0.02), (0.08, 0.11, 0.18))
    axles(p, (rear + 0.85, 1.35), 1.76, 0.33, burnt)
    p.solid((rear / 2 + 1.08, 0, 0), (2.15 - rear, 0.85, 1.76))
    p.solid((-0.35, 0.85, 0), (1.8, 0.45, 1.35))
    if grounded:
        shadow(p, 4.3, 1.8)


def abandoned_car(p):
    """With its bonnet up and a door open."""
    car(p, hatchback=True)
    p.box(BLACK, (1.45, 0.86, 0), (0.85, 0.07, 1.3), roll=-6)
    with p.at(1.0, 0.97, 0, roll=48):
        p.box(PAINT, (0.52, 0, 0), (1.05, 0.04, 1.45))
    p.panel(BLACK, (0.28, 0.33, -0.9), (1.0, 0.6))
    with p.at(0.8, 0.3, -0.9, yaw=-52):
        p.box(PAINT, (-0.52, 0, 0), (1.04, 0.64, 0.08))
        p.pipe(PAINT, [(0, 0.64, 0), (-0.5, 1.08, 0.06), (-1, 1.08, 0.06), (-1.02, 0.64, 0)], 0.03, sides=4)


def burnt_car(p):
    car(p, Finish("rust", 0x9098A0), burnt=True)
    p.stain("scorch", 0, 0, (7, 5))


def burning_car(p):
    burnt_car(p)
    p.lump(EMBERS, (1.4, 0.72, 0), (0.8, 0.12, 1.0), 0.4)
    p.fire((1.3, 0.8, 0), 1.5)
    p.smoke((1.2, 2, 0), 1)


def flipped_car(p):
    with p.at(y=1.33, roll=180 - 7):
        car(p, grounded=False)
    p.notes.clear()
    p.solid((0, 0, 0), (4.2, 1.15, 1.76))
    shadow(p, 4.3, 1.8)


def beacons(p, x, y, colours=(0xFF2818, 0x2860FF)):
    for z, colour in zip((-0.27, 0.27), colours):
        p.box(Finish("plain", colour, glow=0.9), (x, y, z), (0.24, 0.13, 0.5), 0.03)
        p.lamp((x, y + 0.25, z * 1.6), colour, reach=6, power=0.8, halo=0.8)


def police_car(p):
    car(p, Finish("paint", 0x2C3440))
    beacons(p, -0.25, 1.48)
    for nose in both_flanks(p, 0.89):
        p.sign("POLICE", (0.03 * nose, 0.35, 0), (1.75, 0.47), 0x1C2438, 0xD8D8D0)


def taxi(p):
    car(p, YELLOW)
    p.box(WHITE, (-0.25, 1.48, 0), (0.6, 0.2, 0.2))
    for _ in both_flanks(p, 0.89):
        p.sign("CITY CAB", (0, 0.48, 0), (1.1, 0.26), 0x181818, 0xC89820)


def cab(p, paint, front, floor):
    """The driver's end of a van or lorry, 2.3 m long."""
    with p.at(front, floor, 0):
        for nose in both_flanks(p, 1):
            for x in (-1.9, -0.85):
                p.panel(BLACK, (x * nose, 0.15, 0.008), (0.02, 0.66))
            p.box(IRON, (-1.72 * nose, 0.68, 0), (0.16, 0.04, 0.04))
            p.box(IRON, (-0.85 * nose, 0.98, -0.04), (0.06, 0.3, 0.18))
        hull(p, paint, [(-2.3, 0, 0.95, 1), (-0.8, 0, 0.95, 1), (-0.2, 0, 0.8, 1), (0, 0.1, 0.68, 0.9)])
        cabin(p, paint, GLASS, (-2.3, -0.8, 0.94, 0.88), (-2.3, -1.3, 1.62, 0.8), (0, 0.2, 1))


def van(p, paint=PAINT):
    cab(p, paint, 2.6, 0.3)
    hull(p, paint, [(-2.5, 0.36, 2.2, 0.98), (-2.4, 0.3, 2.3, 1), (0.3, 0.3, 2.3, 1), (0.7, 0.3, 1.98, 0.95)])
    p.panel(BLACK, (-2.51, 0.5, 0), (0.03, 1.6), yaw=90)
    for z in (-0.42, 0.42):
        p.panel(GLASS, (-2.51, 1.35, z), (0.62, 0.55), yaw=90)
    ends(p, -2.5, 2.6, 0.92, 0.75)
    axles(p, (-1.5, 1.7), 2, 0.37)
    p.solid((-0.5, 0, 0), (4, 2.25, 2))
    p.solid((2, 0, 0), (1.2, 1.15, 2))
    shadow(p, 5.1, 2)


def ambulance(p):
    van(p, WHITE)
    beacons(p, 1, 1.98, (0xFF2818, 0xFF2818))
    for nose in both_flanks(p, 1):
        p.sign("AMBULANCE", (-1 * nose, 1.5, 0), (2.4, 0.45), 0xB82820, 0xD8D8D0)
        p.panel(RED, (-0.3 * nose, 0.92, 0), (4.2, 0.18))


def underbody(p, length, height):
    """Darkness between the wheels, so that no feet show of enemies who appear behind the vehicle."""
    p.box(BLACK, (0, 0, 0), (length, height, 0.6))


def chassis(p, paint):
    cab(p, paint, 3.6, 0.6)
    p.box(IRON, (-1.1, 0.55, 0), (4.9, 0.5, 1.9))
    underbody(p, 6.6, 0.6)
    ends(p, -3.55, 3.6, 0.95, 0.98)
    axles(p, (-2.6, -1.45, 2.6), 2.02, 0.5, width=0.34)
    p.solid((-0.5, 0, 0), (6.2, 2.3, 2.2))
    p.solid((-1.15, 2.3, 0), (4.8, 0.8, 2.2))
    p.solid((3.1, 0, 0), (1, 1.45, 2))
    shadow(p, 7.2, 2.3)


def lorry(p, firm="HALLORAN\nFREIGHT", ink=0xE0D8C0, paper=0x35586E):
    chassis(p, PAINT)
    p.box(WHITE, (-1.2, 1.1, 0), (4.8, 2.3, 2.35), 0.06)
    p.panel(Finish("shutter"), (-3.61, 1.2, 0), (2, 2), yaw=90)
    for nose in both_flanks(p, 1.18):
        p.sign(firm, (-1.2 * nose, 1.55, 0), (3.2, 1.4), ink, paper)


def army_truck(p):
    chassis(p, OLIVE)
    p.box(OLIVE, (-1.2, 1.05, 0), (4.7, 0.65, 2.35))
    hoop = [(-1.15, 1.7), (-1.13, 2.7), (-0.75, 3.1), (0.75, 3.1), (1.13, 2.7), (1.15, 1.7)]
    sag = [1 - 0.05 * (rib % 2) for rib in range(9)]
    p.loft(CANVAS, [[(-3.5 + rib * 0.58, 1.7 + (y - 1.7) * k, z * k) for z, y in hoop] for rib, k in enumerate(sag)])
    p.panel(BLACK, (-3.52, 1.72, 0), (1.7, 1.05), yaw=90)
    for x in np.arange(-3.45, 1.2, 1.14):
        p.pipe(darker(CANVAS, 0.6), [(x, y, z * 1.01) for z, y in hoop], 0.025, sides=3)
        p.box(darker(OLIVE, 0.75), (x, 1.05, 0), (0.08, 0.66, 2.42))
    for nose in both_flanks(p, 1.18):
        p.sign("NATIONAL GUARD", (-1.17 * nose, 1.2, -0.03), (2, 0.34), 0xD0CCB8, 0x4A5236)


def tanker(p):
    chassis(p, PAINT)
    profile = [(0.5, 0), (1.05, 0.3), (1.1, 0.6), (1.1, 4.2), (1.05, 4.5), (0.5, 4.8)]
    p.lathe(Finish("paint", 0xC4C8C8), (1.2, 2.1, 0), profile, sides=14, roll=90)
    for x in (-2.4, 0):
        p.rod(IRON, (x, 3.1, 0), (x, 3.36, 0), 0.35, sides=8)
    for nose in both_flanks(p, 1.09):
        p.sign("FLAMMABLE", (-1.2 * nose, 1.85, 0), (2.6, 0.5), 0xF0E8D8, 0xB03020)


def bus(p):
    hull(p, PAINT, [(-5.3, 0.45, 1.6, 1.2), (-5.1, 0.35, 1.6, 1.25), (5.1, 0.35, 1.6, 1.25), (5.3, 0.45, 1.6, 1.2)])
    cabin(p, WHITE, GLASS, (-5.22, 5.25, 1.58, 1.14), (-5.15, 5.0, 2.65, 1.1), [bay / 8 for bay in range(9)])
    p.box(WHITE, (-0.08, 2.65, 0), (10.3, 0.38, 2.34), 0.2)
    p.box(STEEL, (-2, 3.03, 0), (2.4, 0.22, 1.5), 0.08)
    p.sign("NOT IN SERVICE", (5.1, 2.66, 0), (1.7, 0.26), 0xFFA830, 0x141414, glow=0.7, yaw=-90)
    for nose in both_flanks(p, 1.25):
        p.sign("EVACUATION LINE 9", (0, 0.7, 0), (4, 0.6), 0x28343C, 0xCCC8B8)
        for x, kind in ((-3.27, "smashed"), (-0.66, "office_broken"), (3.2, "boarded")):
            p.window(kind, (x * nose, 1.62, 0.09), (1.2, 1), pitch=2)
        p.decal("hands", (1.9 * nose, 1.6, 0.08), (1, 1))
        p.panel(BLACK, (4.55 * nose, 0.45, 0), (0.9, 1.05))
    underbody(p, 9.6, 0.4)
    ends(p, -5.3, 5.3, 1.15, 0.85)
    axles(p, (-3.1, 3.2), 2.5, 0.5, width=0.34)
    p.solid((0, 0, 0), (10.6, 3, 2.5))
    shadow(p, 10, 2.5)


ALL = [car, abandoned_car, burnt_car, burning_car, flipped_car, police_car, taxi, van, ambulance, lorry, army_truck,
       tanker, bus]  # fmt: skip
