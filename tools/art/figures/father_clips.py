"""Every clip of the father. His `smile` joint holds a frown, and `gasp` a shout."""
from figures.biped import AKIMBO, GASP, STAND, arm, arms, body, breathing, leg, legs, running, shifted, squashed
from figures.rig import Clip, blinking, keyed, layered, on_floor, ramp, wave

SHOUT = GASP | {"brows.move": (0, -0.004, 0.002)}
STOUT = STAND | arms(4, 24, 22) | legs(out=6)
# For the catch the game stands him at the height of the runner's root, this far above the ground.
CATCH_DROP = -0.25


def waddle(t):
    pose = running(t, lean=4, sway=7, bob=0.035)
    for joint in ("thighL", "thighR", "kneeL", "kneeR"):
        pose[joint] = pose[joint] * 0.72
    return layered(pose, cloth=(-4, 0, 0))


def fist_shaking(t):
    return waddle(t * 2) | SHOUT | arm("R", 30, 112, 48 + 26 * wave(t, 4), -70)


def hop():
    crouch = body(14, 8, -14) | arms(-35, 35, 30) | legs(46, 60, -26, 8) | squashed(0.1) | on_floor()
    air = body(0, 0, -6, 50) | SHOUT | arms(10, 105, 30) | leg("L", 55, 60, 0, 16) | leg("R", -20, 60, 30, 16)
    return keyed({0: waddle(0), 0.12: crouch, 0.48: air | on_floor(0.45), 0.85: crouch, 1: waddle(0)})


def duck():
    low = body(38, 26, -42, 30) | arms(-40, 40, 50) | legs(84, 88, -36, 14) | squashed(0.12) | on_floor()
    return keyed({0: waddle(0), 0.25: low, 0.75: low, 1: waddle(0)})


def idle(t):
    pose = layered(STOUT | AKIMBO, footR=(-16 * max(wave(t, 6), 0), 12, 0), head=(0, 20 * wave(t), 0))
    return breathing(pose, t, 2)


def selling(t):
    """Calls to the street, then shows off the bird with a sweep of his arm."""
    rest = STOUT | AKIMBO
    call = layered(rest | GASP | arm("R", 62, 30, 112, 30), head=(-10, -22, 0), chest=(-4, -12, 0))
    show = layered(rest | arm("L", 35, 78, 22), head=(0, -28, 4), chest=(3, -14, 4))
    keys = {0: rest, 0.1: rest, 0.18: call, 0.4: layered(call, head=(0, 44, 0), chest=(0, 20, 0))}
    keys |= {0.5: rest, 0.62: show, 0.8: layered(show, head=(0, 34, 0)), 0.92: rest}
    return breathing(keyed(keys, loop=True)(t), t, 3)


def shock():
    start = body(-10, -8, -8, 50) | GASP | arms(25, 110, 45) | legs(20, 30, 20, 16) | squashed(-0.1) | on_floor(0.2)
    aghast = body(4, 6, 0) | GASP | arms(95, 50, 105, 20) | legs(20, 30, -14, 10) | on_floor()
    cross = body(10, 8, -12) | SHOUT | arms(-20, 36, 70) | legs(28, 30, -12, 10) | on_floor()
    return keyed({0: STOUT, 0.2: start, 0.45: aghast | squashed(0.08), 0.7: aghast, 1: cross})


def scolding(t):
    pose = STOUT | SHOUT | arm("L", -12, 48, 88, 80) | arm("R", 62, 30, 66 + 24 * wave(t, 3))
    return layered(pose, chest=(7, 0, 0), head=(-4 + 3 * wave(t, 3), 0, 0))


def catch(t):
    """Steps up beside the fallen runner, lifts him by the collar and wags a finger."""
    beside = shifted(0.22, 0, 0.84) | on_floor(CATCH_DROP)
    stoop = body(24, 22, -12) | arm("L", 72, 26, 10) | arm("R", -25, 40, 50) | legs(48, 44, -20, 10) | beside
    hold = body(-4, -2, 8) | SHOUT | arm("L", 90, 10, 6) | arm("R", 58, 24, 75, 30) | legs(out=9) | beside
    stoop, hold = layered(stoop, hips=(0, -62, 0)), layered(hold, hips=(0, -72, 0), head=(0, -32, 0))
    stride = waddle(0.5) | shifted(0.16, 0, 0.45) | on_floor(CATCH_DROP + 0.03)
    keys = {0: waddle(0) | on_floor(CATCH_DROP), 0.14: stride, 0.3: stoop, 0.38: stoop, 0.56: hold, 1: hold}
    return layered(keyed(keys)(t), elbowR=(22 * wave(t, 7) * (ramp(t, 0.55, 0.62) - ramp(t, 0.92, 1)), 0, 0))


# The game plays his runs and jumps at 0.65 of their speed, and the duck at 0.75.
CLIPS = {
    "Idle": Clip(3, blinking(idle, 0.4, width=0.03), loop=True),
    "Run": Clip(0.4, waddle, loop=True),
    "RunAngry": Clip(0.8, fist_shaking, loop=True),
    "Jump": Clip(0.62, hop()),
    "Duck": Clip(0.7, duck()),
    "BirdSelling": Clip(5, blinking(selling, 0.08, 0.55, width=0.02), loop=True),
    "Shock": Clip(0.8, shock()),
    "IntroHit": Clip(1, scolding),
    "Catch": Clip(2, catch),
}
