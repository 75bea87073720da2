"""The Sorrik, upright with his wings spread. A second pair of wings, folded, takes over when he perches."""
from dataclasses import dataclass

from figures.face import INK, FacePainter, arc, ellipse
from kit import Mesh, mix
from mathutils import Vector
from figures.rig import SIDES, Rig, ramp
from figures.skin import Figure
from figures.sorrik_clips import spread_wings

HEAD_CENTRE, HEAD = (0, 0.47, 0.04), (0.37, 0.33, 0.33)
BODY = (0.36, 0.42, 0.33)
WING_JOINTS = {"wing": 0.26, "wrist": 0.7, "tip": 1.08}
WING_HEIGHT = 0.17


@dataclass
class Plumage:
    coat: str
    deep: str
    light: str
    breast: str
    accent: str
    flight: str
    beak: str
    iris: str


NORMAL = Plumage("#12b0c4", "#1763c9", "#6fe6dc", "#fff3d9", "#ff5a36", "#ff5a36", "#ffb41f", "#e58a17")
GOLDEN = Plumage("#ffc21f", "#ee8410", "#fff08c", "#fffbe6", "#10b8a8", "#ffdf4a", "#e8641a", "#19a88c")


def _skeleton():
    joints = {
        "root": (None, (0, 0, 0)),
        "body": ("root", (0, 0, 0)),
        "head": ("body", (0, 0.32, 0.02)),
        "crest": ("head", (0, 0.74, 0.06)),
        "jaw": ("head", (0, 0.36, 0.3)),
        "eyes": ("head", (0, 0.5, 0.04)),
        "lids": ("head", (0, 0.5, 0.04)),
        "tail": ("body", (0, -0.22, -0.2)),
    }
    for side, sign in SIDES.items():
        parent = "body"
        for name, x in WING_JOINTS.items():
            joints[name + side] = (parent, (sign * x, WING_HEIGHT, -0.06))
            parent = name + side
        joints["folded" + side] = ("body", (sign * 0.28, 0.2, -0.02))
        joints["leg" + side] = ("body", (sign * 0.15, -0.3, 0.03))
    return Rig(joints)


RIG = _skeleton()


def feather(mesh, length, width, root, tip, thickness=0.025, dipped=0.66):
    """A plump feather that hangs down from the origin, flat in z. The tip's colour starts `dipped` along it."""
    outline = [(0, -1), (0.7, -0.9), (1, -0.68), (0.45, 0)]
    rings = [
        [(r * width * u, y * length, r * thickness * v) for u, v in ((1, 0), (0, 1), (-1, 0), (0, -1))]
        for r, y in outline
    ]
    mesh.loft(
        rings,
        lambda point: mix(root, tip, ramp(-point.y / length, dipped, dipped + 0.22)),
        smooth=True,
        caps=(False, False),
    )


def add_spread_wing(mesh, side, colours):
    """The flight feathers are warm in colour, so that he stands out against the sky."""

    def weights(point):
        wrist, tip = (
            ramp(abs(point.x), WING_JOINTS[name] - 0.14, WING_JOINTS[name] + 0.14) for name in ("wrist", "tip")
        )
        return {"wing" + side: 1 - wrist, "wrist" + side: wrist - tip, "tip" + side: tip}

    with mesh.at((0, WING_HEIGHT, -0.06), scale=(SIDES[side], 1, 1), bone=weights):
        edge = [(0.2, -0.04, 0), (0.48, 0.03, 0), (0.72, 0.08, 0), (1.0, 0.07, 0), (1.25, 0.02, 0)]
        with mesh.at(scale=(1, 1, 0.6)):
            mesh.tube(edge, [0.14, 0.125, 0.11, 0.085, 0], colours.coat, sides=6, caps=(False, False))
        flights = [(0.36, 0, 0.5, 0), (0.53, 0.02, 0.55, 6), (0.69, 0.05, 0.6, 16), (0.82, 0.06, 0.66, 30)]
        flights += [(0.92, 0.07, 0.7, 47), (1.0, 0.07, 0.72, 64), (1.04, 0.08, 0.68, 82)]
        for i, (x, y, length, fan) in enumerate(flights):
            with mesh.at((x, y, 0), rz=fan):
                feather(mesh, length, 0.12, colours.deep, colours.flight, dipped=0.3)
                if i < 6:
                    feather(mesh, length * 0.56, 0.115, colours.coat, colours.breast, thickness=0.065)


def add_folded_wing(mesh, side, colours):
    with mesh.at(scale=(SIDES[side], 1, 1), bone="folded" + side):
        with mesh.at((0.32, 0.2, 0.02), rx=20, rz=9):
            mesh.sphere((0.01, -0.18, 0), (0.09, 0.24, 0.19), colours.coat, 8, 5)
            for z, length, tip in ((0.09, 0.46, colours.deep), (0, 0.55, colours.accent), (-0.09, 0.5, colours.deep)):
                with mesh.at((0.02, -0.08, z), ry=90):
                    feather(mesh, length, 0.085, colours.deep, tip, thickness=0.055)


