"""One parametrised town building. Its front is the plane z = 0, and it stands behind that."""

from typing import NamedTuple

import numpy as np

from world.finishes import *

STOREY = 3.1
GROUND_STOREY = 4.0
REVEAL = 0.22
HOME_WINDOWS = (
    ["dark"] * 4 + ["sky"] * 3 + ["broken", "broken", "smashed", "boarded", "curtains", "curtains", "blind", "lit"]
)
OFFICE_WINDOWS = ["office"] * 7 + ["office_broken"] * 3 + ["smashed", "lit_blind"]
BURNT_WINDOWS = ["burnt", "burnt", "smashed"]
BILLS = [("CURFEW\n6 PM\nBY ORDER", 0xE0D8C0, 0x8A2820), ("MISSING\n?\nCALL US", 0x282828, 0xC8C4B0),
         ("BITTEN?\nREPORT\nIT", 0x1C1C1C, 0xC8A030)]  # fmt: skip


class Shop(NamedTuple):
    name: str
    ink: int
    paper: int
    awning: int = 0
    glow: float = 0.0


class Building(NamedTuple):
    wall: Finish
    width: float
    storeys: int
    shop: Shop = None
    windows: list = HOME_WINDOWS
    window_size: tuple = (1.25, 1.7)
    trim: Finish = Finish("concrete", 0xF0EAE0)
    fire_escape: bool = False
    balconies: bool = False
    water_tank: bool = False
    depth: float = 10


def pierced_wall(p, wall, width, y, height, holes, sill, hole_height):
    """One storey of wall with recesses. `holes` are (middle x, width), left to right; gives each recess's bottom."""
    p.panel(wall, (0, y, 0), (width, sill))
    p.panel(wall, (0, y + sill + hole_height, 0), (width, height - sill - hole_height))
    edges = [-width / 2, *(x + side * size / 2 for x, size in holes for side in (-1, 1)), width / 2]
    for left, right in zip(edges[::2], edges[1::2]):
        p.panel(wall, ((left + right) / 2, y + sill, 0), (right - left, hole_height))
    for x, size in holes:
        rim = [(x - size / 2, 0), (x - size / 2, hole_height), (x + size / 2, hole_height), (x + size / 2, 0)]
        rings = [[(a, y + sill + b, z) for a, b in rim] for z in (0, REVEAL)]
        p.loft(lambda _, side: darker(wall, 0.8) if side < 3 else None, rings, caps=(False, False), inside=True)
    return [(x, y + sill, REVEAL) for x, _ in holes]


def ledge(p, finish, x, y, width, height, depth):
    """Only its front and underside, which are all that shows from the street."""
    p.panel(finish, (x, y, -depth), (width, height))
    p.panel(finish, (x, y, 0), (width, depth), pitch=-90)


def bays(width, spacing):
    count = max(1, round(width / spacing))
    return (np.arange(count) - (count - 1) / 2) * (width - 0.6) / count


def weather_window(p, x, y):
    """Dirt runs down from some sills, and some hold an air conditioner."""
    luck = p.rng.random()
    if luck < 0.5:
        p.decal("streaks", (x, y - 1.3, -0.03), (1.7, 1.25))
    if luck < 0.12:
        p.box(WHITE, (x, y, -0.1), (0.75, 0.45, 0.6))
        p.panel(Finish("shutter", 0x707070), (x, y + 0.05, -0.41), (0.65, 0.35))


def flank_clutter(p, depth):
    """Bills, scrawls, damp and a cable on a side wall."""
    p.decal(p.pick(["tag_help", "tag_run", "tag_cross", "bullet_holes"]), (0, 1.2, -0.07), (2.2, 2.2))
    for x in (-depth * 0.4, depth * 0.4):
        text, ink, paper = p.pick(BILLS)
        p.sign(text, (x + p.vary(0.3), 1.1 + p.vary(0.2), -0.03), (0.8, 1.1), ink, paper, roll=p.vary(5))
        p.decal("streaks", (x * 0.6, 2.6, -0.06), (depth / 2, 2.6), roll=180)
    p.box(STEEL, (0.9, 0.75, -0.1), (0.5, 0.6, 0.2))
    p.pipe(IRON, [(0.9, 1.3, -0.06), (0.9, 3.7, -0.06), (depth / 2, 3.7, -0.06)], 0.03, sides=4)


