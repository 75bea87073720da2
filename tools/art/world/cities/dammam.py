"""Dammam: a working harbour, with cranes, containers, tanks and low modern blocks."""
from kit import mix, shade

from ..architecture import CLOTHS, awning, band, block, facades, far_block, panel, roof_clutter
from ..furniture import OPEN, barrel, crate, dhow, planter, ripples
from ..nature import palm
from ..street import LEFT, PAVEMENT, TILE, WORLD_EDGE, Street, Strip, along, place, row, side, steps
from ..tunnel import Tunnel

LOOK = {
    "skyTop": "#1288e6", "skyHorizon": "#c6eef7", "fogColour": "#c6eef7", "fogStart": 40, "fogEnd": 100,
    "sunDirection": [0.4, -0.8, 0.45], "sunColour": "#c4bfab", "skyFill": "#c8d0de", "groundFill": "#d0cec8",
}
SEA = -0.4
APRON = Strip(4.2, PAVEMENT, "#e2dfd4", 1.5, 0.05)
STREET = Street("#707d8e", "#ffffff", "#ffffff", ("#ffc92e", "#39404f"),
                left=(APRON, Strip(WORLD_EDGE, PAVEMENT, "#cdc6b4", 11)),
                right=(APRON, Strip(5.9, PAVEMENT, "#c9c8c0"), Strip(16, SEA, "#22bbe0", 4),
                       Strip(WORLD_EDGE, SEA, "#1585cf", 16)))
TUNNEL = Tunnel("#c9d6e0", "#2767b0", "#ffc92e", "#eef3f6", "#d6f4ff", (0.36, 0.45, 0.58), "#8fa0ad")
CARGO = ("#dd4b39", "#2777c9", "#f2a52b", "#22a07a", "#eceff1", "#e8742a")
WALLS = ("#f7f7f2", "#e4edf2", "#f6e7c8")
GLASS, STEEL, WHITE, RED = "#2c86c7", "#4b5668", "#f6f8f8", "#e5482f"


def container(mesh, colour, length=5):
    width, height = 1.7, 1.6
    mesh.box((0, height / 2, length / 2), (width, height, length), colour, skip="-y")
    with mesh.at((-width / 2, 0, length / 2), ry=90):
        for x, pitch in steps(0.2 - length / 2, length / 2 - 0.2, 0.6):
            panel(mesh, x + pitch / 2, 0.14, pitch * 0.45, height - 0.28, shade(colour, 0.76))
    for x in (-0.39, 0.39):
        panel(mesh, x, 0.13, 0.68, height - 0.26, shade(colour, 0.8), 0.03)
        panel(mesh, x * 0.5, 0.08, 0.05, height - 0.16, WHITE, 0.06)


def stack(mesh, rng, levels=(1, 3)):
    for level in range(rng.randint(*levels)):
        with mesh.at((rng.uniform(-0.1, 0.1), level * 1.62, rng.uniform(0, 0.3))):
            container(mesh, rng.choice(CARGO))


def girder(mesh, start, end, colour, size=0.3):
    middle = [(a + b) / 2 for a, b in zip(start, end)]
    mesh.tube([start, middle, end], size, colour, 4, False)


def crane(mesh, rng, colour=RED):
    """Stands on the quay with its boom reaching back over the road."""
    for z in (-1.8, 1.8):
        for x in (0, 3):
            girder(mesh, (x, 0, z), (x, 12.4, z), colour)
            mesh.box((x, 0, z), (0.7, 1.2, 1.3), "#ffc92e", skip="-y")
            girder(mesh, (x, 12.4, z), (1.5, 17, 0), WHITE, 0.18)
        for low, high in ((4.5, 8.2), (12, 8.2)):
            girder(mesh, (0, low, z), (3, high, z), WHITE, 0.15)
        girder(mesh, (0, 4.5, z), (3, 4.5, z), colour, 0.25)
    for number, (x, length) in enumerate(steps(-10, 14, 3)):
        mesh.box((x + length / 2, 12.6, 0), (length, 0.8, 1.6), WHITE if number % 2 else colour)
    for x in (-9, 13):
        girder(mesh, (1.5, 17, 0), (x, 13, 0), STEEL, 0.07)
    mesh.box((1.5, 12.4, 0), (3.6, 0.5, 4.2), colour)
    mesh.box((-1.2, 11.5, 0), (1.3, 1.3, 1.6), WHITE, 0.15)
    panel(mesh, -1.2, 11.3, 0.95, 0.6, GLASS, 0.85)
    for x in (6.6, 7.4):
        girder(mesh, (x, 12.3, 0), (x, 8.5, 0), STEEL, 0.04)
    with mesh.at((7, 6.9, -2.5)):
        container(mesh, rng.choice(CARGO))


