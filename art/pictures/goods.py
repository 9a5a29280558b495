"""Still lifes for the shop, rendered in Blender: the money and gold packs, ammunition and the grenade."""

import math
import random

import bpy
import numpy as np
from common.blender import add_camera, add_object, add_sun, render_icon, reset_scene
from common.paths import arguments, asset_path
from mathutils import Euler, Matrix, Vector

SIZE = 256
VIEW = Euler((math.radians(60), 0, math.radians(28)))
# Name: linear colour, metallic, roughness.
FINISHES = {
    "gold": ((1.25, 0.62, 0.07), 0.7, 0.3),
    "brass": ((0.85, 0.55, 0.16), 0.9, 0.3),
    "copper": ((0.8, 0.27, 0.12), 0.9, 0.3),
    "steel": ((0.5, 0.52, 0.56), 0.8, 0.38),
    "note": ((0.2, 0.44, 0.16), 0, 0.8),
    "print": ((0.02, 0.12, 0.04), 0, 0.8),
    "band": ((0.85, 0.72, 0.42), 0, 0.7),
    "olive": ((0.12, 0.16, 0.05), 0.1, 0.45),
    "wood": ((0.16, 0.06, 0.022), 0, 0.7),
    "case": ((0.06, 0.07, 0.09), 0.2, 0.4),
    "marking": ((0.9, 0.5, 0.04), 0, 0.6),
}


def material(name):
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    colour, metallic, roughness = FINISHES[name]
    result = bpy.data.materials.new(name)
    result.use_nodes = True
    nodes, links = result.node_tree.nodes, result.node_tree.links
    surface = nodes["Principled BSDF"]
    surface.inputs["Metallic"].default_value = metallic
    surface.inputs["Roughness"].default_value = roughness
    surface.inputs["Specular"].default_value = 0.25
    grime = nodes.new("ShaderNodeTexNoise")
    grime.inputs["Scale"].default_value = 3
    grime.inputs["Detail"].default_value = 6
    shades = nodes.new("ShaderNodeValToRGB")
    for stop, position, level in zip(shades.color_ramp.elements, (0.3, 0.55), (0.65, 1)):
        stop.position = position
        stop.color = (*[channel * level for channel in colour], 1)
    links.new(nodes.new("ShaderNodeNewGeometry").outputs["Position"], grime.inputs["Vector"])
    links.new(grime.outputs["Fac"], shades.inputs["Fac"])
    links.new(shades.outputs["Color"], surface.inputs["Base Color"])
    return result


def at(x=0, y=0, z=0, yaw=0, pitch=0, roll=0):
    turn = Euler([math.radians(angle) for angle in (pitch, roll, yaw)])
    return Matrix.Translation((x, y, z)) @ turn.to_matrix().to_4x4()


def loft(place, finish, rings, bevel=0.0):
    """A closed solid through rings of equally many points."""
    count = len(rings[0])
    faces = [range(count - 1, -1, -1), range(count * (len(rings) - 1), count * len(rings))]
    for start in range(0, count * (len(rings) - 1), count):
        for index in range(count):
            first, second = start + index, start + (index + 1) % count
            faces.append((first, second, second + count, first + count))
    mesh = bpy.data.meshes.new(finish)
    mesh.from_pydata([place @ Vector(point) for ring in rings for point in ring], [], [list(face) for face in faces])
    mesh.materials.append(material(finish))
    mesh.use_auto_smooth = True
    mesh.polygons.foreach_set("use_smooth", [True] * len(faces))
    solid = add_object(finish, mesh)
    if bevel:
        modifier = solid.modifiers.new("bevel", "BEVEL")
        modifier.width = bevel
        modifier.segments = 2
        modifier.harden_normals = True


def block(place, finish, width, depth, height, bevel=0.02, taper=0.0):
    """A box standing on its origin."""
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    levels = ((0, 0), (taper, height))
    rings = [[(x * (width / 2 - inset), y * (depth / 2 - inset), z) for x, y in corners] for inset, z in levels]
    loft(place, finish, rings, bevel)


def lathe(place, finish, *profile):
    angles = np.linspace(0, 2 * math.pi, 28, endpoint=False)
    loft(place, finish, [[(radius * math.cos(a), radius * math.sin(a), z) for a in angles] for radius, z in profile])


def star(place, finish, radius, height):
    angles = np.linspace(0, 2 * math.pi, 10, endpoint=False)
    tips = [(-math.sin(a) * reach, math.cos(a) * reach, 0) for a, reach in zip(angles, [radius, radius * 0.45] * 5)]
    loft(place, finish, [tips, [(x * 0.02, y * 0.02, height) for x, y, _ in tips]])


