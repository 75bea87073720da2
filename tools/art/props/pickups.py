"""Everything that the runner picks up. Each is centred on its pivot and reads from both +z and -z."""
from math import cos, pi, radians, sin

from kit import Mesh, bake_occlusion, mix, shade
from kit.occlusion import corner_normals

GOLD, GOLD_LIGHT, GOLD_DARK = "#ffc61f", "#fff4a3", "#dd8208"
STEEL, CREAM, RED, TEAL = "#eef4fb", "#fff6e2", "#e8303a", "#12a5a0"
METALS = {
    "bronze": ("#7d3814", "#d47a38", "#ffc896"),
    "silver": ("#66789c", "#c9d6ea", "#ffffff"),
    "gold": ("#cf7406", "#ffc61f", "#fff8bd"),
}


def gradient(stops, value):
    """A colour from evenly spaced stops; value runs from 0 to 1."""
    position = min(max(value, 0), 0.999) * (len(stops) - 1)
    return mix(stops[int(position)], stops[int(position) + 1], position % 1)


def rising(low, high, *stops):
    return lambda point: gradient(stops, (point.y - low) / (high - low))


def circle(radius, sides, z=0.0):
    return [(radius * sin(2 * pi * i / sides), radius * cos(2 * pi * i / sides), z) for i in range(sides)]


def star_outline(radius, inner=0.48):
    return [
        (x * (inner if i % 2 else 1), y * (inner if i % 2 else 1)) for i, (x, y, _) in enumerate(circle(radius, 10))
    ]


def both_faces(mesh):
    """Runs the body of a for loop once for the front and once for the back."""
    for turn in (0, 180):
        with mesh.at(ry=turn):
            yield


def faceted_star(mesh, radius, base, peak, light, dark):
    points = [(x, y, base) for x, y in star_outline(radius)] + [(0, 0, peak)]
    mesh.add(points, [[(i + 1) % 10, i, 10] for i in range(10)], [light, dark] * 5)


def plaque(mesh, outline, depth, edge, face, inset=0.8, centre=(0, 0)):
    """A thick bevelled plate of a flat outline."""

    def ring(size, z):
        return [(centre[0] + (x - centre[0]) * size, centre[1] + (y - centre[1]) * size, z) for x, y in outline]

    mesh.loft(
        [ring(inset, -depth), ring(1, -depth / 2), ring(1, depth / 2), ring(inset, depth)], edge, caps=(False, False)
    )
    for side in (-1, 1):
        mesh.polygon(ring(inset, side * depth), face, facing=(0, 0, side))


def add_coin(mesh, sides=14):
    """The shine is painted on, so a coin gleams under every city's light."""

    def sheen(*stops):
        return lambda point: gradient(stops, 0.5 + (point.y + point.x * 0.6) / 0.62)

    with mesh.glowing():
        mesh.loft(
            [circle(0.3, sides, z) for z in (-0.042, 0.042)],
            sheen("#a85a04", "#e8960c", "#ffd84a"),
            True,
            (False, False),
        )
        for _ in both_faces(mesh):
            mesh.polygon(circle(0.3, sides, 0.042), sheen("#f5a50f", "#ffdc3c", "#fffbd0"), facing=(0, 0, 1))
            mesh.polygon(circle(0.228, sides, 0.05), sheen("#ffc828", "#f7a60e", "#d97c06"), facing=(0, 0, 1))
            faceted_star(mesh, 0.185, 0.056, 0.09, "#fffbd6", "#ffdc45")


def coin(mesh):
    add_coin(mesh)


def add_wing(mesh, size=1.0):
    """Three white feathers fanning towards +x and up."""
    for angle, length in ((62, 0.2), (34, 0.17), (8, 0.13)):
        with mesh.at(rz=angle, scale=size):
            mesh.sphere(
                (length * 0.9, 0, 0), (length, 0.055, 0.028), lambda p: mix("#a9dcff", "#ffffff", (p.x + 1) / 2), 6, 4
            )


