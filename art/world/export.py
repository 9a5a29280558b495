"""Turns a prop's faces into triangles with occlusion baked in, and writes a kit as binary glTF."""

import json
import struct
from typing import NamedTuple

import numpy as np

from world.paint import rgb
from world.surfaces import SURFACES

SIGNS = {"metres": 1, "alpha": "OPAQUE"}
OCCLUSION_RAYS = 20
DARKEST = 0.3
SPLASHED_DIRT = np.array([0.62, 0.55, 0.46])
SPLASH_HEIGHT = 0.9  # metres


class Part(NamedTuple):
    """The triangles of one prop that share a material."""

    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    colours: np.ndarray
    indices: np.ndarray


def surface_of(name):
    return SIGNS if name.startswith("signs_") else SURFACES[name]


def linear(colour):
    value = rgb(colour)
    return np.where(value < 0.04045, value / 12.92, ((value + 0.055) / 1.055) ** 2.4)


def unit_length(vectors):
    """glTF wants normals of unit length; rounding and blending leave them a little off."""
    return vectors / np.maximum(np.linalg.norm(vectors, axis=1, keepdims=True), 1e-12)


def divided(face, grain):
    """A quad as a grid of quads no longer than `grain`."""
    if len(face.points) != 4:
        return [face]
    edges = np.linalg.norm(face.points - np.roll(face.points, -1, 0), axis=1)
    rows, columns = (int(np.ceil(max(edges[side], edges[side + 2]) / grain - 1e-3)) for side in (0, 1))
    if rows * columns <= 1:
        return [face]
    pieces = []
    for row, column in np.ndindex(rows, columns):
        s = (row + np.array([0, 1, 1, 0])) / rows
        t = (column + np.array([0, 0, 1, 1])) / columns
        blend = np.stack([(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t], axis=1)
        uvs = None if face.uvs is None else blend @ face.uvs
        # A blend of corners that face apart is shorter than they are.
        normals = unit_length(blend @ face.normals)
        pieces.append(face._replace(points=blend @ face.points, normals=normals, uvs=uvs))
    return pieces


def triangulate(points, normal):
    """Ear clipping, so that outlines may be concave."""

    def turn(a, b, c):
        return np.cross(points[b] - points[a], points[c] - points[a]) @ normal

    def is_ear(a, b, c):
        inside = (min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) > 1e-9 for p in left if p not in (a, b, c))
        return turn(a, b, c) > 0 and not any(inside)

    left = list(range(len(points)))
    triangles = []
    while len(left) > 3:
        corners = [(left[i - 1], left[i], left[(i + 1) % len(left)]) for i in range(len(left))]
        ear = next((corner for corner in corners if is_ear(*corner)), corners[0])
        triangles.append(ear)
        left.remove(ear[1])
    return [*triangles, tuple(left)]


def projected_uvs(face, normal, offset):
    axis = np.argmax(abs(normal))
    u, v = [(2, 1), (0, 2), (0, 1)][axis]
    return face.points[:, [u, v]] * (1, -1) / (surface_of(face.finish.surface)["metres"] * face.finish.zoom) + (
        offset,
        0,
    )


def hemisphere():
    """Directions around +z, denser towards it."""
    index = np.arange(OCCLUSION_RAYS) + 0.5
    radius = np.sqrt(index / OCCLUSION_RAYS) * 0.97
    return np.stack([radius * np.cos(index * 2.39996), radius * np.sin(index * 2.39996), np.sqrt(1 - radius**2)], 1)


def hit_distances(origins, directions, triangles):
    """How far each ray goes before it meets a triangle, or infinity."""
    edges = triangles[:, 1:] - triangles[:, :1]
    frames = np.concatenate([edges, np.cross(edges[:, 0], edges[:, 1])[:, None]], axis=1)
    to_triangle = np.linalg.pinv(frames).astype(np.float32)
    start = np.einsum("rtk,tkj->jrt", (origins[:, None] - triangles[:, 0]).astype(np.float32), to_triangle)[:, :, None]
    heading = np.moveaxis(np.tensordot(directions.astype(np.float32), to_triangle, (2, 1)), 3, 0)
    with np.errstate(divide="ignore", invalid="ignore"):
        distance = -start[2] / heading[2]
        u, v = start[0] + distance * heading[0], start[1] + distance * heading[1]
        return np.where((distance > 0) & (u >= 0) & (v >= 0) & (u + v <= 1), distance, np.inf).min(2, initial=np.inf)


def openness(origins, normals, triangles, reach, grounded):
    """From 0 in a crevice to 1 in the open."""
    across = np.cross(normals, np.where(abs(normals[:, 1:2]) < 0.9, (0, 1, 0), (1, 0, 0)))
    across /= np.maximum(np.linalg.norm(across, axis=1, keepdims=True), 1e-9)
    directions = hemisphere() @ np.stack([across, np.cross(normals, across), normals], axis=1)
    distances = np.empty(directions.shape[:2])
    low, high = triangles.min(1) - reach, triangles.max(1) + reach
    _, cell = np.unique(np.floor(origins / (reach * 1.5)), axis=0, return_inverse=True)
    for members in (np.flatnonzero(cell == index) for index in range(cell.max() + 1)):
        near = ((low < origins[members].max(0)) & (high > origins[members].min(0))).all(1)
        distances[members] = hit_distances(origins[members], directions[members], triangles[near])
    if grounded:
        to_ground = np.maximum(origins[:, 1:2], 0) / np.maximum(-directions[..., 1], 1e-6)
        distances = np.minimum(distances, np.where(directions[..., 1] < 0, to_ground, np.inf))
    return np.minimum(distances / reach, 1).mean(1)


