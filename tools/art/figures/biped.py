"""The two-legged skeleton that the runners and the father share, and the words to pose it with."""
from figures.rig import HIDDEN, SHOWN, SIDES, Rig, keyed, layered, mirrored, on_floor, wave

SMILE = {"smile.size": SHOWN, "gasp.size": HIDDEN}
GASP = {"smile.size": HIDDEN, "gasp.size": SHOWN, "brows.move": (0, 0.012, -0.004)}
WINCE = GASP | {"eyes.size": (1, 0.15, 1), "brows.move": (0, -0.012, 0.003)}


def skeleton(hip, shoulder, neck, face, hip_width, shoulder_width, arm):
    """Heights and half-widths of a figure. `cloth` and `clothTip` swing the back of a headdress."""
    joints = {
        "hips": (None, (0, hip, 0)),
        "chest": ("hips", (0, hip + 0.3 * (shoulder - hip), 0)),
        "head": ("chest", (0, neck, 0)),
        "cloth": ("head", (0, face, -0.17)),
        "clothTip": ("cloth", (0, neck, -0.22)),
    }
    joints |= {name: ("head", (0, face, 0)) for name in ("eyes", "brows", "smile", "gasp")}
    for side, sign in SIDES.items():
        x = sign * shoulder_width
        joints["arm" + side] = ("chest", (x, shoulder, 0))
        joints["elbow" + side] = ("arm" + side, (x, shoulder - arm / 2, 0))
        joints["hand" + side] = ("elbow" + side, (x, shoulder - arm, 0))
        x = sign * hip_width
        joints["thigh" + side] = ("hips", (x, hip, 0))
        joints["knee" + side] = ("thigh" + side, (x, (hip + 0.075) / 2, 0))
        joints["foot" + side] = ("knee" + side, (x, 0.075, 0))
    return Rig(joints)


def arm(side, swing=0, out=12, elbow=12, inward=0):
    """Swing is ahead, out is away from the body; `inward` turns the bent forearm across the chest."""
    sign = SIDES[side]
    return {"arm" + side: (-swing, 0, sign * out), "elbow" + side: (-elbow, -sign * inward, 0)}


def leg(side, swing=0, knee=0, toe=0, out=2):
    """Swing is ahead; a positive `toe` points the foot."""
    sign = SIDES[side]
    return {
        "thigh" + side: (-swing, 0, sign * out),
        "knee" + side: (knee, 0, 0),
        "foot" + side: (toe, sign * 5, -sign * out * 0.7),
    }


def arms(*args, **kwargs):
    return arm("L", *args, **kwargs) | arm("R", *args, **kwargs)


def legs(*args, **kwargs):
    return leg("L", *args, **kwargs) | leg("R", *args, **kwargs)


def body(lean=0, bend=0, nod=0, cloth=0):
    """Lean at the hips, bend of the back, nod of the head and lift of the headdress."""
    return SMILE | {
        "hips": (lean, 0, 0),
        "chest": (bend, 0, 0),
        "head": (nod, 0, 0),
        "cloth": (cloth * 0.55, 0, 0),
        "clothTip": (cloth * 0.75, 0, 0),
    }


def shifted(x=0.0, y=0.0, z=0.0):
    return {"hips.move": (x, y, z)}


def squashed(amount):
    """Squash (positive) or stretch (negative) of the whole figure."""
    return {"hips.size": (1 + amount / 2, 1 - amount, 1 + amount / 2)}


def fluttering(pose, t, cycles, strength=1.0):
    """Wind in the headdress."""
    return layered(
        pose,
        cloth=(5 * strength * wave(t, cycles), 0, 4 * strength * wave(t, cycles // 2 or 1, 0.1)),
        clothTip=(15 * strength * wave(t, cycles, -0.2), 0, 9 * strength * wave(t, cycles // 2 or 1, -0.1)),
    )


def breathing(pose, t, cycles=1):
    breath = wave(t, cycles)
    pose = layered(
        pose, chest=(1.5 * breath, 0, 0), head=(-2 * wave(t, cycles, -0.1), 0, 0), clothTip=(3 * breath, 0, 0)
    )
    return pose | squashed(0.012 * breath)


STAND = body() | arms(2, 14, 16) | legs(out=5) | on_floor()
AKIMBO = arms(-12, 48, 88, 80)

# One side's limbs through a stride: heel strike, load, push-off, trail, fold, reach.
_STRIDE = keyed(
    {
        0: leg("L", 54, 16, -6, 4) | arm("L", -56, 40, 84),
        0.14: leg("L", 30, 44, -26, 3) | arm("L", -24, 42, 88),
        0.32: leg("L", -28, 16, 32) | arm("L", 42, 40, 96, 10),
        0.48: leg("L", -34, 76, 38, 7) | arm("L", 60, 38, 98, 16),
        0.66: leg("L", 14, 128, 26, 9) | arm("L", 14, 42, 92, 10),
        0.85: leg("L", 82, 84, 4, 7) | arm("L", -64, 44, 86),
    },
    loop=True,
)


def running(t, lean=14, sway=4, bob=0.032):
    """Two steps of a run; the left heel strikes at 0."""
    twist, rock, bounce = wave(t, 1, 0.3), wave(t, 1, 0.1), wave(t, 2, 0.45)
    pose = body(lean, 7, -lean + 1, cloth=26) | _STRIDE(t) | mirrored(_STRIDE(t + 0.5))
    pose = layered(
        pose,
        hips=(0, 9 * twist, sway * rock),
        chest=(-2 * bounce, -24 * twist, -sway * 0.6 * rock),
        head=(3 * wave(t, 2, 0.3), 12 * twist, 2 * rock),
    )
    return fluttering(pose, t + 0.1, 2) | shifted(-0.012 * rock, bob * (0.5 + bounce)) | squashed(-0.025 * bounce)
