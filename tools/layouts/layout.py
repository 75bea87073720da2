"""Platforms, and the files in which the game keeps them."""

import json
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FOLDER = ASSETS / "ObstacleTextAsset"
LANES = 3
ROWS = 9
ROW_LENGTH = 3
CELL_LENGTH = ROWS * ROW_LENGTH

LAYOUTS = "ObstacleSpawndata"
STARTING = "StartingSegmentData"
# By kind of platform.
TABLES = {
    "RegularPlatform": "RegularConnectingSegmentData",
    "BusGround": "BusGroundConnectingSegmentData",
    "BusHigh": "BusHighConnectingSegmentData",
    "MetroTrain": "MetroTrainConnectingSegmentData",
}

Category = IntEnum("Category", "Jump Roll RollOrJump StaticBlocker RampStaticBlocker MovingJump MovingBlocker "
                               "RampMovingBlocker StaticMetro StaticRampMetro MovingMetro RampMovingMetro")


class Obstacle(NamedTuple):
    row: int
    lane: int
    category: Category
    length: int

    @property
    def points(self):
        return [(self.row + i) * LANES + self.lane for i in range(self.length)]

    @property
    def is_barrier(self):
        return self.category <= Category.RollOrJump

    @property
    def moves(self):
        return "Moving" in self.category.name

    @property
    def has_ramp(self):
        return "Ramp" in self.category.name

    @property
    def is_train(self):
        return "Metro" in self.category.name


def free_points(platform):
    taken = {point for obstacle in platform for point in obstacle.points}
    return [point for point in range(ROWS * LANES) if point not in taken]


def pickup_lane(platform):
    """A power-up takes the first free point, so it stands on the left unless row 0 has an obstacle there."""
    return free_points(platform)[0] % LANES


def to_text(platform):
    entries = [{"index": o.points[0], "category": int(o.category), "length": o.length} for o in platform]
    return json.dumps({"obstacles": entries}, separators=(",", ":"))


def from_text(text):
    return tuple(sorted(Obstacle(*divmod(entry["index"], LANES), Category(entry["category"]), entry["length"])
                        for entry in json.loads(text)["obstacles"]))


def read(name):
    return json.loads((FOLDER / f"{name}.json").read_text())


def file_text(table):
    """JSON with one entry to a line."""
    if isinstance(table, list):
        return json.dumps(table, indent=2) + "\n"
    return "{\n" + ",\n".join(f"  {json.dumps(key)}: {json.dumps(value)}" for key, value in table.items()) + "\n}\n"
