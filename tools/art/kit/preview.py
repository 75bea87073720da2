"""Quick pictures of the Blender scene, shaded the way the game shades. Needs no display.

    sheet("/tmp/look.png", [shot((0, 1, 3), (0, 0.6, 0), fov=30), shot((3, 1, 0), (0, 0.6, 0), fov=30)])
"""
import math
import tempfile
from pathlib import Path

import bpy
import numpy

from .colour import linear
from .scene import COLOUR_LAYER, to_blender

STUDIO = {
    "skyTop": "#5aa9e6", "skyHorizon": "#d9eef7", "fogColour": "#d9eef7", "fogStart": 500, "fogEnd": 600,
    "sunDirection": [0.4, -0.8, -0.45], "sunColour": "#c8bfa8", "skyFill": "#b4bfd2", "groundFill": "#968a7c",
}


class Graph:
    """Shorthand for wiring shader nodes."""

    def __init__(self, tree):
        self.tree = tree
        tree.nodes.clear()

    def node(self, kind, *inputs, **properties):
        made = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in properties.items():
            setattr(made, name, value)
        for socket, value in zip(made.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, socket)
            else:
                socket.default_value = value
        return made.outputs

    def blend(self, amount, first, second, mode="MIX"):
        colours = [(*linear(c), 1) if isinstance(c, str) else c for c in (first, second)]
        return self.node("MixRGB", amount, *colours, blend_type=mode)[0]

    def ramp(self, value, low, high):
        return self.node("MapRange", value, low, high)[0]

    def dot(self, vector, direction):
        return self.node("VectorMath", vector, direction, operation="DOT_PRODUCT")["Value"]


def game_material(look, glow, fog):
    made = bpy.data.materials.new("preview")
    made.use_nodes = True
    graph = Graph(made.node_tree)
    geometry = graph.node("NewGeometry")
    colour = graph.node("VertexColor", layer_name=COLOUR_LAYER)[0]
    if not glow:
        upwards = graph.ramp(graph.dot(geometry["Normal"], (0, 0, 1)), -1, 1)
        sunlit = graph.ramp(graph.dot(geometry["Normal"], -to_blender(look["sunDirection"]).normalized()), 0, 1)
        light = graph.blend(sunlit, graph.blend(upwards, look["groundFill"], look["skyFill"]), look["sunColour"], "ADD")
        colour = graph.blend(1, colour, light, "MULTIPLY")
    if fog:
        depth = graph.ramp(graph.node("CameraData")["View Distance"], look["fogStart"], look["fogEnd"])
        colour = graph.blend(depth, colour, look["fogColour"])
    culled = graph.node("MixShader", geometry["Backfacing"], graph.node("Emission", colour)[0],
                        graph.node("BsdfTransparent")[0])
    graph.node("OutputMaterial", culled[0])
    return made


def paint_sky(look):
    world = bpy.context.scene.world
    world.use_nodes = True
    graph = Graph(world.node_tree)
    height = graph.ramp(graph.dot(graph.node("TexCoord")["Generated"], (0, 0, 1)), 0, 0.45)
    graph.node("OutputWorld", graph.node("Background", graph.blend(height, look["skyHorizon"], look["skyTop"]))[0])


def shot(eye, target, fov=75, size=(360, 640), look=None):
    """Renders from a game-space pose and returns the pixels. Objects with a true "no_fog" property get no fog."""
    look, scene = look or STUDIO, bpy.context.scene
    paint_sky(look)
    shaders = {(glow, fog): game_material(look, glow, fog) for glow in (False, True) for fog in (False, True)}
    slots = [(item, slot, slot.material) for item in scene.objects for slot in item.material_slots]
    for item, slot, original in slots:
        slot.material = shaders[original.name.startswith("glow"), not item.get("no_fog")]
    camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    camera.data.sensor_fit, camera.data.angle_y = "VERTICAL", math.radians(fov)
    camera.location = to_blender(eye)
    camera.rotation_euler = (to_blender(target) - camera.location).to_track_quat("-Z", "Y").to_euler()
    scene.camera = camera
    scene.render.engine, scene.view_settings.view_transform = "CYCLES", "Standard"
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.filter_width = 4, False, 1.0
    scene.cycles.max_bounces, scene.cycles.transparent_max_bounces = 0, 32
    scene.render.resolution_x, scene.render.resolution_y = size
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = str(Path(folder) / "shot.png")
        bpy.ops.render.render(write_still=True)
        image = bpy.data.images.load(scene.render.filepath)
        pixels = numpy.empty(size[0] * size[1] * 4, numpy.float32)
        image.pixels.foreach_get(pixels)
    bpy.data.images.remove(image)
    bpy.data.objects.remove(camera)
    for _, slot, original in slots:
        slot.material = original
    return pixels.reshape(size[1], size[0], 4)


def sheet(path, shots, columns=None):
    """Saves equally sized shots as one picture, in rows from the top left."""
    columns = columns or len(shots)
    shots = list(shots) + [numpy.ones_like(shots[0])] * (-len(shots) % columns)
    rows = [numpy.hstack(shots[i:i + columns]) for i in range(0, len(shots), columns)]
    pixels = numpy.vstack(rows[::-1])
    image = bpy.data.images.new("sheet", pixels.shape[1], pixels.shape[0])
    image.pixels.foreach_set(pixels.ravel())
    image.filepath_raw, image.file_format = str(path), "PNG"
    image.save()
