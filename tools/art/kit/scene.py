"""From a `Mesh` to a Blender object, and from objects to a model file."""
import sys
from pathlib import Path

import bpy
from mathutils import Vector

from .colour import linear

ASSETS = Path(__file__).resolve().parents[3] / "assets"
COLOUR_LAYER = "Color"


def requested_names():
    """The arguments after "--" on Blender's command line."""
    return sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []


def to_blender(point):
    return Vector((-point[0], -point[2], point[1]))


def clear_scene():
    data = bpy.data
    for collection in (data.objects, data.meshes, data.armatures, data.actions, data.materials, data.cameras):
        for item in list(collection):
            collection.remove(item)


def material(glow):
    """The game draws a material with any emission unlit."""
    name = "glow" if glow else "lit"
    if name not in bpy.data.materials:
        made = bpy.data.materials.new(name)
        made.use_nodes = made.use_backface_culling = True
        shader = made.node_tree.nodes["Principled BSDF"]
        shader.inputs["Base Color"].default_value = (1, 1, 1, 1)
        shader.inputs["Emission"].default_value = (1, 1, 1, 1) if glow else (0, 0, 0, 1)
    return bpy.data.materials[name]


def to_object(mesh, name):
    """Links the mesh into the scene, with a vertex group for each bone that it names."""
    data = bpy.data.meshes.new(name)
    # Game space is a mirror image of Blender's, so every face is wound the other way.
    data.from_pydata([to_blender(p) for p in mesh.points], [], [face.indices[::-1] for face in mesh.faces])
    kinds = sorted({face.glow for face in mesh.faces})
    for glow in kinds:
        data.materials.append(material(glow))
    data.polygons.foreach_set("material_index", [kinds.index(face.glow) for face in mesh.faces])
    data.polygons.foreach_set("use_smooth", [face.smooth for face in mesh.faces])
    layer = data.color_attributes.new(COLOUR_LAYER, "BYTE_COLOR", "CORNER")
    layer.data.foreach_set("color", [c for face in mesh.faces for colour in face.colours[::-1]
                                     for c in (*linear(colour), 1)])
    data.color_attributes.active_color = layer
    data.color_attributes.render_color_index = 0
    made = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(made)
    for index, weights in enumerate(mesh.weights):
        for bone, weight in (weights or {}).items():
            group = made.vertex_groups.get(bone) or made.vertex_groups.new(name=bone)
            group.add([index], weight, "REPLACE")
    return made


def mend_corner_colours():
    """Blender 3.4's exporter looks corner colours up by vertex number, which scrambles them."""
    from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator

    original = PrimitiveCreator._PrimitiveCreator__get_color_attribute

    def by_corner(creator, attribute):
        vertices = creator.dots["vertex_index"].copy()
        if attribute["blender_domain"] == "CORNER":
            creator.dots["vertex_index"] = range(len(vertices))
        original(creator, attribute)
        creator.dots["vertex_index"] = vertices

    PrimitiveCreator._PrimitiveCreator__get_color_attribute = by_corner


if bpy.app.version[:2] == (3, 4):
    mend_corner_colours()


def export_glb(name, objects, **options):
    """Writes assets/models/<name>.glb; each NLA track's name becomes a clip. `options` go to the exporter."""
    path = ASSETS / "models" / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    for item in bpy.context.scene.objects:
        item.select_set(item in objects)
    settings = {"export_format": "GLB", "use_selection": True, "export_texcoords": False, "export_colors": True}
    bpy.ops.export_scene.gltf(filepath=str(path), **{**settings, **options})
    return path


def save_model(name, mesh):
    """Writes a still model made of one mesh."""
    clear_scene()
    export_glb(name, [to_object(mesh, name.rsplit("/", 1)[-1])])
    print(f"model {name}: {mesh.triangle_count()} triangles")
