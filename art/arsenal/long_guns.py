"""The magazine-fed shoulder guns."""

from arsenal import clips, holds, parts
from arsenal.finishes import BAKELITE, BIRCH, BLACKED, BLUED, BONE, EMBER, HOLE, MOSS, OLIVE, POLYMER, RED, RED_DOT
from arsenal.finishes import RUBBER, SAND, SLATE, STEEL, TAN, TAPE, YELLOW
from arsenal.hands import LEFT, RIGHT
from arsenal.ordnance import grenade
from arsenal.rig import Gun
from arsenal.shapes import beam, both_sides, box, hoop, lathe, pin, place, rod, slab


def fit_action(gun, grip, support, magazine, magazine_hold, bolt, **motion):
    """Adds the grip, the magazine and a bolt handle at (y, z, receiver width), puts the hands on, and animates."""
    gun.pieces["Body"].solids += [grip, *parts.trigger(), parts.bolt_track(*bolt)]
    gun.add("Magazine", magazine, pivot=magazine[0].rings.mean(axis=(0, 1)))
    gun.add("Bolt", parts.bolt_handle(*bolt))
    gun.holds = {RIGHT: holds.firing_hand(grip), LEFT: support}
    clips.automatic(gun, holds.bolt_hand(*bolt), magazine_hold, **motion)


def smg():
    gun = Gun((168, 325, -192))
    handguard = beam([(192, 58, 114, 46), (205, 54, 116, 52), (318, 56, 116, 52), (334, 64, 112, 44)], TAN)
    gun.body(
        slab([(-45, 70), (200, 70), (200, 118), (-24, 118), (-45, 102)], 42, STEEL, 4),
        slab([(-38, 72), (-32, 48), (98, 48), (103, 18), (157, 24), (163, 54), (190, 72)], 37, POLYMER, 2.5),
        handguard,
        parts.slots(214, 4, 25, 84, 102, 51.4, slant=6),
        lathe([(330, 14), (344, 14), (347, 9), (372, 9)], 92, BLUED),
        parts.muzzle_brake(414, 92, 14, 46),
        parts.rail(14, 296, 117),
        parts.peep_sight(-4, 118),
        parts.post_sight(310, 115, 34),
        both_sides(rod(-185, 10, 4.5, 88, STEEL, 6, 24), box(-34, 20, 79, 97, 9, BLUED, 2, 23)),
        box(-54, -42, 72, 100, 34, BLACKED, 2),
        parts.butt_pad(-180, 0, 106, 56),
        parts.ejection_port(70, 98, 42),
        parts.selector(37, 4, 59),
        parts.stencil(44, 78, 42, BONE),
        parts.pins(37, (-22, 58), (88, 59), (150, 58)),
        box(150, 186, 76, 82, 42.6, EMBER),
        muzzle=(414, 92),
        port=(24, 100, 98),
    )
    magazine = parts.box_magazine(130, 44, 178, 40, BLUED, 0.5, stripe=EMBER)
    support = holds.under_hand(handguard, 250, 84)
    swap = holds.upright_hand(magazine[0], 146, -58, "Magazine")
    fit_action(gun, parts.pistol_grip(TAN), support, magazine, swap, (170, 104, 42), shove=16, climb=1.4)
    return gun


def suppressed_smg():
    gun = Gun((170, 315, -200))
    foregrip = parts.foregrip(282, 62, POLYMER, 96)
    gun.body(
        slab([(-50, 66), (318, 66), (326, 80), (318, 114), (-30, 114), (-50, 98)], 44, BONE, 4),
        slab(
            [(-40, 68), (-30, 48), (100, 48), (106, -22), (176, -30), (196, 10), (236, 52), (312, 56), (316, 68)],
            39,
            POLYMER,
            3,
        ),
        slab([(112, 56), (214, 56), (180, 16), (168, -14), (116, -8)], 43, BONE, 2),
        parts.slots(126, 3, 16, 8, 42, 43.6, 6, 10),
        parts.slots(236, 4, 18, 80, 100, 44.6, 8, -7),
        box(-20, 100, 72, 77, 44.6, RED),
        parts.barrel([(322, 12), (338, 12), (342, 21), (470, 21), (476, 17)], 88, BLACKED, 6),
        [rod(y, y + 9, 22, 88, finish, 12) for y, finish in ((352, STEEL), (448, RED))],
        parts.rail(-20, 310, 113, BLACKED),
        parts.reflex_sight(50, 122),
        slab([(-46, 104), (-200, 104), (-200, 8), (-182, 8), (-160, 72), (-46, 80)], 24, POLYMER, 4),
        beam([(-190, 88, 116, 36), (-100, 88, 114, 34)], BONE),
        parts.butt_pad(-198, 4, 110, 36),
        pin(-52, 90, 13, 36, STEEL, bevel=1.5),
        parts.ejection_port(110, 96, 44),
        parts.selector(39, 4, 57),
        parts.stencil(10, 92, 44, BLACKED),
        parts.pins(43, (122, 48), (190, 48), (-30, 86)),
        foregrip,
        muzzle=(476, 88),
        port=(25, 140, 96),
    )
    magazine = parts.box_magazine(140, 10, 170, 38, BLACKED, 0.06, stripe=RED)
    swap = holds.upright_hand(magazine[0], 143, -92, "Magazine")
    support = holds.upright_hand(foregrip, 282, 6)
    show = clips.plus(clips.SHOW_MAGAZINE, 0, 20, 22)
    fit_action(
        gun,
        parts.pistol_grip(POLYMER),
        support,
        magazine,
        swap,
        (205, 100, 44),
        shove=12,
        climb=0.9,
        fire_seconds=0.1,
        show=show,
    )
    return gun


