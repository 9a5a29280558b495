"""The pump shotgun, the machine gun, the minigun and the rocket launcher."""

from arsenal import clips, holds, parts
from arsenal.finishes import BIRCH, BLACKED, BLUED, BONE, BRASS, CANVAS, CHROME, EMBER, HOLE, OLIVE, POLYMER, RED_DOT
from arsenal.finishes import RUBBER, STEEL, TAPE, WALNUT, YELLOW
from arsenal.hands import LEFT, RIGHT, pinch
from arsenal.ordnance import rocket, shotgun_shell
from arsenal.rig import Gun
from arsenal.shapes import around, beam, both_sides, box, hoop, lathe, pin, place, rod, slab

# The belt's cartridges as (x, z), from the feed out and down into the box.
BELT_PATH = [(-24, 117), (-38, 117), (-52, 114), (-65, 108), (-76, 99), (-84, 87), (-88, 73), (-89, 59)]
MINIGUN_FEED = [(-82, -38), (-84, -24), (-84, -10), (-82, 4), (-78, 18), (-71, 30), (-61, 40)]


def pump_shotgun():
    gun = Gun((170, 300, -185))
    grip = parts.pistol_grip(WALNUT, 34)
    spares = [place(shotgun_shell(), -32, y, 74, pitch=-90) for y in (46, 70, 94, 118)]
    gun.body(
        beam([(-36, 48, 90, 36), (-8, 46, 106, 42), (30, 46, 112, 43), (196, 46, 112, 43)], BLUED, 0.4),
        parts.barrel([(194, 14), (230, 12.5), (640, 12)], 96, STEEL, 9.5),
        lathe([(194, 12), (560, 12), (562, 14), (582, 14), (586, 9)], 66, BLUED),
        box(532, 550, 52, 110, 29, BLACKED, 4),
        beam([(204, 92, 115, 34), (470, 92, 114, 33)], BLACKED, 0.7, 1),
        parts.slots(218, 9, 27, 100, 106, 33.8, 14),
        box(20, 190, 110, 113.5, 11, STEEL),
        parts.peep_sight(24, 108),
        box(618, 634, 106, 116, 5, BLACKED),
        box(617, 626, 116, 121, 5, RED_DOT),
        box(30, 134, 60, 86, 22, POLYMER, 2, -27),
        spares,
        box(104, 184, 45.4, 50, 22, HOLE),
        parts.solid_stock(-30, -290, 92, WALNUT),
        beam([(-215, -22, 77, 45), (-160, 6, 80, 42)], CANVAS, bevel=0),
        parts.ejection_port(110, 92, 43),
        parts.pins(43, (4, 62), (172, 62)),
        parts.trigger(BLACKED),
        grip,
        muzzle=(640, 96),
        port=(24, 140, 92),
    )
    forend = beam([(290, 46, 88, 42), (304, 40, 91, 52), (440, 42, 91, 50), (456, 48, 88, 42)], WALNUT, 0.7)
    grooves = [beam([(y, 40, 91, 52.4), (y + 3, 40, 91, 52.4)], RUBBER, 0.7, 0) for y in range(318, 435, 19)]
    gun.add("Forend", forend, grooves, both_sides(box(200, 295, 72, 79, 2, CHROME, 0, 15)))
    gun.add("HandShell", place(shotgun_shell(), 0, 145, 60), pivot=(0, 145, 60))
    gun.holds = {RIGHT: holds.firing_hand(grip), LEFT: holds.under_hand(forend, 345, 66, "Forend")}
    clips.pump_action(gun)
    return gun


