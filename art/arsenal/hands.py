"""The player's arms: a skeleton, fingers that close on whatever they hold, and the gloves and sleeves over them.

A right hand's own space has the wrist at the origin, the knuckles along +y, its back up +z and the thumb at -x.
`side` is 1 for the right hand and -1 for the left, which mirrors x.
"""

from dataclasses import dataclass, replace
from typing import NamedTuple

import numpy as np
from mathutils import Matrix, Vector
from scipy.optimize import minimize

from arsenal.finishes import BLACKED, CUFF, GLOVE, GLOVE_TRIM, LENS, SKIN, SLEEVE, STEEL
from arsenal.shapes import Solid, flatten, lathe, oval, placement, transform_points
from arsenal.surface import Surface

RIGHT, LEFT = 1, -1
PALM_THICKNESS = 15  # from the middle of the hand to the skin of the palm


class Digit(NamedTuple):
    name: str
    root: tuple
    lengths: tuple
    radius: float
    relaxed: tuple  # degrees: spread, twist, and the bend of each joint


DIGITS = [
    Digit("Thumb", (-20, 20, -7), (46, 34, 29), 11.5, (40, -80, 35, 15, 15)),
    Digit("Index", (-30, 90, 0), (43, 27, 24), 10, (3, 0, 15, 20, 10)),
    Digit("Middle", (-10, 93, 2), (47, 30, 25), 10.2, (0, 0, 18, 25, 12)),
    Digit("Ring", (10, 89, 1), (44, 28, 24), 9.7, (-2, 0, 22, 28, 14)),
    Digit("Little", (28, 81, -2), (35, 22, 21), 8.8, (-5, 0, 25, 30, 15)),
]
RELAXED = np.array([digit.relaxed for digit in DIGITS], float)
FIST = (78, 92, 55)


@dataclass
class Hold:
    """A hand on a piece of the gun: the wrist in the gun's resting space, and a row of angles for each digit."""

    piece: str
    wrist: Matrix
    angles: np.ndarray

    def shifted(self, *move):
        return replace(self, wrist=Matrix.Translation(move) @ self.wrist)


def frame(origin, forward, up):
    forward = Vector(forward).normalized()
    right = forward.cross(Vector(up)).normalized()
    matrix = Matrix((right, forward, right.cross(forward))).transposed().to_4x4()
    matrix.translation = origin
    return matrix


def digit_frames(digit, angles, side, wrist):
    spread, twist, *bends = angles
    x, y, z = digit.root
    first = wrist @ placement(x * side, y, z, -bends[0], twist * side, spread * side)
    second = first @ placement(y=digit.lengths[0], pitch=-bends[1])
    return [first, second, second @ placement(y=digit.lengths[1], pitch=-bends[2])]


def digit_points(digit, frames):
    """The middle and the end of each bone; the last is the centre of the fingertip."""
    lengths = (*digit.lengths[:2], digit.lengths[2] - digit.radius * 0.7)
    return [bone @ Vector((0, length * share, 0)) for bone, length in zip(frames, lengths) for share in (0.55, 1)]


def clearance(trees, point):
    """The distance to the nearest of the solids, negative inside one."""
    nearest = [tree.find_nearest(point) for tree in trees]
    return min((gap if (point - spot).dot(normal) > 0 else -gap for spot, normal, _, gap in nearest), default=100)


def close_finger(digit, side, wrist, trees):
    """Bends each joint in turn, until the finger beyond it touches or the hand is a fist."""
    angles = [digit.relaxed[0], 0, -10, 8, 5]
    for joint, limit in enumerate(FIST):
        while angles[2 + joint] < limit:
            points = digit_points(digit, digit_frames(digit, angles, side, wrist))[2 * joint + 1 :]
            if min(clearance(trees, point) for point in points) < digit.radius * 0.85:
                break
            angles[2 + joint] += 2
    return angles


def reach(digit, side, wrist, trees, target):
    """The most relaxed angles that put the fingertip on the target without passing through the gun."""

    def strain(angles):
        points = digit_points(digit, digit_frames(digit, angles, side, wrist))
        sunk = sum(max(0, digit.radius * 0.9 - clearance(trees, point)) ** 2 for point in points[1:])
        effort = np.sum((angles - digit.relaxed) ** 2) * 0.004 + (angles[3] * 0.7 - angles[4]) ** 2 * 0.01
        return (points[-1] - Vector(target)).length_squared + sunk * 3 + effort

    is_thumb = digit is DIGITS[0]
    limits = [(-5, 80), (-150, -30)] if is_thumb else [(-15, 25), (-5, 5)]
    limits += [(-15, 85), (-5, 60 if is_thumb else 95), (-15, 65)]
    starts = [np.array([*digit.relaxed[:2], bend, 25, 15], float) for bend in (10, 45, 75)]
    results = [minimize(strain, start, method="L-BFGS-B", bounds=limits, options={"eps": 0.05}) for start in starts]
    return min(results, key=lambda result: result.fun).x


