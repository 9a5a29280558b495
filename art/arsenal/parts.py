"""The kit of gun parts. The origin is the middle of the pistol grip."""

import numpy as np

from arsenal.finishes import BLACKED, BLUED, BRASS, CHROME, COPPER, GREEN_DOT, HOLE, LENS, POLYMER, RED, RED_DOT
from arsenal.finishes import RUBBER, STEEL
from arsenal.shapes import around, beam, both_sides, box, hoop, lathe, pin, place, rod, slab

GRIP_PROFILE = [
    (-14, 52),
    (40, 52),
    (34, 22),
    (25, 12),
    (23, -8),
    (14, -32),
    (7, -58),
    (-42, -48),
    (-31, -8),
    (-13, 28),
]


def pistol_grip(finish, width=32):
    return slab(GRIP_PROFILE, width, finish, 6)


def trigger(finish=POLYMER, front=100):
    guard = [
        (front, 52),
        (front, 22),
        (front - 10, 13),
        (24, 13),
        (26, 18),
        (front - 13, 18),
        (front - 5, 25),
        (front - 5, 52),
    ]
    return [slab(guard, 12, finish, 0), slab([(48, 52), (58, 52), (56, 37), (63, 24), (52, 29), (47, 39)], 7, STEEL, 0)]


def foregrip(y, top, finish, length=100):
    profile = [(0, 19), (10, 19), (16, 14), (length * 0.5, 17.5), (length - 10, 15.5), (length - 7, 19), (length, 18)]
    return place(lathe(profile, 0, finish, 10), 0, y, top, pitch=-90)[0]


def rail(back, front, z, finish=BLUED):
    teeth = [box(y, y + 9, z + 5, z + 9.5, 22, finish) for y in np.arange(back + 2, front - 9, 17)]
    return [box(back, front, z - 1, z + 5.5, 17, BLACKED), teeth]


def peep_sight(y, z):
    wing = slab([(y - 11, z + 6), (y + 11, z + 6), (y + 6, z + 24), (y - 5, z + 24)], 2.5, BLACKED, 0, 12)
    return [
        box(y - 15, y + 15, z, z + 10, 27, BLACKED, 1.5),
        hoop(y - 2, y + 2, 8, 4.8, z + 18, BLUED, 10),
        both_sides(wing),
        pin(y, z + 6, 5, 35, STEEL),
    ]


def post_sight(y, z, height=28):
    wing = slab([(y - 9, z + 5), (y + 9, z + 5), (y + 4, z + height), (y - 3, z + height)], 2.5, BLACKED, 0, 9.5)
    post = box(y - 2, y + 2, z + 6, z + height - 9, 3, BLACKED)
    dot = box(y - 2.5, y + 2, z + height - 9, z + height - 5, 3.8, GREEN_DOT)
    return [box(y - 11, y + 11, z, z + 9, 23, BLACKED, 1.5), post, dot, both_sides(wing)]


def notch_sights(back, front, z):
    notch = [
        box(back, back + 9, z - 2, z + 7, 7, BLACKED, 0.8, 6),
        box(back - 0.4, back, z + 2, z + 4.6, 2.6, GREEN_DOT, 0, 6),
    ]
    blade = slab([(front - 13, z - 2), (front, z - 2), (front - 2, z + 6), (front - 13, z + 8)], 4, BLACKED, 0)
    return [both_sides(notch), blade, box(front - 13.5, front - 10, z + 3.5, z + 7, 4.4, RED_DOT)]


def reflex_sight(y, z, finish=BLACKED):
    """An open window with a dot floating in it."""
    post = slab([(y + 2, z + 10), (y + 36, z + 10), (y + 33, z + 44), (y + 17, z + 44)], 3.5, finish, 1, 17)
    return [
        slab(
            [(y - 32, z), (y + 38, z), (y + 38, z + 13), (y - 10, z + 13), (y - 16, z + 18), (y - 32, z + 16)],
            34,
            finish,
            2,
        ),
        both_sides(post),
        box(y + 16, y + 34, z + 42, z + 46, 35, finish, 1.2),
        box(y + 24, y + 25, z + 27, z + 29.6, 2.6, RED_DOT),
        pin(y - 4, z + 7, 5.5, 42, STEEL),
        both_sides(box(y - 33, y - 31, z + 6, z + 11, 7, STEEL, 0, 7)),
    ]


