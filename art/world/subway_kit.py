"""The underground railway: trains, track, tunnels, a vaulted station and its ticket hall.

What stands against a wall has its back at z = 0.
"""

import numpy as np

from world.finishes import *
from world.fittings import *
from world.kit import Kit, circle
from world.paint import font

kit = Kit("subway")

BODY = Finish("paint", 0xC4CACC)
LIVERY = Finish("paint", 0xD05424)
GIRDER = Finish("paint", 0x3C6858)
CREAM_TILES = Finish("tiles", 0xF0E4C4)
SOOTY_BRICK = Finish("brick", 0xA09890)
NAVY = 0x182C50
CHALK = 0xF0ECDC
CAR_LENGTH = 14
CAR_HALF_WIDTH = 1.4

# Pictures


def draw_saloon(pen, width, height):
    """The inside of a lit carriage."""
    pen.rectangle([0, 0, width, height * 0.1], "#fff0c8")
    pen.rectangle([width * 0.12, height * 0.28, width * 0.88, height * 0.66], "#4a3820")
    for seat in range(4):
        pen.rounded_rectangle(
            [width * (seat + 0.06) / 4, height * 0.72, width * (seat + 0.94) / 4, height * 1.2], 14, "#783020"
        )
        x = width * (seat + 0.5) / 4
        pen.line([(x, height * 0.1), (x, height * 0.25)], "#382818", 5)
        pen.ellipse([x - 12, height * 0.25, x + 12, height * 0.25 + 24], None, "#281c10", 5)
    pen.line([(width * 0.3, 0), (width * 0.3, height)], "#f0d8a0", 9)


def draw_passenger(pen, width, height):
    draw_saloon(pen, width, height)
    pen.ellipse([width * 0.53, height * 0.26, width * 0.68, height * 0.58], "#18120c")
    pen.chord([width * 0.42, height * 0.54, width * 0.78, height * 1.6], 180, 360, "#18120c")
    pen.line([(width * 0.5, height * 0.7), (width * 0.38, height * 0.6), (width * 0.37, height * 0.3)], "#18120c", 20)


def draw_network(pen, width, height):
    routes = {
        "#d05424": [(0.06, 0.55), (0.35, 0.55), (0.5, 0.35), (0.94, 0.35)],
        "#2860a8": [(0.2, 0.22), (0.35, 0.55), (0.6, 0.75), (0.9, 0.75)],
        "#388850": [(0.12, 0.88), (0.4, 0.88), (0.6, 0.75), (0.72, 0.35), (0.72, 0.2)],
    }
    pen.text((width / 2, height * 0.1), "CITY METRO", "#182c50", font(height * 0.13), "mm")
    for colour, stops in routes.items():
        pen.line([(x * width, y * height) for x, y in stops], colour, 10)
        for x, y in stops:
            pen.ellipse([x * width - 9, y * height - 9, x * width + 9, y * height + 9], "#ffffff", "#181818", 3)


def draw_holiday(pen, width, height):
    pen.ellipse([width * 0.55, height * 0.3, width * 0.85, height * 0.8], "#ffe090")
    pen.rectangle([0, height * 0.62, width, height], "#286888")
    pen.polygon([(width * 0.3, height * 0.3), (width * 0.3, height * 0.66), (width * 0.14, height * 0.66)], "#f8f0e0")
    pen.rectangle([width * 0.13, height * 0.68, width * 0.36, height * 0.73], "#402820")
    pen.text((width / 2, height * 0.15), "GET AWAY", "#fff8e8", font(height * 0.2), "mm")
    pen.text((width / 2, height * 0.88), "from it all", "#fff8e8", font(height * 0.14), "mm")


def draw_cola(pen, width, height):
    pen.ellipse([-width * 0.1, height * 0.05, width * 0.5, height * 0.95], "#e8b838")
    outline = [
        (0.18, 0.12),
        (0.23, 0.12),
        (0.24, 0.32),
        (0.28, 0.45),
        (0.28, 0.9),
        (0.13, 0.9),
        (0.13, 0.45),
        (0.17, 0.32),
    ]
    pen.polygon([(x * width, y * height) for x, y in outline], "#301810")
    pen.multiline_text((width * 0.73, height / 2), "SUNNY\nCOLA", "#fff0d0", font(height * 0.2), "mm", align="center")


