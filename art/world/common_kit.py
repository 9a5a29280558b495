"""The props that any map may use: defences, clutter, vehicles, plants, a far skyline and decals."""

import numpy as np

from world import sheets, vehicles
from world.finishes import *
from world.kit import Kit, circle

kit = Kit("common")

BAG_PITCH = 0.56

# Defences


def sandbag(p, x, y, z, yaw, fine=False):
    """`fine` bags, a step from the player, have a seam and rounder ends."""
    profile = [(-0.32, 0.45), (-0.24, 1), (0.24, 1), (0.32, 0.45)]
    if fine:
        profile = [(-0.335, 0.15), (-0.305, 0.7), (-0.22, 0.98), (0, 1.04), (0.22, 0.98), (0.305, 0.7), (0.335, 0.15)]
    section = np.sign(circle(8 if fine else 6)) * abs(circle(8 if fine else 6)) ** 0.7
    rings = [
        [(along, 0.095 + up * 0.12 * full, out * (0.11 + 0.07 * full)) for out, up in section]
        for along, full in profile
    ]
    with p.at(x, y, z, yaw + p.vary(7), p.vary(5), p.vary(4)):
        p.loft(darker(BURLAP, 0.92 + p.vary(0.13)), rings, smooth=True)


def course(count, row):
    """The place and relative length of each bag of one row. Every other row starts and ends with a half bag."""
    whole = count - row % 2
    halves = [(side * (count / 2 - 0.3) * BAG_PITCH, 0.56) for side in (-1, 1) if row % 2]
    return [((bag - (whole - 1) / 2) * BAG_PITCH, 1) for bag in range(whole)] + halves


def sandbag_arc(p, radius, span, rows, fine_rows=0):
    """A wall that curves around the origin, on its far side."""
    degrees_per_metre = np.degrees(1 / radius)
    for row in range(rows):
        for along, length in course(int(span / degrees_per_metre / BAG_PITCH), row):
            with p.at(yaw=along * degrees_per_metre), p.at(0, row * 0.185, radius + p.vary(0.02), scale=(length, 1, 1)):
                sandbag(p, 0, 0, 0, 0, row >= rows - fine_rows)


@kit.prop()
def lantern(p):
    p.lathe(RED, (0, 0, 0), [(0.065, 0), (0.065, 0.04), (0.04, 0.055)], sides=8)
    p.lathe(Finish("plain", 0xF0B860, glow=1), (0, 0.055, 0), [(0.035, 0), (0.048, 0.05), (0.03, 0.11)], sides=8)
    p.lathe(RED, (0, 0.165, 0), [(0.055, 0), (0.025, 0.035), (0.025, 0.055)], sides=8)
    p.pipe(IRON, [(-0.06, 0.03, 0), (-0.07, 0.18, 0), (0, 0.27, 0), (0.07, 0.18, 0), (0.06, 0.03, 0)], 0.006, sides=4)
    p.lamp((0, 0.13, 0), 0xFFB060, reach=6, power=1.1, halo=0.3)


@kit.prop()
def ammo_box(p):
    p.box(OLIVE, (0, 0, 0), (0.42, 0.19, 0.2), 0.01)
    p.box(darker(OLIVE, 0.8), (0, 0.19, 0), (0.44, 0.035, 0.22), 0.01)
    p.sign("7.62 MM  x 400", (0, 0.05, -0.103), (0.3, 0.09), 0xD8C060, 0x4E5638)


@kit.prop()
def post(p):
    """The player's own barricade, placed at the origin. It stops no shot, so he can hit what crouches behind it."""
    with p.at(z=0.85):
        sandbag_arc(p, 1.3, 200, 4, fine_rows=2)
        for angle in (-80, 80):
            with p.at(yaw=angle):
                for x in (-0.28, 0.28):
                    sandbag(p, x, 0.73, 1.3, 0, fine=True)
        with p.at(yaw=-44), p.at(0, 0.76, 1.32):
            lantern(p)
        with p.at(yaw=44), p.at(0, 0.76, 1.32, yaw=-20):
            ammo_box(p)


