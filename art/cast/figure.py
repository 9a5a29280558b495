"""What a character is made of, before it becomes triangles."""

from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from cast.fields import fold, ramp, unit, vec
from cast.paints import colours, cover
from common.blender import linear


@dataclass
class Piece:
    """A part that is meshed on its own, so that it gets its own share of triangles and texels."""

    bounds: tuple  # lowest and highest corner, in the piece's own space
    cell: float  # size of the sculpting grid
    triangles: int
    far_triangles: int
    weigh: Callable  # points of the figure -> {bone: weights}
    origin: tuple = (0, 0, 0)
    scale: float = 1.0
    texel_density: float = 1.0
    layers: list = field(default_factory=list)  # (field, paint): skin, then whatever is worn
    coats: list = field(default_factory=list)  # stains over all the layers

    def add(self, shape, paint):
        self.layers.append((shape, paint))

    def distance(self, points):
        return np.min([shape(points) for shape, _ in self.layers], axis=0)

    def to_figure(self, points):
        return vec(self.origin) + np.asarray(points, "f") * self.scale

    def colours(self, figure_points):
        points = ((figure_points - vec(self.origin)) / self.scale).astype("f")
        outermost = np.argmin([shape(points) for shape, _ in self.layers], axis=0)
        result = np.empty_like(points)
        for index, (_, paint) in enumerate(self.layers):
            result[outermost == index] = colours(paint, points[outermost == index])
        for coat in self.coats:
            cover(result, points, *coat)
        return result


@dataclass
class Trinket:
    """A small rigid mesh in vertex colours, too fine to sculpt: an eye, a tooth, a spike."""

    vertices: np.ndarray
    faces: list
    rgba: np.ndarray
    bone: str
    seen_from_afar: bool = False


def cone(base, tip, radius, bone, base_colour, tip_colour, sides=4, glowing=False, squash=1.0, seen_from_afar=False):
    """An open-based cone; `squash` flattens its section."""
    axis = unit(tip - base)
    across = unit(vec(1, 0, 0.01) - axis * axis[0])
    angles = np.arange(sides)[:, None] * 2 * np.pi / sides
    ring = base + radius * (np.cos(angles) * across + squash * np.sin(angles) * np.cross(axis, across))
    alpha = 0 if glowing else 1
    rgba = np.array([(*linear(base_colour), alpha)] * sides + [(*linear(tip_colour), alpha)])
    faces = [(side, (side + 1) % sides, sides) for side in range(sides)]
    return Trinket(np.vstack([ring, tip]), faces, rgba, bone, seen_from_afar or glowing)


def burning_eye(base, tip, radius, colour):
    """The colour should be nearly pure: the game's glow bleaches anything paler to white."""
    eye = cone(base, tip, radius, "head", colour, colour, sides=7, glowing=True, squash=0.75)
    eye.rgba[:-1, :3] *= 0.45
    eye.rgba[-1, :3] += (0.1, 0.1, 0.04)
    return eye


def along_chain(share, first, *joints):
    """Splits a share of the weight along bones; each joint is (next bone, how far each point is past it, 0..1)."""
    weights = {}
    bone = first
    for following, past in joints:
        weights[bone] = share * (1 - past)
        share = share * past
        bone = following
    return weights | {bone: share}


def on_both_sides(weights, points, blend=0.01):
    """Shares the weights of paired bones between left and right."""
    left = ramp(-blend, blend, points[:, 0])
    sides = (("L", left), ("R", 1 - left))
    return {bone + side: weight * share for bone, weight in weights.items() for side, share in sides}


def past_joint(points, joint, direction, blend):
    """0 before a paired joint and 1 after it."""
    return ramp(-blend, blend, (fold(points) - joint) @ unit(direction))
