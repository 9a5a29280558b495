"""The library that every kit of props is modelled with.

Props are modelled in the game's own space: metres, x right, y up, z away from whoever looks at the prop's front.
The origin is on the ground. A kit becomes assets/models/kits/<name>.glb, with a node for each prop, and
<name>.json, with each prop's width, colliders, lamps and fires.
"""

import json
from contextlib import contextmanager
from typing import NamedTuple

import numpy as np

from common.paths import asset_path
from world import export, sheets
from world.paint import chance, save_surface


class Finish(NamedTuple):
    """A surface of surfaces.py in a colour. Glow 1 is self-lit. A layout's "tint" colours the tinted parts alone."""

    surface: str
    colour: int = 0xFFFFFF
    glow: float = 0.0
    tinted: bool = False
    zoom: float = 1.0  # enlarges the texture, so that it does not visibly repeat on huge things


class Face(NamedTuple):
    finish: Finish
    points: np.ndarray
    normals: np.ndarray
    uvs: object  # None: projected at the surface's own scale


def unit(vector):
    return vector / np.maximum(np.linalg.norm(vector, axis=-1, keepdims=True), 1e-9)


def area_normal(points):
    """Points out of the side from which the points run clockwise; as long as twice the area."""
    following = np.roll(points, -1, axis=0)
    return (points[:, [1, 2, 0]] * following[:, [2, 0, 1]] - points[:, [2, 0, 1]] * following[:, [1, 2, 0]]).sum(0)


