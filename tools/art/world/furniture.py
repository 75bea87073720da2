"""Street furniture, market goods and boats."""
from mathutils import Vector

from kit import shade

from .architecture import CLOTHS, CREAM, awning
from .nature import bush
from .street import UP, steps

WOOD = "#8a5630"
GOLD = "#f5c33b"
LAMPLIGHT = "#ffe39a"
OPEN = (False, False)
FRUIT = ("#f58a1f", "#e23c34", "#9ccb3b", "#f7d038", "#7a3b23")


def lantern(mesh, base, size=1.0, metal="#27525c", light=LAMPLIGHT):
    with mesh.at(base, scale=size):
        with mesh.glowing():
            mesh.lathe((0, 0, 0), [(0.1, 0), (0.19, 0.34)], light, 6, False, (True, False))
        mesh.lathe((0, 0.34, 0), [(0.25, 0), (0.08, 0.14), (0, 0.32)], metal, 6, False)


def lamp_post(mesh, rng, metal="#27525c", banner=None):
    mesh.lathe((0, 0, 0), [(0.15, 0), (0.06, 0.6), (0.045, 3)], metal, 5, caps=OPEN)
    lantern(mesh, (0, 3, 0), 1.15, metal)
    if banner:
        for top, bottom, colour in ((2.8, 2.68, GOLD), (2.68, 1.95, banner)):
            mesh.polygon([(0.07, top, 0), (0.6, top, 0), (0.6, bottom, 0), (0.07, bottom, 0)], colour, both_sides=True)
        mesh.polygon([(0.07, 1.95, 0), (0.6, 1.95, 0), (0.335, 1.7, 0)], GOLD, both_sides=True)


def jar(mesh, rng, size=1.0):
    colour = rng.choice(("#cf6a3a", "#dd8a4e", "#1d9aa0"))
    with mesh.at(scale=size * rng.uniform(0.85, 1.15)):
        mesh.lathe((0, 0, 0), [(0.13, 0), (0.27, 0.3), (0.25, 0.4), (0.11, 0.58), (0.16, 0.68)],
                   [colour, CREAM, colour, shade(colour, 0.8)], 7, caps=(False, True))


def planter(mesh, rng, colours=("#3fae49", "#e8559a", "#63c043")):
    mesh.box((0, 0.17, 0), (0.55, 0.34, 0.55), "#d9824a", taper=1.2, skip="-y")
    with mesh.at((0, 0.3, 0)):
        bush(mesh, rng, 0.36, colours)


def crate(mesh, rng):
    mesh.box((0, 0.14, 0), (0.52, 0.28, 0.52), "#c9934f", skip="-y")
    mesh.lathe((0, 0.28, 0), [(0.3, 0), (0.18, 0.14), (0, 0.2)], rng.choice(FRUIT), 6, False, OPEN)


def barrel(mesh, rng):
    colour = rng.choice(("#2f7fd1", "#e2493b", "#f2b52b"))
    mesh.lathe((0, 0, 0), [(0.28, 0), (0.28, 0.28), (0.28, 0.48), (0.28, 0.76)], [colour, CREAM, colour], 7,
               caps=(False, True))


def stall(mesh, rng, cloth=None):
    """A market stall that faces -z."""
    cloth = cloth or rng.choice(CLOTHS)
    mesh.box((0, 0.28, 0), (1.8, 0.56, 0.7), shade(cloth, 0.85), skip="-y")
    mesh.box((0, 0.58, 0), (1.95, 0.07, 0.85), "#c9934f")
    for x in (-0.92, 0.92):
        for z, height in ((-0.42, 1.7), (0.5, 2.1)):
            mesh.box((x, height / 2, z), (0.07, height, 0.07), WOOD, skip="-y +y")
    with mesh.at((0, 0, 0.55)):
        awning(mesh, 0, 2.15, 2.1, cloth, 1.15)
    for x in (-0.6, 0, 0.6):
        with mesh.at((x, 0.6, -0.05), rx=-12):
            crate(mesh, rng)


