"""St. Bride's General: its reception, wards, operating theatre, morgue and laboratory.

What stands against a wall has its back at z = 0.
"""

import numpy as np

from world.finishes import *
from world.fittings import *
from world.kit import Kit, circle

kit = Kit("hospital")

SHEET = Finish("cloth", 0xE4E8E4)
SCRUBS = Finish("cloth", 0x5C9C94)
ENAMEL = Finish("paint", 0xF0F0E4)
TEAL = Finish("paint", 0x4C9490)
SKIN = Finish("plain", 0x9AA08C)
SIGN_BLUE = 0x1C5488
SIGN_INK = 0xF0F4F0

# Pictures


def draw_pulse(pen, width, height):
    trace = [(0, 0.4), (0.15, 0.4), (0.2, 0.12), (0.26, 0.62), (0.3, 0.4), (1, 0.4)]
    pen.line([(x * width, y * height) for x, y in trace], "#50ff90", 9)
    pen.line([(0, height * 0.8), (width * 0.6, height * 0.8)], "#48b8ff", 7)
    pen.rectangle([width * 0.72, height * 0.66, width * 0.92, height * 0.9], "#ff4830")


def draw_ribs(pen, width, height):
    for rib in range(7):
        reach = 0.2 + 0.17 * np.sin(rib * 0.36 + 0.2)
        top = 0.14 + rib * 0.09
        box = [(0.5 - reach) * width, top * height, (0.5 + reach) * width, (top + 0.22) * height]
        pen.arc(box, 170, 370, "#c8e4f0", 9)
    pen.line([(width / 2, height * 0.05), (width / 2, height * 0.95)], "#e0f0f8", 18)


def draw_biohazard(pen, width, height):
    def disc(angle, distance, radius, fill, outline=None):
        x, y = width * (0.5 + distance * np.sin(angle)), height * (0.54 - distance * np.cos(angle))
        pen.ellipse([x - radius * width, y - radius * width, x + radius * width, y + radius * width], fill, outline, 10)

    for distance, radius, fill in ((0.18, 0.23, "#181818"), (0.25, 0.17, "#d8ac28")):
        for angle in np.radians([0, 120, 240]):
            disc(angle, distance, radius, fill)
    disc(0, 0, 0.2, None, "#181818")
    disc(0, 0, 0.05, "#d8ac28")


def draw_night(pen, width, height):
    """Roofs against a moonlit sky."""
    for y in range(height):
        pen.line([(0, y), (width, y)], tuple(int(top + 70 * y / height) for top in (60, 96, 150)))
    for index, top in enumerate((0.66, 0.48, 0.72, 0.58, 0.76)):
        pen.rectangle([index * width / 5, top * height, (index + 1) * width / 5, height], "#1c2c48")
    pen.rectangle([width * 0.27, height * 0.6, width * 0.31, height * 0.64], "#ffc878")


def cross(p, finish, centre, size):
    x, y, z = centre
    p.box(finish, (x, y - size / 2, z), (size / 3, size, 0.1))
    p.box(finish, (x, y - size / 6, z), (size, size / 3, 0.11))


# Wards


def shrouded(p, y, finish):
    """Someone lying along z under a sheet, head away."""
    with p.at(0, y, 0, scale=(1, 0.6, 1)):
        spine = [(0, 0.1, z) for z in (-0.92, -0.82, -0.65, 0, 0.42, 0.58, 0.72, 0.88)]
        p.pipe(finish, spine, [0.1, 0.27, 0.19, 0.27, 0.32, 0.14, 0.23, 0.06], caps=True)
    p.decal("blood", (0.03, y + 0.235, -0.1), (0.5, 0.7), pitch=90)
    p.pipe(SKIN, [(0.28, y + 0.06, 0.3), (0.46, y - 0.02, 0.15), (0.48, y - 0.36, 0.1)], [0.05, 0.04, 0.03], sides=5)