def upper_storeys(p, building, width, spacing):
    size = building.window_size
    for storey in range(building.storeys - 1):
        holes = [(x, size[0]) for x in bays(width, spacing)]
        for x, y, z in pierced_wall(
            p, building.wall, width, GROUND_STOREY + storey * STOREY, STOREY, holes, 0.8, size[1]
        ):
            kind = p.pick(building.windows)
            p.window(kind, (x, y, z), size)
            ledge(p, building.trim, x, y - 0.13, size[0] + 0.3, 0.13, 0.12)
            p.panel(building.trim, (x, y + size[1], -0.02), (size[0] + 0.3, 0.22))
            if kind == "burnt":
                p.decal("scorch", (x, y + 0.3, -0.14), (2.6, 3.2))
            else:
                weather_window(p, x, y)


def awning(p, colour, x, width):
    stripes = int(width / 0.45)
    for stripe in range(stripes):
        left, right = (x + ((stripe + side) / stripes - 0.5) * width for side in (0, 1))
        cloth = Finish("cloth", 0xD8D0C0 if stripe % 2 else colour)
        p.face(cloth, [(left, 2.45, -1.2), (left, 3, 0), (right, 3, 0), (right, 2.45, -1.2)], two_sided=True)
        if p.rng.random() < 0.85:
            p.panel(cloth, ((left + right) / 2, 2.23, -1.2), (right - left, 0.22), two_sided=True)


def shop_front(p, building):
    shop, width = building.shop, building.width
    frame = Finish("paint", shop.paper)
    holes = [(x, 2.3) for x in bays(width, 3)]
    for index, base in enumerate(pierced_wall(p, frame, width, 0, GROUND_STOREY, holes, 0.5, 2.3)):
        kind = ("goods", "shop_broken", "shutter", "boarded", "shop")[(index + len(shop.name)) % 5]
        if kind == "shutter":
            p.panel(Finish("shutter", 0xB0B4B0), base, (2.3, 2.3))
            p.decal(p.pick(["tag_help", "tag_run", "tag_dead", "tag_cross"]), (base[0], 0.7, REVEAL - 0.03), (1.9, 1.9))
        else:
            p.window(kind, base, (2.3, 2.3))
    sign_width = min(width - 1.5, 0.62 * len(shop.name) + 1)
    p.box(IRON, (0, 3.02, -0.08), (sign_width + 0.12, 0.86, 0.16))
    p.sign(shop.name, (0, 3.07, -0.175), (sign_width, 0.76), shop.ink, darker(frame, 0.7).colour, shop.glow)
    if shop.awning:
        awning(p, shop.awning, 0, width - 1)
    if shop.glow:
        p.lamp((0, 3, -1.6), shop.ink, reach=8, power=1.1, halo=0)


def house_front(p, building, width, door=True):
    holes = [(x, 1.3) for x in bays(width, 2.7 if door else 4)]
    for index, (x, y, z) in enumerate(pierced_wall(p, building.wall, width, 0, GROUND_STOREY, holes, 1.1, 1.9)):
        if door and index == len(holes) // 2:
            p.box(building.trim, (x, 0, -0.05), (1.9, 3.2, 0.3))
            p.window("door", (x, 0.3, -0.21), (1.35, 2.6))
            p.box(CONCRETE, (x, 0, -0.4), (2.1, 0.3, 0.7))
        else:
            p.window(p.pick(["boarded", "boarded", "broken", "dark"]), (x, y, z), (1.3, 1.9))
    ledge(p, darker(CONCRETE, 0.8), 0, 0, width, 0.7, 0.05)


def railing(p, width, depth):
    corners = [(-width / 2, 0), (-width / 2, -depth), (width / 2, -depth), (width / 2, 0)]
    p.pipe(IRON, [(x, 0.95, z) for x, z in corners], 0.03, sides=3)
    for x in np.linspace(-width / 2, width / 2, int(width / 0.35)):
        p.panel(IRON, (x, 0, -depth), (0.035, 0.95), two_sided=True)


def fire_escape(p, building):
    for storey in range(building.storeys - 1):
        with p.at(-building.width / 5, GROUND_STOREY + 0.5 + storey * STOREY, 0):
            p.box(IRON, (0, 0, -0.5), (4, 0.08, 1))
            railing(p, 4, 1)
            if storey < building.storeys - 2:
                p.truss(IRON, (-1.4, 0, -0.7), (1.2, STOREY, -0.7), (0.45, 0, 0), 9, 0.03)


