"""Riyadh at dusk: lit glass towers behind crenellated clay walls, and an elevated metro."""
from kit import mix, shade

from ..architecture import band, clay_house, clay_tower, clay_wall, facades, panel
from ..furniture import lamp_post, planter
from ..nature import palm
from ..skyline import bearings
from ..street import LEFT, PAVEMENT, TILE, WORLD_EDGE, Street, Strip, along, place, row, side, steps
from ..tunnel import Tunnel

LOOK = {
    "skyTop": "#2c2277", "skyHorizon": "#d985b8", "fogColour": "#d985b8", "fogStart": 36, "fogEnd": 100,
    "sunDirection": [0.45, -0.6, 0.66], "sunColour": "#c4ac98", "skyFill": "#bab3de", "groundFill": "#c8aab0",
}
PLAZA = (Strip(5.6, PAVEMENT, "#cdb0b4", 1.4, 0.08), Strip(WORLD_EDGE, PAVEMENT, "#6d5c92", 10))
STREET = Street("#6a6890", "#ffffff", "#ffd24a", ("#f3ecff", "#7a4fd0"), PLAZA, PLAZA)
TUNNEL = Tunnel("#6a5cb8", "#352c78", "#ff6fd0", "#c9c0f2", "#9ff0ff", (0.5, 0.44, 0.62), "#3f9a6a")
LAMP_POSTS = along(3.1, 4.5, 13.5, 22.5)
LAMPS = [(hand * (x - 0.6), 3.2, z) for x, z in LAMP_POSTS for hand in (-1, 1)]
CLAYS = ("#e0a56c", "#d6965f", "#e8b47c")
TRIM = "#fff0d8"
GLASS = ("#2f4fa8", "#3b3a9a", "#1f6f9f", "#52399c")
NEON = ("#4fe6ff", "#ff6fd0", "#ffd45e", "#7dffb0")
VIADUCT_X, DECK = 5.4, 6


def tower(mesh, rng, size=4.6, heights=(13, 22), storey=1.5):
    height, glass, neon = rng.uniform(*heights), rng.choice(GLASS), rng.choice(NEON)
    with mesh.glowing():
        for width, roadside in facades(mesh, size, size):
            tone = shade(glass, 0.7 if roadside else 1)
            panel(mesh, 0, 0, width, height, lambda p,
                  tone=tone: mix(shade(tone, 0.6), mix(tone, "#c78be0", 0.35), p.y / height), 0)
            for y, _ in steps(3, height - 0.6, storey):
                for x, pitch in steps(0.3 - width / 2, width / 2 - 0.3, size / 3.2):
                    if rng.random() < 0.6:
                        panel(mesh, x + pitch / 2, y, pitch * 0.76, storey * 0.48,
                              rng.choice(("#ffd98a", "#ffe9b8", "#9fdcff", shade(glass, 1.5))), 0.08)
        band(mesh, size, size, height, 0.25, neon, 0.08)
        mesh.box((0, height / 2, 0), (0.16, height, 0.16), neon, skip="-y +y")
        mesh.lathe((size / 2, height, size / 2), [(size * 0.62, 0), (rng.choice((0, size * 0.4)), rng.uniform(1.5, 4))],
                   shade(glass, 1.2), 4, False)


def arch_tower(mesh, rng, height=27):
    """A tapering tower whose crown opens under a bridge."""
    def glass(point):
        return mix("#2a3c96", "#7f9cf0", point.y / height)

    with mesh.glowing():
        notch = [(0, 0.66), (0.8, 0.7), (1.4, 0.82), (1.75, 1)]
        for hand in (-1, 1):
            with mesh.at(scale=(hand, 1, 1)):
                outline = [(0, 0), (3, 0), (2.9, 0.5), (2.2, 1)] + notch[::-1]
                mesh.extrude([(x, y * height) for x, y in outline], 0, 2.6, glass)
                mesh.tube([(x, y * height, -0.05) for x, y in notch], 0.14, NEON[0], 4)
        mesh.box((0, height - 0.4, 1.2), (3.8, 0.5, 2.6), NEON[1])
        for y, _ in steps(2, height * 0.63, 1.3):
            panel(mesh, 0, y, 4.8, 0.3, "#ffe2a0", 0.1)


def viaduct(mesh):
    section = [(-1.1, 0.5), (-1.1, 0), (-0.5, -0.5), (0.5, -0.5), (1.1, 0), (1.1, 0.5)]
    with mesh.at((VIADUCT_X, DECK, 0)):
        mesh.extrude(section, 0, TILE, "#e4dcf2", cuts=9)
        with mesh.glowing():
            mesh.grid((-1.14, 0.1, 0), (0, 0.18, 0), (0, 0, TILE), (1, 9), NEON[0], (-1, 0, 0))
    for z in (0.6, 9.6, 18.6):
        mesh.lathe((VIADUCT_X, 0, z), [(0.42, 0), (0.34, DECK - 1.7), (0.85, DECK - 0.4)], "#e4dcf2", 6, False)


