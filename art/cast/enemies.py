"""The ten enemies, each a short description. ENEMIES maps a recipe's name to its template and its maker."""

from cast import heads, paints, wardrobe
from cast.dog import Dog
from cast.fields import ball, band, before, capsule, chain, common, flattened, grow, mirrored, slab, union, unit, vec
from cast.figure import cone
from cast.humanoid import Build, Humanoid
from cast.paints import BONE, layered, rotten
from cast.wardrobe import STEEL, buttons, worn
from cast.zombie_clips import HEAVY, RUNNING, SHAMBLING, STOMPING, Manner


class Zombie(Humanoid):
    def __init__(self, build, skin, manner, claws=1.0, **face):
        super().__init__(build, skin)
        self.manner = manner
        self.add_claws(claws)
        heads.dead_face(self, **face)
        self.body.coats += [paints.MUD, paints.SMEARS]
        self.hands.coats.append(paints.SMEARS)

    def clips(self):
        return self.manner.clips(self)

    def wound(self, centre, radius, ribs=False):
        """Tears the clothes and opens the flesh beneath."""
        self.tears.append(ball(centre, radius * 1.25))
        self.body.coats += paints.gash(centre, radius, (0.25, 1, 0) if ribs else None)

    def stain(self, centre, radius, run=2.0):
        self.body.coats.append(paints.splash(centre, radius, run))


def clerk():
    person = Zombie(Build(ribs=0.6, arms=0.95), rotten(0xA9BC8C, 0x6E8468), Manner(SHAMBLING, stoop=20, tilt=12))
    heads.short_hair(person, 0x4A3828, bald=True)
    heads.scalp_wound(person, (0.04, 0.088, 0.045), 0.024)
    shirt = worn(layered(0xDCE4EA, (paints.stripes((1, 0, 0), 0.022, 0.004), 0x9CB4D0)))
    wardrobe.trousers(person, worn(0x66646C), ends=(1.92, 1.4), fray=0.025)
    wardrobe.top(person, buttons(shirt, 0x606060), sleeves=(1.75, 0.75), hem=0.96, fray=0.035, thickness=0.012)
    wardrobe.collar(person, worn(0xE8ECEE))
    wardrobe.necktie(person, layered(0xC02820, (paints.stripes((0.7, 0.7, 0), 0.035, 0.008), 0x70141C)))
    wardrobe.shoes(person, 0x4A2E1C, sides="L")
    person.wound(person.front(-0.095, 1.22), 0.05, ribs=True)
    person.wound(person.front(0.125, 0.53), 0.036)
    person.stain(person.front(0.1, 1.44), 0.045, 3)
    person.stain(person.back(0.04, 1.33), 0.07)
    return person


def roadworker():
    build = Build(scale=1.01, shoulders=0.21, chest=0.172, waist=0.148, hips=0.158, arms=1.15, legs=1.08, neck=1.15)
    person = Zombie(build, rotten(0xB0B098, 0x7C7488), Manner(SHAMBLING, stoop=11, tilt=-8), jaw=1.15, nose=1.15)
    heads.short_hair(person, 0x30261E, 0.005)
    heads.hard_hat(person, 0xE8BC24)
    heads.scalp_wound(person, (-0.056, -0.05, 0.05), 0.017)
    wardrobe.trousers(person, worn(0x46699C), ends=(1.72, 1.72), baggy=0.006)
    wardrobe.top(person, worn(0x8A9094), sleeves=(0.6, 0.5), plunge=0.03, fray=0.015)
    reflectors = union(
        band(1.1, 0.018), band(1.2, 0.018), common(mirrored(slab((0.1, 0, 0), (1, 0, 0), 0.016)), band(1.4, 0.2))
    )
    vest = worn(layered(0xFF6A10, (reflectors, 0xECECD4)), 0.4)
    wardrobe.vest(person, vest, hem=0.96, plunge=0.7, opening=0.06, thickness=0.026, fray=0.015)
    wardrobe.shoes(person, 0xA8783C, shaft=0.2)
    wardrobe.pouch(person, (-0.19, 0.9, 0.02), (0.03, 0.07, 0.055), worn(0x7A5430))
    person.wound(person.on_arm(1.3) + vec(0, 0.03, 0.03), 0.035)
    person.wound(person.front(-0.115, 0.68), 0.04)
    person.stain(person.front(0.0, 1.38), 0.05, 3.5)
    person.stain(person.back(-0.06, 1.3), 0.06)
    return person