def draw_emblem(pen, width, height):
    pen.regular_polygon((width / 2, height / 2, width * 0.46), 6, 0, "#d05424", "#f0ecdc")
    pen.text((width / 2, height / 2), "M", "#f0ecdc", font(height * 0.55), "mm")


# Trains


def saloon_window(p, x, size, lit):
    p.panel(RUBBER, (x, 1.85, -0.01), (size[0] + 0.12, size[1] + 0.12))
    if lit and p.rng.random() < 0.85:
        p.sign(
            p.pick([draw_saloon, draw_saloon, draw_passenger]), (x, 1.91, -0.02), (1.5, 0.85), paper=0xB88848, glow=0.6
        )
    else:
        p.window(p.pick(["office_broken", "smashed", "office"]), (x, 1.91, -0.02), size)
    if p.rng.random() < 0.5:
        p.decal(p.pick(["hands", "blood_spray"]), (x + p.vary(0.3), 1.85, -0.03), (0.85, 0.85))


def carriage_side(p, lit):
    p.panel(LIVERY, (0, 1.45, -0.008), (CAR_LENGTH, 0.3))
    for y in (1.05, 1.17, 1.29):
        p.panel(darker(BODY, 0.6), (0, y, -0.008), (CAR_LENGTH, 0.03))
    for x in (-6, -1.3, 1.3, 6):
        saloon_window(p, x, (1.5, 0.85), lit)
    for x in (-3.6, 3.6):
        p.panel(BLACK, (x, 0.98, -0.012), (1.62, 2))
        for leaf in (-0.4, 0.4):
            p.box(LIVERY, (x + leaf, 1, -0.02), (0.75, 1.94, 0.04))
            pane = Finish("plain", 0xB88848, glow=0.6) if lit else GLASS
            p.panel(pane, (x + leaf, 1.9, -0.045), (0.45, 0.85))
    p.sign(draw_emblem, (0, 2.05, -0.02), (0.5, 0.5), paper=NAVY)
    p.decal(p.pick(["tag_help", "tag_dead"]), (1.2, 0.95, -0.04), (1.5, 0.95))


def carriage_end(p, lit):
    p.box(LIVERY, (0, 0.95, 0), (2.7, 0.85, 0.16), 0.05)
    p.box(IRON, (0, 0.55, -0.1), (2.4, 0.3, 0.3), 0.04)
    p.box(RUST, (0, 0.55, -0.4), (0.3, 0.25, 0.5))
    p.box(RUBBER, (0, 1.85, 0), (2.55, 1.05, 0.08))
    for x, kind in ((-0.82, "office_broken"), (0, "dark"), (0.82, "office")):
        p.window(kind, (x, 1.92, -0.05), (0.74, 0.9))
    framed(p, "NOT IN SERVICE", (0, 3, 0), (1.5, 0.26), 0xFFB030, 0x14100C, glow=0.9)
    for x in (-0.9, 0.9):
        p.rod(IRON, (x, 1.35, -0.12), (x, 1.35, 0), 0.2, sides=10)
        p.rod(WARM_GLOW if lit else RED_GLOW, (x, 1.35, -0.14), (x, 1.35, 0), 0.14, sides=10)


def carriage(p, lit):
    """Lies along x, with its floor 1 m above the ground."""
    half = [(1.3, 0.75), (CAR_HALF_WIDTH, 0.95), (CAR_HALF_WIDTH, 3), (1.15, 3.38), (0.55, 3.58)]
    with p.at(yaw=90):
        p.extrude(BODY, half + [(-x, y) for x, y in reversed(half)], -CAR_LENGTH / 2, CAR_LENGTH / 2)
    p.box(IRON, (0, 0.3, 0), (5.5, 0.5, 2.2))
    for yaw in (0, 180):
        with p.at(yaw=yaw):
            p.box(STEEL, (3, 3.55, 0), (2.4, 0.2, 1.1), 0.06)
            p.box(IRON, (4.9, 0.35, 0), (2.6, 0.3, 2))
            for x in (4.1, 5.7):
                p.rod(RUST, (x, 0.5, -0.85), (x, 0.5, 0.85), 0.4, sides=10)
            with p.at(z=-CAR_HALF_WIDTH):
                carriage_side(p, lit)
            with p.at(CAR_LENGTH / 2, yaw=-90):
                carriage_end(p, lit)
    if lit:
        for x in (-4, 4):
            p.lamp((x, 2.8, -2.4), BULB_LIGHT, reach=4.5, power=0.9, halo=0)
    p.solid((0, 0, 0), (CAR_LENGTH, 3.55, 2 * CAR_HALF_WIDTH))


