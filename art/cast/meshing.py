"""Turns a sculpted piece into a dense surface, and that into game meshes with texture coordinates."""

from dataclasses import dataclass

import bpy
import numpy as np
from scipy import sparse

from cast.fields import unit, vec
from common.blender import add_mesh, apply_modifier, select

BLOCK = 4  # the field is sampled finely only in blocks of this many cells that the surface may cross


@dataclass
class Surface:
    vertices: np.ndarray
    faces: np.ndarray

    def normals(self):
        a, b, c = self.vertices[self.faces.T]
        facing = np.cross(b - a, c - a)
        summed = np.zeros_like(self.vertices)
        for corner in self.faces.T:
            np.add.at(summed, corner, facing)
        return unit(summed)

    def averaging(self):
        """A matrix that replaces a value at each vertex with the mean of its neighbours'."""
        starts, ends = self.faces.ravel(), np.roll(self.faces, 1, axis=1).ravel()
        links = sparse.csr_matrix((np.ones(len(starts)), (starts, ends)), shape=[len(self.vertices)] * 2)
        return sparse.diags(1 / np.maximum(links.sum(axis=1).A1, 1)) @ links


def joined(surfaces):
    starts = np.cumsum([0] + [len(surface.vertices) for surface in surfaces])
    faces = [np.asarray(surface.faces) + start for surface, start in zip(surfaces, starts)]
    return Surface(np.vstack([surface.vertices for surface in surfaces]), np.vstack(faces))


def _sample(piece):
    low, high = map(vec, piece.bounds)
    block_size = piece.cell * BLOCK
    counts = np.ceil((high - low) / block_size).astype(int)
    centres = low + (np.indices(counts).reshape(3, -1).T * BLOCK + (BLOCK - 1) / 2) * piece.cell
    grid = piece.distance(centres.astype("f")).reshape(counts).astype("f")
    for axis in range(3):
        grid = grid.repeat(BLOCK, axis)
    near = np.abs(grid) < block_size * 1.15
    points = (low + np.argwhere(near) * piece.cell).astype("f")
    grid[near] = np.concatenate([piece.distance(batch) for batch in np.array_split(points, len(points) // 30000 + 1)])
    return np.pad(grid, 1, constant_values=piece.cell), low - piece.cell


def _surface_net(grid):
    """One vertex in each cell that the surface crosses, and a quad around each crossed edge."""
    strides = np.array([grid.shape[1] * grid.shape[2], grid.shape[2], 1])
    quads, crossings = [], []
    for axis, step in enumerate(np.eye(3, dtype=int)):
        edges = np.argwhere(np.diff(grid < 0, axis=axis))
        start, end = grid[tuple(edges.T)], grid[tuple((edges + step).T)]
        u, v = strides[(axis + 1) % 3], strides[(axis + 2) % 3]
        cells = (edges @ strides)[:, None] - np.array([u + v, v, 0, u])
        cells[start >= 0] = cells[start >= 0, ::-1]
        quads.append(cells)
        crossings.append(edges + step * (start / (start - end))[:, None])
    corners = np.unique(np.vstack(quads), return_inverse=True)[1]
    crossings = np.vstack(crossings).repeat(4, axis=0)
    sums = np.stack([np.bincount(corners, crossings[:, axis]) for axis in range(3)], axis=1)
    return sums / np.bincount(corners)[:, None], corners.reshape(-1, 4)


def _take_surface(source):
    mesh = source.data
    mesh.calc_loop_triangles()
    vertices = np.empty(len(mesh.vertices) * 3, "f")
    faces = np.empty(len(mesh.loop_triangles) * 3, "i")
    mesh.vertices.foreach_get("co", vertices)
    mesh.loop_triangles.foreach_get("vertices", faces)
    bpy.data.meshes.remove(mesh)
    return Surface(vertices.reshape(-1, 3), faces.reshape(-1, 3))


def _without_crumbs(surface):
    islands = sparse.csgraph.connected_components(surface.averaging(), directed=False)[1]
    kept = np.bincount(islands)[islands] > 300
    return Surface(surface.vertices[kept], (np.cumsum(kept) - 1)[surface.faces[kept[surface.faces[:, 0]]]])


def sculpt(piece):
    """The piece's dense surface, in the figure's space."""
    grid, corner = _sample(piece)
    vertices, quads = _surface_net(grid)
    dense = add_mesh("Dense", piece.to_figure(corner + vertices * piece.cell).tolist(), quads.tolist())
    apply_modifier(dense, "REMESH", mode="VOXEL", voxel_size=piece.cell * piece.scale)  # makes it manifold
    return _without_crumbs(_take_surface(dense))


def simplified(surface, triangles, evenness=0.0):
    """`evenness` makes long edges costly, which leaves limbs enough vertices to bend with."""
    size = np.ptp(surface.vertices, axis=0)[1] / 20  # the collapse costs depend on scale
    mesh = add_mesh("Simple", (surface.vertices / size).tolist(), surface.faces.tolist())
    mesh.vertex_groups.new(name="All").add(range(len(surface.vertices)), 0.5, "REPLACE")
    ratio = triangles / len(surface.faces)
    apply_modifier(mesh, "DECIMATE", ratio=ratio, vertex_group="All", vertex_group_factor=evenness)
    mesh.data.validate()
    result = _take_surface(mesh)
    return Surface(result.vertices * size, result.faces)


def unwrapped(surface, margin):
    """Texture coordinates for each corner of each triangle."""
    mesh = add_mesh("Unwrapped", surface.vertices.tolist(), surface.faces.tolist())
    select(mesh)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=np.radians(62), island_margin=margin)
    bpy.ops.object.mode_set(mode="OBJECT")
    coordinates = np.empty(surface.faces.size * 2, "f")
    mesh.data.uv_layers[0].data.foreach_get("uv", coordinates)
    bpy.data.meshes.remove(mesh.data)
    return coordinates.reshape(-1, 3, 2)