@kit.prop(collider="solid")
def sandbags(p):
    for row in range(5):
        for x, length in course(4, row):
            with p.at(x, row * 0.17, 0, scale=(length, 1, 1)):
                sandbag(p, 0, 0, 0, 0)


@kit.prop()
def nest(p):
    """Cover for a squad member who stands at the origin and faces +z."""
    sandbag_arc(p, 0.95, 140, 4, fine_rows=4)
    p.fence((0, 0, 0.7), (1.9, 0.9, 0.7))


@kit.prop(collider="solid")
def barrier(p):
    outline = [(-0.3, 0), (-0.3, 0.14), (-0.13, 0.36), (-0.09, 0.85), (0.09, 0.85), (0.13, 0.36), (0.3, 0.14), (0.3, 0)]
    with p.at(yaw=90):
        p.extrude(CONCRETE, outline, -1.1, 1.1)
    for yaw in (0, 180):
        with p.at(yaw=yaw):
            p.panel(HAZARD, (0, 0.52, -0.125), (2.1, 0.24), pitch=4.6)


@kit.prop(collider="solid", width=2)
def blast_wall(p):
    with p.at(yaw=90):
        p.extrude(
            CONCRETE,
            [(-0.6, 0), (-0.6, 0.3), (-0.18, 0.55), (-0.14, 3.8), (0.14, 3.8), (0.18, 0.55), (0.6, 0.3), (0.6, 0)],
            -0.97,
            0.97,
        )
    p.panel(HAZARD, (0, 3.1, -0.165), (1.94, 0.35))


@kit.prop(collider="fence")
def sawhorse(p):
    for _ in p.both_sides():
        for z in (-0.32, 0.32):
            p.rod(OLD_WOOD, (0.8, 0, z), (0.8, 1.05, 0), 0.045, sides=4)
    for stripe in range(7):
        p.box((RED, WHITE)[stripe % 2], (stripe * 0.3 - 0.9, 0.78, -0.09), (0.3, 0.22, 0.04))
    p.rod(Finish("plain", 0xFFA020, glow=0.8), (0.8, 1.15, -0.04), (0.8, 1.15, 0.04), 0.09, sides=8)


@kit.prop(collider="fence")
def hedgehog(p):
    for yaw in (0, 120, 240):
        with p.at(yaw=yaw):
            p.rod(RUST, (0.05, 0, -0.7), (0.05, 1.1, 0.7), 0.07, sides=4)


@kit.prop(collider="fence")
def razor_wire(p):
    turns = np.linspace(0, 2 * np.pi * 7, 50)
    p.pipe(STEEL, [(t * 0.068 - 1.5, 0.38 + 0.38 * np.sin(t), 0.38 * np.cos(t)) for t in turns], 0.012, sides=3)
    for x in (-1.5, 1.5):
        for z in (-0.45, 0.45):
            p.rod(OLD_WOOD, (x, 0, z), (x, 1, -z * 0.7), 0.04, sides=4)


@kit.prop(collider="fence", width=3)
def fence(p):
    p.panel(Finish("chainlink"), (0, 0.05, 0), (3, 2.2), two_sided=True)
    p.pipe(STEEL, [(-1.5, 0, 0), (-1.5, 2.3, 0), (-1.5, 2.65, -0.25)], 0.04, sides=5)
    for y, z, radius in ((2.25, 0, 0.025), (2.45, -0.11, 0.008), (2.62, -0.23, 0.008)):
        p.rod(STEEL, (-1.5, y, z), (1.5, y, z), radius, sides=3, caps=False)


@kit.prop(collider="solid", width=4)
def hoarding(p):
    """A wall of scrap sheets, high enough to hide a giant."""
    for sheet, colour in enumerate((0x8A9498, 0x9A5E44, 0x5E7A78, 0xA8A490)):
        p.box(
            Finish("corrugated", colour),
            (sheet - 1.5, 0, sheet % 2 * 0.05),
            (1.08, 3.3 + p.vary(0.25), 0.04),
            roll=p.vary(2),
        )
    for y in (0.7, 2.4):
        p.box(OLD_WOOD, (0, y, -0.06), (4, 0.16, 0.06), roll=p.vary(2))


