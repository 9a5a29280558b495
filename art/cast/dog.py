"""The dog: a lean, half-flayed guard dog, and how it moves."""

import numpy as np

from cast import paints
from cast.fields import above, ball, before, below, capsule, carve, chain, common, cylinder, ellipsoid, fold, grow
from cast.fields import mirrored, plane, ramp, roughened, union, unit, vec
from cast.figure import Piece, along_chain, burning_eye, cone, on_both_sides
from cast.motion import Clip, flinch, footfall, keyed, nudged, other_side, wave
from cast.paints import BONE, layered, mottled
from cast.rig import Rig

SHOULDER, ELBOW, WRIST = vec(0.085, 0.56, 0.25), vec(0.1, 0.36, 0.17), vec(0.095, 0.1, 0.24)
HIP, KNEE, HOCK = vec(0.075, 0.58, -0.31), vec(0.105, 0.38, -0.2), vec(0.1, 0.19, -0.38)
SKULL = vec(0, 0.8, 0.5)
HEAD_SIZE = 1.25
TAN = mottled(0xC89050, 0x94602C, 25)
HIDE = layered(
    mottled(0x94806C, 0x54463E, (30, 30, 12)),
    (paints.patches(9, 0.4, 3), mottled(0xD0A498, 0x9C6C70, 40), 0.005),  # mange
)