def parasol(mesh, rng):
    mesh.cylinder((0, 0, 0), (0, 1.9, 0), 0.035, CREAM, 4, caps=OPEN)
    colour = rng.choice(CLOTHS)
    for i in range(8):
        with mesh.at(ry=45 * i):
            mesh.polygon([(0, 2.1, 0), (-0.41, 1.65, 1), (0.41, 1.65, 1)], CREAM if i % 2 else colour, both_sides=True)
    mesh.lathe((0, 0, 0), [(0.08, 0), (0.08, 0.5), (0.42, 0.52), (0.42, 0.58)], CREAM, 6, False)


def rug(mesh, width, length, colours=("#b3262b", GOLD, "#1c5f73", CREAM)):
    field, border, medallion, heart = colours
    for layer, (inset, colour) in enumerate(((0, field), (0.08, border), (0.14, field))):
        mesh.grid((inset - width / 2, 0.012 + layer * 0.004, inset - length / 2), (width - 2 * inset, 0, 0),
                  (0, 0, length - 2 * inset), (1, 1), colour, UP)
    for z, pitch in steps(0.2 - length / 2, length / 2 - 0.2, width * 0.6):
        for layer, (size, colour) in enumerate(((1, border), (0.82, medallion), (0.35, heart))):
            x, reach, y, middle = (width / 2 - 0.2) * size, pitch / 2 * size, 0.024 + layer * 0.004, z + pitch / 2
            mesh.polygon([(-x, y, middle), (0, y, middle + reach), (x, y, middle), (0, y, middle - reach)], colour, UP)


def sagging(start, end, sag, count):
    return [Vector(start).lerp(Vector(end), i / count) - Vector((0, sag * 4 * i / count * (1 - i / count), 0))
            for i in range(count + 1)]


def bunting(mesh, start, end, sag=0.5, size=0.45):
    points = sagging(start, end, sag, round((Vector(end) - Vector(start)).length / size))
    for number, (left, right) in enumerate(zip(points, points[1:])):
        mesh.polygon([left, right, (left + right) / 2 - Vector((0, size * 1.1, 0))], CLOTHS[number % len(CLOTHS)],
                     both_sides=True)


def dhow(mesh, rng, size=1.0):
    with mesh.at(scale=size):
        stations = ((-2.6, 0.55, 1.3), (-1.3, 0.95, 0.85), (1, 0.9, 0.8), (2.3, 0.45, 1.1), (3.3, 0.03, 1.7))
        mesh.loft([[(-w, top, z), (-w * 0.5, -0.2, z * 0.8), (w * 0.5, -0.2, z * 0.8), (w, top, z)]
                   for z, w, top in stations], lambda p: "#b9763a" if p.y > 0 else "#5d3520")
        for hand in (-1, 1):
            mesh.tube([(hand * w, top, z) for z, w, top in stations], 0.09, CREAM, 3, caps=OPEN)
        mesh.cylinder((0, 0.6, 0.3), (0, 5, 0.6), 0.07, WOOD, 4, caps=OPEN)
        with mesh.at(ry=50):
            peak, tack, clew, belly = (0, 6.6, -1.9), (0, 1.9, 2.9), (0, 1.6, -2.1), (0.5, 3.2, -0.4)
            mesh.cylinder(peak, tack, 0.06, WOOD, 4, caps=OPEN)
            for edge in ((peak, tack), (tack, clew), (clew, peak)):
                with mesh.glowing():
                    mesh.polygon([*edge, belly], lambda p: "#f0dfc0" if p.x else "#fffaf0", both_sides=True)


def ripples(mesh, rng, x_range, y, count=22):
    with mesh.glowing():
        for _ in range(count):
            x, z, size = rng.uniform(*x_range), rng.uniform(1, 26), rng.uniform(0.3, 0.8)
            mesh.polygon([(x - size, y + 0.05, z), (x, y + 0.05, z + 0.2), (x + size, y + 0.05, z),
                          (x, y + 0.05, z - 0.2)], "#d8fbff", UP)