kit.add("carriage", carriage, True, width=CAR_LENGTH + 0.9, grain=2.4)
kit.add("dark_carriage", carriage, False, width=CAR_LENGTH + 0.9, grain=2.4)

# The line


@kit.prop(width=4)
def track(p):
    for x in np.arange(-1.67, 2, 0.667):
        p.box(darker(OLD_WOOD, 0.7 + p.vary(0.12)), (x, 0, p.vary(0.05)), (0.24, 0.05, 2.4), yaw=p.vary(2))
    for z in (-0.72, 0.72):
        p.box(RUST, (0, 0.04, z), (4, 0.08, 0.06))
        p.box(CHROME, (0, 0.12, z), (4, 0.025, 0.08))


def arch(half_width, spring, rise, pieces=12):
    """The (x, y) points of an elliptical arch, from left to right."""
    angles = np.linspace(np.pi, 0, pieces + 1)
    return np.stack([np.cos(angles) * half_width, spring + np.sin(angles) * rise], axis=1)


def lining(p, finish, outline, front, back, metres):
    """The inside of a vault, with its texture of `metres` wrapped round it."""
    girth = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(outline, axis=0), axis=1))])
    for piece in range(len(outline) - 1):
        corners = [(piece, front), (piece + 1, front), (piece + 1, back), (piece, back)]
        p.face(finish, [(*outline[i], z) for i, z in corners], [(z / metres, girth[i] / metres) for i, z in corners])


def rib(p, finish, outer, inner, front, back):
    """The front and the underside of an arch between two outlines."""
    lining(p, finish, inner, front, back, 3)
    for piece in range(len(outer) - 1):
        corners = (inner[piece], outer[piece], outer[piece + 1], inner[piece + 1])
        p.face(finish, [(x, y, front) for x, y in corners])


def on_legs(outline, foot=0):
    return np.vstack([(outline[0, 0], foot), outline, (outline[-1, 0], foot)])


@kit.prop(width=6, grounded=False)
def vault(p):
    """Six metres of a station's roof, 22 m across, which springs from walls 3 m high."""
    lining(p, CREAM_TILES, arch(11, 3, 4.5, 18), -3, 3, 3)
    rib(p, GIRDER, on_legs(arch(11.05, 3, 4.55, 18), -1), on_legs(arch(10.65, 3, 4.1, 18), -1), -0.25, 0.25)


@kit.prop(grounded=False)
def tunnel(p):
    """Runs 24 m from its origin into the dark."""
    bore = on_legs(arch(2.7, 2.4, 2.4, 10))
    for ring in range(8):
        gloom = 0.85 - ring * 0.1
        lining(p, darker(CONCRETE, gloom), bore, ring * 3, ring * 3 + 3, 4)
        rib(p, darker(RUST, gloom), bore, on_legs(arch(2.5, 2.4, 2.2, 10)), ring * 3 + 1, ring * 3 + 1.2)
    p.panel(BLACK, (0, 0, 24), (6, 5))
    for z in (4, 10, 16):
        p.box(WARM_GLOW, (2.4, 2.5, z), (0.16, 0.14, 0.2))
    p.lamp((1.6, 2.6, 4), BULB_LIGHT, reach=5, power=1.3, halo=0)


@kit.prop(grounded=False)
def portal(p):
    """A tunnel's mouth, for an opening 6 m wide and 5.2 m high in a wall that stands at z = 0."""
    mouth = on_legs(arch(2.5, 2.4, 2.2))
    ring = on_legs(arch(3.05, 2.4, 2.75))
    rib(
        p,
        darker(CONCRETE, 0.8),
        np.clip((mouth - (0, 2.4)) * 9 + (0, 2.4), (-3.1, 0), (3.1, 5.3)),
        mouth + (0, 0.02),
        -0.2,
        -0.2,
    )
    for stone in range(len(mouth) - 1):
        pair = slice(stone, stone + 2)
        rib(p, darker(CONCRETE, 0.9 + p.vary(0.15)), ring[pair], mouth[pair], -0.35, 0.5)
    for _ in p.both_sides():
        p.panel(HAZARD, (2.78, 0.2, -0.36), (0.5, 1.8))
        p.solid((2.8, 0, 0), (0.55, 4, 0.7))
    p.decal("streaks", (0, 4.6, -0.37), (3.4, 0.6))