def bed_frame(p):
    p.box(STEEL, (0, 0.42, 0), (0.92, 0.08, 2))
    castors(p, 0.84, 1.96)
    for z, top in ((-1, 0.95), (1, 1.2)):
        hoop = [(-0.45, 0.1), (-0.45, top - 0.1), (-0.35, top), (0.35, top), (0.45, top - 0.1), (0.45, 0.1)]
        p.pipe(ENAMEL, [(x, y, z) for x, y in hoop], 0.028, sides=4)
        p.box(TEAL, (0, 0.55, z), (0.84, top - 0.68, 0.03))
    p.panel(PLASTIC, (0.1, 0.56, -1.035), (0.22, 0.3), roll=5)
    p.box(SHEET, (0, 0.5, 0), (0.88, 0.16, 1.92), 0.05)
    p.stain("shadow", 0, 0, (1.6, 2.6))
    p.fence((0, 0, 0), (1, 1, 2.1))


@kit.prop()
def bed(p):
    with p.at(z=-1.15):
        bed_frame(p)
        p.box(SHEET, (0, 0.76, 0.62), (0.86, 0.13, 0.72), 0.05, pitch=-28)
        p.lump(SCRUBS, (0.08, 0.6, -0.4), (1.1, 0.22, 1.2), 0.3, smooth=True)
        p.decal("blood", (0, 0.665, 0), (0.8, 0.7), pitch=90)
        for x in (-0.47, 0.47):
            p.pipe(CHROME, [(x, 0.5, -0.3), (x, 0.9, -0.3), (x, 0.9, 0.6), (x, 0.5, 0.6)], 0.016, sides=4)


@kit.prop()
def deathbed(p):
    with p.at(z=-1.15):
        bed_frame(p)
        shrouded(p, 0.66, SHEET)
        p.stain("blood", 0.6, 0, (1.3, 1.3))


def trolley_frame(p):
    castors(p, 0.55, 1.4, 0.08)
    for x in (-0.27, 0.27):
        for z in (-0.7, 0.7):
            p.rod(CHROME, (x, 0.1, z), (x, 0.75, -z * 0.8), 0.022, sides=4, caps=False)
    p.box(YELLOW, (0, 0.73, 0), (0.68, 0.05, 2.05))
    p.box(Finish("cloth", 0x38586C), (0, 0.78, 0), (0.62, 0.09, 1.95), 0.03)


@kit.prop(collider="fence")
def gurney(p):
    trolley_frame(p)
    shrouded(p, 0.87, SHEET)
    p.stain("shadow", 0, 0, (1.3, 2.4))


@kit.prop(collider="fence")
def tipped_gurney(p):
    with p.at(0.4, 0.34, 0, roll=88):
        trolley_frame(p)
    p.lump(SHEET, (-0.8, 0, 0.2), (0.9, 0.14, 1.3), 0.4, smooth=True)


@kit.prop(collider="fence")
def wheelchair(p):
    leather = Finish("cloth", 0x2C4058)
    p.box(leather, (0, 0.48, 0), (0.46, 0.04, 0.44))
    p.box(leather, (0, 0.55, 0.23), (0.46, 0.38, 0.03), pitch=6)
    rim = [(0.3, 0.31 + y * 0.3, 0.15 + z * 0.3) for y, z in circle(12)]
    for _ in p.both_sides():
        p.pipe(RUBBER, rim + rim[:1], 0.022, sides=4)
        for spoke in range(0, 6, 2):
            p.rod(CHROME, rim[spoke], rim[spoke + 6], 0.007, sides=3, caps=False)
        p.pipe(CHROME, [(0.24, 0.98, 0.42), (0.24, 0.98, 0.28), (0.24, 0.3, 0.18)], 0.016, sides=4)
        arm = [(0.24, 0.7, 0.24), (0.24, 0.7, -0.2), (0.24, 0.14, -0.32), (0.08, 0.12, -0.42)]
        p.pipe(CHROME, arm, 0.016, sides=4)
        p.rod(RUBBER, (0.22, 0.07, -0.27), (0.26, 0.07, -0.27), 0.07)


def wheeled_stand(p, height):
    for x, z in circle(4):
        p.rod(CHROME, (x * 0.3, 0.02, z * 0.3), (0, 0.12, 0), 0.018, sides=3)
    p.rod(CHROME, (0, 0.1, 0), (0, height, 0), 0.016, sides=4)


@kit.prop()
def drip(p):
    wheeled_stand(p, 1.95)
    p.rod(CHROME, (-0.18, 1.93, 0), (0.18, 1.93, 0), 0.012, sides=3)
    for x, colour in ((-0.15, 0x901818), (0.15, 0xC8D8C8)):
        p.box(Finish("plain", colour), (x, 1.64, 0), (0.14, 0.26, 0.06), 0.025)
    p.pipe(Finish("plain", 0x901818), slack((-0.15, 1.65, 0), (-0.02, 1.1, 0), 0.6), 0.007, sides=3)


