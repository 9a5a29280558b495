"""The ruined city: buildings, street furniture and a landmark for each layout."""

import numpy as np

from world import buildings, vehicles
from world.buildings import BURNT_WINDOWS, OFFICE_WINDOWS, Building, Shop
from world.finishes import *
from world.kit import Kit, circle

kit = Kit("city")

STONE = Finish("blocks", 0xD0C8B8)
GRAVESTONE = Finish("concrete", 0xC4C8BC)
SLATE = Finish("shutter", 0x565C66)
BRONZE = Finish("paint", 0x7CA094)
DARK_BRICK = Finish("brick", 0xB0B4BC)


def plaster(colour):
    return Finish("plaster", colour)


BUILDINGS = {
    "pharmacy": Building(plaster(0xC8C0A8), 10, 3, Shop("PHARMACY", 0x90FFB8, 0x3E6A58, glow=0.8), balconies=True),
    "diner": Building(BRICK, 10, 2, Shop("ROSIE'S DINER", 0xFFC890, 0x9A3A30, 0xA83830, glow=0.8)),
    "hardware": Building(DARK_BRICK, 10, 4, Shop("HARDWARE", 0xF0D060, 0x3C4C60), fire_escape=True, water_tank=True),
    "grocer": Building(plaster(0xC8A070), 8, 3, Shop("GROCERY", 0xF0E8D0, 0x4A6438, 0x3E7048)),
    "pawn_shop": Building(plaster(0x94A8B0), 8, 4, Shop("PAWN & LOAN", 0xF0C850, 0x4A3A48)),
    "laundry": Building(plaster(0xC09888), 8, 2, Shop("LAUNDRY", 0xA8E0FF, 0x40607C, 0x3C6090, glow=0.7)),
    "bar": Building(BRICK, 8, 3, Shop("LAST CALL", 0xFF80A0, 0x3A3034, glow=0.9), water_tank=True),
    "tenement": Building(BRICK, 12, 5, fire_escape=True),
    "flats": Building(plaster(0xB0B49C), 12, 4, balconies=True),
    "townhouse": Building(STONE, 8, 3),
    "burnt_house": Building(Finish("brick", 0x8C8C90), 10, 3, windows=BURNT_WINDOWS, trim=darker(CONCRETE, 0.6)),
    "bank": Building(STONE, 14, 5, Shop("UNION SAVINGS", 0xE8D8A0, 0x5A5C5C), OFFICE_WINDOWS, (2.2, 1.8)),
    "offices": Building(
        Finish("concrete", 0xD8E0E8), 14, 7, Shop("MERIDIAN", 0xD8E8F0, 0x485460), OFFICE_WINDOWS, (2.6, 1.9)
    ),
}
for name, building in BUILDINGS.items():
    kit.add(name, buildings.model, building, width=building.width, grain=4)
kit.add("ruin", buildings.ruin, BRICK, width=10, grain=5)
kit.add("pale_ruin", buildings.ruin, plaster(0xC0B49C), width=10, grain=5)


def broken_wall(p, wall):
    """The last of a house, still high enough to hide a giant."""
    top = [
        (2.5, 3.3),
        (2.1, 3.9),
        (1.3, 3.7),
        (0.9, 4.6),
        (0.2, 4.4),
        (-0.3, 5.5),
        (-1.2, 5.2),
        (-1.5, 6.3),
        (-2.5, 6.6),
    ]
    p.extrude(wall, [(-2.5, 0), (2.5, 0), *top], 0, 0.45)
    for x, kind in ((-1.2, "boarded"), (1.1, "burnt")):
        p.box(CONCRETE, (x, 0.95, 0.1), (1.45, 1.95, 0.3))
        p.window(kind, (x, 1.08, -0.06), (1.2, 1.7))
    p.box(CONCRETE, (-0.9, 3.3, -0.3), (3.2, 0.2, 0.7), roll=-3)
    p.decal("scorch", (0.7, 1.2, -0.08), (2.6, 2.6))
    p.lump(Finish("gravel", 0xE8E0D8), (0, 0, 0), (5.4, 0.65, 1.9), 0.25, 9)
    p.solid((0, 0, 0.22), (5, 3.7, 0.5))


kit.add("broken_wall", broken_wall, BRICK)
kit.add("pale_broken_wall", broken_wall, plaster(0xC0A888))

# Street furniture


