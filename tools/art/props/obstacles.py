"""Every obstacle model by name."""
from functools import partial

from kit import Mesh, bake_occlusion, save_model

from . import barriers, vehicles

CARS = {"red": "#ee3b30", "blue": "#2488ee", "yellow": "#ffc21f", "green": "#2fbf5a"}
BUSES = {"orange": "#ff9a1f", "teal": "#12b3ad"}


def shapes():
    found = dict(barriers.SHAPES)
    for moving, suffix in ((False, ""), (True, "_moving")):
        for kind, paints in ((vehicles.car, CARS), (vehicles.bus, BUSES)):
            for paint, colour in paints.items():
                found[f"{kind.__name__}_{paint}{suffix}"] = partial(kind, colour=colour, moving=moving)
        found[f"truck{suffix}"] = partial(vehicles.truck, colour="#9a4fe0", moving=moving)
        for rows in (3, 4, 5):
            colour = "#e8352e" if moving else "#1f74e0"
            found[f"metro_{rows}{suffix}"] = partial(vehicles.metro, colour=colour, moving=moving, rows=rows)
    return found


SHAPES = shapes()


def model(name):
    mesh = Mesh()
    SHAPES[name](mesh)
    bake_occlusion(mesh, distance=0.4, strength=0.35, ground=0)
    return mesh


def save(name):
    save_model(f"obstacles/{name}", model(name))