def flying_sandal(mesh):
    with mesh.at((-0.04, -0.14, 0), rx=-28, rz=-18, scale=(1, 1.25, 1.2)):
        sole = [(-0.42, 0), (-0.37, 0.12), (-0.2, 0.17), (0.05, 0.12), (0.26, 0.13), (0.36, 0.07)]
        sole += [(x, -z) for x, z in sole[:0:-1]]
        mesh.extrude(sole, -0.07, -0.01, "#8a3fd6", axis="y")
        mesh.extrude(sole, -0.01, 0.035, "#ffd9a0", axis="y")
        for x, width, colour in ((-0.14, 0.085, "#a24bf0"), (-0.14, 0.03, GOLD), (0.2, 0.04, "#a24bf0")):
            with mesh.at((x, 0.02, 0), scale=(width / 0.03, 1.25, 1)):
                radius = 0.142 if colour == GOLD else 0.128
                mesh.tube([(0, radius * sin(a * pi / 6), radius * cos(a * pi / 6)) for a in range(7)], 0.032, colour, 4)
        for side in (-1, 1):
            with mesh.at((0.16, 0.1, side * 0.14), rx=side * 22):
                add_wing(mesh, 1.15)


def shield(mesh):
    half = [(0, 0.42), (0.16, 0.34), (0.35, 0.32), (0.35, 0.02), (0.28, -0.18), (0.15, -0.34)]
    outline = half + [(0, -0.44)] + [(-x, y) for x, y in half[:0:-1]]
    plaque(mesh, outline, 0.08, STEEL, rising(-0.35, 0.35, "#1450d8", "#3fb9ff"))
    for _ in both_faces(mesh):
        faceted_star(mesh, 0.2, 0.085, 0.15, "#ffffff", "#c4dcf5")


def magnet(mesh):
    bend = [(0.24 * cos(radians(a)), -0.04 + 0.24 * sin(radians(a)), 0) for a in range(180, 361, 30)]
    with mesh.at(rz=-18):
        mesh.tube([(-0.24, 0.16, 0), *bend, (0.24, 0.16, 0)], 0.115, rising(-0.4, 0.2, "#d01428", "#ff4b45"), sides=8)
        for x in (-0.24, 0.24):
            mesh.box((x, 0.25, 0), (0.235, 0.2, 0.235), STEEL, bevel=0.035)


def add_times_two(mesh, colour):
    """The sign x2, as seen from -z."""
    two = [(0.02, 0.07), (0.05, 0.125), (0.11, 0.14), (0.165, 0.11), (0.17, 0.04), (0.1, -0.04), (0.035, -0.125)]
    for stroke in (
        two,
        [(0.01, -0.125), (0.2, -0.125)],
        [(-0.19, -0.12), (-0.05, 0.04)],
        [(-0.19, 0.04), (-0.05, -0.12)],
    ):
        mesh.tube([(x, y, 0) for x, y in stroke], 0.036, colour, sides=5)


def double_coins(mesh):
    for x, y in ((-0.2, 0.16), (0.2, 0.16)):
        with mesh.at((x, y, x * 0.12), scale=(0.85, 0.85, 0.6)):
            add_coin(mesh, 12)
    with mesh.at((0, -0.12, 0), glow=True):
        plaque(mesh, [p[:2] for p in circle(0.32, 14)], 0.1, "#ffffff", rising(-0.3, 0.3, "#d81b78", "#ff5fae"), 0.86)
        for _ in both_faces(mesh):
            with mesh.at((0, 0, -0.11)):
                add_times_two(mesh, "#ffffff")


