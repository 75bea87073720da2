"""Assembles and lights each model of the world."""
import random

from kit import Mesh
from kit.occlusion import ray_tree

from . import opening, skyline, street, tunnel
from .cities import jeddah
from .lighting import bake_daylight, bake_lamps

NEIGHBOURS = [(0, 0, z) for z in (-street.TILE, 0, street.TILE)]
CLEAR_HALF_WIDTH, CLEAR_HEIGHT = 2.6, 12


def modelled(seed, build, *arguments):
    mesh = Mesh()
    with mesh.at((0, street.ROAD_TOP, 0)):
        build(mesh, random.Random(seed), *arguments)
    return mesh


def check_clearance(mesh, name):
    """Scenery must leave the road free up to the height of a flight."""
    for point in mesh.points:
        if abs(point.x) < CLEAR_HALF_WIDTH and street.ROAD_TOP + 0.05 < point.y < CLEAR_HEIGHT:
            raise ValueError(f"{name} reaches over the road at {point.to_tuple(2)}")


def tile(city, number):
    def build(mesh, rng):
        street.lay(mesh, rng, city.STREET)
        city.TILES[number - 1](mesh, rng)

    name = f"{city.__name__} {number}"
    mesh = modelled(name, build)
    check_clearance(mesh, name)
    bake_daylight(mesh, city.LOOK, ray_tree(mesh, offsets=NEIGHBOURS))
    if hasattr(city, "LAMPS"):
        bake_lamps(mesh, city.LAMPS, "#ffb040", 5)
    return mesh


def tunnel_piece(city, build):
    mesh = modelled(city.__name__, build, city)
    bake_daylight(mesh, city.LOOK)
    return mesh


def menu(city):
    mesh = modelled(city.__name__, opening.dressing, city)
    bake_daylight(mesh, city.LOOK, ray_tree(mesh, street.ROAD_TOP), trim=False)
    return mesh


def opening_tile():
    mesh = modelled("opening", opening.tile)
    bake_daylight(mesh, jeddah.LOOK, trim=False)
    return mesh


def city_models(city):
    return {
        **{f"tile_{number}": tile(city, number) for number in range(1, len(city.TILES) + 1)},
        "tunnel": tunnel_piece(city, tunnel.middle),
        "tunnel_entry": tunnel_piece(city, tunnel.entry),
        "tunnel_exit": tunnel_piece(city, tunnel.way_out),
        "skyline": skyline.build(city, random.Random(city.__name__)),
        "menu": menu(city),
    }
