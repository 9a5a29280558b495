"""The white icons, each drawn within 60 units of its centre."""

import numpy as np
from pictures.canvas import Canvas
from pictures.shapes import arc, box, circle, ellipse, line, polygon, star, symmetric, union


def cartridge():
    tip = ellipse(11, 34, 0, -18) & box(30, 40, 0, -40)
    return tip | symmetric((11, -16), (14, -8), (14, 38)) | box(30, 8, 0, 46, 2)


def skull():
    head = ellipse(45, 41, 0, -12) | box(52, 40, 0, 32, 9) | circle(13, 29, 17).mirrored()
    eyes = polygon((11, -3), (31, -10), (30, 6), (18, 9)).grown(4).mirrored()
    teeth = union(box(4, 16, across, 46) for across in (-13, 0, 13))
    return head - eyes - symmetric((0, 13), (7, 29), (0, 26)) - teeth


def grenade():
    grooves = union(box(90, 4, 0, down) for down in (0, 18, 36)) | ellipse(13, 46, 0, 18).outline(4)
    lever = line(7, (4, -42), (22, -40), (40, -12), (44, 22))
    return (
        (ellipse(32, 39, 0, 18) - grooves) | box(22, 22, 0, -35, 3) | lever | circle(12, -24, -38).outline(5)
    ).moved(-4, -2)


def rifle():
    stock = polygon((-62, -6), (-28, -7), (-28, 4), (-60, 14))
    grip = polygon((-24, 2), (-13, 2), (-19, 23), (-29, 21))
    magazine = polygon((-3, 2), (9, 2), (11, 15), (17, 25), (6, 30), (-1, 17))
    return stock | grip | magazine | box(66, 14, 3, -3, 2) | box(34, 5, 48, -4) | box(4, 12, 52, -9)


def pistol():
    grip = polygon((-42, -14), (-14, -14), (-24, 38), (-51, 38)).grown(2)
    slide = box(102, 23, 4, -25, 4) - union(box(3, 12, across, -26) for across in (-36, -29, -22))
    return slide | grip | box(30, 26, -3, -4, 9).outline(5) | box(6, 8, 47, -38) | box(66, 9, 12, -12)


def person():
    return circle(22, 0, -26) | (box(84, 100, 0, 52, 34) & box(100, 48, 0, 26))


def turning_arrow(start, end):
    return arc(42, 13, start, end) | polygon((-2, -61), (25, -42), (-2, -23)).turned(end)


def shield():
    return symmetric((0, -55), (22, -45), (45, -42), (44, 0), (37, 22), (22, 42), (0, 57))


def ticket():
    card = box(108, 62, radius=6) - circle(10, 54, 0).mirrored()
    perforation = union(box(4, 8, 26, down) for down in (-21, -7, 7, 21))
    return card - perforation - star(21, 9).moved(-9, 1)


def trophy():
    cup = ellipse(33, 62, 0, -46) & box(80, 70, 0, -15)
    handles = ellipse(17, 19, 34, -23).outline(7).mirrored()
    return (cup | (handles - cup) | box(13, 30, 0, 26) | box(56, 14, 0, 46, 3)) - star(15, 6.5).moved(0, -24)


def gift():
    parcel = (box(84, 50, 0, 28, 4) | box(100, 22, 0, -13, 4)) - box(12, 120)
    return parcel | ellipse(18, 9).outline(7).turned(-28).moved(19, -40).mirrored()


def cart():
    frame = line(9, (-54, -42), (-38, -42), (-22, 24), (40, 24))
    return frame | polygon((-33, -30), (54, -30), (43, 11), (-24, 11)) | circle(10, -15, 44) | circle(10, 33, 44)


def calendar():
    days = union(box(14, 12, across, down, 2) for across in (-24, 0, 24) for down in (8, 30))
    page = box(98, 92, 0, 6, 9) - box(82, 5, 0, -12) - days
    return box(10, 26, 25, -42, 5).mirrored().over(page, 4)


def music():
    heads = ellipse(18, 14, -30, 38) | ellipse(18, 14, 28, 28)
    return heads | box(9, 72, -16.5, 2) | box(9, 72, 41.5, -8) | polygon((-21, -42), (46, -54), (46, -32), (-21, -20))


def infinity():
    turns = np.linspace(0, 2 * np.pi, 64)
    return line(13, *zip(50 * np.cos(turns), 23 * np.sin(2 * turns)))