@kit.prop(collider="fence")
def signal(p):
    p.box(CONCRETE, (0, 0, 0), (0.4, 0.25, 0.4))
    p.rod(STEEL, (0, 0.2, 0), (0, 2.2, 0), 0.05)
    p.box(RUBBER, (0, 2.1, 0), (0.38, 0.95, 0.25), 0.06)
    for y, lens in ((2.8, RED_GLOW), (2.55, darker(YELLOW, 0.4)), (2.3, darker(GREEN, 0.6))):
        p.rod(lens, (0, y, -0.15), (0, y, 0), 0.1, sides=8)
    p.sign("S 14", (0, 1.7, -0.06), (0.36, 0.24), 0x181818, CHALK)
    p.lamp((0, 2.8, -0.4), 0xFF3820, reach=5, power=1.8, halo=0.7)


@kit.prop(collider="solid", grain=1.5)
def stanchion(p):
    """Carries a roof 6.5 m up."""
    p.box(CONCRETE, (0, 0, 0), (0.6, 0.4, 0.6), 0.04)
    p.box(GIRDER, (0, 0.4, 0), (0.36, 6.1, 0.08))
    for _ in p.both_sides():
        p.box(GIRDER, (0.2, 0.4, 0), (0.05, 6.1, 0.4))
    p.box(HAZARD, (0, 0.4, 0), (0.48, 0.9, 0.43))


@kit.prop(width=6, grounded=False)
def roof_truss(p):
    p.truss(GIRDER, (-3, -0.08, 0), (3, -0.08, 0), (0, -0.9, 0), 6, 0.07)


@kit.prop(collider="solid")
def cable_drum(p):
    for z in (-0.45, 0.45):
        p.rod(WOOD, (0, 0.75, z - 0.04), (0, 0.75, z + 0.04), 0.75, sides=14)
    for x, y in circle(6) * 0.42:
        p.rod(IRON, (x, 0.75 + y, -0.52), (x, 0.75 + y, 0.52), 0.04, sides=4)
    p.rod(ORANGE, (0, 0.75, -0.42), (0, 0.75, 0.42), 0.52, sides=10, caps=False)
    p.rod(RUST, (0, 0.75, -0.53), (0, 0.75, 0.53), 0.13)


@kit.prop(collider="fence")
def sleepers(p):
    for layer, index in np.ndindex(4, 3):
        with p.at(0, layer * 0.16, 0, yaw=layer % 2 * 90 + p.vary(5)):
            p.box(darker(OLD_WOOD, 0.8 + p.vary(0.15)), (0, 0, index * 0.6 - 0.6), (1.9, 0.16, 0.25))


@kit.prop(width=8, grounded=False)
def festoon(p):
    """A string of bulbs, hung from two points level with its origin."""
    wire = slack((-4, 0, 0), (4, 0, 0), 0.9, 8)
    p.pipe(RUBBER, wire, 0.015, sides=3)
    for x, y, z in wire[1:-1]:
        p.lump(WARM_GLOW, (x, y - 0.15, z), (0.11, 0.15, 0.11), 0, 5, smooth=True)
    p.lamp((0, -1, 0), BULB_LIGHT, reach=7, power=1.7, halo=0)


@kit.prop(collider="solid")
def works_wagon(p):
    p.box(YELLOW, (0, 0.55, 0), (4.4, 0.25, 2))
    p.box(HAZARD, (-2.25, 0.45, 0), (0.12, 0.4, 2))
    for x in (-1.4, 1.4):
        p.rod(RUST, (x, 0.35, -0.85), (x, 0.35, 0.85), 0.35, sides=10)
    p.box(YELLOW, (1.4, 0.8, 0), (1.4, 1.7, 1.8), 0.06)
    p.window("office_broken", (1.4, 1.6, -0.91), (1, 0.7))
    p.truss(YELLOW, (0.7, 1.6, 0), (-2, 3, 0), (0.1, 0.35, 0), 7, 0.04)
    p.rod(IRON, (-1.95, 3, 0), (-1.95, 1.1, 0), 0.02, sides=3)
    p.box(OLD_WOOD, (-1, 0.8, 0), (2.2, 0.32, 1.2))


