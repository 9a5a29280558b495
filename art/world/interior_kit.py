"""What any public building holds: lamps, doors, ducts, seats and notices.

What hangs from a ceiling has its origin there. What is fixed to a wall has its back at z = 0.
"""

import numpy as np

from world.finishes import *
from world.fittings import *
from world.kit import Kit
from world.paint import font

kit = Kit("interior")

# Lamps


def tubes(p, finish):
    p.box(STEEL, (0, -0.08, 0), (1.5, 0.08, 0.36))
    for z in (-0.09, 0.09):
        p.rod(finish, (-0.68, -0.12, z), (0.68, -0.12, z), 0.04, sides=4)


@kit.prop(grounded=False)
def strip_light(p):
    tubes(p, COLD_GLOW)
    p.lamp((0, -0.25, 0), TUBE_LIGHT, reach=6, power=1.15, halo=0.55)


@kit.prop(grounded=False)
def dead_light(p):
    tubes(p, darker(PLASTIC, 0.7))


@kit.prop(grounded=False)
def dangling_light(p):
    with p.at(0, -0.4, 0, roll=30):
        tubes(p, WARM_GLOW)
    p.rod(RUBBER, (-0.62, -0.76, 0), (-0.7, 0, 0), 0.01, sides=3)
    p.lamp((0, -0.55, 0), BULB_LIGHT, reach=6.5, power=2, halo=0.7)


@kit.prop(grounded=False)
def pendant(p):
    p.rod(IRON, (0, -2, 0), (0, 0, 0), 0.018, sides=4, caps=False)
    p.lathe(GREEN, (0, -2.3, 0), [(0.42, 0), (0.3, 0.18), (0.08, 0.28), (0.07, 0.4)])
    p.lathe(WARM_GLOW, (0, -2.44, 0), [(0.06, 0), (0.17, 0.06), (0.18, 0.15)], sides=8)
    p.lamp((0, -2.45, 0), BULB_LIGHT, reach=7.5, power=1.9, halo=0.8, beam=0.35)


def caged_lamp(p, glass, colour, power):
    p.box(IRON, (0, -0.04, -0.03), (0.36, 0.26, 0.06))
    p.box(glass, (0, 0, -0.12), (0.28, 0.18, 0.14), 0.04)
    for x in (-0.06, 0.06):
        p.box(IRON, (x, -0.01, -0.12), (0.015, 0.2, 0.16))
    p.lamp((0, 0.1, -0.5), colour, reach=5.5, power=power, halo=0.6)


kit.add("wall_lamp", caged_lamp, WARM_GLOW, BULB_LIGHT, 1.7, grounded=False)
kit.add("alarm_lamp", caged_lamp, RED_GLOW, 0xFF2410, 1.5, grounded=False)


@kit.prop(collider="fence")
def work_light(p):
    for yaw in (0, 120, 240):
        with p.at(yaw=yaw):
            p.rod(YELLOW, (0, 0, 0.45), (0, 0.8, 0), 0.02, sides=4)
    p.rod(IRON, (0, 0.7, 0), (0, 1.9, 0), 0.02, sides=4)
    with p.at(0, 1.85, 0, pitch=-15):
        p.box(YELLOW, (0, 0, 0), (0.44, 0.32, 0.16), 0.03)
        p.panel(WARM_GLOW, (0, 0.04, -0.085), (0.36, 0.23))
    p.pipe(ORANGE, [(0, 0.7, 0), (0.2, 0.02, 0.1), (0.9, 0.02, 0.5), (1.2, 0.02, 1.3)], 0.012, sides=3)
    p.lamp((0, 2.1, -0.4), BULB_LIGHT, reach=7.5, power=2, halo=0.6)


# Overhead


@kit.prop(grounded=False, width=4)
def duct(p):
    p.box(STEEL, (0, -0.55, 0), (4, 0.45, 0.7))
    for x in (-1.95, 0):
        p.box(IRON, (x, -0.58, 0), (0.06, 0.58, 0.76))
    for slat in range(4):
        p.panel(BLACK, (1, -0.48 + slat * 0.08, -0.355), (0.7, 0.045))