def bullpup():
    gun = Gun((180, 385, -215))
    gun.elbows[RIGHT] = (520, 200, -260)  # out wide, clear of the magazine behind the grip
    handguard = beam([(104, 46, 108, 50), (226, 50, 108, 52), (262, 68, 104, 44)], POLYMER)
    gun.body(
        beam(
            [(-255, 44, 122, 48), (-90, 46, 126, 54), (110, 50, 126, 54), (200, 84, 124, 52), (246, 92, 116, 42)],
            MOSS,
            0.4,
        ),
        slab([(-252, 60), (-252, -8), (-205, 0), (-176, 22), (-84, 26), (-66, 60)], 42, MOSS, 5),
        slab(
            [(-30, -46), (-34, -60), (20, -66), (112, 30), (118, 52), (104, 52), (100, 34), (14, -54)], 15, POLYMER, 2
        ),
        beam([(-220, 104, 131, 44), (-80, 104, 132, 46), (-60, 104, 126, 40)], RUBBER),
        parts.butt_pad(-250, -10, 122, 48),
        handguard,
        parts.slots(130, 4, 24, 66, 78, 54.4, 15, 5),
        slab([(-150, 82), (-135, 60), (96, 60), (112, 82)], 56, POLYMER, 1.5),
        parts.slots(-40, 5, 15, 100, 114, 53.6, 6, 5),
        rod(250, 305, 10, 90, BLUED),
        parts.muzzle_brake(340, 90, 14, 42, BLUED),
        parts.rail(-50, 205, 125),
        parts.reflex_sight(30, 134, SAND),
        parts.torch(165, 104, -37),
        parts.ejection_port(-170, 92, 53),
        parts.selector(56, 4, 70),
        parts.stencil(-46, 90, 54, YELLOW),
        parts.pins(56, (-120, 71), (-60, 71), (84, 71)),
        muzzle=(340, 90),
        port=(28, -40, 96),
    )
    magazine = parts.box_magazine(-128, 50, 160, 60, TAN, 0.3)
    swap = holds.upright_hand(magazine[0], -118, -44, "Magazine", 68)
    support = holds.under_hand(handguard, 180, 78)
    fit_action(
        gun, parts.pistol_grip(POLYMER), support, magazine, swap, (125, 104, 54), show=(-30, 175, 110, 10, 34, 24)
    )
    return gun


def wooden_rifle():
    gun = Gun((175, 315, -197))
    handguard = beam([(226, 52, 100, 44), (250, 48, 100, 50), (372, 58, 100, 44)], BIRCH)
    gun.body(
        slab([(-42, 50), (150, 46), (226, 54), (226, 98), (-42, 98)], 40, BLUED, 2),
        beam([(-44, 84, 106, 34), (-18, 80, 122, 39), (172, 80, 122, 39)], STEEL, 0.75),
        [beam([(y, 80, 123.5, 41), (y + 6, 80, 123.5, 41)], STEEL, 0.75, 0) for y in (6, 52, 98)],
        box(-52, -40, 94, 106, 12, BLACKED, 1.5),
        slab([(172, 96), (240, 96), (240, 126), (226, 130), (172, 122)], 30, BLUED, 2),
        slab([(168, 126), (230, 129), (230, 134), (168, 132)], 15, BLACKED, 0),
        both_sides(box(166, 172, 130, 139, 7, BLACKED, 0, 5.5)),
        handguard,
        beam([(242, 98, 130, 35), (360, 98, 128, 33)], BIRCH, 0.8),
        beam([(366, 56, 131, 44), (380, 58, 130, 42)], BLUED, 0.7),
        beam([(330, 53, 101.5, 49), (356, 55, 101.5, 47.5)], TAPE, bevel=0),
        rod(378, 450, 9, 115, STEEL),
        slab([(440, 80), (468, 80), (468, 102), (452, 125), (440, 125)], 21, BLUED, 2),
        rod(378, 560, 9, 88, BLUED),
        rod(378, 540, 3, 72, STEEL, 6),
        slab([(524, 70), (552, 70), (548, 118), (536, 118)], 17, BLUED, 2),
        parts.post_sight(541, 112),
        parts.muzzle_brake(600, 88, 12, 44),
        parts.solid_stock(-40, -285, 96, BIRCH),
        parts.ejection_port(92, 104, 39),
        parts.selector(40, 6, 66),
        parts.stencil(62, 60, 40, STEEL),
        parts.pins(40, (-26, 62), (-14, 84), (190, 66), (208, 66), (208, 86)),
        muzzle=(600, 88),
        port=(24, 120, 104),
    )
    magazine = parts.box_magazine(138, 62, 215, 62, BAKELITE, 0.8)
    swap = holds.upright_hand(magazine[0], 160, -38, "Magazine", 68)
    support = holds.under_hand(handguard, 292, 76)
    motion = {"shove": 25, "climb": 2, "drawn": (0, 34, -50, 22)}
    fit_action(gun, parts.pistol_grip(BAKELITE), support, magazine, swap, (170, 86, 40), **motion)
    return gun