@kit.prop(collider="solid")
def signal_cabin(p):
    p.box(SOOTY_BRICK, (0, 0, -1.1), (4, 2.3, 2.2))
    p.box(GIRDER, (0, 2.3, -1.15), (4.2, 1.9, 2.3))
    p.box(IRON, (0, 4.2, -1.25), (4.6, 0.14, 2.6))
    for x, kind in ((-1.35, "lit_blind"), (0, "lit_blind"), (1.35, "office_broken")):
        p.window(kind, (x, 2.85, -2.31), (1.2, 1.15))
    p.window("door", (1, 0, -2.21), (1, 2.1))
    p.sign("JUNCTION 9", (0, 2.36, -2.31), (2, 0.4), CHALK, NAVY, glow=0.2)
    p.lamp((0, 3.2, -3), BULB_LIGHT, reach=6, power=1.4, halo=0)


# Stations


@kit.prop(collider="solid", grain=1.2)
def tiled_pillar(p):
    for finish, y, width, height in (
        (Finish("tiles", 0x487868), 0, 0.84, 1.2),
        (LIVERY, 1.2, 0.86, 0.14),
        (CREAM_TILES, 1.34, 0.8, 2.6),
    ):
        p.box(finish, (0, y, 0), (width, height, width))
    p.box(GIRDER, (0, 3.8, 0), (0.84, 0.4, 0.84), taper=(1.4, 1.4))
    p.sign(draw_emblem, (0, 2.1, -0.41), (0.5, 0.5), paper=NAVY)


@kit.prop(collider="fence", width=1.1)
def turnstile(p):
    p.box(BODY, (0, 0, 0), (0.3, 1, 1.2), 0.05)
    p.box(LIVERY, (0, 1, -0.3), (0.28, 0.08, 0.45), 0.02)
    p.panel(RED_GLOW, (0, 0.72, -0.605), (0.12, 0.12))
    for tip in ((0.7, 0.85, 0), (0.4, 0.45, -0.3), (0.4, 0.45, 0.3)):
        p.rod(CHROME, (0.15, 0.8, 0), tip, 0.022, sides=5)


@kit.prop(collider="solid")
def ticket_machine(p):
    p.box(BLUE, (0, 0, -0.3), (0.95, 1.9, 0.6), 0.04)
    p.sign("TICKETS", (0, 1.6, -0.61), (0.8, 0.2), CHALK, NAVY, glow=0.7)
    p.sign("OUT OF\nORDER", (-0.12, 1.1, -0.61), (0.52, 0.38), 0x102030, 0x70B8D8, glow=0.7)
    p.panel(CHROME, (0.3, 0.95, -0.61), (0.16, 0.52))
    p.panel(BLACK, (0, 0.5, -0.61), (0.5, 0.16))


def shop(p, name, ink, paper, front):
    p.box(GIRDER, (0, 0, -0.2), (4.6, 3.3, 0.4))
    framed(p, name, (0, 2.6, -0.4), (3, 0.55), ink, paper, glow=0.7)
    for x in (-1.05, 1.05):
        p.window(front, (x, 0.7, -0.41), (2, 1.75))
    p.box(Finish("shutter"), (1.05, 1.1, -0.44), (2.05, 1.4, 0.05))
    p.decal("tag_cross", (1.05, 1.2, -0.48), (1.2, 1.2))
    p.box(WOOD, (0, 0.62, -0.55), (4.3, 0.07, 0.35))
    p.lamp((0, 2.7, -1.3), paper, reach=4.5, power=1.8, halo=0)


kit.add("news_stand", shop, "NEWS & SWEETS", 0x281C10, 0xE8B040, "goods", collider="solid")
kit.add("coffee_bar", shop, "NIGHT OWL COFFEE", CHALK, 0xC04830, "shop", collider="solid")
kit.add("ticket_office", shop, "TICKET OFFICE", CHALK, 0x3868B0, "lit_blind", collider="solid")