def glyphs():
    chevron = line(17, (18, -42), (-22, 0), (18, 42))
    cross = box(96, 20, radius=4).around(4)
    play = polygon((-28, -42), (44, 0), (-28, 42)).grown(4)
    arrow = polygon((-46, -7), (16, -7), (16, -24), (52, 0), (16, 24), (16, 7), (-46, 7))
    reticle = circle(44).outline(7) | box(7, 24, 0, -48, 2).around(4)
    keyhole = circle(8, 0, 14) | box(7, 20, 0, 27)
    exclamation = line(11, (0, -14), (0, 14)) | circle(7, 0, 32)
    horn = polygon((-52, -17), (-30, -17), (-2, -42), (-2, 42), (-30, 17), (-52, 17))
    meridians = ellipse(22, 50).outline(6) | box(90, 6, 0, -17) | box(90, 6, 0, 17)
    nodes = ((32, -36), (-34, 0), (32, 36))
    raised_rifle = rifle().scaled(1.05).turned(-42)
    rank = symmetric((0, -24), (42, 8), (42, 30), (0, -2))
    return {
        "back": chevron,
        "forward": chevron.flipped(),
        "dropdown": symmetric((38, -20), (0, 24)).grown(4),
        "close": cross.scaled(1.1).turned(45),
        "plus": cross,
        "minus": box(96, 20, radius=4),
        "check": line(19, (-42, 4), (-14, 32), (43, -32)),
        "gear": (circle(41) | symmetric((7, -53), (12, -34)).grown(2).around(8)) - circle(18),
        "lock": (box(84, 62, 0, 22, 9) | box(50, 80, 0, -8, 25).outline(12)) - keyhole,
        "pause": box(26, 88, 23, 0, 5).mirrored(),
        "play": play,
        "fire": cartridge().turned(45).scaled(0.95).over(circle(47).outline(6) | box(6, 18, 0, -51).around(4), 5),
        "reload": turning_arrow(45, 340) | cartridge().scaled(0.46),
        "switch": arrow.moved(0, -26) | arrow.flipped().moved(0, 26),
        "grenade": grenade(),
        "turn": turning_arrow(-75, 45).around(2) | circle(11),
        "aim_point": reticle | circle(10),
        "ammo": union(cartridge().moved(across, 0) for across in (-37, 0, 37)),
        "heart": circle(28, 25, -18).mirrored() | symmetric((0, -20), (46, 0.5), (0, 51)),
        "shield": shield() - shield().grown(-11).outline(4),
        "skull": skull(),
        "headshot": skull().scaled(0.62) | circle(49).outline(6) | box(7, 20, 0, -51).around(4),
        "critical": star(60, 33, 9) - exclamation.moved(0, -9).scaled(0.85),
        "clock": circle(48).outline(10) | line(10, (0, -28), (0, 2), (22, 15)),
        "infinity": infinity(),
        "trophy": trophy(),
        "share": line(9, *nodes) | union(circle(18, *node) for node in nodes),
        "gift": gift(),
        "cart": cart(),
        "person": person(),
        "squad": person().scaled(0.82).moved(0, 7).over(person().scaled(0.62).moved(35, -4).mirrored(), 5),
        "equipment": pistol(),
        "upgrade": rank.moved(0, -26) | rank.moved(0, 14),
        "advert": (box(110, 78, 0, -8, 10) - play.scaled(0.45).moved(0, -8)) | box(56, 9, 0, 44, 4),
        "ticket": ticket().turned(-20),
        "music": music(),
        "speaker": horn | arc(26, 9, 50, 130) | arc(49, 9, 48, 132),
        "globe": circle(50).outline(8) | meridians,
        "key": (circle(20, -36, 0).outline(14) | box(78, 13, 21, 0) | box(11, 24, 52, 12) | box(10, 18, 33, 10)).turned(
            -40
        ),
        "warning": symmetric((0, -46), (51, 43)).grown(6) - exclamation,
        "calendar": calendar(),
        "battle": raised_rifle.over(raised_rifle.flipped(), 3),
        "exit": line(11, (4, -46), (-44, -46), (-44, 46), (4, 46)) | arrow.scaled(0.75).moved(17, 0),
        "star": star(54, 24).grown(2).moved(0, 5),
        "info": circle(53) - exclamation.moved(0, -9).turned(180),
    }


if __name__ == "__main__":
    for name, shape in glyphs().items():
        Canvas(f"icons/{name}", 128).fill(shape).save()