def coin(place):
    lathe(place, "gold", (0.37, 0), (0.4, 0.025), (0.4, 0.085), (0.37, 0.11), (0.32, 0.11), (0.3, 0.075))
    star(place @ at(z=0.075), "gold", 0.25, 0.07)


def coins(place, count):
    for level in range(count):
        coin(place @ at(random.gauss(0, 0.025), random.gauss(0, 0.025), level * 0.11, random.uniform(0, 72)))


def ingot(place):
    block(place, "gold", 1.6, 0.72, 0.38, 0.04, taper=0.1)
    star(place @ at(z=0.38), "gold", 0.2, 0.06)
    for side in (-0.45, 0.45):
        block(place @ at(side, z=0.37), "gold", 0.26, 0.3, 0.03, 0.012)


def note(place):
    block(place, "note", 1.6, 0.72, 0.04, 0.008)
    block(place, "print", 1.46, 0.6, 0.043, 0)
    block(place, "note", 1.38, 0.52, 0.046, 0)
    for across, radius in ((-0.48, 0.11), (0, 0.24), (0.48, 0.11)):
        lathe(place @ at(across), "print", (radius, 0), (radius, 0.049))
    star(place @ at(z=0.05), "note", 0.19, 0.004)


def bundle(place):
    for leaf in range(6):
        block(place @ at(random.gauss(0, 0.014), random.gauss(0, 0.008), leaf * 0.053), "note", 1.6, 0.72, 0.04, 0.008)
    note(place @ at(z=0.32))
    block(place, "band", 0.32, 0.77, 0.38, 0.012)


def heap(place, piece, *layers):
    """Stacks ingots or bundles; each layer is (columns, rows)."""
    for level, (columns, rows) in enumerate(layers):
        for column, row in np.ndindex(columns, rows):
            across, back = (column - (columns - 1) / 2) * 1.66, (row - (rows - 1) / 2) * 0.78
            piece(place @ at(across, back, level * 0.38, random.gauss(0, 2.5)))


def open_chest(place, finish, width, depth, height):
    """Its contents are to stand 0.3 below the rim."""
    block(place, finish, width, depth, height - 0.3)
    lid = place @ at(0, depth / 2, height, pitch=-104) @ at(0, -depth / 2)
    block(lid @ at(z=0.2), finish, width, depth, 0.12, 0.04)
    for base, wall in ((place, height), (lid, 0.3)):
        for side in (-1, 1):
            block(base @ at(0, side * depth / 2), finish, width, 0.14, wall, 0.03)
            block(base @ at(side * width / 2), finish, 0.14, depth, wall, 0.03)
            for end in (-1, 1):
                block(base @ at(side * width / 2, end * depth / 2, -0.02), "steel", 0.26, 0.26, wall + 0.05, 0.05)
    for side in (-0.28, 0.28):
        block(place @ at(side * width, -depth / 2 - 0.06, height - 0.45), "steel", 0.3, 0.12, 0.36, 0.03)
    star(place @ at(0, -depth / 2 - 0.07, height / 2, pitch=90), "marking", height * 0.32, 0.01)


def hoard(piece, finish, height, *layers):
    columns, rows = layers[0]
    open_chest(at(), finish, columns * 1.66 + 0.25, rows * 0.78 + 0.25, height)
    heap(at(z=height - 0.3), piece, *layers)


def big_pack(piece, finish, size):
    """Sizes 4 to 10, alike for both currencies: heaps, then chests, then overflowing chests."""
    heaps = {4: [(1, 2), (1, 1)], 5: [(1, 3), (1, 2), (1, 1)], 6: [(2, 3), (2, 2), (1, 2), (1, 1)]}
    chests = {7: [(2, 2)], 8: [(2, 3), (2, 2), (1, 1)], 9: [(2, 3), (2, 3), (2, 2), (1, 1)]}
    if size in heaps:
        heap(at(), piece, *heaps[size])
    else:
        hoard(
            piece, finish, 0.6 + 0.3 * (size - 6), *chests.get(size, [(3, 4), (3, 4), (3, 3), (2, 3), (2, 2), (1, 1)])
        )
    if size >= 9:
        heap(at(1.3, -2.8, yaw=20), piece, (1, 2), (1, 1))
        heap(at(-1.4, -2.7, yaw=-12), piece, *[(1, 2)] * (size - 9), (1, 1))


def money_pack(size):
    if size == 1:
        for index in range(3):
            note(at(-0.6, 0, index * 0.05, yaw=50 - 24 * index) @ at(0.6))
    elif size <= 3:
        for index in range(size - 1):
            bundle(at(z=index * 0.38, yaw=index * 35))
    else:
        big_pack(bundle, "case", size)