def dancer():
    build = Build(0.97, 0.165, 0.128, 0.098, 0.148, bust=0.055, arms=0.78, legs=0.9, hands=1.05, neck=0.8, ribs=0.3)
    manner = Manner(SHAMBLING, stoop=6, tilt=20)
    person = Zombie(build, rotten(0xC4D0CC, 0x8494AC), manner, 1.2, jaw=0.85, nose=0.8, gape=0.034, lips=0x8C1024)
    heads.long_hair(person, 0x3A2A30)
    dress = worn(wardrobe.tailored(person, layered(0xE4B838, (paints.dots(0.055, 0.011), 0xFAF2DC))))
    wardrobe.top(person, dress, sleeves=(0.35, 0.2), hem=1.0, plunge=0.15, opening=0.1, thickness=0.005, fray=0.012)
    wardrobe.skirt(person, dress, hem=0.57, spread=0.075, fray=0.05)
    wardrobe.belt(person, 0x8C1C20, 1.08, 0.038)
    person.wound(person.front(-0.085, 1.44), 0.03)
    person.wound(person.front(0.14, 0.36), 0.025)
    person.stain(person.front(0.05, 1.2), 0.04, 3)
    person.stain(vec(-0.08, 0.8, 0.14), 0.05, 3)
    return person


def granny():
    build = Build(0.86, 0.17, 0.145, 0.135, 0.165, bust=0.055, hump=0.085, arms=0.85, legs=0.82, head=1.3, neck=0.8)
    manner = Manner(SHAMBLING, stoop=30, tilt=-6)
    person = Zombie(build, rotten(0xC0BC98, 0x8C8470), manner, jaw=0.85, nose=1.2, cheeks=0.9, gape=0.024)
    heads.bun(person, 0xD0D0D8)
    wardrobe.skirt(person, worn(paints.plaid(0x4C8A78, 0x24443E, 0xE0D8A0)), hem=0.5, spread=0.035, fray=0.02)
    wardrobe.top(person, buttons(worn(0xE8E0CC), 0x806040), sleeves=(0.3, 0.3), plunge=0.02, thickness=0.004)
    knit = worn(layered(0xA47CBC, (paints.stripes((1, 0, 0), 0.02, 0.005), 0x84529E)), 0.45)
    wardrobe.top(person, knit, sleeves=(1.75, 1.5), hem=0.9, plunge=0.7, opening=0.075, thickness=0.022, fray=0.015)
    wardrobe.collar(person, worn(0xF4EEE0), 1.1)
    wardrobe.shoes(person, 0x6A4A38, laces=None)
    person.wound(person.back(0.07, 1.3), 0.045, ribs=True)
    person.stain(person.front(0, 1.38), 0.045, 3.5)
    return person


def butcher():
    build = Build(1.1, 0.265, 0.235, 0.235, 0.225, belly=0.245, hump=0.1, arms=1.65, legs=1.45, hands=1.55, neck=1.55)
    build.head_forward = 0.04
    manner = Manner(HEAVY, stoop=6, tilt=5, arm_spread=0.3)
    person = Zombie(build, rotten(0xBCB49C, 0x8C7484), manner, 0.85, eyes=0xFF4008, jaw=1.3, cheeks=1.22, nose=1.2)
    heads.moustache(person, 0x2C2420)
    heads.scalp_wound(person, (-0.03, 0.095, 0.04), 0.028)
    wardrobe.trousers(person, worn(paints.plaid(0x8890A0, 0x30384C, 0x30384C, 0.04)), ends=(1.5, 1.5))
    wardrobe.top(person, worn(0x5880A8), sleeves=(0.6, 0.55), fray=0.02, plunge=0.1)
    wardrobe.apron(person, worn(0xF0EADA, 0.45))
    wardrobe.shoes(person, 0x3C5C40, shaft=0.3, laces=None)
    for x, y, radius in ((0.07, 1.2, 0.075), (-0.11, 1.0, 0.06), (-0.02, 1.4, 0.045)):
        person.stain(person.front(x, y) + vec(0, 0, 0.02), radius, 3)
    person.wound(person.on_arm(1.25) * vec(-1, 1, 1) + vec(0, 0.05, 0.04), 0.05)
    person.wound(person.back(-0.1, 1.3), 0.07, ribs=True)
    return person