def scope(y, z, length, radius, finish=BLACKED):
    axis = z + radius + 10
    front = y + length
    profile = [(y + 4, 1), (y + 6, radius - 3), (y, radius - 2), (y, radius), (y + 30, radius), (y + 44, radius * 0.72)]
    profile += [
        (front - 50, radius * 0.72),
        (front - 30, radius * 1.1),
        (front, radius * 1.1),
        (front - 4, radius * 0.9),
    ]
    bands = [LENS, HOLE, STEEL, RUBBER, finish, finish, finish, finish, LENS]
    middle = y + length * 0.47
    mounts = [box(at - 7, at + 7, z, axis, 22, BLUED, 1.5) for at in (y + 52, front - 58)]
    turret = lathe([(0, 9), (radius + 2, 9), (radius + 2, 11), (radius + 9, 11)], 0, STEEL, 8)
    turrets = [place(turret, 0, middle, axis, pitch=90), place(turret, 0, middle, axis, yaw=90)]
    return [lathe(profile, axis, finish, 14, bands=bands), mounts, turrets]


def barrel(profile, z, finish, bore, sides=12, x=0):
    """A turned barrel that ends in a dark bore."""
    end = profile[-1][0]
    bands = [finish] * len(profile) + [HOLE]
    return lathe([*profile, (end, bore), (end - 12, bore * 0.9)], z, finish, sides, x, bands=bands)


def muzzle_brake(end, z, radius=13, length=48, finish=STEEL):
    start = end - length
    body = barrel(
        [(start, radius * 0.7), (start + 5, radius), (end - 4, radius), (end, radius * 0.8)], z, finish, radius * 0.45
    )
    ports = [
        box(y, y + length * 0.15, z - radius * 0.3, z + radius * 0.3, radius * 1.98, HOLE)
        for y in (start + length * 0.25, start + length * 0.58)
    ]
    return [body, ports]


def slots(back, count, pitch, bottom, top, width, length=12, slant=0, finish=HOLE):
    """Vents or grooves that show on both sides of a part a little narrower than `width`."""
    starts = [back + pitch * index for index in range(count)]
    return [
        slab([(y, bottom), (y + length, bottom), (y + length + slant, top), (y + slant, top)], width, finish, 0)
        for y in starts
    ]


def pins(width, *places):
    return [pin(y, z, 3.4, width + 2.5, CHROME, 6) for y, z in places]


def selector(width, y=8, z=62):
    lever = slab([(y - 4, z - 3), (y + 24, z - 1), (y + 24, z + 2), (y - 4, z + 4)], width + 6, STEEL, 0)
    return [lever, pin(y, z, 6, width + 4, BLACKED), pin(y + 33, z + 1, 2.4, width + 1, RED, 6)]


def stencil(y, z, width, finish):
    """A line of marks that passes for a serial number."""
    marks = ((0, 7), (9, 3), (14, 3), (21, 9), (32, 4))
    return [box(y + start, y + start + length, z, z + 3.5, width + 0.5, finish) for start, length in marks]


def ejection_port(y, z, width):
    return [
        box(y, y + 62, z - 9, z + 9, 2, HOLE, 0, width / 2 - 0.5),
        box(y + 4, y + 44, z - 6, z + 6, 2, CHROME, 0, width / 2),
    ]


def bolt_track(y, z, width):
    return box(y - 70, y + 12, z - 3, z + 3, 2, HOLE, 0, 0.6 - width / 2)


def bolt_handle(y, z, width, finish=STEEL):
    knob = lathe([(0, 4), (14, 4), (16, 7.5), (27, 7.5), (30, 5)], 0, finish, 8)
    return place(knob, 2 - width / 2, y, z, yaw=90)


