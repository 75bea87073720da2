"""Jeddah: coral-stone houses with carved bay windows on one hand, the corniche and the sea on the other."""
from kit import mix, shade

from ..architecture import (CLOTHS, CREAM, arch, awning, band, block, dome, facades, far_block, merlons, panel,
                            roof_clutter)
from ..furniture import OPEN, dhow, jar, lamp_post, parasol, planter, ripples, stall
from ..nature import palm
from ..street import LEFT, PAVEMENT, TILE, WORLD_EDGE, Street, Strip, along, place, row, side, steps
from ..tunnel import Tunnel

LOOK = {
    "skyTop": "#2b93ec", "skyHorizon": "#c4ebfa", "fogColour": "#c4ebfa", "fogStart": 38, "fogEnd": 100,
    "sunDirection": [0.5, -0.72, 0.48], "sunColour": "#bdb49c", "skyFill": "#c8d1e2", "groundFill": "#d6cfc6",
}
SEA = -0.35
QUAY = 5
PAVING = Strip(QUAY, PAVEMENT, "#f0d9ae", 1.4, 0.06)
STREET = Street("#808a9e", "#ffffff", "#ffd24a", ("#fdf6e6", "#1ba3a0"),
                left=(PAVING, Strip(10, SEA, "#35d3d6", 2.5), Strip(19, SEA, "#1fb9d8", 4.5),
                      Strip(WORLD_EDGE, SEA, "#1a9fd6", 15)),
                right=(PAVING, Strip(WORLD_EDGE, PAVEMENT, "#e3c998", 14)))
TUNNEL = Tunnel("#efe2c8", "#16918f", "#e0a339", "#fff6e2", "#ffe0a0", (0.42, 0.47, 0.6), "#4cae4f")
WALLS = ("#fffaf0", "#fdf0d8", "#fff6e8", "#fbe3c4")
TIMBERS = ("#14a09b", "#b8733a", "#1f8fbf", "#14a09b", "#c5843f", "#2fb5b0")
STOREY = 2.3


def bay_window(mesh, x, y, width, timber):
    """A roshan: a latticed wooden box under a wide hood."""
    reach, lattice = 0.48, shade(timber, 0.52)
    mesh.box((x, y + 0.8, -reach / 2), (width, 1.6, reach), timber, skip="+z +y -y")
    mesh.box((x, y + 1.7, -reach / 2), (width + 0.4, 0.2, reach + 0.4), mix(timber, CREAM, 0.25), taper=0.75, skip="+z")
    mesh.box((x, y - 0.17, 0), (width * 0.6, 0.34, reach * 0.8), shade(timber, 0.8), taper=(1.66, 2.5), skip="+z +y -y")
    for left, pitch in steps(x - width / 2, x + width / 2, 0.5):
        panel(mesh, left + pitch / 2, y + 0.7, pitch * 0.66, 0.72, lattice, reach + 0.03)
    panel(mesh, x, y + 0.2, width * 0.86, 0.28, mix(timber, CREAM, 0.5), reach + 0.03)
    for hand in (-1, 1):
        with mesh.at((x + hand * width / 2, 0, -reach / 2), ry=-hand * 90):
            arch(mesh, 0, y + 0.65, 0.32, 0.82, lattice, out=0.03)
            panel(mesh, 0, y + 0.2, 0.38, 0.28, mix(timber, CREAM, 0.5), 0.03)


def house(mesh, rng, length):
    depth, floors = 5, rng.choice((2, 2, 3, 3, 4))
    height, wall, timber = floors * STOREY + 0.6, rng.choice(WALLS), rng.choice(TIMBERS)
    block(mesh, depth, length, height, wall, "#e6cfa6")
    band(mesh, depth, length, STOREY + 0.05, 0.1, "#a8784a", 0.05)
    for width, roadside in facades(mesh, depth, length):
        merlons(mesh, width, height, wall, 0.55, pointed=False)
        for floor in range(1, floors):
            y = floor * STOREY + 0.5
            if roadside:
                bay_window(mesh, width * 0.1, y, 1.9, timber)
                arch(mesh, -width * 0.3, y + 0.1, 0.65, 1.25, shade(timber, 0.55), timber)
            else:
                bay_window(mesh, -1.2, y, 1.45, timber)
                arch(mesh, 1, y + 0.1, 0.65, 1.25, shade(timber, 0.55), timber)
        arch(mesh, -width / 4, 0.1, 1, 1.8, shade(timber, 0.8), "#e2c697")
        if roadside:
            panel(mesh, width / 4, 0.5, 1.7, 1.3, "#4b3a3c")
            awning(mesh, width / 4, 2.2, 2.1, rng.choice(CLOTHS))
    roof_clutter(mesh, rng, depth, length, height)


def minaret(mesh, rng, height=13):
    white, teal = WALLS[0], TIMBERS[0]
    profile = [(0.95, 0), (0.8, height * 0.55), (1.3, height * 0.6), (1.3, height * 0.65), (0.62, height * 0.65),
               (0.58, height * 0.85), (0.95, height * 0.88), (0.95, height * 0.91), (0.5, height * 0.91), (0.5, height)]
    mesh.lathe((0, 0, 0), profile, [white, white, teal, white, white, white, teal, white, white], 8, False, OPEN)
    dome(mesh, (0, height, 0), 0.68, teal, 8)


