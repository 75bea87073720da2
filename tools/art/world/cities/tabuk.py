"""Tabuk: a canyon of red sandstone, with a fort, an old railway and tents."""
import math

from kit import shade

from ..architecture import CLOTHS, CREAM, DARK, FRONT, arch, awning, band, block, facades, merlons, panel
from ..furniture import GOLD, OPEN, WOOD, jar, lamp_post, rug
from ..nature import STRATA, boulder, camel, cliff, palm, tuft
from ..street import LEFT, PAVEMENT, TILE, WORLD_EDGE, Street, Strip, along, place, scatter, side, steps
from ..tunnel import Tunnel

LOOK = {
    "skyTop": "#3d86dc", "skyHorizon": "#ffcba0", "fogColour": "#ffcba0", "fogStart": 34, "fogEnd": 100,
    "sunDirection": [0.4, -0.6, 0.7], "sunColour": "#e0bf94", "skyFill": "#c9c6da", "groundFill": "#d8c0b0",
}
SAND = (Strip(6, PAVEMENT, "#f0b676", 1.6, 0.05), Strip(WORLD_EDGE, PAVEMENT, "#e8a566", 10))
STREET = Street("#857a88", "#fff3de", "#ffc84a", ("#f7dfb8", "#b9472c"), SAND, SAND, joints=0.09)
TUNNEL = Tunnel("#cf6a3e", "#8c3a26", "#f0b06a", "#e9a468", "#ffc878", (0.52, 0.42, 0.48), "#eda065")
STONES = ("#e6c592", "#dbb47e", "#edd2a4")
IRON = "#34323e"
TRACK = 4.15


def railway(mesh):
    for z, _ in steps(0, TILE, 1):
        mesh.box((TRACK, PAVEMENT + 0.03, z + 0.5), (1.5, 0.08, 0.3), "#7a4c2e", skip="-y +x -x")
    for x in (TRACK - 0.45, TRACK + 0.45):
        mesh.extrude([(x - 0.05, 0.2), (x + 0.05, 0.2), (x + 0.05, 0.33), (x - 0.05, 0.33)], 0, TILE, "#8b8894", cuts=9,
                     caps=OPEN)


def rolling_wheels(mesh, *distances):
    for z in distances:
        mesh.cylinder((-0.68, 0.58, z), (0.68, 0.58, z), 0.42, "#c9302c", 8, smooth=False)


def locomotive(mesh, rng):
    green = "#1f7a5c"
    rolling_wheels(mesh, 0.6, 1.6, 2.8, 5.2, 7.6)
    mesh.box((0, 0.85, 1.8), (1.45, 0.2, 4), IRON)
    mesh.box((0, 0.5, -0.3), (1.4, 0.55, 0.6), "#c9302c", taper=(0.8, 0.3))
    mesh.tube([(0, 1.5, z) for z in (0, 0.5, 0.62, 1.5, 1.62, 2.5)], 0.58, [IRON, GOLD, green, GOLD, green], 10)
    mesh.lathe((0, 2, 0.4), [(0.17, 0), (0.2, 0.5), (0.38, 0.85), (0.3, 1)], IRON, 8)
    mesh.sphere((0, 2.1, 1.5), 0.26, GOLD, 6, 4)
    mesh.box((0, 1.8, 3.1), (1.4, 1.7, 1.3), green)
    mesh.box((0, 2.72, 3.05), (1.65, 0.16, 1.7), CREAM, taper=0.8)
    for x in (-0.42, 0.42):
        panel(mesh, x, 2.1, 0.36, 0.42, "#ffe39a", -2.41)
    with mesh.glowing():
        mesh.cylinder((0, 1.5, -0.1), (0, 1.5, 0), 0.2, "#fff0b8", 8)
    mesh.box((0, 1.65, 6.4), (1.4, 1.6, 4.2), "#a8542f")
    mesh.box((0, 2.55, 6.4), (1.6, 0.24, 4.5), CREAM, taper=(0.6, 1))
    with mesh.at((-0.7, 0, 6.4), ry=90):
        for x in (-1.4, -0.47, 0.47, 1.4):
            panel(mesh, x, 1.6, 0.6, 0.6, "#ffe39a")


def masonry(mesh, rng, width, height, colour):
    for _ in range(int(width * height / 2.5)):
        panel(mesh, rng.uniform(-0.42, 0.42) * width, 0.35 * rng.randrange(1, int(height / 0.35) - 1), 0.55, 0.26,
              shade(colour, 0.84), 0.03)


def house(mesh, rng, length, height=None):
    depth, height, stone = 4.5, height or rng.choice((3.2, 4.6, 5.4)), rng.choice(STONES)
    block(mesh, depth, length, height, stone)
    band(mesh, depth, length, height - 0.4, 0.2, STRATA[2])
    for width, roadside in facades(mesh, depth, length):
        merlons(mesh, width, height, stone, 0.55, pointed=False)
        masonry(mesh, rng, width, height, stone)
        for x in (-width * 0.3, width * 0.3):
            arch(mesh, x, height - 1.9, 0.42, 0.95, DARK, STRATA[1], 0.06)
        arch(mesh, 0, 0.1, 1.1, 1.9, "#6b3a22", STRATA[1], 0.06)
        if roadside:
            awning(mesh, 0, 2.6, 1.7, CLOTHS[0], 0.8)


