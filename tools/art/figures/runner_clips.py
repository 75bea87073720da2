"""Every clip of the runners. The game moves the runner; a clip only poses him on the spot."""
from figures.biped import (
    AKIMBO,
    GASP,
    STAND,
    WINCE,
    arm,
    arms,
    body,
    breathing,
    fluttering,
    leg,
    legs,
    running,
    shifted,
)
from figures.biped import squashed
from figures.rig import Clip, blinking, keyed, layered, mirrored, on_floor, ramp, wave

RUN = running(0)
CROUCH = body(26, 14, -26, 20) | arms(-55, 26, 30) | legs(78, 92, -38, 9) | squashed(0.1) | on_floor()
LAUNCH = body(6, -6, -10, 0) | arms(70, 60, 40) | leg("L", 30, 50, 30) | leg("R", -14, 8, 50) | squashed(-0.12)
LEAP = (
    body(12, 4, -14, 40)
    | arm("L", -55, 68, 35)
    | arm("R", 15, 100, 42, -65)
    | leg("L", 98, 84, 0, 26)
    | leg("R", -40, 70, 45, 22)
    | shifted(y=0.04)
)
FALL = body(4, 4, 2, 85) | arms(10, 118, 25) | leg("L", 38, 30, 10, 10) | leg("R", 4, 46, 25, 10) | squashed(-0.06)
LAND = body(22, 16, -22, 10) | arms(20, 52, 50) | legs(74, 90, -36, 12) | squashed(0.14) | on_floor()
STAR = body(8, -8, -8, 55) | arms(0, 115, 14) | legs(-4, 48, 35, 27)
BALL = (
    body(0, 56, 42, -12)
    | arms(48, 20, 75, 40)
    | legs(124, 146, 20, 14)
    | {"head.move": (0, -0.05, 0), "eyes.size": (1, 0.15, 1)}
)
SURF = layered(
    body(10, 8, -12, 50) | arm("L", 8, 72, 22) | arm("R", -8, 64, 30) | legs(42, 56, -24, 19) | on_floor(),
    hips=(0, 52, 0),
    chest=(0, -16, 0),
    head=(0, -34, 0),
)
# The Sorrik holds him by the back, from (0, 1.26, 0).
HANG = body(52, 4, -34, 0) | arms(12, 82, 14) | legs(32, 38, 35, 9) | shifted(0, 0.36, -0.04)
SEATED = body(-38, 14, 8, 30) | WINCE | arms(-40, 42, 10) | legs(74, 22, -10, 18) | shifted(z=-0.3) | on_floor()
DANGLE = body(10, 12, 4) | GASP | arms(14, 22, 20) | legs(20, 24, 35, 6) | shifted(-0.1, 0.3, -0.32)


def turned(pose, degrees):
    return layered(pose, hips=(degrees, 0, 0))


def in_wind(motion, cycles=4):
    return lambda t: fluttering(motion(t), t, cycles)


def somersault(turns, start, end, height, before, after):
    """Curls up between `start` and `end` and turns forward, the lowest point at `height`."""
    curl = keyed(before | {start + 0.08: BALL | on_floor(height), end - 0.08: BALL | on_floor(height)} | after)

    def motion(t):
        progress = min(max((t - start) / (end - start), 0), 1)
        angle = 360 * turns * (0.7 * progress + 0.3 * ramp(progress, 0, 1))
        pose = turned(curl(t), angle)
        # Turn about the middle of the ball, which lies ahead of and above the hips.
        tuck = ramp(t, start, start + 0.08) - ramp(t, end - 0.08, end)
        return pose | shifted(z=-tuck * (0.2 * wave(angle / 360, 1, 0.25) + 0.14 * wave(angle / 360)))

    return motion


def roll(turns):
    dive = body(42, 22, 0, 30) | arms(95, 24, 30) | legs(70, 84, 0, 8) | on_floor()
    return somersault(turns, 0.03, 0.86, 0, {0: dive}, {0.9: LAND, 1: RUN})


def flip(turns):
    return somersault(turns, 0.13, 0.74, 0.12, {0: CROUCH, 0.1: LAUNCH}, {0.8: FALL, 0.93: LAND, 1: RUN})


def dodge(sign):
    """A sideways bound; sign is +1 to the right."""
    bound = body(8, 4, -10, 45) | arm("L", -15, 85, 25) | arm("R", 45, 25, 90)
    bound |= leg("L", -14, 34, 30, 24) | leg("R", 58, 74, 5, 14) | shifted(0.04, 0.09)
    bound = layered(bound, hips=(0, 18, -24), head=(0, 8, 14), clothTip=(0, 0, -30))
    plant = layered(running(0.6), hips=(0, 0, 7))
    side = (lambda pose: pose) if sign > 0 else mirrored
    return keyed({0: RUN, 0.35: side(bound), 0.75: side(plant), 1: RUN})


