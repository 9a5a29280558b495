"""The six squad members. The player mostly sees their backs, so each carries something of their own there."""

from cast import heads, paints, wardrobe
from cast.fields import ball, band, behind, box, capsule, common, flattened, mirrored, slab, union, vec, within
from cast.figure import cone
from cast.humanoid import Build, Humanoid
from cast.paints import camouflage, layered, mottled, shaded
from cast.wardrobe import LEATHER, buttons, worn


def _member(build, skin, glove=None, **face):
    person = Humanoid(build, mottled(skin, shaded(skin, 0.88), 20))
    # Members stand close to the camera and have no claws, so their triangles go to face and kit instead.
    person.body.triangles, person.head.triangles, person.hands.triangles = 1800, 860, 240
    person.body.cell = 0.0045  # fine enough for the portrait
    person.add_fists(glove)
    heads.living_face(person, **face)
    return person


def _arm_patch(person, colour):
    return mirrored(ball(person.on_arm(0.38) + vec(0.04, 0.05, 0), 0.034)), colour


def rebel():
    build = Build(0.98, arms=1.05, hands=1.12)
    person = _member(build, 0xD8A078, LEATHER, eyes=0x4A6A38, brows=0x38261A, stubble=0.35, jaw=1.05)
    heads.short_hair(person, 0x4A3020, 0.006)
    heads.bandana(person, 0xC42822)
    wardrobe.trousers(person, worn(0x4A6890), ends=(1.78, 1.78), baggy=0.004)
    wardrobe.belt(person)
    wardrobe.top(person, worn(0xD8D4C4, 0.3), sleeves=(0.3, 0.3), hem=1.02, plunge=0.04, thickness=0.004)
    flannel = worn(wardrobe.tailored(person, paints.plaid(0xD8A038, 0x4C3424, 0xF0E0B0)), 0.3)
    wardrobe.top(person, flannel, sleeves=(1.15, 1.15), hem=0.93, plunge=0.8, opening=0.085, thickness=0.018)
    wardrobe.cuffs(person, worn(0xB89048), 1.14, 0.066, 0.08)
    wardrobe.collar(person, flannel, 1.1)
    wardrobe.straps(person, LEATHER, 0.034, 0.115)
    wardrobe.backpack(person, worn(0x66744A), bedroll=worn(0x3E6C94))
    wardrobe.shoes(person, 0x7A5230, shaft=0.17)
    return person


def infantryman():
    build = Build(1.0, 0.205, 0.165, 0.135, arms=1.1, legs=1.05, hands=1.14, neck=1.12)
    person = _member(
        build, 0x966444, 0x4A4834, eyes=0x3A2414, brows=0x1A1410, jaw=1.15, nose=1.1, stubble=0.3, lips=0x74423A
    )
    woodland = camouflage(0x6C7C48, 0x9A9060, 0x4C4030, 0x30402A)
    webbing = worn(layered(0x566040, (paints.stripes((0, 1, 0), 0.04, 0.005), 0x343A26)), 0.3)
    heads.short_hair(person, 0x1A1410, 0.003)
    heads.helmet(person, woodland, goggles=0xE8A030)
    wardrobe.trousers(person, woodland, ends=(1.7, 1.7), baggy=0.012)
    wardrobe.top(person, layered(woodland, _arm_patch(person, 0xD0B850)), hem=0.96, thickness=0.012)
    wardrobe.collar(person, woodland)
    wardrobe.vest(person, webbing, hem=1.03, plunge=0.08, thickness=0.034)
    wardrobe.chest_pouches(person, worn(0x70784C))
    wardrobe.backpack(person, worn(0x7C7C50), (0.115, 0.15, 0.075))
    wardrobe.pouch(person, person.on_leg(0.5) + (0.085, 0, 0), (0.026, 0.07, 0.055), woodland, paired=True)
    wardrobe.knee_pads(person, 0x3C4030)
    wardrobe.shoes(person, 0x38302A, shaft=0.22, laces=0x706850)
    return person


