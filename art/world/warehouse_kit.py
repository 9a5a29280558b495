"""The warehouses: containers and cranes on the quay, racks indoors, and a loading yard."""

import numpy as np

from world import steelwork, vehicles
from world.finishes import *
from world.kit import Kit
from world.steelwork import GIRDER, beacon, bulb, gallery, handrail, ladder, lattice

kit = Kit("warehouse")
steelwork.add_yard_props(kit)

CARD = Finish("plain", 0xA07C54)
CLADDING = Finish("corrugated", 0xA4B0B0)
SHIPPING_LINES = [
    ("ORCA", 0x3C6890),
    ("TAIPAN", 0xA84830),
    ("NORDLINE", 0x4C7860),
    ("KESTREL", 0xC09838),
    ("ATLAS", 0xB0B0A8),
]

# The quay


def shipping_box(p):
    name, colour = p.pick(SHIPPING_LINES)
    frame = darker(Finish("paint", colour), 0.8)
    p.box(Finish("corrugated", colour), (0, 0.02, 0), (5.94, 2.55, 2.36))
    for yaw in (0, 180):
        with p.at(yaw=yaw):
            for y in (0, 2.46):
                p.box(frame, (0, y, -1.16), (6, 0.14, 0.12))
            for x in (-2.94, 2.94):
                p.box(frame, (x, 0, -1.16), (0.16, 2.6, 0.16))
            p.sign(name, (0.9, 1.35, -1.19), (2.8, 0.8), 0xE8E4D8, frame.colour)
            for z in (-0.75, -0.25, 0.25, 0.75):
                p.rod(STEEL, (3.01, 0.1, z), (3.01, 2.5, z), 0.03, sides=4, caps=False)


def container_stack(p, height):
    for level in range(height):
        with p.at(p.vary(0.08), level * 2.6, p.vary(0.05), yaw=p.vary(1.2)):
            shipping_box(p)
    p.solid((0, 0, 0), (6, 2.6 * height, 2.45))


for name, levels in (("one_high", 1), ("two_high", 2), ("two_more", 2), ("three_high", 3), ("three_more", 3)):
    kit.add(name, container_stack, levels, width=6.2)


@kit.prop(grain=5)
def gantry_crane(p):
    """Straddles 20 m, with a container on its hook."""
    for _ in p.both_sides():
        p.box(YELLOW, (10, 0.9, 0), (1, 0.8, 8))
        p.box(HAZARD, (10, 0.2, -4.1), (1.05, 1.4, 0.3))
        for z in (-2.6, 2.6):
            p.box(YELLOW, (10, 1.7, z), (0.8, 8.3, 0.7))
            p.rod(RUBBER, (9.65, 0.6, z), (10.35, 0.6, z), 0.62, sides=10)
            p.rod(YELLOW, (10, 7.6, z), (7.6, 10, z), 0.22, sides=4)
        bulb(p, (6.5, 9.5, -2.9), reach=12, power=1.8, halo=1.7)
        p.solid((10, 0, 0), (1, 1.7, 8.4))
    for z in (-2.6, 2.6):
        p.box(YELLOW, (0, 9.8, z), (22, 1.2, 0.8))
    p.sign("GREYPORT DOCKS", (0, 9.9, -3.02), (7.5, 1), 0x1C1C1C, 0xC89C28)
    handrail(p, [(x, 11, -2.9) for x in np.linspace(-10.8, 10.8, 13)])
    ladder(p, -10, -3, 1.7, 10)
    p.box(WHITE, (4.4, 7.9, -1), (1.8, 1.9, 2), 0.1)
    p.window("office_broken", (4.4, 8.4, -2.02), (1.5, 1.2))
    with p.at(-1.2, 4.7, 0, yaw=14, roll=7):
        shipping_box(p)
        p.box(HAZARD, (0, 2.6, 0), (6, 0.25, 1.4))
    for x in (-3.2, 0.2):
        p.rod(BLACK, (x, 7.4, 0), (x * 0.6 - 0.5, 10.4, 0), 0.04, sides=3)