def hanging(t):
    pose = HANG | leg("L", 32 + 20 * wave(t), 42 - 20 * wave(t, 1, 0.2), 35, 9)
    pose |= leg("R", 32 - 20 * wave(t), 42 + 20 * wave(t, 1, 0.2), 35, 9)
    return fluttering(
        layered(pose, hips=(3 * wave(t, 2), 0, 0), armL=(0, 0, 8 * wave(t)), armR=(0, 0, 8 * wave(t))), t, 4
    )


def swing(sign):
    """Carried to another lane: the legs trail behind the move."""
    trail = layered(HANG, hips=(0, 0, -26 * sign), head=(0, 18 * sign, 10 * sign))
    trail |= shifted(-0.13 * sign, 0.38, -0.04)
    back = layered(HANG, hips=(0, 0, 9 * sign)) | shifted(0.04 * sign, 0.36, -0.04)
    return in_wind(keyed({0: hanging(0), 0.35: trail, 0.75: back, 1: hanging(0)}), 2)


def surfing(t):
    tilt = wave(t)
    pose = layered(SURF, chest=(2 * wave(t, 2), 0, 5 * tilt), armL=(0, 0, 9 * tilt), armR=(0, 0, 9 * tilt))
    return fluttering(pose | squashed(0.02 * wave(t, 2)), t, 6)


def lying_back():
    flat = body(-78, 6, 22, -10) | arms(-10, 30, 100, 70) | legs(10, 14, 20, 5) | shifted(z=0.15) | on_floor(-0.03)
    return keyed({0: SURF, 0.16: flat, 0.8: flat, 1: SURF})


def stumble():
    trip = body(42, 14, -38, 70) | GASP | arm("L", 120, 50, 10) | arm("R", -70, 60, 10)
    trip |= leg("L", 84, 60, -10) | leg("R", -30, 50, 45) | on_floor()
    flail = body(30, 10, -30, 20) | GASP | arm("L", -60, 75, 20) | arm("R", 110, 65, 20)
    flail |= leg("L", -15, 95, 40, 14) | leg("R", 66, 36, -10) | on_floor(0.03)
    return keyed(
        {
            0: RUN,
            0.2: layered(trip, hips=(0, 14, 12)),
            0.52: layered(flail, hips=(0, -14, -14)),
            0.8: running(0.75),
            1: RUN,
        }
    )


def shove(t):
    push = body(24, 6, -24, 40) | arms(112, 16, 8) | {"handL": (-60, 0, 0), "handR": (-60, 0, 0)}
    wind_up = body(4, -4, -4, 30) | arms(20, 26, 120)
    upper = keyed({0: RUN, 0.2: wind_up, 0.42: push, 0.7: push, 1: RUN})(t)
    return running(t) | {name: value for name, value in upper.items() if not name.startswith(("thigh", "knee", "foot"))}


def looking_back(t):
    look = ramp(t, 0, 0.15) - ramp(t, 0.8, 1)
    return layered(running(t * 3), chest=(-6 * look, 38 * look, 0), head=(0, 82 * look, 0))


def knocked_down():
    splat = body(-6, -10, -16, -10) | WINCE | arms(50, 88, 15) | legs(24, 14, 0, 20) | squashed(-0.06) | on_floor(0.06)
    thrown = body(-42, 10, 14, -20) | WINCE | arms(85, 45, 20) | legs(58, 30, 0, 14) | shifted(z=-0.18) | on_floor(0.2)
    flat = body(-80, 4, 16, -15) | WINCE | arms(5, 80, 25) | shifted(z=-0.34) | on_floor(-0.04)
    return keyed(
        {
            0: RUN,
            0.07: splat,
            0.28: thrown,
            0.5: SEATED,
            0.72: flat | legs(62, 24, 0, 16),
            1: flat | legs(6, 10, 10, 18),
        }
    )


def lifted(t):
    pose = keyed({0: SEATED, 0.12: SEATED, 0.36: DANGLE | shifted(-0.1, 0.36, -0.32), 0.46: DANGLE, 1: DANGLE})(t)
    kick = (ramp(t, 0.25, 0.4) - ramp(t, 0.7, 0.95)) * wave(t, 4.5)
    return layered(
        pose,
        hips=(0, 165 * ramp(t, 0.2, 0.6), 4 * kick),
        thighL=(38 * kick, 0, 0),
        thighR=(-38 * kick, 0, 0),
        armL=(-40 * kick, 0, 0),
        armR=(40 * kick, 0, 0),
    )


def idle(t):
    glance = wave(t) * abs(wave(t))
    return breathing(layered(STAND, head=(0, 14 * glance, 3 * glance), chest=(0, 4 * glance, 0)), t, 2)


def greeting(t):
    hello = layered(
        STAND | arm("L", -12, 48, 88, 80) | arm("R", 12, 98, 50, -80) | {"handR": (0, 75, 0)},
        chest=(0, 0, 7),
        head=(-3, 0, 6),
    )
    pose = keyed({0: STAND, 0.16: hello, 0.82: hello, 1: STAND})(t)
    return layered(pose, elbowR=(24 * wave(t, 5) * (ramp(t, 0.1, 0.2) - ramp(t, 0.75, 0.85)), 0, 0))


