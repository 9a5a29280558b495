"""The industrial complex: a refinery, a power station and a steelworks."""

import numpy as np

from world import steelwork
from world.finishes import *
from world.kit import Kit, circle
from world.steelwork import GIRDER, beacon, bulb, gallery, handrail, ladder, lattice

kit = Kit("complex")
steelwork.add_yard_props(kit)

LAGGING = Finish("paint", 0xB4BABC)
PIPE_FINISHES = [LAGGING, RED, GREEN, RUST, YELLOW]
TANK_PAINT = PAINT._replace(zoom=3)
MOLTEN = Finish("gravel", 0xFFA040, glow=1)


def round_solid(p, radius, height):
    for yaw in (0, 30, 60):
        with p.at(yaw=yaw):
            p.solid((0, 0, 0), (radius * 1.45, height, radius * 1.45))


def handwheel(p, x, y, z):
    p.rod(IRON, (x, y, z), (x, y, z + 0.4), 0.035, sides=4)
    p.pipe(RED, [(x + a * 0.24, y + b * 0.24, z) for a, b in [*circle(8), circle(8)[0]]], 0.028, sides=3)
    for a, b in circle(4)[:2] * 0.24:
        p.rod(RED, (x - a, y - b, z), (x + a, y + b, z), 0.018, sides=3)


# The refinery


def storage_tank(p, number):
    p.lathe(TANK_PAINT, (0, 0, 0), [(5, 0), (5, 2.6), (5, 5.3), (5, 8), (0.3, 8.9)], sides=20)
    p.rod(CONCRETE, (0, 0, 0), (0, 0.4, 0), 5.2, sides=20)
    for y in (2.6, 5.3, 7.9):
        p.rod(RUST, (0, y, 0), (0, y + 0.1, 0), 5.05, sides=20, caps=False)
    climb = [(5.7 * np.sin(a), a * 5 + 3.9, -5.7 * np.cos(a)) for a in np.linspace(-0.75, 0.82, 12)]
    p.loft(
        IRON, [[(x * k, y + dy, z * k) for k, dy in ((1, 0), (0.87, 0), (0.87, -0.2), (1, -0.2))] for x, y, z in climb]
    )
    handrail(p, climb)
    handrail(p, steelwork.ring(4.9, 8, 20))
    p.sign(number, (-1.45, 5.6, -4.9), (2.2, 1.7), 0x24282C, 0xC8A030, yaw=17)
    round_solid(p, 5, 8)


kit.add("storage_tank", storage_tank, "T-14")
kit.add("second_tank", storage_tank, "T-09")


@kit.prop()
def gas_sphere(p):
    ball = [(4.5 * np.sin(angle) + 0.01, -4.5 * np.cos(angle)) for angle in np.linspace(0, np.pi, 11)]
    p.lathe(lambda ring, _: RED if ring == 5 else WHITE, (0, 6.5, 0), ball, sides=18)
    legs = circle(8) * 4.4
    for (x, z), (next_x, next_z) in zip(legs, np.roll(legs, 1, 0)):
        p.rod(GIRDER, (x, 0, z), (x, 6.5, z), 0.22)
        p.rod(GIRDER, (x, 0.3, z), (next_x, 4.5, next_z), 0.05, sides=3)
    gallery(p, 1.4, 11.05)
    p.fence((0, 0, 0), (8, 2, 8))


@kit.prop(grain=5)
def column(p):
    p.lathe(LAGGING, (0, 0, 0), [(1.6, 0), (1.4, 1.5), (1.4, 11), (0.95, 12.5), (0.95, 19), (0.2, 19.8)], sides=12)
    for y, radius in ((5, 2.3), (10, 2.3), (15.5, 1.8)):
        gallery(p, radius, y)
        p.lump(WARM_GLOW, (-radius * 0.6, y + 1.3, -radius * 0.7), (0.3, 0.3, 0.3), 0)
        p.lamp((-radius * 0.6, y + 1.4, -radius * 0.9), steelwork.SODIUM, 5, 0.7, 1.1)
    ladder(p, 0, -1.5, 0, 11)
    p.pipe(RUST, [(0, 19.6, 0), (0.3, 20.6, 0), (2, 20.4, 0), (2.5, 19, 0), (2.5, 1.2, 0), (3.4, 0.6, 0)], 0.25)
    p.pipe(RED, [(-1, 13.5, 0), (-2.4, 13, 0), (-2.5, 0, 0)], 0.13)
    round_solid(p, 1.6, 11)


