"""Signed distance fields to sculpt with. A field maps an (n, 3) array of points to distances, negative inside.

The whole cast is made in glTF's space, in metres: x to the character's left, y up, z forward.
"""

import numpy as np
from scipy import ndimage
from scipy.spatial.transform import Rotation

_NOISE = ndimage.zoom(np.random.RandomState(7).uniform(-1, 1, (24, 24, 24)), 4, mode="grid-wrap", grid_mode=True)


def vec(*components):
    return np.array(components, "f").reshape(-1)


def length(vectors):
    return np.sqrt(np.einsum("...i,...i", vectors, vectors))


def unit(vectors):
    vectors = np.asarray(vectors, "f")
    return vectors / np.maximum(length(vectors), 1e-12)[..., None]


def lerp(a, b, amount):
    return a + (b - a) * amount


def ramp(start, end, value):
    """Eases from 0 at `start` to 1 at `end`."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def euler(pitch, yaw, roll):
    """A rotation matrix from degrees. An upright thing pitches forward, yaws to its left and rolls to its right."""
    return Rotation.from_euler("zxy", (roll, pitch, yaw), degrees=True).as_matrix()


def noise(points, frequency, seed=0):
    """Smooth noise in about -1..1; the frequency is per metre, one number or one for each axis."""
    cells = points * (4 * np.asarray(frequency, "f")) + 13.7 * seed
    return ndimage.map_coordinates(_NOISE, (cells % 96).T, order=1, mode="grid-wrap", output="f")


def fold(points):
    """The points, moved over to the left side."""
    folded = points.copy()
    folded[:, 0] = np.abs(folded[:, 0])
    return folded


def remembered(field):
    """Keeps the last answer, for a field that many others are built on."""
    last = [None, None]

    def recall(points):
        if last[0] is not points:
            last[:] = points, field(points)
        return last[1]

    return recall


def ellipsoid(centre, radii):
    centre, radii = vec(centre), vec(radii)

    def distance(points):
        scaled = (points - centre) / radii + 1e-6
        reach = length(scaled)
        return reach * (reach - 1) / length(scaled / radii)

    return distance


def ball(centre, radius):
    return lambda points: length(points - vec(centre)) - radius


def capsule(start, end, radius, end_radius=None):
    start = vec(start)
    axis = vec(end) - start
    taper = 0 if end_radius is None else end_radius - radius

    def distance(points):
        offset = points - start
        along = np.clip(offset @ (axis / (axis @ axis)), 0, 1)
        return length(offset - along[:, None] * axis) - radius - taper * along

    return distance


def chain(*knots):
    """A run of tapering capsules through (point, radius) knots."""
    return union(*(capsule(a, b, first, second) for (a, first), (b, second) in zip(knots, knots[1:])))


def box(centre, half_size, rounding=0.01, turn=(0, 0, 0)):
    axes = euler(*turn).astype("f")

    def distance(points):
        outside = np.abs((points - vec(centre)) @ axes) - vec(half_size) + rounding
        deepest = np.maximum(np.maximum(outside[:, 0], outside[:, 1]), outside[:, 2])
        return length(np.maximum(outside, 0)) + np.minimum(deepest, 0) - rounding

    return distance


def plane(point, normal):
    """Everything behind the plane."""
    return lambda points: (points - vec(point)) @ unit(normal)


def below(height):
    return lambda points: points[:, 1] - height


def above(height):
    return lambda points: height - points[:, 1]


def behind(depth):
    return lambda points: points[:, 2] - depth


def before(depth):
    return lambda points: depth - points[:, 2]


def within(half_width):
    return lambda points: np.abs(points[:, 0]) - half_width


def slab(point, normal, half_thickness):
    middle = plane(point, normal)
    return lambda points: np.abs(middle(points)) - half_thickness


def band(height, half_thickness):
    return slab((0, height, 0), (0, 1, 0), half_thickness)


def cylinder(start, end, radius):
    axis = vec(end) - vec(start)
    return common(capsule(start, end, radius), slab(vec(start) + axis / 2, axis, length(axis) / 2), blend=0.004)


def _soft_minimum(a, b, blend):
    if not blend:
        return np.minimum(a, b)
    return np.minimum(a, b) - np.maximum(blend - np.abs(a - b), 0) ** 2 / (4 * blend)


def union(*fields, blend=0.0):
    def distance(points):
        nearest = fields[0](points)
        for field in fields[1:]:
            nearest = _soft_minimum(nearest, field(points), blend)
        return nearest

    return distance


def outside(field):
    return lambda points: -field(points)


def common(*fields, blend=0.0):
    return outside(union(*map(outside, fields), blend=blend))


def carve(field, *holes, blend=0.0):
    return common(field, *map(outside, holes), blend=blend)


def grow(field, amount):
    return lambda points: field(points) - amount


def mirrored(field):
    """A field sculpted on the left, on both sides."""
    return lambda points: field(fold(points))


def flipped(field):
    """A field sculpted on the left, on the right instead."""
    return lambda points: field(points * vec(-1, 1, 1))


def flattened(field, axis=2):
    """The field's outline at zero on one axis, drawn out along that axis."""
    keep = 1 - np.eye(3, dtype="f")[axis]
    return lambda points: field(points * keep)


def roughened(field, amount, frequency, seed=0):
    return lambda points: field(points) + amount * noise(points, frequency, seed)


def surface_point(field, start, direction):
    """Where a ray first meets the field's surface."""
    points = vec(start) + np.linspace(0, 1.2, 1200, dtype="f")[:, None] * unit(direction)
    return points[np.argmin(np.maximum(field(points), 0))]
