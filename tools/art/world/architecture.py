"""Walls, openings and roof lines. On a facade x runs along the wall, y up, and the street lies towards -z."""
import math

from kit import shade

from .street import UP, steps

FRONT = (0, 0, -1)
DARK = "#3a2c38"
CLOTHS = ("#e2493b", "#f2a52b", "#17a398", "#2f7fd1", "#8e4fb5")
CREAM = "#fff4dc"


def facades(mesh, depth, length):
    """Steps into the two walls that the camera sees, yielding (width, whether it faces the road)."""
    with mesh.at((0, 0, length / 2), ry=90):
        yield length, True
    with mesh.at((depth / 2, 0, 0)):
        yield depth, False


def block(mesh, depth, length, height, colour, roof=None, base=0, storey=2.4):
    """A body from its near roadside corner, cut finely enough to bend with the road and to take shadows."""
    rise, floors, bays = (0, height - base, 0), len(steps(base, height, storey)), math.ceil(length / 3)
    for x, facing in ((0, -1), (depth, 1)):
        mesh.grid((x, base, 0), (0, 0, length), rise, (bays, floors), colour, (facing, 0, 0))
    for z, facing in ((0, -1), (length, 1)):
        mesh.grid((0, base, z), (depth, 0, 0), rise, (2, floors), colour, (0, 0, facing))
    mesh.grid((0, height, 0), (depth, 0, 0), (0, 0, length), (2, bays), roof or shade(colour, 0.9), UP)


def band(mesh, depth, length, y, thickness, colour, out=0.1):
    """A ledge round a block."""
    mesh.box((depth / 2, y, length / 2), (depth + 2 * out, thickness, length + 2 * out), colour)


def panel(mesh, x, y, width, height, colour, out=0.05):
    """A flat rectangle on a facade, from the middle of its foot."""
    mesh.grid((x - width / 2, y, -out), (width, 0, 0), (0, height, 0), (1, 1), colour, FRONT)


def arch_outline(width, height):
    half, spring = width / 2, height - width * 0.62
    right = [(half, 0), (half, spring), (half * 0.72, spring + width * 0.36)]
    return right + [(0, height)] + [(-x, y) for x, y in right[::-1]]


def arch(mesh, x, y, width, height, colour, frame=None, out=0.05):
    if frame:
        arch(mesh, x, y, width + 0.3, height + 0.2, frame, out=out)
    lift = out + (0.04 if frame else 0)
    mesh.polygon([(x + u, y + v, -lift) for u, v in arch_outline(width, height)], colour, FRONT)


def triangle(mesh, x, y, size, colour, out=0.05):
    mesh.polygon([(x - size / 2, y, -out), (x + size / 2, y, -out), (x, y + size, -out)], colour, FRONT)


def merlons(mesh, width, y, colour, size=0.6, pointed=True):
    for x, pitch in steps(-width / 2, width / 2, size * (1 if pointed else 1.6)):
        if pointed:
            mesh.lathe((x + pitch / 2, y, 0.12), [(pitch * 0.5, 0), (0, size)], colour, 4, False, (False, False))
        else:
            mesh.box((x + pitch / 2, y + size * 0.4, 0.15), (pitch * 0.6, size * 0.8, 0.34), colour, skip="-y")


def awning(mesh, x, y, width, colour, reach=0.95):
    for number, (left, stripe) in enumerate(steps(x - width / 2, x + width / 2, 0.42)):
        paint, right, low = (CREAM if number % 2 else colour), left + stripe, y - reach * 0.45
        mesh.polygon([(left, y, 0), (right, y, 0), (right, low, -reach), (left, low, -reach)], paint, both_sides=True)
        mesh.polygon([(left, low, -reach), (right, low, -reach), (right - stripe * 0.2, low - 0.2, -reach),
                      (left + stripe * 0.2, low - 0.2, -reach)], paint, FRONT)
    for edge, facing in ((x - width / 2, -1), (x + width / 2, 1)):
        mesh.polygon([(edge, y, 0), (edge, y - reach * 0.45, 0), (edge, y - reach * 0.45, -reach)], colour,
                     (facing, 0, 0))


