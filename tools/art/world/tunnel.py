"""A city's tunnel: a vaulted middle section that carries its own light, and a portal for each end."""
from dataclasses import dataclass

from kit import shade

from . import street
from .architecture import FRONT, arch, merlons, panel
from .furniture import lantern
from .lighting import bake_lamps
from .nature import palm
from .street import LEFT, PAVEMENT, RIGHT, TILE, WORLD_EDGE, Strip, side, steps

HALF_WIDTH = 4.1
VAULT = ((HALF_WIDTH, 0), (HALF_WIDTH, 1.2), (HALF_WIDTH, 1.55), (HALF_WIDTH, 3.2), (HALF_WIDTH, 5.2),
         (HALF_WIDTH, 5.6), (HALF_WIDTH, 7.8), (3.7, 9.4), (2.7, 10.7), (1.4, 11.5), (0, 12))
BAY = 6.75
PORTAL_HEIGHT = 14


@dataclass(frozen=True)
class Tunnel:
    wall: str
    dado: str
    accent: str
    rib: str
    lamp: str
    ambient: tuple
    bank: str


def widened(amount):
    """The vault's outline, moved outwards."""
    return [(x * (1 + amount / HALF_WIDTH), y + amount * max(0, y - 6) / 6) for x, y in VAULT]


def ring(mesh, z, depth, inner, outer, colours):
    """Half an arch, between two widenings of the vault."""
    near, far = widened(inner), widened(outer)
    for i in range(len(VAULT) - 1):
        colour = colours[i % len(colours)]
        mesh.polygon([(*near[i], z), (*near[i + 1], z), (*far[i + 1], z), (*far[i], z)], colour, FRONT)
        mesh.polygon([(*near[i], z), (*near[i + 1], z), (*near[i + 1], z + depth), (*near[i], z + depth)],
                     shade(colour, 0.9), (-1, -0.5, 0))


def lining(mesh, style):
    courses = [style.dado, style.accent, style.wall, style.wall, style.accent] + [style.wall] * 5
    for (low, high), colour in zip(zip(VAULT, VAULT[1:]), courses):
        mesh.grid((*low, 0), (high[0] - low[0], high[1] - low[1], 0), (0, 0, TILE), (1, 16), colour, (-1, -0.5, 0))


def middle(mesh, rng, city):
    style = city.TUNNEL
    street.carriageway(mesh, rng, city.STREET)
    for which in (LEFT, RIGHT):
        with side(mesh, which):
            street.kerb(mesh, city.STREET)
            street.ground(mesh, rng, [Strip(HALF_WIDTH + 0.1, PAVEMENT, style.rib, 1.5)])
            lining(mesh, style)
            for z, _ in steps(0, TILE, BAY):
                ring(mesh, z + BAY / 2, 0.6, -0.45, 0.05, (style.rib, style.dado))
                mesh.box((3.55, 3.75, z + BAY / 2 - 0.3), (0.6, 0.08, 0.6), "#2d2a38")
                lantern(mesh, (3.35, 2.9, z + BAY / 2 - 0.4), 1.4, "#2d2a38", style.lamp)
                with mesh.at((HALF_WIDTH, 0, z + 1.2), ry=90):
                    arch(mesh, 0, 1.9, 1.4, 2.7, style.dado, style.accent)
                with mesh.glowing():
                    mesh.box((2.9, PAVEMENT + 0.04, z + 1), (0.14, 0.08, 0.5), style.lamp)
                    mesh.box((2.9, 10.15, z + 1), (0.35, 0.15, 1.8), style.lamp)
    lamps = [(x, y + street.ROAD_TOP, bay * BAY + z) for bay in range(-1, 5)
             for x in (-3, 3) for y, z in ((2.6, BAY / 2 - 0.7), (9, 1))]
    lamps += [(0, street.ROAD_TOP + 2.6, bay * BAY + BAY / 2) for bay in range(-1, 5)]
    bake_lamps(mesh, lamps, style.lamp, 5.2, style.ambient, unlit=True)


def headwall(mesh, style):
    outline = widened(0.5)
    for low, high in zip(outline, outline[1:]):
        mesh.polygon([(*low, 0), (*high, 0), (10, high[1], 0), (10, low[1], 0)], style.wall, FRONT)
    top = outline[-1][1]
    mesh.grid((0, top, 0), (10, 0, 0), (0, PORTAL_HEIGHT - top, 0), (4, 1), style.wall, FRONT)
    mesh.box((5, PORTAL_HEIGHT - 0.3, 0), (10, 0.6, 0.6), style.dado)
    with mesh.at((5, 0, 0)):
        merlons(mesh, 10, PORTAL_HEIGHT, style.rib, 1.1)
        panel(mesh, 2.2, -2, 5.6, 3.2, style.dado)
    ring(mesh, -0.5, 0.9, -0.3, 0.9, (style.rib, style.dado))


def entry(mesh, rng, city):
    style = city.TUNNEL
    for which in (LEFT, RIGHT):
        with side(mesh, which):
            headwall(mesh, style)
            for level, (y, z) in enumerate(((-2, -0.2), (4, 1.5), (8, 3.2))):
                height = (4, 8, 11.5)[level] - y
                mesh.grid((10, y, z), (WORLD_EDGE, 0, 0), (0, height, 0), (8, 2), shade(style.wall, 0.94), FRONT)
                mesh.box((10 + WORLD_EDGE / 2, y + height, z + 0.7), (WORLD_EDGE, 0.6, 2), style.bank)
            street.place(mesh, rng, palm, (13, 0.6), (19, 0.6), (26, 0.6), y=4.2, detailed=False)
            with mesh.at((7, 0, -0.6)):
                city.gate_tower(mesh, rng)


def way_out(mesh, rng, city):
    style = city.TUNNEL
    for which in (LEFT, RIGHT):
        with side(mesh, which), mesh.glowing():
            ring(mesh, -0.7, 0.7, -0.55, 0.1, (style.rib, style.accent))
