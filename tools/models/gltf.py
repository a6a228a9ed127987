"""Writes binary glTF 2.0. The format is right-handed, so x is negated on the way out."""

import json
import struct

from .space import mul

_COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_DATA, _INDEX_DATA = 34962, 34963
_FLIP_X = (-1, 1, 1)
_FLIPS = {"translation": _FLIP_X, "rotation": (1, -1, -1, 1), "scale": (1, 1, 1)}


class _Buffer:
    def __init__(self):
        self.data, self.views, self.accessors, self._known = bytearray(), [], [], {}

    def add(self, rows, code="f", target=None):
        """The index of an accessor for the rows; equal data is stored once."""
        layout = struct.Struct(f"<{len(rows[0])}{code}")
        packed = b"".join(layout.pack(*row) for row in rows)
        key = (packed, layout.format, target)
        if key not in self._known:
            self._known[key] = len(self.accessors)
            columns = list(zip(*layout.iter_unpack(packed)))
            self.accessors.append({
                "bufferView": len(self.views), "componentType": _COMPONENT_TYPES[code],
                "count": len(rows), "type": _TYPES[len(columns)],
                "min": [min(c) for c in columns], "max": [max(c) for c in columns]})
            self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed),
                               **({"target": target} if target else {})})
            self.data += _padded(packed, b"\0")
        return self._known[key]


def _linear(color):
    """glTF keeps vertex colours linear; the descriptions give them as they are shown (sRGB)."""
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in color)


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


def _primitive(buffer, triangles, joint_index):
    vertices = {}
    indices = [(vertices.setdefault(vertex, len(vertices)),)
               for triangle in triangles for vertex in reversed(triangle)]
    columns = {"POSITION": ([mul(v.position, _FLIP_X) for v in vertices], "f"),
               "NORMAL": ([mul(v.normal, _FLIP_X) for v in vertices], "f"),
               "COLOR_0": ([_linear(v.color) for v in vertices], "f")}
    if joint_index:
        columns["JOINTS_0"] = [(joint_index[v.joint], 0, 0, 0) for v in vertices], "B"
        columns["WEIGHTS_0"] = [(1, 0, 0, 0)] * len(vertices), "f"
    return {"attributes": {name: buffer.add(*column, _VERTEX_DATA) for name, column in columns.items()},
            "indices": buffer.add(indices, "H" if len(vertices) < 0xFFFF else "I", _INDEX_DATA),
            "material": 0}


def _joint_node(joint, joints):
    children = [i for i, other in enumerate(joints.values()) if other.parent == joint.name]
    return {"name": joint.name, "translation": mul(joint.offset, _FLIP_X),
            **({"children": children} if children else {})}


def _inverse_bind_matrix(joint):
    x, y, z = mul(joint.position, _FLIP_X)
    return (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1)


def _animation(buffer, name, tracks, joint_index):
    return {"name": name,
            "samplers": [{"input": buffer.add([(time,) for time in track.times]),
                          "output": buffer.add([mul(v, _FLIPS[track.path]) for v in track.values]),
                          "interpolation": "LINEAR"} for track in tracks],
            "channels": [{"sampler": i, "target": {"node": joint_index[track.joint], "path": track.path}}
                         for i, track in enumerate(tracks)]}


def encode(name, triangles, joints, clips):
    buffer = _Buffer()
    joint_index = {joint: i for i, joint in enumerate(joints)}
    mesh_node = {"name": name, "mesh": 0}
    document = {
        "asset": {"version": "2.0", "generator": "Tarsk model tool"},
        "scene": 0,
        "scenes": [{"nodes": [0, len(joints)] if joints else [0]}],
        "nodes": [*(_joint_node(joint, joints) for joint in joints.values()), mesh_node],
        "materials": [{"pbrMetallicRoughness": {"metallicFactor": 0}}],
        "meshes": [{"name": name, "primitives": [_primitive(buffer, triangles, joint_index)]}]}
    if joints:
        mesh_node["skin"] = 0
        matrices = buffer.add([_inverse_bind_matrix(joint) for joint in joints.values()])
        document["skins"] = [{"joints": list(joint_index.values()), "skeleton": 0,
                              "inverseBindMatrices": matrices}]
    if clips:
        document["animations"] = [_animation(buffer, *clip, joint_index) for clip in clips.items()]
    document.update(accessors=buffer.accessors, bufferViews=buffer.views,
                    buffers=[{"byteLength": len(buffer.data)}])

    text = _padded(json.dumps(document, separators=(",", ":")).encode(), b" ")
    chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                      for kind, data in ((b"JSON", text), (b"BIN\0", buffer.data)))
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
