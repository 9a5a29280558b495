"""Flat shapes as signed distance fields (negative inside). x runs right, y down, and angles clockwise in degrees."""

import numpy as np


class Shape:
    """Combine shapes with | (union), & (intersection) and - (difference)."""

    def __init__(self, distance):
        self.distance = distance

    def __call__(self, x, y):
        return self.distance(x, y)

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self(x, y), other(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self(x, y), other(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self(x, y), -other(x, y)))

    def grown(self, amount):
        """The amount may be an array the size of the canvas, to roughen the edge."""
        return Shape(lambda x, y: self(x, y) - amount)

    def outline(self, width):
        return Shape(lambda x, y: np.abs(self(x, y)) - width / 2)

    def moved(self, right, down):
        return Shape(lambda x, y: self(x - right, y - down))

    def scaled(self, factor):
        return Shape(lambda x, y: self(x / factor, y / factor) * factor)

    def turned(self, degrees):
        cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
        return Shape(lambda x, y: self(cos * x + sin * y, cos * y - sin * x))

    def flipped(self):
        return Shape(lambda x, y: self(-x, y))

    def mirrored(self):
        return self | self.flipped()

    def around(self, count):
        return union(self.turned(360 * index / count) for index in range(count))

    def over(self, other, gap):
        """Both shapes, with a gap cut out of the other around this one."""
        return self | (other - self.grown(gap))


def union(shapes):
    shapes = list(shapes)
    return Shape(lambda x, y: np.minimum.reduce([shape(x, y) for shape in shapes]))


def circle(radius, cx=0, cy=0):
    return Shape(lambda x, y: np.hypot(x - cx, y - cy) - radius)


def ellipse(width_radius, height_radius, cx=0, cy=0):
    def distance(x, y):
        u, v = (x - cx) / width_radius, (y - cy) / height_radius
        reach = np.hypot(u, v) + 1e-6
        return reach * (reach - 1) / (np.hypot(u / width_radius, v / height_radius) + 1e-9)

    return Shape(distance)


def box(width, height, cx=0, cy=0, radius=0):
    def distance(x, y):
        u = np.abs(x - cx) - width / 2 + radius
        v = np.abs(y - cy) - height / 2 + radius
        return np.hypot(np.maximum(u, 0), np.maximum(v, 0)) + np.minimum(np.maximum(u, v), 0) - radius

    return Shape(distance)


def chamfered(width, height, cut):
    corners = Shape(lambda x, y: (np.abs(x) + np.abs(y) - (width + height) / 2 + cut) / np.sqrt(2))
    return box(width, height) & corners


def segment_distance(x, y, start, end):
    dx, dy = end[0] - start[0], end[1] - start[1]
    along = np.clip(((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy + 1e-9), 0, 1)
    return np.hypot(x - start[0] - dx * along, y - start[1] - dy * along)


def line(width, *points):
    def distance(x, y):
        return np.minimum.reduce([segment_distance(x, y, *ends) for ends in zip(points, points[1:])]) - width / 2

    return Shape(distance)


def polygon(*points):
    closed = (*points, points[0])

    def distance(x, y):
        inside = np.zeros(np.shape(x), bool)
        for (ax, ay), (bx, by) in zip(closed, closed[1:]):
            if ay != by:
                inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay))
        return line(0, *closed)(x, y) * np.where(inside, -1, 1)

    return Shape(distance)


def symmetric(*right_half):
    """A polygon from its right half, listed from top to bottom."""
    return polygon(*right_half, *[(-x, y) for x, y in reversed(right_half)])


def polar(radius, degrees):
    """0 degrees is straight up."""
    return radius * np.sin(np.radians(degrees)), -radius * np.cos(np.radians(degrees))


def arc(radius, width, start, end):
    return line(width, *[polar(radius, angle) for angle in np.linspace(start, end, 28)])


def star(outer, inner, tips=5):
    return polygon(*[polar(inner if index % 2 else outer, 180 * index / tips) for index in range(2 * tips)])