@kit.prop(grain=9)
def flare_stack(p):
    lattice(p, RED, 3.6, 19, 1.2)
    p.rod(RUST, (0, 0, 0), (0, 22, 0), 0.4)
    p.fire((0, 22, 0), 5)


@kit.prop(width=8, grain=4)
def pipe_rack(p):
    """One bay along x, high enough to walk under."""
    for z in (-1.2, 1.2):
        p.box(GIRDER, (-3.8, 0, z), (0.28, 5.8, 0.28))
        p.box(HAZARD, (-3.8, 0, z), (0.45, 1, 0.45))
        p.truss(GIRDER, (-4, 3.7, z), (4, 3.7, z), (0, 0.6, 0), 8, 0.04)
    for y in (4.2, 5.2):
        p.box(GIRDER, (-3.8, y, 0), (0.22, 0.22, 3))
    runs = [(4.75, -0.95, 0.34), (4.62, 0, 0.2), (4.7, 0.7, 0.28), (5.62, -0.8, 0.2), (5.55, -0.1, 0.13)]
    for finish, (y, z, radius) in zip(PIPE_FINISHES, runs):
        p.rod(finish, (-4, y, z), (4, y, z), radius, sides=8, caps=False)
        p.rod(IRON, (z * 2, y, z), (z * 2 + 0.14, y, z), radius + 0.06, sides=8)
    p.fence((-3.8, 0, 0), (0.45, 2, 2.8))


@kit.prop(collider="fence", width=6)
def low_pipes(p):
    for x in (-2, 1):
        p.box(CONCRETE, (x, 0, 0), (0.35, 0.3, 1.3))
    for finish, z, radius in ((GREEN, -0.35, 0.2), (LAGGING, 0.25, 0.27)):
        y = 0.3 + radius
        p.pipe(
            finish,
            [(-3, -0.1, z), (-2.95, y - 0.15, z), (-2.6, y, z), (2.6, y, z), (2.95, y - 0.15, z), (3, -0.1, z)],
            radius,
            8,
        )
        for x in (-0.7, 0):
            p.rod(IRON, (x, y, z), (x + 0.1, y, z), radius + 0.07, sides=8)
    handwheel(p, -0.3, 0.55, -0.85)


@kit.prop()
def vessel(p):
    """A tank on its side, on a plinth."""
    p.box(CONCRETE, (0, 0, 0), (6.6, 0.9, 1.7), 0.06)
    p.lathe(
        PAINT, (3.9, 2.1, 0), [(0.4, 0), (1.15, 0.35), (1.35, 0.9), (1.35, 6.9), (1.15, 7.45), (0.4, 7.8)], 14, roll=90
    )
    for x in (-2.2, 2.2):
        p.rod(IRON, (x, 2.1, 0), (x + 0.2, 2.1, 0), 1.39, sides=14, caps=False)
    p.pipe(RUST, [(-1, 3.3, 0), (-1, 4, -0.2), (-1, 3.9, -1.3), (-1, 3.2, -1.6), (-1, 0, -1.6)], 0.13)
    handwheel(p, -1, 1.3, -2)
    p.sign("DANGER\nTOXIC", (0.7, 1.65, -1.36), (1.5, 0.9), 0x1C1C1C, 0xD8AC28)
    p.solid((0, 0, 0), (7, 3.3, 2.5))


@kit.prop(collider="solid")
def pump(p):
    p.box(CONCRETE, (0, 0, 0), (2, 0.2, 0.9))
    p.rod(Finish("shutter", 0x4A7098), (-0.9, 0.55, 0), (0.05, 0.55, 0), 0.32, sides=10)
    p.rod(RED, (0.3, 0.6, 0), (0.65, 0.6, 0), 0.42, sides=10)
    p.pipe(LAGGING, [(0, 0.58, 0), (0.9, 0.58, 0), (1.15, 0.4, 0), (1.2, 0, 0)], 0.13)
    handwheel(p, 0.48, 0.7, -0.65)


@kit.prop()
def spill(p):
    """Drums leaking something that glows."""
    slime = Finish("concrete", 0x90D040, glow=0.6)
    edge = circle(14) * p.rng.uniform(0.8, 1.3, (14, 1))
    p.face(slime, [(x * 1.3, 0.025, z - 0.7) for x, z in edge[::-1]])
    drum = [(0.3, 0), (0.3, 0.28), (0.32, 0.3), (0.3, 0.32), (0.3, 0.9)]
    for x, y, z, pitch in ((-0.5, 0, 0.5, 0), (0.15, 0, 0.75, 0), (0.7, 0.3, 0.4, -90)):
        p.lathe(lambda ring, side: slime if side < 0 and ring else YELLOW, (x, y, z), drum, pitch=pitch)
    p.lamp((0, 0.8, -0.6), 0x90FF50, reach=6, power=1.4, halo=0)
    p.fence((0, 0, 0.45), (1.8, 0.9, 1.1))