class Dog:
    scale = 1.15

    def __init__(self):
        self.rig = rig = Rig()
        rig.add_chain(None, hips=(0, 0.6, -0.28), waist=(0, 0.6, -0.12), chest=(0, 0.58, 0.08), neck=(0, 0.63, 0.3))
        rig.add_chain("neck", head=SKULL - (0, 0.02, 0.04), jaw=SKULL + (0, -0.05, 0.02))
        rig.add_chain("hips", tail=(0, 0.64, -0.38))
        rig.add_pair("chest", upperArm=SHOULDER, forearm=ELBOW, paw=WRIST)
        rig.add_pair("hips", thigh=HIP, shin=KNEE, foot=HOCK)
        rig.add_limbs("fore", ("upperArm", "forearm", "paw"), sole=(-0.01, 0.08))
        rig.add_limbs("hind", ("thigh", "shin", "foot"), sole=(0.0, 0.09))
        self.trinkets = []
        self.pieces = [self._body(), self._head()]

    def _body(self):
        body = Piece(((-0.22, -0.02, -0.68), (0.22, 0.9, 0.56)), 0.0045, 1550, 430, self._weigh_body)
        cage = ellipsoid((0, 0.52, 0.13), (0.115, 0.165, 0.23))

        def ribbed(points):
            return cage(points) + 0.004 * np.sin(points[:, 2] * 140 + points[:, 1] * 30) * ramp(
                0.19, 0.12, points[:, 2]
            )

        loins = chain(((0, 0.58, 0), 0.09), ((0, 0.605, -0.17), 0.058), ((0, 0.585, -0.31), 0.078))
        neck = capsule((0, 0.59, 0.26), SKULL - (0, 0.02, 0.04), 0.098, 0.06)
        tail = chain(((0, 0.63, -0.36), 0.026), ((0, 0.66, -0.5), 0.018), ((0, 0.75, -0.61), 0.01))
        foreleg = chain(
            (SHOULDER + (-0.015, 0.03, 0), 0.06), (ELBOW, 0.041), (WRIST, 0.025), ((0.095, 0.03, 0.255), 0.024)
        )
        hind_leg = chain((HIP - (0.015, 0.01, 0), 0.078), (KNEE, 0.043), (HOCK, 0.023), ((0.1, 0.03, -0.355), 0.022))
        paws = [ellipsoid((0.097, 0.018, z), (0.036, 0.03, 0.052)) for z in (0.28, -0.33)]
        legs = mirrored(union(foreleg, hind_leg, *paws, blend=0.015))
        markings = union(roughened(below(0.25), 0.04, 30), mirrored(ball((0.05, 0.52, 0.35), 0.045)))
        shape = common(union(ribbed, loins, neck, tail, legs, blend=0.03), above(0))
        body.add(shape, layered(HIDE, (markings, TAN, 0.015)))

        along, throat = unit((0, 0.19, 0.2)), vec(0, 0.69, 0.365)
        body.add(cylinder(throat - along * 0.022, throat + along * 0.022, 0.094), 0xC02820)
        for angle in np.arange(8) * np.pi / 4:
            outwards = np.cos(angle) * vec(1, 0, 0) + np.sin(angle) * np.cross(along, (1, 0, 0))
            self.trinkets.append(
                cone(throat + outwards * 0.088, throat + outwards * 0.14, 0.016, "neck", 0x80848C, 0xF0F4F8)
            )
        for z in np.linspace(-0.28, 0.2, 7):
            root = vec(0, 0.655, z)
            bone = "chest" if z > 0 else "waist" if z > -0.18 else "hips"
            self.trinkets.append(cone(root, root + vec(0, 0.075, -0.03), 0.02, bone, 0x80403C, BONE))
        ribs = (0, 0.2, 1)
        body.coats += paints.gash(vec(0.11, 0.52, 0.06), 0.085, ribs) + paints.gash(vec(-0.11, 0.53, 0.08), 0.07, ribs)
        body.coats += paints.gash(vec(-0.135, 0.52, -0.28), 0.04) + [paints.splash(vec(0, 0.58, 0.38), 0.04, 3)]
        return body

    def _head(self):
        head = Piece(
            ((-0.12, -0.16, -0.12), (0.12, 0.2, 0.23)), 0.0024, 720, 150, self._weigh_head, SKULL, HEAD_SIZE, 1.6
        )
        muzzle = mirrored(capsule((0.012, -0.005, 0.04), (0.009, -0.018, 0.155), 0.034, 0.021))
        jaw = mirrored(
            chain(((0.03, -0.045, 0), 0.024), ((0.014, -0.075, 0.07), 0.014), ((0.008, -0.102, 0.135), 0.012))
        )
        brow = mirrored(capsule((0.046, 0.04, 0.035), (0.014, 0.028, 0.064), 0.012))
        ears = mirrored(capsule((0.042, 0.045, -0.02), (0.062, 0.155, -0.03), 0.027, 0.004))
        hollows = mirrored(capsule((0.05, 0.062, 0), (0.064, 0.135, -0.02), 0.016, 0.004))
        sockets = mirrored(ball((0.037, 0.017, 0.061), 0.015))
        skull = union(ellipsoid((0, 0, 0), (0.06, 0.06, 0.072)), muzzle, jaw, brow, ears, blend=0.014)
        gape = common(plane((0, -0.031, 0.1), (0, 1, 0)), plane((0, -0.056, 0.04), (0, -1, -0.44)), before(0.02))
        cheeks = union(common(below(-0.012), before(0.03)), mirrored(ball((0.024, 0.042, 0.058), 0.011)))
        paint = layered(
            HIDE,
            (cheeks, TAN, 0.008),
            (grow(union(sockets, hollows), 0.004), 0x1C0C10, 0.004),
            paints.splash(vec(0, -0.1, 0.13), 0.025),
            (roughened(gape, 0.004, 70), 0x70141C),
        )
        head.add(carve(skull, sockets, hollows, blend=0.005), paint)
        head.add(ellipsoid((0, -0.008, 0.172), (0.018, 0.014, 0.013)), 0x181214)
        place = head.to_figure
        for side in (vec(1, 1, 1), vec(-1, 1, 1)):
            base, tip = place(side * (0.033, 0.017, 0.054)), place(side * (0.039, 0.018, 0.064))
            self.trinkets.append(burning_eye(base, tip, 0.016, 0xFF3008))
            for x, z, reach in ((0.007, 0.167, 0.016), (0.02, 0.15, 0.038), (0.025, 0.12, 0.02), (0.029, 0.095, 0.022)):
                upper, lower = vec(x, -0.031, z) * side, vec(x * 0.7, -0.048 - (z - 0.06) * 0.44, z - 0.024) * side
                for bone, root, way in (("head", upper, vec(0, -1, 0)), ("jaw", lower, vec(0, 0.75, 0.3))):
                    self.trinkets.append(cone(place(root), place(root + way * reach), 0.009, bone, 0xC8B478, 0xFCF4DC))
        return head

    @staticmethod
    def _weigh_body(points):
        x, y, z = fold(points).T
        outer = np.maximum(ramp(0.02, 0.09, x), ramp(0.36, 0.32, y))
        fore = outer * ramp(0.6, 0.4, y) * ramp(0.06, 0.15, z)
        hind = outer * ramp(0.66, 0.48, y) * ramp(-0.09, -0.17, z)
        legs = along_chain(fore, "upperArm", ("forearm", ramp(0.4, 0.31, y)), ("paw", ramp(0.13, 0.07, y)))
        legs |= along_chain(hind, "thigh", ("shin", ramp(0.43, 0.33, y)), ("foot", ramp(0.23, 0.16, y)))
        up_neck = y + z
        trunk = along_chain(
            1 - fore - hind,
            "tail",
            ("hips", ramp(-0.44, -0.36, z)),
            ("waist", ramp(-0.26, -0.12, z)),
            ("chest", ramp(-0.1, 0.06, z)),
            ("neck", ramp(0.86, 1.02, up_neck)),
            ("head", ramp(1.12, 1.24, up_neck)),
        )
        return trunk | on_both_sides(legs, points)

    @staticmethod
    def _weigh_head(points):
        _, y, z = ((points - SKULL) / HEAD_SIZE).T
        return along_chain(1, "head", ("jaw", ramp(-0.036, -0.054, y + 0.1 * z - 0.003) * ramp(-0.02, 0.03, z)))

    @staticmethod
    def is_firm(points):
        return points[:, 1] < SKULL[1] + 0.1  # all but the ears

    @staticmethod
    def hit_capsules():
        areas = [("waist", vec(0, 0.54, -0.27), vec(0, 0.54, 0.22), 0.17)]
        for letter, side in (("L", vec(1, 1, 1)), ("R", vec(-1, 1, 1))):
            areas.append(("forearm" + letter, ELBOW * side, WRIST * side, 0.06))
            areas.append(("shin" + letter, KNEE * side, HOCK * side, 0.06))
        return areas

    @staticmethod
    def clips():
        walks = {
            "Walk0": _run(0.5, 0.9, TROT, bound=0),
            "Walk1": _run(0.52, 1.08, GALLOP, bound=1),
            "Walk2": _run(0.48, 0.84, TROT, bound=0, head_drop=20),
        }
        return {"Idle": Clip(1.6, _pant)} | walks | _attacks() | _hits() | _deaths()