def officer():
    build = Build(1.0, 0.21, 0.175, 0.155, 0.16, arms=1.2, legs=1.08, hands=1.16, neck=1.2)
    person = _member(build, 0xE0AC8C, eyes=0x40586C, brows=0x5A3C22, jaw=1.25, cheeks=1.08, nose=1.08, stubble=0.2)
    heads.short_hair(person, 0x5A3C22, 0.005)
    heads.cap(person, 0x283C68, 0xE8C050)
    heads.sunglasses(person)
    heads.moustache(person, 0x5A3C22)
    wardrobe.trousers(person, worn(0x3C4C74, 0.3))
    shirt = layered(worn(0x88B0DC, 0.2), _arm_patch(person, 0x283C68))
    wardrobe.top(person, buttons(shirt, 0x283C68), sleeves=(0.72, 0.72), hem=1.0)
    wardrobe.collar(person, 0x88B0DC)
    chequers = layered(0xECECE4, (paints.stripes((1, 0, 0), 0.056, 0.028), 0x2858B8))
    badge = ball(person.front(0.085, 1.385) + vec(0, 0, 0.03), 0.021)
    armour = layered(
        worn(0x2C3650, 0.3), (band(1.28, 0.045), 0xD4E040), (band(1.28, 0.018), chequers), (badge, 0xE8C050)
    )
    wardrobe.vest(person, armour, hem=1.06, plunge=0.11, thickness=0.03)
    wardrobe.belt(person, 0x202024, thickness=0.036)
    wardrobe.pouch(person, (-0.2, 0.92, 0), (0.026, 0.1, 0.045), 0x28282C)
    wardrobe.pouch(person, person.back(0.085, 1.0) - (0, 0, 0.035), (0.036, 0.042, 0.025), 0x28282C, paired=True)
    wardrobe.pouch(person, person.front(-0.1, 1.37) + (0, 0, 0.04), (0.022, 0.04, 0.018), 0x18181C)
    wardrobe.shoes(person, 0x222226, laces=None)
    return person


def hunter():
    build = Build(1.0, 0.2, 0.165, 0.145, 0.155, arms=1.08, hands=1.14)
    person = _member(build, 0xD09C7C, 0x6A4A2C, eyes=0x5080A0, brows=0xB8B4AC, nose=1.18, brow_weight=1.35)
    heads.short_hair(person, 0xB8B4AC, 0.01, hatted=True)
    heads.beard(person, 0xC4C0B8, 0.028)
    heads.brimmed_hat(person, 0x6C4C30, 0x2A1C14)
    wardrobe.trousers(person, worn(0x54504A), ends=(1.6, 1.6))
    leather = worn(layered(0xA47444, (union(band(1.34, 0.003), common(within(0.003), behind(0))), 0x54381E)))
    wardrobe.top(person, buttons(leather, 0x30241A), hem=0.98, plunge=0.12, thickness=0.016)
    wardrobe.skirt(person, buttons(leather, 0x30241A), hem=0.6, spread=0.05)
    wardrobe.collar(person, mottled(0xE4D8B8, 0xB0A080, 70), 1.35)
    wardrobe.belt(person, height=1.05, thickness=0.036)
    wardrobe.bandolier(person, LEATHER, 0xD04828, 0.036)
    wardrobe.pouch(person, (0.17, 0.93, -0.11), (0.085, 0.075, 0.04), worn(0x5C6440), (0, -42, 0))
    wardrobe.shoes(person, 0x4A3220, shaft=0.27, laces=None)
    return person


