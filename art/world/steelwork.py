"""Rails, ladders, frames and lamps, shared by the industrial complex and the warehouses."""

import numpy as np

from world.finishes import *

GIRDER = Finish("paint", 0x5C6C74)
SODIUM = 0xFFAC58


def handrail(p, points, finish=YELLOW):
    """Posts on the points, joined by two rails."""
    points = np.array(points, float)
    for height in (0.55, 1.05):
        p.pipe(finish, points + (0, height, 0), 0.035, sides=3)
    for point in points:
        p.rod(finish, point, point + (0, 1.05, 0), 0.035, sides=3, caps=False)


def ring(radius, y, sides=12):
    """A closed loop of points."""
    return [(radius * np.cos(angle), y, radius * np.sin(angle)) for angle in np.linspace(0, 2 * np.pi, sides + 1)]


def gallery(p, radius, y):
    """A round walkway."""
    p.rod(IRON, (0, y - 0.15, 0), (0, y, 0), radius, sides=12)
    handrail(p, ring(radius - 0.05, y))


def ladder(p, x, z, bottom, top):
    for side in (-0.25, 0.25):
        p.rod(YELLOW, (x + side, bottom, z), (x + side, top, z), 0.035, sides=3, caps=False)
    for y in np.arange(bottom + 0.3, top, 0.45):
        p.panel(YELLOW, (x, y, z), (0.5, 0.05))


def lattice(p, finish, width, height, top_width=None, radius=0.07):
    """A square braced tower."""
    levels = max(2, round(height / width * 1.2))
    halves = np.linspace(width, top_width or width, levels + 1) / 2
    heights = np.linspace(0, height, levels + 1)
    for yaw in (0, 90, 180, 270):
        with p.at(yaw=yaw):
            p.rod(finish, (halves[0], 0, halves[0]), (halves[-1], height, halves[-1]), radius * 1.7, sides=4)
            joints = [(half * (-1) ** level, y, half) for level, (half, y) in enumerate(zip(halves, heights))]
            for start, end in zip(joints, joints[1:]):
                p.rod(finish, start, end, radius, sides=3, caps=False)


def bulb(p, position, reach=9, power=1.8, halo=1.2):
    x, y, z = position
    p.lathe(IRON, (x, y + 0.1, z), [(0.32, 0), (0.08, 0.25)], sides=8)
    p.lump(WARM_GLOW, (x, y - 0.06, z), (0.3, 0.2, 0.3), 0)
    p.lamp((x, y - 0.1, z), SODIUM, reach, power, halo, beam=0.2)


def beacon(p, position, size=0.5):
    p.lump(RED_GLOW, position, (size, size, size), 0)


def yard_lamp(p):
    p.box(HAZARD, (0, 0, 0), (0.4, 0.7, 0.4))
    p.pipe(STEEL, [(0, 0.7, 0), (0, 5.2, 0), (0, 5.7, -0.4), (0, 5.6, -1)], 0.06)
    bulb(p, (0, 5.3, -1), reach=11, power=2.2, halo=1.6)
    p.fence((0, 0, 0), (0.4, 2, 0.4))


def site_hut(p):
    p.box(Finish("corrugated", 0xB8BCA8), (0, 0, 0), (6, 3, 2.8))
    p.box(BLUE, (0, 3, 0), (6.3, 0.2, 3.1))
    for x, kind in ((-2, "lit_blind"), (-0.3, "office_broken")):
        p.window(kind, (x, 1.25, -1.41), (1.4, 1.1))
    p.window("door", (1.9, 0.15, -1.41), (1.05, 2.3))
    p.sign("SITE OFFICE", (-1.15, 2.48, -1.42), (2.2, 0.42), paper=0x30486A)
    p.decal("hands", (0.9, 0.9, -1.43), (0.9, 0.9))
    p.solid((0, 0, 0), (6, 3.2, 2.8))


def cable_drum(p):
    with p.at(y=0.8, yaw=20, pitch=90):
        p.rod(RUBBER, (0, -0.4, 0), (0, 0.4, 0), 0.55, sides=10)
        for y in (-0.48, 0.4):
            p.rod(OLD_WOOD, (0, y, 0), (0, y + 0.08, 0), 0.8, sides=12)
        p.rod(IRON, (0, -0.5, 0), (0, 0.5, 0), 0.12)


def add_yard_props(kit):
    kit.add("yard_lamp", yard_lamp)
    kit.add("site_hut", site_hut)
    kit.add("cable_drum", cable_drum, collider="solid")