def head_start(mesh):
    with mesh.at(rz=-32):
        hull = [(0.11, -0.22), (0.17, -0.08), (0.185, 0.06), (0.165, 0.2), (0.1, 0.35), (0, 0.46)]
        mesh.lathe((0, 0, 0), hull, [CREAM] * 3 + ["#ff6a1a"] * 2, sides=10)
        for turn in range(0, 360, 90):
            with mesh.at(ry=turn):
                mesh.extrude([(0.14, 0), (0.3, -0.16), (0.31, -0.32), (0.1, -0.2)], -0.022, 0.022, "#ff6a1a")
        for _ in both_faces(mesh):
            mesh.cylinder((0, 0.08, 0.14), (0, 0.08, 0.195), 0.088, "#ff6a1a")
            mesh.sphere((0, 0.08, 0.19), (0.062, 0.062, 0.03), "#49c8ff", 8, 4)
        with mesh.glowing():
            mesh.lathe(
                (0, 0, 0), [(0, -0.52), (0.1, -0.32), (0.07, -0.22)], rising(-0.5, -0.22, "#ff5a1a", "#fff27a"), 6
            )


def score_booster(mesh):
    with mesh.glowing():
        for _ in both_faces(mesh):
            faceted_star(mesh, 0.4, 0.04, 0.17, "#7ff6ff", "#12b4e0")
        mesh.extrude(star_outline(0.48, 0.52), -0.036, 0.036, "#ffffff")


def super_jump(mesh):
    """A running shoe on a spring."""
    green = "#45d13c"
    coil = [(0.13 * cos(i * pi / 4), -0.42 + i * 0.016, 0.13 * sin(i * pi / 4)) for i in range(25)]
    mesh.tube(coil, 0.03, STEEL, sides=4)
    with mesh.at((0, -0.02, 0), rz=-10):
        mesh.box((0, 0.02, 0), (0.68, 0.1, 0.3), "#ffffff", bevel=0.04)
        mesh.sphere((-0.08, 0.08, 0), (0.25, 0.16, 0.14), green, 10, 6)
        mesh.sphere((-0.22, 0.07, 0), (0.125, 0.11, 0.125), "#ffffff", 8, 4)
        mesh.lathe(
            (0.16, 0, 0),
            [(0.16, 0.06), (0.15, 0.2), (0.13, 0.34), (0.15, 0.36), (0.13, 0.41)],
            [green] * 2 + [GOLD] * 2,
            10,
        )
        for x, y in ((-0.07, 0.235), (0.01, 0.27)):
            mesh.cylinder((x, y, -0.075), (x, y, 0.075), 0.02, "#ffffff", sides=4)
        for side in (-1, 1):
            with mesh.at((0.16, 0.2, 0), scale=(1, 1, side)):
                faceted_star(mesh, 0.09, 0.15, 0.18, GOLD_LIGHT, GOLD)


def lamp(metal, jewel):
    def build(mesh):
        shine = rising(-0.2, 0.1, *METALS[metal])
        dark, middle, light = METALS[metal]
        with mesh.at((-0.03, -0.02, 0), glow=True):
            mesh.lathe(
                (0, 0, 0), [(0.15, -0.27), (0.13, -0.24), (0.05, -0.19)], rising(-0.28, -0.18, light, middle, dark), 10
            )
            belly = [(0.05, -0.19), (0.17, -0.14), (0.24, -0.04), (0.21, 0.04), (0.12, 0.09)]
            mesh.lathe((0, 0, 0), belly, shine, 12)
            lid = [(0.135, 0.085), (0.1, 0.15), (0.025, 0.195), (0.048, 0.24), (0, 0.29)]
            mesh.lathe((0, 0, 0), lid, rising(0.07, 0.24, dark, middle, light), 10)
            spout = [(0.16, -0.06, 0), (0.3, -0.03, 0), (0.39, 0.06, 0), (0.47, 0.14, 0)]
            mesh.tube(spout, [0.095, 0.062, 0.04, 0.036], rising(-0.14, 0.2, dark, middle, light))
            with mesh.at((-0.29, 0.02, 0), rx=90):
                mesh.torus((0, 0, 0), 0.11, 0.028, lambda p: gradient(METALS[metal], 0.5 - p.z * 3), 10, 4)
            for side in (-1, 1):
                mesh.sphere(
                    (0, -0.04, side * 0.225),
                    (0.06, 0.06, 0.035),
                    rising(-1, 1.6, shade(jewel, 0.7), jewel, "#ffffff"),
                    6,
                    3,
                )

    return build