def corner_table(prop):
    """For each material, a row for each corner: position, normal, uv, colour, and a point just off the face."""
    tables = {}
    offset = prop.rng.random()
    for face in prop.faces:
        normal = face.normals.mean(0)
        uvs = projected_uvs(face, normal, offset) if face.uvs is None else face.uvs
        colours = np.tile([*linear(face.finish.colour), 1 - face.finish.glow], (len(uvs), 1))
        inward = face.points.mean(0) - face.points
        inward *= np.minimum(0.3, 0.12 / np.maximum(np.linalg.norm(inward, axis=1, keepdims=True), 1e-6))
        rows = np.hstack([face.points, face.normals, uvs, colours, face.points + inward + normal * 0.01])
        order = [0, 1, 2, 0, 2, 3] if len(rows) == 4 else np.ravel(triangulate(face.points, normal))
        tables.setdefault((face.finish.surface, face.finish.tinted), []).append(rows[order])
    return {material: np.vstack(rows) for material, rows in tables.items()}


def weathering(positions, grounded):
    """What to multiply colours by: uneven fading, and dirt splashed up from the ground."""
    x, y, z = positions.T
    fading = 0.9 + 0.1 * np.sin(x * 1.7 + 2 * np.sin(y * 1.3)) * np.sin(z * 1.9 + y * 0.8 + 1)
    splash = np.clip(1 - y / SPLASH_HEIGHT, 0, 1)[:, None] * grounded
    return fading[:, None] * (1 + (SPLASHED_DIRT - 1) * splash)


def bake(prop, grounded):
    """The prop's parts by (surface, whether tinted)."""
    tables = corner_table(prop)
    opaque = [material for material in tables if surface_of(material[0])["alpha"] == "OPAQUE"]
    triangles = np.vstack([tables[name][:, :3] for name in opaque] or [np.zeros((0, 3))]).reshape(-1, 3, 3)
    low, high = prop.bounds()
    reach = np.clip(np.linalg.norm(high - low) * 0.2, 0.25, 1.6)
    parts = {}
    for material, table in tables.items():
        vertices, first, indices = np.unique(table[:, :12].round(4), axis=0, return_index=True, return_inverse=True)
        colours = vertices[:, 8:12]
        if material in opaque:
            light = (
                DARKEST
                + (1 - DARKEST) * openness(table[first, 12:], vertices[:, 3:6], triangles, reach, grounded) ** 1.5
            )
            light = light[:, None] * weathering(vertices[:, :3], grounded)
            colours[:, :3] *= 1 + (light - 1) * colours[:, 3:]
        parts[material] = Part(vertices[:, :3], vertices[:, 3:6], vertices[:, 6:8], colours, indices.reshape(-1, 3))
    return parts


class ModelFile:
    """A glTF document being filled. Its textures are the files in images/surfaces/, which all the kits share."""

    def __init__(self):
        self.data = bytearray()
        self.materials = {}
        keys = ("nodes", "meshes", "materials", "textures", "images", "accessors", "bufferViews")
        self.document = {key: [] for key in keys}

    def append(self, key, entry):
        self.document[key].append(entry)
        return len(self.document[key]) - 1

    def accessor(self, values, **extra):
        view = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes})
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        kind = "SCALAR" if values.ndim == 1 else f"VEC{values.shape[1]}"
        component = 5126 if values.dtype == np.float32 else 5123
        entry = {"bufferView": view, "componentType": component, "count": len(values), "type": kind}
        return self.append("accessors", entry | extra)

    def material(self, surface):
        if surface not in self.materials:
            image = self.append("images", {"uri": f"../../images/surfaces/{surface}.png"})
            colour = {"baseColorTexture": {"index": self.append("textures", {"source": image})}, "metallicFactor": 0}
            entry = {"name": surface, "alphaMode": surface_of(surface)["alpha"], "pbrMetallicRoughness": colour}
            self.materials[surface] = self.append("materials", entry)
        return self.materials[surface]

    def primitive(self, surface, part):
        # glTF is right-handed: x is mirrored, and the triangles turned over to match.
        positions = (part.positions * (-1, 1, 1)).astype(np.float32)
        attributes = {
            "POSITION": self.accessor(positions, min=positions.min(0).tolist(), max=positions.max(0).tolist()),
            "NORMAL": self.accessor(unit_length(part.normals * (-1, 1, 1)).astype(np.float32)),
            "TEXCOORD_0": self.accessor(part.uvs.astype(np.float32)),
            "COLOR_0": self.accessor((part.colours * 65535).round().astype(np.uint16), normalized=True),
        }
        indices = self.accessor(part.indices[:, ::-1].ravel().astype(np.uint16))
        return {"attributes": attributes, "indices": indices, "material": self.material(surface)}

    def to_bytes(self):
        scene = {"scene": 0, "scenes": [{"nodes": list(range(len(self.document["nodes"])))}]}
        document = self.document | scene | {"asset": {"version": "2.0"}, "buffers": [{"byteLength": len(self.data)}]}
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def write_model(path, meshes):
    """A node for each prop, and one named "<prop>.tinted" for the parts that a layout may colour."""
    model = ModelFile()
    for name, parts in meshes.items():
        for node, wanted in ((name, False), (f"{name}.tinted", True)):
            primitives = [
                model.primitive(surface, part) for (surface, tinted), part in parts.items() if tinted == wanted
            ]
            if primitives:
                model.append("nodes", {"name": node, "mesh": model.append("meshes", {"primitives": primitives})})
    path.write_bytes(model.to_bytes())
