"""Modelling kit shared by the model generators. Everything is in game space: +x right, +y up, +z ahead.

    mesh = Mesh()
    mesh.box((0, 0.5, 0), (1, 1, 1), "#d94f30", bevel=0.08)
    with mesh.at((0, 1.2, 0), ry=30, glow=True):
        mesh.sphere((0, 0, 0), 0.2, "#ffe9a0")
    bake_occlusion(mesh, distance=0.6, ground=0)
    export_glb("props/example", [to_object(mesh, "example")])
"""
from .colour import mix, rgb, shade
from .mesh import Mesh
from .occlusion import bake_occlusion
from .scene import ASSETS, clear_scene, export_glb, requested_names, save_model, to_blender, to_object

__all__ = [
    "ASSETS", "Mesh", "bake_occlusion", "clear_scene", "export_glb", "mix", "requested_names", "rgb", "save_model",
    "shade", "to_blender", "to_object",
]
