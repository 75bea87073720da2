"""Ambient occlusion, baked into a mesh's corner colours."""
import math

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .colour import rgb
from .mesh import polygon_normal

GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


def hemisphere(count):
    """Evenly spread, cosine-weighted directions round +z."""
    spreads = [math.sqrt((i + 0.5) / count) for i in range(count)]
    return [Vector((r * math.cos(i * GOLDEN_ANGLE), r * math.sin(i * GOLDEN_ANGLE), math.sqrt(1 - r * r)))
            for i, r in enumerate(spreads)]


def ray_tree(mesh, ground=None, offsets=((0, 0, 0),)):
    """The mesh, repeated at each offset, over an endless floor at height `ground`."""
    points, faces = [], []
    for offset in map(Vector, offsets):
        faces += [[len(points) + i for i in face.indices] for face in mesh.faces]
        points += [point + offset for point in mesh.points]
    if ground is not None:
        faces.append(list(range(len(points), len(points) + 4)))
        points += [Vector((x, ground, z)) for x, z in ((-500, -500), (500, -500), (500, 500), (-500, 500))]
    return BVHTree.FromPolygons(points, faces)


def corner_normals(mesh):
    """For each face, the normal at each of its corners."""
    flat = [polygon_normal(mesh.corners(face)) for face in mesh.faces]
    shared = {}
    for face, normal in zip(mesh.faces, flat):
        for index in face.indices if face.smooth else ():
            shared[index] = shared.get(index, Vector()) + normal
    return [[shared[i].normalized() if face.smooth else normal for i in face.indices]
            for face, normal in zip(mesh.faces, flat)]


def bake_occlusion(mesh, distance=1.0, strength=0.6, ground=None, rays=24, tint="#2a2440", tree=None):
    """Darkens corners towards `tint` by how much lies within `distance` of them. Glowing faces stay as they are."""
    tree = tree or ray_tree(mesh, ground)
    directions, dark, known = hemisphere(rays), rgb(tint), {}

    def occlusion(point, normal):
        key = point.to_tuple(3), normal.to_tuple(1)
        if key not in known:
            turn, origin = normal.to_track_quat("Z", "Y"), point + normal * distance * 0.02
            reaches = [tree.ray_cast(origin, turn @ direction, distance)[3] for direction in directions]
            known[key] = sum(1 - (reach / distance) ** 2 for reach in reaches if reach is not None) / rays
        return known[key]

    for face, normals in zip(mesh.faces, corner_normals(mesh)):
        if not face.glow:
            amounts = [strength * occlusion(point, normal) for point, normal in zip(mesh.corners(face), normals)]
            face.colours = [tuple(c * (1 - amount * (1 - d)) for c, d in zip(colour, dark))
                            for colour, amount in zip(face.colours, amounts)]
