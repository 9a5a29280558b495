"""Writes a weapon as binary glTF.

Blender's exporter samples every node into every clip and cannot share one texture between files. The game needs
neither, so the few structures that a weapon uses are written here.
"""

import json
import struct

import numpy as np
from mathutils import Matrix

# From the modelling space (millimetres, y forward, z up) to glTF's (metres, z forward, y up).
AXES = Matrix(((-1, 0, 0), (0, 0, 1), (0, 1, 0)))
METRES = 0.001
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963
MATERIALS = {"Hardware": (0.45, 0.25), "Clothing": (0.85, 0)}  # roughness, metallic


def converted(matrix):
    result = (AXES @ matrix.to_3x3() @ AXES).to_4x4()
    result.translation = AXES @ matrix.translation * METRES
    return result


def translation_and_rotation(matrix):
    translation, rotation, _ = converted(matrix).decompose()
    rotation.normalize()
    return list(translation), [*rotation[1:], rotation.w]


class Document:
    def __init__(self):
        self.binary = bytearray()
        self.nodes = {}
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.append("images", {"uri": "wear.png"})
        self.append("textures", {"source": 0})

    def append(self, kind, entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def node(self, name):
        return self.json["nodes"][self.nodes[name]]

    def accessor(self, values, kind="float32", target=None, bounded=False, **extra):
        values = np.asarray(values, kind).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes}
        self.binary += values.tobytes() + bytes(-values.nbytes % 4)
        entry = {"componentType": COMPONENT_TYPES[kind], "count": len(values), "type": SHAPES[values.shape[1]], **extra}
        entry["bufferView"] = self.append("bufferViews", view | ({"target": target} if target else {}))
        if bounded:
            entry |= {"min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()}
        return self.append("accessors", entry)

    def material(self, name):
        known = [material["name"] for material in self.json.get("materials", [])]
        if name in known:
            return known.index(name)
        roughness, metallic = MATERIALS[name]
        surface = {"baseColorTexture": {"index": 0}, "roughnessFactor": roughness, "metallicFactor": metallic}
        return self.append("materials", {"name": name, "pbrMetallicRoughness": surface})

    def add_node(self, name, parent=None, local=Matrix()):
        translation, rotation = translation_and_rotation(local)
        self.nodes[name] = self.append("nodes", {"name": name, "translation": translation, "rotation": rotation})
        siblings = self.node(parent).setdefault("children", []) if parent else self.json["scenes"][0]["nodes"]
        siblings.append(self.nodes[name])

    def add_mesh(self, name, surface, origin=(0, 0, 0), skinning=None):
        """Gives the node a mesh; `skinning` is each corner's four joints and four weights."""
        axes = np.array(AXES)
        normals = surface.normals @ axes
        columns = {
            "POSITION": ((surface.positions - origin) @ axes * METRES, "float32", {"bounded": True}),
            "NORMAL": (normals / np.linalg.norm(normals, axis=1, keepdims=True), "float32", {}),
            "TEXCOORD_0": (surface.uvs, "float32", {}),
            "COLOR_0": ((surface.colours * 65535).round(), "uint16", {"normalized": True}),
        }
        if skinning:
            weights = skinning[1] / skinning[1].sum(axis=1, keepdims=True)  # glTF wants them to add up to 1
            columns |= {"JOINTS_0": (skinning[0], "uint8", {}), "WEIGHTS_0": (weights, "float32", {})}
        rows = np.hstack([values for values, _, _ in columns.values()]).round(5)
        _, kept, indices = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        attributes = {
            attribute: self.accessor(values[kept], kind, VERTICES, **options)
            for attribute, (values, kind, options) in columns.items()
        }
        primitive = {"attributes": attributes, "indices": self.accessor(indices, "uint16", INDICES)}
        primitive["material"] = self.material("Clothing" if skinning else "Hardware")
        self.node(name)["mesh"] = self.append("meshes", {"name": name, "primitives": [primitive]})

    def add_skin(self, name, joints):
        """`joints` maps each joint's name to its resting matrix in the model's space."""
        inverses = [np.array(converted(matrix).inverted()).T.ravel() for matrix in joints.values()]
        for inverse in inverses:
            inverse[3::4] = (0, 0, 0, 1)
        skin = {"joints": [self.nodes[joint] for joint in joints], "inverseBindMatrices": self.accessor(inverses)}
        self.node(name)["skin"] = self.append("skins", skin)

    def add_clip(self, name, seconds, channels):
        """`channels` maps (node, "translation" or "rotation") to evenly spaced values."""
        times = {}
        clip = {"name": name, "samplers": [], "channels": []}
        for (node, path), values in channels.items():
            if np.ptp(values, axis=0).max() < 1e-5:
                values = values[[0, -1]]
            if len(values) not in times:
                times[len(values)] = self.accessor(np.linspace(0, seconds, len(values)), bounded=True)
            clip["channels"].append(
                {"sampler": len(clip["samplers"]), "target": {"node": self.nodes[node], "path": path}}
            )
            clip["samplers"].append({"input": times[len(values)], "output": self.accessor(values)})
        self.append("animations", clip)

    def write(self, path):
        text = json.dumps(self.json | {"buffers": [{"byteLength": len(self.binary)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        )
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
