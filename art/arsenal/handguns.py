"""The revolver, the heavy pistol and the pair of pistols."""

from mathutils import Vector

from arsenal import clips, holds, parts
from arsenal.finishes import BLACKED, BLUED, BRASS, CHROME, COPPER, HOLE, IVORY, POLYMER, RUBBER, STEEL, TAN, WALNUT
from arsenal.hands import LEFT, RIGHT, grasp
from arsenal.rig import Gun
from arsenal.shapes import around, beam, box, lathe, pin, place, placement, rod, slab

AT_ARMS_LENGTH = (135, 355, -142)
LOADING_ORDER = (5, 6, 3, 4, 2, 1)  # the order in which the game fills the chambers
PAIR_SPACING = 300


def revolver():
    gun = Gun(AT_ARMS_LENGTH)
    axis, bore = 69, 83
    grip = slab([(-8, 46), (32, 40), (26, 14), (18, -10), (14, -56), (-40, -52), (-34, -10), (-20, 24)], 33, WALNUT, 7)
    gun.body(
        slab([(-12, 40), (0, 62), (16, 72), (28, 97), (46, 99), (46, 38), (20, 30)], 27, CHROME, 2.5),
        box(40, 112, 93, 100, 19, CHROME, 1.5),
        box(40, 112, 36, 46, 22, CHROME, 1.5),
        slab([(98, 38), (114, 40), (122, 60), (122, 99), (98, 99)], 25, CHROME, 2),
        lathe([(34, 12), (41, 20), (45, 21)], axis, CHROME),
        parts.barrel([(118, 11.5), (262, 11.5), (265, 9.5)], bore, CHROME, 5.5),
        slab([(120, 56), (244, 56), (262, 68), (262, 80), (120, 80)], 17, STEEL, 3),
        box(118, 262, 91, 101, 10, BLUED, 1),
        parts.slots(132, 4, 30, 94.5, 98, 10.5, 18),
        parts.notch_sights(30, 262, 101),
        box(14, 32, 62, 70, 5, BLACKED, 1, -15),
        place(parts.trigger(CHROME, 96), z=-8),
        grip,
        pin(-4, 0, 6, 34.5, BRASS),
        parts.pins(27, (28, 48), (6, 52)),
        muzzle=(265, bore),
        port=(-30, 30, 50),
    )
    hammer = slab([(8, 62), (20, 70), (12, 88), (-2, 92), (-12, 90), (-10, 85), (2, 81)], 8, BLUED, 1)
    gun.add("Hammer", hammer, pivot=(0, 14, 64))
    gun.add("Crane", box(95, 99, 38, axis, 10, STEEL), rod(95, 140, 4, axis, BLUED, 6), pivot=(-6, 96, 38))
    flutes = around(box(64, 94.3, axis + 19, axis + 22.9, 7, BLACKED), 6, axis, 30)
    chambers = around(rod(46.7, 95.3, 5.6, bore, HOLE, 8), 6, axis)
    drum = lathe([(47, 21), (49, 23), (92, 23), (95, 20)], axis, BLUED, 18)
    gun.add("Drum", drum, flutes, chambers, rod(46, 48, 5, axis, CHROME, 6), parent="Crane", pivot=(0, 70, axis))
    for turns, number in enumerate(LOADING_ORDER):
        x, _, z = placement(roll=-60 * turns) @ Vector((0, 0, bore - axis))
        profile = [(45.2, 2), (45.4, 6.4), (47, 6.4), (47, 5.4), (78, 5.4), (88, 2.5)]
        cartridge = lathe(profile, axis + z, BRASS, 8, x, bands=[BRASS] * 4 + [COPPER])
        gun.add(f"Bullet{number}", cartridge, parent="Drum", pivot=(x, 48, axis + z))
    gun.holds = {RIGHT: holds.firing_hand(grip, thumb_height=12), LEFT: holds.cupping_hand(thumb_height=26)}
    clips.revolver(gun, LOADING_ORDER)
    return gun


