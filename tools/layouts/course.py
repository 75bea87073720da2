"""Whether an unhurried player can get through a run of platforms.

A set of places along the road is an integer, with one bit for each unit of distance.
"""

from math import ceil, floor

from layout import CELL_LENGTH, LANES, ROW_LENGTH, ROWS, Category

SPEEDS = (8, 11, 14, 18)
VEHICLE_SPEED = 7.8
STOPPING_GAP = 5
RAMP_LENGTH = 6
# A jump covers 17 units at top speed, and a roll always 8.
GAP_AFTER_JUMP = 12
GAP_AFTER_ROLL = 9
ROWS_CLEAR_AFTER_ROOF = 2

# What the player is allowed, in seconds.
LANE_CHANGE_TIME = 0.22
BARRIER_LEAD_TIME = 0.2
FALL_TIME = 0.3

# Room before the first platform, where its traffic is met.
APPROACH = 2 * CELL_LENGTH


def span(near, far):
    first, last = floor(near) + APPROACH, ceil(far) + APPROACH
    return (1 << last + 1) - (1 << first)


def onwards(start, free):
    """All that is reached from `start` without leaving `free`."""
    start &= free
    return ((free + start) ^ free) & free | start


def stays(free, distance):
    """The places from which `free` lasts for that distance."""
    for _ in range(distance):
        free &= free >> 1
    return free


def gap_needed_after(barrier):
    return GAP_AFTER_ROLL if barrier.category == Category.Roll else GAP_AFTER_JUMP


class Lane:
    """One lane as the runner meets it: a vehicle that drives is met earlier, and passes sooner, than it is drawn."""

    def __init__(self, obstacles, speed, everywhere):
        self.road = everywhere
        self.climb = self.roof = self.ramp_feet = 0
        busy = 0
        barriers_from = stop = float("-inf")
        for near, obstacle, mouth in obstacles:
            far = near + (0 if obstacle.is_barrier else obstacle.length * ROW_LENGTH)
            if obstacle.moves:
                near, far, stop = self.drive(obstacle, near, max(stop, mouth), speed)
            else:
                stop = far + STOPPING_GAP

            if obstacle.is_barrier and near >= barriers_from:
                busy |= span(near - speed * BARRIER_LEAD_TIME, near)
                barriers_from = near + gap_needed_after(obstacle)
            else:
                self.road &= ~span(near - 1, far)
            if not obstacle.moves and obstacle.length > 1:
                self.add_roof(obstacle, near, far)
        # Where the runner has nothing else to do.
        self.calm = self.road & ~busy

    @staticmethod
    def drive(obstacle, nose, stop, speed):
        """Where the runner meets its nose and its tail, and where it brings the next vehicle to a stop."""
        length = obstacle.length * ROW_LENGTH
        is_long_train = obstacle.category == Category.MovingMetro and obstacle.length > 3
        share = VEHICLE_SPEED / (speed + VEHICLE_SPEED)
        met = nose - (60 if is_long_train else 50) * share
        stop = min(stop, nose)
        return max(stop, met), max(stop + length, met + length * (1 - share)), stop + length + STOPPING_GAP

    def add_roof(self, obstacle, near, far):
        if obstacle.has_ramp:
            self.ramp_feet |= span(near - 2, near - 2)
            self.climb |= span(near - 2, far)
            near += RAMP_LENGTH
        self.roof |= span(near, far)
        self.climb |= self.roof


class Course:
    def __init__(self, platforms, speed):
        self.end = len(platforms) * CELL_LENGTH - ROW_LENGTH + 1
        self.change = max(3, ceil(speed * LANE_CHANGE_TIME))
        self.fall = ceil(speed * FALL_TIME)
        everywhere = span(-APPROACH, self.end + CELL_LENGTH)
        placed = list(self.place(platforms))
        self.lanes = [Lane([p for p in placed if p[1].lane == lane], speed, everywhere) for lane in range(LANES)]

    @staticmethod
    def place(platforms):
        """Each obstacle with its z, and the z at which the mouth of its tunnel stops it."""
        mouth = None
        for cell, platform in enumerate(platforms):
            start = cell * CELL_LENGTH
            if not any(obstacle.is_train for obstacle in platform):
                mouth = None
            elif mouth is None:
                mouth = start + STOPPING_GAP if cell > 0 else float("-inf")
            for obstacle in platform:
                yield start + obstacle.row * ROW_LENGTH, obstacle, float("-inf") if mouth is None else mouth

    def is_passable(self, lane, z):
        """From that place at road level."""
        low, high = [0] * LANES, [0] * LANES
        low[lane] = span(z, z)
        before = None
        while before != low + high:
            before = low + high
            for index in range(LANES):
                self.spread(index, low, high)
        return any(places >> self.end + APPROACH for places in low)

    def spread(self, index, low, high):
        here = self.lanes[index]
        low[index] = onwards(low[index], here.road)
        high[index] = onwards(high[index] | low[index] & here.calm & here.ramp_feet, here.climb)
        off_the_end = high[index] << 1 & ~here.climb
        low[index] |= (off_the_end & stays(here.calm, self.fall)) << self.fall
        for side in (index - 1, index + 1):
            if not 0 <= side < LANES:
                continue
            there = self.lanes[side]
            low[side] |= (low[index] & stays(here.calm & there.calm, self.change)) << self.change
            high[side] |= (high[index] & stays(here.roof & there.roof, self.change)) << self.change
            low[side] |= (high[index] & here.roof & stays(there.calm, self.fall)) << self.fall


def is_enterable(platform):
    """From every lane, by a player who sees it coming."""
    lead = CELL_LENGTH + 3 if any(obstacle.moves for obstacle in platform) else 2 * ROW_LENGTH
    courses = (Course([platform], speed) for speed in SPEEDS)
    return all(course.is_passable(lane, -lead) for course in courses for lane in range(LANES))


def hides(first, second):
    """Whether a runner who leaves the first platform's roofs would drop onto something low at the second's start."""
    roofs = [obstacle for obstacle in first if obstacle.length > 1 and not obstacle.moves]
    return any(roof.has_ramp for roof in roofs) and any(
        low.length == 1 and low.lane == roof.lane and ROWS + low.row - roof.row - roof.length < ROWS_CLEAR_AFTER_ROOF
        for roof in roofs for low in second)


def fits(first, second):
    """Whether every way into the first platform still leads through when the second follows it."""
    if hides(first, second):
        return False
    for speed in SPEEDS:
        alone, both = Course([first], speed), Course([first, second], speed)
        for lane in range(LANES):
            if not both.is_passable(lane, -ROW_LENGTH) and alone.is_passable(lane, -ROW_LENGTH):
                return False
    return True
