"""Skeletons, and clips baked from key poses."""

import bisect
import math
from typing import NamedTuple

from .space import ONE, ZERO, add, quaternion, sub

_SAMPLES_PER_SECOND = 40
_REST = {"at": ZERO, "turn": ZERO, "scale": ONE}


class Joint(NamedTuple):
    name: str
    parent: str
    position: tuple  # In the model, where no joint is turned.
    offset: tuple  # From the parent.


class Track(NamedTuple):
    joint: str
    path: str
    times: list
    values: list


def read_joints(rig, moved):
    """The rig's joints, parents first; `moved` gives a model's own places for some of them."""
    rig.allow("joints", "poses", "clips")
    described = rig.get("joints").members()
    moved.allow(*described)
    if list(described)[:1] != ["root"]:
        rig.get("joints").fail('the first joint must be "root"')
    joints = {}
    for name, node in described.items():
        node.allow("parent", "at")
        position = (moved.get(name) if name in moved else node.get("at")).numbers(3)
        parent = node.get("parent").look_up(joints, "joint") if joints else Joint("", "", ZERO, ZERO)
        joints[name] = Joint(name, parent.name, position, sub(position, parent.position))
    return joints


def _read_pose(node, joints, poses, extra_fields=()):
    """{(joint, "at" | "turn" | "scale"): value}, on top of the named "pose". A bare list turns."""
    node.allow("pose", *joints, *extra_fields)
    pose = dict(node.get("pose").look_up(poses, "pose")) if "pose" in node else {}
    for joint, change in node.members().items():
        if joint in joints and change.is_list():
            pose[joint, "turn"] = change.numbers(3)
        elif joint in joints:
            change.allow(*_REST)
            pose.update({(joint, key): value.spread(3) for key, value in change.members().items()})
    return pose


def _curve(times, values, loops):
    """A smooth function of time through the keys that never overshoots one."""
    rates = [(b - a) / (end - start) for a, b, start, end in zip(values, values[1:], times, times[1:])]
    rates = [rates[-1], *rates, rates[0]] if loops else [0, *rates, 0]
    slopes = [2 * a * b / (a + b) if a * b > 0 else 0 for a, b in zip(rates, rates[1:])]

    def value(time):
        i = min(bisect.bisect_right(times, time), len(times) - 1) - 1
        span = times[i + 1] - times[i]
        t = (time - times[i]) / span
        return (values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t)
                + span * t * (1 - t) * (slopes[i] * (1 - t) - slopes[i + 1] * t))
    return value


def _bake(clip, joints, poses):
    clip.allow("loop", "keys")
    keys = clip.get("keys").items(2)
    times = [key.get("time").number() for key in keys]
    if times[0] != 0 or times != sorted(set(times)):
        clip.get("keys").fail("times must rise from 0")
    key_poses = [_read_pose(key, joints, poses, ["time"]) for key in keys]
    samples = [0]
    for start, end in zip(times, times[1:]):
        steps = math.ceil((end - start) * _SAMPLES_PER_SECOND)
        samples += [start + (end - start) * (i + 1) / steps for i in range(steps)]

    # Every clip sets every channel, so that none inherits a pose from the clip before it.
    for joint in joints.values():
        for channel, rest in _REST.items():
            values = [pose.get((joint.name, channel), rest) for pose in key_poses]
            curves = [_curve(times, axis, clip.get("loop", False).flag()) for axis in zip(*values)]
            moments = samples if len(set(values)) > 1 else [0, times[-1]]
            baked = [tuple(curve(moment) for curve in curves) for moment in moments]
            if channel == "at":
                yield Track(joint.name, "translation", moments, [add(joint.offset, v) for v in baked])
            elif channel == "turn":
                yield Track(joint.name, "rotation", moments, [quaternion(v) for v in baked])
            else:
                yield Track(joint.name, "scale", moments, baked)


def read_clips(rig, joints):
    poses = {}
    for name, node in rig.get("poses", {}).members().items():
        poses[name] = _read_pose(node, joints, poses)
    return {name: list(_bake(clip, joints, poses))
            for name, clip in rig.get("clips", {}).members().items()}
