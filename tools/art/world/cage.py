"""The Sorrik's cage on its stand. The cage is a node of its own, which the "Fall" clip knocks to the ground."""
import math

import bpy

from kit import Mesh, bake_occlusion, clear_scene, export_glb, to_blender, to_object

BRASS, TEAL, WOOD = "#f5c33b", "#16918f", "#8a5630"
STAND_HEIGHT, RADIUS, PERCH = 0.7, 0.36, 0.14
FRAME_RATE = 30
# (seconds, position, degrees tipped towards +z)
CLIPS = {
    "Idle": ((0, (0, STAND_HEIGHT, 0), 0), (1, (0, STAND_HEIGHT, 0), 0)),
    "Fall": ((0, (0, STAND_HEIGHT, 0), 0), (0.1, (0.05, 0.84, 0.15), 18), (0.2, (0.1, 0.86, 0.33), 42),
             (0.3, (0.15, 0.7, 0.5), 68), (0.4, (0.2, 0.38, 0.64), 94), (0.53, (0.26, 0.52, 0.74), 84),
             (0.67, (0.3, 0.38, 0.82), 95), (0.8, (0.32, 0.41, 0.85), 90), (1, (0.33, 0.38, 0.86), 93)),
}


def stand():
    mesh = Mesh()
    profile = [(0.3, 0), (0.28, 0.06), (0.08, 0.14), (0.06, 0.3), (0.12, 0.4), (0.06, 0.5), (0.1, 0.62), (0.3, 0.66),
               (0.3, STAND_HEIGHT)]
    mesh.lathe((0, 0, 0), profile, [WOOD, WOOD, WOOD, BRASS, BRASS, WOOD, WOOD, WOOD], 12, False)
    bake_occlusion(mesh, 0.3, ground=0)
    return mesh


def cage():
    mesh = Mesh()
    mesh.lathe((0, 0, 0), [(RADIUS - 0.04, 0), (RADIUS + 0.03, 0.03), (RADIUS + 0.03, 0.08)], [BRASS, TEAL], 14, False)
    bar = [(0, y, RADIUS * reach) for reach, y in ((1, 0.08), (1, 0.62), (0.85, 0.78), (0.5, 0.9), (0.1, 0.96))]
    for heading in range(0, 360, 36):
        with mesh.at(ry=heading):
            mesh.tube(bar, 0.011, BRASS, 4, caps=(False, False))
    mesh.torus((0, 0.62, 0), RADIUS, 0.018, BRASS, 14, 4)
    mesh.lathe((0, 0.88, 0), [(0.21, 0), (0.14, 0.08), (0.03, 0.13), (0, 0.18)], TEAL, 10)
    with mesh.at((0, 1.1, 0), rz=90):
        mesh.torus((0, 0, 0), 0.055, 0.013, BRASS, 8, 4)
    mesh.cylinder((0, PERCH - 0.018, -RADIUS), (0, PERCH - 0.018, RADIUS), 0.018, WOOD, 5)
    return mesh


def add_clip(item, name, keys):
    animation = item.animation_data_create()
    animation.action = bpy.data.actions.new(name)
    for seconds, position, tip in keys:
        item.location, item.rotation_euler = to_blender(position), (math.radians(tip), 0, 0)
        for channel in ("location", "rotation_euler"):
            item.keyframe_insert(channel, frame=round(seconds * FRAME_RATE))
    track = animation.nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, animation.action)
    animation.action = None


def build():
    clear_scene()
    bpy.context.scene.render.fps = FRAME_RATE
    bpy.context.scene.frame_set(0)
    base, top = to_object(stand(), "stand"), to_object(cage(), "cage")
    for name, keys in CLIPS.items():
        add_clip(top, name, keys)
    top.location, top.rotation_euler = to_blender((0, STAND_HEIGHT, 0)), (0, 0, 0)
    export_glb("street/cage", [base, top], use_selection=False)
