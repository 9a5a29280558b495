"""Skeletons and poses. Every bone rests with the model's own axes.

A pose maps channels to three numbers each:
    "move"          the offset of the hips
    a bone          its pitch, yaw and roll on its parent, in degrees
    a leg           where its foot stands: (outwards, above the ground, forwards)
    an arm          where its wrist is from the shoulder, in arm lengths: (outwards, up, forwards)
    limb + ".pole"  where the knee or elbow points
    leg + ".turn"   the foot's pitch, yaw and roll in the model's axes; it pitches over its heel or toe
    arm + ".turn"   the twist of the wrist, its bend, and the curl of the fingers
    arm + ".grip"   instead of the above, the wrist's position, with the hand's rotation matrix in arm + ".hold"
"""

from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

from cast.fields import euler, length, unit, vec

SIDES = {"L": vec(1, 1, 1), "R": vec(-1, 1, 1)}
ZERO = np.zeros(3)


@dataclass
class Limb:
    bones: tuple  # upper, lower, end
    side: np.ndarray
    pole: np.ndarray  # at rest
    sole: tuple = None  # a leg's heel and toe, as distances ahead of the ankle
    collar: str = None  # an arm's collar bone
    fingers: str = None


def _about(axis, degrees):
    return Rotation.from_rotvec(unit(axis) * np.radians(degrees)).as_matrix()


def frame(direction, hint):
    """Axes as columns: the direction, the hint made square to it, and their cross product."""
    direction = unit(direction)
    second = unit(hint - direction * (direction @ hint))
    return np.stack([direction, second, np.cross(direction, second)], axis=1)


class Rig:
    def __init__(self):
        self.rest = {}
        self.parents = {}
        self.limbs = {}

    def add_chain(self, parent, **joints):
        for bone, position in joints.items():
            self.rest[bone] = vec(position)
            self.parents[bone] = parent
            parent = bone

    def add_pair(self, parent, **joints):
        for letter, side in SIDES.items():
            self.add_chain(parent, **{bone + letter: vec(position) * side for bone, position in joints.items()})

    def add_limbs(self, name, bones, sole=None, collar=None, fingers=None):
        for letter, side in SIDES.items():
            names = tuple(bone + letter for bone in bones)
            root, middle, end = (self.rest[bone] for bone in names)
            pole = frame(end - root, middle - root)[:, 1]
            extras = (bone and bone + letter for bone in (collar, fingers))
            self.limbs[name + letter] = Limb(names, side, pole, sole, *extras)

    def weight_table(self, weights):
        """A column for each bone, keeping the four strongest of each row."""
        count = len(next(iter(weights.values())))
        table = np.stack([weights.get(bone, np.zeros(count)) for bone in self.rest], axis=1)
        np.put_along_axis(table, np.argsort(table, axis=1)[:, :-4], 0, axis=1)
        return table / table.sum(axis=1, keepdims=True)

    def solve(self, pose):
        return Posture(self, pose)


