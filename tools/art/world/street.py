"""The road, its kerbs and the ground beside it."""
import math
from dataclasses import dataclass

from kit import shade

ROAD_TOP = 1.62
TILE = 27
KERB = 2.62
PAVEMENT = 0.14
WORLD_EDGE = 48
# Each band of ground tucks under the one before, or the bend would open hairline cracks between them.
OVERLAP, TUCK = 0.04, 0.008
UP = (0, 1, 0)
LEFT, RIGHT = -1, 1


@dataclass(frozen=True)
class Strip:
    """A band of ground along the road, reaching out to x = `until`."""
    until: float
    height: float
    colour: str
    cell: float = 3
    patchiness: float = 0.04
    edge: str = "#b9a888"


@dataclass(frozen=True)
class Street:
    asphalt: str
    line: str
    verge_line: str
    kerb: tuple
    left: tuple
    right: tuple
    joints: float = 0.06


def side(mesh, which):
    """Inside this block +x points away from the road, on either side of it."""
    return mesh.at(scale=(which, 1, 1))


def steps(start, end, size):
    """Equal (start, length) pieces of about `size`."""
    count = max(1, round((end - start) / size))
    length = (end - start) / count
    return [(start + i * length, length) for i in range(count)]


def flat(mesh, x, z, width, length, colour, y=0):
    mesh.grid((x, y, z), (width, 0, 0), (0, 0, length), (1, 1), colour, UP)


def paving(mesh, rng, x_range, z_range, y, colour, cell, patchiness):
    for column, (x, width) in enumerate(steps(*x_range, cell)):
        for row, (z, length) in enumerate(steps(*z_range, min(cell, 3))):
            chequer = (column + row) % 2 - 0.5
            flat(mesh, x, z, width, length, shade(colour, 1 + patchiness * (chequer + rng.uniform(-0.5, 0.5))), y)


def slab(style, rng, z, length):
    """A course of road that pales towards its far edge, so that the joints show how fast the runner goes."""
    tone = 1 + style.joints * rng.uniform(-0.45, 0.45)
    return lambda point: shade(style.asphalt, tone + style.joints * ((point.z - z) / length - 0.5))


def carriageway(mesh, rng, style, z_range=(0, TILE)):
    """Markings are cut into the surface, so that nothing flickers when the road bends."""
    for number, (z, length) in enumerate(steps(*z_range, 0.75)):
        middle = slab(style, rng, z, length)
        for which in (LEFT, RIGHT):
            outer = slab(style, rng, z, length)
            dash = style.line if number % 4 > 1 else middle
            with side(mesh, which):
                for (x0, x1), colour in (((0, 0.7), middle), ((0.7, 0.8), dash), ((0.8, 2.25), outer)):
                    flat(mesh, x0, z, x1 - x0, length, colour)
                flat(mesh, 2.25, z, 0.1, length, style.verge_line)
                flat(mesh, 2.35, z, KERB + OVERLAP - 2.35, length, shade(style.asphalt, 0.9))


def drain_cover(mesh, rng, asphalt):
    for layer, (radius, sides, heading, tone) in enumerate(((0.4, 12, 0, 0.8), (0.34, 12, 0, 1.12), (0.27, 4, 0, 0.86),
                                                            (0.27, 4, 45, 0.86))):
        angles = [math.radians(heading + 360 * i / sides) for i in range(sides)]
        mesh.polygon([(radius * math.sin(a), 0.006 + 0.003 * layer, radius * math.cos(a)) for a in angles],
                     shade(asphalt, tone), UP)


def kerb(mesh, style, z_range=(0, TILE)):
    for row, (z, length) in enumerate(steps(*z_range, 1.5)):
        colour = style.kerb[row % 2]
        mesh.grid((KERB, 0, z), (0.05, PAVEMENT, 0), (0, 0, length), (1, 1), colour, (-1, 0, 0))
        flat(mesh, KERB + 0.05, z, 0.2, length, colour, PAVEMENT)


def ground(mesh, rng, strips, z_range=(0, TILE)):
    inner, level = KERB + 0.25, PAVEMENT
    start, end = z_range
    for number, strip in enumerate(strips, 1):
        if strip.height != level:
            mesh.grid((inner, level, start), (0, strip.height - level - TUCK * number, 0), (0, 0, end - start),
                      (1, len(steps(start, end, 3))), strip.edge, (level - strip.height, 0, 0))
        paving(mesh, rng, (inner - OVERLAP, strip.until), z_range, strip.height - TUCK * number, strip.colour,
               strip.cell, strip.patchiness)
        inner, level = strip.until, strip.height


def lay(mesh, rng, style):
    carriageway(mesh, rng, style)
    place(mesh, rng, drain_cover, (rng.choice((-1.5, 0, 1.5)), rng.uniform(2, 25)), y=0, asphalt=style.asphalt)
    for which, strips in ((LEFT, style.left), (RIGHT, style.right)):
        with side(mesh, which):
            kerb(mesh, style)
            ground(mesh, rng, strips)


def row(mesh, rng, build, x, start=0, end=TILE, size=5.4, stagger=0.5):
    """Fills a stretch with buildings; `build(mesh, rng, length)` works from the plot's near roadside corner."""
    for z, length in steps(start, end, size):
        with mesh.at((x + rng.uniform(0, stagger), 0, z + 0.15)):
            build(mesh, rng, length - 0.3)


def place(mesh, rng, build, *spots, y=PAVEMENT, **options):
    """Calls `build(mesh, rng, **options)` at each (x, z) or (x, z, heading)."""
    for x, z, *heading in spots:
        with mesh.at((x, y, z), ry=heading[0] if heading else 0):
            build(mesh, rng, **options)


def along(x, *distances):
    return [(x, z) for z in distances]


def scatter(rng, x_range, count, z_range=(1, TILE - 1)):
    return [(rng.uniform(*x_range), z + length * rng.uniform(0.2, 0.8))
            for z, length in steps(*z_range, (z_range[1] - z_range[0]) / count)]