@kit.prop()
def street_lamp(p):
    """Its arm reaches towards its front."""
    p.lathe(IRON, (0, 0, 0), [(0.15, 0), (0.13, 0.8), (0.08, 0.95)], sides=6)
    p.pipe(IRON, [(0, 0.9, 0), (0, 4.8, 0), (0, 5.5, -0.4), (0, 5.7, -1.4)], [0.075, 0.055, 0.045, 0.04])
    p.box(IRON, (0, 5.62, -1.7), (0.34, 0.15, 0.8), 0.06)
    p.box(WARM_GLOW, (0, 5.54, -1.75), (0.24, 0.08, 0.5))
    p.lamp((0, 5.35, -1.75), 0xFFB868, reach=10, power=2.2, halo=1.7, beam=0.3)
    p.fence((0, 0, 0), (0.25, 2, 0.25))


@kit.prop()
def park_lamp(p):
    p.lathe(IRON, (0, 0, 0), [(0.17, 0), (0.12, 0.6), (0.055, 0.8), (0.045, 3), (0.13, 3.1)], sides=6)
    p.box(WARM_GLOW, (0, 3.1, 0), (0.2, 0.4, 0.2), taper=(1.6, 1.6))
    p.box(IRON, (0, 3.5, 0), (0.44, 0.22, 0.44), taper=(0.1, 0.1))
    p.lamp((0, 3.3, 0), 0xFFC078, reach=10, power=1.8, halo=1.3)
    p.fence((0, 0, 0), (0.25, 2, 0.25))


@kit.prop()
def traffic_light(p):
    """Its arm reaches to the left."""
    p.pipe(STEEL, [(0, 0, 0), (0, 4.7, 0), (-0.6, 5.3, 0), (-5, 5.5, 0)], [0.11, 0.08, 0.07, 0.05])
    for x, y, roll in ((-4.6, 4.5, 0), (-2.7, 4.45, 14), (-0.25, 2.4, 0)):
        with p.at(x, y, -0.1, roll=roll):
            p.box(YELLOW, (0, 0, 0), (0.36, 1, 0.26), 0.04)
            for height, lens in ((0.8, RED_GLOW), (0.5, BLACK), (0.2, BLACK)):
                p.rod(lens, (0, height, -0.16), (0, height, 0), 0.11)
    p.sign("HARLOW ST", (-1.5, 4.9, -0.1), (1.4, 0.34), paper=0x2C6444)
    p.fence((0, 0, 0), (0.25, 2, 0.25))


@kit.prop(width=18)
def power_pole(p):
    """Its wires reach the next pole, 18 m to the right."""
    p.rod(OLD_WOOD, (0, 0, 0), (0, 8.2, 0), 0.15, 0.1)
    p.box(OLD_WOOD, (0, 7.4, 0), (0.1, 0.12, 2))
    p.rod(STEEL, (0, 6, -0.35), (0, 6.9, -0.35), 0.25, sides=8)
    for z in (-0.9, 0.3, 0.9):
        p.pipe(BLACK, [(t * 18, 7.55 - (4 + z) * t * (1 - t), z) for t in np.linspace(0, 1, 7)], 0.02, sides=3)
    p.fence((0, 0, 0), (0.3, 2, 0.3))


@kit.prop()
def stop_sign(p):
    with p.at(roll=7):
        p.rod(STEEL, (0, 0, 0), (0, 2.6, 0), 0.03, sides=4)
        p.extrude(RED, circle(8) * 0.4 + (0, 2.3), -0.05, -0.03)
        p.sign("STOP", (0, 2.17, -0.06), (0.64, 0.26), paper=0x9A2E24)


@kit.prop(collider="fence")
def hydrant(p):
    p.lathe(RED, (0, 0, 0), [(0.15, 0), (0.1, 0.07), (0.1, 0.52), (0.14, 0.55), (0.09, 0.68), (0.02, 0.75)], sides=8)
    p.rod(RED, (-0.19, 0.42, 0), (0.19, 0.42, 0), 0.055)


@kit.prop(collider="solid")
def post_box(p):
    p.extrude(BLUE, [(-0.28, 0.2), (-0.28, 1.05), (-0.15, 1.25), (0.15, 1.25), (0.28, 1.05), (0.28, 0.2)], -0.25, 0.25)
    p.panel(BLACK, (0, 0.95, -0.255), (0.36, 0.08))
    for x in (-0.24, 0.24):
        p.box(BLUE, (x, 0, 0), (0.06, 0.2, 0.48))


@kit.prop(collider="fence")
def litter_bin(p):
    p.lathe(Finish("corrugated", 0x8A9090), (0, 0, 0), [(0.24, 0), (0.29, 0.75), (0.31, 0.77), (0.05, 0.88)], sides=8)


