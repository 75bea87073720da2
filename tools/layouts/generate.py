#!/usr/bin/env python3
"""Writes the game's layout tables from the drawings in designs/."""

import random
import re
from pathlib import Path

import layout
from course import fits
from layout import LANES, ROWS, Category, Obstacle

SYMBOLS = dict(J=Category.Jump, U=Category.Roll, E=Category.RollOrJump,
               c=Category.StaticBlocker, m=Category.MovingJump, B=Category.StaticBlocker, b=Category.MovingBlocker,
               R=Category.RampStaticBlocker, r=Category.RampMovingBlocker, T=Category.StaticMetro,
               t=Category.MovingMetro, P=Category.StaticRampMetro, p=Category.RampMovingMetro)
SUCCESSORS = 8
# What one listing counts for. Most platforms have their power-up on the left, so the others are listed more often.
USE_BY_PICKUP_LANE = (6, 2, 1)
MIRRORED = "_mirrored"


def parse(name, lanes):
    if len(lanes) != LANES or any(len(lane) != ROWS for lane in lanes):
        raise SystemExit(f"{name}: a drawing has {LANES} lanes of {ROWS} rows")
    return tuple(sorted(Obstacle(found.start(), index, SYMBOLS[found[0][0]], len(found[0]))
                        for index, lane in enumerate(lanes) for found in re.finditer(r"[^.=]=*", lane)))


def read_designs(group):
    text = re.sub(r"#.*", "", (Path(__file__).parent / "designs" / f"{group}.txt").read_text())
    platforms = {}
    for drawing in text.strip().split("\n\n"):
        name, *lanes = drawing.split()
        platforms[name] = parse(name, lanes)
        if lanes != lanes[::-1]:
            platforms[name + MIRRORED] = parse(name, lanes[::-1])
    return platforms


def chain(platforms, candidates):
    """Gives each platform the successors that fit it and have been used least, so that all of them are seen."""
    uses = dict.fromkeys(candidates, 0)
    table = {}
    for name, platform in platforms.items():
        fitting = [other for other in candidates
                   if other.removesuffix(MIRRORED) != name.removesuffix(MIRRORED) and fits(platform, candidates[other])]
        dice = random.Random(name)
        table[name] = sorted(sorted(fitting, key=lambda other: (uses[other], dice.random()))[:SUCCESSORS])
        for other in table[name]:
            uses[other] += USE_BY_PICKUP_LANE[layout.pickup_lane(candidates[other])]
    return table


def files():
    """The text of each file, by its name."""
    groups = [read_designs(group) for group in ("starting", "quiet", "busy", "bus_ground", "bus_high", "metro")]
    starting, quiet, busy, bus_ground, bus_high, metro = groups
    openings = chain(starting, quiet)
    tables = {
        layout.LAYOUTS: {name: layout.to_text(platform) for group in groups for name, platform in group.items()},
        layout.STARTING: openings,
        layout.TABLES["RegularPlatform"]: openings | chain(quiet, busy) | chain(busy, quiet),
        layout.TABLES["BusGround"]: chain(bus_ground, bus_ground),
        layout.TABLES["BusHigh"]: chain(bus_high, bus_high),
        layout.TABLES["MetroTrain"]: list(metro),
    }
    return {f"{name}.json": layout.file_text(table) for name, table in tables.items()}


if __name__ == "__main__":
    for file_name, content in files().items():
        (layout.FOLDER / file_name).write_text(content)