def waiting(t):
    return idle(t / 0.62) if t < 0.62 else greeting((t - 0.62) / 0.38)


def cheer():
    top = body(-4, -8, -8, 50) | arms(20, 125, 20) | legs(10, 80, 35, 18) | on_floor(0.16)
    proud = layered(STAND | AKIMBO | legs(out=10), chest=(-7, 0, 0), head=(0, 0, -5))
    return keyed({0: STAND, 0.14: CROUCH, 0.3: top, 0.46: LAND, 0.62: proud, 0.85: proud, 1: STAND})


def warm_up():
    left = body(0, 2, 0, 10) | leg("L", 78, 96, 15) | leg("R", 0, 6, 8) | arm("L", -35, 20, 80) | arm("R", 50, 16, 95)
    left = layered(left | on_floor(0.04), chest=(0, -10, 0), head=(0, 6, 4))
    down = body(4, 2, 0) | legs(18, 28, -14, 4) | arms(5, 20, 85) | on_floor()
    steps = [left, down, mirrored(left), down] * 2
    return keyed({0: STAND} | {0.12 + 0.1 * i: pose for i, pose in enumerate(steps)} | {1: STAND})


def falconer(t):
    """The left arm is held out, and still, as a perch for the Sorrik."""
    pose = STAND | arm("L", 0, 92, 4) | arm("R", -12, 48, 88, 80) | legs(out=8)
    look = ramp(t, 0.1, 0.22) - ramp(t, 0.5, 0.62)
    return layered(pose, head=(2 * wave(t, 2) - 4 * look, -30 * look, -12), clothTip=(4 * wave(t, 2), 0, 0))


def airborne(pose):
    return in_wind(
        lambda t: layered(
            pose,
            armL=(12 * wave(t), 0, 0),
            armR=(-12 * wave(t), 0, 0),
            kneeL=(14 * wave(t), 0, 0),
            kneeR=(-14 * wave(t), 0, 0),
        ),
        2,
    )


REACH = layered(LEAP, hips=(8, -14, -5), kneeL=(-38, 0, 0), kneeR=(36, 0, 0))
JUMP = keyed({0: CROUCH, 0.12: LAUNCH, 0.34: LEAP, 0.58: REACH, 0.8: FALL, 0.93: LAND, 1: RUN})
TOUCH_DOWN = keyed({0: FALL, 0.35: LAND, 1: RUN})

CLIPS = {
    "Idle": Clip(4, blinking(idle, 0.2, 0.7, width=0.025), loop=True),
    "Run": Clip(0.54, running, loop=True),
    "Jump": Clip(0.95, in_wind(JUMP)),
    "JumpFrontFlip": Clip(0.95, flip(1)),
    "JumpWithRoll": Clip(0.95, lambda t: layered(JUMP(t), hips=(0, 360 * ramp(t, 0.1, 0.78), 0))),
    "JumpStart": Clip(0.3, keyed({0: CROUCH, 0.4: LAUNCH, 1: LEAP})),
    "JumpMid": Clip(0.6, airborne(LEAP), loop=True),
    "JumpEnd": Clip(0.35, TOUCH_DOWN),
    "SuperJumpStart": Clip(0.35, keyed({0: CROUCH, 0.4: LAUNCH | arms(20, 135, 10), 1: STAR})),
    "SuperJumpMid": Clip(0.6, airborne(STAR), loop=True),
    "SuperJumpEnd": Clip(0.5, keyed({0: STAR, 0.45: FALL, 0.75: LAND, 1: RUN})),
    "SlideMultipleRoll": Clip(1, roll(2)),
    "SlideOneRoll": Clip(1, roll(1)),
    "SlideSleep": Clip(1, lying_back()),
    "SwitchLeft": Clip(0.36, dodge(-1)),
    "SwitchRight": Clip(0.36, dodge(1)),
    "JetPackSwitchLeft": Clip(0.5, swing(-1)),
    "JetPackSwitchRight": Clip(0.5, swing(1)),
    "SorrikCatch": Clip(1, hanging, loop=True),
    "CarpetActive": Clip(1.6, surfing, loop=True),
    "Stumble": Clip(0.65, stumble()),
    "RunHitting": Clip(0.54, shove),
    "RunLookingBack": Clip(1.62, looking_back, loop=True),
    "Die": Clip(1.1, knocked_down()),
    "TeacherCatch": Clip(1.4, lifted),
    "Idle1": Clip(2.2, blinking(greeting, 0.5)),
    "Idle2": Clip(2, cheer()),
    "Idle3": Clip(2, warm_up()),
    "HomeIdle": Clip(6, blinking(waiting, 0.15, 0.45, 0.85, width=0.017), loop=True),
    "HomeSorrik": Clip(4, blinking(falconer, 0.08, 0.7, width=0.025), loop=True),
}
