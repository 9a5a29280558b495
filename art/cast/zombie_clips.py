"""How the two-legged dead move. A Manner gives each its own carriage; the clips are made from it."""

from dataclasses import dataclass

import numpy as np

from cast.fields import vec
from cast.motion import Clip, flinch, footfall, keyed, nudged, other_side, wave

# What an arm does: (wrist from the shoulder, elbow direction, wrist turn, swing with the stride).
REACH = ((0.02, -0.1, 0.92), (0.7, -1, 0), (50, 18, 0), (0.03, 0.07, 0.02))
GROPE = ((0.04, -0.42, 0.68), (0.6, -0.6, -0.6), (65, 25, 10), (0.02, 0.06, 0.1))
DANGLE = ((0.13, -0.94, 0.12), (0.4, 0, -1), (25, 5, 15), (0, 0.02, 0.24))
SWAGGER = ((0.2, -0.78, 0.25), (0.8, 0, -1), (40, 10, 30), (0, 0.07, 0.3))
PUMP = ((0.16, -0.55, 0.2), (0.4, -0.3, -1), (35, 0, 15), (-0.08, 0.2, 0.48))
TRAIL = ((0.42, -0.5, -0.58), (0.4, 1, -0.6), (10, -15, -10), (0.04, -0.1, 0.16))


@dataclass
class Gait:
    period: float  # seconds for two steps
    stride: float  # metres for two steps
    arms: tuple
    contact: float = 0.62  # the share of the period that a foot is down
    lift: float = 0.07
    limp: float = 0.0  # how badly the right leg drags, 0..1
    sway: float = 1.0
    lean: float = 0.0  # degrees


SHAMBLING = (
    Gait(1.3, 0.98, (REACH, REACH)),
    Gait(1.3, 0.86, (REACH, DANGLE), limp=0.85, lean=4),
    Gait(1.2, 0.94, (GROPE, GROPE), limp=0.3, sway=1.6, lean=7),
)
HEAVY = (
    Gait(1.3, 0.84, (SWAGGER, SWAGGER), sway=1.7),
    Gait(1.3, 0.8, (GROPE, REACH), sway=1.5, limp=0.5),
    Gait(1.2, 0.8, (REACH, REACH), sway=1.4, lean=4),
)
STOMPING = (
    Gait(1.7, 0.9, (SWAGGER, SWAGGER), lift=0.12, sway=1.5),
    Gait(1.7, 0.86, (SWAGGER, DANGLE), lift=0.11, sway=1.6, limp=0.5),
    Gait(1.6, 0.9, (GROPE, SWAGGER), lift=0.12, sway=1.3, lean=5),
)
RUNNING = (
    Gait(0.7, 1.5, (PUMP, PUMP), contact=0.42, lift=0.2, sway=0.6),
    Gait(0.7, 1.55, (TRAIL, TRAIL), contact=0.42, lift=0.2, sway=0.7, lean=8),
    Gait(0.7, 1.45, (REACH, PUMP), contact=0.44, lift=0.18, sway=0.9, lean=-5),
)


@dataclass
class Manner:
    gaits: tuple
    stoop: float  # degrees
    tilt: float  # of the head
    crouch: float = 0.0  # metres
    arm_spread: float = 0.0  # keeps the arms clear of a wide body
    lunge: float = 1.0  # how far an attack steps in; long arms would otherwise reach through the player
    dip: float = 0.0  # degrees by which a tall one bends down to strike

    def clips(self, person):
        stance = _stance(self, person)
        walks = {f"Walk{index}": _walk(self, gait, stance) for index, gait in enumerate(self.gaits)}
        return {"Idle": _idle(stance)} | walks | _attacks(self, stance) | _hits(stance) | _deaths(stance)


def _arm(side, action, spread, swing=0.0):
    wrist, elbow, turn, travel = action
    position = np.add(wrist, np.multiply(travel, swing)) + np.multiply((1, 0.3, 0), spread * abs(wrist[1]))
    return {f"arm{side}": position, f"arm{side}.pole": elbow, f"arm{side}.turn": turn}


