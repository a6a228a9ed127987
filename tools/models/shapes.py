"""The primitives. Each yields (convex polygon, shade); the shade picks one of the shape's colours.

A polygon's corners run so that (b - a) x (c - a) points outwards.
"""

import itertools
import math
from typing import Callable, NamedTuple

from .space import add, cross, dot, mul, scaled, sub, unit


def _circle(sides, degrees=360):
    angles = (math.radians(degrees) * (i / sides - 0.5) for i in range(sides + 1))
    return [(math.sin(angle), math.cos(angle)) for angle in angles]


def _bands(rings):
    """Joins each ring of points to the next."""
    for band, (low, high) in enumerate(zip(rings, rings[1:])):
        for i in range(len(low) - 1):
            yield [low[i], low[i + 1], high[i + 1], high[i]], band


def _revolve(node, profile):
    circle = _circle(node.get("sides", 8).count(), node.get("arc", 360).positive())
    return _bands([[(r * x, y, r * z) for x, z in circle] for r, y in profile])


def lathe(node):
    """[radius, y] points from the bottom up (or from the rim inwards); each band is a shade."""
    return _revolve(node, [point.numbers(2) for point in node.get("lathe").items(2)])


def cone(node):
    """[bottom radius, top radius, height], standing on the origin."""
    bottom, top, height = node.get("cone").numbers(3)
    return _revolve(node, [(0, 0), (bottom, 0), (top, height), (0, height)])


def sphere(node):
    radii = node.get("sphere").spread(3)
    profile = [(z, y) for y, z in _circle(node.get("rings", 4).count(2), 180)]
    return (([mul(p, radii) for p in face], band) for face, band in _revolve(node, profile))


def torus(node):
    """[radius of the ring, radius of its section], lying flat."""
    ring, section = node.get("torus").numbers(2)
    circle = _circle(node.get("rings", 4).count(3))
    return _revolve(node, [(ring + section * out, section * up) for up, out in circle])


def tube(node):
    """A limb, horn or hook through [x, y, z, radius] points; a radius of 0 closes an end."""
    points = [point.numbers(4) for point in node.get("tube").items(2)]
    circle = _circle(node.get("sides", 5).count(3))
    rings, side = [], (0.999, 0.02, 0.03)
    for i, (*centre, radius) in enumerate(points):
        along = unit(sub(points[min(i + 1, len(points) - 1)][:3], points[max(i - 1, 0)][:3]))
        front = unit(cross(side, along))
        side = cross(along, front)
        rings.append([add(centre, add(scaled(side, x * radius), scaled(front, z * radius)))
                      for x, z in circle])
    return _bands(rings)


def box(node):
    half = scaled(node.get("box").spread(3), 0.5)
    bevel = node.get("bevel", 0).number()

    def corner(signs, axis):
        return tuple(signs[i] * (half[i] - (0 if i == axis else bevel)) for i in range(3))

    def signs(axis, *values):
        return tuple(values[(i - axis) % 3] for i in range(3))

    faces = [[corner(each, axis) for axis in range(3)]
             for each in itertools.product((-1, 1), repeat=3)]
    square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    for axis in range(3):
        faces += [[corner(signs(axis, end, u, v), axis) for u, v in square] for end in (-1, 1)]
        faces += [[corner(signs(axis, end, u, v), (axis + step) % 3)
                   for end, step in ((-1, 1), (1, 1), (1, 2), (-1, 2))] for u, v in square]
    for face in faces:
        outwards = dot(cross(sub(face[1], face[0]), sub(face[2], face[0])), face[0]) > 0
        yield face if outwards else face[::-1], 0


def disc(node):
    """A one-sided ellipse facing +z. Part of an "arc" opens downwards, like a smile."""
    width, height = node.get("disc").spread(2)
    circle = _circle(node.get("sides", 8).count(), node.get("arc", 360).positive())
    return _bands([[(0, 0, 0)] * len(circle), [(-x * width, -y * height, 0) for x, y in circle]])


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _clip_ears(node, points):
    points = list(points)
    while len(points) > 2:
        for i in range(len(points)):
            ear = a, b, c = points[i - 2], points[i - 1], points[i]
            inside = (p for p in points if p not in ear
                      and min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) >= 0)
            if _turn(a, b, c) > 0 and not any(inside):
                yield ear
                del points[i - 1]
                break
        else:
            node.fail("the outline crosses itself")


def outline(node):
    """[x, y] points facing +z: flat, extruded by "depth", or drawn to a "ridge" at the origin."""
    points = [point.numbers(2) for point in node.get("outline").items(3)]
    if sum(_turn((0, 0), a, b) for a, b in zip(points, points[1:] + points[:1])) < 0:
        points.reverse()
    half, ridge = node.get("depth", 0).number() / 2, node.get("ridge", 0).number()
    loop = points + points[:1]
    if ridge:
        front = [[(*a, half), (*b, half), (0, 0, half + ridge)] for a, b in zip(loop, loop[1:])]
    else:
        front = [[(*p, half) for p in ear] for ear in _clip_ears(node, points)]
    yield from ((face, 0) for face in front)
    if half or ridge:
        yield from (([(x, y, -z) for x, y, z in reversed(face)], 0) for face in front)
        yield from ((face, 1) for face, _ in _bands([[(*p, z) for p in loop] for z in (-half, half)]))


def tiles(node):
    """[tile size, radius]: a round chequered floor."""
    size, radius = node.get("tiles").numbers(2)
    reach = math.ceil(radius / size)
    for i, j in itertools.product(range(-reach, reach), repeat=2):
        corners = [(x * size, 0, z * size) for x, z in ((i, j), (i, j + 1), (i + 1, j + 1), (i + 1, j))]
        if min(math.hypot(*p) for p in corners) < radius:
            yield [scaled(unit(p), min(radius, math.hypot(*p))) for p in corners], i + j


class Primitive(NamedTuple):
    build: Callable
    fields: tuple
    crease: float  # Edges that bend by more degrees than this are shaded hard.


PRIMITIVES = {
    "box": Primitive(box, ("bevel",), 60),
    "cone": Primitive(cone, ("sides", "arc"), 65),
    "disc": Primitive(disc, ("sides", "arc"), 65),
    "lathe": Primitive(lathe, ("sides", "arc"), 65),
    "outline": Primitive(outline, ("depth", "ridge"), 15),
    "sphere": Primitive(sphere, ("sides", "rings", "arc"), 100),
    "tiles": Primitive(tiles, (), 0),
    "torus": Primitive(torus, ("sides", "rings", "arc"), 100),
    "tube": Primitive(tube, ("sides",), 100),
}