def warning_board(p, text, ink, paper):
    for x in (-0.75, 0.75):
        p.box(OLD_WOOD, (x, 0, 0.06), (0.09, 2.3, 0.09))
    p.box(IRON, (0, 1.2, 0), (1.9, 1.05, 0.03))
    p.sign(text, (0, 1.2, -0.02), (1.9, 1.05), ink, paper)


@kit.prop()
def floodlight(p):
    """Shines towards its front."""
    p.box(YELLOW, (0, 0.12, 0), (0.8, 0.6, 1.1), 0.06)
    p.box(IRON, (0, 0, 0), (0.9, 0.12, 0.9))
    p.rod(STEEL, (0, 0.7, 0), (0, 4, 0), 0.05)
    p.box(IRON, (0, 3.9, 0), (1.1, 0.06, 0.06))
    for x in (-0.35, 0.35):
        with p.at(x, 3.85, -0.12, pitch=-25):
            p.box(IRON, (0, 0, 0), (0.5, 0.38, 0.2), 0.03)
            p.panel(COLD_GLOW, (0, 0.04, -0.105), (0.42, 0.28))
    p.lamp((0, 4, -0.7), 0xFFF0D4, reach=13, power=1.3, halo=1.5)
    p.solid((0, 0, 0), (0.8, 0.72, 1.1))


@kit.prop()
def flare(p):
    p.rod(RED, (-0.12, 0.025, 0), (0.1, 0.025, 0), 0.02)
    p.lump(RED_GLOW, (0.13, 0, 0), (0.09, 0.08, 0.09))
    p.lamp((0.13, 0.35, 0), 0xFF3820, reach=6, power=1.8, halo=0.7)


@kit.prop()
def tent(p):
    outline = [(-2.2, 0), (-2.05, 1.7), (0, 2.9), (2.05, 1.7), (2.2, 0)]
    p.loft(
        CANVAS._replace(tinted=True), [[(x, y * (1 - rib % 2 * 0.04), rib - 3) for x, y in outline] for rib in range(7)]
    )
    p.face(BLACK, [(-0.65, 0, -3.01), (0, 1.95, -3.01), (0.65, 0, -3.01)])
    p.sign("MEDICAL", (0, 2, -3.02), (1.3, 0.32), 0xB82820, 0xD8D8D0)
    for z in (-3, -1, 1, 3):
        p.pipe(darker(CANVAS, 0.55), [(x, y, z) for x, y in outline], 0.035, sides=4)
    for _ in p.both_sides():
        p.pipe(
            darker(CANVAS, 1.15), [(0.04, 1.95, -3.04), (0.5, 1, -3.06), (0.72, 0, -3.05)], [0.03, 0.1, 0.07], sides=5
        )
        p.panel(Finish("cloth", 0x30362C), (1.4, 1, -3.01), (0.6, 0.5))
        p.rod(BURLAP, (2.05, 1.7, -3), (2.8, 0, -3.8), 0.012, sides=3)
    p.solid((0, 0, 0), (4.2, 1.8, 6))
    p.solid((0, 1.8, 0), (1.6, 0.7, 6))


@kit.prop(collider="fence")
def jerrycans(p):
    for x, yaw, finish in ((-0.22, 80, RED), (0, 95, OLIVE), (0.38, 20, RED)):
        with p.at(x, 0, 0, yaw):
            p.box(finish, (0, 0, 0), (0.34, 0.42, 0.16), 0.03)
            p.pipe(finish, [(-0.12, 0.41, 0), (-0.1, 0.48, 0), (0.05, 0.48, 0), (0.06, 0.41, 0)], 0.014, sides=4)
            p.rod(IRON, (0.11, 0.4, 0), (0.15, 0.47, 0), 0.03)