@kit.prop(collider="fence")
def bench(p):
    for x in (-0.75, 0.75):
        p.pipe(IRON, [(x, 0, -0.25), (x, 0.42, -0.22), (x, 0.42, 0.2), (x, 0.9, 0.3)], 0.035, sides=4)
        p.rod(IRON, (x, 0, 0.28), (x, 0.42, 0.2), 0.035, sides=4)
    for y, z, pitch in ((0.44, -0.13, 0), (0.44, 0.07, 0), (0.6, 0.21, -78), (0.8, 0.25, -78)):
        p.box(WOOD, (0, y, z), (1.8, 0.04, 0.16), pitch=pitch)


@kit.prop(collider="fence")
def trolley(p):
    p.box(Finish("chainlink"), (0, 0.45, 0), (0.7, 0.5, 0.45), taper=(1.25, 1.15))
    p.pipe(STEEL, [(-0.44, 0.95, -0.26), (0.44, 0.95, -0.26), (0.44, 0.95, 0.26), (-0.44, 0.95, 0.26)], 0.015, sides=3)
    for z in (-0.23, 0.23):
        p.pipe(STEEL, [(-0.58, 1.05, z), (-0.3, 0.45, z), (-0.38, 0.08, z), (0.38, 0.08, z)], 0.018, sides=3)
    p.rod(RED, (-0.58, 1.05, -0.26), (-0.58, 1.05, 0.26), 0.022)


@kit.prop(collider="fence")
def bus_stop(p):
    for x in (-1.7, 0, 1.7):
        p.box(IRON, (x, 0, 0.6), (0.08, 2.4, 0.08))
    p.box(GREEN, (0, 2.4, 0), (3.8, 0.12, 1.6), 0.04, pitch=4)
    p.panel(GLASS, (-0.85, 0.4, 0.6), (1.6, 1.8), two_sided=True)
    p.box(IRON, (1.75, 0.2, 0), (0.12, 2.2, 1.25))
    for x, yaw in ((1.68, 90), (1.82, -90)):
        p.sign("STAY\nINSIDE\nSTAY\nALIVE", (x, 0.45, 0), (1.1, 1.75), 0x8A2018, 0xD8D0B8, glow=0.5, yaw=yaw)
    with p.at(z=0.2):
        bench(p)


@kit.prop(collider="fence", width=3)
def railings(p):
    p.box(STONE, (0, 0, 0), (3, 0.4, 0.3))
    p.box(STONE, (-1.5, 0, 0), (0.42, 1.75, 0.42), 0.05)
    for y in (0.55, 1.4):
        p.panel(IRON, (0, y, 0), (3, 0.04), two_sided=True)
    for x in np.arange(-1.15, 1.3, 0.23):
        p.rod(IRON, (x, 0.4, 0), (x, 1.65, 0), 0.025, 0.012, sides=3, caps=False)


@kit.prop(collider="solid")
def planter(p):
    p.box(CONCRETE, (0, 0, 0), (1.5, 0.5, 1.5), 0.06)
    p.lump(Finish("dirt"), (0, 0.48, 0), (1.4, 0.12, 1.4))


def billboard(p, text, ink, paper):
    for x in (-2.6, 2.2):
        p.truss(IRON, (x, 0, 0.3), (x, 7.5, 0.3), (0.4, 0, 0), 10, 0.035)
        p.fence((x + 0.2, 0, 0.3), (0.6, 2, 0.3))
    p.box(IRON, (0, 4.4, 0.1), (8.2, 3.6, 0.2))
    p.box(IRON, (0, 4.25, -0.3), (8.2, 0.08, 0.8))
    p.sign(text, (0, 4.5, -0.02), (8, 3.4), ink, paper, glow=0.2)


kit.add("billboard", billboard, "REMAIN CALM\nHELP IS COMING", 0xE8E0C8, 0x3A6480)
kit.add("cola_billboard", billboard, "SUNNY COLA\nFeel alive!", 0xF8ECC8, 0xB04030)

# Landmarks


def pointed_arch(p, finish, x, y, z, width, height):
    half = width / 2
    outline = [(-half, 0), (-half, height - width), (-half * 0.7, height - half * 0.8), (0, height)]
    p.face(finish, [(x + a, y + b, z) for a, b in outline + [(-a, b) for a, b in outline[-2::-1]]])


