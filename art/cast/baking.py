"""Makes a figure's game meshes, and bakes the paint and shading of its dense sculpt into their textures."""

from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.spatial import cKDTree

from cast.fields import length, unit
from cast.meshing import Surface, joined, sculpt, simplified, unwrapped

ATLAS_SHARE = 0.96  # of the texture's height; the strip below is white, for trinkets
WHITE_TEXEL = (0.5, 0.99)


@dataclass
class Skin:
    """A mesh ready for the game, with one row for each vertex."""

    positions: np.ndarray
    normals: np.ndarray
    coordinates: np.ndarray
    rgba: np.ndarray
    weights: np.ndarray  # a column for each bone
    faces: np.ndarray
    texture: Image.Image


def _sky_light(vertices, normals, directions=64, pixel=0.008):
    """How much of an overcast sky each vertex sees, from depth maps taken all around."""
    steps = np.arange(directions)
    heights = 1 - 2 * (steps + 0.5) / directions
    radii = np.sqrt(1 - heights**2)
    seen, possible = np.zeros(len(vertices)), np.zeros(len(vertices))
    for direction in np.stack([radii * np.cos(steps * 2.4), heights, radii * np.sin(steps * 2.4)], axis=1):
        across = unit(np.cross(direction, (0.1, 0.2, 1)))
        view = np.stack([across, np.cross(direction, across), direction], axis=1) / pixel
        casters = vertices @ view
        corner = casters.min(axis=0) - 4
        casters -= corner
        casters = casters[np.argsort(casters[:, 2].astype("u2"), kind="stable")]
        depths = np.zeros(casters.max(axis=0)[:2].astype(int) + 5)
        depths[tuple(casters[:, :2].astype(int).T)] = casters[:, 2]
        probes = (vertices + normals * pixel * 0.9) @ view - corner
        lit = probes[:, 2] + 1 > depths[tuple(probes[:, :2].astype(int).T)]
        facing = np.maximum(normals @ direction, 0)
        seen += facing * lit * (1 + 0.45 * direction[1])
        possible += facing
    return seen / possible