def feather(mesh):
    vane = [(0.02, -0.28), (0.12, -0.18), (0.18, -0.02), (0.13, -0.01), (0.195, 0.1), (0.18, 0.22), (0.125, 0.225)]
    vane += [(0.14, 0.3), (0.09, 0.41), (0.005, 0.48)]
    with mesh.at(rz=-28, glow=True):
        for side, light in ((1, 1.0), (-1, 0.84)):
            colours = [
                shade(colour, light) for colour in ("#1f78e8", "#12b0e0", "#17cfd6", "#5fe8dc", "#ff7a3d", "#ff5a36")
            ]
            with mesh.at(scale=(side, 1, 1)):
                sections = [[(x, y, 0), (0, y - x * 0.5, 0.02), (0, y - x * 0.5, -0.02)] for x, y in vane]
                mesh.loft(sections, rising(-0.3, 0.47, *colours))
        mesh.tube([(0, -0.45, 0), (0, -0.1, 0), (0, 0.34, 0)], [0.022, 0.03, 0.016], CREAM, sides=5)


def coin_bag(mesh):
    sack = [(0.17, -0.36), (0.31, -0.28), (0.35, -0.12), (0.28, 0.06), (0.11, 0.19), (0.15, 0.27), (0.22, 0.33)]
    mesh.lathe((0, 0, 0), sack, rising(-0.4, 0.3, "#b5652a", "#e3a258"), 12)
    mesh.torus((0, 0.19, 0), 0.125, 0.035, RED, 10, 4)
    for _ in both_faces(mesh):
        with mesh.at((0, -0.1, 0.335), rx=-6, scale=(0.55, 0.55, 0.5)):
            add_coin(mesh, 10)
        with mesh.at((0.08, 0.35, 0.04), ry=20, scale=0.36):
            add_coin(mesh, 8)


def carpet_roll(mesh):
    bands = [GOLD, "#c81e3c", TEAL, GOLD, "#c81e3c", GOLD, TEAL, "#c81e3c", GOLD]
    stops = [-0.38, -0.34, -0.24, -0.17, -0.14, 0.14, 0.17, 0.24, 0.34, 0.38]
    with mesh.at((0, 0.08, 0), rz=18):
        with mesh.at(rz=90):
            mesh.lathe((0, 0, 0), [(0.16, y) for y in stops], bands, 10)
            for end in (-0.38, 0.38):
                coil = [((0.02 + i * 0.007) * cos(i * 0.8), end, (0.02 + i * 0.007) * sin(i * 0.8)) for i in range(18)]
                mesh.tube(coil, 0.018, "#8a1230", sides=3)
        for left, right, colour in zip(stops, stops[1:], bands):
            mesh.box(((left + right) / 2, -0.14, -0.14), (right - left, 0.28, 0.035), colour, skip="+y")
        for i in range(7):
            mesh.cylinder((-0.33 + i * 0.11, -0.27, -0.14), (-0.33 + i * 0.11, -0.39, -0.14), 0.018, GOLD, 4, 0.04)


def extra_life(mesh):
    angles = [2 * pi * i / 20 for i in range(20)]
    heart = [
        (0.4 * sin(a) ** 3, 0.025 * (13 * cos(a) - 5 * cos(2 * a) - 2 * cos(3 * a) - cos(4 * a)) + 0.05) for a in angles
    ]
    rings = [
        [(x * size, y * size, z) for x, y in heart]
        for size, z in ((0, -0.16), (0.7, -0.12), (1, 0), (0.7, 0.12), (0, 0.16))
    ]
    mesh.loft(rings, rising(-0.4, 0.35, "#d80f45", "#ff5577"), smooth=True)
    for _ in both_faces(mesh):
        with mesh.at((0.18, 0.18, 0.115), rz=-35):
            mesh.sphere((0, 0, 0), (0.07, 0.04, 0.025), "#ffffff", 6, 3)