def gold_pack(size):
    if size <= 3:
        for x, y, count in ((0, 0.3, 3 * size - 1), (0.8, 0.3, 2 * size), (-0.6, -0.25, size + 1))[:size]:
            coins(at(x, y), count)
        coin(at(0.62, -0.36, 0.36, yaw=24, pitch=58))
        return
    big_pack(ingot, "wood", size)
    if size <= 8:
        front = {4: -1.3, 5: -1.7, 6: -1.7, 7: -1.5, 8: -1.9}[size]
        coins(at(0.8, front), size - 2)
        coins(at(-0.05, front - 0.1), size - 3)


def cartridge(place):
    lathe(
        place, "brass", (0.14, 0), (0.14, 0.04), (0.11, 0.06), (0.14, 0.1), (0.13, 0.78), (0.085, 0.88), (0.085, 0.98)
    )
    lathe(place, "copper", (0.08, 0.98), (0.076, 1.12), (0.05, 1.27), (0.008, 1.4))


def ammunition():
    open_chest(at(), "olive", 2.3, 1.0, 1.3)
    for column, row in np.ndindex(6, 2):
        cartridge(at(column * 0.34 - 0.85, row * 0.36 - 0.2, 0.72))
    for x, y in ((1.2, -1.0), (1.55, -0.75)):
        cartridge(at(x, y))
    cartridge(at(-0.7, -1.15, 0.14, yaw=-8, roll=90))


def grenade():
    place = at(yaw=28, pitch=-18, roll=14)
    profile = []
    for band in np.linspace(-0.84, 0.56, 6):
        for rise, swell in ((0, 0.9), (0.05, 1), (0.23, 1)):
            profile.append((0.72 * swell * math.sqrt(1 - (band + rise) ** 2), band + rise))
    grooves = [
        (2 * math.pi * (rib + share) / 10, depth)
        for rib in range(10)
        for share, depth in ((0, 0.9), (0.14, 1), (0.86, 1))
    ]
    rings = [[(r * depth * math.cos(a), r * depth * math.sin(a), z) for a, depth in grooves] for r, z in profile]
    loft(place, "olive", rings, 0.01)
    lathe(place, "marking", (0.41, 0.78), (0.3, 0.9))
    lathe(place, "steel", (0.24, 0.85), (0.24, 1.0), (0.18, 1.02))
    block(place @ at(z=1.0), "steel", 0.5, 0.34, 0.3, 0.05)
    lever = ((-0.28, 1.33), (0.32, 1.33), (0.72, 0.75), (0.86, 0.1), (0.8, -0.45))
    section = ((0, -0.14), (0.05, -0.14), (0.05, 0.14), (0, 0.14))
    loft(place, "steel", [[(x + out, y, z + out) for out, y in section] for x, z in lever])
    hoop = [(0.3 + 0.03 * math.cos(a), 0.03 * math.sin(a)) for a in np.linspace(0, 2 * math.pi, 8, endpoint=False)]
    rings = [[(r * math.cos(a), y, r * math.sin(a)) for r, y in hoop] for a in np.linspace(0, 2 * math.pi, 25)]
    loft(place @ at(-0.36, -0.3, 0.98), "steel", rings)


def frame(scene, fill):
    """Aims the camera so that the still life spans this share of the picture."""
    view = np.array(VIEW.to_matrix())
    points = np.array([vertex.co for solid in scene.objects for vertex in solid.data.vertices]) @ view
    low, high = points.min(0), points.max(0)
    centre = view @ (low + high) / 2
    add_camera(centre + 30 * view[:, 2], centre, ortho_width=max((high - low)[:2]) / fill)


def photograph(name, build, *details, fill=0.94):
    scene = reset_scene()
    random.seed(name)
    build(*details)
    frame(scene, fill)
    add_sun((-0.45, -0.5, 0.7), 3.4, (1, 0.94, 0.84)).data.angle = 0.5
    add_sun((-0.1, 0.8, 0.6), 1.3, (1, 0.9, 0.8)).data.angle = 0.6
    add_sun((1, 0.1, 0.25), 1.3, (0.7, 0.8, 1)).data.angle = 0.6
    scene.world.color = (0.42, 0.36, 0.29)
    scene.cycles.filter_width = 1.1
    render_icon(asset_path(f"images/icons/{name}.png"), SIZE, SIZE, samples=48)


if __name__ == "__main__":
    (subject,) = arguments()
    if subject == "supplies":
        photograph("item_ammo", ammunition)
        photograph("item_grenade", grenade)
    else:
        for pack_size in range(1, 11):
            pack = money_pack if subject == "money" else gold_pack
            photograph(f"pack_{subject}_{pack_size}", pack, pack_size, fill=min(0.97, 0.68 + 0.04 * pack_size))