def screen(p, x, y, z):
    p.box(PLASTIC, (x, y, z), (0.48, 0.38, 0.22), 0.03)
    p.sign(draw_pulse, (x, y + 0.05, z - 0.115), (0.39, 0.27), paper=0x08201C, glow=1)


@kit.prop()
def monitor(p):
    wheeled_stand(p, 1.2)
    screen(p, 0, 1.2, 0)
    p.box(TEAL, (0, 0.75, -0.05), (0.32, 0.2, 0.24), 0.02)
    p.lamp((0, 1.4, -0.4), 0x50F0A0, reach=2.2, power=0.6, halo=0)


def drawers(p, finish, width, height, count):
    castors(p, width - 0.1, 0.4, 0.05)
    p.box(darker(finish, 0.6), (0, 0.1, 0), (width, height - 0.1, 0.5))
    pitch = (height - 0.12) / count
    for y in np.arange(count) * pitch + 0.12:
        p.box(finish, (0, y, -0.25), (width - 0.05, pitch - 0.03, 0.04))
        p.panel(CHROME, (0, y + pitch * 0.5, -0.275), (width * 0.4, 0.025))
    p.box(PLASTIC, (0, height, 0), (width + 0.05, 0.03, 0.56))


def bottles(p, y, width, z=0):
    for x in np.arange(-width / 2, width / 2, 0.16):
        glass = Finish("plain", p.pick([0x7A4820, 0xD8D8D0, 0x4878A0, 0xB03028]))
        height = p.rng.uniform(0.1, 0.24)
        p.rod(glass, (x, y, z), (x, y + height, z), 0.045, 0.03, sides=4)


@kit.prop(collider="fence")
def crash_cart(p):
    drawers(p, RED, 0.75, 0.95, 4)
    screen(p, -0.1, 0.98, 0.05)


@kit.prop(collider="fence")
def instrument_cart(p):
    drawers(p, ENAMEL, 0.6, 0.85, 3)
    bottles(p, 0.88, 0.45)


def drape(p, finish, length, bottom, top):
    """Hangs in folds from the origin towards the front."""
    folds = np.arange(0, length + 0.01, 0.14)
    for index, (near, far) in enumerate(zip(folds, folds[1:])):
        x = 0.05 if index % 2 else -0.05
        corners = [(x, bottom, -near), (x / 3, top, -near), (-x / 3, top, -far), (-x, bottom, -far)]
        p.face(finish, corners, two_sided=True)


@kit.prop()
def curtain(p):
    p.pipe(CHROME, [(0, 2.5, 0), (0, 2.5, -2.4), (0, 4.2, -2.4)], 0.018, sides=4)
    drape(p, Finish("cloth", tinted=True), 1.4, 0.35, 2.48)
    p.decal("blood_spray", (0.06, 0.7, -0.8), (1, 1.2), two_sided=True, yaw=90)


@kit.prop(collider="fence")
def folding_screen(p):
    for x, yaw in ((-0.72, 22), (0, -22), (0.72, 22)):
        with p.at(x, 0, 0, yaw):
            p.pipe(CHROME, [(-0.39, 0, 0), (-0.39, 1.8, 0), (0.39, 1.8, 0), (0.39, 0, 0)], 0.018, sides=4)
            p.panel(SCRUBS, (0, 0.3, 0), (0.74, 1.44), two_sided=True)
            p.decal(p.pick(["hands", "blood_spray", "streaks"]), (0, 0.7, -0.01), (0.7, 0.8))


@kit.prop(collider="fence")
def gas_bottles(p):
    for x, z, finish in ((-0.26, 0, GREEN), (0, 0.06, ENAMEL), (0.26, 0, BLUE)):
        p.lathe(finish, (x, 0, z), [(0.12, 0), (0.12, 1.15), (0.08, 1.28), (0.03, 1.33), (0.04, 1.45)], sides=7)
    p.box(IRON, (0, 0.85, 0.02), (0.8, 0.04, 0.32))


