"""Builds glTF models from the descriptions that docs/art.md explains."""

from common.description import read_library

from .assembly import Style, assemble, read_palette
from .gltf import encode
from .rig import read_clips, read_joints


def generate(folder):
    library = read_library(folder, ("colors", "parts", "rigs", "models"))
    style = Style(read_palette(library["colors"], {}))
    for name, model in library["models"].items():
        joints, clips = {}, {}
        if "rig" in model:
            rig = model.get("rig").look_up(library["rigs"], "rig")
            joints = read_joints(rig, model.get("joints", {}))
            clips = read_clips(rig, joints)
        triangles = assemble(model, library["parts"], joints, style, ("rig", "joints"))
        unknown = {triangle[0].joint for triangle in triangles} - set(joints)
        if joints and unknown:
            model.fail(f'a mirrored shape needs the joint "{min(unknown)}"')
        yield name, encode(name, triangles, joints, clips), f"{len(triangles):5} triangles"