@kit.prop(grounded=False, width=4)
def pipes(p):
    for finish, y, radius in ((RED, 0, 0.06), (STEEL, 0.22, 0.1), (GREEN, 0.42, 0.045)):
        p.rod(finish, (-2, y, -0.16), (2, y, -0.16), radius, caps=False)
        p.rod(IRON, (0.9, y, -0.16), (1, y, -0.16), radius + 0.03)
    p.box(IRON, (-1, -0.12, -0.05), (0.06, 0.66, 0.1))


@kit.prop(grounded=False, width=4)
def cables(p):
    for y, colour in ((0, 0x2A2A2C), (0.14, 0x7A4028), (0.28, 0x2A2A2C), (0.42, 0x4A5660)):
        p.pipe(Finish("plain", colour), slack((-2, y, -0.08), (2, y, -0.08), 0.12 + p.vary(0.09), 4), 0.028, sides=3)
    p.box(IRON, (2, -0.1, -0.06), (0.06, 0.62, 0.12))


@kit.prop(grounded=False)
def torn_ceiling(p):
    p.box(BLACK, (0, -0.015, 0), (1.8, 0.01, 1.2))
    p.box(darker(PLASTIC, 0.8), (0.72, -0.29, 0), (0.66, 0.03, 1.15), roll=58)
    for _ in range(3):
        p.pipe(RUBBER, slack((-0.8, 0, p.vary(0.5)), (p.vary(0.4), 0, p.vary(0.5)), 0.55 + p.vary(0.3)), 0.012, sides=3)


@kit.prop()
def fallen_panels(p):
    for layer in range(4):
        base = (p.vary(0.7), 0.02 + layer * 0.012, p.vary(0.7))
        p.box(darker(PLASTIC, 0.7 + p.vary(0.1)), base, (0.55, 0.02, 0.5 + p.vary(0.3)), yaw=p.vary(90), roll=p.vary(5))
    p.stain("dust", 0, 0, (2.8, 2.8))


# Doors


def door_leaf(p, width, height):
    """Hinged at the origin."""
    p.box(PAINT, (width / 2, 0.02, 0), (width, height, 0.06))
    for z, yaw in ((-0.035, 0), (0.035, 180)):
        with p.at(width / 2, 0, z, yaw):
            p.panel(CHROME, (0, 0.05, 0), (width - 0.08, 0.28))
            p.panel(CHROME, (0, 1, 0), (width - 0.2, 0.07))
            p.panel(GLASS, (0, 1.35, 0), (width * 0.4, 0.6))


def door_frame(p, width, height, depth):
    for x in (-width / 2, width / 2):
        p.box(IRON, (x, 0, 0), (0.16, height, depth))
    p.box(IRON, (0, height - 0.06, 0), (width + 0.16, 0.16, depth))


@kit.prop()
def door(p):
    door_frame(p, 1.2, 2.25, 0.24)
    with p.at(-0.55, 0, -0.06):
        door_leaf(p, 1.1, 2.2)


@kit.prop()
def barred_doors(p):
    door_frame(p, 2.2, 2.35, 0.24)
    for _ in p.both_sides():
        with p.at(-1.04, 0, -0.06):
            door_leaf(p, 1.03, 2.3)
    for y, roll in ((0.7, 9), (1.2, -7), (1.75, 12)):
        p.box(WOOD, (0, y, -0.15), (2.6, 0.17, 0.04), roll=roll)
    p.decal("hands", (0.5, 0.9, -0.18), (0.7, 0.7))


@kit.prop()
def doorway(p):
    """For an opening 3 m square in a wall that stands at z = 0. Its doors are flung back against the wall."""
    door_frame(p, 3, 3, 0.44)
    for side in p.both_sides():
        with p.at(1.55, 0, -0.24, yaw=14 + side * 6):
            door_leaf(p, 1.35, 2.85)


@kit.prop()
def lift(p):
    door_frame(p, 1.7, 2.3, 0.3)
    p.panel(BLACK, (0, 0, -0.04), (1.6, 2.3))
    for x in (-0.43, 0.55):
        p.box(CHROME, (x, 0, -0.06), (0.85 - (x > 0) * 0.3, 2.25, 0.05))
    framed(p, "B  G  1  2  3", (0, 2.5, 0), (0.9, 0.2), 0xFFA030, 0x181410, glow=0.8)
    p.decal("blood_spray", (-0.3, 0.5, -0.095), (1.1, 1.4))