def clock(p, y, z, radius):
    p.rod(IRON, (0, y, z - 0.1), (0, y, z), radius * 1.13, sides=16)
    p.rod(Finish("plaster", 0xFFE8B0, glow=0.8), (0, y, z - 0.14), (0, y, z), radius, sides=16)
    for hour in range(12):
        with p.at(0, y, z - 0.17, roll=hour * 30):
            p.panel(BLACK, (0, radius * 0.72, 0), (radius * 0.07, radius * 0.2))
    for roll, length in ((28, 0.8), (-150, 0.55)):
        p.panel(BLACK, (0, y, z - 0.19), (radius * 0.09, radius * length), roll=roll)


@kit.prop(width=26, grain=4)
def town_hall(p):
    with p.at(z=2.5):
        buildings.model(p, Building(STONE, 26, 3, window_size=(1.4, 2)))
    pale = Finish("concrete", 0xFFF8EC)
    for stair in range(3):
        p.box(CONCRETE, (0, stair * 0.2, 0.6 + stair * 0.2), (14 - stair * 0.6, 0.2, 4 - stair * 0.4))
    for x in np.linspace(-5.5, 5.5, 6):
        p.lathe(pale, (x, 0.6, 0), [(0.6, 0), (0.45, 0.4), (0.38, 6.6), (0.62, 7)], sides=8)
    p.box(pale, (0, 7.6, 1), (12.8, 1, 3.4))
    p.extrude(pale, [(-6.8, 8.6), (0, 11), (6.8, 8.6)], -0.9, 2.6)
    p.sign("CITY HALL", (0, 7.68, -0.72), (5, 0.85), 0x3A3630, 0xA8A498)
    p.sign("ALIVE INSIDE", (0, 5.2, -0.55), (6.4, 1.3), 0x9A1C14, 0xD0C8B4, roll=-4)
    p.box(STONE, (0, 10, 5), (4.6, 6.4, 4.6))
    p.box(pale, (0, 16.4, 5), (5.4, 0.4, 5.4))
    p.lathe(BRONZE, (0, 16.8, 5), [(2.3, 0), (2.1, 1.2), (1.3, 2.3), (0.25, 2.9), (0.04, 5)])
    clock(p, 13.9, 2.7, 1.6)
    p.lamp((0, 4, -3), reach=14, power=1.8, halo=0)
    p.solid((0, 0, 0.6), (14, 0.6, 4))


@kit.prop(width=12, grain=4)
def church(p):
    p.extrude(STONE, [(-6, 0), (-6, 7), (0, 12), (6, 7), (6, 0)], 2, 20)
    stained = Finish("lino", 0xE88C3C, glow=0.85)
    for _ in p.both_sides():
        p.extrude(SLATE, [(6.6, 6.5), (0, 12), (0, 12.4), (6.6, 6.9)], 1.6, 20.4)
        pointed_arch(p, darker(CONCRETE, 0.7), 4.2, 2, 1.96, 1.7, 4.1)
        pointed_arch(p, stained, 4.2, 2.2, 1.92, 1.2, 3.6)
        for z in np.arange(2.3, 20, 4.3):
            p.extrude(STONE, [(6, 0), (6, 6.4), (7, 4), (7, 0)], z - 0.4, z + 0.4)
            with p.at(6.03, 0, z + 2.1, yaw=-90):
                pointed_arch(p, GLASS if z < 18 else STONE, 0, 2.2, 0, 1.3, 3.6)
        p.extrude(STONE, [(2.3, 0), (2.3, 9), (3, 6), (3, 0)], -0.3, 0.6)
    p.box(STONE, (0, 0, 2.3), (4.6, 14, 4.6))
    for y in (5.2, 9.6, 13.8):
        p.box(CONCRETE, (0, y, 2.3), (5, 0.3, 5))
    p.box(SLATE, (0, 14.1, 2.3), (4.6, 6.5, 4.6), taper=(0.03, 0.03))
    p.box(IRON, (0, 20.4, 2.3), (0.14, 2, 0.14))
    p.box(IRON, (0, 21.6, 2.3), (1.1, 0.14, 0.14))
    pointed_arch(p, darker(CONCRETE, 0.7), 0, 0, -0.04, 3.2, 4.7)
    pointed_arch(p, darker(WOOD, 0.55), 0, 0, -0.08, 2.4, 4.1)
    p.decal("tag_cross", (0, 0.6, -0.12), (2.2, 2.2))
    clock(p, 7.5, 0, 1.2)
    for yaw in (0, 90, -90):
        with p.at(0, 0, 2.3, yaw):
            for x in (-0.9, 0.9):
                pointed_arch(p, BLACK, x, 10.4, -2.34, 1.1, 2.8)
    p.lamp((0, 3, -2.5), 0xFFA050, reach=12, power=1.8, halo=0)
    p.solid((0, 0, 11), (12.6, 7, 18))
    p.solid((0, 0, 2.3), (5, 14, 4.6))


