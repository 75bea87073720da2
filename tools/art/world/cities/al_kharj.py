"""Al Kharj: date groves behind mud-brick walls, watered by open channels."""
from ..architecture import CREAM, clay_house, clay_tower, clay_wall, dome
from ..furniture import OPEN, WOOD, crate, jar, lamp_post, stall
from ..nature import bush, camel, palm, tuft
from ..skyline import bearings
from ..street import LEFT, PAVEMENT, RIGHT, TILE, WORLD_EDGE, Street, Strip, along, place, row, scatter, side
from ..tunnel import Tunnel

LOOK = {
    "skyTop": "#3aa5dc", "skyHorizon": "#fbe0a2", "fogColour": "#fbe0a2", "fogStart": 30, "fogEnd": 92,
    "sunDirection": [0.58, -0.62, 0.52], "sunColour": "#d8c494", "skyFill": "#cacbcc", "groundFill": "#d6c8aa",
}
VERGE = (Strip(3.4, PAVEMENT, "#e9cb8e", 1.5), Strip(4.3, 0.1, "#3fdcf0", 1.5, 0.09),
         Strip(5.2, PAVEMENT, "#dcb877", 1.5), Strip(14, PAVEMENT, "#7fb843", 3, 0.12),
         Strip(WORLD_EDGE, PAVEMENT, "#9cba4a", 11, 0.16))
STREET = Street("#a88f7c", "#fff6dc", "#fff6dc", ("#f7e6bd", "#b9773f"), VERGE, VERGE, joints=0.11)
TUNNEL = Tunnel("#dba765", "#9c5a2c", "#fff0cf", "#f2d29a", "#ffd27a", (0.5, 0.44, 0.42), "#6fae3f")
CLAYS = ("#dca462", "#cf9352", "#e6b676")


def house(mesh, rng, length):
    clay_house(mesh, rng, length, CLAYS, CREAM)


def garden_wall(mesh, rng, length):
    clay_wall(mesh, length + 0.3, rng.choice((1.2, 1.6)), rng.choice(CLAYS), CREAM)


def watchtower(mesh, rng, **size):
    clay_tower(mesh, rng, CLAYS[0], CREAM, **size)


def water_tower(mesh, rng, size=0.8):
    profile = [(1.5, 0), (0.9, 2.5), (0.85, 8), (1.5, 9.4), (3.3, 10.8), (3.4, 11.3), (3.4, 12.1), (3.2, 12.5),
               (1.3, 13.3)]
    colours = [CLAYS[0], CREAM, "#2aa5b0", CREAM, "#e9a92f", "#1d6f8a", "#e9a92f", CREAM]
    with mesh.at(scale=size):
        mesh.lathe((0, 0, 0), profile, colours, 14, False, OPEN)
        dome(mesh, (0, 13.2, 0), 1.35, "#2aa5b0")


def water_wheel(mesh, rng):
    with mesh.at((0, 1.45, 0), ry=25, rx=90):
        mesh.torus((0, 0, 0), 1.15, 0.09, WOOD, 10, 4, False)
        for heading in range(0, 180, 36):
            with mesh.at(ry=heading):
                mesh.box((0, 0, 0), (0.09, 0.09, 2.5), "#b9824a", skip="-z +z")
                for end in (-1.25, 1.25):
                    mesh.box((0, 0, end), (0.1, 0.5, 0.35), "#cf6a3a")
    mesh.box((0, 0.75, 0.4), (0.6, 1.7, 0.4), CLAYS[1], taper=0.5)


def footbridge(mesh, rng):
    mesh.box((0, 0.05, 0), (1.3, 0.12, 1.1), "#a9743f", skip="-y")


def grove(mesh, rng, near=(2, 7, 12.5, 18, 23.5)):
    place(mesh, rng, palm, *[(rng.uniform(5.6, 6.1), z) for z in near], height=4.6, dates=True)
    place(mesh, rng, palm, *scatter(rng, (9.5, 11.5), 4), *scatter(rng, (13, 21), 4), height=6, detailed=False)


def verge(mesh, rng):
    place(mesh, rng, tuft, *scatter(rng, (3.2, 3.35), 5), *scatter(rng, (4.4, 4.6), 5), colour="#6fb53c")
    place(mesh, rng, bush, *scatter(rng, (4.6, 4.8), 2), colours=("#4cae3f", "#e8559a"))
    place(mesh, rng, footbridge, (3.85, rng.uniform(4, 23)))
    place(mesh, rng, lamp_post, (3.1, 13.5), metal="#6b4226", banner="#2f9e63")


def walled_grove(mesh, rng):
    verge(mesh, rng)
    row(mesh, rng, garden_wall, 5, size=6.75, stagger=0)
    grove(mesh, rng)


def hamlet(mesh, rng):
    verge(mesh, rng)
    row(mesh, rng, house, 5.1, 5, 21.5)
    place(mesh, rng, watchtower, (6, 23.6))
    place(mesh, rng, jar, *along(4.7, 7, 7.7, 16))
    place(mesh, rng, stall, (5.6, 3.2, 25))
    grove(mesh, rng, (1,))


def open_field(mesh, rng, feature):
    verge(mesh, rng)
    row(mesh, rng, garden_wall, 5, 18, TILE, size=9, stagger=0)
    place(mesh, rng, camel, (5.7, 6, 75))
    place(mesh, rng, crate, (4.8, 9), (5.3, 9.6))
    place(mesh, rng, *feature)
    grove(mesh, rng, (1.5, 11, 24))


def both(left, right):
    def tile(mesh, rng):
        for which, build in ((LEFT, left), (RIGHT, right)):
            with side(mesh, which):
                build(mesh, rng)
    return tile


TILES = (
    both(walled_grove, lambda mesh, rng: open_field(mesh, rng, (water_tower, (8, 16)))),
    both(hamlet, walled_grove),
    both(lambda mesh, rng: open_field(mesh, rng, (water_wheel, (4.4, 15))), hamlet),
    both(walled_grove, lambda mesh, rng: open_field(mesh, rng, (watchtower, (6, 16.5)))),
)


def landmark(mesh, rng):
    place(mesh, rng, water_tower, (0, 3), size=1.1)
    place(mesh, rng, watchtower, (-4, 0), (4, 0))
    place(mesh, rng, palm, (-2.2, 0), (1.8, 0), (-6, 4), (6, 4), height=6, dates=True)


def gate_tower(mesh, rng):
    watchtower(mesh, rng, height=15.5, radius=2.1)


def horizon(backdrop, rng):
    backdrop.disc(-7, 0, 36, (8, 8), "#fff6d0", -2, sides=20)
    backdrop.clouds(rng, "#fdf1d2")
    backdrop.ridge(rng, "#e9b877", (14, 24), width=26)
    for bearing in bearings(rng, 4.2):
        height = rng.uniform(13, 21)
        backdrop.spire(bearing, [(0.35, height)], "#b3ac62", 2)
        for x, y in ((-4, -1.8), (-3.6, 1.4), (0, 3.2), (3.6, 1.4), (4, -1.8)):
            backdrop.shape(bearing, [(0, height - 0.7), (x, height + y),
                                     (x * 0.45 - 0.6 * (x == 0), height + y * 0.5 + 1.2)],
                           "#b3ac62", 2)