def landlady():
    build = Build(1.02, 0.235, 0.21, 0.225, 0.26, belly=0.2, bust=0.11, arms=1.55, legs=1.55, hands=1.35, neck=1.4)
    build.head_forward = 0.035
    manner = Manner(HEAVY, stoop=4, tilt=-9, arm_spread=0.38)
    face = {"eyes": 0xFF4008, "jaw": 1.15, "cheeks": 1.25, "nose": 0.9, "gape": 0.036, "lips": 0xA01838}
    person = Zombie(build, rotten(0xA4C0A4, 0x74908C), manner, **face)
    heads.curlers(person, 0xB85A28, 0x58C8E8)
    flowers = layered(0xE480A0, (paints.dots(0.1, 0.024), 0xFAE8E8), (paints.dots(0.1, 0.009), 0xF0C030))
    gown = worn(wardrobe.tailored(person, flowers))
    wardrobe.top(person, gown, sleeves=(0.8, 0.7), plunge=0.19, opening=0.11, fray=0.015, trim=0xF4E8E0)
    wardrobe.skirt(person, gown, hem=0.52, spread=0.04, fray=0.03, trim=0xF4E8E0)
    wardrobe.belt(person, worn(0xF4E8E0), 1.1, 0.036, buckle=None)
    wardrobe.shoes(person, 0x78C0E0, 0xD8D0C0, shaft=0.075, laces=None)
    person.wound(person.front(0.15, 1.02), 0.055)
    person.stain(person.front(-0.03, 1.4), 0.055, 3.5)
    person.stain(person.back(0.05, 1.25), 0.08)
    return person


def giant():
    build = Build(1.5, 0.33, 0.275, 0.175, 0.185, hump=0.17, arms=2.05, arm_length=1.25, legs=1.45, hands=2.1)
    build.head, build.neck, build.head_forward, build.ribs = 1.05, 1.65, 0.13, 1.2
    seam = flattened(chain(*(((x, y, 0), 0.003) for x, y in ((0.2, 1.46), (0.02, 1.3), (-0.02, 1.05)))))
    stitches = common(grow(seam, 0.016), paints.stripes((0.3, 1, 0), 0.03, 0.005))
    skin = layered(rotten(0xB4A8BC, 0x7C6484), (grow(seam, 0.008), 0xA04048, 0.008), (union(seam, stitches), 0x281418))
    manner = Manner(STOMPING, stoop=16, tilt=0, arm_spread=0.2, lunge=0.1, dip=16)
    person = Zombie(build, skin, manner, 0.8, eyes=0xFF2004, jaw=1.45, cheeks=1.08, nose=0, fangs=1.6, gape=0.04)
    wardrobe.trousers(person, worn(0xD87428, 0.9), ends=(1.45, 1.15), fray=0.045)
    wardrobe.belt(person, thickness=0.022)
    wardrobe.cuffs(person, STEEL, 1.72, 0.088)
    person.wound(person.front(-0.15, 1.24), 0.07, ribs=True)
    person.wound(person.on_arm(0.55) + vec(0, 0.05, 0.08), 0.05)
    person.stain(person.front(0.03, 1.4), 0.05, 3)
    for x, y, reach in ((0.27, 1.49, 0.24), (0.16, 1.55, 0.3), (-0.25, 1.5, 0.19), (-0.12, 1.56, 0.24), (0, 1.45, 0.2)):
        root = person.back(x, y) + vec(0, -0.01, 0.04)
        tip = root + unit((x * 2, 1, -0.45 if x else -2)) * reach
        person.trinkets.append(cone(root, tip, 0.05, "chest", 0x80403C, BONE, sides=5, seen_from_afar=True))
        person.stain(root, 0.065)
    return person