@kit.prop(grain=12)
def quay_crane(p):
    for z in (-4, 4):
        for x in (-6, 6):
            p.box(RED, (x, 0, z), (1, 20, 1))
        p.box(RED, (0, 9, z), (12, 1, 0.8))
        p.pipe(RED, [(-6, 10, z), (6, 19, z), (4, 30, 0), (-6, 20, z)], 0.4, sides=4)
    p.truss(RED, (-16, 19, 0), (30, 19, 0), (0, 2, 0), 20, 0.22)
    for x in (-15, 17, 29):
        p.rod(IRON, (4, 30, 0), (x, 21, 0), 0.12, sides=3)
    p.box(WHITE, (-9, 21, 0), (8, 3.2, 5))
    beacon(p, (4, 30, 0), 0.8)


@kit.prop(grain=8)
def freighter(p):
    """Its bow is to the right."""
    stations = [(-36, 4, 0), (-32, 7, 0), (20, 7, 0), (30, 4.2, 1), (37, 0.2, 2.4)]
    section = [(-0.8, -1), (-0.93, 1.6), (-1, 6), (1, 6), (0.93, 1.6), (0.8, -1)]
    rings = [
        [(x + (y - 6) * rise * 0.25, y + rise * (y > 5), z * half) for z, y in section] for x, half, rise in stations
    ]
    p.loft(lambda _, side: RED if side in (0, 4) else Finish("paint", 0x38485C), rings)
    p.sign("NORTHERN DAWN", (13, 4, -7.02), (11, 1.4), 0xE0E0D8, 0x2C3848)
    p.box(Finish("storeys", 0xFFFFFF), (-27, 6, 0), (8, 12, 12))
    p.box(WHITE, (-27, 18, 0), (7, 0.5, 15))
    p.lathe(YELLOW, (-32, 6, 0), [(1.8, 0), (1.5, 15)])
    p.rod(WHITE, (31, 7, 0), (31, 15, 0), 0.2, 0.08)
    beacon(p, (31, 15, 0))
    for x in np.arange(-18, 20, 6.3):
        for level in range(p.rng.integers(1, 4)):
            p.box(Finish("corrugated", p.pick(SHIPPING_LINES)[1]), (x, 6 + level * 2.6, 0), (6, 2.55, 12))


@kit.prop(collider="fence")
def bollard(p):
    p.lathe(IRON, (0, 0, 0), [(0.32, 0), (0.2, 0.1), (0.2, 0.45), (0.34, 0.55), (0.2, 0.68)], sides=8)


# Indoors


def pallet_load(p, kind):
    p.box(OLD_WOOD, (0, 0, 0), (1.1, 0.13, 1))
    if kind == "drums":
        for x in (-0.28, 0.28):
            p.rod(p.pick([BLUE, BLUE, RED]), (x, 0.13, -0.15), (x, 1, -0.15), 0.27, sides=8)
    elif kind == "wrapped":
        p.box(Finish("cloth", 0xB0BCC0), (0, 0.13, 0), (1.02, p.rng.uniform(0.8, 1.2), 0.92), 0.06)
    else:
        for x, y in ((-0.26, 0.13), (0.26, 0.13), (-0.24, 0.63), (0.27, 0.63))[: p.rng.integers(3, 5)]:
            p.box(darker(CARD, 1 + p.vary(0.18)), (x, y, 0), (0.48, 0.49, 0.9), yaw=p.vary(4))
            p.panel(Finish("plain", 0xD0CCC0), (x + 0.08, y + 0.26, -0.47), (0.17, 0.12))


def rack(p):
    """Two bays along x. Its back is closed with mesh and sheeting, so that it hides what is behind it."""
    for x in (-2.7, 0, 2.7):
        p.truss(BLUE, (x, 0, -0.55), (x, 5.6, -0.55), (0, 0, 1.1), 7, 0.035)
        p.box(YELLOW, (x, 0, -0.58), (0.2, 0.45, 0.16))
    p.box(Finish("corrugated", 0x606468), (0, 0, 0.5), (5.4, 3.5, 0.04))
    for y in (0, 1.7, 3.4):
        if y:
            for z in (-0.55, 0.55):
                p.box(ORANGE, (0, y - 0.14, z), (5.4, 0.14, 0.06))
        for x in (-2, -0.7, 0.7, 2):
            if p.rng.random() < 0.85:
                with p.at(x, y, -0.05, yaw=p.vary(4)):
                    pallet_load(p, p.pick(["cartons", "cartons", "cartons", "wrapped", "drums"]))
    p.box(ORANGE, (0, 5.1, -0.55), (5.4, 0.14, 0.06))
    p.solid((0, 0, 0), (5.4, 3.5, 1.15))


