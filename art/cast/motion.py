"""The animator's tools: key poses, footfalls, and keeping a body out of the ground."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy.interpolate import PchipInterpolator

from cast.fields import lerp, ramp
from cast.rig import ZERO

FRAME_RATE = 30
FOLLOW_THROUGH = {"head": 0.04, "jaw": 0.03, "armL.turn": 0.05, "armR.turn": 0.05, "tail": 0.08}  # seconds late


@dataclass
class Clip:
    duration: float
    pose_at: Callable  # seconds -> pose
    speed: float = 0.0  # of the ground under a walk
    falls: bool = False


def wave(phase, lag=0.0):
    return np.sin(2 * np.pi * (phase - lag))


def nudged(pose, offsets):
    return pose | {channel: np.add(pose.get(channel, ZERO), offset) for channel, offset in offsets.items()}


def other_side(pose):
    """The pose, or the offsets, as a mirror shows them."""
    result = {}
    for channel, value in pose.items():
        name, dot, detail = channel.partition(".")
        if name[-1] in "LR":
            result[name[:-1] + ("R" if name[-1] == "L" else "L") + dot + detail] = value
        else:
            result[channel] = np.multiply(value, (-1, 1, 1) if channel == "move" else (1, -1, -1))
    return result


def keyed(*keys, falls=False):
    """A clip through (seconds, pose) keys that eases into every turning point."""
    times = [time for time, _ in keys]
    channels = sorted({channel for _, pose in keys for channel in pose})
    curves = {name: PchipInterpolator(times, [pose.get(name, ZERO) for _, pose in keys]) for name in channels}

    def pose_at(time):
        lateness = min(1, 5 * (times[-1] - time))
        moments = {name: max(time - FOLLOW_THROUGH.get(name, 0) * lateness, 0) for name in channels}
        return {name: curve(moments[name]) for name, curve in curves.items()}

    return Clip(times[-1], pose_at, falls=falls)


def flinch(stance, offsets):
    """A jolt, a slower sag, and the recovery."""

    def share(amount):
        return nudged(stance, {channel: np.multiply(offset, amount) for channel, offset in offsets.items()})

    return keyed((0, stance), (0.09, share(1)), (0.24, share(0.85)), (0.52, share(-0.14)), (0.7, stance))


def footfall(phase, stride, contact, lift, roll):
    """A foot's (height, forward offset, pitch). It lands at phase 0, and moves with the ground while in contact."""
    phase %= 1
    travel = stride * contact
    if phase < contact:
        done = phase / contact
        return 0, travel * (0.5 - done), roll * (ramp(0.55, 1, done) - 0.4 * ramp(0.22, 0, done))
    done = (phase - contact) / (1 - contact)
    drift = stride * (1 - contact) * done * (1 - done) * (1 - 2 * done)  # leaves and lands at the ground's speed
    forward = travel * (ramp(0, 1, done) - 0.5) - drift
    return lift * np.sin(np.pi * done**0.8), forward, lerp(roll, -0.4 * roll, ramp(0.1, 0.95, done))


class Ground:
    """Rests a falling body on the ground. Falls are keyed a little too low, and this lifts each part just clear."""

    def __init__(self, figure, skin):
        self.rig = rig = figure.rig
        firm = figure.is_firm(skin.positions)
        self.points = skin.positions[firm]
        self.weights = skin.weights[firm]
        owners = np.array(list(rig.rest))[self.weights.argmax(axis=1)]
        self.limbs = {name: np.isin(owners, [*limb.bones[1:], limb.fingers or ""]) for name, limb in rig.limbs.items()}
        self.head = np.isin(owners, ["head", "jaw"])
        self.shoulders = np.isin(owners, ["collarL", "collarR", "upperArmL", "upperArmR"])
        self.trunk = np.isin(owners, ["hips", "waist", "chest", "thighL", "thighR"])

    def settle(self, pose):
        for attempt in range(16):
            posture = self.rig.solve(pose)
            depths = np.maximum(-0.008 - posture.deform(self.points, self.weights)[:, 1], 0)
            if depths.max() < 0.002:
                break
            offsets = {"move": (0, depths[self.trunk].max(), 0)}
            if attempt > 1:
                offsets |= {name: (0, depths[part].max(), 0) for name, part in self.limbs.items()}
                offsets["waist"] = self._raising(posture, "waist", "neck") * depths[self.shoulders].max() * 70
                offsets["neck"] = self._raising(posture, "neck", "head") * depths[self.head].max() * 160
            pose = nudged(pose, offsets)
        return pose

    def _raising(self, posture, bone, tip):
        """The turn of a bone that raises a joint further along it."""
        axis = np.cross(posture.positions[tip] - posture.positions[bone], (0, 1, 0))
        return posture.rotations[self.rig.parents[bone]].T @ axis / max(np.linalg.norm(axis), 0.02)


def frames(clip, rig, ground=None):
    """The clip's key times, and the posture at each."""
    times = np.linspace(0, clip.duration, round(clip.duration * FRAME_RATE) + 1)
    poses = map(clip.pose_at, times)
    return times, [rig.solve(ground.settle(pose) if clip.falls else pose) for pose in poses]