def jogger():
    build = Build(0.96, 0.185, 0.14, 0.11, 0.135, arms=0.88, legs=0.9, neck=0.9)
    manner = Manner(RUNNING, stoop=32, tilt=4, crouch=0.07)
    person = Zombie(build, rotten(0xB8C8B0, 0x78908C), manner, 1.25, eyes=0x70E008, nose=0.9, gape=0.036)
    fleece = worn(0x38A8A0, 0.8)
    heads.hood(person, fleece)
    stripe = common(slab((0, 0, 0.012), (0, 0, 1), 0.014), mirrored(lambda points: person.hip[0] + 0.04 - points[:, 0]))
    wardrobe.trousers(person, worn(layered(0x3C4468, (stripe, 0xF0F0F0))), ends=(1.8, 1.8))
    strings = common(mirrored(flattened(capsule((0.03, 1.46, 0), (0.036, 1.3, 0), 0.004))), before(0))
    hoodie = layered(fleece, (band(1.3, 0.028), 0xECECE4), (strings, 0xF8F8F0))
    wardrobe.top(person, hoodie, sleeves=(1.8, 1.2), hem=0.94, plunge=0.02, thickness=0.018, fray=0.012)
    wardrobe.shoes(person, 0xE04030, 0xF0F0E8, shaft=0.12, laces=0xF0F0E8)
    person.wound(person.front(0.07, 1.13), 0.042)
    person.wound(person.back(-0.05, 1.33), 0.05, ribs=True)
    person.stain(person.front(-0.04, 1.41), 0.04, 3)
    return person


def punk():
    build = Build(1.0, 0.185, 0.14, 0.088, 0.122, arms=0.76, arm_length=1.12, legs=0.8, hands=1.3, neck=0.8, ribs=1.6)
    manner = Manner(RUNNING, stoop=40, tilt=-10, crouch=0.1, arm_spread=0.12)
    face = {"eyes": 0x70E008, "jaw": 0.9, "cheeks": 0.88, "nose": 0, "gape": 0.044, "fangs": 1.4}
    person = Zombie(build, rotten(0xDCD8C4, 0x9C90A4), manner, 1.6, **face)
    heads.mohawk(person, 0xF02890)
    wardrobe.trousers(person, worn(paints.plaid(0xC82C28, 0x301418, 0xF0D060)), ends=(1.55, 0.9), waist=0.99, fray=0.03)
    wardrobe.belt(person, layered(0x202024, (paints.dots(0.022, 0.005), 0xD0D4D8)), 0.98)
    wardrobe.cuffs(person, 0x26262A, 1.78, 0.039)
    wardrobe.shoes(person, 0x34343C, shaft=0.24, laces=0xF0D060)
    person.wound(person.front(0.07, 1.27), 0.05, ribs=True)
    person.stain(person.front(-0.02, 1.42), 0.035, 4)
    for y in (1.14, 1.22, 1.3, 1.38, 1.45):
        root = person.back(0, y) + vec(0, 0, 0.01)
        person.trinkets.append(
            cone(root, root + vec(0, 0.02, -0.065), 0.022, "chest" if y > 1.2 else "waist", 0x80403C, BONE)
        )
        person.stain(root, 0.025)
    return person


ENEMIES = {
    "clerk": ("Normal_man_ZombieAA_v01_Parts", clerk),
    "roadworker": ("Normal_man_ZombieAA_v02_Parts", roadworker),
    "dancer": ("Normal_woman_ZombieAD_A_Parts", dancer),
    "granny": ("Normal_woman_small_ZombieAEv1_parts", granny),
    "butcher": ("Strong_Slow_man_ZombieABv2_Parts", butcher),
    "landlady": ("Strong_Slow_woman_ZombieAEv2_parts", landlady),
    "giant": ("Giant_ZombieABv1_Parts", giant),
    "jogger": ("Fast_Zombie1_1", jogger),
    "punk": ("Fast_Zombie2_1", punk),
    "dog": ("DobermanZombie1", Dog),
}