@kit.prop(grounded=False)
def ward_window(p):
    p.sign(draw_night, (0, 1.6, -0.03), (1.7, 2.1), glow=0.85)
    for x in (-0.85, 0, 0.85):
        p.box(ENAMEL, (x, 1.6, -0.05), (0.08, 2.1, 0.1))
    for y in (1.52, 2.3, 3, 3.68):
        p.box(ENAMEL, (0, y, -0.06), (1.85, 0.07, 0.13))
    for slat in range(6):
        p.panel(PLASTIC, (0, 3.55 - slat * 0.11, -0.14), (1.7, 0.075), roll=slat * 1.2)
    p.lamp((0, 3, -1.3), 0x88B0F0, reach=4.5, power=0.65, halo=0)


@kit.prop(collider="solid")
def medicine_cabinet(p):
    p.box(ENAMEL, (0, 0, -0.25), (1.4, 0.85, 0.5), 0.02)
    p.panel(darker(TEAL, 0.6), (0, 0.85, -0.04), (1.4, 1.25))
    for x in (-0.68, 0.68):
        p.box(ENAMEL, (x, 0.85, -0.18), (0.04, 1.25, 0.36))
    for y in (1.25, 1.65, 2.08):
        p.box(ENAMEL, (0, y, -0.18), (1.4, 0.03, 0.36))
        bottles(p, y - 0.39, 1.1, -0.22)
    cross(p, RED, (0, 0.45, -0.46), 0.4)


@kit.prop(width=6)
def isolation_gate(p):
    """Set before an opening 3 m square."""
    tarpaulin = Finish("cloth", 0xE0C040)
    for _ in p.both_sides():
        p.box(tarpaulin, (2.35, 0, -0.4), (1.5, 3.2, 0.8), 0.12)
        p.sign(draw_biohazard, (2.35, 1.4, -0.81), (1.15, 1.15), paper=0xD8AC28, glow=0.3)
        p.panel(HAZARD, (2.35, 0.3, -0.81), (1.25, 0.35))
        p.solid((2.35, 0, -0.4), (1.5, 3.2, 0.8))
    p.box(tarpaulin, (0, 3.05, -0.4), (6.2, 0.85, 0.84), 0.1)
    p.sign("ISOLATION", (0, 3.15, -0.83), (3.2, 0.6), 0xFFF0E0, 0xC02018, glow=0.8)
    for x in np.arange(-1.45, 1.5, 0.29):
        length = p.rng.uniform(0.2, 0.5) + x * x * 0.7
        p.panel(darker(PLASTIC, 0.8), (x, 3.05 - length, -0.5), (0.24, length), yaw=p.vary(25))


# Reception


@kit.prop(width=6)
def front_desk(p):
    for x, z, yaw in ((0, 0, 0), (-2.15, 0.42, 30), (2.15, 0.42, -30)):
        with p.at(x, 0, z, yaw):
            length = 3 if x == 0 else 1.7
            p.box(WOOD, (0, 0, 0), (length, 1.05, 0.6))
            p.box(TEAL, (0, 0.25, -0.01), (length, 0.14, 0.62))
            p.box(PLASTIC, (0, 1.05 + abs(x) * 0.002, -0.03), (length + 0.2, 0.06, 0.8), 0.02)
            screen(p, 0.5, 1.11, 0.1)
            p.box(PLASTIC, (-0.4, 1.11, 0), (0.3, 0.09, 0.24), yaw=20)
            p.fence((0, 0, 0), (length, 1.1, 0.7))
    p.sign("PLEASE WAIT HERE", (0, 0.52, -0.31), (1.9, 0.36), SIGN_INK, SIGN_BLUE, glow=0.2)
    p.stain("shadow", 0, 0.1, (6.5, 2))


@kit.prop(grounded=False)
def crest(p):
    p.box(SLATE, (0, -0.06, -0.05), (9.2, 1.02, 0.1))
    lettering(p, "ST.BRIDE'S GENERAL", (0, 0, -0.11), (9, 0.9), SIGN_INK, 0x186860, glow=0.55)
    p.rod(PLASTIC._replace(glow=0.3), (0, 2.35, -0.12), (0, 2.35, 0), 1.25, sides=20)
    cross(p, Finish("plain", 0x20C878, glow=0.9), (0, 2.35, -0.18), 1.8)


@kit.prop(collider="solid", grain=1.5)
def pillar(p):
    p.lathe(TEAL, (0, 0, 0), [(0.42, 0), (0.42, 1.2), (0.38, 1.24)], sides=12)
    p.lathe(Finish("plaster"), (0, 1.2, 0), [(0.37, 0), (0.37, 2.3), (0.48, 2.45), (0.48, 2.6)], sides=12)