def tank(mesh, rng, radius=2.6, height=5):
    stripe = rng.choice((RED, "#2777c9", "#22a07a"))
    profile = [(radius, 0), (radius, 0.4), (radius, height * 0.6), (radius, height * 0.78), (radius, height)]
    mesh.lathe((0, 0, 0), profile, [STEEL, WHITE, stripe, WHITE], 14, caps=OPEN)
    mesh.lathe((0, height, 0), [(radius + 0.1, 0), (radius * 0.6, 0.55), (0, 0.75)], "#d5dde3", 14, caps=OPEN)
    with mesh.at(ry=35):
        for y, _ in steps(0.4, height, 0.5):
            panel(mesh, 0, y, 0.55, 0.09, "#f2a52b", radius + 0.06)
        for x in (-0.3, 0.3):
            panel(mesh, x, 0, 0.08, height + 0.5, "#f2a52b", radius + 0.08)


def pipeline(mesh, start=0, end=TILE):
    for x, colour in ((4.1, "#f2b52b"), (4.65, "#dfe5e8")):
        run = [(x, 0.85, z) for z, _ in steps(start + 1, end - 1, 3)] + [(x, 0.85, end - 1)]
        mesh.tube([(x, 0, start + 0.5), (x, 0.65, start + 0.6)] + run + [(x, 0, end - 0.5)], 0.22, colour, 6, caps=OPEN)
    for z, _ in steps(start + 2, end, 4.5):
        mesh.box((4.38, 0.6, z), (1.2, 1.05, 0.2), "#2777c9", skip="-y")


def flare_stack(mesh, rng, height=13):
    mesh.lathe((0, 0, 0), [(0.7 - 0.05 * i, height * i / 6) for i in range(7)], [WHITE, RED] * 3, 8)


def lighthouse(mesh, rng, height=11):
    mesh.lathe((0, 0, 0), [(1.6 - 0.12 * i, height * i / 5) for i in range(6)], [RED, WHITE] * 3, 10, caps=OPEN)
    mesh.lathe((0, height, 0), [(1, 0), (1.5, 0.3), (1.5, 0.55)], STEEL, 10, False)
    with mesh.glowing():
        mesh.lathe((0, height + 0.55, 0), [(0.75, 0), (0.75, 1.1)], "#fff0a8", 8, caps=OPEN)
    mesh.lathe((0, height + 1.65, 0), [(1.15, 0), (0, 1.1)], RED, 10)


def ship(mesh, rng):
    stations = ((-11, 0.1, 4), (-7.5, 2.5, 3.3), (-2, 2.9, 3), (4, 2.9, 3), (11, 2.5, 3))
    for low, high, colour in ((0, 0.3, RED), (0.3, 1, "#1f3f6e")):
        mesh.loft([[(hand * w * (0.75 + 0.25 * t), top * t, z) for hand,
                    t in ((-1, high), (-1, low), (1, low), (1, high))]
                   for z, w, top in stations], colour)
    place(mesh, rng, stack, (-1.2, -6), (0.8, -6), (-1.2, -0.5), (0.8, -0.5), y=3, levels=(1, 2))
    mesh.box((0, 5.8, 8), (4.6, 5.6, 3), WHITE, 0.2)
    panel(mesh, 0, 7.3, 4, 0.7, GLASS, -6.44)
    mesh.lathe((0, 8.6, 8.4), [(0.7, 0), (0.65, 1.2), (0.62, 1.7)], ["#f2a52b", STEEL], 8)


def house(mesh, rng, length):
    depth, floors, accent = 5, rng.choice((2, 3, 3)), rng.choice(CLOTHS[:4])
    height, wall = floors * 2.2 + 0.3, rng.choice(WALLS)
    block(mesh, depth, length, height, wall, "#b9c2c9")
    band(mesh, depth, length, height - 0.2, 0.3, accent, 0.15)
    for width, roadside in facades(mesh, depth, length):
        for floor in range(floors):
            y = floor * 2.2 + 0.75
            for x, pitch in steps(0.3 - width / 2, width / 2 - 0.3, 1.4):
                panel(mesh, x + pitch / 2, y, pitch - 0.18, 1.1, lambda p,
                      y=y: mix("#1f68ad", "#7fd4f5", (p.y - y) / 1.1))
            if roadside and floor:
                mesh.box((0, y - 0.15, -0.3), (width * 0.8, 0.5, 0.6), accent if floor == 1 else WHITE, skip="+z")
        if roadside:
            awning(mesh, 0, 2.25, 2.5, accent, 0.8)
    roof_clutter(mesh, rng, depth, length, height)


def floodlight(mesh, rng):
    mesh.tube([(0, 0, 0), (0, 3.8, 0), (-0.3, 4.2, 0)], 0.06, STEEL, 4, caps=OPEN)
    mesh.box((-0.2, 4.25, 0), (0.55, 0.14, 0.3), WHITE)


