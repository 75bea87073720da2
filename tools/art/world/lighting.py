"""Light baked into scenery, and the trimming of faces that the camera never sees."""
from mathutils import Vector

from kit import bake_occlusion, mix, rgb
from kit.mesh import polygon_normal
from kit.occlusion import corner_normals, hemisphere, ray_tree

from .street import TILE

SHADOW_TINT = "#b9bbdc"
SUN_SOFTNESS = 0.16
CAMERA_REACH = [Vector((x, y, z)) for x in (-1.6, 1.6) for y in (2.6, 11.5) for z in (-3, -45)]


def multiply(colour, light):
    return tuple(min(1.0, c * amount) for c, amount in zip(colour, light))


def clear_of_joins(point):
    """0 at a tile's ends, where shadows would not match those of an unknown neighbour, and 1 further in."""
    return min(1.0, abs(point.z - TILE * round(point.z / TILE)) / 3)


def bake_sun_shadows(mesh, tree, sun_direction):
    to_sun = -Vector(sun_direction).normalized()
    turn = to_sun.to_track_quat("Z", "Y")
    rays = [(to_sun + turn @ Vector((d.x, d.y, 0)) * SUN_SOFTNESS).normalized() for d in hemisphere(10)]

    def light(point, normal):
        facing = min(1.0, normal.dot(to_sun) * 2)
        if facing <= 0:
            return 1, 1, 1
        blocked = sum(tree.ray_cast(point + normal * 0.08, ray, 30)[0] is not None for ray in rays) / len(rays)
        return mix("#ffffff", SHADOW_TINT, blocked * facing * clear_of_joins(point))

    for face, normals in zip(mesh.faces, corner_normals(mesh)):
        if not face.glow:
            face.colours = [multiply(colour, light(point, normal))
                            for colour, point, normal in zip(face.colours, mesh.corners(face), normals)]


def bake_lamps(mesh, lamps, colour, reach, ambient=(1, 1, 1), unlit=False):
    """Adds pools of light round each lamp. With `unlit`, that is all the light the faces will get."""
    colour, lamps = rgb(colour), [Vector(lamp) for lamp in lamps]

    def light(point, normal):
        total = 0
        for lamp in lamps:
            offset = lamp - point
            if offset.length < reach:
                total += (1 - offset.length / reach) ** 2 * (0.45 + 0.55 * max(0, normal.dot(offset.normalized())))
        base = 1 + 0.14 * normal.y - 0.1 * abs(normal.z) if unlit else 1
        return [a * base + c * total * 1.5 for a, c in zip(ambient, colour)]

    for face, normals in zip(mesh.faces, corner_normals(mesh)):
        if not face.glow:
            face.colours = [multiply(paint, light(point, normal))
                            for paint, point, normal in zip(face.colours, mesh.corners(face), normals)]
            face.glow = unlit


def drop_unseen(mesh):
    """During a run the camera is always over the road and behind what it sees."""
    def seen(face):
        corners = mesh.corners(face)
        normal = polygon_normal(corners)
        return any(normal.dot(Vector((eye.x, eye.y, corners[0].z + eye.z)) - corners[0]) > 0 for eye in CAMERA_REACH)

    mesh.faces = [face for face in mesh.faces if seen(face)]


def bake_daylight(mesh, look, tree=None, trim=True):
    tree = tree or ray_tree(mesh)
    if trim:
        drop_unseen(mesh)
    bake_occlusion(mesh, distance=1.6, strength=0.36, rays=16, tint="#40305a", tree=tree)
    bake_sun_shadows(mesh, tree, look["sunDirection"])