@kit.prop(width=2, collider="solid", grain=1.5)
def glazing(p):
    """A bay of an outside wall, with the night behind it."""
    p.box(IRON, (1, 0, 0), (0.12, 3.6, 0.2))
    for y in (0, 0.9, 2.7, 3.5):
        p.box(IRON, (0, y, 0), (2, 0.1, 0.16))
    p.panel(Finish("glass", 0xB8D8FF, glow=0.9), (0, 0, 0), (2, 3.6))


@kit.prop(width=2, grounded=False)
def balustrade(p):
    p.rod(WOOD, (-1, 1.05, 0), (1, 1.05, 0), 0.05, sides=4, caps=False)
    p.box(IRON, (0, 0.1, 0), (2, 0.04, 0.04))
    for x in np.arange(-1, 1, 0.25):
        p.rod(IRON, (x, 0, 0), (x, 1.05, 0), 0.04 if x == -1 else 0.016, sides=3, caps=False)


# Furniture


@kit.prop(collider="fence")
def seats(p):
    p.box(IRON, (0, 0.33, 0), (2.2, 0.06, 0.08))
    for x in (-0.85, 0.85):
        p.pipe(IRON, [(x, 0, -0.28), (x, 0.35, 0), (x, 0, 0.3)], 0.03, sides=4)
    for x in np.arange(4) * 0.56 - 0.84:
        p.box(PAINT, (x, 0.4, -0.02), (0.48, 0.05, 0.46), 0.02)
        p.box(PAINT, (x, 0.47, 0.2), (0.48, 0.44, 0.05), 0.02, taper=(0.85, 1), pitch=10 + p.vary(3))
    p.stain("shadow", 0, 0, (2.8, 1.1))