def metro(mesh, rng):
    for z in (0, 5.2, 10.4):
        mesh.box((0, 0.85, z + 2.5), (1.7, 1.6, 5), "#f6f3ff", 0.35)
        with mesh.glowing(), mesh.at((-0.85, 0, z + 2.5), ry=90):
            panel(mesh, 0, 0.42, 4.3, 0.16, NEON[1])
            for x in (-1.6, -0.53, 0.53, 1.6):
                panel(mesh, x, 0.72, 0.85, 0.55, "#ffe9a8")
    with mesh.glowing():
        panel(mesh, 0, 0.75, 1, 0.55, "#2c3a86")
        for x in (-0.36, 0.36):
            panel(mesh, x, 0.44, 0.26, 0.16, "#fffbe0")


def house(mesh, rng, length):
    clay_house(mesh, rng, length, CLAYS, TRIM, lit=True)


def rampart(mesh, rng, length):
    clay_wall(mesh, length + 0.3, 2.4, rng.choice(CLAYS), TRIM)


def keep(mesh, rng, **size):
    clay_tower(mesh, rng, CLAYS[0], TRIM, **size)


def downtown(mesh, rng, near, x=7.6):
    place(mesh, rng, lamp_post, *LAMP_POSTS, metal="#3a3060", banner="#8e4fd5")
    place(mesh, rng, tower, *along(x, *near))
    place(mesh, rng, tower, *along(15, 3, 16), size=6.5, heights=(18, 30), storey=2.6)


def metro_side(mesh, rng, train):
    viaduct(mesh)
    downtown(mesh, rng, (2, 11, 20))
    row(mesh, rng, rampart, 6.3, size=9, stagger=0)
    place(mesh, rng, planter, *along(3.9, 2.5, 7, 11.5, 16, 20.5, 25))
    if train:
        place(mesh, rng, metro, (VIADUCT_X, 6), y=DECK + 0.5)


def fortress(mesh, rng):
    metro_side(mesh, rng, True)
    with side(mesh, LEFT):
        downtown(mesh, rng, (2, 11, 20))
        row(mesh, rng, rampart, 4.7, size=9, stagger=0)
        place(mesh, rng, keep, *along(5, 2, 18), height=5.5)
        place(mesh, rng, palm, *along(4, 9, 25))


def old_quarter(mesh, rng):
    metro_side(mesh, rng, False)
    with side(mesh, LEFT):
        downtown(mesh, rng, (4, 17), 9.6)
        row(mesh, rng, house, 4.4)


def crown_plaza(mesh, rng):
    metro_side(mesh, rng, True)
    with side(mesh, LEFT):
        downtown(mesh, rng, (1,))
        place(mesh, rng, arch_tower, (8.6, 21))
        row(mesh, rng, rampart, 5, size=9, stagger=0)
        place(mesh, rng, palm, *along(4, 2, 9, 18, 25))


def boulevard(mesh, rng):
    metro_side(mesh, rng, False)
    with side(mesh, LEFT):
        downtown(mesh, rng, (13, 21), 5.2)
        row(mesh, rng, house, 4.4, 0, 11)
        place(mesh, rng, palm, *along(4, 12, 19))
        place(mesh, rng, planter, *along(3.9, 16, 25))


TILES = (fortress, old_quarter, crown_plaza, boulevard)


def landmark(mesh, rng):
    place(mesh, rng, arch_tower, (0, 8), height=25)
    place(mesh, rng, keep, (-3.4, 0), (3.4, 0))
    with mesh.at((3.4, 0, 0), ry=-90):
        clay_wall(mesh, 6.8, 3.4, CLAYS[1], TRIM)
    for hand in (-1, 1):
        with side(mesh, hand):
            place(mesh, rng, tower, (5, 6))


def gate_tower(mesh, rng):
    keep(mesh, rng, height=15.5, radius=2.4)


def horizon(backdrop, rng):
    for bearing in (-5, 100):
        backdrop.disc(bearing, 0, 50, (4, 4), "#fff3d6", -1, sides=18)
    for bearing in bearings(rng, 2):
        backdrop.disc(bearing, 0, rng.uniform(36, 100), (0.35, 0.35), "#fff3f6", -2, sides=4)
    backdrop.towers(rng, "#8a5cb4", (16, 32), 0)
    backdrop.towers(rng, "#63459f", (10, 24), 2, 6)
    backdrop.spire(3, [(4.5, 4), (1.5, 32), (2.4, 34), (2.4, 36), (1, 38), (0, 48)], "#553c9a", 3)
