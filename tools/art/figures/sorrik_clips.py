"""Every clip of the Sorrik.

He is modelled upright with his wings spread, so in flight the body tips ahead and a wing beats about its own y.
Flying clips keep the middle of the body on the pivot; perched clips stand his feet on it.
"""
from figures.rig import HIDDEN, SHOWN, SIDES, Clip, blinking, keyed, layered, on_floor, ramp, wave

AWAKE = {"eyes.size": SHOWN, "lids.size": HIDDEN}
ASLEEP = {"eyes.size": HIDDEN, "lids.size": SHOWN}
TALONS_DOWN = {"legL": (-48, 0, 8), "legR": (-48, 0, -8), "legL.move": (0, 0, 0.2), "legR.move": (0, 0, 0.2)}


def spread_wings(lift, curl=0.0, tip=0.0, sweep=0.0, size=1.0):
    pose = {}
    for side, sign in SIDES.items():
        pose["wing" + side] = (0, sign * lift, sign * sweep)
        pose["wing" + side + ".size"] = (size, size, size)
        pose["wrist" + side] = (0, sign * curl, 0)
        pose["tip" + side] = (0, sign * tip, 0)
        pose["folded" + side + ".size"] = HIDDEN
    return pose


def folded_wings(out=0.0):
    return {"wingL.size": HIDDEN, "wingR.size": HIDDEN, "foldedL": (0, 0, -out), "foldedR": (0, 0, out)}


def flying(t, beat=1.0, pitch=62):
    pose = spread_wings(10 + 40 * beat * wave(t), 24 * beat * wave(t, 1, -0.16) - 6, 22 * beat * wave(t, 1, -0.3))
    return (
        pose
        | AWAKE
        | {
            "body": (pitch + 3 * beat * wave(t, 1, 0.2), 0, 0),
            "body.move": (0, -0.06 * beat * wave(t), 0),
            "head": (8 - pitch, 0, 0),
            "crest": (-16 + 8 * wave(t, 1, -0.2), 0, 0),
            "tail": (-52 + 9 * beat * wave(t, 1, -0.3), 0, 0),
            "tail.size": (1.3, 1.15, 1.15),
            "legL": (20, 0, 0),
            "legR": (20, 0, 0),
        }
    )


def gliding(t):
    return layered(flying(t, beat=0.12), body=(0, 0, 5 * wave(t, 1, 0.25)))


def banking(sign):
    def motion(t):
        bank = sign * (ramp(t, 0, 0.35) - ramp(t, 0.6, 1))
        return flying(t) | {"root": (0, 14 * bank, -30 * bank)}

    return motion


def carrying(t):
    """He sits up and back from the pivot, clear of the runner's head."""
    return flying(t, beat=1.15, pitch=34) | TALONS_DOWN | {"root.move": (0, -0.28, -0.45)}


def snatch():
    flare = flying(0.25, beat=1.4, pitch=18) | TALONS_DOWN | {"root.move": (0, 0.4, -0.9), "jaw": (26, 0, 0)}
    return keyed({0: flare, 0.4: carrying(0.75), 0.75: carrying(0.25), 1: carrying(0)})


PERCH = AWAKE | folded_wings() | on_floor() | {"tail": (14, 0, 0)}


def breathing(pose, breath):
    return pose | {"body.size": (1 + breath, 1 + breath * 0.4, 1 + breath)}


_LOOK_ABOUT = keyed(
    {
        0: PERCH,
        0.14: PERCH,
        0.19: layered(PERCH, head=(0, 30, -10), crest=(10, 0, 0)),
        0.42: layered(PERCH, head=(0, 32, -12)),
        0.48: layered(PERCH, head=(4, -24, 14), crest=(-10, 0, 0)),
        0.72: layered(PERCH, head=(2, -26, 16)),
        0.78: PERCH,
    },
    loop=True,
)


def perching(t):
    return breathing(layered(_LOOK_ABOUT(t), tail=(0, 8 * wave(t, 2), 0)), 0.015 * wave(t, 2))


def _lively():
    def display(lift, sweep, height):
        pose = PERCH | spread_wings(lift, -8, -10, sweep, 0.62) | on_floor(height)
        return pose | {"jaw": (24, 0, 0), "head": (-8, 0, 0), "crest": (12, 0, 0), "crest.size": (1.2, 1.15, 1)}

    tilt_right = layered(PERCH | folded_wings(12), head=(0, 12, -13), body=(0, 0, -3))
    tilt_left = layered(PERCH | folded_wings(12), head=(0, -12, 13), body=(0, 0, 3))
    dip = PERCH | folded_wings(30) | {"root.size": (1.07, 0.9, 1.07), "head": (8, 0, 0)}
    keys = {0: PERCH, 0.08: tilt_right, 0.2: tilt_right, 0.27: tilt_left, 0.4: tilt_left, 0.48: dip}
    keys |= {0.54: display(0, 44, 0.06), 0.6: display(-20, 0, 0.14), 0.66: display(0, 46, 0.1)}
    keys |= {0.72: display(-20, 4, 0.08), 0.78: display(0, 36, 0), 0.85: dip, 0.92: PERCH}
    return keyed(keys, loop=True)


def sleeping(t):
    pose = PERCH | ASLEEP | {"head.move": (0, -0.06 + 0.012 * wave(t), 0.02), "root.size": (1.04, 0.95, 1.04)}
    pose = layered(pose, head=(9 - 3 * wave(t), 0, 10), crest=(-22, 0, 16), jaw=(4 + 4 * wave(t), 0, 0))
    return breathing(pose, 0.025 * wave(t))


CLIPS = {
    "Fly": Clip(0.6, flying, loop=True),
    "Glide": Clip(2, gliding, loop=True),
    "FlyLeft": Clip(0.6, banking(-1)),
    "FlyRight": Clip(0.6, banking(1)),
    "Catch": Clip(0.5, snatch()),
    "CatchFly": Clip(0.45, carrying, loop=True),
    "Idle": Clip(0.5, lambda t: flying(t, pitch=30), loop=True),
    "Perch": Clip(4, blinking(perching, 0.16, 0.6, width=0.025), loop=True),
    "Active": Clip(3.2, blinking(_lively(), 0.23, 0.95, width=0.03), loop=True),
    "Inactive": Clip(3.2, sleeping, loop=True),
}