def rotation(yaw=0, pitch=0, roll=0):
    """Degrees. Positive yaw turns right, pitch tips the top away, and roll tips the top to the left."""
    (sy, sp, sr), (cy, cp, cr) = np.sin(np.radians([yaw, pitch, roll])), np.cos(np.radians([yaw, pitch, roll]))
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_x = np.array([[1, 0, 0], [0, cp, -sp], [0, sp, cp]])
    about_z = np.array([[cr, -sr, 0], [sr, cr, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def turned(vector, start, end):
    """The vector, turned by the least rotation that takes the unit vector `start` to `end`."""
    axis, cosine = np.cross(start, end), start @ end
    sine = np.linalg.norm(axis)
    if sine < 1e-9:
        return vector
    axis /= sine
    return vector * cosine + np.cross(axis, vector) * sine + axis * (axis @ vector) * (1 - cosine)


def circle(sides):
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return np.stack([np.cos(angles), np.sin(angles)], axis=1)


def rectangle(width, depth, y, corner=0.0):
    """A level ring for `loft`, with its corners cut."""
    x, z = width / 2, depth / 2
    if not corner:
        return [(-x, y, -z), (x, y, -z), (x, y, z), (-x, y, z)]
    half = [(-x, corner - z), (corner - x, -z), (x - corner, -z), (x, corner - z)]
    return [(side * a, y, side * b) for side in (1, -1) for a, b in half]


def rounded(values):
    return [round(float(value), 3) + 0.0 for value in values]


class Prop:
    def __init__(self, name, signs, grain):
        self.name = name
        self.rng = chance(name)
        self.faces = []
        self.notes = {}
        self._signs = signs
        self._grain = grain
        self._turn = np.eye(3)
        self._origin = np.zeros(3)

    @contextmanager
    def at(self, x=0, y=0, z=0, yaw=0, pitch=0, roll=0, scale=1):
        """Moves, turns and scales whatever is made inside the `with`. A scale may be one number or three."""
        saved = self._turn, self._origin
        self._origin = self._placed((x, y, z))
        self._turn = self._turn @ rotation(yaw, pitch, roll) @ np.diag(np.ones(3) * scale)
        yield
        self._turn, self._origin = saved

    def both_sides(self):
        """`for _ in prop.both_sides():` makes its body twice, the second time mirrored in x."""
        for side in (1, -1):
            with self.at(scale=(side, 1, 1)):
                yield side

    def vary(self, amount):
        return self.rng.uniform(-amount, amount)

    def pick(self, choices):
        return choices[self.rng.integers(len(choices))]

    # Shapes

    def face(self, finish, points, uvs=None, normals=None, two_sided=False):
        """A flat polygon, seen from the side where its points run clockwise."""
        if two_sided:
            self.face(finish, points[::-1], None if uvs is None else uvs[::-1], normals)
        points = self._placed(points)
        order = slice(None, None, -1 if np.linalg.det(self._turn) < 0 else 1)
        flat_normal = area_normal(points[order])
        if np.linalg.norm(flat_normal) < 1e-7:
            return
        normals = [flat_normal] * len(points) if normals is None else np.array(normals) @ np.linalg.inv(self._turn)
        face = Face(
            finish, points[order], unit(np.array(normals))[order], None if uvs is None else np.array(uvs)[order]
        )
        self.faces += export.divided(face, self._grain)

    def panel(self, finish, base, size, corners=None, two_sided=False, **turn):
        """An upright rectangle (width, height) that faces the front, standing on `base`. Pitch 90 lays it flat."""
        x, y = size[0] / 2, size[1]
        uvs = None
        if corners is not None:
            left, top, right, bottom = corners
            uvs = [(left, bottom), (left, top), (right, top), (right, bottom)]
        with self.at(*base, **turn):
            self.face(finish, [(-x, 0, 0), (-x, y, 0), (x, y, 0), (x, 0, 0)], uvs, two_sided=two_sided)

    def loft(self, finish, rings, smooth=False, caps=(True, True), inside=False):
        """A skin over rings of equally many points. `finish` may be a function (ring, side); None leaves a hole."""
        rings = np.array(rings, float)
        if (self._volume(rings) < 0) != inside:
            rings, backwards = rings[:, ::-1], True
        else:
            backwards = False
        count = rings.shape[1]
        finish_of = finish if callable(finish) else lambda ring, side: finish
        along = np.gradient(rings, axis=0)
        normals = unit(np.cross(unit(np.roll(rings, -1, 1) - rings) + unit(rings - np.roll(rings, 1, 1)), along))
        for ring, side in np.ndindex(len(rings) - 1, count):
            corners = ([ring, ring, ring + 1, ring + 1], [side, (side + 1) % count, (side + 1) % count, side])
            chosen = finish_of(ring, (count - 2 - side) % count if backwards else side)
            if chosen:
                self.face(chosen, rings[corners], normals=normals[corners] if smooth else None)
        for wanted, points, ring in zip(caps, (rings[0, ::-1], rings[-1]), (0, len(rings) - 2)):
            if wanted and finish_of(ring, -1):
                self.face(finish_of(ring, -1), points)

    def box(self, finish, base, size, bevel=0.0, taper=(1, 1), **turn):
        """A box (width, height, depth) whose underside's middle is at `base`. `taper` scales its top in x and z."""
        width, height, depth = size
        top = (width * taper[0], depth * taper[1])
        rings = [rectangle(width, depth, 0, bevel), rectangle(*top, height - bevel, bevel)]
        if bevel:
            rings.append(rectangle(top[0] - 2 * bevel, top[1] - 2 * bevel, height, bevel * 0.4))
        with self.at(*base, **turn):
            on_ground = abs(self._placed(rings[0])[:, 1]).max() < 1e-3
            self.loft(finish, rings, caps=(not on_ground, True))

    def rod(self, finish, start, end, radius, end_radius=None, sides=6, caps=True):
        """A cylinder or cone between two points. Four sides make a square beam."""
        self.pipe(finish, [start, end], [radius, radius if end_radius is None else end_radius], sides, caps)

    def pipe(self, finish, points, radius, sides=6, caps=False):
        """A tube through the points, of one radius or one for each point."""
        points = np.array(points, float)
        legs = unit(np.diff(points, axis=0))
        tangents = unit(np.vstack([legs[:1], legs[:-1] + legs[1:], legs[-1:]]))
        across = np.cross(tangents[0], (0, 1, 0) if abs(tangents[0][1]) < 0.95 else (0, 0, 1))
        rings = []
        previous = tangents[0]
        for point, tangent, size in zip(points, tangents, np.ones(len(points)) * radius):
            # Turned with the tube rather than flattened onto the next ring, which pinches the ring to a point
            # where the tube turns through 90 degrees in two steps.
            across = unit(turned(across, previous, tangent))
            previous = tangent
            rings.append(point + circle(sides) @ np.array([across, np.cross(tangent, across)]) * size)
        self.loft(finish, rings, smooth=sides != 4, caps=(caps, caps))

    def lathe(self, finish, base, profile, sides=10, **turn):
        """A round thing from its (radius, height) profile, bottom first."""
        rings = [[(x * radius, y, z * radius) for x, z in circle(sides)] for radius, y in profile]
        with self.at(*base, **turn):
            self.loft(finish, rings, smooth=True)

    def extrude(self, finish, outline, front, back):
        """An (x, y) outline, which may be concave, from z = front to z = back."""
        self.loft(finish, [[(x, y, z) for x, y in outline] for z in (front, back)])

    def lump(self, finish, base, size, rough=0.15, sides=7, smooth=False, **turn):
        """A rock, a bag or a heap."""
        profile = [(0.42, 0), (0.5, 0.35), (0.38, 0.78), (0.12, 1)]
        rings = np.array([[(x * radius, y, z * radius) for x, z in circle(sides)] for radius, y in profile])
        rings[1:] += self.rng.uniform(-rough, rough, rings[1:].shape) * 0.5
        with self.at(*base, **turn):
            self.loft(finish, rings * size, smooth, caps=(False, True))

    def truss(self, finish, start, end, depth, bays, radius=0.05):
        """Two chords `depth` (a vector) apart, with a zigzag between them."""
        start, end, depth = np.array(start, float), np.array(end, float), np.array(depth, float)
        for offset in (0, 1):
            self.rod(finish, start + depth * offset, end + depth * offset, radius * 1.5, sides=4, caps=False)
        joints = [start + (end - start) * bay / bays + depth * (bay % 2) for bay in range(bays + 1)]
        for first, second in zip(joints, joints[1:]):
            self.rod(finish, first, second, radius, sides=4, caps=False)

    # Pictures

    def sign(self, text, base, size, ink=0xE8E0CC, paper=0x30383C, glow=0.0, **turn):
        corners = self._signs.add(text, size[0] / size[1], ink, paper)
        self.panel(Finish(self._signs.name, glow=glow), base, size, corners, **turn)

    def window(self, kind, base, size, **turn):
        """One of sheets.WINDOWS."""
        finish = Finish("windows", glow=0.9 if kind.startswith("lit") else 0)
        self.panel(finish, base, size, sheets.window_corners(kind), **turn)

    def decal(self, kind, base, size, colour=0xFFFFFF, **turn):
        """One of sheets.DECALS, upright."""
        self.panel(Finish("decals", colour), base, size, sheets.decal_corners(kind), **turn)

    def stain(self, kind, x, z, size, colour=0xFFFFFF, yaw=0):
        """One of sheets.DECALS, on the ground."""
        with self.at(x, 0.012, z, yaw):
            self.decal(kind, (0, 0, -size[1] / 2), size, colour, pitch=90)

    # What the game needs to know

    def solid(self, base, size):
        """A box that stops walkers, shots and sight. It stays upright: only yaw turns it."""
        self._collider("solids", base, size)

    def fence(self, base, size):
        """A box that stops walkers only."""
        self._collider("fences", base, size)

    def lamp(self, position, colour=0xFFC880, reach=10, power=1.5, halo=1.0, beam=0.0):
        """Off by day. `halo` is the radius of its glare, and `beam` (0 to 1) its cone of mist."""
        entry = {"color": f"#{colour:06x}", "range": reach, "power": power, "halo": halo, "beam": beam}
        self.notes.setdefault("lamps", []).append([*rounded(self._placed(position)), entry])

    def fire(self, position, size=1.0):
        self.notes.setdefault("fires", []).append([*rounded(self._placed(position)), {"size": size}])

    def smoke(self, position, size=1.0):
        self.notes.setdefault("smokes", []).append([*rounded(self._placed(position)), {"size": size}])

    def bounds(self):
        points = np.vstack([face.points for face in self.faces if face.finish.surface != "decals"] or [np.zeros(3)])
        return points.min(0), points.max(0)

    def _collider(self, kind, base, size):
        yaw = np.degrees(np.arctan2(self._turn[0, 2], self._turn[2, 2]))
        size = np.array(size) * np.linalg.norm(self._turn, axis=0)
        self.notes.setdefault(kind, []).append(rounded([*self._placed(base), *size, yaw]))

    def _placed(self, points):
        return np.array(points, float) @ self._turn.T + self._origin

    @staticmethod
    def _volume(rings):
        """Positive when the rings wind so that the skin faces out."""
        centred = rings - rings.mean(axis=1, keepdims=True)
        outward = np.cross(np.roll(rings, -1, 1) - np.roll(rings, 1, 1), np.gradient(rings, axis=0))
        return (centred * outward).sum()


class Kit:
    def __init__(self, name):
        self.name = name
        self._signs = sheets.SignSheet(f"signs_{name}")
        self._props = []

    def prop(self, **options):
        """Decorates a function that models one prop, named after it. See `add` for the options."""

        def register(model):
            self.add(model.__name__, model, **options)
            return model

        return register

    def add(self, name, model, *arguments, collider=None, width=None, grounded=True, grain=3.0):
        """Models a prop with `model(prop, *arguments)`.

        collider: "solid" or "fence" to give it one box around everything.
        width: the room it takes in a layout's row, when that is not its extent in x.
        grounded: False for what hangs on a wall or a ceiling, and so is not darkened near y = 0.
        grain: larger faces are divided, because lamps and occlusion are worked out at the corners.
        """
        prop = Prop(name, self._signs, grain)
        model(prop, *arguments)
        low, high = prop.bounds()
        if collider:
            getattr(prop, collider)(((low[0] + high[0]) / 2, low[1], (low[2] + high[2]) / 2), high - low)
        prop.notes["width"] = width or round(float(high[0] - low[0]), 3)
        self._props.append((prop, grounded))

    def save(self):
        meshes = {prop.name: export.bake(prop, grounded) for prop, grounded in self._props}
        export.write_model(asset_path(f"models/kits/{self.name}.glb"), meshes)
        rows = ",\n".join(f'  "{prop.name}": {json.dumps(prop.notes)}' for prop, _ in self._props)
        asset_path(f"models/kits/{self.name}.json").write_text("{\n" + rows + "\n}\n")
        if self._signs.corners:
            save_surface(self._signs.name, self._signs.image)
        for name, parts in meshes.items():
            print(f"{name}: {sum(len(part.indices) for part in parts.values())} triangles")