def add_leg(mesh, side, colours):
    with mesh.at(RIG["leg" + side], bone="leg" + side):
        mesh.sphere((0, -0.04, 0), (0.1, 0.11, 0.1), colours.breast, 6, 4)
        mesh.cylinder((0, -0.1, 0), (0, -0.24, 0), 0.034, colours.beak, sides=5, caps=(False, False))
        for x, z in ((-0.09, 0.13), (0, 0.17), (0.09, 0.13), (0, -0.11)):
            toe = [(0, -0.23, 0), (x * 0.7, -0.235, z * 0.7), (x * 1.15, -0.265, z * 1.15)]
            mesh.tube(toe, [0.034, 0.038, 0], colours.beak, sides=4, caps=(False, False))


def add_head(mesh, colours):
    with mesh.at(bone="head"):
        mesh.sphere(HEAD_CENTRE, HEAD, lambda p: mix(colours.coat, colours.light, 0.4 * ramp(p.y, 0.2, 1)), 22, 13)
        hook = [(0, 0.42, 0.3), (0, 0.425, 0.42), (0, 0.39, 0.505), (0, 0.3, 0.53)]
        mesh.tube(hook, [0.1, 0.085, 0.052, 0], colours.beak, sides=8, caps=(False, False))
        for sign in SIDES.values():
            for y, fan in ((0.4, 88), (0.35, 60)):
                with mesh.at((sign * 0.27, y, 0.05), rz=sign * fan):
                    feather(mesh, 0.2, 0.06, colours.coat, colours.light, thickness=0.05)
    with mesh.at(bone="jaw"):
        mesh.sphere((0, 0.335, 0.36), (0.07, 0.042, 0.1), mix(colours.beak, "#d9431a", 0.5), 6, 4)
    for fan, size in ((0, 1), (34, 0.8), (-34, 0.8)):
        with mesh.at(RIG["crest"], rz=fan, scale=size, bone="crest"):
            plume = [(0, -0.02, 0.04), (0, 0.14, 0.03), (0, 0.26, -0.05), (0, 0.34, -0.16), (0, 0.42, -0.33)]
            dye = lambda p: mix(colours.coat, colours.accent, ramp(p.y, 0.1, 0.27))
            mesh.tube(plume, [0.04, 0.036, 0.068, 0.062, 0], dye, sides=6, caps=(False, False))


def paint_face(mesh, colours):
    face = FacePainter(mesh, HEAD_CENTRE, HEAD, layer_gap=0.006)
    for sign in SIDES.values():
        x = sign * 0.155
        with mesh.at(bone="head"):
            face.mask(ellipse(sign * 0.145, 0.015, 0.148, 0.16, 18), colours.breast, 1 + 0.1 * sign)
            face.stroke(
                [(u, v + 0.08 * sign * (u - x)) for u, v in arc(x, 0.15, 0.1, 0.045, 20, 160, 4)],
                0.036,
                colours.deep,
                3,
            )
        with mesh.at(bone="eyes"):
            face.patch(ellipse(x, 0.03, 0.108, 0.118, 16), INK, 3)
            face.eye(x, 0.026, 0.097, 0.104, colours.iris, layer=4, sides=16)
        with mesh.at(bone="lids"):
            face.stroke(arc(x, 0.03, 0.09, 0.06, 185, 355), 0.03, INK, 3)


def paint_breast(mesh, colours):
    breast = FacePainter(mesh, (0, 0, 0), BODY, layer_gap=0.006)
    with mesh.at(bone="body"):
        for x, y in ((-0.11, 0.02), (0, 0), (0.11, 0.02), (-0.06, -0.11), (0.06, -0.11), (0, -0.21)):
            breast.stroke(arc(x, y, 0.034, 0.034, 190, 350, 4), 0.018, mix(colours.breast, colours.beak, 0.8), 1)


def sorrik(colours):
    mesh = Mesh()
    with mesh.at(bone="body"):
        bib = lambda p: mix(colours.coat, colours.breast, ramp(Vector(p).dot((0, -0.25, 1)), 0.4, 0.62))
        mesh.sphere((0, 0, 0), BODY, bib, 16, 9)
    for fan, length, tip in ((0, 0.72, colours.accent), (19, 0.62, colours.beak), (38, 0.5, colours.accent)):
        for sign in SIDES.values() if fan else (1,):
            with mesh.at(RIG["tail"], rx=48, rz=sign * fan, bone="tail"):
                feather(mesh, length, 0.1, colours.deep, tip, dipped=0.3)
    for x, y in ((0, 0.22), (-0.12, 0.26), (0.12, 0.26)):
        with mesh.at((x, y, -0.3 + abs(x) * 0.3), rx=8, rz=x * 90, bone="body"):
            feather(mesh, 0.36, 0.085, colours.coat, colours.light, thickness=0.05)
    add_head(mesh, colours)
    for side in SIDES:
        add_spread_wing(mesh, side, colours)
        add_leg(mesh, side, colours)
    Figure(mesh, RIG).bake(spread_wings(0), 0.2)
    for side in SIDES:
        add_folded_wing(mesh, side, colours)
    paint_face(mesh, colours)
    paint_breast(mesh, colours)
    return Figure(mesh, RIG)