STANCE = {
    "move": (0, -0.045, 0),
    "neck": (16, 0, 0),
    "head": (-16, 0, 0),
    "foreL": (0.11, 0, 0.27),
    "foreR": (0.11, 0, 0.2),
    "hindL": (0.11, 0, -0.42),
    "hindR": (0.11, 0, -0.34),
    "foreL.pole": (0.1, 0, -1),
    "foreR.pole": (0.1, 0, -1),
    "hindL.pole": (0.2, 0, 1),
    "hindR.pole": (0.2, 0, 1),
}
TROT = {"foreL": 0, "hindR": 0.03, "foreR": 0.5, "hindL": 0.53}  # when each foot lands
GALLOP = {"foreL": 0, "foreR": 0.13, "hindL": 0.5, "hindR": 0.62}


def _pant(time):
    phase = time / 1.6
    breath = wave(4 * phase)
    sway = {"head": (0, 9 * wave(phase), 4 * wave(phase, 0.2)), "tail": (0, 14 * wave(2 * phase), 0)}
    return nudged(STANCE, sway | {"move": (0, 0.004 * breath, 0), "jaw": (5 * breath, 0, 0)})


def _run(period, stride, landings, bound, head_drop=0):
    """`bound` is 1 when the back flexes with a gallop, 0 for a level trot."""

    def pose_at(time):
        phase = time / period
        flex, jog = bound * wave(phase, 0.2), (1 - bound) * wave(2 * phase, 0.45)
        carriage = {
            "move": (0, 0.014 * jog + 0.02 * bound * wave(phase, 0.05) - 0.025, 0.02 * flex),
            "hips": (6 * bound * wave(phase, -0.05) - 9 * flex, 4 * (1 - bound) * wave(phase), 0),
            "waist": (9 * flex, -4 * (1 - bound) * wave(phase), 0),
            "chest": (6 * flex, 0, 0),
            "neck": (8 + head_drop + 3 * jog - 6 * flex, 0, 0),
            "head": (-8 - head_drop, 0, 3 * wave(phase)),
            "jaw": (7 * wave(phase, 0.3), 0, 0),
            "tail": (-20 + 14 * flex, 12 * wave(phase, 0.2), 0),
        }
        pose = nudged(STANCE, carriage)
        for leg, landing in landings.items():
            fore = leg.startswith("fore")
            height, forward, pitch = footfall(phase - landing, stride, 0.42 - 0.08 * bound, 0.1, 36 if fore else 24)
            pose[leg] = (0.08 if fore else 0.11, height, forward + (0.24 if fore else -0.36))
            pose[leg + ".turn"] = (pitch + fore * height * 500, 0, 0)
        return pose

    return Clip(period, pose_at, speed=stride / period)


def _feet(fore, hind):
    return {"foreL": fore, "foreR": fore, "hindL": hind, "hindR": hind}