@kit.prop(collider="fence")
def radio_table(p):
    p.box(WOOD, (0, 0.72, 0), (1.5, 0.05, 0.7))
    for x in (-0.6, 0.6):
        for z in (-0.3, 0.3):
            p.rod(IRON, (x, 0, z), (x, 0.72, -z), 0.02, sides=4)
    p.box(OLIVE, (-0.3, 0.77, 0.1), (0.6, 0.32, 0.3), 0.02)
    p.panel(Finish("plain", 0x90F0A0, glow=1), (-0.4, 0.96, -0.055), (0.26, 0.07))
    for x in (-0.48, -0.32, -0.13):
        p.rod(RUBBER, (x, 0.86, -0.08), (x, 0.86, 0), 0.035)
    p.rod(IRON, (-0.55, 1.05, 0.15), (-0.6, 2.3, 0.15), 0.007, sides=3)
    p.box(Finish("plain", 0xC8C0A0), (0.2, 0.77, -0.08), (0.4, 0.005, 0.32), yaw=15)
    with p.at(0.55, 0.77, 0.12):
        lantern(p)


@kit.prop(collider="fence")
def cot(p):
    p.box(CANVAS, (0, 0.36, 0), (1.9, 0.05, 0.7))
    for x in (-0.8, 0.8):
        for z in (-0.33, 0.33):
            p.rod(STEEL, (x, 0, z), (x, 0.36, -z), 0.018, sides=4)
    p.lump(Finish("cloth", 0x7A4038), (-0.25, 0.4, 0), (1.4, 0.17, 0.75), 0.2, smooth=True)
    p.lump(Finish("cloth"), (0.7, 0.4, 0), (0.38, 0.12, 0.55), 0.1, smooth=True)


# Clutter


@kit.prop(collider="solid")
def crate(p):
    p.box(WOOD, (0, 0, 0), (0.84, 0.86, 0.84))
    batten = darker(WOOD, 0.8)
    for y in (0, 0.79):
        p.box(batten, (0, y, 0), (0.9, 0.1, 0.9))
    for yaw in (0, 90, 180, 270):
        with p.at(yaw=yaw):
            p.rod(batten, (0.4, 0.1, 0.4), (0.4, 0.8, 0.4), 0.07, sides=4, caps=False)
            p.rod(batten, (-0.36, 0.12, -0.41), (0.36, 0.77, -0.41), 0.05, sides=4, caps=False)


@kit.prop(collider="solid")
def crates(p):
    for x, y, z in ((-0.5, 0, 0), (0.5, 0, 0.1), (-0.1, 0.89, 0.05)):
        with p.at(x, y, z, yaw=p.vary(14)):
            crate(p)


@kit.prop(collider="solid")
def supplies(p):
    for x, y, yaw in ((0, 0, 0), (0.05, 0.42, 9)):
        with p.at(x, y, 0, yaw):
            p.box(OLIVE, (0, 0, 0), (1.2, 0.4, 0.62), 0.03)
            for strap in (-0.42, 0.42):
                p.box(IRON, (strap, 0, 0), (0.06, 0.42, 0.65))
            p.sign("RELIEF SUPPLIES", (0, 0.1, -0.315), (0.7, 0.18), 0xD8D0B0, 0x4E5638)


@kit.prop(collider="solid")
def barrel(p, finish=PAINT):
    rib = [(0.29, -0.025), (0.31, 0), (0.29, 0.025)]
    profile = [(0.3, 0), *((radius, y + at) for at in (0.3, 0.6) for radius, y in rib), (0.3, 0.9)]
    p.lathe(lambda ring, side: darker(finish, 0.7) if side < 0 else finish, (0, 0, 0), profile)


@kit.prop(collider="solid")
def barrels(p):
    for x, z, finish in ((-0.35, 0, BLUE), (0.33, 0.1, RED), (0, 0.62, RUST)):
        with p.at(x, 0, z, yaw=x * 200):
            barrel(p, finish)
    with p.at(0.75, 0.3, -0.55, yaw=20, roll=90):
        barrel(p, YELLOW)


@kit.prop(collider="solid")
def fire_barrel(p):
    barrel(p, RUST)
    p.lump(EMBERS, (0, 0.9, 0), (0.52, 0.08, 0.52), 0.3)
    p.stain("scorch", 0, 0, (1.8, 1.8))
    p.fire((0, 0.92, 0), 0.6)


@kit.prop()
def pallet(p):
    for x in (-0.52, 0, 0.52):
        p.box(OLD_WOOD, (x, 0, 0), (0.1, 0.1, 1.2))
    for z in np.linspace(-0.52, 0.52, 5):
        p.box(WOOD, (0, 0.1, z), (1.15, 0.03, 0.16))