@kit.prop(collider="solid")
def headstone(p):
    with p.at(roll=5, pitch=-6):
        p.extrude(
            GRAVESTONE,
            [(-0.32, -0.05), (-0.32, 0.7), (-0.18, 0.9), (0.18, 0.9), (0.32, 0.7), (0.32, -0.05)],
            -0.07,
            0.07,
        )
        p.sign("R.I.P.", (0, 0.42, -0.075), (0.44, 0.26), 0x30302A, 0x70726A)


@kit.prop(collider="fence")
def grave_cross(p):
    p.box(GRAVESTONE, (0, 0, 0), (0.6, 0.25, 0.45), 0.04)
    with p.at(roll=-6):
        p.box(GRAVESTONE, (0, 0.2, 0), (0.17, 1.2, 0.14))
        p.box(GRAVESTONE, (0, 0.92, 0), (0.7, 0.17, 0.13))


@kit.prop(collider="solid")
def crypt(p):
    p.box(STONE, (0, 0, 0), (4.4, 3.3, 5))
    p.extrude(GRAVESTONE, [(-2.5, 3.3), (-2.5, 3.55), (0, 4.7), (2.5, 3.55), (2.5, 3.3)], -3.1, 2.7)
    pointed_arch(p, BLACK, 0, 0, -2.52, 1.5, 2.7)
    for x in (-1.8, 1.8):
        p.lathe(GRAVESTONE, (x, 0, -2.8), [(0.3, 0), (0.2, 0.3), (0.18, 3), (0.3, 3.3)], sides=6)


@kit.prop(width=14, grain=4)
def cinema(p):
    buildings.model(p, Building(plaster(0xC8A890), 14, 4, Shop("TICKETS", 0xF0D890, 0x6A2428)))
    p.box(RED, (0, 3.9, -1.2), (10.4, 1.7, 2.4), 0.08)
    p.sign("THE LAST NIGHT", (0, 4.15, -2.42), (9.4, 1.2), 0x281C18, 0xF0E0B0, glow=0.85)
    for x in np.linspace(-4.9, 4.9, 15):
        p.panel(WARM_GLOW, (x, 3.95, -2.43), (0.14, 0.14))
    p.box(RED, (0, 5.6, -1.1), (1.6, 6.6, 1.6), 0.1)
    for yaw in (0, 90, -90):
        with p.at(0, 5.9, -1.1, yaw):
            p.sign("R\nE\nG\nA\nL", (0, 0, -0.82), (1.3, 6), 0xFFD070, 0x701814, glow=0.95)
    p.lamp((0, 3.3, -3), 0xFFB860, reach=14, power=2.2, halo=0)


@kit.prop()
def fountain(p):
    p.lathe(STONE, (0, 0, 0), [(2.7, 0), (2.7, 0.6), (2.4, 0.6), (2.4, 0.3)], sides=14)
    p.rod(Finish("glass", 0x90A880), (0, 0.3, 0), (0, 0.36, 0), 2.42, sides=14)
    p.box(STONE, (0, 0.3, 0), (1.5, 0.6, 1.5), 0.08)
    p.box(CONCRETE, (0, 0.9, 0), (1.05, 1.5, 1.05), 0.06, taper=(0.85, 0.85))
    with p.at(y=2.4):
        p.lathe(
            BRONZE,
            (0, 0, 0),
            [(0.42, 0), (0.3, 0.7), (0.21, 1.25), (0.3, 1.65), (0.08, 1.85), (0.14, 2), (0.07, 2.18)],
            8,
        )
        p.pipe(BRONZE, [(0.22, 1.65, 0), (0.48, 1.95, -0.1), (0.52, 2.5, -0.15)], [0.1, 0.07, 0.05], sides=5)
        p.rod(BRONZE, (0.52, 2.4, -0.15), (0.52, 2.85, -0.15), 0.03, 0.12)
        for _ in p.both_sides():
            p.extrude(BRONZE, [(0.1, 1.2), (0.15, 1.7), (0.7, 2.3), (1.15, 2.45), (0.9, 1.7), (0.5, 1)], 0.2, 0.28)
    for yaw in (0, 45):
        with p.at(yaw=yaw):
            p.solid((0, 0, 0), (4.4, 0.6, 4.4))
    p.solid((0, 0, 0), (1, 4, 1))


