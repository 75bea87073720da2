#!/usr/bin/env python3
"""Checks the layout tables that the game ships. Prints each fault, and exits 1 if there is one."""

import json
import random
import sys
from collections import Counter, defaultdict, deque
from itertools import cycle, islice

import generate
import layout
from course import ROWS_CLEAR_AFTER_ROOF, SPEEDS, Course, fits, gap_needed_after, is_enterable
from layout import LANES, ROW_LENGTH, ROWS, Category

PICKUPS_PER_CELL = 3
COIN_ROWS = 4
ROWS_CLEAR_AT_START = 3
SAMPLE_ROADS = 300
LEAST_PICKUP_SHARE = 0.1
# The runner's cell, the one behind, four ahead, and the new one that is laid before the last is released.
LIVE_CELLS = 7
# In cells: eight hours of running.
LONG_ROAD = 20000


def grid_faults(platform):
    taken = [point for obstacle in platform for point in obstacle.points]
    free = layout.free_points(platform)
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

    def obstacle_entries(self):
        """Each template's record in the settings, with its category and length."""
        return [((Category[element["obstacleCategory"]], data["obstacleLength"]), data)
                for element in self.theme["obstacleDictionary"] for data in element["obstaclesData"]]

    def template_faults(self):
        offered = {kind for kind, _ in self.obstacle_entries()}
        used = {(o.category, o.length) for platform in self.platforms.values() for o in platform}
        for category in sorted(set(Category) - {category for category, _ in used}):
            yield f"no layout has a {category.name}"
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
        return [name for names in self.successors[kind].values() for name in names]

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
            pairs = {(first, second) for first in names for second in set(following(first))}
            names = {second for _, second in pairs}
            joins |= pairs
            seen |= names
        for name in sorted(set(self.platforms) - seen):
            yield f"{name} is never laid"
        for first, second in sorted(joins):
            if not fits(self.platforms[first], self.platforms[second]):
                yield f"{second} closes the way through {first}"

    def sample_roads(self):
        """The names of a round of the sequence and of the cell after it, many times."""
        dice = random.Random(1)
        cells = list(self.cells())
        for _ in range(SAMPLE_ROADS):
            names = [None]
            for following in cells + cells[:1]:
                names.append(dice.choice(following(names[-1])))
            yield names[1:]

    def road_faults(self):
        """Pairs cannot show what traffic does across three cells, so whole rounds are sampled too."""
        for names in self.sample_roads():
            road = [self.platforms[name] for name in names]
            if not all(Course(road, speed).is_passable(1, -ROW_LENGTH) for speed in SPEEDS):
                yield "there is no way through " + " ".join(names)

    def pickup_faults(self):
        lanes = [layout.pickup_lane(self.platforms[name]) for names in self.sample_roads() for name in names[1:]]
        for lane in range(LANES):
            if (share := lanes.count(lane) / len(lanes)) < LEAST_PICKUP_SHARE:
                yield f"only {share:.0%} of the power-ups stand in lane {lane}"

    def pool_peaks(self):
        """For each template of `obstacle_entries`, the most that were out at once on a very long road."""
        dice = random.Random(1)
        offered = defaultdict(list)
        for index, (kind, _) in enumerate(self.obstacle_entries()):
            offered[kind].append(index)
        live, out, peaks, name = deque(), Counter(), Counter(), None
        for following in islice(cycle(self.cells()), LONG_ROAD):
            name = dice.choice(following(name))
            live.append([dice.choice(offered[o.category, o.length]) for o in self.platforms[name]])
            out.update(live[-1])
            peaks |= out
            if len(live) == LIVE_CELLS:
                out.subtract(live.popleft())
        return peaks

    def pool_faults(self):
        peaks = self.pool_peaks()
        for index, (_, data) in enumerate(self.obstacle_entries()):
            if data["poolSize"] < peaks[index]:
                yield f"{data['obstacleObject']} needs a poolSize of {peaks[index]}, or a long run keeps making more"


def faults():
    for file_name, content in generate.files().items():
        if (layout.FOLDER / file_name).read_text() != content:
            yield f"{file_name} is out of date: run generate.py"
    tables = Tables()
    if broken := [*tables.closure_faults(), *tables.template_faults()]:
        yield from broken
        return
    yield from tables.platform_faults()
    yield from tables.join_faults()
    yield from tables.road_faults()
    yield from tables.pickup_faults()
    yield from tables.pool_faults()


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