def white_hat(mesh):
    dome = [
        (0.33, -0.18),
        (0.335, -0.12),
        (0.332, -0.08),
        (0.33, -0.04),
        (0.32, 0),
        (0.3, 0.08),
        (0.2, 0.18),
        (0, 0.22),
    ]
    with mesh.at(rx=-12):
        mesh.lathe((0, 0, 0), dome, ["#ffffff", GOLD, "#ffffff", GOLD] + ["#ffffff"] * 3, 14)


def add_dish(mesh, colour):
    mesh.lathe(
        (0, 0, 0),
        [(0.17, -0.24), (0.15, -0.19), (0.33, -0.11), (0.39, -0.03), (0.36, -0.03)],
        [GOLD, colour, colour, GOLD],
        12,
    )


def dates(mesh):
    add_dish(mesh, TEAL)
    for count, radius, y in ((7, 0.22, 0.02), (4, 0.11, 0.12), (1, 0, 0.22)):
        for i in range(count):
            with mesh.at(ry=360 * i / count + y * 300), mesh.at((0, y, radius), ry=35, rz=15):
                mesh.sphere((0, 0, 0), (0.12, 0.068, 0.068), rising(-1, 1, "#5c2410", "#b8622a"), 6, 4)


def coffee_jar(mesh):
    """A dallah."""
    body = [
        (0.21, -0.4),
        (0.23, -0.3),
        (0.17, -0.14),
        (0.1, 0),
        (0.11, 0.08),
        (0.16, 0.18),
        (0.1, 0.27),
        (0.025, 0.33),
        (0.045, 0.38),
        (0, 0.48),
    ]
    mesh.lathe((0, 0, 0), body, [GOLD, GOLD, GOLD, TEAL, GOLD] + ["#ffe066"] * 4, 10)
    mesh.tube([(0.07, 0.02, 0), (0.2, 0.12, 0), (0.29, 0.2, 0), (0.4, 0.14, 0)], [0.07, 0.06, 0.045, 0], GOLD)
    mesh.tube(
        [(-0.12, 0.15, 0), (-0.26, 0.2, 0), (-0.33, 0.08, 0), (-0.27, -0.12, 0), (-0.18, -0.24, 0)], 0.028, GOLD_DARK, 5
    )


def chicken_rice(mesh):
    add_dish(mesh, "#2f7fe0")
    mesh.lathe((0, 0, 0), [(0.35, -0.04), (0.26, 0.07), (0.12, 0.13), (0, 0.14)], "#ffd75e", 10)
    mesh.sphere((-0.03, 0.18, 0), (0.19, 0.12, 0.14), rising(-1, 1, "#a8481a", "#e88f38"), 8, 5)
    for side in (-1, 1):
        mesh.tube(
            [(0, 0.16, side * 0.12), (0.09, 0.21, side * 0.13), (0.19, 0.28, side * 0.11)],
            [0.04, 0.07, 0.025],
            "#cf7228",
        )
        mesh.sphere((0.22, 0.3, side * 0.11), 0.04, CREAM, 5, 3)
    for i in range(7):
        mesh.sphere((0.28 * sin(i * 0.9), 0.045, 0.28 * cos(i * 0.9)), 0.03, ("#3fae3a", RED)[i % 2], 4, 2)