def bastion(mesh, rng, height=7, radius=1.3):
    profile = [(radius * 1.15, 0), (radius, height * 0.5), (radius, height - 1), (radius * 1.2, height - 0.7),
               (radius * 1.2, height)]
    mesh.lathe((0, 0, 0), profile, [STONES[1], STONES[0], STRATA[2], STONES[2]], 8, False, (False, True))
    for heading in range(0, 360, 45):
        with mesh.at(ry=heading):
            mesh.box((0, height + 0.25, -radius), (radius * 0.5, 0.5, 0.28), STONES[2], skip="-y")
            panel(mesh, 0, height * 0.6, 0.2, 0.8, DARK, radius * 0.95)
    mesh.cylinder((0, height, 0), (0, height + 2.4, 0), 0.04, WOOD, 4, caps=OPEN)
    mesh.polygon([(0, height + 2.4, 0), (0, height + 1.6, 0), (1.5, height + 2, 0)], "#17a398", both_sides=True)


def fort(mesh, rng):
    house(mesh, rng, 10, 5.2)
    place(mesh, rng, bastion, (0, 0), (0, 10), (4.5, 0), y=0)


def tent(mesh, rng):
    """A goat-hair tent, open towards -z."""
    section = ((-1.5, 1.45), (0, 2.3), (1.6, 1.2), (1.9, 0))
    for number, (x, width) in enumerate(steps(-1.8, 1.8, 0.45)):
        for (z0, y0), (z1, y1) in zip(section, section[1:]):
            mesh.polygon([(x, y0, z0), (x + width, y0, z0), (x + width, y1, z1), (x, y1, z1)],
                         (IRON, CREAM, IRON, "#c9302c")[number % 4], both_sides=True)
        mesh.polygon([(x, 1.45, -1.5), (x + width, 1.45, -1.5), (x + width / 2, 1.15, -1.5)], "#c9302c", FRONT)
    for x in (-1.8, 1.8):
        mesh.polygon([(x, 0, -1.1)] + [(x, y, z) for z, y in section], "#8f2b26", both_sides=True)
        mesh.cylinder((x, 0, -1.5), (x, 1.7, -1.5), 0.05, WOOD, 4, caps=OPEN)
    with mesh.at((0, 0.03, -0.9)):
        rug(mesh, 2, 2.8)


def rock_arch(mesh, rng):
    """Spans the road, well above the height of a flight."""
    angles = [math.pi * i / 12 for i in range(13)]
    path = [(8.2 * math.copysign(abs(math.cos(a)) ** 0.7, math.cos(a)), 13.4 * abs(math.sin(a)) ** 0.7 - 0.5,
             0) for a in angles]
    radii = [(2.6 - 1.3 * math.sin(a)) * rng.uniform(0.9, 1.1) for a in angles]
    mesh.tube(path, radii, [STRATA[min(i, 11 - i)] for i in range(12)], 7, False, OPEN)


def canyon(mesh, rng, near, x=8):
    place(mesh, rng, cliff, *[(x + rng.uniform(0, 0.8), z) for z in near], radius=2.9, height=7.5)
    place(mesh, rng, cliff, *along(14, 4, 13.5, 23), radius=4.6, height=13, layer=2.6)
    place(mesh, rng, cliff, (25, 13), radius=8, height=15, layer=5)


def west(mesh, rng, near=(3, 10, 17, 24)):
    railway(mesh)
    canyon(mesh, rng, near, 8.3)
    place(mesh, rng, tuft, *scatter(rng, (3.2, 3.3), 4))
    place(mesh, rng, boulder, *scatter(rng, (5.4, 5.8), 3))


def east(mesh, rng, near):
    canyon(mesh, rng, near, 7)
    place(mesh, rng, tuft, *scatter(rng, (3.2, 4.2), 7))
    place(mesh, rng, boulder, *scatter(rng, (3.6, 4.2), 4), radius=0.4)
    place(mesh, rng, lamp_post, *along(3.1, 6.75, 20.25), metal=IRON, banner="#c9302c")


def arch_pass(mesh, rng):
    east(mesh, rng, (3, 10, 24))
    place(mesh, rng, rock_arch, (0, 17))
    with side(mesh, LEFT):
        west(mesh, rng, (3, 10, 24))


def old_fort(mesh, rng):
    east(mesh, rng, (24,))
    place(mesh, rng, fort, (5.3, 8))
    place(mesh, rng, palm, (4.6, 2.5), (6.5, 4))
    with side(mesh, LEFT):
        west(mesh, rng)


def halt(mesh, rng):
    east(mesh, rng, (3, 10, 17, 24))
    with side(mesh, LEFT):
        west(mesh, rng, (24,))
        place(mesh, rng, locomotive, (TRACK, 9))
        with mesh.at((6, 0, 10)):
            house(mesh, rng, 7, 4.6)
        place(mesh, rng, palm, (6, 3), (6.4, 7.5))


def camp(mesh, rng):
    east(mesh, rng, (24,))
    place(mesh, rng, tent, (6.2, 8, 35), (6.2, 17, 35))
    place(mesh, rng, camel, (4.9, 3, 70), (5, 13, 60))
    place(mesh, rng, jar, (4, 9.5), (4.2, 18.5))
    place(mesh, rng, palm, (8.6, 3), (8.8, 12.5))
    with side(mesh, LEFT):
        west(mesh, rng)


TILES = (arch_pass, old_fort, halt, camp)


def landmark(mesh, rng):
    place(mesh, rng, fort, (5, 1, -90))
    place(mesh, rng, cliff, (-8, 14), (3, 22), (11, 13), radius=6.5, height=14, layer=2.6)


def gate_tower(mesh, rng):
    bastion(mesh, rng, 15, 1.8)


def horizon(backdrop, rng):
    backdrop.clouds(rng, "#ffe0c4")
    backdrop.ridge(rng, "#d9a3a8", (24, 36), 0, 18)
    backdrop.ridge(rng, "#e08e6c", (13, 26), 2, 9, 0.6)
