"""Turns a tree of shapes into shaded, coloured triangles."""

import math
import random
import re
from collections import defaultdict
from typing import NamedTuple

from .shapes import PRIMITIVES
from .space import ZERO, add, cross, dot, mix, mul, quaternion, rotate, scaled, sub, unit

_COMMON_FIELDS = ("at", "turn", "scale", "color", "colors", "joint", "mirror", "ring", "repeat",
                  "scatter", "wrap", "note")
_SURFACE_FIELDS = ("fade", "rough", "crease")
_SMALLEST_AREA = 1e-7
_OTHER_SIDE = {"L": "R", "R": "L"}


class Vertex(NamedTuple):
    position: tuple
    normal: tuple
    color: tuple
    joint: str


class Style(NamedTuple):
    """What a shape inherits from those around it."""
    palette: dict
    color: object = None
    joint: str = "root"
    parts: tuple = ()


def read_color(node, palette):
    if re.fullmatch("#[0-9A-Fa-f]{6}", node.text()):
        return tuple(channel / 255 for channel in bytes.fromhex(node.value[1:]))
    return node.look_up(palette, "colour")


def read_palette(entries, inherited):
    palette = dict(inherited)
    for name, node in entries.items():
        palette[name] = read_color(node, palette)
    return palette


def _weld(point):
    return tuple(round(x, 4) + 0.0 for x in point)


def _roughen(point, amount):
    chance = random.Random(str(_weld(point)))
    return tuple(x + chance.uniform(-1, 1) * most for x, most in zip(point, amount))


def _surface(node, primitive, style):
    if style.color is None:
        node.fail('"color" is missing')
    names = style.color.items(1) if style.color.is_list() else [style.color]
    colors = [read_color(name, style.palette) for name in names]
    fade = read_color(node.get("fade"), style.palette) if "fade" in node else None
    rough = node.get("rough", 0).spread(3)
    smooth = math.cos(math.radians(node.get("crease", primitive.crease).number())) - 1e-6

    faces, meeting = [], defaultdict(list)
    for polygon, shade in primitive.build(node):
        polygon = [_weld(_roughen(p, rough) if any(rough) else p) for p in polygon]
        for corners in ((polygon[0], b, c) for b, c in zip(polygon[1:], polygon[2:])):
            area = cross(sub(corners[1], corners[0]), sub(corners[2], corners[0]))
            if math.hypot(*area) > _SMALLEST_AREA:
                faces.append((corners, unit(area), colors[shade % len(colors)]))
                for i, p in enumerate(corners):
                    bend = dot(unit(sub(corners[i - 1], p)), unit(sub(corners[i - 2], p)))
                    meeting[p].append((unit(area), math.acos(max(-1, min(1, bend)))))
    if not faces:
        node.fail("the shape has no surface")
    top, bottom = max(p[1] for p in meeting), min(p[1] for p in meeting)

    def vertex(point, facing, color):
        near = [scaled(other, angle) for other, angle in meeting[point] if dot(other, facing) >= smooth]
        if fade and top > bottom:
            color = mix(color, fade, (top - point[1]) / (top - bottom))
        return Vertex(point, unit(tuple(map(sum, zip(*near)))), color, style.joint)

    return [[vertex(p, facing, color) for p in corners] for corners, facing, color in faces]


def _moved(triangles, at=ZERO, turn=ZERO, scale=(1, 1, 1)):
    rotation, inverse = quaternion(turn), tuple(1 / x for x in scale)
    order = 1 if math.prod(scale) > 0 else -1
    return [[v._replace(position=add(at, rotate(rotation, mul(v.position, scale))),
                        normal=rotate(rotation, unit(mul(v.normal, inverse))))
             for v in triangle[::order]] for triangle in triangles]


def _placed(triangles, node):
    scale = node.get("scale", 1).spread(3)
    if 0 in scale:
        node.get("scale").fail("a scale of 0 leaves nothing")
    return _moved(triangles, node.get("at", list(ZERO)).numbers(3),
                  node.get("turn", list(ZERO)).numbers(3), scale)


def _wrapped(triangles, radii):
    """Lays flat shapes on the front of an ellipsoid, their z becoming the height above it."""
    def wrap(vertex):
        x, y, lift = vertex.position
        u, v = x / radii[0], y / radii[1]
        w = math.sqrt(max(0, 1 - u * u - v * v))
        return vertex._replace(position=(x, y, w * radii[2] + lift), normal=unit((u, v, w)))
    return [[wrap(vertex) for vertex in triangle] for triangle in triangles]


def _mirrored(triangles):
    return [[v._replace(joint=v.joint[:-1] + _OTHER_SIDE.get(v.joint[-1], v.joint[-1]))
             for v in triangle] for triangle in _moved(triangles, scale=(-1, 1, 1))]


def _repeated(triangles, node):
    node.allow("count", "at", "turn", "scale")
    copies = [triangles]
    for _ in range(node.get("count").count() - 1):
        copies.append(_placed(copies[-1], node))
    return sum(copies, [])


def _scattered(triangles, node):
    node.allow("count", "radius", "arc", "seed")
    chance = random.Random(node.get("seed", 0).count(0))
    near, far = node.get("radius").numbers(2)
    count, arc = node.get("count").count(), node.get("arc", 360).number()
    copies = []
    for i in range(count):
        bearing = quaternion((0, ((i + chance.random()) / count - 0.5) * arc, 0))
        at = rotate(bearing, (0, 0, math.sqrt(chance.uniform(near * near, far * far))))
        copies += _moved(triangles, at, (0, chance.uniform(0, 360), 0), (chance.uniform(0.8, 1.2),) * 3)
    return copies


def _body(node, parts, joints, style, extra_fields):
    kinds = [kind for kind in (*PRIMITIVES, "shapes", "include") if kind in node]
    if len(kinds) != 1:
        node.fail(f"expected exactly one of {', '.join(PRIMITIVES)}, shapes, include")
    primitive = PRIMITIVES.get(kinds[0])
    own_fields = primitive.fields + _SURFACE_FIELDS if primitive else ()
    node.allow(*kinds, *_COMMON_FIELDS, *own_fields, *extra_fields)
    if primitive:
        return _surface(node, primitive, style)
    if "shapes" in node:
        return [triangle for shape in node.get("shapes").items(1)
                for triangle in assemble(shape, parts, joints, style)]
    name = node.get("include")
    if name.text() in style.parts:
        name.fail(f'"{name.value}" includes itself')
    inner = style._replace(parts=(*style.parts, name.value))
    return assemble(name.look_up(parts, "part"), parts, joints, inner)


def assemble(node, parts, joints, style, extra_fields=()):
    """The triangles of a shape: wrapped, placed, and then multiplied."""
    if "colors" in node:
        style = style._replace(palette=read_palette(node.get("colors").members(), style.palette))
    if "color" in node:
        style = style._replace(color=node.get("color"))
    if "joint" in node:
        style = style._replace(joint=node.get("joint").look_up(joints, "joint").name)

    triangles = _body(node, parts, joints, style, extra_fields)
    if "wrap" in node:
        triangles = _wrapped(triangles, node.get("wrap").spread(3))
    triangles = _placed(triangles, node)
    if "repeat" in node:
        triangles = _repeated(triangles, node.get("repeat"))
    if "ring" in node:
        count = node.get("ring").count()
        triangles = [t for i in range(count) for t in _moved(triangles, turn=(0, 360 * i / count, 0))]
    if "scatter" in node:
        triangles = _scattered(triangles, node.get("scatter"))
    if node.get("mirror", False).flag():
        triangles += _mirrored(triangles)
    return triangles