def battle_rifle():
    gun = Gun((178, 315, -208))
    handguard = beam([(205, 52, 100, 46), (385, 56, 100, 46)], POLYMER, 0.4)
    gun.body(
        slab([(-48, 72), (392, 72), (402, 84), (402, 124), (-38, 124), (-48, 114)], 47, SAND, 4),
        slab([(-42, 74), (-34, 48), (100, 48), (104, 20), (182, 28), (186, 56), (206, 74)], 39, TAN, 2.5),
        handguard,
        parts.slots(262, 4, 32, 106, 114, 47.6, 22),
        box(255, 385, 80, 98, 53, BLACKED, 1),
        parts.slots(260, 7, 18, 78, 100, 58, 9, finish=BLUED),
        parts.rail(-8, 372, 123),
        parts.peep_sight(-24, 124),
        parts.post_sight(386, 124, 34),
        lathe([(400, 13), (432, 13), (436, 9.5), (520, 9.5)], 92, BLUED),
        rod(400, 430, 8, 113, STEEL),
        parts.muzzle_brake(570, 92, 14, 56),
        slab([(-48, 118), (-250, 116), (-250, -6), (-214, -2), (-176, 58), (-48, 68)], 40, SAND, 6),
        beam([(-215, 98, 130, 46), (-100, 98, 130, 46), (-84, 100, 120, 42)], TAN),
        box(-62, -46, 68, 120, 44, BLACKED, 2.5),
        parts.butt_pad(-248, -8, 118),
        parts.ejection_port(100, 100, 47),
        parts.selector(39, 4, 59),
        parts.stencil(30, 84, 47, BLACKED),
        parts.pins(47, (-26, 86), (-26, 108), (6, 108), (226, 84), (110, 84)),
        muzzle=(570, 92),
        port=(26, 130, 100),
    )
    magazine = parts.box_magazine(143, 50, 150, 68, BLUED, 0.16, 27, SAND)
    swap = holds.upright_hand(magazine[0], 148, -42, "Magazine", 66)
    support = holds.under_hand(handguard, 292, 78)
    fit_action(gun, parts.pistol_grip(POLYMER), support, magazine, swap, (226, 108, 47), shove=26, climb=2)
    return gun


def scoped_carbine():
    gun = Gun((180, 320, -212))
    foregrip = parts.foregrip(292, 70, POLYMER, 98)
    gun.body(
        beam([(-36, 74, 114, 36), (-20, 72, 118, 40), (180, 72, 118, 40)], BLACKED, 0.45),
        slab([(-40, 96), (-34, 50), (100, 48), (104, 18), (172, 28), (176, 76), (-10, 76)], 35, BLUED, 2.5),
        beam([(180, 66, 119, 48), (420, 66, 119, 48), (436, 82, 119, 44)], SLATE, 0.55),
        parts.slots(198, 6, 37, 87, 97, 47.6, 26, 4),
        parts.rail(-24, 425, 118),
        parts.scope(-10, 126, 175, 21),
        parts.torch(335, 100, -35),
        rod(430, 500, 9, 93, STEEL),
        parts.muzzle_brake(545, 93, 12, 50, BLUED),
        parts.tube_stock(-38, -255, 93, SLATE),
        parts.ejection_port(84, 96, 40),
        parts.selector(35, 4, 60),
        parts.stencil(116, 48, 35, BONE),
        parts.pins(35, (-24, 66), (164, 66), (70, 62)),
        foregrip,
        muzzle=(545, 93),
        port=(24, 112, 96),
    )
    magazine = parts.box_magazine(138, 50, 172, 58, STEEL, 0.36, stripe=SLATE)
    swap = holds.upright_hand(magazine[0], 149, -48, "Magazine", 68)
    support = holds.upright_hand(foregrip, 292, 14)
    fit_action(gun, parts.pistol_grip(POLYMER), support, magazine, swap, (140, 98, 40), shove=19, climb=1.3)
    return gun