@kit.prop(collider="fence")
def barricade(p):
    """Furniture and boards, nailed together in a hurry."""
    with p.at(-0.6, 0, 0.2, yaw=15):
        crate(p)
    with p.at(0.7, 0.58, -0.15, yaw=-8, pitch=-72):
        pallet(p)
    for y, roll in ((0.3, 14), (0.85, -9)):
        p.box(OLD_WOOD, (0, y, -0.45), (2.6, 0.17, 0.04), roll=roll)


@kit.prop()
def tyre(p):
    p.lathe(RUBBER, (0, 0, 0), [(0.28, 0), (0.36, 0.05), (0.36, 0.17), (0.28, 0.22), (0.2, 0.2), (0.19, 0.06)])


@kit.prop(collider="solid")
def tyres(p):
    for level in range(4):
        with p.at(p.vary(0.06), level * 0.22, p.vary(0.06)):
            tyre(p)


@kit.prop()
def cone(p):
    p.box(RUBBER, (0, 0, 0), (0.38, 0.03, 0.38))
    p.lathe(
        lambda ring, _: WHITE if ring == 1 else ORANGE,
        (0, 0.03, 0),
        [(0.14, 0), (0.095, 0.25), (0.07, 0.39), (0.03, 0.6)],
        8,
    )


@kit.prop()
def bin_bags(p):
    for x, z, colour in ((-0.4, 0, 0x2C3034), (0.2, -0.15, 0x384438), (0.05, 0.4, 0x2C3034), (0.7, 0.25, 0x4A5460)):
        height = 0.55 + p.vary(0.12)
        p.lump(Finish("cloth", colour), (x, 0, z), (0.7, height, 0.65), 0.2, 6, smooth=True)
        p.rod(Finish("cloth", colour), (x, height - 0.05, z), (x + 0.05, height + 0.12, z), 0.02, 0.07, sides=3)


@kit.prop()
def cartons(p):
    card = Finish("plain", 0xA8845A)
    for base, size in (
        ((0, 0, 0), (0.6, 0.42, 0.5)),
        ((0.62, 0, -0.15), (0.42, 0.3, 0.4)),
        ((0.05, 0.42, 0), (0.4, 0.3, 0.36)),
    ):
        with p.at(*base, yaw=p.vary(30)):
            p.box(darker(card, 1 + p.vary(0.15)), (0, 0, 0), size)
            p.box(darker(card, 1.25), (0, size[1] * 0.6, 0), (0.07, size[1] * 0.4 + 0.004, size[2] + 0.008))


@kit.prop(collider="solid")
def dumpster(p):
    p.box(GREEN, (0, 0.15, 0), (1.8, 1.05, 0.95), 0.03, taper=(1.06, 1.2))
    p.box(darker(GREEN, 0.8), (0, 1.08, 0), (2, 0.1, 1.22))
    p.box(RUBBER, (-0.48, 1.2, 0), (0.94, 0.05, 1.2))
    p.box(RUBBER, (0.48, 1.42, 0.05), (0.94, 0.05, 1.2), pitch=22)
    for x in (-0.7, 0.7):
        p.rod(RUBBER, (x, 0.08, -0.42), (x, 0.08, 0.42), 0.08)
    p.stain("shadow", 0, 0, (2.8, 2))


@kit.prop(collider="solid")
def container(p):
    p.box(Finish("corrugated", tinted=True), (0, 0.02, 0), (6, 2.55, 2.36))
    frame = darker(PAINT, 0.8)
    for z in (-1.16, 1.16):
        for y in (0, 2.46):
            p.box(frame, (0, y, z), (6, 0.14, 0.12))
        for x in (-2.97, 2.97):
            p.box(frame, (x, 0, z), (0.16, 2.61, 0.16))
    for z in (-0.75, -0.25, 0.25, 0.75):
        p.rod(STEEL, (3.04, 0.1, z), (3.04, 2.5, z), 0.025, sides=4, caps=False)