class Sculpt:
    """A figure's pieces as dense, shaded surfaces."""

    def __init__(self, figure):
        self.figure = figure
        self.surfaces = [sculpt(piece) for piece in figure.pieces]
        self.normals = [surface.normals() for surface in self.surfaces]
        self.trees = [cKDTree(surface.vertices) for surface in self.surfaces]
        light = _sky_light(joined(self.surfaces).vertices, np.vstack(self.normals))
        lights = np.split(light, np.cumsum([len(normals) for normals in self.normals])[:-1])
        self.shades = [self._shade(index, light) for index, light in enumerate(lights)]
        drafts = zip(self.surfaces, figure.pieces)
        self.drafts = [simplified(surface, piece.triangles * 6) for surface, piece in drafts]

    def _shade(self, index, light):
        """Occlusion, with creases darkened and ridges picked out as a painter would."""
        surface, piece = self.surfaces[index], self.figure.pieces[index]
        average = surface.averaging()
        bulge = np.sum((surface.vertices - average @ surface.vertices) * self.normals[index], axis=1) / piece.cell
        ridges = np.clip(average @ (average @ bulge) * 4, -0.45, 0.3)
        return (0.12 + 0.88 * (average @ (average @ light)) ** 1.3) * (1 + ridges)

    def colours(self, index, points):
        """The shaded colour of a piece where its dense surface is nearest to the points."""
        distances, nearest = self.trees[index].query(points, k=3, eps=0.5)
        shares = 1 / (distances + 1e-4)
        shade = np.sum(self.shades[index][nearest] * shares, axis=1) / shares.sum(axis=1)
        normals = self.normals[index][nearest[:, 0]]
        height = np.sum((points - self.surfaces[index].vertices[nearest[:, 0]]) * normals, axis=1)
        return self.figure.pieces[index].colours(points - normals * height[:, None]) * shade[:, None]

    def weights(self, surfaces, trinkets):
        """The skin weights of one surface for each piece, followed by the trinkets."""
        shares = [piece.weigh(surface.vertices) for surface, piece in zip(surfaces, self.figure.pieces)]
        shares += [{trinket.bone: np.ones(len(trinket.vertices))} for trinket in trinkets]
        return np.vstack([self.figure.rig.weight_table(share) for share in shares])

    def near_skin(self):
        surfaces = [simplified(draft, piece.triangles, 0.02) for draft, piece in zip(self.drafts, self.figure.pieces)]
        return self._skin(surfaces, self.figure.trinkets, texture_size=768, margin=0.006)

    def far_skin(self):
        pieces = zip(self.drafts, self.figure.pieces)
        surfaces = [simplified(draft, piece.far_triangles, 0.1) for draft, piece in pieces]
        trinkets = [trinket for trinket in self.figure.trinkets if trinket.seen_from_afar]
        return self._skin(surfaces, trinkets, texture_size=256, margin=0.015)

    def _skin(self, surfaces, trinkets, texture_size, margin):
        pieces = self.figure.pieces
        enlarged = [Surface(part.vertices * piece.texel_density, part.faces) for part, piece in zip(surfaces, pieces)]
        atlas = unwrapped(joined(enlarged), margin) * (1, ATLAS_SHARE)
        texture = self._texture(surfaces, atlas, texture_size)

        whole = joined(surfaces + trinkets)
        rgba = [np.ones((len(part.vertices), 4)) for part in surfaces] + [trinket.rgba for trinket in trinkets]
        coordinates = np.vstack([atlas.reshape(-1, 2), np.tile(WHITE_TEXEL, (whole.faces.size - atlas.size // 2, 1))])
        corners = np.column_stack([whole.faces.ravel(), coordinates.round(5)])
        distinct, faces = np.unique(corners, axis=0, return_inverse=True)
        source = distinct[:, 0].astype(int)
        return Skin(
            positions=whole.vertices[source],
            normals=whole.normals()[source],
            coordinates=distinct[:, 1:],
            rgba=np.vstack(rgba)[source],
            weights=self.weights(surfaces, trinkets)[source],
            faces=faces.reshape(-1, 3),
            texture=texture,
        )

    def _texture(self, surfaces, atlas, size):
        working = size * 4 // 3  # painted larger and scaled down, for smooth edges
        whole = joined(surfaces)
        triangle_at, point_at = _rasterise(atlas * working, whole.vertices[whole.faces], working)
        owners = np.repeat(np.arange(len(surfaces)), [len(surface.faces) for surface in surfaces])
        image = np.zeros((working, working, 3), "f")
        for index in range(len(surfaces)):
            texels = (triangle_at >= 0) & (owners[triangle_at] == index)
            image[texels] = self.colours(index, point_at[texels])
        nearest_painted = ndimage.distance_transform_edt(triangle_at < 0, return_distances=False, return_indices=True)
        image = image[tuple(nearest_painted)]
        image[int(working * (ATLAS_SHARE + 0.012)) :] = 1
        encoded = np.clip(image, 0, 1) ** (1 / 2.2) * 255
        return Image.fromarray(encoded.round().astype("u1")).resize((size, size), Image.LANCZOS)


def _rasterise(corners, positions, size):
    """For each texel, the triangle that covers it (or -1) and its place on the model."""
    triangle_at = np.full((size, size), -1)
    point_at = np.zeros((size, size, 3), "f")
    insideness = np.full((size, size), -0.8)  # in texels; a little outside still counts, so that slivers get paint
    for index, (flat, solid) in enumerate(zip(corners, positions)):
        frame = np.column_stack([flat, np.ones(3)])
        if abs(np.linalg.det(frame)) < 1e-4:
            continue
        left, top = np.maximum(flat.min(axis=0).astype(int) - 1, 0)
        right, bottom = np.minimum(flat.max(axis=0).astype(int) + 2, size)
        window = np.s_[top:bottom, left:right]
        rows, columns = np.mgrid[window] + 0.5
        inverse = np.linalg.inv(frame)
        shares = np.stack([columns, rows, np.ones_like(rows)], axis=-1) @ inverse
        depth = (shares / length(inverse[:2].T)).min(axis=-1)
        won = depth > insideness[window]
        insideness[window][won] = depth[won]
        triangle_at[window][won] = index
        clamped = np.maximum(shares[won], 0)
        point_at[window][won] = clamped / clamped.sum(axis=1, keepdims=True) @ solid
    return triangle_at, point_at