@kit.prop(grounded=False)
def bedsheet_banner(p):
    """Hangs from its origin."""
    p.sign("DO NOT\nOPEN THE\nWARDS", (0, -1.9, -0.08), (2.3, 1.9), 0x801410, 0xC8C8BC, roll=3)


# Theatre, morgue and laboratory


@kit.prop(collider="fence")
def operating_table(p):
    p.box(STEEL, (0, 0, 0), (0.6, 0.14, 1.1), 0.04)
    p.box(CHROME, (0, 0.14, 0), (0.3, 0.66, 0.4), 0.04)
    p.box(SCRUBS, (0, 0.62, 0), (0.76, 0.3, 2), 0.04, taper=(0.88, 1))
    shrouded(p, 0.92, SCRUBS)
    p.stain("blood", 0, 0, (3, 3.6))


@kit.prop(grounded=False)
def theatre_lamp(p):
    """Hangs 3.3 m from its origin."""
    p.lathe(ENAMEL, (0, -1.7, 0), [(0.16, 0), (0.16, 0.3), (0.09, 0.35), (0.09, 1.55), (0.45, 1.7)])
    for x, y, radius, roll in ((-0.95, -2.9, 0.75, 20), (1.15, -2.6, 0.55, -28)):
        p.pipe(ENAMEL, [(0, -1.6, 0), (x * 1.4, -1.7, 0.2), (x * 1.5, y + 0.6, 0.3), (x, y + 0.15, 0.1)], 0.055)
        with p.at(x, y, 0, pitch=38, roll=roll, scale=radius):
            p.lathe(ENAMEL, (0, 0, 0), [(1, 0), (1, 0.1), (0.7, 0.32), (0.2, 0.42)], sides=14)
            for across, along in [(0, 0), *circle(6) * 0.62]:
                p.rod(WARM_GLOW, (across, -0.03, along), (across, 0, along), 0.22, sides=8)
    p.lamp((0, -3, -0.3), 0xFFD098, reach=7.5, power=3.2, halo=0, beam=0.5)


@kit.prop(width=3, grounded=False)
def gallery_window(p):
    """Leans out over the theatre."""
    p.box(TEAL, (0, -0.2, -0.15), (3, 0.2, 0.3))
    with p.at(z=-0.15, pitch=-14):
        p.panel(Finish("glass", 0xC0FFE8, glow=0.75), (0, 0, 0), (3, 1.5))
        p.decal("hands", (0.7, 0.1, -0.02), (0.9, 0.9))
        for x in (-1.5, 0, 1.5):
            p.box(ENAMEL, (x, 0, 0.1), (0.09, 1.5, 0.3))
    p.box(TEAL, (0, 1.42, -0.3), (3, 0.2, 0.6))


@kit.prop(collider="solid", width=3.4)
def cold_store(p):
    p.box(STEEL, (0, 0, -0.3), (3.4, 2.5, 0.6))
    for row, column in np.ndindex(3, 4):
        with p.at(column * 0.82 - 1.23, 0.2 + row * 0.75, -0.6):
            if (row, column) in ((1, 1), (2, 3)):
                p.panel(BLACK, (0, 0, -0.01), (0.68, 0.62))
                p.box(CHROME, (0.42, 0, -0.32), (0.05, 0.62, 0.68), yaw=-15)
                p.box(CHROME, (0, 0.02, -0.3), (0.58, 0.04, 0.6))
                p.lump(SHEET, (0, 0.06, -0.15), (0.52, 0.26, 0.6), smooth=True)
                for x in (-0.09, 0.09):
                    p.box(SKIN, (x, 0.08, -0.48), (0.09, 0.25, 0.1), 0.03, roll=-x * 150)
            else:
                p.box(CHROME, (0, 0, -0.02), (0.7, 0.64, 0.07))
                p.box(SLATE, (-0.24, 0.2, -0.07), (0.05, 0.22, 0.05))
                p.panel(PLASTIC, (0.05, 0.42, -0.06), (0.2, 0.11))


