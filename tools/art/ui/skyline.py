"""Silhouettes of a town, shared by the backdrop, the city cards and the splash picture."""

import random

from svg import circle, polygon, rect


def arch(x, y, width, height):
    """A pointed arch whose sill is centred on (x, y)."""
    half, spring, top = width / 2, y - height + width * 0.62, y - height
    return (f"M{x - half:g} {y:g}V{spring:g}Q{x - half:g} {top + width * 0.2:g} {x:g} {top:g}"
            f"Q{x + half:g} {top + width * 0.2:g} {x + half:g} {spring:g}V{y:g}Z")


def battlements(x, y, width, tooth):
    """A row of pointed merlons standing on y."""
    count = max(2, round(width / tooth))
    step = width / count
    return "".join(
        polygon([(x + i * step, y + 1), (x + (i + 0.5) * step, y - step * 0.8), (x + (i + 1) * step, y + 1)])
        for i in range(count)
    )


def palm(p, x, y, height, trunk, leaves, lean=0, fruit=None):
    with p.at(x, y, height / 200):
        p.fill(f"M-10 0Q-9 -90 {lean - 5} -168H{lean + 5}Q7 -90 10 0Z", trunk)
        for mirror in (False, True):
            for i, turn in enumerate((42, 8, -26, -60)):
                with p.at(lean, -168, 1 - i * 0.06, -turn if mirror else turn, mirror):
                    p.fill("M0 0Q44 -42 92 16L72 4L68 12L52 -2L46 8L32 -2L24 7Z", leaves[i % len(leaves)])
        if fruit:
            bunch = ((-4, 0), (3, -1), (-6, 7), (0, 6), (6, 6), (-3, 13), (3, 13), (0, 19))
            p.fill("".join(circle(lean + side + dx, dy - 156, 3.6) for side in (-14, 14) for dx, dy in bunch), fruit)


def skyline(p, ground, height, colour, seed, windows=None):
    """Houses, domes and towers across the whole picture, up to `height` above `ground`."""
    rng = random.Random(seed)
    unit = height / 6
    x, count = -unit / 2, 0
    while x < p.width:
        kind = ("fort", "dome", "block", "tower", "fort", "watchtower", "block")[(count + seed) % 7]
        slim = kind in ("tower", "watchtower")
        width = round(unit * (rng.uniform(0.7, 0.95) if slim else rng.uniform(1.4, 2.1)))
        top = round(ground - height * (rng.uniform(0.62, 0.8) if slim else rng.uniform(0.28, 0.52)))
        middle = x + width / 2
        p.fill(rect(x - 1, top, width + 2, ground - top), colour)
        if kind == "fort":
            p.fill(battlements(x, top, width, unit * 0.36), colour)
        elif kind == "dome":
            p.fill(arch(middle, top + 1, width * 0.8, width * 0.62), colour)
        elif kind == "tower":
            p.fill(rect(x - unit * 0.12, top, width + unit * 0.24, unit * 0.2), colour)
            p.fill(arch(middle, top + 1, width * 0.66, width * 1.2), colour)
        elif kind == "watchtower":
            p.fill(battlements(x - unit * 0.1, top, width + unit * 0.2, unit * 0.3), colour)
            p.fill(rect(x - unit * 0.1, top, width + unit * 0.2, unit * 0.3), colour)
        if windows:
            for y in range(int(top + unit * 0.9), int(ground - unit * 0.2), int(unit * 0.8)):
                for offset in (0,) if slim else (-0.22, 0.22):
                    if rng.random() < 0.6:
                        p.fill(arch(middle + offset * width, y, unit * 0.24, unit * 0.42), windows)
        x += width
        count += 1