def cartridge(length, radius):
    """A bottle-necked round with its base at the origin."""
    profile = [(0, 1), (0.6, 0.95), (0.68, 0.66), (0.84, 0.6), (1, 0.12)]
    turned = [(along * length, across * radius) for along, across in profile]
    return lathe(turned, 0, BRASS, 8, bands=[BRASS, BRASS, COPPER, COPPER])


def box_magazine(y, top, length, depth, finish, curve=0.3, width=25, stripe=None):
    """Hangs from `top`, bending forward by `curve` radians over its length."""
    radius = length / curve

    def point(share, offset):
        angle = share * curve
        return y + radius - (radius - offset) * np.cos(angle), top - (radius - offset) * np.sin(angle)

    def band(start, end, back, front, steps):
        shares = np.linspace(start, end, steps + 1)
        return [point(share, back) for share in shares] + [point(share, front) for share in shares[::-1]]

    half = depth / 2
    solids = [
        slab(band(0, 1, -half, half, 4), width, finish, 2),
        slab(band(0.97, 1.04, -half - 3, half + 3, 1), width + 5, POLYMER, 1.5),
    ]
    solids += [
        slab(band(0.25, 0.9, offset - 2.5, offset + 2.5, 3), width + 2.5, finish, 0)
        for offset in (-half * 0.45, half * 0.45)
    ]
    solids += place(cartridge(depth - 6, 5), 0, y - half + 3, top + 3)
    if stripe:
        solids.append(slab(band(0.68, 0.8, -half - 0.8, half + 0.8, 1), width + 3.5, stripe, 0))
    return solids


def drum_magazine(y, z, radius, depth, finish, trim, x=0):
    back, front = y - depth / 2, y + depth / 2
    profile = [
        (back + 3, radius * 0.75),
        (back, radius * 0.8),
        (back, radius - 4),
        (back + 4, radius),
        (front - 4, radius),
        (front, radius - 4),
    ]
    ribs = around(box(back + 1, back + 5, z + 16, z + radius * 0.72, 5, trim), 6, z)
    fittings = [rod(back - 5, front + 4, 13, z, STEEL), rod(y - 7, y + 7, radius + 1.5, z, trim, 16), ribs]
    return place([lathe(profile, z, finish, 16), fittings], x)


def butt_pad(y, bottom, top, width=42):
    middle = (bottom + top) / 2
    return slab([(y, top), (y - 16, top), (y - 13, middle), (y - 19, bottom), (y, bottom + 2)], width, RUBBER, 4)


def solid_stock(start, end, top, finish, drop=22):
    stations = [(end, top - drop - 118, top - drop, 42), (end + 70, top - drop - 96, top - drop + 4, 42)]
    stations += [(start - 55, top - 58, top - 12, 35), (start, top - 46, top, 38)]
    return [beam(stations, finish), butt_pad(end + 2, top - drop - 118, top - drop)]


def tube_stock(start, end, z, finish):
    profile = [
        (end + 135, z + 19),
        (end, z + 21),
        (end, z - 92),
        (end + 24, z - 88),
        (end + 70, z - 34),
        (end + 135, z - 19),
    ]
    return [
        rod(end + 60, start, 14.5, z, BLUED),
        rod(start - 14, start, 18.5, z, STEEL, bevel=1.2),
        slab(profile, 39, finish, 6),
        slab([(end + 14, z - 24), (end + 52, z - 24), (end + 14, z - 68)], 39.6, HOLE, 0),
        butt_pad(end + 2, z - 94, z + 22),
    ]


def torch(y, z, x):
    profile = [(y, 7), (y + 4, 10), (y + 55, 10), (y + 64, 14), (y + 84, 14), (y + 82, 11)]
    body = lathe(profile, z, BLACKED, 10, x, bands=[RED, BLACKED, BLACKED, STEEL, CHROME])
    return [body, box(y + 18, y + 42, z - 12, z + 12, 24, POLYMER, 1.5, x * 0.9)]
