"""Bakes a gun's pieces, arms and clips into a model file."""

from dataclasses import replace

import numpy as np
from mathutils import Matrix

from arsenal.gltf import Document, translation_and_rotation
from arsenal.hands import LEFT, RIGHT, arm_solids, parent_bone
from arsenal.shapes import flatten
from arsenal.surface import Surface, bake_occlusion, far_surface, triangle_tree

PREFIXES = {RIGHT: "Right", LEFT: "Left"}
KEYS_PER_SECOND = 30
FEWEST_KEYS = 15  # a shot is over in a few frames, yet its snap must survive sampling


def joint_for(side, bone):
    """The right hand never lets go, so its fingers need no joints."""
    return PREFIXES[side] + ("Hand" if side == RIGHT and parent_bone(bone) else bone)


def posed_nodes(gun, clip=None, share=0):
    """Each node's parent and its matrix in the eye's space."""
    moved = gun.displacements(clip, share)
    nodes = {name: (piece.parent, moved[name] @ Matrix.Translation(piece.pivot)) for name, piece in gun.pieces.items()}
    nodes["Arms"] = (None, Matrix())
    for side, prefix in PREFIXES.items():
        for bone, matrix in gun.bones(side, clip, share).items():
            parent = prefix + parent_bone(bone) if parent_bone(bone) else "Arms"
            nodes.setdefault(joint_for(side, bone), (parent, matrix))
    return nodes


def local_matrices(nodes):
    return {name: nodes[parent][1].inverted() @ own if parent else own for name, (parent, own) in nodes.items()}


def arms_surface(gun):
    solids = []
    for side in PREFIXES:
        for solid in arm_solids(side, gun.bones(side)):
            weights = [[(joint_for(side, bone), weight) for bone, weight in ring.items()] for ring in solid.weights]
            solids.append(replace(solid, weights=[merged(ring) for ring in weights]))
    return Surface.of(solids)


def merged(weights):
    totals = {}
    for joint, weight in weights:
        if weight:
            totals[joint] = totals.get(joint, 0) + weight
    return totals


def skinning(surface, joints):
    indices = np.zeros((len(surface.weights), 4))
    weights = np.zeros_like(indices)
    for row, influences in enumerate(surface.weights):
        indices[row, : len(influences)] = [joints.index(joint) for joint in influences]
        weights[row, : len(influences)] = list(influences.values())
    return indices, weights


def shaded_surfaces(gun):
    """The mesh of each piece, and of "Arms". A piece may move, so only its own solids shade it."""
    surfaces = {name: Surface.of(piece.solids) for name, piece in gun.pieces.items() if piece.solids}
    fixed = np.vstack([surface.positions for name, surface in surfaces.items() if name.startswith("Body")])
    for surface in surfaces.values():
        bake_occlusion(surface, surface.tree())
    arms = surfaces["Arms"] = arms_surface(gun)
    bake_occlusion(arms, triangle_tree(np.vstack([arms.positions, fixed + gun.stance])))
    return surfaces


def sampled_channels(gun, clip):
    shares = np.linspace(0, 1, max(FEWEST_KEYS, round(clip.seconds * KEYS_PER_SECOND) + 1))
    frames = [local_matrices(posed_nodes(gun, clip, share)) for share in shares]
    channels = {}
    for name in frames[0]:
        translations, rotations = map(np.array, zip(*(translation_and_rotation(frame[name]) for frame in frames)))
        for index in range(1, len(rotations)):
            if rotations[index] @ rotations[index - 1] < 0:
                rotations[index] *= -1
        channels[name, "translation"] = translations
        channels[name, "rotation"] = rotations
    return channels


def add_clips(document, gun):
    """Every clip keys all that any clip moves, so that one may cut another short and leave nothing behind."""
    sampled = {name: sampled_channels(gun, clip) for name, clip in gun.clips.items()}
    moving = {
        (node, path)
        for channels in sampled.values()
        for (node, path), values in channels.items()
        if np.abs(values - document.node(node)[path]).max() > 1e-4
    }
    for name, channels in sampled.items():
        document.add_clip(name, gun.clips[name].seconds, {key: channels[key] for key in sorted(moving)})


def write_gun(gun, surfaces, path):
    document = Document()
    nodes = posed_nodes(gun)
    for name, local in local_matrices(nodes).items():
        document.add_node(name, nodes[name][0], local)
    for name, piece in gun.pieces.items():
        if piece.solids:
            document.add_mesh(name, surfaces[name], piece.pivot)
        if piece.has_far_version:
            document.add_node(f"{name}_far", piece.parent, local_matrices(nodes)[name])
            document.add_mesh(f"{name}_far", far_surface(piece.solids), piece.pivot)
    joints = {name: matrix for name, (_, matrix) in nodes.items() if name not in gun.pieces and name != "Arms"}
    document.add_mesh("Arms", surfaces["Arms"], skinning=skinning(surfaces["Arms"], list(joints)))
    document.add_skin("Arms", joints)
    add_clips(document, gun)
    document.write(path)


def write_prop(name, solids, path):
    """Writes a model of one mesh, and returns that mesh."""
    surface = Surface.of(flatten(solids))
    bake_occlusion(surface, surface.tree())
    document = Document()
    document.add_node(name)
    document.add_mesh(name, surface)
    document.write(path)
    return surface