@kit.prop(collider="solid")
def specimen_tank(p):
    p.lathe(STEEL, (0, 0, 0), [(0.68, 0), (0.68, 0.35), (0.56, 0.5)], sides=12)
    p.lathe(STEEL, (0, 2.5, 0), [(0.56, 0), (0.66, 0.1), (0.62, 0.3), (0.2, 0.5)], sides=12)
    # Only the far wall of the glass is drawn, so that what floats inside shows against it.
    rings = [[(x * 0.55, y, z * 0.55) for x, z in circle(12)] for y in (0.5, 1.2, 1.9, 2.5)]
    fluid = [Finish("plain", colour, glow=0.8) for colour in (0x68D880, 0x48B068, 0x308850)]
    p.loft(lambda ring, _: fluid[ring], rings, caps=(False, False), inside=True)
    flesh = Finish("plain", 0x48604C)
    with p.at(0, 0.65, 0, roll=6):
        p.pipe(flesh, [(0, 0.8, 0), (0, 1.05, 0.03), (0, 1.35, 0), (0, 1.45, -0.03)], [0.15, 0.12, 0.2, 0.06])
        p.lump(flesh, (0.03, 1.44, -0.08), (0.21, 0.26, 0.23), 0.05, smooth=True)
        for _ in p.both_sides():
            p.pipe(flesh, [(0.08, 0.85, 0), (0.13, 0.45, -0.12), (0.07, 0, 0.05)], [0.09, 0.06, 0.03], sides=5)
            p.pipe(flesh, [(0.18, 1.35, 0), (0.33, 1.05, 0), (0.3, 0.75, -0.15)], [0.055, 0.04, 0.03], sides=5)
    for x, z in circle(4):
        p.rod(IRON, (x * 0.58, 0.45, z * 0.58), (x * 0.58, 2.55, z * 0.58), 0.03, sides=4, caps=False)
    p.pipe(RUBBER, [(0, 2.9, 0), (0, 3.3, 0.1), (0, 3.5, 0.5), (0, 3.5, 0.9)], 0.08)
    p.lamp((0, 2, -0.8), 0x50F080, reach=3.2, power=0.9, halo=0)


@kit.prop(collider="fence")
def scanner(p):
    outline = [(0.42, -0.3), (0.55, -0.45), (1.1, -0.45), (1.22, -0.3), (1.22, 0.4), (0.42, 0.4), (0.42, -0.3)]
    rings = [[(x * radius, 1.25 + y * radius, z) for x, y in circle(16)] for radius, z in outline]
    bands = {0: Finish("plain", 0x70C8FF, glow=0.7), 2: TEAL}
    p.loft(lambda ring, _: bands.get(ring, PLASTIC), rings, caps=(False, False))
    p.box(PLASTIC, (0, 0, 0), (2.2, 0.6, 0.8), 0.06)
    p.box(PLASTIC, (0, 0, -1.5), (0.5, 0.8, 1.4), 0.06)
    p.box(SCRUBS, (0, 0.8, -1.2), (0.6, 0.12, 2.4), 0.04)


@kit.prop(grounded=False)
def light_box(p):
    p.box(ENAMEL, (0, 1.45, -0.05), (1.9, 0.85, 0.1))
    for x in (-0.6, 0, 0.6):
        p.sign(draw_ribs, (x, 1.52, -0.105), (0.54, 0.7), paper=0x183448, glow=0.8 if x < 0.5 else 0.1)


for name, text in (("wards", "WARDS 1-6  ↑"), ("x_ray", "X-RAY  →"), ("nurses", "NURSES' STATION")):
    kit.add(f"{name}_sign", hanging_sign, text, 2.3, SIGN_INK, SIGN_BLUE, grounded=False)
for name in ("reception", "pharmacy", "morgue", "pathology", "surgery", "outpatients"):
    kit.add(f"{name}_sign", wall_sign, name.upper(), (2.6, 0.5), SIGN_INK, SIGN_BLUE, 0.5, grounded=False)
kit.add("emergency_sign", wall_sign, "EMERGENCY", (3, 0.55), 0xFFF0E0, 0xC02018, 0.8, grounded=False)
kit.add("biohazard_sign", wall_sign, draw_biohazard, (0.8, 0.8), 0xE8E0CC, 0xD8AC28, 0.1, grounded=False)
kit.add("hygiene_poster", wall_sign, "WASH\nYOUR\nHANDS", (0.7, 1), SIGN_BLUE, 0xD8DCD8, 0, grounded=False)
kit.save()