class Posture:
    """Where a pose puts each bone, in the model's space."""

    def __init__(self, rig, pose):
        self.rig = rig
        self.rotations = {}
        self.positions = {}
        for bone, parent in rig.parents.items():
            turn = euler(*pose[bone]) if bone in pose else np.eye(3)
            if parent:
                self._place(bone, self.rotations[parent] @ turn)
            else:
                self.rotations[bone] = turn
                self.positions[bone] = rig.rest[bone] + pose.get("move", ZERO)
        for name, limb in rig.limbs.items():
            solver = self._plant if limb.sole else self._grip if name + ".grip" in pose else self._reach
            solver(name, limb, pose)

    def carry(self, bone, points):
        """Where points of the resting model go when they move with a bone."""
        return self.positions[bone] + (points - self.rig.rest[bone]) @ self.rotations[bone].T

    def deform(self, points, weights):
        return sum(weights[:, [index]] * self.carry(bone, points) for index, bone in enumerate(self.rig.rest))

    def local_rotation(self, bone):
        parent = self.rig.parents[bone]
        return self.rotations[parent].T @ self.rotations[bone] if parent else self.rotations[bone]

    def _place(self, bone, rotation):
        self.rotations[bone] = rotation
        self.positions[bone] = self.carry(self.rig.parents[bone], self.rig.rest[bone])

    def _bend(self, limb, target, pole):
        """Two-bone inverse kinematics."""
        root, middle, end = (self.rig.rest[bone] for bone in limb.bones)
        upper, lower = length(middle - root), length(end - middle)
        offset = target - self.positions[limb.bones[0]]
        span = np.clip(length(offset), abs(upper - lower) + 0.05, (upper + lower) * 0.998)
        ahead, aside, hinge = frame(offset, np.asarray(pole)).T
        along = (upper**2 - lower**2 + span**2) / (2 * span)
        joint = ahead * along + aside * np.sqrt(max(upper**2 - along**2, 0))
        rest_hinge = frame(end - root, limb.pole)[:, 2]
        self._place(limb.bones[0], frame(joint, hinge) @ frame(middle - root, rest_hinge).T)
        self._place(limb.bones[1], frame(ahead * span - joint, hinge) @ frame(end - middle, rest_hinge).T)

    def _plant(self, name, limb, pose):
        pitch, yaw, roll = pose.get(name + ".turn", ZERO) * vec(1, limb.side[0], limb.side[0])
        rotation = euler(pitch, yaw, roll)
        ankle_height = self.rig.rest[limb.bones[2]][1]
        pivot = vec(0, 0, limb.sole[int(pitch > 0)])
        ankle = pose[name] * limb.side + euler(0, yaw, 0) @ pivot + rotation @ (vec(0, ankle_height, 0) - pivot)
        self._bend(limb, ankle, pose[name + ".pole"] * limb.side)
        self._place(limb.bones[2], rotation)

    def _shrug(self, limb, direction):
        """The collar bone follows the arm a little, which keeps the shoulder's shape."""
        chest = self.rotations[self.rig.parents[limb.collar]]
        resting = unit(self.rig.rest[limb.bones[1]] - self.rig.rest[limb.bones[0]])
        swing = np.cross(resting, chest.T @ unit(direction)) * (0, 0.26, 0.24)
        self._place(limb.collar, chest @ Rotation.from_rotvec(swing).as_matrix())
        self._place(limb.bones[0], chest)

    def _reach(self, name, limb, pose):
        shoulder, elbow, wrist = (self.rig.rest[bone] for bone in limb.bones)
        reach = pose[name] * limb.side * (length(elbow - shoulder) + length(wrist - elbow))
        self._shrug(limb, reach)
        self._bend(limb, self.positions[limb.bones[0]] + reach, pose[name + ".pole"] * limb.side)
        twist, bend, curl = vec(pose.get(name + ".turn", ZERO)) * -limb.side[0]
        along, thumb, _ = frame(wrist - elbow, vec(0, 0, 1)).T
        forearm = self.rotations[limb.bones[1]]
        self._place(limb.bones[1], forearm @ _about(along, -twist * 0.4))
        self._place(limb.bones[2], forearm @ _about(along, -twist) @ _about(thumb, bend))
        self._place(limb.fingers, self.rotations[limb.bones[2]] @ _about(thumb, curl))

    def _grip(self, name, limb, pose):
        wrist, hand = pose[name + ".grip"], pose[name + ".hold"]
        self._shrug(limb, wrist - self.positions[limb.bones[0]] - (0, 0.15, 0))
        self._bend(limb, wrist, pose[name + ".pole"] * limb.side)
        along = unit(self.rig.rest[limb.bones[2]] - self.rig.rest[limb.bones[1]])
        forearm = self.rotations[limb.bones[1]]
        twist = Rotation.from_matrix(forearm.T @ hand).as_rotvec(degrees=True) @ along
        self._place(limb.bones[1], forearm @ _about(along, twist * 0.45))
        self._place(limb.bones[2], hand)
        self._place(limb.fingers, hand)
