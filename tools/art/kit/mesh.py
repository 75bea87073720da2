"""A mesh under construction, and the shapes that can be added to it."""
import math
from contextlib import contextmanager

from mathutils import Matrix, Vector

from .colour import rgb

AXES = {"x": Vector((1, 0, 0)), "y": Vector((0, 1, 0)), "z": Vector((0, 0, 1))}


class Face:
    """Corners run so that cross(b - a, c - a) points outwards."""

    __slots__ = ("indices", "colours", "glow", "smooth")

    def __init__(self, indices, colours, glow, smooth):
        self.indices, self.colours, self.glow, self.smooth = indices, colours, glow, smooth


def polygon_normal(points):
    normal = Vector()
    for second, third in zip(points[1:], points[2:]):
        normal += (second - points[0]).cross(third - points[0])
    return normal.normalized()


def centroid(points):
    return sum(points, Vector()) / len(points)


class Mesh:
    """Wherever a colour is asked for, a function from the local point to a colour will do too."""

    def __init__(self):
        self.points = []
        self.weights = []
        self.faces = []
        self._matrix = Matrix()
        self._mirrored = False
        self._glow = False
        self._bone = None

    @contextmanager
    def at(self, position=(0, 0, 0), rx=0, ry=0, rz=0, scale=1, glow=None, bone=None):
        """Places what is added inside the block. Angles are degrees, applied z, x, y; ry=90 turns +z to +x.

        A negative scale mirrors. `glow` makes faces unlit. `bone` is a bone's name, or a function from the
        model-space point to {bone: weight}.
        """
        saved = self._matrix, self._mirrored, self._glow, self._bone
        factors = (scale,) * 3 if isinstance(scale, (int, float)) else scale
        local = Matrix.Translation(position)
        for angle, axis in ((ry, "Y"), (rx, "X"), (rz, "Z")):
            if angle:
                local = local @ Matrix.Rotation(math.radians(angle), 4, axis)
        self._matrix = self._matrix @ local @ Matrix.Diagonal((*factors, 1))
        self._mirrored = self._matrix.determinant() < 0
        self._glow = self._glow if glow is None else glow
        self._bone = bone or self._bone
        try:
            yield self
        finally:
            self._matrix, self._mirrored, self._glow, self._bone = saved

    def glowing(self, glow=True):
        return self.at(glow=glow)

    def corners(self, face):
        return [self.points[index] for index in face.indices]

    def triangle_count(self):
        return sum(len(face.indices) - 2 for face in self.faces)

    def add(self, points, faces, colour, smooth=False):
        """Adds raw geometry; `colour` may also be a list with one colour for each face."""
        base = len(self.points)
        for point in points:
            placed = self._matrix @ Vector(point)
            self.points.append(placed)
            self.weights.append(self._bone(placed) if callable(self._bone) else self._bone and {self._bone: 1.0})
        for number, face in enumerate(faces):
            order = face[::-1] if self._mirrored else face
            paint = colour[number] if isinstance(colour, list) else colour
            colours = [rgb(paint(Vector(points[i]))) for i in order] if callable(paint) else [rgb(paint)] * len(order)
            self.faces.append(Face([base + i for i in order], colours, self._glow, smooth))

    def polygon(self, points, colour, facing=None, both_sides=False):
        """One flat face, turned towards `facing` if that is given."""
        order = list(range(len(points)))
        if facing and polygon_normal([Vector(p) for p in points]).dot(Vector(facing)) < 0:
            order.reverse()
        self.add(points, [order], colour)
        if both_sides:
            # A hair apart, so that rays can tell the two sides from one another.
            behind = polygon_normal([Vector(points[i]) for i in order]) * -0.002
            self.add([Vector(p) + behind for p in points], [order[::-1]], colour)

    def grid(self, origin, across, along, cuts, colour, facing):
        """A parallelogram cut into cuts[0] by cuts[1] quads."""
        origin, across, along = Vector(origin), Vector(across), Vector(along)
        columns, rows = cuts
        points = [origin + across * (i / columns) + along * (j / rows)
                  for j in range(rows + 1) for i in range(columns + 1)]
        step = 1 if across.cross(along).dot(Vector(facing)) > 0 else -1
        starts = [j * (columns + 1) + i for j in range(rows) for i in range(columns)]
        self.add(points, [[a, a + 1, a + columns + 2, a + columns + 1][::step] for a in starts], colour)

    def convex(self, points, faces, colour, smooth=False):
        """Like `add` for a convex body, whose faces may be wound either way."""
        points = [Vector(p) for p in points]
        middle = centroid(points)

        def outwards(face):
            corners = [points[i] for i in face]
            return face if polygon_normal(corners).dot(centroid(corners) - middle) >= 0 else face[::-1]

        self.add(points, [outwards(list(face)) for face in faces], colour, smooth)

    def box(self, centre, size, colour, bevel=0, taper=1, skip="", smooth=False):
        """`taper` scales the top (a number or (x, z)); `skip` names sides to leave out, such as "-y +z"."""
        half = [extent / 2 for extent in size]
        top_x, top_z = (taper, taper) if isinstance(taper, (int, float)) else taper
        signs = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
        bevel = min(bevel, min(half) * 0.98)
        points, index = [], {}
        for sign in signs:
            for axis in range(3):
                if bevel or axis == 0:
                    x, y, z = (sign[k] * (half[k] - (0 if k == axis else bevel)) for k in range(3))
                    rise = (y / half[1] + 1) / 2
                    points.append((centre[0] + x * (1 + (top_x - 1) * rise), centre[1] + y,
                                   centre[2] + z * (1 + (top_z - 1) * rise)))
                index[sign, axis] = len(points) - 1

        def corner(axis, *values):
            return tuple(values[(k - axis) % 3] for k in range(3))

        faces, loop = [], ((-1, -1), (1, -1), (1, 1), (-1, 1))
        for axis in range(3):
            for side in (-1, 1):
                if "-+"[side > 0] + "xyz"[axis] not in skip:
                    faces.append([index[corner(axis, side, u, v), axis] for u, v in loop])
            for u, v in loop if bevel else ():
                low, high = corner(axis, -1, u, v), corner(axis, 1, u, v)
                first, second = (axis + 1) % 3, (axis + 2) % 3
                faces.append([index[low, first], index[high, first], index[high, second], index[low, second]])
        if bevel:
            faces += [[index[sign, axis] for axis in range(3)] for sign in signs]
        self.convex(points, faces, colour, smooth)

    def loft(self, rings, colour, smooth=False, caps=(True, True)):
        """Skins rings of equally many points. A list of colours gives one for each band."""
        rings = [[Vector(p) for p in ring] for ring in rings]
        count = len(rings[0])
        if sum((polygon_normal(a) + polygon_normal(b)).dot(centroid(b) - centroid(a))
               for a, b in zip(rings, rings[1:])) < 0:
            rings = [ring[::-1] for ring in rings]
        bands = colour if isinstance(colour, list) else [colour] * (len(rings) - 1)
        points, numbers = [], []
        for ring in rings:
            pointed = all((p - ring[0]).length < 1e-6 for p in ring)
            numbers.append([len(points) + (0 if pointed else i) for i in range(count)])
            points += ring[:1] if pointed else ring
        faces, colours = [], []
        for low, high, paint in zip(numbers, numbers[1:], bands):
            for i in range(count):
                face = list(dict.fromkeys((low[i], low[(i + 1) % count], high[(i + 1) % count], high[i])))
                if len(face) > 2:
                    faces.append(face)
                    colours.append(paint)
        self.add(points, faces, colours, smooth)
        for wanted, end, step in ((caps[0], 0, -1), (caps[1], -1, 1)):
            if wanted and len(set(numbers[end])) > 2:
                self.polygon(rings[end][::step], bands[end])

    def lathe(self, base, profile, colour, sides=12, smooth=True, caps=(True, True)):
        """Spins (radius, height) pairs, listed from the bottom up, round the upright through `base`."""
        angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
        rings = [[(base[0] + radius * math.sin(a), base[1] + height, base[2] + radius * math.cos(a)) for a in angles]
                 for radius, height in profile]
        self.loft(rings, colour, smooth, caps)

    def tube(self, path, radius, colour, sides=6, smooth=True, caps=(True, True)):
        """A pipe along `path`; `radius` is one number or one for each point."""
        path = [Vector(p) for p in path]
        radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
        angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
        across = AXES["x"] if abs((path[1] - path[0]).normalized().x) < 0.9 else AXES["z"]
        rings = []
        for i, (point, size) in enumerate(zip(path, radii)):
            ahead = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
            across = (across - ahead * across.dot(ahead)).normalized()
            up = ahead.cross(across)
            rings.append([point + (across * math.cos(a) + up * math.sin(a)) * size for a in angles])
        self.loft(rings, colour, smooth, caps)

    def cylinder(self, start, end, radius, colour, sides=10, end_radius=None, smooth=True, caps=(True, True)):
        self.tube([start, end], [radius, radius if end_radius is None else end_radius], colour, sides, smooth, caps)

    def sphere(self, centre, radius, colour, sides=12, rings=7, smooth=True):
        """`radius` is one number or (x, y, z)."""
        angles = [math.pi * i / rings for i in range(rings + 1)]
        with self.at(centre, scale=radius):
            self.lathe((0, 0, 0), [(math.sin(a), -math.cos(a)) for a in angles], colour, sides, smooth)

    def torus(self, centre, radius, thickness, colour, sides=12, tube_sides=5, smooth=True):
        """A ring lying flat round the upright through `centre`."""
        points = []
        for i in range(sides):
            for j in range(tube_sides):
                around, through = 2 * math.pi * i / sides, 2 * math.pi * j / tube_sides
                reach = radius + thickness * math.cos(through)
                points.append(Vector(centre) + Vector(
                    (reach * math.sin(around), thickness * math.sin(through), reach * math.cos(around))))
        faces = [[(i + di) % sides * tube_sides + (j + dj) % tube_sides for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1))]
                 for i in range(sides) for j in range(tube_sides)]
        self.add(points, faces, colour, smooth)

    def extrude(self, outline, start, end, colour, axis="z", cuts=1, caps=(True, True), smooth=False):
        """Pushes a 2D outline along an axis. Its pairs are (x, y) for "z", (z, y) for "x" and (x, z) for "y"."""
        def place(u, v, depth):
            return {"z": (u, v, depth), "x": (depth, v, u), "y": (u, depth, v)}[axis]

        depths = [start + (end - start) * i / cuts for i in range(cuts + 1)]
        self.loft([[place(u, v, depth) for u, v in outline] for depth in depths], colour, smooth, caps)
