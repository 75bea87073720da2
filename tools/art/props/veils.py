"""See-through, unlit models: the shield's bubble and the shadow under a figure."""
from kit import Mesh, clear_scene, export_glb, mix, to_object
from kit.scene import COLOUR_LAYER


def save_veil(name, mesh, opacity):
    """`opacity` maps a game-space point to its alpha."""
    clear_scene()
    model = to_object(mesh, name)
    model.data.materials[0].blend_method = "BLEND"
    for corner, entry in zip(model.data.loops, model.data.color_attributes[COLOUR_LAYER].data):
        entry.color[3] = opacity(mesh.points[corner.vertex_index])
    export_glb(f"pickups/{name}", [model])


def shield_bubble(name):
    """Its poles lie along the run camera's line of sight, so the rim is bright and the runner stays clear."""
    mesh, radius, towards_camera = Mesh(), 0.78, (0, 0.42, -0.91)

    def rim(point):
        return (1 - min(abs(point.dot(towards_camera)) / radius, 1)) ** 1.6

    with mesh.at(rx=-65, glow=True):
        mesh.sphere((0, 0, 0), radius, lambda point: mix("#c4f6ff", "#38b6ff", min(abs(point.y) * 2, 1)), 24, 12)
    save_veil(name, mesh, lambda point: 0.08 + 0.85 * rim(point))


def blob_shadow(name):
    mesh = Mesh()
    with mesh.glowing():
        mesh.lathe((0, 0, 0), [(0.42, 0), (0.24, 0.0005), (0, 0.001)], "#1c1430", sides=16, caps=(False, False))
    save_veil(name, mesh, lambda point: 0 if point.length > 0.4 else 0.36 if point.length > 0.2 else 0.48)