def _stance(manner, person):
    stoop, width = manner.stoop, person.hip[0] + 0.035 + manner.arm_spread * 0.12
    trunk = {
        "move": (0, -0.03 - manner.crouch, -stoop * 0.002),
        "hips": (stoop * 0.3, 0, 0),
        "waist": (stoop * 0.35, 0, 0),
        "chest": (stoop * 0.55, 0, -manner.tilt * 0.3),
        "neck": (6 - stoop * 0.2, 0, manner.tilt * 0.4),
        "head": (-stoop * 0.9 - 6, 0, manner.tilt * 0.8),
    }
    legs = {"legL": (width, 0, 0.1), "legR": (width, 0, -0.12), "legL.turn": (0, 6, 0), "legR.turn": (0, 14, 0)}
    knees = {"legL.pole": (0.12, 0, 1), "legR.pole": (0.15, 0, 1)}
    return trunk | legs | knees | _arm("L", GROPE, manner.arm_spread) | _arm("R", GROPE, manner.arm_spread, -1)


def _idle(stance, duration=2.4):
    def pose_at(time):
        phase = time / duration
        sway = {
            "move": (0.02 * wave(phase), 0.006 * wave(2 * phase), 0),
            "chest": (2.5 * wave(2 * phase, 0.1), 4 * wave(phase, 0.1), 3 * wave(phase, 0.05)),
            "head": (3 * wave(2 * phase, 0.3), 10 * wave(phase, 0.3), 5 * wave(phase, 0.2)),
            "jaw": (6 * wave(3 * phase), 0, 0),
            "armL": (0, 0.05 * wave(phase, 0.2), 0),
            "armR": (0, 0.05 * wave(phase, 0.6), 0),
        }
        return nudged(stance, sway)

    return Clip(duration, pose_at)


def _walk(manner, gait, stance):
    running = gait.contact < 0.5

    def limbs(phase):
        pose = {}
        for side, own, drag, action in (("L", phase, 0, gait.arms[0]), ("R", phase + 0.5, gait.limp, gait.arms[1])):
            height, forward, pitch = footfall(own, gait.stride, gait.contact, gait.lift * (1 - 0.9 * drag), 34)
            pose[f"leg{side}"] = (stance["legL"][0] - 0.02 + 0.04 * drag, height, forward - 0.06 - 0.05 * drag)
            pose[f"leg{side}.turn"] = (pitch + drag * max(-pitch, 0), 7 + 24 * drag, 0)
            pose |= _arm(side, action, manner.arm_spread, wave(own, 0.3))
            pose[f"arm{side}.turn"] = np.add(action[2], (0, 12 * wave(own, 0.5), 14 * wave(2 * own, 0.1)))
        return pose

    def pose_at(time):
        phase = time / gait.period
        over_left = wave(phase, 0.04) * gait.sway
        left_ahead = wave(phase, -0.25)
        bounce = -wave(2 * phase, 0.15) if running else wave(2 * phase, 0.33)
        lurch = gait.limp * wave(phase, 0.45)
        carriage = {
            "move": (0.026 * over_left, (0.03 if running else 0.018) * bounce - 0.012 - 0.012 * lurch, 0.03 * lurch),
            "hips": (gait.lean * 0.4, -8 * left_ahead - 7 * gait.limp, 3 * over_left),
            "waist": (gait.lean * 0.6 + 4 * lurch, 6 * left_ahead, -3.5 * over_left + 4 * gait.limp),
            "chest": (
                2.5 * wave(2 * phase, 0.05),
                8 * wave(phase, -0.2),
                -3.5 * gait.sway * wave(phase, 0.12) + 4 * lurch,
            ),
            "head": (
                3.5 * wave(2 * phase, 0.2) - gait.lean,
                7 * gait.limp - 5 * left_ahead,
                4 * gait.sway * wave(phase, 0.2),
            ),
            "jaw": (6 * wave(2 * phase, 0.3), 0, 0),
        }
        return nudged(stance, carriage) | limbs(phase)

    return Clip(gait.period, pose_at, speed=gait.stride / gait.period)