for name in ("rack", "second_rack", "third_rack"):
    kit.add(name, rack, width=5.4)
for load in ("cartons", "wrapped", "drums"):
    kit.add(f"{load}_pallet", pallet_load, load, collider="solid")


@kit.prop(collider="fence")
def forklift(p):
    vehicles.hull(
        p, ORANGE, [(-1.2, 0.3, 1.05, 0.5), (-0.9, 0.2, 1.15, 0.58), (-0.2, 0.2, 0.95, 0.58), (0.7, 0.2, 0.7, 0.58)]
    )
    vehicles.axles(p, (-0.7, 0.45), 1.16, 0.28)
    p.box(RUBBER, (-0.45, 0.95, 0), (0.16, 0.6, 0.5), 0.04)
    p.box(IRON, (-0.15, 2.08, 0), (1.2, 0.06, 1.05))
    for z in (-0.45, 0.45):
        p.pipe(IRON, [(-0.75, 1.1, z), (-0.7, 2.1, z), (0.35, 2.1, z), (0.6, 0.7, z)], 0.045, sides=4)
        p.box(IRON, (0.85, 0.1, z * 0.7), (0.12, 2.3, 0.1))
        p.box(STEEL, (1.45, 0.12, z * 0.7), (1.1, 0.05, 0.12))
    p.box(IRON, (0.85, 2.3, 0), (0.12, 0.1, 0.7))
    p.lump(EMBERS, (-0.6, 2.14, 0), (0.16, 0.16, 0.16), 0)
    vehicles.shadow(p, 2.2, 1.2)
    p.solid((-0.2, 0, 0), (2, 1.05, 1.16))


@kit.prop(grounded=False, grain=6)
def roof_truss(p):
    """Spans 40 m along x, hanging below its origin."""
    p.truss(GIRDER, (-20, -1.2, 0), (20, -1.2, 0), (0, 1.2, 0), 30, 0.06)


@kit.prop(grounded=False)
def high_bay(p):
    """A lamp that hangs 2 m below its origin."""
    p.rod(IRON, (0, -1.8, 0), (0, 0, 0), 0.02, sides=3)
    bulb(p, (0, -2.1, 0), reach=9, power=1.9, halo=1.1)


@kit.prop(grounded=False, grain=6)
def bridge_crane(p):
    """Spans 40 m along x, with a crate on its hook."""
    p.box(YELLOW, (0, 0, 0), (40, 0.8, 0.6))
    p.sign("SAFE LOAD 10 t", (-2.6, 0.08, -0.31), (3.6, 0.64), 0x1C1C1C, 0xC89C28)
    p.box(HAZARD, (1.6, -0.5, 0), (1.2, 0.6, 0.9))
    p.rod(BLACK, (1.6, -1.2, 0), (1.6, -0.5, 0), 0.05)
    with p.at(1.6, -2.7, 0, yaw=25, roll=5):
        p.box(WOOD, (0, 0, 0), (1.7, 1, 1.1))
        p.pipe(BLACK, [(-0.85, 0, 0), (-0.87, 1, 0), (0, 1.55, 0), (0.87, 1, 0), (0.85, 0, 0)], 0.04, sides=4)


@kit.prop()
def mezzanine(p):
    """An office over a store room."""
    p.box(Finish("blocks", 0xB0B8B0), (0, 0, 0), (8, 3.2, 4))
    p.box(IRON, (0, 3.2, -0.5), (8.4, 0.2, 5.2))
    p.box(CLADDING, (0, 3.4, 0), (8, 2.7, 4))
    handrail(p, [(x, 3.4, -3) for x in np.linspace(-4.1, 4.1, 7)])
    for x, kind in zip(np.linspace(-2.9, 2.9, 4), ("lit_blind", "office_broken", "lit_blind", "office")):
        p.window(kind, (x, 4.3, -2.02), (1.8, 1.3))
    p.window("door", (-2.4, 0, -2.02), (1.1, 2.3))
    p.sign("DAYS WITHOUT\nAN ACCIDENT: 0", (1, 1.3, -2.03), (2.8, 1.2), paper=0x2C6444)
    p.decal("blood_spray", (2.8, 0.4, -2.05), (2, 2))
    p.lamp((0, 3, -3), reach=7, power=1.3, halo=0)
    p.solid((0, 0, 0), (8, 6, 4))