def drum_shotgun():
    gun = Gun((180, 320, -212))
    handguard = beam([(228, 50, 112, 54), (385, 54, 112, 56), (410, 70, 110, 48)], RED, 0.45)
    gun.body(
        slab([(-56, 50), (228, 50), (228, 124), (-30, 124), (-56, 104)], 50, BLACKED, 5),
        slab([(-20, 80), (196, 80), (214, 98), (-20, 98)], 53, RED, 1.2),
        handguard,
        parts.slots(250, 5, 27, 80, 100, 55.6, 10, 10),
        rod(226, 440, 13, 118, STEEL),
        [rod(y, y + 8, 16, 118, BLUED) for y in range(244, 400, 30)],
        rod(400, 480, 15, 86, BLUED),
        slab([(422, 68), (450, 68), (450, 134), (440, 142), (422, 134)], 32, BLACKED, 3),
        parts.post_sight(437, 138, 24),
        parts.muzzle_brake(540, 86, 22, 66),
        parts.rail(20, 215, 123),
        parts.peep_sight(-4, 124),
        slab([(-54, 108), (-255, 104), (-255, -10), (-218, -6), (-130, 46), (-54, 52)], 42, POLYMER, 7),
        slab([(-225, 74), (-110, 80), (-225, 22)], 42.6, HOLE, 0),
        parts.butt_pad(-252, -12, 106, 46),
        parts.ejection_port(110, 110, 50),
        parts.selector(50, 4, 64),
        parts.stencil(24, 87, 53, BONE),
        parts.pins(50, (-36, 66), (90, 64), (210, 64)),
        muzzle=(540, 86),
        port=(28, 140, 108),
    )
    drum = parts.drum_magazine(152, -32, 70, 80, BLUED, RED)
    magazine = [*drum, box(114, 190, 20, 66, 32, BLUED, 2)]
    swap = holds.flat_hand(drum[0], (0, 152, -36), "Magazine")
    support = holds.under_hand(handguard, 310, 82)
    motion = {"shove": 46, "climb": 4.5, "fire_seconds": 0.24}
    fit_action(gun, parts.pistol_grip(RUBBER), support, magazine, swap, (200, 110, 50), **motion)
    return gun


def grenade_launcher():
    gun = Gun((195, 335, -228))
    foregrip = parts.foregrip(305, 62, RUBBER, 98)
    ladder = [
        both_sides(box(-2, 2, 0, 58, 3, BLACKED, 0, 12)),
        [box(-1.5, 1.5, z, z + 2.5, 24, STEEL) for z in (16, 30, 44, 56)],
    ]
    gun.body(
        beam([(-58, 60, 122, 48), (-30, 48, 138, 68), (240, 48, 138, 68)], OLIVE, 0.45, 2.5),
        box(104, 230, 22, 60, 60, BLACKED, 3),
        parts.barrel([(238, 38), (262, 38), (268, 30), (430, 30), (436, 36), (478, 36), (484, 31)], 100, BLUED, 22, 16),
        hoop(282, 400, 36, 29, 100, OLIVE, 16),
        rod(408, 422, 31, 100, YELLOW, 16),
        parts.slots(294, 4, 26, 94, 106, 71.4, 15),
        box(262, 372, 56, 72, 26, BLACKED, 2),
        box(-14, 96, 96, 116, 67.4, YELLOW),
        parts.slots(-12, 5, 21, 96, 116, 67.9, 9, 10, BLACKED),
        parts.rail(0, 230, 137),
        place([ladder, box(-10, 10, -4, 6, 30, BLACKED, 1.5), box(-3, 0, 29, 34, 5, RED_DOT)], 0, 96, 148),
        parts.post_sight(456, 132),
        parts.tube_stock(-56, -262, 92, OLIVE),
        parts.ejection_port(130, 104, 68),
        parts.selector(64, 6, 72),
        parts.pins(66, (222, 80), (222, 112), (100, 76)),
        foregrip,
        muzzle=(484, 100),
        port=(38, 160, 104),
    )
    gun.add("ProjectilePos", pivot=(0, 520, 100))
    magazine = parts.box_magazine(167, 48, 150, 108, STEEL, 0.25, 50, YELLOW) + place(grenade(), 0, 170, 56)
    swap = holds.flat_hand(magazine[0], (0, 186, -48), "Magazine")
    support = holds.upright_hand(foregrip, 305, 6)
    motion = {"shove": 58, "climb": 7, "fire_seconds": 0.42}
    fit_action(gun, parts.pistol_grip(RUBBER), support, magazine, swap, (205, 102, 68), **motion)
    return gun