def _arms(wrist, elbow, turn, sides="LR"):
    return {
        f"arm{side}{part}": value for side in sides for part, value in (("", wrist), (".pole", elbow), (".turn", turn))
    }


def _strike(manner, stance, wind_up, blow, follow):
    """Rears, steps in to land the blow at 0.3 s, and steps back. Each key is (trunk offsets, arms)."""

    def key(trunk, arms, move, step, heel=0):
        shortened = (1, 1, manner.lunge)
        footwork = {"move": vec(move) * shortened, "legL": vec(step) * shortened, "legR.turn": (heel, 0, 0)}
        dip = manner.dip * move[2] / 0.4
        bow = {"move": vec(0, -0.006, -0.006) * dip, "hips": (dip, 0, 0), "head": (-dip, 0, 0)}
        bow |= dict.fromkeys(("armL", "armR"), vec(0.006, -0.004, -0.008) * dip)
        return nudged(nudged(stance, trunk | footwork) | arms, bow)

    return keyed(
        (0, stance),
        (0.16, key(*wind_up, (0, 0.01, 0.05), (0, 0.1, 0.18))),
        (0.3, key(*blow, (0, -0.08, 0.36), (0, 0, 0.48), 30)),
        (0.48, key(*follow, (0, -0.11, 0.4), (0, 0, 0.48), 36)),
        (0.72, key({}, follow[1], (0, -0.05, 0.24), (0, 0, 0.48), 10)),
        (0.95, key({}, {}, (0, 0, 0.06), (0, 0.07, 0.22))),
        (1.2, stance),
    )


def _attacks(manner, stance):
    roar = {"jaw": (16, 0, 0)}
    swipe = _strike(
        manner,
        stance,
        (
            roar | {"waist": (-8, -16, 0), "chest": (-8, -20, -8), "head": (8, 28, 0)},
            _arms((0.6, 0.55, -0.05), (1, -0.5, -0.2), (30, -25, -15), "R"),
        ),
        (
            roar | {"waist": (8, 10, 0), "chest": (4, 14, 0), "head": (-14, -20, 0)},
            _arms((-0.05, 0.25, 0.95), (1, -0.5, 0), (40, -15, 0), "R") | _arms(*SWAGGER[:3], "L"),
        ),
        (
            {"waist": (12, 20, 0), "chest": (8, 22, 6), "head": (-16, -32, 0)},
            _arms((-0.5, -0.42, 0.65), (1, -0.2, 0.4), (40, 30, 35), "R") | _arms(*SWAGGER[:3], "L"),
        ),
    )
    smash = _strike(
        manner,
        stance,
        (
            roar | {"waist": (-12, 0, 0), "chest": (-14, 0, 0), "head": (12, 0, 0)},
            _arms((0.25, 0.78, 0.2), (1, -0.2, 0.3), (40, -25, -15)),
        ),
        (
            roar | {"waist": (8, 0, 0), "chest": (5, 0, 0), "head": (-14, 0, 0)},
            _arms((-0.05, 0.2, 0.95), (1, -0.6, 0), (50, -15, 0)),
        ),
        (
            {"waist": (16, 0, 0), "chest": (12, 0, 0), "head": (-20, 0, 0)},
            _arms((-0.02, -0.6, 0.7), (1, -0.3, -0.4), (50, 30, 40)),
        ),
    )
    bite = _strike(
        manner,
        stance,
        (
            {"jaw": (20, 0, 0), "chest": (-14, 0, 0), "head": (-6, 0, 0)},
            _arms((0.7, 0.08, 0.5), (0.4, -0.7, -1), (10, -25, -15)),
        ),
        (
            {"jaw": (24, 0, 0), "waist": (12, 0, 0), "neck": (14, 0, 0), "head": (-32, 0, 14)},
            _arms((0.15, 0.15, 0.92), (1, -0.6, 0), (10, 0, 0)),
        ),
        (
            {"jaw": (-14, 0, 0), "waist": (14, 0, 0), "neck": (18, 0, 0), "head": (-24, 12, -16)},
            _arms((-0.08, -0.05, 0.6), (1, -0.6, -0.3), (10, 35, 45)),
        ),
    )
    return {"Attack0": swipe, "Attack1": smash, "Attack2": bite}


