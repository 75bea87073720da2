"""The souq lane where every run begins, and each city's buildings round it."""
from . import street
from .architecture import CLOTHS, CREAM
from .cities import jeddah
from .furniture import GOLD, OPEN, WOOD, bunting, crate, jar, lamp_post, lantern, planter, rug, sagging, stall
from .nature import palm
from .street import KERB, LEFT, PAVEMENT, RIGHT, UP, WORLD_EDGE, Strip, along, paving, place, row, side

START, END = -12, 15
LANE_Z, LANE_HALF_WIDTH, LANE_END = -3.2, 3.3, -22
STONE = "#ecd2a2"
BLUE_RUG = ("#1c6f8f", CREAM, "#c9302c", GOLD)


def lane(mesh):
    """Inside this block +z runs down the lane, from its far end to the road."""
    return mesh.at((LANE_END, 0, LANE_Z), ry=90)


def ground(mesh, rng):
    verge = (Strip(5.6, PAVEMENT, STONE, 1.4, 0.06), Strip(WORLD_EDGE, PAVEMENT, "#e3c998", 14))
    near, far = LANE_Z - LANE_HALF_WIDTH - 0.5, LANE_Z + LANE_HALF_WIDTH + 0.5
    street.carriageway(mesh, rng, jeddah.STREET, (START, END))
    for which, stretch in ((RIGHT, (START, END)), (LEFT, (START, near)), (LEFT, (far, END))):
        with side(mesh, which):
            street.kerb(mesh, jeddah.STREET, stretch)
            street.ground(mesh, rng, verge, stretch)
    paving(mesh, rng, (LANE_END, -KERB), (near, far), -0.001, STONE, 0.62, 0.07)
    paving(mesh, rng, (-WORLD_EDGE, LANE_END + 0.1), (near, far), -0.02, STONE, 12, 0)
    for z, facing in ((near, 1), (far, -1)):
        mesh.grid((LANE_END, 0, z), (-KERB - LANE_END, 0, 0), (0, PAVEMENT, 0), (6, 1), STONE, (0, 0, facing))


def mosaic(mesh):
    """An eight-pointed star for the runner to stand on."""
    for layer, (radius, colour) in enumerate(((1.12, "#16918f"), (1, CREAM), (0.86, "#e9a33a"), (0.58, "#16918f"),
                                              (0.46, CREAM))):
        for heading in (0, 45):
            with mesh.at((0, 0.002 + layer * 0.002, 0), ry=heading):
                mesh.polygon([(radius, 0, 0), (0, 0, radius), (-radius, 0, 0), (0, 0, -radius)], colour, UP)


def lantern_string(mesh, z, y):
    points = sagging((-LANE_HALF_WIDTH, y, z), (LANE_HALF_WIDTH, y, z), 0.55, 6)
    mesh.tube(points, 0.015, "#4a3528", 3, caps=OPEN)
    for point, light in zip(points[1:-1], ("#ff9a6b", "#ffe39a", "#8ff0e0", "#ffe39a", "#ff9ac4")):
        lantern(mesh, (point.x, point.y - 0.56, point.z), 0.85, "#b9822a", light)


def majlis(mesh, rng):
    """A low seat with cushions, and a coffee pot on a tray; it faces -z."""
    mesh.box((0, 0.14, 0), (1.8, 0.28, 0.6), "#b3262b", 0.06)
    for x, colour in zip((-0.58, 0, 0.58), (CLOTHS[1], CLOTHS[2], CLOTHS[1])):
        with mesh.at((x, 0.48, 0.2), rx=14):
            mesh.box((0, 0, 0), (0.54, 0.44, 0.18), colour, 0.07, smooth=True)
    with mesh.at((0, 0, -0.72)):
        mesh.lathe((0, 0, 0), [(0.18, 0), (0.1, 0.16), (0.3, 0.2), (0.3, 0.23)], WOOD, 10, False)
        mesh.lathe((0, 0.23, 0), [(0.1, 0), (0.11, 0.06), (0.045, 0.18), (0.08, 0.26), (0, 0.38)], GOLD, 8)
        mesh.tube([(0.06, 0.38, 0), (0.15, 0.5, 0), (0.22, 0.47, 0)], [0.035, 0.025, 0.005], GOLD, 4)


def spice_sack(mesh, rng):
    mesh.lathe((0, 0, 0), [(0.2, 0), (0.25, 0.15), (0.22, 0.32), (0.26, 0.38), (0.2, 0.38), (0, 0.56)],
               ["#d9b985"] * 2 + [CREAM] * 2 + [rng.choice(("#d9421f", "#f2b01e", "#7fa62f"))], 8, caps=OPEN)


def souq(mesh, rng):
    with mesh.at((0.3, 0, 7), scale=(0.8, 1, 0.8)):
        mosaic(mesh)
    with mesh.at((-1.5, 0, 9.6)):
        rug(mesh, 1.5, 2.6)
    with mesh.at((1.7, 0, 13.6)):
        rug(mesh, 1.2, 2.2, BLUE_RUG)
    place(mesh, rng, majlis, (-2.45, 9.7, -90), y=0)
    place(mesh, rng, stall, (2.55, 10.4, 62), y=0, cloth=CLOTHS[0])
    place(mesh, rng, stall, (-2.75, 13.2, -70), y=0, cloth=CLOTHS[2])
    place(mesh, rng, spice_sack, (1.75, 8.5), (2.2, 8.75), (1.95, 7.95), y=0)
    place(mesh, rng, jar, (-1.9, 7.9), (-2.35, 8.2), (2.7, 12.6), (2.6, 15.5), y=0)
    place(mesh, rng, crate, (2.7, 8.3, 20), (2.6, 14.6, 10), y=0)
    place(mesh, rng, planter, (2.8, 16.6), (-2.8, 7), y=0)
    place(mesh, rng, palm, (2.7, 18), y=0)
    with side(mesh, LEFT):
        place(mesh, rng, palm, (2.6, 11.6), y=0, height=5.6)
    bunting(mesh, (-LANE_HALF_WIDTH, 5.2, 8), (LANE_HALF_WIDTH, 5.4, 9), size=0.36)
    lantern_string(mesh, 9.6, 4.3)
    bunting(mesh, (-LANE_HALF_WIDTH, 4.9, 11.5), (LANE_HALF_WIDTH, 4.6, 13), size=0.36)
    bunting(mesh, (-LANE_HALF_WIDTH, 4.4, 16), (LANE_HALF_WIDTH, 4.6, 15), size=0.36)


def tile(mesh, rng):
    ground(mesh, rng)
    with lane(mesh):
        souq(mesh, rng)
    for which in (LEFT, RIGHT):
        with side(mesh, which):
            place(mesh, rng, lamp_post, *along(3.1, 7, 13), banner=CLOTHS[2])


def dressing(mesh, rng, city):
    with lane(mesh):
        for which in (LEFT, RIGHT):
            with side(mesh, which):
                row(mesh, rng, city.house, LANE_HALF_WIDTH, 3, 17.4, 4.8, stagger=0.15)
        with mesh.at((0, 0, 28.5)):
            city.landmark(mesh, rng)
    row(mesh, rng, city.house, 4.4, 4, END)
    with side(mesh, LEFT):
        row(mesh, rng, city.house, 4.4, 5.4, END, 4.8)
