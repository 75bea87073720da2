"""Builds obstacles, pickups, carpets and sprites. Names after "--" pick some; "obstacles" picks all of those."""
import sys
from functools import partial
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import requested_names, save_model
from props import carpets, obstacles, pickups, sprites, veils


def save_pickup(name):
    save_model(f"pickups/{name}", pickups.model(name))


BUILDERS = {name: partial(save_pickup, name) for name in pickups.SHAPES}
BUILDERS |= {name: partial(carpets.save, name) for name in carpets.PALETTES}
BUILDERS |= {veil.__name__: partial(veil, veil.__name__) for veil in (veils.shield_bubble, veils.blob_shadow)}
BUILDERS |= {f"sprite_{name}": partial(sprites.save, name) for name in sprites.SPRITES}
BUILDERS |= {name: partial(obstacles.save, name) for name in obstacles.SHAPES}
GROUPS = {"obstacles": obstacles.SHAPES}

for wanted in [name for asked in requested_names() for name in GROUPS.get(asked, [asked])] or BUILDERS:
    if wanted not in BUILDERS:
        sys.exit(f"unknown prop {wanted}; choose from {', '.join(BUILDERS)}")
    BUILDERS[wanted]()