@kit.prop()
def filling_station(p):
    p.box(WHITE, (0, 4.4, 0), (14, 0.9, 8), 0.1)
    p.box(RED, (0, 4.55, 0), (14.1, 0.45, 8.1))
    p.sign("COMET FUEL", (0, 4.42, -4.08), (4.6, 0.86), 0xFFE8B0, 0xB02C20, glow=0.8)
    for x in (-4, 4):
        p.box(CONCRETE, (x, 0, 0), (1.3, 0.18, 4.6), 0.06)
        p.box(WHITE, (x, 0, 0), (0.4, 4.4, 0.4))
        p.box(COLD_GLOW, (x * 0.8, 4.33, -2), (1.8, 0.07, 0.4))
        p.lamp((x * 0.8, 4, -2), 0xE0F4E8, reach=9, power=1.2, halo=1.3)
        p.solid((x, 0, 0), (0.9, 1.8, 3.6))
        for z in (-1.4, 1.4):
            p.box(RED, (x, 0.18, z), (0.85, 1.7, 0.55), 0.06)
            p.sign("00.00\nEMPTY", (x, 1.1, z - 0.285), (0.62, 0.55), 0x282828, 0xD8D8C8, glow=0.4)
            p.pipe(
                RUBBER,
                [(x + 0.43, 1.6, z), (x + 0.7, 0.9, z), (x + 0.6, 0.35, z), (x + 0.44, 1, z - 0.1)],
                0.03,
                sides=3,
            )


@kit.prop()
def price_sign(p):
    for x in (-0.9, 0.9):
        p.box(STEEL, (x, 0, 0), (0.18, 5, 0.18))
    p.box(WHITE, (0, 2.8, 0), (2.3, 3.6, 0.3))
    p.sign("COMET", (0, 5.1, -0.16), (2.1, 1.2), 0xFFE8B0, 0xB02C20, glow=0.9)
    p.sign("NO GAS\nNO FOOD\nGO AWAY", (0, 2.9, -0.16), (2.1, 2.1), 0x202020, 0xD8D4C0, glow=0.5)
    p.fence((0, 0, 0), (2, 2, 0.3))


@kit.prop(width=16, grain=4)
def flyover(p):
    """One span of a raised road, running along x."""
    with p.at(yaw=90):
        deck = [
            (-5, 7.4),
            (-5, 6.3),
            (-3.4, 5.5),
            (3.4, 5.5),
            (5, 6.3),
            (5, 7.4),
            (4.7, 7.4),
            (4.7, 6.6),
            (-4.7, 6.6),
            (-4.7, 7.4),
        ]
        p.extrude(CONCRETE, deck, -8, 7.95)
        p.extrude(
            CONCRETE,
            [(-1.1, 0), (-1.1, 3.8), (-3.4, 5), (-3.4, 5.5), (3.4, 5.5), (3.4, 5), (1.1, 3.8), (1.1, 0)],
            -0.8,
            0.8,
        )
    p.panel(HAZARD, (0, 0.3, -1.12), (1.6, 0.9))
    p.decal("tag_dead", (0, 1.4, -1.13), (1.6, 1.8))
    for x in (-5, 3):
        p.decal("streaks", (x, 6.3, -5.02), (5, 1.1))
    p.solid((0, 0, 0), (1.6, 5.5, 2.2))


@kit.prop(width=16, grain=4)
def fallen_flyover(p):
    """A span that has come down at its right end."""
    with p.at(-8, 5, 0, roll=-24), p.at(pitch=-17):
        p.box(CONCRETE, (7, 0, 0), (14.4, 1, 10))
        p.box(Finish("asphalt"), (7, 1, 0), (14.4, 0.03, 9.3))
        for z, length in ((-4.85, 9), (4.85, 13)):
            p.box(CONCRETE, (length / 2, 1, z), (length, 0.8, 0.3))
        for z in np.linspace(-4.5, 4.5, 9):
            p.pipe(
                RUST, [(0, 0.5, z), (-0.9, 0.5 + p.vary(0.2), z), (-1.4, p.vary(0.7), z + p.vary(0.3))], 0.04, sides=3
            )
        for x in (1.5, 5.5, 9.5):
            p.panel(WHITE, (x, 1.05, 0), (2, 0.2), pitch=90)
        with p.at(5, 1.03, -1.8, yaw=25):
            vehicles.car(p, RED, grounded=False)
    p.notes.clear()
    p.solid((2.5, 0, 0), (7, 1.8, 10))