def grasp(piece, side, solids, centre, forward, back, thumb, index=None, along=74, depth=None):
    """Lays the palm on the solids and closes the hand.

    `centre` is the middle of what is held, which lies `along` the hand from the wrist and `depth` from the palm
    (by default, so that they touch). `forward` runs from wrist to knuckles and `back` out of the back of the hand.
    `thumb` and `index` are where those tips go.
    """
    trees = [Surface.of([solid]).tree() for solid in flatten(solids)]
    held = frame(centre, forward, back)
    if depth is None:
        outward = held.col[2].xyz
        hits = [tree.ray_cast(Vector(centre) + outward * 200, -outward)[3] for tree in trees]
        depth = 200 - min(hit for hit in hits if hit is not None)
    wrist = held @ placement(0, -along, depth + PALM_THICKNESS)
    angles = [
        reach(digit, side, wrist, trees, target) if target else close_finger(digit, side, wrist, trees)
        for digit, target in zip(DIGITS, (thumb, index, None, None, None))
    ]
    return Hold(piece, wrist, np.array(angles, float))


def pinch(piece, point, forward, back):
    """The left hand with something small between thumb and forefinger."""
    wrist = frame(point, forward, back) @ placement(-32, -100, 58)
    tips = [wrist @ Vector(tip) for tip in ((38, 90, -64), (29, 111, -55))]
    angles = [reach(digit, LEFT, wrist, [], tip) for digit, tip in zip(DIGITS, tips)]
    angles += [(0, 0, 52, 78, 42), (-2, 0, 64, 86, 46), (-5, 0, 72, 88, 48)]
    return Hold(piece, wrist, np.array(angles, float))


def arm_bones(side, wrist, angles, elbow):
    """Each bone's frame by name. The forearm runs from the wrist towards the elbow, which is off the screen."""
    direction = (wrist.translation - Vector(elbow)).normalized().lerp(wrist.col[1].xyz, 0.15)
    bend = wrist.col[1].xyz.rotation_difference(direction)
    bones = {"Forearm": frame(wrist.translation, direction, bend @ wrist.col[2].xyz), "Hand": wrist}
    for digit, row in zip(DIGITS, angles):
        for joint, bone in enumerate(digit_frames(digit, row, side, wrist)):
            bones[f"{digit.name}{joint}"] = bone
    return bones


def parent_bone(name):
    if not name[-1].isdigit():
        return None
    return "Hand" if name[-1] == "0" else f"{name[:-1]}{int(name[-1]) - 1}"


def limb(sections):
    """Flesh or cloth over (frame, ring, finish up to the next ring, weights) sections."""
    frames, rings, finishes, weights = zip(*sections)
    placed = np.array([transform_points(matrix, ring) for matrix, ring in zip(frames, rings)])
    return Solid(placed, finishes[0], bands=finishes, weights=weights)


def digit_flesh(digit, bones):
    """A finger in a glove that ends past the first joint."""
    names = ["Hand", *(f"{digit.name}{joint}" for joint in range(3))]
    first, second, third = digit.lengths

    def section(bone, y, scale, finish, flatness=0.95):
        ring = oval(y, digit.radius * scale, digit.radius * scale * flatness, 8)
        return bones[names[bone]], ring, finish, {names[bone]: 1}

    def knuckle(bone, scale, finish):
        halfway = bones[names[bone - 1]].lerp(bones[names[bone]], 0.5)
        halfway.translation = bones[names[bone]].translation
        ring = oval(0, digit.radius * scale, digit.radius * scale * 1.1, 8)
        return halfway, ring, finish, {names[bone - 1]: 0.5, names[bone]: 0.5}

    if digit is DIGITS[0]:
        gloved = [section(1, -14, 0.9, GLOVE), section(1, 4, 1.65, GLOVE), section(1, 24, 1.6, GLOVE)]
        gloved += [knuckle(2, 1.17, GLOVE), section(2, 17, 1.08, GLOVE_TRIM), section(2, 22, 1.14, GLOVE_TRIM)]
        bare = [section(2, 23, 0.93, SKIN)]
    else:
        gloved = [section(1, -10, 0.7, GLOVE), section(1, 0, 1.2, GLOVE), section(1, first * 0.56, 1.08, GLOVE_TRIM)]
        gloved += [section(1, first * 0.68, 1.13, GLOVE_TRIM)]
        bare = [section(1, first * 0.7, 0.95, SKIN), knuckle(2, 1, SKIN), section(2, second / 2, 0.89, SKIN)]
    tip = [knuckle(3, 0.9, SKIN), section(3, third - 7, 0.84, SKIN, 0.85), section(3, third - 1, 0.45, SKIN, 0.8)]
    return limb(gloved + bare + tip)


