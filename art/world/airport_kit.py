"""The airport: aircraft, the terminal, a hangar and what stands about on an apron."""

import numpy as np

from world import vehicles
from world.finishes import *
from world.kit import Kit, circle

kit = Kit("airport")

SKIN = Finish("plain", 0xE8EAEC)
ALLOY = Finish("plain", 0xA4AAB0)
LIVERY = Finish("plain", tinted=True)
CLADDING = Finish("corrugated", 0xC4CACC)
FUSELAGE_RADIUS = 1.9
# (x, radius, rise of the axis)
FRONT_HALF = [(17, 0.15, -0.55), (16.5, 0.7, -0.5), (15.5, 1.2, -0.38), (14.6, 1.62, -0.14), (13, 1.9, 0), (2, 1.9, 0)]
REAR_HALF = [(2, 1.9, 0), (-8, 1.9, 0), (-12, 1.5, 0.35), (-17, 0.35, 1.15)]


def fuselage(p, stations):
    """Along x, with its axis at y = 0."""

    def finish(ring, side):
        if side < 0:
            return BLACK
        if stations[ring][0] == 15.5 and side in (1, 2, 3, 4, 5):
            return GLASS
        return SKIN if side < 8 or side == 15 else LIVERY if side in (8, 14) else ALLOY

    rings = [[(x, rise + up * radius, z * radius) for z, up in circle(16)] for x, radius, rise in stations]
    p.loft(finish, rings, smooth=True)
    for nose in vehicles.both_flanks(p, FUSELAGE_RADIUS - 0.03):
        for x in np.arange(max(stations[-1][0], -8) + 0.6, min(stations[0][0], 11), 0.75):
            p.panel(BLACK, (x * nose, 0.05, 0), (0.3, 0.36))
        if stations[0][0] > 13:
            p.panel(BLACK, (12.2 * nose, -0.9, 0), (0.95, 1.7))
            p.sign("NORTHSTAR", (7 * nose, 0.5, 0.02), (5.6, 0.6), 0x24486C, 0xD4D6D8, pitch=20)


def aerofoil(p, finish, root, tip):
    """Each end is (leading edge point, chord, thickness as a vector)."""

    def section(lead, chord, thickness):
        back = np.array([-chord, 0, 0])
        return [
            lead,
            lead + back * 0.25 + np.array(thickness),
            lead + back,
            lead + back * 0.3 - np.array(thickness) * 0.6,
        ]

    p.loft(finish, [section(*root), section(*tip)])


def engine(p):
    p.lathe(LIVERY, (-1.4, 0, 0), [(0.6, 0), (0.98, 1), (1.02, 2.3), (0.88, 3)], sides=12, roll=-90)
    p.rod(BLACK, (1.5, 0, 0), (1.62, 0, 0), 0.78, sides=12)
    p.rod(ALLOY, (1.6, 0, 0), (1.95, 0, 0), 0.26, 0.02)
    p.rod(IRON, (-1.3, 0, 0), (-2.3, 0, 0), 0.5, 0.15)


def wings(p):
    for side in (1, -1):
        with p.at(scale=(1, 1, side)):
            aerofoil(p, ALLOY, ((3.5, -1, 1.5), 6.5, (0, 0.5, 0)), ((-4, 0.4, 15), 1.5, (0, 0.1, 0)))
            aerofoil(p, LIVERY, ((-4, 0.4, 15), 1.5, (0, 0, 0.08)), ((-5.4, 2.2, 15.5), 0.5, (0, 0, 0.04)))
            with p.at(2.8, -1.85, 5.2):
                engine(p)
                p.box(ALLOY, (-0.9, 0.7, 0), (2.8, 0.6, 0.3))


def tail(p):
    aerofoil(p, LIVERY, ((-9.5, 1.5, 0), 5.8, (0, 0, 0.3)), ((-15, 7.8, 0), 2, (0, 0, 0.1)))
    star = circle(10) * np.where(np.arange(10) % 2, 0.5, 1.25)[:, None]
    p.extrude(SKIN, star + (-14.1, 4.5), -0.24, 0.24)
    for side in (1, -1):
        aerofoil(p, ALLOY, ((-13, 1, 0), 3.4, (0, 0.2, 0)), ((-16.3, 1.5, side * 6), 1.2, (0, 0.06, 0)))