@kit.prop()
def road_sign(p):
    p.box(STEEL, (0, 0, 0.06), (5.1, 2.1, 0.1))
    p.sign("EVACUATION ROUTE\nAIRPORT  6 km", (0, 0.05, 0), (5, 2), paper=0x2C6444, glow=0.15)


@kit.prop()
def helicopter(p):
    """Down on its side, burning."""
    with p.at(y=1.05, pitch=-17, roll=-5):
        stations = [
            (3.2, 0.15, -0.35),
            (2.7, 0.7, -0.2),
            (1.6, 1.1, 0),
            (0.9, 1.15, 0),
            (-1.4, 1.1, 0),
            (-2.8, 0.42, 0.45),
            (-6.5, 0.18, 0.9),
        ]
        rings = [[(x, y + up * radius, z * radius) for z, up in circle(10)] for x, radius, y in stations]
        p.loft(lambda ring, side: GLASS if ring == 1 and side in (0, 1, 2, 3, 9) else OLIVE, rings, smooth=True)
        p.extrude(OLIVE, [(-5.7, 0.8), (-6.7, 2.5), (-7.2, 2.5), (-6.7, 0.7)], -0.06, 0.06)
        p.box(OLIVE, (-0.5, 0.9, 0), (2.8, 0.6, 1.1), 0.2)
        p.rod(IRON, (0, 1.4, 0), (0, 2, 0), 0.12)
        for yaw, length, roll in ((15, 5.2, -14), (110, 2.2, 8), (200, 5, 12), (285, 4.4, -6)):
            with p.at(0, 1.95, 0, yaw, roll=roll):
                p.box(IRON, (length / 2, 0, 0), (length, 0.05, 0.38))
        for z in (-1.1, 1.1):
            p.box(BLACK, (-0.2, -0.5, z * 0.95), (1.4, 1.1, 0.16))
            p.pipe(IRON, [(2.2, -1, z), (1.8, -1.25, z), (-1.6, -1.25, z)], 0.05, sides=4)
    p.stain("scorch", 0, 0, (11, 8))
    p.fire((-1.3, 2.2, -0.3), 1.8)
    p.smoke((-1.3, 3.5, 0), 1.6)
    p.solid((0.2, 0, 0), (5.6, 2.1, 2.3))


@kit.prop()
def tank(p):
    with p.at(y=0.02):
        track = [(-2.3, 0), (-3.1, 0.65), (-2.9, 1), (2.9, 1), (3.1, 0.65), (2.3, 0)]
        for z in (-1.7, 1.1):
            p.extrude(RUBBER, track, z, z + 0.6)
            for x in np.linspace(-2.2, 2.2, 6):
                p.rod(OLIVE, (x, 0.42, z - 0.03), (x, 0.42, z + 0.63), 0.35, sides=8)
    p.extrude(OLIVE, [(-3.1, 0.8), (-3.1, 1.5), (1.9, 1.5), (3.3, 1), (3.1, 0.8)], -1.76, 1.76)
    with p.at(-0.3, 1.5, 0, yaw=25):
        p.box(OLIVE, (0, 0, 0), (3.2, 0.8, 2.5), 0.3, taper=(0.8, 0.8))
        p.pipe(
            OLIVE, [(1.2, 0.4, 0), (3, 0.55, 0), (3.05, 0.55, 0), (5.2, 0.74, 0)], [0.15, 0.13, 0.09, 0.08], caps=True
        )
        p.rod(OLIVE, (-0.4, 0.8, 0.4), (-0.4, 1, 0.4), 0.4, sides=8)
        p.rod(IRON, (-1.1, 0.7, -0.7), (-1.3, 3, -0.7), 0.015, sides=3)
    p.stain("shadow", 0, 0, (8, 5))
    p.solid((0, 0, 0), (6.2, 1.5, 3.5))


@kit.prop(collider="fence")
def watchtower(p):
    for yaw in (0, 90, 180, 270):
        with p.at(yaw=yaw):
            p.truss(OLD_WOOD, (-1, 0, -1), (-1, 4, -1), (2, 0, 0), 3, 0.06)
            p.box(Finish("corrugated", 0x7A8464), (0, 4, -1.25), (2.6, 1.05, 0.06))
            p.rod(OLD_WOOD, (-1.2, 4, -1.2), (-1.2, 6.3, -1.2), 0.06, sides=4)
    p.box(OLD_WOOD, (0, 3.9, 0), (2.6, 0.12, 2.6))
    p.box(Finish("corrugated", 0x8A6A54), (0, 6.3, 0), (3.1, 0.6, 3.1), taper=(0.15, 0.15))
    p.rod(COLD_GLOW, (0, 5.4, -1.5), (0, 5.45, -1.2), 0.22, sides=8)
    p.lamp((0, 5.3, -2), 0xE8F0FF, reach=11, power=1.0, halo=1.6)