def _leap(rise, twist):
    """Springs up at the throat, high enough to be seen over cover."""
    crouch = {"move": (0, -0.1, -0.06), "hips": (4, 0, 0), "jaw": (10, 0, 0)}
    spring = _feet((0.03, 0.42 + rise * 1.3, 0.42), (0, rise * 0.8, 0.3))
    spring |= {
        "move": (0, 0.04 + rise, 0.4),
        "hips": (-35, 0, 0),
        "neck": (12, 0, 0),
        "head": (20, 0, twist),
        "jaw": (22, 0, 0),
    }
    spring |= {"foreL.turn": (30, 0, 0), "foreR.turn": (50, 0, 0), "hindL.turn": (35, 0, 0), "hindR.turn": (35, 0, 0)}
    snap = spring | _feet((0, 0.3 + rise, 0.55), (0, rise * 0.7, 0.46))
    snap |= {"move": (0, 0.04 + rise * 0.9, 0.5), "hips": (-28, 0, 0), "head": (16, twist, -twist), "jaw": (-24, 0, 0)}
    landed = _feet((0, 0, 0.46), (0, 0, 0.46)) | {"move": (0, -0.07, 0.46), "hips": (6, 0, 0)}
    hop = _feet((0, 0.09, 0.22), (0, 0.08, 0.22)) | {"move": (0, 0.05, 0.2)}
    keys = ((0, {}), (0.12, crouch), (0.3, spring), (0.44, snap), (0.7, landed), (0.8, landed), (1.0, hop), (1.2, {}))
    return keyed(*((time, nudged(STANCE, offsets)) for time, offsets in keys))


def _attacks():
    return {"Attack0": _leap(0.12, 0), "Attack1": _leap(0.04, 28), "Attack2": _leap(0.17, -24)}


def _hits():
    swerve = {
        "move": (-0.05, -0.04, -0.03),
        "hips": (0, -6, 10),
        "neck": (0, 28, 0),
        "head": (0, 16, 0),
        "jaw": (12, 0, 0),
    }
    jolts = {
        "HitFront": {"move": (0, -0.05, -0.1), "neck": (-22, 0, 0), "jaw": (14, 0, 0), "tail": (-50, 0, 0)},
        "HitFront2": {"move": (0, -0.05, -0.06), "hips": (10, 0, 0), "neck": (18, 0, 0), "tail": (-50, 0, 0)},
        "HitLeft": swerve,
        "HitRight": other_side(swerve),
        "HitHead": {"move": (0, -0.02, -0.07), "neck": (-30, 12, 0), "head": (-22, 16, 20), "jaw": (18, 0, 0)},
    }
    return {name: flinch(STANCE, offsets) for name, offsets in jolts.items()}


def _keel_over(slide, rear, duration):
    """Falls on its right side, `slide` metres further forward."""
    yelp = nudged(STANCE, _feet((0, rear * 0.012, slide * 0.4), (0, 0, slide * 0.3)))
    yelp = nudged(
        yelp, {"move": (0, -0.03, slide * 0.35), "hips": (-rear, 0, 8), "neck": (-24, 0, 0), "jaw": (16, 0, 0)}
    )
    lying = {
        "move": (-0.28, -0.56, slide),
        "hips": (0, 0, 88),
        "neck": (14, -22, 0),
        "jaw": (-4, 0, 0),
        "tail": (-30, 25, 0),
    }
    for leg, x, z in (("foreL", 0.24, 0.42), ("foreR", -0.22, 0.2), ("hindL", 0.27, -0.48), ("hindR", -0.25, -0.28)):
        lying[leg] = (x, 0, z + slide)
        lying[leg + ".turn"] = (0, 0, 82 * np.sign(x))
        lying[leg + ".pole"] = (0, 0.1, -1 if leg.startswith("fore") else 1)
    kick = nudged(lying, {"move": (0, 0.11, 0), "foreL": (0, 0.2, 0), "hindL": (0, 0.22, 0.08), "neck": (0, 26, 0)})
    keys = ((0, STANCE), (duration * 0.35, yelp), (duration, lying), (duration + 0.14, kick), (duration + 0.45, lying))
    return keyed(*keys, falls=True)


def _mirror(clip):
    return Clip(clip.duration, lambda time: other_side(clip.pose_at(time)), falls=True)


def _deaths():
    return {
        "Death0": _keel_over(0.05, 0, 0.9),
        "Death1": _keel_over(-0.55, 38, 0.6),
        "Death2": _mirror(_keel_over(-0.3, 22, 0.7)),
        "Death3": _mirror(_keel_over(0.35, 0, 0.5)),
    }