@kit.prop(grain=6)
def airliner(p):
    with p.at(y=3.7):
        fuselage(p, FRONT_HALF + REAR_HALF[1:])
        wings(p)
        tail(p)
    for x, z, radius in ((12.5, 0, 0.38), (-1, -2.9, 0.55), (-1, 2.9, 0.55)):
        p.rod(STEEL, (x, radius, z), (x, 2.7, z), 0.12)
        for offset in (-0.3, 0.3):
            vehicles.wheel(p, x, z + offset, radius, 0.34)
        p.solid((x, 0, z), (1, 2, 1))
    p.solid((1.5, 2.1, 0), (27, 3.2, 3.2))
    for z in (-5.2, 5.2):
        p.solid((2.8, 0.9, z), (3, 1.9, 1.9))


def torn_edge(p, x):
    for z, up in circle(9):
        reach = (x + p.vary(1.3), up * 2.1, z * 2.1)
        p.rod(RUST, (x, up * 1.8, z * 1.8), reach, 0.4, 0.03, sides=3)


@kit.prop(grain=6)
def wrecked_nose(p):
    with p.at(-9, 1.65, 0, pitch=8):
        fuselage(p, FRONT_HALF)
        torn_edge(p, 2)
    p.stain("scorch", -6, 0, (13, 10))
    p.fire((-7.3, 0.4, -0.6), 2)
    p.smoke((-7.3, 3, 0), 2)
    p.solid((-0.5, 0, 0), (13, 3.3, 3.5))
    p.solid((6.8, 0, 0), (1.6, 2, 2))


@kit.prop(grain=6)
def wrecked_tail(p):
    with p.at(5, 1.65, 0, pitch=-10):
        fuselage(p, REAR_HALF)
        tail(p)
        torn_edge(p, 2)
    p.stain("scorch", 6, 0, (12, 9))
    p.solid((0.5, 0, 0), (13, 3.3, 3.5))


@kit.prop(collider="solid")
def fallen_engine(p):
    with p.at(y=0.95, roll=4):
        engine(p)
    p.stain("oil", 0, 0, (6, 5))


@kit.prop(width=20, grain=5)
def terminal(p):
    """One bay: a glazed hall over a service floor."""
    p.box(CONCRETE, (0, 0, 8), (20, 3.8, 14))
    p.box(WHITE, (0, 3.8, 7.5), (20.02, 0.7, 15.6))
    p.box(CLADDING, (0, 4.5, 8), (19.9, 5, 14))
    for x in np.arange(-8.75, 10, 2.5):
        for y in (4.5, 7):
            kind = p.pick(["office"] * 6 + ["office_broken", "office_broken", "smashed"])
            p.window(kind, (x, y, 0.4 - (y - 4.5) * 0.176), (2.5, 2.54), pitch=-10)
    with p.at(yaw=-90):
        p.extrude(WHITE, [(-2.6, 10.3), (-2.6, 10.7), (4, 11.3), (15, 10), (15, 9.4), (0, 9.4)], -10, 10)
    for x in (-7.5, -2.5, 2.5, 7.5):
        p.pipe(WHITE, [(x, 0, -0.3), (x, 4.3, -0.4), (x, 10.2, -2)], 0.2)
    p.panel(Finish("shutter", 0xD0B050), (-5, 0, 0.98), (3.6, 3.1))
    p.panel(BLACK, (5, 0, 0.98), (3.6, 3.1))
    p.window("door", (0, 0, 0.98), (1.3, 2.6))
    p.decal("blood_spray", (1.4, 0.3, 0.96), (2, 2))
    p.solid((0, 0, 8), (20, 10, 14))


@kit.prop()
def terminal_sign(p):
    p.truss(STEEL, (-7, 0, 0.1), (7, 0, 0.1), (0, 0.6, 0), 14)
    p.sign("GREYPORT AIRPORT", (0, 0.6, 0), (14, 1.9), 0xF0E8D0, 0x24486C, glow=0.4)


