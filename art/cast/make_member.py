"""Makes one squad member: the model, and two portraits rendered from the dense sculpt."""

import numpy as np

from cast import squad_clips
from cast.baking import Sculpt
from cast.gltf import CharacterFile
from cast.meshing import joined
from cast.motion import frames, nudged
from cast.squad import MEMBERS
from common import blender
from common.paths import arguments, asset_path


def write_model(key, person, sculpt):
    model = CharacterFile(person.rig, person.scale)
    model.add_skin("Body", sculpt.near_skin())
    model.add_skin("Body_far", sculpt.far_skin())
    level = squad_clips.hand_rotation(person, "R", squad_clips.PISTOL_GRIP).T
    model.add_node("equipPoint", "handR", squad_clips.grip_centre(person, "R"), level)
    for name, clip in squad_clips.clips(person).items():
        model.add_clip(name, *frames(clip, person.rig))
    model.save(asset_path(f"models/squad/{key}.glb"))


def add_sitter(person, sculpt):
    """The sculpt, posed with its shoulders turned and its eyes on the viewer."""
    turn = {"hips": (0, 26, 0), "neck": (3, -6, 0), "head": (1, -8, 0)}
    posture = person.rig.solve(nudged(squad_clips.at_ease(person), turn))
    whole = joined(sculpt.surfaces + person.trinkets)
    posed = posture.deform(whole.vertices, sculpt.weights(sculpt.surfaces, person.trinkets))
    colours = [sculpt.colours(index, surface.vertices) for index, surface in enumerate(sculpt.surfaces)]
    rgba = np.vstack([np.insert(rgb, 3, 1, axis=1) for rgb in colours] + [trinket.rgba for trinket in person.trinkets])

    z_up = posed[:, [0, 2, 1]] * (1, -1, 1)
    sitter = blender.add_mesh("Sitter", z_up.tolist(), whole.faces.tolist())
    sitter.data.polygons.foreach_set("use_smooth", [True] * len(whole.faces))
    sitter.data.materials.append(blender.vertex_colour_material("Sitter", roughness=0.7, glow=1.5))
    blender.set_corner_colours(sitter, rgba[whole.faces.ravel()])


def write_portraits(key, person, sculpt, scene):
    add_sitter(person, sculpt)
    scene.world.color = (0.42, 0.44, 0.52)
    blender.add_sun((-0.55, -1, 0.5), 2.6, (1, 0.92, 0.82)).data.angle = 0.5
    blender.add_sun((1, 0.8, 0.4), 6, (0.55, 0.72, 1))
    blender.add_sun((-1, 0.9, 0.2), 4, (1, 0.55, 0.25))
    for suffix, size, height, width in (("", 384, 1.6, 0.62), ("_hud", 128, 1.685, 0.37)):
        blender.add_camera((0.02, -2, height + 0.03), (0.02, -0.05, height), lens=36 * 1.95 / width)
        blender.render_icon(asset_path(f"images/squad/{key}{suffix}.png"), size, size, samples=32)


def main():
    scene = blender.reset_scene()
    key = arguments()[0]
    person = MEMBERS[key]()
    sculpt = Sculpt(person)
    write_model(key, person, sculpt)
    write_portraits(key, person, sculpt, scene)


main()
