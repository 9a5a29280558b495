"""The solids that weapons are built from. Millimetres: x right, y forward, z up; side profiles are (y, z) points."""

from dataclasses import dataclass, replace
from math import radians

import bmesh
import numpy as np
from mathutils import Euler, Matrix, Vector

from arsenal.finishes import Finish

SHARP_ANGLE = 0.85  # radians between two faces, above which their edge is bevelled or shaded hard


def placement(x=0, y=0, z=0, pitch=0, roll=0, yaw=0):
    """A move, and a turn in degrees: pitch lifts the muzzle, roll leans the top right, yaw swings the muzzle left."""
    turn = Euler((radians(pitch), radians(roll), radians(yaw)), "YXZ")
    return Matrix.Translation((x, y, z)) @ turn.to_matrix().to_4x4()


def about(pivot, matrix):
    return Matrix.Translation(pivot) @ matrix @ Matrix.Translation(-Vector(pivot))


def transform_points(matrix, points):
    matrix = np.array(matrix)
    return np.asarray(points) @ matrix[:3, :3].T + matrix[:3, 3]


@dataclass
class Solid:
    """A skin stretched over rings of points."""

    rings: np.ndarray
    finish: Finish
    bevel: float = 0
    is_round: bool = False  # so that the far version may drop every other side
    is_hoop: bool = False  # the last ring joins the first, in place of two caps
    bands: list = None  # a finish for each stretch between two rings
    weights: list = None  # for flesh and cloth: each ring's {bone: weight}

    def placed(self, matrix):
        return replace(self, rings=transform_points(matrix, self.rings))

    def coarse(self):
        halve = self.is_round and self.rings.shape[1] >= 8
        return replace(self, rings=self.rings[:, ::2] if halve else self.rings, bevel=0)

    def size(self):
        return np.ptp(self.rings.reshape(-1, 3), axis=0)

    def mesh(self):
        """A bmesh whose face layer "band" numbers the stretches, with -1 on bevels."""
        mesh = bmesh.new()
        band = mesh.faces.layers.int.new("band")
        rings = [[mesh.verts.new(point) for point in ring] for ring in self.rings]
        for index, (near, far) in enumerate(zip(rings, rings[1:] + rings[: self.is_hoop])):
            for side in range(len(near)):
                mesh.faces.new((near[side - 1], near[side], far[side], far[side - 1]))[band] = index
        if not self.is_hoop:
            mesh.faces.new(rings[0])
            mesh.faces.new(rings[-1])[band] = len(rings) - 2
        bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces[:])
        mesh.normal_update()
        if self.bevel:
            edges = [edge for edge in mesh.edges if edge.calc_face_angle(0) > SHARP_ANGLE]
            cut = bmesh.ops.bevel(mesh, geom=edges, offset=self.bevel, segments=1, affect="EDGES", clamp_overlap=True)
            for face in cut["faces"]:
                face[band] = -1
            mesh.normal_update()
        mesh.verts.index_update()
        return mesh


def flatten(solids):
    """One list from solids and nested lists of them."""
    if isinstance(solids, Solid):
        return [solids]
    return [solid for group in solids for solid in flatten(group)]


def place(solids, *move, **turn):
    return [solid.placed(placement(*move, **turn)) for solid in flatten(solids)]


def both_sides(*solids):
    return [[solid, solid.placed(Matrix.Diagonal((-1, 1, 1, 1)))] for solid in flatten(solids)]


def around(solids, count, z=0, start=0):
    """Copies of solids, evenly spaced about a lengthwise axis at height z."""
    turns = [about((0, 0, z), placement(roll=start + 360 * index / count)) for index in range(count)]
    return [solid.placed(turn) for turn in turns for solid in flatten(solids)]


def slab(profile, width, finish, bevel=1.2, x=0):
    rings = [[(x + side * width / 2, y, z) for y, z in profile] for side in (-1, 1)]
    return Solid(np.array(rings, float), finish, bevel)


def box(back, front, bottom, top, width, finish, bevel=0, x=0):
    return slab([(back, bottom), (front, bottom), (front, top), (back, top)], width, finish, bevel, x)


def oval(y, half_width, half_height, sides, x=0, z=0, squareness=1):
    """A ring across the y axis; squareness below 1 fills out its corners."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    across, up = (np.sign(wave) * np.abs(wave) ** squareness for wave in (np.sin(angles), np.cos(angles)))
    return np.column_stack([x + across * half_width, np.full(sides, y), z + up * half_height])


def lathe(profile, z, finish, sides=12, x=0, **options):
    """Turns (y, radius) points about a lengthwise axis."""
    rings = [oval(y, radius, radius, sides, x, z) for y, radius in profile]
    return Solid(np.array(rings), finish, is_round=True, **options)


def rod(back, front, radius, z, finish, sides=10, x=0, bevel=0):
    return lathe([(back, radius), (front, radius)], z, finish, sides, x, bevel=bevel)


def hoop(back, front, outer, inner, z, finish, sides=12, x=0):
    return lathe([(back, outer), (front, outer), (front, inner), (back, inner)], z, finish, sides, x, is_hoop=True)


def pin(y, z, radius, width, finish, sides=8, x=0, bevel=0):
    """A cylinder lying across the gun."""
    return rod(-width / 2, width / 2, radius, 0, finish, sides, bevel=bevel).placed(placement(x, y, z, yaw=90))


def beam(stations, finish, squareness=0.5, bevel=1.5):
    """A rounded bar through (y, bottom, top, width) cross-sections."""
    rings = [
        oval(y, width / 2, (top - bottom) / 2, 12, 0, (top + bottom) / 2, squareness)
        for y, bottom, top, width in stations
    ]
    return Solid(np.array(rings), finish, bevel, is_round=True)
