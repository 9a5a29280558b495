"""What every Blender script of the game's art needs: a clean scene, vertex colours, baking, export and icons.

Colours are linear RGB arrays. A model that faces -Y here faces +z in the game.
"""

from pathlib import Path

import bpy
import numpy as np
from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator
from mathutils import Vector

COLOUR_LAYER = "Col"


def reset_scene():
    """Empties the scene and returns it, set up for reproducible bakes and renders."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.world = bpy.data.worlds.new("World")
    scene.view_settings.view_transform = "Standard"
    scene.render.engine = "CYCLES"
    scene.render.fps = 30
    scene.cycles.use_denoising = False  # Debian's build has no denoiser, and bakes come out black with it on
    for setting in dir(scene.render):
        if setting.startswith("use_stamp"):  # stamps put the date into every PNG
            setattr(scene.render, setting, False)
    return scene


def linear(srgb):
    """The linear colour of an sRGB value written as 0xRRGGBB."""
    channels = np.array([srgb >> 16, srgb >> 8 & 255, srgb & 255]) / 255
    return np.where(channels < 0.04045, channels / 12.92, ((channels + 0.055) / 1.055) ** 2.4)


def mix(a, b, amount):
    return a + (b - a) * np.clip(amount, 0, 1)


def add_object(name, data=None, parent=None, location=(0, 0, 0)):
    """Adds an object to the scene; without data it is an empty."""
    added = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(added)
    added.parent = parent
    added.location = location
    return added


def add_mesh(name, vertices, faces, parent=None):
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([tuple(vertex) for vertex in vertices], [], [tuple(face) for face in faces])
    return add_object(name, mesh, parent)


def select(*objects):
    """Selects only these objects; the last becomes the active one."""
    for candidate in bpy.context.scene.objects:
        candidate.select_set(candidate in objects)
    bpy.context.view_layer.objects.active = objects[-1]


def apply_modifier(target, kind, **settings):
    modifier = target.modifiers.new(kind, kind)
    for name, value in settings.items():
        setattr(modifier, name, value)
    select(target)
    bpy.ops.object.modifier_apply(modifier=modifier.name)


def triangle_count(target):
    return sum(len(polygon.vertices) - 2 for polygon in target.data.polygons)


def vertex_colour_material(name, roughness=0.8, metallic=0.0, emission=None, double_sided=False, glow=0.0):
    """A material coloured by the mesh. With `glow`, renders light up where vertex alpha is low, as the game does."""
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    material.use_backface_culling = not double_sided
    nodes, links = material.node_tree.nodes, material.node_tree.links
    shader = nodes["Principled BSDF"]
    colours = nodes.new("ShaderNodeVertexColor")
    colours.layer_name = COLOUR_LAYER
    links.new(colours.outputs["Color"], shader.inputs["Base Color"])
    shader.inputs["Roughness"].default_value = roughness
    shader.inputs["Metallic"].default_value = metallic
    if emission is not None:
        shader.inputs["Emission"].default_value = (*emission, 1)
    if glow:
        strength = nodes.new("ShaderNodeMapRange")
        strength.inputs["To Min"].default_value = glow
        strength.inputs["To Max"].default_value = 0
        links.new(colours.outputs["Alpha"], strength.inputs["Value"])
        links.new(strength.outputs[0], shader.inputs["Emission Strength"])
        links.new(colours.outputs["Color"], shader.inputs["Emission"])
    return material


def set_corner_colours(target, rgba):
    """Paints the mesh with one RGBA colour for each face corner. Alpha below 1 glows in the game."""
    layers = target.data.color_attributes
    if COLOUR_LAYER in layers:
        layers.remove(layers[COLOUR_LAYER])
    layer = layers.new(COLOUR_LAYER, "FLOAT_COLOR", "CORNER")
    layer.data.foreach_set("color", np.clip(np.asarray(rgba, "f"), 0, 1).ravel())
    layers.active_color = layer
    layers.render_color_index = layers.find(COLOUR_LAYER)


def bake_occlusion(target, distance, domain="CORNER", samples=64):
    """How open each corner (or "POINT") of the mesh is, from 0 to 1. The mesh needs a material."""
    scene = bpy.context.scene
    scene.cycles.samples = samples
    scene.world.light_settings.distance = distance
    layers = target.data.color_attributes
    layers.active_color = layers.new("Occlusion", "FLOAT_COLOR", domain)
    select(target)
    bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
    baked = np.empty(len(layers["Occlusion"].data) * 4, "f")
    layers["Occlusion"].data.foreach_get("color", baked)
    layers.remove(layers["Occlusion"])
    return baked[::4]


def _gather_colours(creator, attribute):
    layers = creator.blender_mesh.color_attributes
    data = layers[layers.render_color_index].data
    colours = np.empty(len(data) * 4, "f")
    data.foreach_get("color", colours)
    colours = colours.reshape(-1, 4)
    if attribute["blender_domain"] == "POINT":
        colours = colours[creator.dots["vertex_index"]]
    for channel in range(4):
        creator.dots[f"COLOR_0{channel}"] = colours[:, channel]


def export_glb(path, **options):
    """Writes the scene as binary glTF; `options` go to Blender's exporter."""
    # Blender 3.4's own gatherer indexes corner colours by vertex, which scrambles them.
    PrimitiveCreator._PrimitiveCreator__get_color_attribute = _gather_colours
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(path), **{"export_texcoords": False, **options})


def add_camera(position, target, lens=50, ortho_width=None):
    camera = add_object("Camera", bpy.data.cameras.new("Camera"), location=position)
    camera.rotation_euler = (Vector(target) - Vector(position)).to_track_quat("-Z", "Y").to_euler()
    camera.data.lens = lens
    camera.data.clip_start = 0.01
    if ortho_width:
        camera.data.type = "ORTHO"
        camera.data.ortho_scale = ortho_width
    bpy.context.scene.camera = camera
    return camera


def add_sun(towards_sun, strength, colour=(1, 1, 1)):
    sun = add_object("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = strength
    sun.data.color = colour
    sun.rotation_euler = Vector(towards_sun).to_track_quat("Z", "Y").to_euler()
    return sun


def render_icon(path, width, height, samples=32, transparent=True):
    """Renders the scene's camera to a PNG, with direct light only."""
    scene = bpy.context.scene
    scene.cycles.samples = samples
    scene.cycles.max_bounces = 0
    scene.render.film_transparent = transparent
    scene.render.resolution_x = width
    scene.render.resolution_y = height
    scene.render.image_settings.compression = 100
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    _strip_png_text(Path(path))


def _strip_png_text(path):
    """Drops the text chunks, in which Cycles notes how long it took."""
    data = path.read_bytes()
    kept = [data[:8]]
    start = 8
    while start < len(data):
        end = start + 12 + int.from_bytes(data[start : start + 4], "big")
        if data[start + 4 : start + 8] != b"tEXt":
            kept.append(data[start:end])
        start = end
    path.write_bytes(b"".join(kept))
