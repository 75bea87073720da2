"""Binds a kit mesh to a rig: posed copies for pictures, and the animated model file."""
import copy

import bpy
import numpy as np
from kit import bake_occlusion, clear_scene, export_glb, to_blender, to_object
from mathutils import Matrix, Vector
from figures.rig import FPS, channel, ramp

TO_BLENDER = np.array([to_blender(axis) for axis in np.identity(3)]).T


def blend_down(*chain, soft=0.035):
    """Weights for (joint, height, joint, height, ..., joint), from the top down."""

    def weights(point):
        result, left = {}, 1.0
        for joint, height in zip(chain[::2], chain[1::2]):
            result[joint] = left * ramp(point.y, height - soft, height + soft)
            left -= result[joint]
        return {joint: share for joint, share in (result | {chain[-1]: left}).items() if share > 0.01}

    return weights


class Figure:
    def __init__(self, mesh, rig):
        self.mesh, self.rig = mesh, rig
        self._points = np.array([(*point, 1) for point in mesh.points])
        self._weights = np.array([[weights.get(name, 0) for name in rig.names] for weights in mesh.weights])
        self._weights /= self._weights.sum(axis=1, keepdims=True)

    def points(self, pose):
        matrices = self._weights @ self.rig.skinning_matrices(pose).reshape(-1, 16)
        return np.einsum("vab,vb->va", matrices.reshape(-1, 4, 4), self._points)[:, :3]

    def settled(self, pose):
        """The pose with its `floor` channel turned into a move of the root."""
        weight, height = channel(pose, "floor")
        if weight == 0:
            return pose
        move = self.rig.names[0] + ".move"
        return pose | {move: channel(pose, move) + (0, weight * (height - self.points(pose)[:, 1].min()), 0)}

    def posed(self, pose):
        """A still mesh in the pose. It shares its faces, and so its colours, with the figure."""
        still = copy.copy(self.mesh)
        still.points = [Vector(point) for point in self.points(self.settled(pose))]
        still.weights = [None] * len(still.points)
        return still

    def bake(self, pose, distance):
        """Bakes occlusion in a pose with the limbs clear of the body."""
        bake_occlusion(self.posed(pose), distance=distance, strength=0.4, rays=48, tint="#6a3c44")

    def save(self, name, clips):
        clear_scene()
        bpy.context.scene.render.fps = FPS
        model = to_object(self.mesh, name.rsplit("/", 1)[-1])
        armature = _armature(self.rig)
        model.parent = armature
        model.modifiers.new("skin", "ARMATURE").object = armature
        curves = {title: self._curves(clip) for title, clip in clips.items()}
        moving = {path for tracks in curves.values() for path, keys in tracks.items() if not _at_rest(path, keys)}
        for title, clip in clips.items():
            _add_clip(armature, title, clip, {path: keys for path, keys in curves[title].items() if path in moving})
        export_glb(name, [armature, model], export_force_sampling=False, export_frame_range=False)
        print(f"model {name}: {self.mesh.triangle_count()} triangles, {len(clips)} clips")

    def _curves(self, clip):
        """{Blender data path: a value for each of the clip's times}"""
        curves = {}
        for t in clip.times():
            pose = self.settled(clip.motion(t))
            for joint, (_, turn, scale) in zip(self.rig.names, self.rig.local_transforms(pose)):
                bone = f'pose.bones["{joint}"].'
                turns = curves.setdefault(bone + "rotation_quaternion", [])
                quaternion = np.array(Matrix(TO_BLENDER @ turn @ TO_BLENDER.T).to_quaternion())
                turns.append(-quaternion if turns and quaternion @ turns[-1] < 0 else quaternion)
                curves.setdefault(bone + "location", []).append(TO_BLENDER @ channel(pose, joint + ".move"))
                curves.setdefault(bone + "scale", []).append(abs(TO_BLENDER) @ scale)
        return {path: np.array(keys) for path, keys in curves.items()}


def _at_rest(path, keys):
    rest = {"location": (0, 0, 0), "rotation_quaternion": (1, 0, 0, 0), "scale": (1, 1, 1)}
    return np.allclose(keys, rest[path.rsplit(".", 1)[1]], atol=1e-5)


def _armature(rig):
    """Every bone points along Blender's y, which makes its own space the same as the model's."""
    armature = bpy.data.objects.new("rig", bpy.data.armatures.new("rig"))
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    bones = armature.data.edit_bones
    for name, parent, position in zip(rig.names, rig.parents, rig.rest):
        bone = bones.new(name)
        bone.head = to_blender(position)
        bone.tail = bone.head + Vector((0, 0.05, 0))
        bone.parent = None if parent is None else bones[rig.names[parent]]
    bpy.ops.object.mode_set(mode="OBJECT")
    armature.animation_data_create()
    return armature


def _add_clip(armature, title, clip, curves):
    action = bpy.data.actions.new(title)
    action.id_root = "OBJECT"
    frames = clip.times() * clip.seconds * FPS
    for path, keys in curves.items():
        kept = [0, -1] if np.allclose(keys, keys[0], atol=1e-5) else slice(None)
        for index, values in enumerate(keys[kept].T):
            points = action.fcurves.new(path, index=index).keyframe_points
            points.add(len(values))
            points.foreach_set("co", np.column_stack([frames[kept], values]).ravel())
            for point in points:
                point.interpolation = "LINEAR"
    track = armature.animation_data.nla_tracks.new()
    track.name = title
    track.strips.new(title, 0, action)