# The power station


@kit.prop(grain=12)
def cooling_tower(p):
    waist = [(9 * np.hypot(1, (y - 23) / 18), y) for y in np.linspace(2.5, 31, 9)]
    p.lathe(CONCRETE._replace(zoom=7), (0, 0, 0), waist, sides=24)
    p.rod(BLACK, (0, 0, 0), (0, 2.5, 0), 12.6, sides=16)
    for index, (x, z) in enumerate(circle(48)):
        next_x, next_z = circle(48)[(index + (-1) ** index) % 48]
        p.rod(CONCRETE, (x * 14.3, 0, z * 14.3), (next_x * 13.5, 2.7, next_z * 13.5), 0.22, sides=4, caps=False)
    beacon(p, (0, 31, -9.8), 0.7)


@kit.prop(grain=9)
def chimney(p):
    rings = [(2 - y * 0.025, y) for y in (0, 20, 23, 26, 29, 32)]
    p.lathe(lambda ring, _: CONCRETE if ring == 0 else (WHITE, RED)[ring % 2], (0, 0, 0), rings, sides=12)
    beacon(p, (0, 32, -1.2))
    p.smoke((0, 32, 0), 3)


def insulator(p, base, height):
    discs = [(0.07 + 0.1 * (step % 2), height * step / 8) for step in range(9)]
    p.lathe(Finish("plain", 0x8A5038), base, discs, sides=6)


@kit.prop()
def transformer(p):
    casing = Finish("paint", 0x74887C)
    p.box(CONCRETE, (0, 0, 0), (5, 0.3, 2.8))
    p.box(casing, (0, 0.3, 0), (4.6, 2.9, 2), 0.08)
    for x in (*np.arange(-2.1, -0.6, 0.22), *np.arange(0.8, 2.2, 0.22)):
        p.box(darker(casing, 0.85), (x, 0.7, -1.2), (0.07, 2.1, 0.5))
    p.rod(casing, (0.6, 3.9, 0.5), (2.4, 3.9, 0.5), 0.45, sides=10)
    p.rod(IRON, (1.5, 3.2, 0.5), (1.5, 3.6, 0.5), 0.15)
    for x in (-1.8, -1, -0.2):
        insulator(p, (x, 3.2, -0.3), 1.3)
    p.sign("DANGER\n66 000 V", (0.05, 1.6, -1.02), (1.1, 0.8), 0x1C1C1C, 0xD8AC28)
    p.solid((0, 0, 0), (4.6, 3.2, 2.6))


@kit.prop(width=9)
def busbar(p):
    for x in (-4.2, 4.2):
        with p.at(x):
            lattice(p, STEEL, 0.6, 7, radius=0.03)
            p.fence((0, 0, 0), (0.6, 2, 0.6))
    p.truss(STEEL, (-4.4, 6.5, 0), (4.4, 6.5, 0), (0, 0.6, 0), 14, 0.035)
    for x in (-2.4, 0, 2.4):
        insulator(p, (x, 5.4, 0), 1.1)
        p.pipe(BLACK, [(x, 5.4 - 3 * t * (1 - t) + t * 2, t * 14) for t in np.linspace(0, 1, 6)], 0.025, sides=3)


@kit.prop(width=40, grain=9)
def pylon(p):
    """Its wires reach the next, 40 m to the right."""
    lattice(p, STEEL, 4.5, 22, 0.6, 0.08)
    for y, reach in ((14, 5), (18, 3.8)):
        for z in (-reach, reach):
            p.pipe(STEEL, [(0, y, 0), (0, y, z), (0, y + 1.6, 0)], 0.09, sides=3)
            p.pipe(BLACK, [(t * 40, y - 12 * t * (1 - t), z) for t in np.linspace(0, 1, 9)], 0.05, sides=3)