def pavilion(mesh, rng, size=5):
    """A domed hall on its own footing."""
    block(mesh, size, size, 3.4, WALLS[0], base=-1)
    band(mesh, size, size, 3.4, 0.3, TIMBERS[0], 0.2)
    for width, _ in facades(mesh, size, size):
        for x in (-width * 0.31, 0, width * 0.31):
            arch(mesh, x, 0.3, 0.95, 2.3, "#1a6f80", "#ecd3a0")
    dome(mesh, (size / 2, 3.5, size / 2), size * 0.4, "#25bdb4", 12)


def fountain(mesh, rng, height=19):
    with mesh.glowing():
        def spray(point):
            return mix("#4cc6ee", "#ffffff", min(1, point.y / height + 0.35 * (point.x < 0)))

        mesh.lathe((0, 0, 0), [(2.2, 0), (1.3, 0.7), (0.3, 1.1), (0.42, height * 0.5), (0.7, height * 0.88),
                               (0, height)],
                   spray, 7, caps=OPEN)
        for step in range(6):
            mesh.sphere((0.5 + step * 0.32, height * (0.9 - step * 0.11), 0), (0.75 - step * 0.07, 1.7, 0.6),
                        mix("#ffffff", "#7fd6f5", step / 6), 6, 4)


def sea_wall(mesh, start=0, end=TILE):
    for z, length in steps(start, end, 3):
        mesh.box((QUAY - 0.15, 0.55, z + 0.2), (0.34, 0.9, 0.34), WALLS[0], taper=0.8, skip="-y")
        for y in (0.42, 0.75):
            mesh.box((QUAY - 0.15, y, z + length / 2), (0.08, 0.08, length), TIMBERS[0], skip="-z +z")


def town(mesh, rng, start=0, end=TILE):
    row(mesh, rng, house, 4.3, start, end, stagger=1.3)
    place(mesh, rng, far_block, *along(11, 1, 10, 19), *along(19, 5, 17), colours=WALLS, window=TIMBERS[0],
          heights=(6, 11))
    place(mesh, rng, lamp_post, *along(3.1, 6.75, 20.25), banner=CLOTHS[0])
    place(mesh, rng, planter, *along(3.4, 2, 11, 16, 24))


def corniche(mesh, rng, palms):
    sea_wall(mesh)
    ripples(mesh, rng, (6.5, 20), SEA)
    place(mesh, rng, palm, *along(4, *palms))
    place(mesh, rng, lamp_post, *along(3.1, 6.75, 23.25), banner=CLOTHS[1])


def fountain_bay(mesh, rng):
    town(mesh, rng)
    with side(mesh, LEFT):
        corniche(mesh, rng, (2, 10))
        place(mesh, rng, fountain, (8.6, 22), y=SEA, height=12)
        place(mesh, rng, parasol, (4, 15.5))
        place(mesh, rng, dhow, (7.5, 7, 15), y=SEA, size=0.8)


def souq(mesh, rng):
    town(mesh, rng)
    with side(mesh, LEFT):
        sea_wall(mesh, 0, 9)
        ripples(mesh, rng, (6.5, 20), SEA)
        with mesh.at((4.4, 0, 9)):
            block(mesh, 6, 17, 0.1, "#d9c39a", base=-1)
        row(mesh, rng, house, 4.5, 9.5, 25.7)
        place(mesh, rng, stall, (3.95, 7.5, 30))
        place(mesh, rng, jar, *along(3.5, 11, 11.8, 19))
        place(mesh, rng, palm, (4, 2))


def moorings(mesh, rng):
    town(mesh, rng, 10.8)
    place(mesh, rng, pavilion, (5.4, 5))
    place(mesh, rng, minaret, (5.8, 2.6))
    place(mesh, rng, stall, (4, 8, 90))
    with side(mesh, LEFT):
        corniche(mesh, rng, (3, 10, 16, 25))
        place(mesh, rng, dhow, (8.6, 8, 10), (13, 21, -20), y=SEA)


def sea_pavilion(mesh, rng):
    town(mesh, rng)
    with side(mesh, LEFT):
        corniche(mesh, rng, (2, 10))
        place(mesh, rng, pavilion, (6.4, 15))
        place(mesh, rng, minaret, (7, 21.5), y=SEA, height=11)
        place(mesh, rng, parasol, *along(4.3, 14, 19))


TILES = (fountain_bay, souq, moorings, sea_pavilion)


def landmark(mesh, rng):
    place(mesh, rng, pavilion, (-3.5, 0), size=7)
    place(mesh, rng, minaret, (-4.4, 1), (4.4, 1))
    place(mesh, rng, fountain, (8, 14), height=24)


def gate_tower(mesh, rng):
    with mesh.at(scale=(1.5, 1, 1.5)):
        minaret(mesh, rng, 16)


def horizon(backdrop, rng):
    backdrop.clouds(rng, "#ffffff")
    backdrop.towers(rng, "#93cbee", (12, 24))
    for bearing in (-5, 4, 21, 84):
        backdrop.spire(bearing, [(1.5, 24), (2.6, 26), (1.1, 27), (1, 35), (1.9, 36), (0, 42)], "#7dbbe8", 2)
