"""Plants, rocks and animals."""
import math

from kit import mix, shade

LEAVES = ("#4cc24f", "#35ab4e", "#74cf45")
STRATA = ("#c8552f", "#dd7440", "#b9472c", "#e68c50", "#cf6236", "#eda065")


def frond(mesh, length, lift, colour, detailed):
    """A folded leaf arching out along +z."""
    spine = [(0, lift * t * length - 0.72 * length * t * t, length * t) for t in (0, 0.35, 0.7, 1)]
    tip = mix(colour, "#c8e35a", 0.45)
    for hand in (-1, 1):
        edge = [(hand * length * width, y - length * 0.09, z) for (_, y, z), width in zip(spine[1:3], (0.16, 0.13))]
        points = spine + edge
        faces = [[0, 1, 4], [1, 2, 5, 4], [2, 3, 5]] if detailed else [[0, 2, 5], [2, 3, 5]]
        faces = [face[::hand] for face in faces]
        mesh.add(points, faces, lambda p: mix(colour, tip, p.z / length))
        mesh.add([(x, y - 0.004, z) for x, y, z in points], [face[::-1] for face in faces], mix(colour, tip, 0.6))


def palm(mesh, rng, height=4.6, dates=False, detailed=True):
    height *= rng.uniform(0.85, 1.2)
    lean, joints = (rng.uniform(0.52, 0.75), rng.uniform(-0.4, 0.4)), 5 if detailed else 1
    rises = [i / joints for i in range(joints + 1)]
    path = [(lean[0] * t * t, height * t, lean[1] * t * t) for t in rises]
    mesh.tube(path, [0.22 - 0.09 * t for t in rises], ["#c48d52", "#a5713c"] * 3, 5, caps=(False, False))
    count, turn = (12 if detailed else 7), rng.uniform(0, 360)
    with mesh.at(path[-1]):
        for i in range(count):
            with mesh.at(ry=turn + 360 * i / count):
                frond(mesh, rng.uniform(1.6, 1.9) * (1 if detailed else 1.25), 1.05 if i % 2 else 0.45,
                      rng.choice(LEAVES), detailed)
        for x, z in ((-0.26, -0.1), (0.15, -0.26)) if dates else ():
            mesh.sphere((x, -0.35, z), (0.2, 0.3, 0.2), "#f59a1e", 4, 3)


def bush(mesh, rng, radius=0.45, colours=LEAVES):
    colour = rng.choice(colours)
    with mesh.at(ry=rng.uniform(0, 90), scale=radius * rng.uniform(0.85, 1.2)):
        mesh.lathe((0, 0, 0), [(0.7, 0), (1, 0.55), (0.7, 1.15), (0, 1.4)],
                   lambda p: shade(colour, 0.85 + 0.25 * p.y), 6, False, (False, False))


def tuft(mesh, rng, colour="#8fa84a"):
    for i in range(5):
        with mesh.at(ry=rng.uniform(-40, 40), rz=(i - 2) * 24):
            mesh.polygon([(-0.07, 0, 0), (0.07, 0, 0), (0, rng.uniform(0.45, 0.7), 0)],
                         shade(colour, rng.uniform(0.85, 1.15)), (0, 0, -1))


def rock_ring(rng, centre, radii, outline, roughness=0.05):
    return [(centre[0] + math.sin(angle) * radii[0] * reach * rng.uniform(1 - roughness, 1 + roughness),
             centre[1] + math.sin(angle * 2) * 0.12,
             centre[2] + math.cos(angle) * radii[1] * reach * rng.uniform(1 - roughness, 1 + roughness))
            for angle, reach in outline]


def rock_outline(rng, sides):
    return [(2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / sides, rng.uniform(0.88, 1.05)) for i in range(sides)]


def cliff(mesh, rng, radius=3, height=9, layer=1.5, colours=STRATA):
    """A stack of weathered beds, each stepping back from the one below."""
    height *= rng.uniform(0.8, 1.2)
    outline, beds = rock_outline(rng, 8), max(2, round(height / layer))
    rings, paints = [], []
    for bed in range(beds):
        size = radius * (1 - 0.35 * bed / beds) * rng.uniform(0.88, 1.04)
        for rise, swell in ((0.14 if bed else -0.2, 1), (1, 0.95)):
            rings.append(rock_ring(rng, (0, height * (bed + rise) / beds, 0), (size * swell, size * swell * 1.2),
                                   outline))
        paints += [colours[bed % len(colours)], shade(colours[(bed + 1) % len(colours)], 1.05)]
    rings.append(rock_ring(rng, (0, height + 0.4, 0), (radius * 0.35, radius * 0.4), outline))
    paints[-1] = colours[-1]
    mesh.loft(rings, paints, caps=(False, True))


def boulder(mesh, rng, radius=0.5):
    outline, size = rock_outline(rng, 5), radius * rng.uniform(0.7, 1.3)
    mesh.loft([rock_ring(rng, (0, y * size - 0.1, 0), (r * size, r * size), outline, 0.15)
               for r, y in ((0.85, 0), (1, 0.6), (0.5, 1.25))], rng.choice(STRATA), caps=(False, True))


def camel(mesh, rng):
    hide = "#dba55f"
    mesh.sphere((0, 1.35, 0), (0.42, 0.42, 0.8), hide, 7, 4)
    mesh.lathe((0, 1.3, 0), [(0.47, 0), (0.44, 0.3), (0.3, 0.6), (0, 0.78)], ["#f5c33b", "#c9302c", "#17a398"], 7,
               caps=(False, False))
    mesh.tube([(0, 1.35, -0.6), (0, 1.35, -1.05), (0, 1.7, -1.25), (0, 2.2, -1.25)], [0.24, 0.17, 0.14, 0.12], hide, 5)
    mesh.box((0, 2.25, -1.4), (0.26, 0.26, 0.56), hide, 0.08)
    for x in (-1, 1):
        mesh.box((x * 0.12, 2.31, -1.42), (0.05, 0.06, 0.06), "#2b1d18")
        for z in (-0.45, 0.5):
            mesh.cylinder((x * 0.22, 1.2, z), (x * 0.24, 0, z + x * 0.1), 0.14, hide, 4, 0.07, caps=(False, False))