def suitcase_money(mesh):
    mesh.box((0, -0.05, 0), (0.72, 0.48, 0.22), "#a85a2a", bevel=0.05)
    mesh.tube([(-0.12, 0.18, 0), (-0.09, 0.3, 0), (0.09, 0.3, 0), (0.12, 0.18, 0)], 0.03, "#5c2e14", 5)
    for side in (-1, 1):
        mesh.box((side * 0.23, -0.05, 0), (0.06, 0.5, 0.24), GOLD, bevel=0.015)
        with mesh.at((side * 0.27, 0.22, 0), rz=-side * 25):
            mesh.box((0, 0, 0), (0.14, 0.2, 0.04), "#4fc761")
    with mesh.at((0, -0.05, 0), scale=(0.45, 0.45, 2.7)):
        add_coin(mesh, 10)


def shemagh(mesh):
    checks = ["#fff6ee", "#f2776c", "#dc1f2a"]
    profile = [
        (0.38, -0.32),
        (0.33, -0.2),
        (0.3, -0.08),
        (0.28, 0.04),
        (0.26, 0.15),
        (0.2, 0.25),
        (0.1, 0.31),
        (0.001, 0.32),
    ]
    points = [(x, y, z) for radius, y in profile for x, z, _ in circle(radius, 16)]
    cells = [(i, j) for i in range(len(profile) - 1) for j in range(16)]
    faces = [[(i + di) * 16 + (j + dj) % 16 for di, dj in ((0, 0), (0, 1), (1, 1), (1, 0))] for i, j in cells]
    mesh.add(points, faces, [checks[(i + 1) % 2 + j % 2] for i, j in cells], smooth=True)
    mesh.polygon(points[:16], checks[2], facing=(0, -1, 0))
    for y, radius in ((0.13, 0.275), (0.19, 0.25)):
        mesh.torus((0, y, 0), radius, 0.032, "#1d1a22", 12, 4)


def coffee_cup(mesh):
    cup = [
        (0.14, -0.27),
        (0.13, -0.22),
        (0.22, -0.1),
        (0.26, 0.02),
        (0.28, 0.1),
        (0.31, 0.2),
        (0.33, 0.25),
        (0.29, 0.25),
        (0.27, 0.18),
    ]
    with mesh.at(rx=-15):
        mesh.lathe(
            (0, 0, 0), cup, [GOLD, "#ffffff", "#ffffff", TEAL, "#ffffff", GOLD, GOLD, "#ffffff"], 12, caps=(True, False)
        )
        mesh.lathe((0, 0, 0), [(0.275, 0.18), (0, 0.185)], "#b5762a", 12, caps=(False, False))


SHAPES = {
    shape.__name__: shape
    for shape in (coin, flying_sandal, shield, magnet, double_coins, head_start, score_booster, super_jump)
    + (feather, coin_bag, carpet_roll, extra_life)
}
SHAPES |= {f"lamp_{metal}": lamp(metal, jewel) for metal, jewel in zip(METALS, ("#14c8b4", "#2f7fff", "#f01e50"))}
SHAPES |= {
    f"item_{shape.__name__}": shape
    for shape in (white_hat, dates, coffee_jar, chicken_rice, suitcase_money, shemagh, coffee_cup)
}


def paint_light(mesh):
    """Bakes a soft light from above into every lit face and makes it glow.

    A pickup is then one draw call, and as bright at dusk or in a tunnel as at noon.
    """
    bake_occlusion(mesh, distance=0.15, strength=0.35)
    for face, normals in zip(mesh.faces, corner_normals(mesh)):
        if not face.glow:
            lights = [0.4 + 0.42 * n.y + 0.36 * abs(n.z) + 0.22 * n.x * n.z - 0.12 * n.x for n in normals]
            tones = [
                (mix(shade(c, 0.62), "#3a2050", 0.12), shade(c, 0.88), c, mix(c, "#ffffff", 0.28)) for c in face.colours
            ]
            face.colours, face.glow = [gradient(stops, light / 1.1) for stops, light in zip(tones, lights)], True


def model(name):
    mesh = Mesh()
    SHAPES[name](mesh)
    paint_light(mesh)
    return mesh
