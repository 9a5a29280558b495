"""Turns solids into shaded triangles: weighted normals, worn edges, texture coordinates and baked occlusion."""

from dataclasses import dataclass, fields
from math import cos

import numpy as np
from mathutils import Vector, noise
from mathutils.bvhtree import BVHTree

from arsenal.finishes import STRIP_COUNT, UNWORN_LEVEL
from arsenal.shapes import SHARP_ANGLE
from common.blender import linear, mix

STRIP_LENGTH, STRIP_HEIGHT = 260, 120  # millimetres that one strip of the wear texture covers
OCCLUSION_REACH = 45
FAR_TRIANGLES = 580


@dataclass
class Surface:
    """Three rows for each triangle."""

    positions: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    uvs: np.ndarray
    probes: np.ndarray  # where occlusion is measured: a little inside the face, as its corner may be buried
    weights: np.ndarray  # {bone: weight}, or None

    @staticmethod
    def of(solids):
        corners = [corner for solid in solids for corner in solid_corners(solid)]
        return Surface(*(np.array([corner[column] for corner in corners]) for column in range(len(fields(Surface)))))

    def tree(self):
        return triangle_tree(self.positions)


def triangle_tree(positions):
    return BVHTree.FromPolygons(positions.tolist(), np.arange(len(positions)).reshape(-1, 3).tolist())


def weighted_normal(corner, is_soft):
    """Big faces outweigh their bevels, so they stay flat while the bevels catch the light."""
    limit = -0.5 if is_soft else cos(SHARP_ANGLE)
    near = [face for face in corner.vert.link_faces if face.normal.dot(corner.face.normal) > limit]
    total = sum((face.normal * (1 if is_soft else face.calc_area()) for face in near), Vector())
    return total.normalized() if total.length > 1e-6 else Vector((0, 0, 1))


def corner_colour(solid, band, point):
    finish = solid.bands[band] if solid.bands and band >= 0 else solid.finish
    colour = linear(finish.colour)
    if band < 0:
        rubbed = 0.6 + noise.noise(point * 0.035)
        colour = mix(colour, linear(finish.worn), rubbed * min(1, 1.6 / solid.bevel))
    return finish, (*np.minimum(colour / UNWORN_LEVEL**2.2, 1), 1 - finish.glow)


def flat_mapping(corner, centre, size):
    """Millimetres along and across the strip, projected from the side that the face looks to."""
    along, across = ((1, 2), (0, 2), (1, 0))[int(np.argmax(np.abs(corner.face.normal)))]
    squeeze = min(1, STRIP_HEIGHT / max(size[across], 1))
    return corner.vert.co[along] + centre[2] * 3, (corner.vert.co[across] - centre[across]) * squeeze


def wrapped_mapping(solid):
    """The same for each point of a limb: along it, and there and back around it."""
    centres = solid.rings.mean(axis=1)
    along = np.cumsum([0, *np.linalg.norm(np.diff(centres, axis=0), axis=1)])
    girth = min(STRIP_HEIGHT, np.pi * np.linalg.norm(solid.rings - centres[:, None], axis=2).mean())
    sides = solid.rings.shape[1]
    return [(distance, (abs(2 * side / sides - 1) - 0.5) * girth) for distance in along for side in range(sides)]


def solid_corners(solid):
    mesh = solid.mesh()
    band = mesh.faces.layers.int["band"]
    size = solid.size()
    centre = solid.rings.reshape(-1, 3).min(axis=0) + size / 2
    is_soft = solid.weights is not None
    wrapped = wrapped_mapping(solid) if is_soft else None
    for triangle in mesh.calc_loop_triangles():
        if (triangle[1].vert.co - triangle[0].vert.co).cross(triangle[2].vert.co - triangle[0].vert.co).length < 1e-3:
            continue
        for corner in triangle:
            point = corner.vert.co.copy()
            finish, colour = corner_colour(solid, corner.face[band], point)
            along, across = wrapped[corner.vert.index] if is_soft else flat_mapping(corner, centre, size)
            uv = (along / STRIP_LENGTH, (finish.strip + 0.5 + 0.92 * across / STRIP_HEIGHT) / STRIP_COUNT)
            probe = point.lerp(corner.face.calc_center_median(), 0.3) + corner.face.normal * 0.4
            weights = solid.weights[corner.vert.index // solid.rings.shape[1]] if is_soft else None
            yield point[:], weighted_normal(corner, is_soft)[:], colour, uv, probe[:], weights
    mesh.free()


def hemisphere(count):
    share = (np.arange(count) + 0.5) / count
    angles = np.arange(count) * 2.39996
    return [
        Vector(ray) for ray in zip(share**0.5 * np.cos(angles), share**0.5 * np.sin(angles), (1 - share) ** 0.5)
    ]


def bake_occlusion(surface, tree):
    """Darkens the surface where the tree's triangles crowd it, by the same amount for corners that are shaded alike."""
    rays = hemisphere(20)
    shading = np.hstack([surface.positions, surface.normals]).round(2)
    _, groups = np.unique(shading, axis=0, return_inverse=True)
    openness = np.zeros(groups.max() + 1)
    for group in range(len(openness)):
        members = np.flatnonzero(groups == group)
        turn = Vector(surface.normals[members[0]]).to_track_quat("Z", "Y")
        probes = surface.probes[members].tolist()
        hits = [tree.ray_cast(probes[n % len(probes)], turn @ ray, OCCLUSION_REACH)[0] for n, ray in enumerate(rays)]
        openness[group] = hits.count(None) / len(rays)
    lit = np.maximum(0.36 + 0.64 * openness[groups], 1 - surface.colours[:, 3])
    surface.colours[:, :3] *= lit[:, None]


def far_surface(solids):
    """The biggest solids without their bevels, as many as the far budget allows."""
    kept = []
    triangles = 0
    for solid in sorted(solids, key=lambda solid: -solid.size()[1] * solid.size()[2]):
        coarse = solid.coarse()
        triangles += 2 * coarse.rings.shape[0] * coarse.rings.shape[1] - 4
        if triangles > FAR_TRIANGLES:
            break
        kept.append(coarse)
    surface = Surface.of(kept)
    surface.colours[:, :3] *= 0.85  # stands in for the occlusion
    return surface