def aisle_sign(p, letter):
    p.box(IRON, (0, 0, 0.03), (0.95, 0.95, 0.04))
    p.sign(letter, (0, 0.02, 0), (0.9, 0.9), 0x1C1C1C, 0xD8AC28, glow=0.25)


for letter in "abc":
    kit.add(f"aisle_{letter}", aisle_sign, letter.upper(), grounded=False)

# The loading yard


def depot(p, first_dock, title):
    """A shed with three loading docks. Its front is the plane z = 0."""
    p.extrude(CLADDING, [(-9, 0), (-9, 7), (0, 9.4), (9, 7), (9, 0)], 0, 16)
    p.box(Finish("blocks"), (0, 0, 8), (18.1, 1.6, 16.1))
    for _ in p.both_sides():
        p.extrude(RED, [(9.3, 6.75), (0, 9.25), (0, 9.7), (9.3, 7.2)], -0.4, 16.2)
    p.box(Finish("corrugated", 0x687078), (0, 5, -1), (18, 0.15, 2.2), pitch=-8)
    for dock, x in enumerate((-5.6, 0, 5.6)):
        p.box(RUBBER, (x, 1, -0.1), (3.9, 3.6, 0.3))
        p.panel(Finish("shutter", 0xC8A848), (x, 1.1 + dock % 2 * 1.7, -0.27), (3.2, 3.2 - dock % 2 * 1.7))
        p.box(HAZARD, (x, 0.75, -0.25), (3.9, 0.3, 0.5))
        p.sign(str(first_dock + dock), (x - 2.6, 3.4, -0.03), (0.9, 0.9), paper=0x30486A)
    p.decal("tag_help", (5.6, 1.5, -0.3), (2.2, 2.2))
    p.decal("blood_trail", (0, 0, -0.52), (1.2, 1.1))
    bulb(p, (2.8, 4.5, -1.6))
    p.sign(title, (0, 5.8, -0.03), (9, 1.6), 0xE0D8C0, 0x35586E, glow=0.2)
    p.solid((0, 0, 8), (18, 7, 16))


kit.add("depot", depot, 1, "HALLORAN FREIGHT", width=18, grain=4)
kit.add("cold_store", depot, 4, "COLD STORE", width=18, grain=4)


@kit.prop()
def trailer(p):
    p.box(PAINT, (0, 1.1, 0), (9.5, 2.6, 2.45), 0.05)
    for y in (1.05, 3.6):
        p.box(STEEL, (0, y, 0), (9.56, 0.14, 2.5))
    p.box(IRON, (0, 0.55, 0), (8.6, 0.5, 2))
    vehicles.underbody(p, 8, 0.6)
    vehicles.axles(p, (-3.6, -2.45), 2.1, 0.5, width=0.34)
    p.panel(Finish("shutter"), (-4.77, 1.25, 0), (2.1, 2.3), yaw=90)
    for _ in vehicles.both_flanks(p, 1.23):
        p.box(STEEL, (2.8, 0, 0.3), (0.14, 1.1, 0.14))
        p.sign("FRESH EVERY DAY", (0, 1.9, 0), (6, 1.1), 0xF0E8D0, 0x3C6C48)
    vehicles.shadow(p, 9, 2.5)
    p.solid((0, 0, 0), (9.5, 3.7, 2.45))


@kit.prop(collider="solid")
def timber(p):
    for level in range(4):
        with p.at(p.vary(0.12), level * 0.85, p.vary(0.06)):
            p.box(darker(WOOD, 0.9 + p.vary(0.1)), (0, 0.1, 0), (4.8, 0.75, 1.5))
            for x in (-1.6, 1.6):
                p.box(IRON, (x, 0, 0), (0.07, 0.86, 1.53))


@kit.prop(grain=6)
def water_tower(p):
    lattice(p, GIRDER, 5.5, 11, 4, 0.08)
    p.lathe(WHITE, (0, 10, 0), [(0.4, 0), (2.6, 0.7), (3.2, 1.6), (3.2, 4.8), (0.1, 6.2)], sides=14)
    gallery(p, 3.9, 11.6)
    p.sign("SAVE US", (0, 12.9, -3.22), (3.2, 1.3), 0x9A1C14, 0xB8B8B0)
    beacon(p, (0, 16.2, 0))


kit.save()