def bollard(mesh, rng):
    mesh.lathe((0, 0, 0), [(0.13, 0), (0.13, 0.35), (0.22, 0.42), (0, 0.55)], [STEEL, "#ffc92e", "#ffc92e"], 6,
               caps=OPEN)


def lifebuoy(mesh, rng):
    mesh.box((0, 0.55, 0.1), (0.12, 1.1, 0.08), WHITE, skip="-y")
    with mesh.at((0, 0.9, 0), rx=90):
        mesh.torus((0, 0, 0), 0.28, 0.09, lambda p: WHITE if abs(p.x * p.z) < 0.01 else RED, 8, 4)


def quay(mesh, rng):
    ripples(mesh, rng, (6.8, 20), SEA)
    place(mesh, rng, bollard, *along(3.3, 2, 11, 15.5, 25))
    place(mesh, rng, floodlight, *along(3.15, 6.75, 20.25))
    place(mesh, rng, lifebuoy, (3.6, 8.6), (3.6, 22.5))
    place(mesh, rng, crate, (3.7, 16.6, 15), (4.2, 17.1))


def inland(mesh, rng):
    place(mesh, rng, floodlight, *along(3.15, 6.75, 20.25))
    place(mesh, rng, far_block, *along(12, 1, 10, 19), *along(21, 5, 17), colours=WALLS, window=GLASS)


def container_port(mesh, rng):
    quay(mesh, rng)
    place(mesh, rng, crane, (4.2, 19))
    place(mesh, rng, stack, *along(4.8, 0.5, 6.5), levels=(1, 2))
    place(mesh, rng, dhow, (11, 9, 12), y=SEA)
    place(mesh, rng, barrel, (3.9, 13), (4.5, 13.4), (4, 13.9))
    with side(mesh, LEFT):
        inland(mesh, rng)
        place(mesh, rng, stack, *along(4.9, 0.5, 7, 14, 21))
        place(mesh, rng, stack, *along(7, 1, 7.5, 14.5, 21), levels=(3, 4))


def tank_farm(mesh, rng):
    quay(mesh, rng)
    place(mesh, rng, dhow, (7.8, 7, 8), (9, 20, -15), y=SEA, size=1.25)
    place(mesh, rng, palm, *along(4.6, 3, 13, 23))
    place(mesh, rng, barrel, (4.3, 8), (4.9, 8.5), (4.4, 18))
    with side(mesh, LEFT):
        inland(mesh, rng)
        pipeline(mesh)
        place(mesh, rng, tank, *along(7.8, 4, 11.5, 22.5))
        place(mesh, rng, flare_stack, (6.2, 17), (8.5, 17))


def freighter(mesh, rng):
    quay(mesh, rng)
    place(mesh, rng, ship, (11.2, 13.5), y=SEA)
    place(mesh, rng, crane, (4.2, 11), colour="#f2a52b")
    place(mesh, rng, stack, (4.8, 19), levels=(1, 2))
    with side(mesh, LEFT):
        inland(mesh, rng)
        row(mesh, rng, house, 4.5, size=6.75)
        place(mesh, rng, planter, *along(3.5, 2, 10, 16, 24))


def harbour_light(mesh, rng):
    quay(mesh, rng)
    place(mesh, rng, lighthouse, (5.9, 19), y=SEA)
    place(mesh, rng, dhow, (8, 11, -10), y=SEA, size=1.2)
    place(mesh, rng, stack, (4.8, 2), levels=(1, 1))
    place(mesh, rng, palm, *along(4.4, 11, 25))
    with side(mesh, LEFT):
        inland(mesh, rng)
        row(mesh, rng, house, 4.6, 0, 18, size=6)
        place(mesh, rng, tank, (7.6, 22.5), height=6.5)
        pipeline(mesh, 18)
        place(mesh, rng, palm, (4, 12))


TILES = (container_port, tank_farm, freighter, harbour_light)


def landmark(mesh, rng):
    place(mesh, rng, lighthouse, (0, 2), height=12)
    place(mesh, rng, stack, (-3.5, 0), (3.5, 0), (-5.4, 0.5), levels=(2, 3))
    place(mesh, rng, crane, (-9, 13, 180))


def gate_tower(mesh, rng):
    lighthouse(mesh, rng, 14)


def horizon(backdrop, rng):
    backdrop.clouds(rng, "#ffffff")
    backdrop.towers(rng, "#9cc4e6", (9, 19))
    for bearing in (-24, -7, 6, 19, 72, 99):
        for outline in ([(-4, 2), (-3, 2), (-3, 28), (-4, 28)], [(1, 2), (2, 2), (2, 28), (1, 28)],
                        [(-9, 26), (12, 26), (12, 27.6), (-9, 27.6)], [(-4, 27.6), (2, 27.6), (-1, 35)]):
            backdrop.shape(bearing, outline, "#7eaedc", 2)
