"""Vectors and rotations in game space: x right, y up, z forward."""

import math

ZERO = (0, 0, 0)
ONE = (1, 1, 1)


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def mul(a, b):
    return tuple(x * y for x, y in zip(a, b))


def scaled(a, factor):
    return tuple(x * factor for x in a)


def mix(a, b, share):
    return add(a, scaled(sub(b, a), share))


def dot(a, b):
    return sum(mul(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return scaled(a, 1 / (math.hypot(*a) or 1))


def quaternion(degrees):
    """The (x, y, z, w) that turns about z, then x, then y."""
    sx, sy, sz = (math.sin(math.radians(angle) / 2) for angle in degrees)
    cx, cy, cz = (math.cos(math.radians(angle) / 2) for angle in degrees)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def rotate(rotation, point):
    twice = scaled(cross(rotation, point), 2)
    return add(add(point, scaled(twice, rotation[3])), cross(rotation, twice))