def machine_gun():
    gun = Gun((205, 335, -218))
    grip = parts.pistol_grip(POLYMER)
    handguard = beam([(250, 44, 98, 56), (392, 50, 98, 54)], POLYMER, 0.45)
    bipod = [rod(400, 600, 5, 60, STEEL, 6, 16), box(588, 612, 50, 66, 14, BLACKED, 0, 18)]
    gun.body(
        slab([(-62, 48), (252, 48), (252, 110), (-62, 110)], 54, BLUED, 3),
        box(-40, 80, 68, 90, 58, BLACKED, 1.5),
        box(-16, 90, 108, 110.4, 34, HOLE),
        box(96, 186, 104, 111, 76, STEEL, 1, -4),
        handguard,
        beam([(250, 92, 124, 44), (440, 92, 122, 40)], STEEL, 0.6),
        parts.slots(266, 6, 28, 103, 112, 43.4, 16),
        rod(430, 640, 12, 104, BLUED),
        rod(390, 540, 9, 74, STEEL),
        box(516, 544, 62, 120, 28, BLACKED, 3),
        parts.post_sight(530, 118, 40),
        parts.muzzle_brake(700, 104, 17, 66),
        both_sides(bipod),
        place([box(0, 14, 0, 52, 9, BLACKED, 1.5), rod(0, 112, 12, 56, WALNUT, bevel=2)], 8, 258, 112, roll=38),
        parts.solid_stock(-60, -290, 104, POLYMER, 8),
        parts.ejection_port(110, 76, 54),
        parts.pins(58, (-28, 79), (20, 79), (68, 79)),
        parts.pins(54, (-46, 58), (232, 62), (232, 96)),
        parts.trigger(),
        grip,
        muzzle=(700, 104),
        port=(30, 140, 76),
    )
    cover = [
        slab(
            [
                (-20, 110),
                (90, 110),
                (96, 124),
                (186, 124),
                (192, 110),
                (232, 110),
                (232, 128),
                (200, 138),
                (10, 138),
                (-20, 126),
            ],
            56,
            OLIVE,
            3,
        ),
        parts.rail(60, 196, 137),
        parts.peep_sight(26, 137),
        parts.stencil(24, 118, 56, BONE),
        box(-10, 84, 106, 111, 40, STEEL),
        both_sides(box(100, 180, 119, 125, 5, CHROME, 0, 14)),
        pin(226, 118, 7, 62, STEEL),
    ]
    gun.add("Cover", cover, pivot=(0, 226, 118))
    ammunition = box(92, 196, -62, 46, 128, CANVAS, 8, -44)
    straps = [box(y, y + 16, -63, 48, 130.5, POLYMER, 0, -44) for y in (106, 166)]
    gun.add("Magazine", ammunition, straps, box(100, 188, 44, 52, 30, BLACKED, 2, -88), pivot=(-44, 144, 0))
    gun.add("Belt", parent="Magazine", pivot=(-89, 140, 52))
    for number, (x, z) in enumerate(BELT_PATH, 1):
        link = rod(18, 40, 8, 0, BLACKED, 6)
        gun.add(f"Bullet{number}", place([parts.cartridge(78, 6.6), link], x, 102, z), parent="Belt")
    gun.holds = {RIGHT: holds.firing_hand(grip), LEFT: holds.under_hand(handguard, 320, 72)}
    cover_hold = pinch("Cover", (-30, 110, 130), (0.45, 0.75, 0.45), (-0.9, 0.3, 0.3))
    belt_hold = pinch("Belt", (-54, 128, 118), (0.45, 0.7, 0.55), (-0.85, 0.2, 0.45))
    clips.belt_fed(gun, cover_hold, holds.flat_hand(ammunition, (-60, 150, -12), "Magazine"), belt_hold)
    return gun