@kit.prop()
def checkpoint_gate(p):
    for x in (-5.4, 4.8):
        p.truss(STEEL, (x, 0, 0), (x, 6, 0), (0.6, 0, 0), 8)
        p.fence((x + 0.3, 0, 0), (0.8, 2, 0.3))
    p.truss(STEEL, (-5.4, 5.2, 0), (5.4, 5.2, 0), (0, 0.8, 0), 14)
    p.sign("QUARANTINE ZONE 4", (0, 4.9, -0.12), (7.6, 1.3), 0x1C1C1C, 0xD8AC28, glow=0.25)
    for x in (-4.4, 4.4):
        p.lump(RED_GLOW, (x, 6.05, 0), (0.3, 0.3, 0.3), 0)
        p.lamp((x, 6.2, -0.4), 0xFF3820, reach=6, power=0.7, halo=1.1)


@kit.prop()
def tram(p):
    cream = Finish("paint", 0xD8CCA4)
    stations = [(-4.6, 0.35, 1.5, 0.6), (-3.9, 0.3, 1.5, 1.15), (3.9, 0.3, 1.5, 1.15), (4.6, 0.35, 1.5, 0.6)]
    vehicles.hull(p, GREEN, stations)
    vehicles.cabin(p, cream, GLASS, (-4.2, 4.2, 1.48, 1.03), (-4.15, 4.15, 2.6, 1.02), np.linspace(0, 1, 10))
    p.box(cream, (0, 2.6, 0), (9, 0.34, 2.25), 0.25)
    p.box(GREEN, (0, 2.94, 0), (6.4, 0.3, 1.2), 0.1)
    p.pipe(IRON, [(0.4, 3.2, 0), (-0.9, 4, 0), (0.3, 4.9, 0)], 0.04, sides=4)
    for nose in vehicles.both_flanks(p, 1.15):
        p.panel(cream, (0, 1.2, 0), (7.8, 0.16))
        p.sign("7  REGAL SQUARE", (0, 0.6, 0), (3, 0.45), 0xE0D0A0, 0x2C4838)
        for x, kind in ((-2.8, "smashed"), (1.87, "office_broken"), (2.8, "boarded")):
            p.window(kind, (x * nose, 1.52, 0.11), (0.85, 1.05))
    vehicles.underbody(p, 8, 0.35)
    vehicles.shadow(p, 8.6, 2.3)
    p.solid((0, 0, 0), (8.8, 2.95, 2.3))


@kit.prop(grounded=False)
def bunting(p):
    """Hangs from its origin to a point 12 m to the right."""
    points = np.array([(t * 12, -3.6 * t * (1 - t), 0) for t in np.linspace(0, 1, 25)])
    p.pipe(BLACK, points[::3], 0.012, sides=3)
    for start, end in zip(points, points[1:]):
        if p.rng.random() < 0.75:
            flag = [start, start + (end - start) * 0.7, start + (0.17 + p.vary(0.08), -0.42, p.vary(0.1))]
            p.face(Finish("cloth", p.pick([0xA84838, 0xC8C0A8, 0x48648C, 0xB89838])), flag, two_sided=True)


def market_stall(p, colour):
    p.box(WOOD, (0, 0, 0), (2.4, 0.85, 1))
    with p.at(0, -0.3, 0.55):
        buildings.awning(p, colour, 0, 2.8)
    for x in (-1.25, 1.25):
        p.rod(OLD_WOOD, (x, 0, -0.6), (x, 2.15, -0.6), 0.04, sides=4)
        p.rod(OLD_WOOD, (x, 0, 0.55), (x, 2.7, 0.55), 0.04, sides=4)
    for x, goods in ((-0.75, 0x8A6428), (0, 0x5A6A30), (0.75, 0x7A3428)):
        p.box(OLD_WOOD, (x, 0.85, 0), (0.62, 0.16, 0.7))
        p.lump(Finish("gravel", goods + 0x505030), (x, 0.98, 0), (0.56, 0.16, 0.62))
    p.solid((0, 0, 0), (2.4, 0.95, 1.1))


kit.add("red_stall", market_stall, 0xA83830)
kit.add("blue_stall", market_stall, 0x3C6090)
kit.save()
