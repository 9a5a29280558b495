"""A weapon's shop picture and its white icon, both from the right-hand side."""

import bpy
import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import maximum_filter

from arsenal import wear
from arsenal.finishes import HOLE
from arsenal.shapes import transform_points
from arsenal.surface import Surface
from common import blender
from common.paths import asset_path

OVERSAMPLING = 4
SMALLEST_OUTLINED = 0.0025  # share of the icon that a solid must cover to be drawn apart from its neighbours


def worn_material():
    material = blender.vertex_colour_material("Worn", roughness=0.42, metallic=0.15, glow=1)
    nodes, links = material.node_tree.nodes, material.node_tree.links
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = bpy.data.images.new("Wear", *wear.LEVELS.shape[::-1])
    texture.image.pixels = np.dstack([wear.LEVELS] * 3 + [np.ones_like(wear.LEVELS)]).ravel()
    texture.image.pack()
    product = nodes.new("ShaderNodeMixRGB")
    product.blend_type = "MULTIPLY"
    product.inputs["Fac"].default_value = 1
    links.new(texture.outputs["Color"], product.inputs[1])
    links.new(next(node for node in nodes if node.type == "VERTEX_COLOR").outputs["Color"], product.inputs[2])
    links.new(product.outputs[0], nodes["Principled BSDF"].inputs["Base Color"])
    return material


def add_surface(surface, material):
    added = blender.add_mesh("Surface", surface.positions / 1000, np.arange(len(surface.positions)).reshape(-1, 3))
    mesh = added.data
    mesh.materials.append(material)
    mesh.uv_layers.new().data.foreach_set("uv", surface.uvs.ravel())
    blender.set_corner_colours(added, surface.colours)
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set(surface.normals.tolist())
    return added


def shop_picture(name, surfaces):
    scene = blender.reset_scene()
    scene.world.color = (0.9, 0.92, 1)
    material = worn_material()
    for surface in surfaces:
        add_surface(surface, material)
    blender.add_sun((0.8, 0.3, 1), 5.4, (1, 0.95, 0.88))
    blender.add_sun((-0.5, -0.5, 0.8), 5, (0.75, 0.87, 1))
    blender.add_sun((0.6, -0.5, -0.7), 1.6, (1, 0.6, 0.35))
    camera = blender.add_camera((3, 0.6, 0.5), (0, 0, 0), ortho_width=1)
    camera.rotation_euler.rotate_axis("Z", -0.12)
    turn = camera.rotation_euler.to_matrix().to_4x4()
    seen = transform_points(turn.inverted(), np.vstack([surface.positions for surface in surfaces]) / 1000)
    middle = (seen.min(axis=0) + seen.max(axis=0)) / 2
    camera.location = transform_points(turn, middle + (0, 0, 3))
    camera.data.ortho_scale = max(np.ptp(seen[:, 0]), np.ptp(seen[:, 1]) * 2) * 1.07
    blender.render_icon(asset_path(f"images/weapons/{name}.png"), 512, 256, samples=20)


def white_icon(name, solids):
    """Paints the solids from far to near, then cuts a line wherever two big ones meet, and cuts out the holes."""
    size = np.array((256, 128)) * OVERSAMPLING
    points = np.vstack([solid.rings.reshape(-1, 3) for solid in solids])[:, 1:]
    middle = (points.min(axis=0) + points.max(axis=0)) / 2
    scale = (size * 0.94 / np.ptp(points, axis=0)).min()
    regions, outline = Image.new("I", tuple(size)), Image.new("I", tuple(size))
    for number, solid in enumerate(sorted(solids, key=lambda solid: solid.rings[..., 0].max()), 1):
        pixels = (Surface.of([solid]).positions[:, 1:] - middle) * (scale, -scale) + size / 2
        is_hole = solid.finish is HOLE
        paint(outline, pixels, 0 if is_hole else 1)
        if is_hole or np.ptp(pixels, axis=0).prod() > size.prod() * SMALLEST_OUTLINED:
            paint(regions, pixels, 0 if is_hole else number)
    regions = np.asarray(regions)
    seams = (regions > 0) & (maximum_filter(regions, OVERSAMPLING * 2 + 1) != regions)
    opacity = np.asarray(outline) * np.where(seams, 50, 255)
    icon = Image.new("RGBA", (256, 128), "white")
    icon.putalpha(Image.fromarray(opacity.astype("u1")).reduce(OVERSAMPLING))
    icon.save(asset_path(f"images/weapons/{name}_white.png"), optimize=True)


def paint(image, pixels, value):
    pen = ImageDraw.Draw(image)
    for triangle in pixels.reshape(-1, 6):
        pen.polygon(triangle.tolist(), fill=value)