def works(p, name):
    """A brick hall with a sawtooth roof. Its front is the plane z = 0."""
    p.box(BRICK, (0, 0, 7), (24, 8, 14))
    p.box(CONCRETE, (0, 0, 7), (24.2, 1, 14.2))
    for x in (-12, -6, 0, 6):
        p.extrude(Finish("corrugated", 0x8C9494), [(x, 8), (x, 10.6), (x + 6, 8)], -0.15, 14)
    for yaw, x, z, bays in ((0, 0, 0, 6), (90, -12, 7, 3), (-90, 12, 7, 3)):
        with p.at(x, 0, z, yaw):
            for bay in (np.arange(bays) - (bays - 1) / 2) * 4:
                p.box(BRICK, (bay - 1.75, 0, -0.1), (0.5, 8, 0.4))
                p.box(CONCRETE, (bay + 0.2, 3.3, -0.05), (2.9, 0.2, 0.3))
                for dx, y in ((-0.45, 3.5), (0.85, 3.5), (-0.45, 5), (0.85, 5)):
                    kind = p.pick(["dark", "dark", "sky", "sky", "broken", "smashed", "smashed", "boarded"])
                    p.window(kind, (bay + dx, y, -0.02), (1.3, 1.5))
    for x in (-5.8, 6.2):
        p.panel(Finish("shutter", 0x5C7C8C), (x, 0, -0.13), (3.2, 3.2))
        bulb(p, (x, 3.4, -0.8))
    p.decal("tag_run", (-5.8, 0.6, -0.16), (2.2, 2.2))
    p.sign(name, (0, 6.65, -0.32), (10, 1.25), paper=0x2C3438, glow=0.15)
    p.solid((0, 0, 7), (24, 8, 14))


kit.add("turbine_hall", works, "TURBINE HALL 1", width=24, grain=4)
kit.add("mill", works, "BLACKMOOR STEEL", width=24, grain=4)
kit.add("pump_house", works, "KESSLER CHEMICAL", width=24, grain=4)

# The steelworks


@kit.prop(grain=5)
def blast_furnace(p):
    p.lathe(RUST, (0, 0, 0), [(4, 0), (4, 5), (4.6, 7), (3, 16), (1.6, 18)], sides=14)
    p.pipe(IRON, steelwork.ring(5.4, 6), 0.6, sides=8)
    lattice(p, IRON, 9.5, 17, 7, 0.12)
    gallery(p, 5.4, 11)
    gallery(p, 4, 17)
    for _ in p.both_sides():
        p.pipe(RUST, [(1.3, 17, 0), (2.2, 19, 0), (2.2, 22.5, 0), (0, 24, 0)], 0.55, sides=8)
    p.pipe(RUST, [(0, 24, 0), (3, 23.4, 1), (11, 13, 2), (11, 0, 2)], 0.8, sides=8)
    p.box(IRON, (0, 0, -4), (4, 4.2, 1.2), 0.2)
    p.panel(EMBERS, (0, 0.4, -4.62), (2.6, 3))
    p.fire((0, 0.6, -5), 4)
    p.smoke((0, 24, 0), 2.5)
    round_solid(p, 4.4, 8)


@kit.prop(grain=6)
def stoves(p):
    for x in (-5.2, 0, 5.2):
        p.lathe(TANK_PAINT, (x, 0, 0), [(2.4, 0), (2.4, 14), (2, 15.3), (1.1, 16.1), (0.05, 16.4)], sides=14)
        for y in (4, 8, 12):
            p.rod(RUST, (x, y, 0), (x, y + 0.2, 0), 2.46, sides=14, caps=False)
    p.rod(RUST, (-8, 5, -2.8), (8, 5, -2.8), 0.6, sides=8)
    p.box(IRON, (0, 12.4, -2.7), (15, 0.15, 1))
    handrail(p, [(x, 12.5, -3.1) for x in np.linspace(-7.4, 7.4, 10)])
    p.solid((0, 0, 0), (15, 14, 4.6))


@kit.prop(grain=5)
def conveyor(p):
    """Climbs to the right, into a hopper."""
    with p.at(-14, 3.6, 0, roll=14):
        p.box(Finish("corrugated", 0x98806C), (13, 0.8, 0), (26, 1.7, 2))
        p.truss(IRON, (0, 0, -1), (26, 0, -1), (0, 0.8, 0), 22, 0.06)
    for x, height in ((-13, 3.9), (-2, 6.6)):
        with p.at(x):
            lattice(p, IRON, 1.8, height)
            p.fence((0, 0, 0), (1.8, 2, 1.8))
    with p.at(12.5):
        lattice(p, IRON, 4.6, 8, radius=0.1)
        p.box(RUST, (0, 4.5, 0), (1.2, 3.5, 1.2), taper=(4, 4))
        p.box(Finish("corrugated", 0x7C8C90), (0, 8, 0), (5, 5, 5))
        p.window("lit_blind", (0, 10.4, -2.52), (2, 1.2))
        p.fence((0, 0, 0), (4.6, 2, 4.6))