def chunks(p, count, spread, size, height_at=lambda radius: 0):
    for _ in range(count):
        x, z = p.rng.normal(0, spread * 0.45, 2)
        finish = p.pick([CONCRETE, CONCRETE, BRICK, darker(CONCRETE, 0.75)])
        extent = size * p.rng.uniform(0.4, 1) * np.array([1.4, 0.55, 0.9])
        base = (x, height_at(np.hypot(x, z)) - extent[1] * 0.2, z)
        p.box(finish, base, extent, taper=(0.8, 0.7), yaw=p.vary(90), pitch=p.vary(22), roll=p.vary(22))


@kit.prop()
def debris(p):
    chunks(p, 11, 1.3, 0.24)
    p.box(OLD_WOOD, (0.3, 0.02, 0.2), (1.3, 0.03, 0.14), yaw=35, roll=3)
    p.stain("dust", 0, 0, (3.2, 3.2))


@kit.prop()
def papers(p):
    """As large as a decal, to be scattered with them."""
    for _ in range(7):
        with p.at(p.vary(0.55), 0.012, p.vary(0.55), yaw=p.vary(180), roll=p.vary(5)):
            sheet = darker(Finish("plain", 0xA8A498), 1 + p.vary(0.2))
            p.panel(sheet, (0, 0, 0), (0.1, 0.07), pitch=88)
            p.panel(sheet, (0, 0, 0), (0.1, 0.07), two_sided=True, pitch=-p.rng.uniform(68, 88))


@kit.prop()
def litter(p):
    """Tins and bottles, as large as a decal."""
    for _ in range(3):
        with p.at(p.vary(0.5), 0.018, p.vary(0.5), yaw=p.vary(180)):
            p.rod(p.pick([RED, STEEL, BLUE]), (0, 0, 0), (0.06, 0, 0), 0.018)
        with p.at(p.vary(0.5), 0.018, p.vary(0.5), yaw=p.vary(180)):
            bottle = Finish("plain", p.pick([0x2C5430, 0x5A3818]))
            p.pipe(bottle, [(x, 0, 0) for x in (0, 0.08, 0.1, 0.135)], [0.018, 0.018, 0.007, 0.006], sides=5, caps=True)


@kit.prop()
def crater(p):
    """Shallow enough to be walked over."""
    p.stain("scorch", 0, 0, (6.5, 6.5))
    p.stain("crack", 0, 0, (6, 6))
    for x, z in circle(13):
        with p.at(yaw=np.degrees(np.arctan2(x, z)) + p.vary(8)), p.at(
            0, -0.07, 1.3 + p.vary(0.2), p.vary(20), -p.rng.uniform(8, 24)
        ):
            p.box(Finish("asphalt"), (0, 0, 0), (0.62, 0.13, 0.5 + p.vary(0.15)), 0.04, taper=(0.85, 0.85))
    chunks(p, 14, 2.4, 0.18)


@kit.prop()
def rubble(p):
    p.lump(Finish("gravel", 0xE8E0D8), (0, 0, 0), (3.8, 1.0, 3.6), 0.22, 9)
    chunks(p, 26, 2.1, 0.7, lambda radius: np.interp(radius, (0, 1.3, 2), (1, 0.7, 0)))
    for _ in range(4):
        x, z = p.vary(1), p.vary(1)
        p.pipe(RUST, [(x, 0.5, z), (x * 1.2, 1.3, z), (x * 1.5 + p.vary(0.3), 1.6, z * 1.4)], 0.02, sides=3)
    p.stain("dust", 0, 0, (7, 7))
    p.solid((0, 0, 0), (2.9, 0.8, 2.9))


