"""Skeletons, poses and clips, all in game space (+x right, +y up, +z ahead).

A pose is a dict of channels. `joint` holds (pitch, yaw, roll) in degrees, `joint.move` an offset and
`joint.size` a scale. Positive pitch tips a joint's top ahead, yaw turns it right, roll tips its top left.
Poses combine with `|`. The channel `floor` is (weight, height): it lifts or drops the whole figure until its
lowest point is at that height, so nobody has to key the hips of a crouch or a roll by hand.
"""
from dataclasses import dataclass
from typing import Callable

import numpy as np

FPS = 30
HIDDEN = (0.01, 0.01, 0.01)  # Not zero: the normals of a hidden part must stay defined.
SHOWN = (1.0, 1.0, 1.0)
SIDES = {"L": -1, "R": 1}


def rotation(pitch=0.0, yaw=0.0, roll=0.0):
    angles = np.radians([pitch, yaw, roll])
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def channel(pose, name):
    neutral = SHOWN if name.endswith(".size") else (0, 0) if name == "floor" else (0, 0, 0)
    return np.array(pose.get(name, neutral), float)


def on_floor(height=0.0):
    return {"floor": (1, height)}


def layered(pose, **extra):
    """The pose with further angles added to some joints."""
    return pose | {joint: channel(pose, joint) + angles for joint, angles in extra.items()}


def mirrored(pose):
    """The pose with left and right exchanged."""
    result = {}
    for name in pose:
        joint, dot, kind = name.partition(".")
        other = joint[:-1] + {"L": "R", "R": "L"}.get(joint[-1], joint[-1])
        flip = 1 if name == "floor" else {"": (1, -1, -1), "move": (-1, 1, 1), "size": 1}[kind]
        result[other + dot + kind] = channel(pose, name) * flip
    return result


def wave(t, cycles=1, phase=0.0):
    return np.sin(2 * np.pi * (t * cycles + phase))


def ramp(value, low, high):
    """Eases from 0 at `low` to 1 at `high`."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def _slopes(times, values, loop):
    """Tangents that never overshoot a key, so a held pose really holds."""
    steps = np.diff(values, axis=0) / np.diff(times)[:, None]
    still = np.zeros_like(steps[:1])
    before = np.concatenate([steps[-1:] if loop else still, steps])
    after = np.concatenate([steps, steps[:1] if loop else still])
    agree = before * after > 0
    return np.where(agree, 2 * before * after / np.where(agree, before + after, 1), 0)


def keyed(keys, loop=False):
    """A motion (a function from 0..1 to a pose) through {time: pose}. A loop returns to its first key."""
    keys = keys | {1: keys[0]} if loop else keys
    times = np.array(list(keys), float)
    tracks = {}
    for name in sorted({name for pose in keys.values() for name in pose}):
        values = np.array([channel(pose, name) for pose in keys.values()])
        tracks[name] = values, _slopes(times, values, loop)

    def motion(t):
        t = t % 1 if loop else np.clip(t, times[0], times[-1])
        i = min(np.searchsorted(times, t, side="right") - 1, len(times) - 2)
        span = times[i + 1] - times[i]
        u = (t - times[i]) / span
        ease, leave, arrive = u * u * (3 - 2 * u), span * u * (1 - u) ** 2, span * u * u * (u - 1)
        return {
            name: v[i] + (v[i + 1] - v[i]) * ease + m[i] * leave + m[i + 1] * arrive for name, (v, m) in tracks.items()
        }

    return motion


def blinking(motion, *moments, width=0.04):
    """The motion with the eyes shut briefly at each moment."""

    def blinked(t):
        shut = max(1 - ramp(abs(t - moment), width * 0.3, width) for moment in moments)
        pose = motion(t)
        return pose | {"eyes.size": channel(pose, "eyes.size") * (1, 1 - 0.92 * shut, 1)}

    return blinked


@dataclass
class Clip:
    seconds: float
    motion: Callable
    loop: bool = False

    def times(self):
        return np.linspace(0, 1, max(round(self.seconds * FPS), 12) + 1)


class Rig:
    """Joints as {name: (parent, rest position)}, parents first. At rest no joint is turned."""

    def __init__(self, joints):
        self.names = list(joints)
        self.parents = [self.names.index(parent) if parent else None for parent, _ in joints.values()]
        self.rest = np.array([position for _, position in joints.values()], float)

    def __getitem__(self, name):
        return self.rest[self.names.index(name)]

    def local_transforms(self, pose):
        """(translation, rotation matrix, scale) of every joint in its parent's space."""
        return [
            (
                rest - (0 if parent is None else self.rest[parent]) + channel(pose, name + ".move"),
                rotation(*channel(pose, name)),
                channel(pose, name + ".size"),
            )
            for name, parent, rest in zip(self.names, self.parents, self.rest)
        ]

    def skinning_matrices(self, pose):
        world = []
        for parent, (translation, turn, scale) in zip(self.parents, self.local_transforms(pose)):
            local = np.identity(4)
            local[:3, :3], local[:3, 3] = turn * scale, translation
            world.append(local if parent is None else world[parent] @ local)
        matrices = np.array(world)
        matrices[:, :3, 3] -= np.einsum("jab,jb->ja", matrices[:, :3, :3], self.rest)
        return matrices