@kit.prop(grain=4)
def jet_bridge(p):
    """Reaches 14 m out from a terminal, towards its front."""
    p.box(CLADDING, (0, 3.5, -4), (2.6, 2.7, 9))
    p.box(CLADDING, (0, 3.6, -10.3), (2.3, 2.4, 4))
    p.box(Finish("shutter", 0x505458), (0, 3.45, -13), (2.9, 2.8, 1.6), 0.15)
    p.panel(BLACK, (0, 3.7, -13.82), (2.1, 2.2))
    for _ in p.both_sides():
        p.panel(GLASS, (1.31, 4.8, -4), (7.5, 0.7), yaw=-90)
        p.rod(STEEL, (1.35, 0.5, -10), (1.35, 6.3, -10), 0.16)
        with p.at(yaw=90):
            vehicles.wheel(p, 10, 0.7, 0.45, 0.35)
    for yaw, x in ((90, -1.17), (-90, 1.17)):
        p.sign("B4", (x, 4.2, -11.3), (1.3, 1.2), 0x181818, 0xD8AC28, yaw=yaw)
    p.box(HAZARD, (0, 0.5, -10), (3, 0.45, 0.5))
    p.solid((0, 0, -10), (3, 1, 0.9))
    p.solid((0, 3.5, -7), (2.6, 2.7, 14))


@kit.prop(grain=8)
def control_tower(p):
    p.box(Finish("storeys"), (0, 0, 0), (15, 6, 12))
    p.lathe(CONCRETE, (0, 6, 0), [(2.9, 0), (2.1, 11), (4.4, 13.5), (4.4, 14.2)], sides=8)
    p.loft(GLASS, [[(x * radius, y, z * radius) for x, z in circle(8)] for radius, y in ((3.7, 20.2), (4.6, 23.2))])
    for x, z in circle(8):
        p.rod(WHITE, (x * 3.7, 20.2, z * 3.7), (x * 4.6, 23.2, z * 4.6), 0.13, sides=4)
    p.lathe(RED, (0, 23.2, 0), [(5, 0), (5, 0.5), (1, 1.3)], sides=8)
    p.rod(IRON, (0, 24, 0), (0, 29, 0), 0.14, 0.05, sides=4)
    p.lump(RED_GLOW, (0, 29, 0), (0.6, 0.6, 0.6), 0)


@kit.prop(width=30, grain=5)
def hangar(p):
    """Its doors stand 9 m apart, and it can be walked into."""
    arch = [(15 * np.cos(angle), 7 + 4.5 * np.sin(angle)) for angle in np.linspace(0, np.pi, 11)]
    shell = [[(x, y, z) for x, y in [(15, 0), *arch, (-15, 0)]] for z in (0, 22)]
    for inside, finish in ((False, CLADDING), (True, darker(CLADDING, 0.4))):
        p.loft(lambda _, side: finish if side < 12 else None, shell, caps=(False, False), inside=inside)
    p.extrude(CLADDING, arch, -0.3, 0)
    p.box(darker(CLADDING, 0.3), (0, 0, 21.5), (30, 11, 0.3), taper=(0.6, 1))
    p.box(RED, (0, 6.8, -0.4), (30.4, 0.5, 0.6))
    p.sign("HANGAR 2", (0, 7.8, -0.33), (9, 2.2), 0x24486C, 0xC0C4C4)
    for _ in p.both_sides():
        for leaf, x in enumerate((7.1, 12.4)):
            p.box(Finish("corrugated", 0x6C8CA0), (x, 0, -0.5 + leaf * 0.3), (5.3, 6.8, 0.25))
            p.panel(GLASS, (x, 4.6, -0.64 + leaf * 0.3), (4.4, 0.9))
        p.box(HAZARD, (4.55, 0, -0.5), (0.3, 6.8, 0.34))
        p.solid((9.7, 0, -0.35), (10.6, 7, 0.6))
        p.solid((15, 0, 11), (0.4, 7, 22))
    p.solid((0, 0, 21.5), (30, 7, 0.4))


def small_wheels(p, length, width):
    for x in (-length, length):
        for z in (-width, width):
            vehicles.wheel(p, x, z, 0.22, 0.16)
    vehicles.shadow(p, length * 3, width * 2)


@kit.prop(collider="solid")
def baggage_cart(p):
    small_wheels(p, 0.9, 0.65)
    p.box(STEEL, (0, 0.42, 0), (2.6, 0.12, 1.45))
    for x in (-1.27, 1.27):
        p.box(BLUE, (x, 0.54, 0), (0.06, 0.65, 1.45))
    p.rod(IRON, (1.3, 0.42, 0), (2.1, 0.1, 0), 0.04, sides=4)
    for x, y in ((-0.8, 0), (0, 0), (0.8, 0), (-0.45, 1), (0.4, 1)):
        colour = p.pick([0x8A3830, 0x38506C, 0x504840, 0xA08850, 0x40604C])
        p.box(Finish("cloth", colour), (x, 0.54 + y * 0.33, p.vary(0.2)), (0.7, 0.33, 0.95), 0.06, yaw=p.vary(14))


