"""Builds pickups and carpets. Names after "--" pick some of them."""
import sys
from functools import partial
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import requested_names, save_model
from props import carpets, pickups, veils


def save_pickup(name):
    save_model(f"pickups/{name}", pickups.model(name))


BUILDERS = {name: partial(save_pickup, name) for name in pickups.SHAPES}
BUILDERS |= {name: partial(carpets.save, name) for name in carpets.PALETTES}
BUILDERS |= {veil.__name__: partial(veil, veil.__name__) for veil in (veils.shield_bubble, veils.blob_shadow)}

for wanted in requested_names() or BUILDERS:
    if wanted not in BUILDERS:
        sys.exit(f"unknown prop {wanted}; choose from {', '.join(BUILDERS)}")
    BUILDERS[wanted]()