@kit.prop()
def corpse(p):
    skin, shirt, trousers = Finish("plain", 0x8E9480), Finish("cloth", 0x8A8478, tinted=True), Finish("cloth", 0x38445A)
    with p.at(scale=(1, 0.62, 1)):
        p.pipe(
            shirt,
            [(-0.05, 0.17, 0), (0.2, 0.18, 0), (0.45, 0.2, 0), (0.56, 0.18, 0)],
            [0.18, 0.18, 0.22, 0.1],
            caps=True,
        )
    p.lump(Finish("cloth", 0x40302A), (0.7, 0, 0.02), (0.25, 0.21, 0.2), 0.05, smooth=True)
    for knee, foot in (((-0.48, 0.08, 0.12), (-0.9, 0.06, 0.14)), ((-0.36, 0.08, -0.34), (-0.76, 0.06, -0.26))):
        p.pipe(trousers, [(0, 0.1, np.sign(knee[2]) * 0.08), knee, foot], [0.1, 0.075, 0.055], sides=5)
        p.box(RUBBER, (foot[0] - 0.03, 0, foot[2] - 0.05), (0.1, 0.1, 0.25), 0.02)
    for elbow, hand in (((0.66, 0.06, -0.4), (0.98, 0.04, -0.36)), ((0.25, 0.06, 0.4), (-0.05, 0.04, 0.42))):
        p.rod(shirt, (0.46, 0.12, np.sign(elbow[2]) * 0.17), elbow, 0.065, 0.055, sides=5)
        p.rod(skin, elbow, hand, 0.045, 0.035, sides=5)
    p.stain("blood", 0.45, 0, (1.9, 1.7))


@kit.prop()
def body_bag(p):
    with p.at(scale=(1, 0.6, 1)):
        spine = [(x, 0.2, 0) for x in (-0.95, -0.85, -0.4, 0.1, 0.5, 0.66, 0.82, 0.95)]
        p.pipe(Finish("cloth", 0xC4C4BC), spine, [0.1, 0.22, 0.2, 0.27, 0.3, 0.16, 0.2, 0.06], caps=True)
    p.stain("blood", 0.3, -0.1, (1.2, 1.2))


@kit.prop()
def suitcase(p):
    p.box(Finish("cloth", 0xA09890, tinted=True), (0, 0, 0), (0.7, 0.24, 0.48), 0.05)
    p.box(RUBBER, (0, 0.1, 0), (0.71, 0.025, 0.49))
    p.pipe(RUBBER, [(-0.1, 0.12, -0.24), (-0.08, 0.12, -0.3), (0.08, 0.12, -0.3), (0.1, 0.12, -0.24)], 0.015, sides=3)


# Plants


@kit.prop()
def weeds(p):
    for _ in range(14):
        with p.at(p.vary(0.22), 0, p.vary(0.22), yaw=p.vary(180)):
            blade = [(-0.022, 0, 0), (0, p.rng.uniform(0.2, 0.5), p.rng.uniform(0.05, 0.25)), (0.022, 0, 0)]
            p.face(
                Finish("plain", p.pick([0x646C44, 0x8A8058, 0x525C3C])), blade, normals=[(0, 1, 0)] * 3, two_sided=True
            )


def foliage(p, centre, size, colour):
    for yaw, pitch in ((0, 15), (60, -25), (120, 30)):
        with p.at(*centre, yaw=yaw + p.vary(25), pitch=pitch):
            corners = np.array([(-1, -1, 0), (-1, 1, 0), (1, 1, 0), (1, -1, 0)])
            finish = darker(Finish("leaves", colour), 1 + p.vary(0.18))
            p.face(finish, corners * size / 2, (corners[:, :2] + 1) / 2, corners * 0.5 + (0, 1, 0), two_sided=True)


def bough(p, length, radius, depth, leaf_colour):
    tip = (p.vary(0.12) * length, length, p.vary(0.12) * length)
    p.pipe(
        Finish("cloth", 0x54483C),
        [(0, 0, 0), (0, length / 2, 0), tip],
        np.array([1, 0.8, 0.66]) * radius,
        3 + depth // 2 * 3,
    )
    if leaf_colour and depth < 2 and p.rng.random() < 0.8:
        foliage(p, tip, 2.3, leaf_colour)
    forks = 0 if depth == 0 else 2 if depth == 1 else 3
    for fork in range(forks):
        with p.at(*tip, yaw=fork * 360 / forks + p.vary(40), pitch=p.rng.uniform(22, 48)):
            bough(p, length * p.rng.uniform(0.6, 0.8), radius * 0.6, depth - 1, leaf_colour)


def tree(p, leaf_colour):
    bough(p, 2.7, 0.22, 3, leaf_colour)
    p.solid((0, 0, 0), (0.35, 2.7, 0.35))