def automatic_pistol(length, width, slide_finish, frame_finish, panel_finish):
    """The grip, the rest of the frame, the slide and the magazine of a pistol."""
    grip = slab(
        [(-26, 52), (38, 52), (32, 18), (25, 10), (10, -54), (-40, -50), (-15, 30), (-16, 42)], 29, frame_finish, 4
    )
    frame = [
        slab(
            [(-30, 50), (-22, 60), (length - 8, 60), (length - 8, 50), (length - 16, 43), (-12, 43)],
            width - 2,
            frame_finish,
            2,
        ),
        slab([(-8, 32), (25, 32), (5, -44), (-30, -42)], 34, panel_finish, 2.5),
        parts.barrel([(40, 8), (length + 4, 8)], 74, CHROME, 5.5),
        place(parts.trigger(frame_finish, 94), z=-2),
        slab([(-22, 58), (-20, 76), (-30, 84), (-37, 81), (-29, 72), (-29, 58)], 8, STEEL, 1),
        box(22, 52, 52, 57, width + 3, STEEL, 1),
        parts.slots(length - 62, 3, 14, 42, 47, width - 1.4, 6),
        parts.pins(33, (6, 22), (-10, -32)),
    ]
    slide = [
        beam(
            [(-24, 59, 86, width - 2), (-17, 59, 90, width), (length - 10, 59, 90, width), (length, 63, 88, width - 4)],
            slide_finish,
            0.35,
            1.2,
        ),
        parts.slots(-12, 6, 6.5, 63, 82, width, 2.4, 4, BLACKED),
        parts.slots(length - 48, 4, 6.5, 63, 82, width, 2.4, 4, BLACKED),
        box(48, 86, 78, 90.2, width * 0.6, BLUED, 0, width * 0.2),
        parts.stencil(56, 66, width - 0.6, BLACKED),
        parts.notch_sights(-14, length - 4, 90),
    ]
    magazine = [
        slab([(-6, 40), (26, 40), (3, -54), (-31, -52)], 20, STEEL, 1.5),
        slab([(-41, -50), (12, -54), (13, -63), (-41, -59)], 30, POLYMER, 2),
        *place(parts.cartridge(29, 5), 0, -4, 43),
    ]
    return grip, frame, slide, magazine


def heavy_pistol():
    gun = Gun(AT_ARMS_LENGTH)
    grip, frame, slide, magazine = automatic_pistol(185, 33, STEEL, TAN, RUBBER)
    compensator = [
        box(184, 222, 48, 89, 31, BLACKED, 3),
        parts.slots(193, 2, 13, 72, 89.3, 31.5, 6),
        rod(220, 222.4, 6, 74, HOLE),
    ]
    gun.body(grip, frame, compensator, muzzle=(222, 74), port=(18, 66, 86))
    gun.add("Slide", slide)
    gun.add("Magazine", magazine, pivot=(0, -14, -55))
    gun.holds = {RIGHT: holds.firing_hand(grip), LEFT: holds.cupping_hand()}
    swap = grasp(
        "Magazine", LEFT, magazine[:2], (0, -12, -52), (0.55, 0.8, 0.1), (-0.3, 0, -1), (-26, 10, -30), along=58
    )
    clips.pistol(gun, swap)
    return gun


def pistol_pair():
    gun = Gun((PAIR_SPACING / 2, 365, -150))
    gun.elbows = {side: (270 * side, 60, -340) for side in (RIGHT, LEFT)}
    for number, side, x, finishes in (
        (1, RIGHT, 0, (CHROME, BLACKED, IVORY)),
        (2, LEFT, -PAIR_SPACING, (BLUED, STEEL, WALNUT)),
    ):
        grip, frame, slide, magazine = automatic_pistol(170, 28, *finishes)
        pistol = f"Pistol{number}"
        gun.add(pistol, pivot=(x, 0, 0))
        gun.add(f"Body{number}", place([grip, frame], x), parent=pistol, far=True)
        gun.add(f"Slide{number}", place(slide, x), parent=pistol)
        gun.add(f"Magazine{number}", place(magazine, x), parent=pistol)
        for suffix in (number, "") if side == RIGHT else (number,):
            gun.add(f"Muzzle{suffix}", parent=pistol, pivot=(x, 174, 74))
            gun.add(f"ShellPos{suffix}", parent=pistol, pivot=(x + 16, 66, 86))
        gun.holds[side] = holds.firing_hand(grip, pistol, side).shifted(x, 0, 0)
    gun.add("equipPoint")
    clips.two_pistols(gun)
    return gun
