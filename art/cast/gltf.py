"""Writes a rigged character as binary glTF. Written directly, because bones must keep the model's own axes."""

import io
import json
import struct

import numpy as np
from scipy.spatial.transform import Rotation

from cast.rig import ZERO

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_DATA, INDEX_DATA = 34962, 34963


class CharacterFile:
    def __init__(self, rig, scale):
        self.rig = rig
        self.scale = scale
        self.binary = bytearray()
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        self.nodes = {}
        for bone, parent in rig.parents.items():
            self.add_node(bone, parent, rig.rest[bone])
        unbind = np.tile(np.eye(4), (len(rig.rest), 1, 1))
        unbind[:, 3, :3] = -scale * np.array(list(rig.rest.values()))
        matrices = self._accessor(unbind.reshape(-1, 16))
        self._append("skins", {"joints": list(self.nodes.values()), "inverseBindMatrices": matrices})

    def add_node(self, name, parent, position, rotation=None):
        """Adds a bone or a marker, placed as on the resting model."""
        offset = (position - self.rig.rest.get(parent, ZERO)) * self.scale
        node = {"name": name, "translation": [round(float(value), 6) for value in offset]}
        if rotation is not None:
            node["rotation"] = Rotation.from_matrix(rotation).as_quat().tolist()
        self.nodes[name] = self._append("nodes", node)
        if parent:
            self.document["nodes"][self.nodes[parent]].setdefault("children", []).append(self.nodes[name])

    def add_skin(self, name, skin):
        joints = np.argsort(-skin.weights, axis=1, kind="stable")[:, :4]
        strongest = np.take_along_axis(skin.weights, joints, axis=1)
        # The four strongest bones share out what the rest held, and their bytes add up to exactly 1.
        weights = np.floor(strongest / np.maximum(strongest.sum(axis=1, keepdims=True), 1e-12) * 255)
        weights[:, 0] += 255 - weights.sum(axis=1)
        normals = skin.normals / np.maximum(np.linalg.norm(skin.normals, axis=1, keepdims=True), 1e-12)
        attributes = {
            "POSITION": self._accessor(skin.positions * self.scale, target=VERTEX_DATA, bounded=True),
            "NORMAL": self._accessor(normals, target=VERTEX_DATA),
            "TEXCOORD_0": self._accessor(skin.coordinates, target=VERTEX_DATA),
            "COLOR_0": self._accessor(np.round(skin.rgba.clip(0, 1) * 255), "uint8", VERTEX_DATA, normalized=True),
            "JOINTS_0": self._accessor(joints * (weights > 0), "uint8", VERTEX_DATA),
            "WEIGHTS_0": self._accessor(weights, "uint8", VERTEX_DATA, normalized=True),
        }
        indices = self._accessor(skin.faces.reshape(-1, 1), "uint16", INDEX_DATA)
        primitive = {"attributes": attributes, "indices": indices, "material": self._material(name, skin.texture)}
        mesh = self._append("meshes", {"name": name, "primitives": [primitive]})
        self.document["scenes"][0]["nodes"].append(self._append("nodes", {"name": name, "mesh": mesh, "skin": 0}))

    def add_clip(self, name, times, postures):
        clock = self._accessor(times[:, None], bounded=True)
        tracks = [("hips", "translation", [posture.positions["hips"] * self.scale for posture in postures])]
        tracks += [(bone, "rotation", _quaternions(bone, postures)) for bone in self.rig.rest]
        samplers = [{"input": clock, "output": self._accessor(values)} for _, _, values in tracks]
        targets = [{"node": self.nodes[bone], "path": path} for bone, path, _ in tracks]
        channels = [{"sampler": index, "target": target} for index, target in enumerate(targets)]
        self._append("animations", {"name": name, "samplers": samplers, "channels": channels})

    def save(self, path):
        self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _append(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def _view(self, data, target=None):
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        self.binary += data + bytes(-len(data) % 4)
        return self._append("bufferViews", view | ({"target": target} if target else {}))

    def _accessor(self, rows, kind="float32", target=None, bounded=False, **extra):
        rows = np.asarray(rows).astype(kind)
        if bounded:
            extra |= {"min": rows.min(axis=0).tolist(), "max": rows.max(axis=0).tolist()}
        layout = {"componentType": COMPONENT_TYPES[kind], "count": len(rows), "type": SHAPES[rows.shape[1]]}
        return self._append("accessors", {"bufferView": self._view(rows.tobytes(), target)} | layout | extra)

    def _material(self, name, picture):
        encoded = io.BytesIO()
        picture.save(encoded, "JPEG", quality=86, subsampling=0, optimize=True)
        image = self._append("images", {"bufferView": self._view(encoded.getvalue()), "mimeType": "image/jpeg"})
        texture = {"index": self._append("textures", {"source": image})}
        surface = {"baseColorTexture": texture, "metallicFactor": 0, "roughnessFactor": 0.8}
        return self._append("materials", {"name": name, "pbrMetallicRoughness": surface})


def _quaternions(bone, postures):
    """The bone's rotations, each on the same side of the sphere as the one before."""
    quaternions = Rotation.from_matrix([posture.local_rotation(bone) for posture in postures]).as_quat()
    for previous, current in zip(quaternions, quaternions[1:]):
        if previous @ current < 0:
            current *= -1
    return quaternions