@kit.prop()
def bush(p):
    for x, z in ((-0.45, 0), (0.4, 0.15), (0, -0.25)):
        foliage(p, (x, 0.45, z), 1.5, 0x58643E)


@kit.prop()
def ivy(p):
    """Climbs a wall that stands behind it."""
    for _ in range(16):
        y = p.rng.uniform(0, 4.2)
        finish = darker(Finish("leaves", 0x56643A), 1 + p.vary(0.2))
        with p.at(p.vary(1.7 - y * 0.3), y, -p.rng.uniform(0.06, 0.25), roll=p.vary(180)):
            p.panel(finish, (0, -0.7, 0), (1.4, 1.4), (0, 0, 1, 1))


# The far distance


def tower(p, colour, tiers):
    """`tiers` are (width, height), bottom first. The top is broken off."""
    y = 0
    for width, height in tiers:
        p.box(Finish("storeys", colour), (0, y, 0), (width, height, width))
        y += height
        p.box(darker(CONCRETE, 0.8), (0, y - 0.6, 0), (width + 0.6, 0.9, width + 0.6))
    for x in (-width / 3, 0):
        p.box(
            Finish("storeys", colour), (x, y, p.vary(width / 6)), (width / 3, 3 * p.rng.integers(1, 4) - 1, width * 0.6)
        )
    p.rod(IRON, (width / 3, y, 0), (width / 3, y + 11, 0), 0.3, 0.08, sides=3)


@kit.prop(grain=60)
def skyline(p):
    """A ring of towers 175 m around the origin, to close an outdoor horizon."""
    for angle in np.arange(-140, 141, 6.5):
        with p.at(yaw=angle + p.vary(2)), p.at(0, 0, 175 + p.vary(25), yaw=p.vary(45)):
            height = 3 * p.rng.integers(3, 13)
            tiers = [(18, height), (12, 3 * p.rng.integers(2, 5))][: p.rng.integers(1, 3)]
            tower(p, p.pick([0xB8B4AC, 0x8C98A4, 0xA89484]), tiers)
    for angle in np.arange(-140, 141, 8.0):
        with p.at(yaw=angle), p.at(0, -3, 140 + p.vary(6), yaw=p.vary(12)):
            p.box(Finish("storeys", p.pick([0x908C84, 0x8C7468])), (0, 0, 0), (22, 3 * p.rng.integers(3, 7), 12))


@kit.prop(grain=90)
def hills(p):
    """A ring of hills 170 m around the origin, to close an outdoor horizon."""
    ridge = 13 + np.convolve(p.rng.normal(0, 9, 66), [0.3, 0.4, 0.3], "valid")
    slopes = [(150, np.zeros(64) - 1), (175, ridge * 0.55 + p.rng.normal(0, 1, 64)), (205, ridge + 3)]
    rings = [[(x * radius, y, z * radius) for (x, z), y in zip(circle(64), heights)] for radius, heights in slopes]
    p.loft(Finish("plain", 0x3C4440), rings, smooth=True, caps=(False, False), inside=True)


kit.add("bread_lorry", vehicles.lorry, "GOLDEN CRUST\nBAKERY", 0x7A3020, 0xD8B868)
for model in vehicles.ALL:
    kit.add(model.__name__, model)
kit.add("quarantine_sign", warning_board, "QUARANTINE\nKEEP OUT", 0x1C1C1C, 0xD8AC28)
kit.add("shelter_sign", warning_board, "SHELTER\nHOLD THE LINE", 0xE8E4D8, 0x3A6448)
kit.add("tree", tree, 0x5A6440)
kit.add("autumn_tree", tree, 0x946838)
kit.add("dead_tree", tree, None)
kit.add("tower", tower, 0xB8B4AC, [(18, 33), (12, 12)], grain=20)
for decal in sheets.DECALS:
    if decal != "papers":
        kit.add(decal, lambda p, kind: p.stain(kind, 0, 0, (1, 1), 0xD8D4C8), decal)
    kit.add(f"wall_{decal}", lambda p, kind: p.decal(kind, (0, 0, -0.02), (1, 1)), decal)
kit.save()