KNOCKED_BACK = {
    "move": (0, -0.015, -0.09),
    "waist": (-10, 0, 0),
    "chest": (-14, 0, 0),
    "head": (12, 0, 0),
    "jaw": (14, 0, 0),
    "armL": (0.25, 0.35, 0),
    "armR": (0.3, 0.25, 0.05),
}
WINDED = {
    "move": (0, -0.07, -0.12),
    "waist": (14, 0, 0),
    "chest": (14, 0, 0),
    "head": (4, 0, 0),
    "jaw": (14, 0, 0),
    "armL": (-0.05, -0.15, -0.15),
    "armR": (0.1, -0.15, -0.1),
}
SPUN_LEFT = {
    "move": (-0.03, -0.02, -0.06),
    "hips": (0, 10, 0),
    "waist": (-5, 14, 3),
    "chest": (-7, 20, 5),
    "head": (0, -18, -12),
    "jaw": (12, 0, 0),
    "armL": (0.5, 0.05, -0.6),
    "armR": (-0.15, 0.2, 0),
}
HEAD_SNAPPED = {
    "move": (0, 0, -0.06),
    "waist": (-7, 0, 0),
    "chest": (-12, 6, 0),
    "neck": (-18, 0, 0),
    "head": (-26, 14, 8),
    "jaw": (20, 0, 0),
    "armL": (0.3, 0.5, -0.1),
    "armR": (0.35, 0.4, -0.1),
}


def _hits(stance):
    jolts = {
        "HitFront": KNOCKED_BACK,
        "HitFront2": WINDED,
        "HitLeft": SPUN_LEFT,
        "HitRight": other_side(SPUN_LEFT),
        "HitHead": HEAD_SNAPPED,
    }
    return {name: flinch(stance, offsets) for name, offsets in jolts.items()}


def _legs(place, knee, turn, sides="LR"):
    return {
        f"leg{side}{part}": value for side in sides for part, value in (("", place), (".pole", knee), (".turn", turn))
    }


def _fall(stance, *keys):
    """Ends on the last key with a small bounce."""
    landed, lying = keys[-1]
    rebound = nudged(lying, {"armL": (0, 0.3, 0), "armR": (0, 0.2, 0), "neck": np.multiply(lying["neck"], -0.7)})
    rebound["move"] = np.add(lying["move"], (0, 0.1, 0))
    return keyed(
        (0, stance), *keys, (landed + 0.12, rebound), (landed + 0.3, lying), (landed + 0.45, lying), falls=True
    )


def _on_back(distance, width):
    trunk = {
        "move": (0, -0.9, -distance),
        "hips": (-90, 0, 0),
        "neck": (-32, 0, 0),
        "head": (0, 40, 0),
        "jaw": (10, 0, 0),
    }
    return (
        trunk
        | _arms((0.7, -0.5, -0.4), (0.4, 0.1, 1), (-20, 0, 15), "L")
        | _arms((0.88, -0.5, 0.22), (-0.3, 0.1, 1), (-10, 0, 15), "R")
        | _legs((width + 0.1, -0.02, 0.95 - distance), (0.4, 1, 0), (-65, 30, 0), "L")
        | _legs((width + 0.02, -0.02, 0.76 - distance), (1, 0.7, 0), (-40, 55, 0), "R")
    )