def signaller():
    build = Build(0.96, 0.172, 0.135, 0.105, 0.15, bust=0.05, arms=0.88, legs=0.96, hands=1.02, neck=0.84)
    face = {"eyes": 0x3C7860, "brows": 0x6A4420, "jaw": 0.78, "nose": 0.78, "lips": 0xC05858, "brow_weight": 0.7}
    person = _member(build, 0xDCA888, 0x54483A, **face)
    desert = camouflage(0xC8B488, 0xA88C60, 0xDCD0AC, 0x84704C)
    heads.ponytail(person, 0xD0A050)
    heads.beret(person, 0x9C2030)
    wardrobe.trousers(person, desert, ends=(1.7, 1.7), baggy=0.01)
    wardrobe.top(person, layered(desert, _arm_patch(person, 0x9C2030)), sleeves=(1.1, 1.1), hem=1.0)
    wardrobe.cuffs(person, 0xD8C8A0, 1.1, 0.053, 0.08)
    wardrobe.scarf(person, paints.plaid(0x78946C, 0x2C3C2C, 0x2C3C2C, 0.022))
    wardrobe.belt(person, 0x5C5038, 1.02, 0.034)
    wardrobe.straps(person, 0x5C5038, 0.024, 0.09, lowest=1.02)
    wardrobe.chest_pouches(person, worn(0x8C7850), 1.11)
    dials = common(
        flattened(union(box((0, 1.27, 0), (0.04, 0.022, 1)), mirrored(ball((0.025, 1.37, 0), 0.012)))), behind(-0.2)
    )
    radio = wardrobe.backpack(person, layered(worn(0x586848), (dials, 0x1C2420)), (0.1, 0.14, 0.055))
    aerial = radio + vec(0.08, 0.13, -0.02)
    person.trinkets.append(cone(aerial, aerial + vec(0.04, 0.55, -0.06), 0.008, "chest", 0x202020, 0x505050))
    wardrobe.shoes(person, 0xA08458, shaft=0.22)
    return person


def trooper():
    build = Build(1.04, 0.225, 0.185, 0.15, 0.16, arms=1.25, legs=1.15, hands=1.22, neck=1.25)
    person = _member(build, 0x34363C, eyes=0x202020, brows=0x202020)
    plate = mottled(0x5C6674, 0x444A54, 16)
    hazard = layered(0xF09020, (paints.stripes((0.7, 0.7, 0), 0.05, 0.022), 0x202024))
    fatigues = camouflage(0x40444E, 0x585E6A, 0x2A2C34)
    heads.gas_mask(person, 0x2C2E34, 0x30C8F0)
    heads.helmet(person, layered(plate, (within(0.014), 0xF09020)))
    wardrobe.trousers(person, fatigues, ends=(1.7, 1.7), baggy=0.01)
    wardrobe.top(person, fatigues, thickness=0.012)
    wardrobe.vest(person, layered(plate, (band(1.36, 0.022), hazard)), hem=1.02, plunge=0.04, thickness=0.04)
    wardrobe.collar(person, 0x34383E, 1.15)
    wardrobe.shoulder_pads(
        person, layered(plate, (mirrored(slab(person.on_arm(0.33), person.elbow - person.shoulder, 0.014)), 0xF09020))
    )
    wardrobe.cuffs(person, plate, 1.55, 0.068, 0.22)
    wardrobe.chest_pouches(person, 0x34383E, 1.13)
    wardrobe.knee_pads(person, plate)
    depth = person.back(0, 1.3)[2] - 0.085
    tanks = mirrored(capsule((0.07, 1.12, depth), (0.07, 1.42, depth), 0.064))
    person.body.add(tanks, layered(worn(0xE88820, 0.3), (union(band(1.17, 0.016), band(1.37, 0.016)), 0x26282C)))
    wardrobe.shoes(person, 0x2A2C30, shaft=0.26, laces=None)
    return person


MEMBERS = {
    "Rebel1": rebel,
    "Soldier1_1": infantryman,
    "Soldier2_1": officer,
    "Rebel2": hunter,
    "Soldier1_2": signaller,
    "Soldier2_2": trooper,
}