@kit.prop(collider="solid")
def tug(p):
    small_wheels(p, 0.8, 0.66)
    vehicles.hull(p, YELLOW, [(-1.3, 0.25, 0.85, 0.65), (0.2, 0.25, 0.95, 0.65), (1.3, 0.25, 0.85, 0.62)])
    vehicles.cabin(p, YELLOW, GLASS, (-1.1, 0.3, 0.85, 0.56), (-1.05, 0.1, 1.75, 0.52), (0, 1))
    vehicles.ends(p, -1.3, 1.3, 0.62, 0.62)
    p.lump(EMBERS, (-0.5, 1.8, 0), (0.16, 0.16, 0.16), 0)


@kit.prop(collider="solid")
def cargo_pod(p):
    p.extrude(Finish("paint", 0xC0C6CA), [(-1, 0.1), (-1, 1.7), (1, 1.7), (1, 0.6), (0.5, 0.1)], -0.75, 0.75)
    p.box(IRON, (-0.25, 0, 0), (1.5, 0.1, 1.5))
    p.panel(Finish("cloth", 0x3A5C86), (-0.28, 0.18, -0.76), (1.3, 1.42))
    p.sign("NS 4471", (0.68, 1.25, -0.76), (0.55, 0.22), 0x181818, 0xC8C8C0)


@kit.prop()
def boarding_stairs(p):
    """They climb to the right."""
    small_wheels(p, 1.7, 0.75)
    p.box(YELLOW, (0, 0.3, 0), (4.6, 0.2, 1.4))
    for stair in range(11):
        p.box(Finish("tread"), (-2.2 + stair * 0.33, 0.5 + stair * 0.22, 0), (0.36, 0.06, 1.2))
    p.box(Finish("tread"), (1.85, 2.75, 0), (1.2, 0.08, 1.2))
    for z in (-0.66, 0.62):
        p.extrude(WHITE, [(-2.4, 0.4), (-2.4, 1.3), (1.2, 3.7), (2.45, 3.7), (2.45, 2.7), (1.3, 2.7)], z, z + 0.04)
        p.truss(STEEL, (1.2, 0.5, z), (1.2, 2.7, z), (0.9, 0, 0), 3, 0.035)
    p.fence((0, 0, 0), (4.8, 2, 1.5))


@kit.prop()
def light_mast(p):
    p.box(HAZARD, (0, 0, 0), (1, 0.9, 1))
    p.rod(STEEL, (0, 0.9, 0), (0, 14, 0), 0.22, 0.1)
    for x in (-1, 0, 1):
        p.box(IRON, (x * 0.9, 13.6, -0.2), (0.75, 0.55, 0.35), pitch=-25)
    p.solid((0, 0, 0), (1, 0.9, 1))


@kit.prop()
def windsock(p):
    p.rod(WHITE, (0, 0, 0), (0, 5.5, 0), 0.07, sides=5)
    for band in range(5):
        start, end = ((0.1 + t * 0.5, 5.2 - t * t * 0.035, 0) for t in (band, band + 1))
        p.rod(WHITE if band % 2 else ORANGE, start, end, 0.38 - band * 0.05, 0.33 - band * 0.05, sides=8)


@kit.prop(collider="solid", width=4)
def blast_screen(p):
    p.box(Finish("shutter", 0xC8CCC8), (0, 0, 0), (3.95, 3.5, 0.5), taper=(1, 0.2))
    for x, finish in ((-1, RED), (1, WHITE)):
        p.box(finish, (x, 2.9, 0), (2, 0.62, 0.24))
    p.rod(STEEL, (-1.95, 0, -0.4), (-1.95, 3, -0.1), 0.07, sides=4)


@kit.prop(collider="solid")
def taxiway_sign(p):
    p.box(IRON, (0, 0, 0), (2.3, 0.85, 0.25))
    p.sign("← B4   27R →", (0, 0.15, -0.13), (2.2, 0.62), 0x181818, 0xD8AC28, glow=0.4)


kit.add("catering_lorry", vehicles.lorry, "SKY CHEF\nCATERING", 0xF0E8D0, 0x9A3A30)
kit.save()
