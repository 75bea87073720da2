"""Paints features on the front of an egg-shaped head, as thin layers of geometry."""
from math import cos, pi, radians, sin, sqrt

from kit.mesh import polygon_normal
from mathutils import Vector

INK = "#23130f"
WHITE = "#ffffff"


def ellipse(x, y, width, height, sides=12):
    return [(x + width * cos(2 * pi * i / sides), y + height * sin(2 * pi * i / sides)) for i in range(sides)]


def arc(x, y, width, height, start, end, steps=6):
    angles = [radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    return [(x + width * cos(a), y + height * sin(a)) for a in angles]


class FacePainter:
    """Coordinates are (x, y) from the middle of the head; a higher layer lies on top."""

    def __init__(self, mesh, centre, radii, layer_gap=0.003):
        self.mesh, self.centre, self.radii, self.layer_gap = mesh, Vector(centre), radii, layer_gap

    def point(self, x, y, layer=0):
        width, height, depth = self.radii
        z = depth * sqrt(max(1 - (x / width) ** 2 - (y / height) ** 2, 0))
        return self.centre + Vector((x, y, z + layer * self.layer_gap))

    def patch(self, outline, colour, layer):
        middle = [sum(values) / len(outline) for values in zip(*outline)]
        count = len(outline)
        self._add(outline + [middle], [[i, (i + 1) % count, count] for i in range(count)], colour, layer)

    def mask(self, outline, colour, layer):
        """A patch so large that it needs an inner ring to follow the head."""
        x, y = (sum(values) / len(outline) for values in zip(*outline))
        count = len(outline)
        inner = [((u + x) / 2, (v + y) / 2) for u, v in outline]
        faces = [[i, (i + 1) % count, count + (i + 1) % count, count + i] for i in range(count)]
        faces += [[count + i, count + (i + 1) % count, 2 * count] for i in range(count)]
        self._add(outline + inner + [(x, y)], faces, colour, layer)

    def stroke(self, path, width, colour, layer):
        """A brush stroke that thins towards both ends."""
        path, edges = [Vector(p) for p in path], []
        for i, point in enumerate(path):
            along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
            across = along.orthogonal() * width / 2 * (0.45 + 0.55 * sin(pi * i / (len(path) - 1)))
            edges += [point + across, point - across]
        self._add(edges, [[i, i + 1, i + 3, i + 2] for i in range(0, len(edges) - 2, 2)], colour, layer)

    def eye(self, x, y, width, height, iris, layer=1, sides=12):
        inward = x - width * 0.13 * (1 if x > 0 else -1)
        self.patch(ellipse(x, y, width, height, sides), WHITE, layer)
        self.patch(ellipse(inward, y, width * 0.72, height * 0.76, sides), iris, layer + 1)
        self.patch(ellipse(inward, y + height * 0.05, width * 0.5, height * 0.54, sides - 2), INK, layer + 2)
        self.patch(ellipse(inward + width * 0.25, y + height * 0.34, width * 0.23, width * 0.23, 6), WHITE, layer + 3)

    def _add(self, outline, faces, colour, layer):
        points = [self.point(x, y, layer) for x, y in outline]
        faces = [face if polygon_normal([points[i] for i in face]).z > 0 else face[::-1] for face in faces]
        self.mesh.add(points, faces, colour, smooth=True)
