#!/usr/bin/env python3
"""Checks the layout tables that the game ships. Prints each fault, and exits 1 if there is one."""

import json
import random
import sys

import generate
import layout
from course import SPEEDS, Course, fits, gap_needed_after, is_enterable
from layout import LANES, ROW_LENGTH, ROWS, Category

PICKUPS_PER_CELL = 3
COIN_ROWS = 4
ROWS_CLEAR_AFTER_ROOF = 2
ROWS_CLEAR_AT_START = 3
SAMPLE_ROADS = 300


def grid_faults(platform):
    taken = [point for obstacle in platform for point in obstacle.points]
    free = [point for point in range(ROWS * LANES) if point not in taken]
    if len(taken) != len(set(taken)):
        yield "obstacles overlap"
    if any(point >= (ROWS - 1) * LANES for point in taken):
        yield "the last row is not free"
    if any(point + LANES in taken for point in free[:PICKUPS_PER_CELL]):
        yield "a pickup would stand in an obstacle"
    if not any(all(point + row * LANES in free for row in range(COIN_ROWS)) for point in free):
        yield "there is no room for coins"


def lane_faults(platform):
    for obstacle in platform:
        end = obstacle.row + obstacle.length
        following = next((other for other in platform if other.lane == obstacle.lane and other.row >= end), None)
        if obstacle.has_ramp and obstacle.row == 0:
            yield "the Sorrik's drop would remove a ramp"
        if obstacle.has_ramp and obstacle.length == 2:
            if not following or following.row != end or following.length < 2 or following.moves:
                yield "a ramp leads nowhere"
        if not following or not following.is_barrier:
            continue
        if obstacle.is_barrier and (following.row - obstacle.row) * ROW_LENGTH < gap_needed_after(obstacle):
            yield "two barriers are too close"
        if obstacle.length > 1 and following.row - end < ROWS_CLEAR_AFTER_ROOF:
            yield "a barrier is hidden behind a roof"


class Tables:
    def __init__(self):
        self.theme = json.loads((layout.ASSETS / "settings/road_theme.json").read_text())
        self.platforms = {name: layout.from_text(text) for name, text in layout.read(layout.LAYOUTS).items()}
        self.starting = layout.read(layout.STARTING)
        self.successors = {kind: layout.read(name) for kind, name in layout.TABLES.items()}
        metros = self.successors["MetroTrain"]
        self.successors["MetroTrain"] = dict.fromkeys(metros, metros)

    def closure_faults(self):
        for kind, table in self.successors.items():
            for name in sorted(set(table).union(self.openers(kind), *table.values())):
                if name not in self.platforms:
                    yield f"{name} has no layout"
                if not table.get(name):
                    yield f"{name} has no successor"

    def template_faults(self):
        offered = {(Category[element["obstacleCategory"]], data["obstacleLength"])
                   for element in self.theme["obstacleDictionary"] for data in element["obstaclesData"]}
        used = {(o.category, o.length) for platform in self.platforms.values() for o in platform}
        for category, length in sorted(offered ^ used):
            yield f"{category.name} of length {length} " + ("is in no layout" if (category, length) in offered
                                                           else "has no template")

    def platform_faults(self):
        for name, platform in self.platforms.items():
            yield from (f"{name}: {fault}" for fault in (*grid_faults(platform), *lane_faults(platform)))
            if not is_enterable(platform):
                yield f"{name}: there is no way through from every lane"
        for name in self.starting:
            if any(obstacle.row < ROWS_CLEAR_AT_START for obstacle in self.platforms[name]):
                yield f"{name}: the first obstacle comes too soon"
            for early in (name, *self.successors["RegularPlatform"][name]):
                if any(obstacle.moves for obstacle in self.platforms[early]):
                    yield f"{early}: traffic would set off during the opening"

    def openers(self, kind):
        if kind == "RegularPlatform":
            return list(self.starting)
        return sorted(set().union(*self.successors[kind].values()))

    def cells(self):
        """For each cell of one round of the sequence: the names that may be laid after a given one."""
        for kind in self.theme["platformSequences"]:
            count = kind[0].lower() + kind[1:].removesuffix("Platform")
            yield lambda _, openers=self.openers(kind): openers
            for _ in range(self.theme[count + ("Count" if kind == "MetroTrain" else "PlatformCount")] - 1):
                yield self.successors[kind].get

    def join_faults(self):
        cells = list(self.cells())
        names, joins, seen = cells[0](None), set(), set()
        for following in cells[1:] + cells[:1]:
            pairs = {(first, second) for first in names for second in following(first)}
            names = {second for _, second in pairs}
            joins |= pairs
            seen |= names
        for name in sorted(set(self.platforms) - seen):
            yield f"{name} is never laid"
        for first, second in sorted(joins):
            if not fits(self.platforms[first], self.platforms[second]):
                yield f"{second} closes the way through {first}"

    def road_faults(self):
        """Pairs cannot show what traffic does across three cells, so whole rounds are sampled too."""
        dice = random.Random(1)
        cells = list(self.cells())
        for _ in range(SAMPLE_ROADS):
            names = [None]
            for following in cells + cells[:1]:
                names.append(dice.choice(following(names[-1])))
            road = [self.platforms[name] for name in names[1:]]
            if not all(Course(road, speed).is_passable(1, -ROW_LENGTH) for speed in SPEEDS):
                yield "there is no way through " + " ".join(names[1:])


def faults():
    for file_name, content in generate.files().items():
        if (layout.FOLDER / file_name).read_text() != content:
            yield f"{file_name} is out of date: run generate.py"
    tables = Tables()
    if broken := list(tables.closure_faults()):
        yield from broken
        return
    yield from tables.template_faults()
    yield from tables.platform_faults()
    yield from tables.join_faults()
    yield from tables.road_faults()


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