@kit.prop()
def coal_heap(p):
    slope = [(5.2, 0), (4.3, 1.3), (3.4, 3), (2.2, 4.3), (0.5, 5.3)]
    rings = [[(x * (r + p.vary(0.3)), y * (1 + p.vary(0.08)), z * r * 0.75) for x, z in circle(13)] for r, y in slope]
    p.loft(Finish("gravel", 0x8C8C90, zoom=1.6), rings)
    p.solid((0, 0, 0), (6.2, 3, 4.4))
    p.fence((0, 0, 0), (8.6, 1, 6.4))


@kit.prop(width=6)
def track(p):
    for z in (-0.72, 0.72):
        p.box(Finish("rust", 0xB0C0D0), (0, 0.05, z), (6, 0.1, 0.08))
    for x in np.arange(-2.625, 3, 0.75):
        p.box(darker(OLD_WOOD, 0.7), (x, 0, 0), (0.26, 0.06, 2.3), yaw=p.vary(2))


def wagon_frame(p, length):
    p.box(IRON, (0, 0.95, 0), (length, 0.25, 2.5))
    p.box(BLACK, (0, 0.1, 0), (length - 1.5, 0.9, 0.8))
    for _ in p.both_sides():
        for x in (length / 2 - 1, length / 2 - 2.3):
            p.rod(RUST, (x, 0.58, -0.8), (x, 0.58, 0.8), 0.43, sides=10)
        p.box(IRON, (length / 2 - 1.65, 0.48, 0), (2, 0.22, 1.85))
        for z in (-0.8, 0.8):
            p.pipe(IRON, [(length / 2 + x, 1.07, z) for x in (0, 0.3, 0.31, 0.36)], [0.08, 0.08, 0.2, 0.2], caps=True)


@kit.prop(width=9)
def ore_wagon(p):
    wagon_frame(p, 8.2)
    p.box(PAINT, (0, 1.2, 0), (7.8, 2.1, 2.5))
    p.box(darker(PAINT, 0.8), (0, 3.2, 0), (8, 0.16, 2.7))
    for x in np.linspace(-3.8, 3.8, 7):
        p.box(darker(PAINT, 0.8), (x, 1.2, 0), (0.14, 2, 2.68))
    p.lump(Finish("gravel", 0x808080), (0, 3.3, 0), (7.6, 0.7, 2.4), 0.2, 9)
    p.sign("BM\n207", (-1.9, 2, -1.27), (0.95, 0.85))
    p.solid((0, 0, 0), (8, 3.3, 2.6))


@kit.prop(width=7)
def ladle_wagon(p):
    wagon_frame(p, 6.2)
    with p.at(0, 2.2, 0, pitch=-38):
        pot = [(0.7, -1.1), (1.15, -0.6), (1.35, 1), (1.5, 1.05), (1.5, 1.25), (1.25, 1.25)]
        p.lathe(lambda ring, side: MOLTEN if side < 0 and ring else IRON, (0, 0, 0), pot, sides=12)
    for x in (-1.7, 1.7):
        p.box(RUST, (x, 1.2, 0), (0.4, 1.4, 1.8), taper=(1, 0.3))
    p.pipe(EMBERS, [(0, 2.35, -1.75), (0, 1.6, -2.05), (0, 0, -2.15)], [0.2, 0.1, 0.08])
    p.lump(MOLTEN, (0, 0, -2.3), (2.6, 0.12, 1.6), 0.4, 9)
    p.stain("scorch", 0, -2.3, (6, 4))
    p.fire((0, 0.1, -2.3), 1.2)
    p.solid((0, 0, 0), (6.2, 1.2, 2.5))
    p.solid((0, 1.2, 0), (2.6, 2, 2.4))
    p.fence((0, 0, -2.2), (2.4, 1, 1.6))


@kit.prop(collider="solid")
def coils(p):
    for x, y in ((-0.62, 0.6), (0.62, 0.6)):
        p.lathe(STEEL, (x, y, 0.45), [(0.6, 0), (0.6, 0.9), (0.25, 0.9), (0.25, 0.2)], sides=12, pitch=-90)


kit.save()