def draw_snacks(pen, width, height):
    colours = ["#d84830", "#e8b838", "#4888c8", "#58a860", "#e8e0d0"]
    for shelf, slot in np.ndindex(5, 6):
        x, y = (slot + 0.2) * width / 6, (shelf + 0.25) * height / 5
        if (shelf * 7 + slot * 3) % 4:
            pen.rectangle([x, y, x + width / 10, y + height / 8], colours[(shelf * 2 + slot // 2) % 5])
        pen.line([(0, y + height / 8), (width, y + height / 8)], "#182024", 5)


@kit.prop(collider="solid")
def vending_machine(p):
    p.box(PAINT, (0, 0, -0.4), (1.05, 1.95, 0.8), 0.03)
    p.sign(draw_snacks, (-0.12, 0.55, -0.81), (0.68, 1.05), paper=0x6C8890, glow=0.6)
    p.sign("SUNNY COLA", (0, 1.65, -0.81), (0.92, 0.22), 0xFFF0D0, 0xB82820, glow=0.7)
    p.panel(BLACK, (-0.12, 0.2, -0.81), (0.68, 0.2))
    p.panel(CHROME, (0.37, 0.9, -0.81), (0.16, 0.55))
    p.lamp((0, 1.2, -1.3), 0xA8D8F0, reach=2.8, power=0.8, halo=0)


@kit.prop(collider="fence")
def waste_bin(p):
    p.lathe(lambda _, side: BLACK if side < 0 else PAINT, (0, 0, 0), [(0.2, 0), (0.25, 0.72), (0.27, 0.8), (0.2, 0.82)])


@kit.prop(collider="fence")
def pot_plant(p):
    p.lathe(Finish("concrete", 0xC08868), (0, 0, 0), [(0.22, 0), (0.33, 0.55), (0.28, 0.55)], sides=8)
    for frond in range(16):
        leaf = Finish("plain", p.pick([0x4C6438, 0x6C7040, 0x7A6838]))
        with p.at(0, 0.5, 0, yaw=frond * 137, scale=p.rng.uniform(0.6, 1.3)):
            p.face(leaf, [(0, 0, 0), (-0.09, 0.85, 0.3), (0.09, 0.85, 0.3)], two_sided=True)
            p.face(leaf, [(-0.09, 0.85, 0.3), (0, 0.75, 0.75), (0.09, 0.85, 0.3)], two_sided=True)


@kit.prop(collider="solid")
def lockers(p):
    p.box(darker(PAINT, 0.5), (0, 0, -0.24), (1.7, 1.95, 0.48))
    for index, x in enumerate(np.arange(4) * 0.42 - 0.82):
        with p.at(x, 0.1, -0.49, yaw=55 if index == 2 else 0):
            p.box(PAINT, (0.19, 0, 0), (0.38, 1.8, 0.02))
            for y in (1.5, 1.57, 1.64):
                p.panel(BLACK, (0.19, y, -0.015), (0.24, 0.03))
            p.panel(CHROME, (0.32, 0.85, -0.015), (0.04, 0.16))


@kit.prop()
def mattress(p):
    p.box(Finish("cloth", 0xA8B0B0), (0, 0, 0), (1.9, 0.14, 0.85), 0.05)
    p.lump(Finish("cloth", 0x7A5040, tinted=True), (-0.25, 0.1, 0), (1.3, 0.2, 0.95), 0.25, smooth=True)
    p.lump(Finish("cloth"), (0.68, 0.13, 0), (0.38, 0.12, 0.55), 0.1, smooth=True)


# On the walls, at their own height


@kit.prop(grounded=False)
def extinguisher(p):
    p.lathe(RED, (0, 0.8, -0.13), [(0.09, 0), (0.09, 0.42), (0.03, 0.5)], sides=8)
    p.pipe(RUBBER, [(-0.08, 1.36, -0.13), (0.1, 1.32, -0.13), (0.13, 0.95, -0.13)], 0.018, sides=4)
    p.sign("FIRE", (0, 1.5, -0.04), (0.36, 0.14), 0xF0E8D8, 0xB02820)


def draw_missing(pen, width, height):
    pen.text((width / 2, height * 0.12), "MISSING", "#902018", font(width * 0.2), "mm")
    pen.rectangle([width * 0.2, height * 0.24, width * 0.8, height * 0.7], "#8a8880")
    pen.ellipse([width * 0.37, height * 0.3, width * 0.63, height * 0.54], "#383430")
    pen.chord([width * 0.24, height * 0.54, width * 0.76, height * 0.86], 180, 360, "#383430")
    for y in (0.78, 0.85, 0.92):
        pen.line([(width * 0.15, height * y), (width * 0.85, height * y)], "#585450", 5)


@kit.prop(grounded=False)
def notice_board(p):
    p.box(darker(WOOD, 0.8), (0, 1.25, -0.03), (1.9, 1.05, 0.06))
    for index, (row, column) in enumerate(np.ndindex(2, 5)):
        base = (column * 0.35 - 0.7 + p.vary(0.04), 1.33 + row * 0.46 + p.vary(0.03), -0.065 - index * 0.002)
        p.sign(draw_missing, base, (0.28, 0.38), paper=p.pick([0xD8D4C4, 0xD8C888]), roll=p.vary(9))


@kit.prop(grounded=False)
def fuse_box(p):
    p.box(STEEL, (0, 1.1, -0.1), (0.7, 0.9, 0.2), 0.02)
    p.sign("DANGER\n600 VOLTS", (0, 1.55, -0.205), (0.44, 0.28), 0x1C1C1C, 0xD8AC28)
    p.panel(RED_GLOW, (0.2, 1.25, -0.205), (0.05, 0.05))
    for x in (-0.2, 0, 0.2):
        p.rod(IRON, (x, 2, -0.05), (x, 3.6, -0.05), 0.025, sides=4, caps=False)


@kit.prop(grounded=False)
def wall_clock(p):
    """Its origin is its middle."""
    p.rod(IRON, (0, 0, -0.08), (0, 0, 0), 0.36, sides=16)
    p.rod(PLASTIC._replace(glow=0.35), (0, 0, -0.09), (0, 0, 0), 0.31, sides=16)
    for hour in range(12):
        with p.at(z=-0.1, roll=hour * 30):
            p.panel(BLACK, (0, 0.22, 0), (0.025, 0.07))
    for roll, length in ((-55, 0.26), (110, 0.17)):
        p.panel(BLACK, (0, 0, -0.105), (0.03, length), roll=roll)


kit.add("exit_sign", wall_sign, "EXIT →", (0.8, 0.3), 0xE8FFE8, 0x188848, 0.8, grounded=False)
kit.add("curfew_poster", wall_sign, "BITTEN?\nTELL A\nWARDEN", (0.8, 1.1), 0x1C1C1C, 0xD8AC28, 0, grounded=False)
kit.add("calm_poster", wall_sign, "STAY\nCALM\nSTAY\nINSIDE", (0.8, 1.1), 0xE8E0CC, 0xA02820, 0, grounded=False)
kit.save()