def balconies(p, building):
    for storey in range(building.storeys - 1):
        for x in bays(building.width, 2.7)[::3]:
            with p.at(x, GROUND_STOREY + 0.4 + storey * STOREY, 0):
                p.box(building.trim, (0, 0, -0.45), (2.2, 0.16, 0.9))
                railing(p, 2.1, 0.85)
                if p.rng.random() < 0.35:
                    p.panel(Finish("cloth", p.pick([0xD8D4C8, 0xA04838, 0x587898])), (0.3, -0.3, -0.93), (0.9, 1.25))


def roof(p, building, height):
    width, depth = building.width, building.depth
    p.box(
        building.trim,
        (0, height, depth / 2),
        (width + 0.1, 0.45, depth + 0.1),
        taper=(1 + 0.5 / width, 1 + 0.5 / depth),
    )
    p.box(building.wall, (0, height + 0.45, depth / 2), (width, 0.55, depth))
    p.box(BRICK, (p.vary(width / 3), height + 1, 1.2), (1.1, 1.5, 0.7))
    x = p.vary(width / 3)
    p.rod(IRON, (x, height, 1), (x, height + 4, 1), 0.035, sides=3)
    for y in (3.2, 3.7):
        p.rod(IRON, (x - 0.6, height + y, 1), (x + 0.6, height + y, 1), 0.025, sides=3)
    if building.water_tank:
        with p.at(width / 5, height + 1, 2.6):
            for z in (-0.9, 0.9):
                p.truss(IRON, (-0.9, 0, z), (-0.9, 1.8, z), (1.8, 0, 0), 2)
            p.lathe(OLD_WOOD, (0, 1.8, 0), [(1.35, 0), (1.35, 2.3), (1.5, 2.3), (0.05, 3.1)])


def model(p, building):
    width, depth = building.width, building.depth
    height = GROUND_STOREY + (building.storeys - 1) * STOREY
    if building.shop:
        shop_front(p, building)
    else:
        house_front(p, building, width)
    upper_storeys(p, building, width, building.window_size[0] + 1.45)
    ledge(p, building.trim, 0, GROUND_STOREY - 0.05, width, 0.25, 0.16)
    p.rod(IRON, (width / 2 - 0.2, 0, -0.08), (width / 2 - 0.2, height, -0.08), 0.06, sides=4, caps=False)
    for side in (-1, 1):
        with p.at(side * width / 2, 0, depth / 2, yaw=-90 * side):
            house_front(p, building, depth, door=False)
            upper_storeys(p, building, depth, 4)
            flank_clutter(p, depth)
    p.panel(building.wall, (0, 0, depth), (width, height), yaw=180)
    if building.fire_escape:
        fire_escape(p, building)
    if building.balconies:
        balconies(p, building)
    roof(p, building, height)
    p.solid((0, 0, depth / 2), (width, height, depth))


def ruined_wall(p, wall, heights):
    """Window bays 2.5 m wide, each broken off at its own height, with the sky showing through."""
    for bay, height in enumerate(heights):
        x = (bay - (len(heights) - 1) / 2) * 2.5
        for side in (-1, 1):
            top = height + p.vary(0.7)
            outline = [(0.6, 0), (0.6, top - 0.5), (0.9, top + p.vary(0.4)), (1.25, top), (1.25, 0)]
            p.extrude(wall, [(x + a * side, b) for a, b in outline], 0, 0.4)
        p.box(wall, (x, 0, 0.2), (1.2, 1.1, 0.4))
        for y in np.arange(3, height - 1.5, STOREY):
            p.box(wall, (x, y, 0.2), (1.2, 1.3, 0.4))
            p.box(CONCRETE, (x, y, 0.18), (1.5, 0.22, 0.46))


def ruin(p, wall):
    ruined_wall(p, wall, [12, 11, 7.5, 4.5])
    with p.at(-5, 0, 5, yaw=90):
        ruined_wall(p, wall, [7, 10, 13, 12])
    with p.at(5, 0, 5, yaw=-90):
        ruined_wall(p, wall, [4, 3.5, 5.5, 8])
    p.box(Finish("plaster", 0x9A9484), (0, 0, 8), (9.2, 6.5, 4))
    for y, reach, roll in ((3.6, 7, -7), (6.7, 5, -13), (9.8, 3, -4)):
        with p.at(-4.7, y, 3.3, roll=roll):
            p.box(darker(CONCRETE, 0.7), (reach / 2, 0, 0), (reach, 0.25, 5.6))
    p.lump(Finish("gravel"), (0.5, 0, 3.3), (8, 3.4, 5.6), 0.25, 9)
    p.solid((0, 0, 5), (10, 3.6, 10))