@kit.prop()
def escalator(p):
    """Climbs 3.6 m in the 7.2 m behind its origin."""
    for tread in range(18):
        p.box(darker(STEEL, 0.7), (0, tread * 0.2, tread * 0.4 + 0.2), (1.1, 0.2, 0.4))
        p.panel(YELLOW, (0, tread * 0.2 + 0.17, tread * 0.4 - 0.005), (1.1, 0.03))
    rail = [(-0.7, 0.15), (-1, 0.5), (-0.75, 0.95), (0, 1), (7.2, 4.6), (8, 4.6)]
    for _ in p.both_sides():
        with p.at(0.7, 0, 0, yaw=-90):
            p.extrude(BODY, [(-0.7, 0), *rail, (8, 0)], -0.14, 0.14)
        p.pipe(RUBBER, [(0.7, y + 0.02, z - 0.02) for z, y in rail], 0.07, sides=4)
    for z in (0.8, 3.6, 6.4):
        p.rod(IRON, (0.7, 1 + z / 2, z), (0.7, 1.6 + z / 2, z), 0.03, sides=4)
        p.lump(WARM_GLOW, (0.7, 1.6 + z / 2, z), (0.26, 0.28, 0.26), 0, smooth=True)
    p.lamp((0.7, 3.5, 2), BULB_LIGHT, reach=5, power=0.9, halo=0)
    p.fence((0, 0, 3.2), (1.7, 6, 8.2))


@kit.prop(grounded=False)
def stair_edges(p):
    """Pale strips for the risers of a layout's stairs, 3.2 m wide, that climb 3.6 m in 7.4 m."""
    for step in range(20):
        p.panel(darker(PLASTIC, 0.95), (0, step * 0.18 + 0.04, step * 0.37 - 0.02), (3.2, 0.05))


@kit.prop(grounded=False)
def departures(p):
    p.box(SLATE, (0, -0.1, -0.1), (5.8, 1.3, 0.2))
    for row, town in enumerate(("HARBOUR", "AIRPORT", "CITY HALL")):
        p.sign(town, (-1.4, row * 0.38, -0.21), (2.6, 0.35), 0xFFB030, 0x14100C, glow=0.9)
        p.sign("CANCELLED", (1.4, row * 0.38, -0.21), (2.6, 0.35), 0xFF4830, 0x14100C, glow=0.9)


@kit.prop(grounded=False)
def station_name(p):
    framed(p, "MERCER CROSS", (0.4, 0, 0), (3.2, 0.6), CHALK, NAVY, glow=0.3)
    framed(p, draw_emblem, (-1.65, -0.1, 0), (0.8, 0.8), paper=NAVY, glow=0.3)


@kit.prop(collider="solid")
def map_stand(p):
    for x in (-0.85, 0.85):
        p.box(GIRDER, (x, 0, -0.03), (0.1, 2.3, 0.14))
    framed(p, draw_network, (0, 1, 0), (1.6, 1.15), paper=0xE0DCCC, glow=0.4)


kit.add("network_map", wall_sign, draw_network, (1.9, 1.36), 0xE8E0CC, 0xE0DCCC, 0.3, grounded=False)
kit.add("holiday_advert", wall_sign, draw_holiday, (2.8, 1.7), CHALK, 0xE08848, 0.25, grounded=False)
kit.add("cola_advert", wall_sign, draw_cola, (2.8, 1.7), CHALK, 0xB82820, 0.25, grounded=False)
kit.add(
    "film_advert", wall_sign, "THE LAST\nSUMMER\nin cinemas now", (2.8, 1.7), 0xF0D890, 0x284858, 0.25, grounded=False
)
kit.add("way_out_sign", hanging_sign, "WAY OUT  ↑", 2.2, 0xF0C838, 0x181818, grounded=False)
kit.add("trains_sign", wall_sign, "TO THE TRAINS", (2.8, 0.5), CHALK, NAVY, 0.5, grounded=False)
for name, colour in (("north", 0xB04820), ("river", 0x2860A8), ("depot", 0x307848)):
    kit.add(f"{name}_sign", wall_sign, f"{name.upper()} LINE", (2.6, 0.5), CHALK, colour, 0.45, grounded=False)
kit.save()