def _deaths(stance):
    width = stance["legL"][0]
    struck = nudged(stance, KNOCKED_BACK)
    limp_arms = _arms((0.36, -0.88, 0.1), (0.5, 0, -1), (20, 10, 20))

    kneeling = limp_arms | _legs((width, 0, -0.32), (0.1, -0.3, 1), (75, 5, 0))
    kneeling |= {
        "move": (0, -0.44, 0.14),
        "hips": (4, 0, 0),
        "chest": (8, 0, 5),
        "head": (-18, 0, 10),
        "jaw": (14, 0, 0),
    }
    toppling = kneeling | {"move": (0, -0.52, 0.34), "hips": (42, 0, 0), "neck": (-10, 0, 0)}
    toppling |= _arms((0.6, -0.6, 0.2), (0.6, 0.3, -1), (30, 0, 0))
    prone = (
        {"move": (0, -0.9, 0.52), "hips": (88, 0, 0), "neck": (26, 20, 0), "head": (0, 55, 0)}
        | _arms((0.5, -0.45, 0.55), (1, 0.25, -0.5), (60, 0, 0), "L")
        | _arms((0.5, -0.45, -0.76), (1, 0.4, 0.3), (0, 0, 20), "R")
        | _legs((width + 0.08, 0, -0.7), (1, -0.25, 0), (150, -10, 0), "L")
        | _legs((width, 0, -0.8), (0.6, -1, 0), (155, 0, 0), "R")
    )
    sagging = nudged(stance, {"move": (0, -0.16, 0.04), "head": (10, 0, 8), "legR.turn": (30, 0, 0)}) | limp_arms
    slump = _fall(
        stance, (0.12, struck), (0.42, sagging), (0.7, kneeling), (0.95, kneeling), (1.25, toppling), (1.48, prone)
    )

    flying = (
        {"move": (0, -0.12, -0.55), "hips": (-48, 0, 0), "chest": (6, 0, 0), "head": (14, 0, 0), "jaw": (18, 0, 0)}
        | _arms((0.45, 0.45, 0.65), (0.5, -1, 0.2), (40, 20, 0))
        | _legs((width, 0.28, 0.08), (0.2, 0.7, 1), (-20, 10, 0), "L")
        | _legs((width, 0.12, -0.1), (0.2, 0.7, 1), (10, 10, 0), "R")
    )
    sprawled = _on_back(1.05, width)
    landing = nudged(sprawled, {"move": (0, 0, 0.1), "legL": (0, 0.4, 0), "legR": (0, 0.3, 0), "neck": (30, 0, 0)})
    landing |= _arms((0.65, 0.6, 0), (0.3, -0.5, 1), (20, 10, 0))
    blown_back = _fall(stance, (0.08, struck), (0.28, flying), (0.55, landing), (0.74, sprawled))

    reeling = nudged(nudged(stance, other_side(SPUN_LEFT)), {"move": (0, 0, -0.14), "legL": (0, 0.1, -0.3)})
    buckling = struck | {"move": (0, -0.2, -0.42), "hips": (-14, -14, 0), "legL": (width, 0, -0.42)}
    sitting = (
        {"move": (0, -0.8, -0.74), "hips": (-42, 0, 0), "chest": (20, 0, 0), "head": (16, 0, 0)}
        | _arms((0.7, 0.1, 0.45), (0, -1, 0.3), (40, 10, 0))
        | _legs((width, 0, -0.18), (0.4, 1, 0.4), (-15, 20, 0))
    )
    stagger = _fall(
        stance, (0.16, reeling), (0.42, buckling), (0.75, sitting), (1.05, other_side(_on_back(0.8, width)))
    )

    folding = nudged(stance, WINDED | {"move": (-0.1, -0.34, 0), "hips": (8, 0, 20), "head": (20, 0, 16)}) | limp_arms
    folding |= _arms((0.4, -0.5, 0.6), (-0.5, -0.5, -0.8), (0, 0, 15), "R")
    on_side = (
        {"move": (-0.42, -0.9, -0.05), "hips": (28, 0, 92), "waist": (10, 0, 0), "chest": (8, 0, 0), "neck": (6, 0, 42)}
        | _arms((-0.15, -0.92, 0.42), (1, 0.3, 0), (40, 0, 15), "L")
        | _arms((0.55, -0.14, 0.8), (-1, 0.45, 0.4), (-30, 0, 15), "R")
        | _legs((0.22, -0.02, 0.2), (-0.4, -0.1, 1), (10, 0, 75), "L")
        | _legs((-0.36, -0.02, -0.14), (0.3, 0.1, 1), (10, 0, -80), "R")
    )
    crumple = _fall(stance, (0.1, nudged(stance, HEAD_SNAPPED)), (0.45, folding), (0.85, on_side))
    return {"Death0": slump, "Death1": blown_back, "Death2": stagger, "Death3": crumple}