def palm(bones, side):
    hand, forearm = bones["Hand"], bones["Forearm"]

    def section(y, half_width, half_height, finish, follow=1, z=0):
        ring = oval(y, half_width, half_height, 12, -side * min(1, max(0, y / 60)), z, 0.8)
        knuckle_line = np.clip(y / 90, 0, 1) * (ring[:, 0] * side + 12) ** 2
        ring[:, 1] -= knuckle_line * 0.005
        ring[:, 2] -= knuckle_line * 0.002
        return forearm.lerp(hand, follow), ring, finish, {"Hand": follow, "Forearm": 1 - follow}

    cuff = [section(-31, 29, 22, GLOVE_TRIM, 0), section(-29, 33, 26, GLOVE_TRIM, 0)]
    cuff += [section(-13, 32, 25, GLOVE_TRIM, 0.1), section(-11, 29, 22, GLOVE, 0.15), section(3, 30, 21, GLOVE, 0.6)]
    body = [section(24, 37, 20, GLOVE, z=-2), section(56, 42, 17, GLOVE), section(86, 42, 14, GLOVE, z=1)]
    return limb([*cuff, *body, section(99, 36, 7, GLOVE, z=-2)])


def thumb_web(bones, side):
    start = bones["Hand"] @ Vector((-20 * side, 54, -2))
    end = bones["Thumb0"] @ Vector((0, 34, 0))
    across = frame(start, end - start, (end - start).cross(bones["Hand"].col[1].xyz))
    span = (end - start).length
    sections = [(0, 30, 13, 0), (0.55, 21, 12, 0.5), (1, 15, 10, 1)]
    return limb(
        (across, oval(span * share, width, height, 8), GLOVE, {"Hand": 1 - follow, "Thumb0": follow})
        for share, width, height, follow in sections
    )


def glove_pads(bones, side):
    """A ridge over the knuckles and two bars across the back of the hand."""

    def pad(y, z, half_length, half_width, ripple):
        across = bones["Hand"] @ placement(-3 * side, y, z, yaw=-90 - 8 * side)
        sections = []
        for step, share in enumerate(np.linspace(-1, 1, 9)):
            scale = 0.45 if abs(share) == 1 else 1 - ripple * (step % 2 == 0)
            ring = oval(share * half_length, half_width * scale, 5.5 * scale, 6, z=-6 * share**2)
            sections.append((across, ring, GLOVE_TRIM, {"Hand": 1}))
        return limb(sections)

    return [pad(82, 14, 39, 12, 0.25), pad(50, 15, 29, 14, 0)]


def sleeve(bones):
    """A bare wrist, a turned-back cuff, and creased cloth that runs on well past the edge of the screen."""
    stations = [(-26, 27, SKIN), (-66, 31, GLOVE_TRIM), (-58, 38, CUFF), (-64, 42, CUFF), (-92, 44, GLOVE_TRIM)]
    stations += [(-96, 39, SLEEVE), (-112, 47, SLEEVE), (-130, 43, SLEEVE), (-152, 51, SLEEVE), (-176, 47, SLEEVE)]
    stations += [(-205, 55, SLEEVE), (-240, 52, SLEEVE), (-290, 59, SLEEVE), (-700, 66, SLEEVE)]
    sections = []
    for index, (y, radius, finish) in enumerate(stations):
        ring = oval(y, radius, radius * 0.84, 12)
        if index > 1:
            ring[:, 1] += np.sin(np.arange(12) * np.pi / 6 + max(index, 5) * 1.1) * (8 if index > 5 else 3)
        sections.append((bones["Forearm"], ring, finish, {"Forearm": 1}))
    return limb(sections)


def watch(bones):
    """Worn on the thumb's edge of the wrist, where the player can see it."""
    strap = limb(
        (bones["Forearm"], oval(y, radius, radius * 0.85, 12), BLACKED, {"Forearm": 1})
        for y, radius in ((-36, 28), (-37, 32), (-51, 33), (-52, 28))
    )
    profile = [(26, 14), (35, 14), (37, 11), (36.5, 9), (37, 1)]
    case = lathe(profile, 0, BLACKED, 10, bands=[BLACKED, STEEL, BLACKED, LENS], weights=[{"Forearm": 1}] * 5)
    return [strap, case.placed(bones["Forearm"] @ placement(y=-44, yaw=-90))]


def arm_solids(side, bones):
    solids = [palm(bones, side), thumb_web(bones, side), *glove_pads(bones, side), sleeve(bones)]
    solids += [digit_flesh(digit, bones) for digit in DIGITS]
    return solids + (watch(bones) if side == LEFT else [])