def minigun():
    gun = Gun((250, 325, -172))
    axis = 8
    grip = parts.pistol_grip(RUBBER)
    side_grip = parts.foregrip(325, 10, RUBBER, 104)
    housing = [(104, 34), (112, 54), (150, 58), (156, 63), (280, 63), (286, 56), (350, 56), (360, 48)]
    gun.body(
        lathe(housing, axis, BLUED, 16, bands=[BLACKED, BLACKED, STEEL, EMBER, STEEL, BLUED, STEEL]),
        [hoop(y, y + 9, 66, 60, axis, BLACKED, 16) for y in (176, 250)],
        slab([(-22, 48), (120, 48), (250, 60), (244, 84), (0, 76), (-22, 66)], 38, BLACKED, 3),
        slab([(-44, -48), (-42, -62), (90, -62), (130, -36), (112, -28), (84, -50)], 22, BLACKED, 2),
        parts.rail(110, 240, 82),
        box(14, 70, 72, 86, 32, STEEL, 2),
        [box(y, y + 9, 85, 88, 12, finish) for y, finish in ((22, RED_DOT), (38, YELLOW), (54, BONE))],
        lathe([(130, 18), (136, 27), (250, 27), (258, 16)], 44, STEEL, 10, 62),
        slab([(246, 60), (268, 60), (276, 112), (262, 112)], 14, STEEL, 2),
        slab([(350, 50), (366, 46), (374, 112), (360, 112)], 14, STEEL, 2),
        rod(258, 378, 13, 108, RUBBER, bevel=2),
        box(303, 347, 8, 22, 86, STEEL, 3, -92),
        place(side_grip, -112),
        parts.trigger(BLACKED),
        grip,
        muzzle=(830, axis),
        port=(60, 220, -20),
    )
    tube = parts.barrel([(356, 10.5), (830, 9.5)], axis + 29, STEEL, 6, 8)
    clamps = [rod(y, y + 16, 44, axis, BLACKED, 12, bevel=2) for y in (400, 560, 700)]
    shroud = [
        hoop(764, 812, 45, 39, axis, BLUED),
        hoop(780, 792, 46, 40, axis, EMBER),
        rod(356, 800, 12, axis, BLACKED, 6),
    ]
    gun.add("Barrels", pivot=(0, 356, axis))
    gun.add("BarrelCluster", around(tube, 6, axis), clamps, shroud, parent="Barrels", far=True)
    drum = parts.drum_magazine(195, -98, 60, 110, OLIVE, YELLOW, -58)
    feed = [place(parts.cartridge(70, 6.4), x, 180, z) for x, z in MINIGUN_FEED]
    gun.add("Magazine", drum, feed, box(196, 218, -50, 28, 14, BLACKED, 0, -76), pivot=(-58, 195, -98))
    support = holds.upright_hand(side_grip, 325, -46).shifted(-112, 0, 0)
    gun.holds = {RIGHT: holds.firing_hand(grip), LEFT: support}
    clips.rotary(gun, holds.flat_hand(drum[0], (-58, 195, -98), "Magazine"))
    return gun


def rocket_launcher():
    gun = Gun((205, 290, -258))
    axis = 130
    grip = parts.pistol_grip(BIRCH)
    foregrip = parts.foregrip(220, 66, BIRCH, 108)
    tube = [(-400, 24), (-470, 50), (-474, 54), (-380, 30), (330, 28), (334, 34), (368, 34), (372, 30)]
    gun.body(
        parts.barrel(tube, axis, OLIVE, 25, 16),
        lathe([(-270, 30), (-255, 41), (40, 41), (58, 30)], axis, BIRCH, 16),
        [rod(y, y + 14, 42.5, axis, BLACKED, 16) for y in (-240, -100, 20)],
        [rod(y, y + 26, 32, axis, BLUED, 16, bevel=1.5) for y in (96, 207)],
        rod(262, 300, 29.6, axis, TAPE, 16),
        rod(312, 322, 29, axis, YELLOW, 16),
        slab([(-22, 48), (104, 48), (124, 104), (-30, 104)], 28, BLUED, 3),
        box(200, 240, 62, 104, 26, BLUED, 3),
        box(96, 150, 118, 146, 30, BLACKED, 2, -40),
        place(parts.scope(0, 0, 150, 17, STEEL), -52, 50, 134),
        parts.post_sight(350, 162, 36),
        parts.pins(28, (0, 70), (84, 70)),
        rod(132, 196, 2.5, axis + 30, BRASS, 6),
        parts.trigger(BLUED),
        grip,
        foregrip,
        muzzle=(372, axis),
        port=(0, -470, axis),
    )
    loaded = place(rocket(), 0, 430, axis)
    gun.add("Rocket", loaded, pivot=(0, 430, axis))
    gun.add("ProjectilePos", pivot=(0, 430, axis))
    gun.holds = {RIGHT: holds.firing_hand(grip), LEFT: holds.upright_hand(foregrip, 220, 4)}
    clips.muzzle_loaded(gun, holds.under_hand(loaded[0], 445, axis, "Rocket"))
    return gun