def dome(mesh, base, radius, colour, sides=10):
    shape = ((0.95, 0), (1.05, 0.35), (0.85, 0.8), (0.4, 1.15), (0.06, 1.35), (0, 1.8))
    mesh.lathe(base, [(r * radius, y * radius) for r, y in shape], [colour] * 4 + ["#f5c33b"], sides,
               caps=(False, False))


def roof_clutter(mesh, rng, depth, length, y):
    x, z = rng.uniform(1.2, depth - 1.2), rng.uniform(1, length - 1)
    mesh.lathe((x, y, z), [(0.5, 0), (0.5, 0.8), (0, 1.05)], rng.choice(("#ffffff", "#5fa8d8")), 6, caps=(False, False))
    mesh.box((depth - x, y + 0.04, length - z), (1.3, 0.08, 1.7), rng.choice(CLOTHS), skip="-y")


def far_block(mesh, rng, colours, window, heights=(5, 9)):
    """A plain building for the rows behind the street."""
    depth, length, height = rng.uniform(4.5, 6.5), 5, rng.uniform(*heights)
    colour = rng.choice(colours)
    mesh.box((depth / 2, height / 2, length / 2), (depth, height, length), colour, skip="-y")
    band(mesh, depth, length, height, 0.3, shade(colour, 0.93), 0.15)
    for width, _ in facades(mesh, depth, length):
        for y in (height - 1.9, height - 4.1):
            for x in (-width / 4, width / 4):
                panel(mesh, x, y, 0.9, 1.2, window, 0.1)


def clay_wall(mesh, length, height, colour, trim, thickness=0.5):
    """A mud-brick wall along the road, with a pointed crest."""
    block(mesh, thickness, length, height, colour)
    with mesh.at((0, 0, length / 2), ry=90):
        merlons(mesh, length, height, trim, 0.55)
        for x, pitch in steps(-length / 2, length / 2, 0.9):
            triangle(mesh, x + pitch / 2, height - 0.55, 0.3, shade(colour, 0.55))


def clay_house(mesh, rng, length, walls, trim, lit=False):
    depth, height, colour = 4.5, rng.choice((3.2, 4.4, 5.6)), rng.choice(walls)
    block(mesh, depth, length, height, colour)
    band(mesh, depth, length, height - 0.1, 0.24, shade(colour, 1.06), 0.07)
    for width, roadside in facades(mesh, depth, length):
        merlons(mesh, width, height, trim)
        for x, pitch in steps(-width / 2 + 0.3, width / 2 - 0.3, 0.7):
            triangle(mesh, x + pitch / 2, height - 0.75, 0.32, shade(colour, 0.5))
        for x in (-width * 0.28, width * 0.28):
            for y in (1.1, 3.0)[:1 + (height > 5)] if height != 4.4 else (2.3,):
                panel(mesh, x, y - 0.12, 0.8, 1.1, trim)
                with mesh.glowing(lit):
                    panel(mesh, x, y, 0.54, 0.86, "#ffcf6b" if lit else "#1d7f86", 0.09)
                mesh.box((x, y + 1.12, -0.25), (0.12, 0.12, 0.6), "#6b4226", skip="+z")
        if roadside:
            cloth = rng.choice(CLOTHS)
            arch(mesh, 0, 0.1, 0.95, 1.7, shade(cloth, 0.8), trim)
            awning(mesh, 0, 2.35, 1.7, cloth, 0.8)


def clay_tower(mesh, rng, colour, trim, height=6.5, radius=1.35):
    top = radius * 0.72
    profile = [(radius, 0), ((radius + top) / 2, height * 0.45), (top, height - 1), (top + 0.18, height - 0.85),
               (top + 0.18, height)]
    mesh.lathe((0, 0, 0), profile, [colour, colour, trim, colour], 8, False, (False, True))
    for heading in range(0, 360, 45):
        with mesh.at(ry=heading), mesh.at((0, 0, -(top + 0.18) * 0.92)):
            merlons(mesh, top * 0.9, height, trim, top * 0.7)
            triangle(mesh, 0, height - 0.65, 0.34, shade(colour, 0.45))
            if heading % 90 == 0:
                panel(mesh, 0, height * 0.58, 0.22, 0.8, DARK, radius * 0.05)
