"""The three runners and the father. Heads are modelled round their own middle, at a runner's size."""
from dataclasses import dataclass
from math import cos, radians, sin

from figures import biped
from figures.face import INK, WHITE, FacePainter, arc, ellipse
from kit import Mesh, mix, shade
from mathutils import Vector
from figures.rig import SIDES, ramp
from figures.skin import Figure, blend_down

HEAD = (0.235, 0.215, 0.21)
BEARD = (0, -0.135, 0.075), (0.175, 0.125, 0.135)
FACE_HEIGHT = 0.895
GOLD = "#ffc531"
HAIR = "#3d2720"
WHISKERS = "#5c5354"
RUNNER_RIG = biped.skeleton(0.37, 0.615, 0.68, FACE_HEIGHT, hip_width=0.07, shoulder_width=0.135, arm=0.25)
FATHER_RIG = biped.skeleton(0.46, 0.97, 1.06, 1.28, hip_width=0.13, shoulder_width=0.26, arm=0.4)
SPREAD = biped.arms(0, 70, 0) | biped.legs(out=14)


@dataclass
class Dress:
    skin: str
    robe: str
    trim: str
    trousers: str
    shoe: str
    limb: float = 1.0


def around(degrees, width, depth, y, z=0.0):
    """A point on a level oval; 0 degrees is the front and 90 the right."""
    return Vector((width * sin(radians(degrees)), y, z + depth * cos(radians(degrees))))


def sheet(mesh, rows, paint, closed=False, inside=False):
    """Cloth through rows of points that run from the top down; paint(row, column) colours each cell."""
    count = len(rows[0])
    cells = [(i, j) for i in range(len(rows) - 1) for j in range(count if closed else count - 1)]
    faces = [[(i + di) * count + (j + dj) % count for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1))] for i, j in cells]
    faces = [face[::-1] for face in faces] if inside else faces
    mesh.add([point for row in rows for point in row], faces, [paint(*cell) for cell in cells], smooth=True)


def trunk_weights(rig, hem):
    """The skirt of a robe follows the thigh under it."""
    hip, width = rig["hips"][1], rig["thighR"][0]
    upper = blend_down("chest", rig["chest"][1] + 0.02, "hips", soft=0.07)

    def weights(point):
        skirt = 0.8 * ramp(point.y, hip + 0.04, hem)
        right = ramp(point.x, -width * 1.1, width * 1.1)
        shares = {joint: share * (1 - skirt) for joint, share in upper(point).items()}
        shares |= {"thighR": skirt * right, "thighL": skirt * (1 - right)}
        return {joint: share for joint, share in shares.items() if share > 0.01}

    return weights


class Trunk:
    """A robe as (height, half-width, half-depth, z) from the neck down, and what is worn over it."""

    def __init__(self, mesh, rig, profile):
        self.mesh, self.profile = mesh, profile
        self.weights = trunk_weights(rig, profile[-1][0])

    def point(self, degrees, y, lift=0.0):
        pairs = list(zip(self.profile, self.profile[1:]))
        high, low = next((pair for pair in pairs if pair[1][0] <= y), pairs[-1])
        _, width, depth, z = Vector(high).lerp(Vector(low), (high[0] - y) / (high[0] - low[0]))
        return around(degrees, width + lift, depth + lift, y, z)

    def wrap(self, heights, angles, paint, lift=0.0, closed=False):
        with self.mesh.at(bone=self.weights):
            sheet(self.mesh, [[self.point(a, y, lift) for a in angles] for y in heights], paint, closed)

    def robe(self, colour, trim):
        heights, angles = [ring[0] for ring in self.profile], range(0, 360, 30)
        self.wrap(heights, angles, lambda row, _: trim if row == len(heights) - 2 else colour, closed=True)
        with self.mesh.at(bone=self.weights):
            hem = [self.point(a, heights[-1]) for a in angles] + [(0, heights[-1] + 0.1, 0)]
            self.mesh.add(hem, [[(i + 1) % 12, i, 12] for i in range(12)], shade(colour, 0.85), smooth=True)

    def coat(self, bottom, colour, trim, opening=22):
        """A vest or cloak, open at the front, with a braid along its edges."""
        heights = [ring[0] for ring in self.profile if ring[0] > bottom + 0.03] + [bottom + 0.02, bottom]
        angles = [opening, opening + 10, *range(60, 301, 30), 350 - opening, 360 - opening]
        edge = lambda row, column: column in (0, len(angles) - 2) or row == len(heights) - 2
        self.wrap(heights, angles, lambda *cell: trim if edge(*cell) else colour, lift=0.011)

    def buttons(self, heights, colour, size=0.011):
        with self.mesh.at(bone=self.weights):
            for y in heights:
                self.mesh.sphere(self.point(0, y), size, colour, 5, 2)


def runner_trunk(mesh, girth):
    profile = [(0.7, 0.055, 0.05), (0.655, 0.115, 0.085), (0.6, 0.138, 0.105), (0.5, 0.136 * girth, 0.112 * girth)]
    profile += [(y, w * girth, d * girth) for y, w, d in ((0.41, 0.14, 0.114), (0.33, 0.152, 0.122))]
    profile += [(0.262, 0.165 * girth, 0.13 * girth), (0.24, 0.168 * girth, 0.133 * girth)]
    return Trunk(mesh, RUNNER_RIG, [(*ring, 0) for ring in profile])


def add_arm(mesh, rig, side, dress, sleeve):
    (x, top, _), elbow, wrist = rig["arm" + side], rig["elbow" + side][1], rig["hand" + side][1]
    r = 0.046 * dress.limb
    profile = [(r * 1.08, wrist), (r * 1.06, wrist + 0.024), (r * 0.98, elbow - 0.035), (r, elbow + 0.035)]
    profile += [(r * 1.12, top), (r * 0.8, top + r * 0.75), (0, top + r)]
    with mesh.at(bone=blend_down("arm" + side, elbow, "elbow" + side)):
        mesh.lathe((x, 0, 0), profile, [dress.trim] + [sleeve] * 5, sides=8)
    with mesh.at((x, wrist - r * 0.75, 0), bone="hand" + side):
        mesh.sphere((0, 0, 0), (r * 0.85, r * 1.1, r * 1.12), dress.skin, 8, 4)
        for z in (-0.62, 0, 0.62):
            finger = [(0, -r * 0.4, r * z * 0.9), (-SIDES[side] * r * 0.15, -r * 1.3, r * z * 1.1)]
            finger.append((-SIDES[side] * r * 0.3, -r * 1.55, r * z * 1.1))
            mesh.tube(finger, [r * 0.44, r * 0.36, 0], dress.skin, sides=4, caps=(False, False))
        mesh.sphere((-SIDES[side] * r * 0.3, r * 0.1, r), (r * 0.42, r * 0.55, r * 0.5), dress.skin, 5, 3)


def add_leg(mesh, rig, side, dress, sole):
    (x, hip, _), knee = rig["thigh" + side], rig["knee" + side][1]
    r = 0.05 * dress.limb
    profile = [(r * 0.78, 0.06), (r * 0.92, 0.11), (r, knee - 0.035), (r * 1.05, knee + 0.035), (r * 0.9, hip)]
    with mesh.at(bone=blend_down("thigh" + side, knee, "knee" + side)):
        mesh.lathe((x, 0, 0), profile, [dress.trousers] * 3 + [dress.robe], sides=8, caps=(False, False))
    with mesh.at((x, 0, r * 0.65), scale=(r * 1.22, 1, r * 2.05), bone="foot" + side):
        shoe = [(0.92, 0), (1.02, 0.012), (1, 0.03), (0.9, 0.068), (0.55, 0.098), (0, 0.104)]
        mesh.lathe((0, 0, 0), shoe, [shade(dress.shoe, 0.85), sole] + [dress.shoe] * 3, sides=10)


def add_limbs(mesh, rig, dress, sleeve=None, sole=WHITE):
    for side in SIDES:
        add_arm(mesh, rig, side, dress, sleeve or dress.robe)
        add_leg(mesh, rig, side, dress, sole)


def add_head(mesh, skin, ears=True, nose=0.026):
    def complexion(point):
        blush = ramp((Vector((abs(point.x), point.y, point.z)) - Vector((0.66, -0.36, 0.66))).length, 0.36, 0.05)
        return mix(skin, "#f4735f", 0.5 * blush)

    mesh.sphere((0, 0, 0), HEAD, complexion, 22, 13)
    mesh.sphere((0, -0.052, 0.202), (nose * 1.12, nose * 0.85, nose), mix(skin, "#e8785a", 0.3), 8, 4)
    for sign in SIDES.values() if ears else ():
        mesh.sphere((sign * 0.232, -0.03, 0), (0.034, 0.046, 0.026), mix(skin, "#e8785a", 0.15), 6, 4)


def add_headcloth(mesh, rig, weave, border, point=0.4):
    """A shemagh or ghutra: a cap, a drape that hangs to a point at the back, and the black cord over it."""
    step = 360 / 28
    crown = [(0.001, 0.266), (0.3, 0.256), (0.55, 0.227), (0.76, 0.18), (0.9, 0.135), (1, 0.085)]

    def on_crown(degrees, size, y):
        peak = 0.045 * size**4 * max(cos(radians(degrees)), 0) ** 2
        return around(degrees, 0.25 * size, 0.232 * size, y + peak)

    def on_drape(degrees, down):
        back = max(1 - abs(degrees - 180) / 62, 0)
        y = 0.085 - down * 0.29 - down**3 * (point - 0.205) * back
        size = 1 + 0.06 * ramp(y, 0.085, -0.02) - 0.3 * ramp(y, -0.04, -0.27) + 0.03 * down * cos(radians(degrees * 7))
        return around(degrees, 0.25 * size, 0.232 * size, y).lerp(
            on_crown(degrees, 1, 0.085), max(1 - down * 4, 0) ** 2
        )

    rows = [[on_crown(j * step, size, y) for j in range(28)] for size, y in crown]
    sheet(mesh, rows, lambda row, column: weave(row + 1, column), closed=True)
    hanging = blend_down("head", rig["cloth"][1] - 0.05, "cloth", rig["clothTip"][1] - 0.02, "clothTip", soft=0.07)

    def weights(at):
        loose = ramp(at.z, 0.06, -0.14)
        shares = {joint: share * loose for joint, share in hanging(at).items()}
        return shares | {"head": shares.get("head", 0) + 1 - loose}

    drops = [0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1]
    drape = [[on_drape(j * step, down) for j in range(5, 24)] for down in drops]
    with mesh.at(bone=weights):
        sheet(mesh, drape, lambda row, column: border if row == 6 else weave(row, column + 5))
        lining = [[Vector((p.x * 0.985, p.y, p.z * 0.985)) for p in drape[i][::2]] for i in (0, 1, 3, 5, 7)]
        sheet(mesh, lining, lambda *_: mix(border, weave(0, 0), 0.3), inside=True)
    with mesh.at(rx=-7, scale=(1, 1, 0.94)):
        mesh.torus((0, 0.178, 0.02), 0.2, 0.017, "#26222c", 18, 4)
        mesh.torus((0, 0.205, 0.02), 0.174, 0.017, "#26222c", 18, 4)


def add_hair(mesh, fringe):
    """A cap of hair down to the nape, and a fringe."""

    def on_scalp(degrees, down):
        turn = abs((degrees + 180) % 360 - 180)
        reach = 52 + 44 * ramp(turn, 45, 85) + 34 * ramp(turn, 95, 140) + 4 * cos(radians(degrees * 9))
        angle = radians(30 + (reach - 30) * down)
        size = 1.07 if down < 1 else 1.01
        return around(degrees, HEAD[0] * size * sin(angle), HEAD[2] * size * sin(angle), HEAD[1] * size * cos(angle))

    rows = [[on_scalp(a, down) for a in range(0, 360, 20)] for down in (0, 0.3, 0.58, 0.85, 1)]
    sheet(mesh, rows, lambda *_: HAIR, closed=True)
    add_fringe(mesh, fringe)


def add_fringe(mesh, locks):
    """Each lock is the (x, y) of its tip and its lean."""
    front = FacePainter(mesh, (0, 0, 0), HEAD)
    for x, y, lean in locks:
        path = [
            front.point(x - lean, y + 0.065, 1),
            front.point(x - lean * 0.6, y + 0.032, 4),
            front.point(x + lean, y, 3),
        ]
        mesh.tube(path, [0.024, 0.026, 0], HAIR, sides=5, caps=(False, False))


def paint_boy(mesh, iris, brow_tilt=0.0, grin=1.0):
    face = FacePainter(mesh, (0, 0, 0), HEAD)
    for sign in SIDES.values():
        x = sign * 0.088
        with mesh.at(bone="eyes"):
            face.eye(x, -0.004, 0.047, 0.055, iris, sides=14)
            face.stroke(arc(x, -0.004, 0.047, 0.055, 5, 175), 0.012, INK, 4)
        with mesh.at(bone="brows"):
            brow = arc(x, 0.066, 0.044, 0.02, 20, 160, 4)
            face.stroke([(u, v + brow_tilt * sign * (u - x)) for u, v in brow], 0.018, HAIR, 2)
    with mesh.at(bone="smile"):
        width = 0.062 * grin
        face.patch(arc(0, -0.092, width, 0.058, 180, 360, 8) + [(0, -0.1)], "#7a1f24", 1)
        face.patch(
            [
                (-width * 0.85, -0.095),
                (0, -0.101),
                (width * 0.85, -0.095),
                *arc(0, -0.102, width * 0.8, 0.015, -20, -160, 3),
            ],
            WHITE,
            2,
        )
        face.patch(ellipse(0, -0.137, 0.027, 0.012, 8), "#f2707a", 2)
    with mesh.at(bone="gasp"):
        face.patch(ellipse(0, -0.12, 0.028, 0.03, 8), "#7a1f24", 1)


def runner(dress, girth, clothe, crown, **features):
    mesh = Mesh()
    trunk = runner_trunk(mesh, girth)
    trunk.robe(dress.robe, dress.trim)
    add_limbs(mesh, RUNNER_RIG, dress)
    with mesh.at((0, FACE_HEIGHT, 0), bone="head"):
        crown(mesh)
    Figure(mesh, RUNNER_RIG).bake(SPREAD, 0.2)
    clothe(trunk)  # After the bake: a layer that lies this close would blacken the robe beside it.
    with mesh.at((0, FACE_HEIGHT, 0)):
        paint_boy(mesh, **features)
    return Figure(mesh, RUNNER_RIG)


def fahed():
    """White thobe, red shemagh and running shoes."""
    dress = Dress(skin="#f7c096", robe="#fffdf6", trim="#12a5a0", trousers="#f4efe4", shoe="#12a5a0")

    def clothe(trunk):
        trunk.wrap([0.69, 0.655, 0.6, 0.5], [-9, 0, 9], lambda *_: dress.trim, lift=0.005)
        trunk.buttons([0.625, 0.58, 0.535], GOLD)

    def crown(mesh):
        checks = ["#fff6ee", "#f2776c", "#dc1f2a"]
        add_head(mesh, dress.skin, ears=False)
        add_fringe(mesh, [(-0.025, 0.092, -0.014), (0.02, 0.086, 0.016)])
        add_headcloth(mesh, RUNNER_RIG, lambda row, column: checks[row % 2 + column % 2], checks[2], point=0.37)

    return runner(dress, 1.0, clothe, crown, iris="#8a4a1c")


def shaheen():
    """Slim and quick: blue thobe, embroidered cap and a school bag."""
    dress = Dress(skin="#eaab79", robe="#2f8fe8", trim="#fff3d6", trousers="#fffaf0", shoe="#ff7a1f", limb=0.92)

    def clothe(trunk):
        trunk.buttons([0.625, 0.58, 0.535], GOLD)
        for angle in (42, -42):
            trunk.wrap([0.69, 0.655, 0.6, 0.5], [angle - 8, angle + 8], lambda *_: dress.shoe, lift=0.006)
        with trunk.mesh.at((0, 0.535, -0.145), bone="chest"):
            trunk.mesh.box((0, 0, 0), (0.21, 0.22, 0.11), dress.shoe, bevel=0.035, taper=0.88, smooth=True)
            trunk.mesh.box((0, -0.035, -0.058), (0.14, 0.09, 0.04), GOLD, bevel=0.015)

    def crown(mesh):
        add_head(mesh, dress.skin)
        add_hair(mesh, [(-0.11, 0.1, -0.02), (-0.05, 0.1, -0.02), (0.01, 0.09, -0.02), (0.08, 0.11, 0.02)])
        cap = [(0.001, 0.272), (0.1, 0.262), (0.165, 0.232), (0.186, 0.2), (0.196, 0.172), (0.202, 0.144), (0.2, 0.128)]
        stitch = lambda row, column: ("#12a5a0", GOLD)[column % 2] if row == 3 + column % 2 else "#fffdf6"
        with mesh.at(rx=-13):
            sheet(mesh, [[around(a, r * 1.04, r * 0.96, y) for a in range(0, 360, 18)] for r, y in cap], stitch, True)

    return runner(dress, 0.92, clothe, crown, iris="#3f8a4e", brow_tilt=0.04, grin=0.9)


def sufian():
    """Round and cheerful: a saffron turban, a green vest and a red sash."""
    dress = Dress(skin="#cf8f62", robe="#fff0cf", trim="#d8343c", trousers="#fff0cf", shoe="#d8343c", limb=1.12)

    def clothe(trunk):
        trunk.wrap([0.44, 0.41, 0.37], range(0, 360, 30), lambda *_: dress.trim, lift=0.007, closed=True)
        trunk.coat(0.45, "#14934f", GOLD)
        trunk.buttons([0.6, 0.55, 0.5], dress.trim)

    def crown(mesh):
        add_head(mesh, dress.skin, nose=0.03)
        add_hair(mesh, [])
        mesh.sphere((0, 0.18, -0.02), (0.165, 0.105, 0.155), "#fffaf0", 10, 4)
        for y, radius, roll, colour in (
            (0.135, 0.192, 9, "#ff9d14"),
            (0.145, 0.19, -11, "#ffb92e"),
            (0.2, 0.155, 4, "#ff8a12"),
        ):
            with mesh.at((0, y, -0.018), rx=-12, rz=roll, scale=(1.04, 1, 0.97)):
                mesh.torus((0, 0, 0), radius, 0.046, colour, 12, 5)
        with mesh.at((0.04, 0, -0.235), scale=(1, 1, 0.25), bone=blend_down("head", 0.92, "cloth", 0.74, "clothTip")):
            tail = [(0.095, -0.24), (0.092, -0.21), (0.082, -0.14), (0.062, -0.04), (0.035, 0.09)]
            mesh.lathe((0, 0, 0), tail, [dress.trim] + ["#ff9d14"] * 3, sides=4)

    return runner(dress, 1.2, clothe, crown, iris="#6b3716", brow_tilt=-0.12, grin=1.12)


def paint_father(mesh):
    face = FacePainter(mesh, (0, 0, 0), HEAD)
    for sign in SIDES.values():
        with mesh.at(bone="eyes"):
            face.eye(sign * 0.082, 0.006, 0.041, 0.046, "#5e3418", sides=10)
        with mesh.at(bone="brows"):
            brow = [
                face.point(sign * x, y, 4) for x, y in ((0.028, 0.052), (0.06, 0.068), (0.108, 0.084), (0.15, 0.066))
            ]
            mesh.tube(brow, [0.011, 0.018, 0.017, 0], WHISKERS, sides=5)
    beard = FacePainter(mesh, *BEARD)
    with mesh.at(bone="smile"):
        beard.stroke(arc(0, -0.028, 0.042, 0.022, 10, 170), 0.018, "#6b2a2a", 2)
    with mesh.at(bone="gasp"):
        beard.patch(ellipse(0, -0.018, 0.046, 0.032, 10), "#a52c32", 2)
        beard.patch(ellipse(0, 0.001, 0.032, 0.011, 6), WHITE, 3)


def father():
    """Stout and cross, in a brown bisht with gold braid and a white ghutra."""
    dress = Dress(skin="#f0b488", robe="#f7f1e3", trim=GOLD, trousers="#f7f1e3", shoe="#8a4b22", limb=1.55)
    cloak, mesh = "#7d4526", Mesh()
    profile = [(1.1, 0.1, 0.09, 0), (1.03, 0.22, 0.16, 0), (0.93, 0.275, 0.22, 0.015), (0.8, 0.315, 0.285, 0.045)]
    profile += [(0.66, 0.335, 0.315, 0.06), (0.52, 0.325, 0.295, 0.05), (0.38, 0.305, 0.25, 0.02)]
    trunk = Trunk(mesh, FATHER_RIG, profile + [(0.25, 0.3, 0.235, 0), (0.22, 0.3, 0.235, 0)])
    trunk.robe(dress.robe, dress.robe)
    add_limbs(mesh, FATHER_RIG, dress, sleeve=cloak, sole="#4a2a16")
    head = {"position": FATHER_RIG["eyes"], "scale": 1.12, "bone": "head"}
    with mesh.at(**head):
        add_head(mesh, dress.skin, ears=False, nose=0.043)
        add_headcloth(mesh, FATHER_RIG, lambda _, column: "#f2f0f4" if column % 4 == 2 else WHITE, "#e4dcc8")
        mesh.sphere(*BEARD, "#9a9494", 12, 7)
        for sign in SIDES.values():
            whisker = [
                (0, -0.088, 0.215),
                (sign * 0.05, -0.094, 0.212),
                (sign * 0.1, -0.104, 0.19),
                (sign * 0.15, -0.072, 0.172),
            ]
            mesh.tube(whisker, [0.016, 0.028, 0.022, 0], WHISKERS, sides=5)
    Figure(mesh, FATHER_RIG).bake(SPREAD, 0.22)
    trunk.coat(0.25, cloak, GOLD, opening=30)
    trunk.buttons([0.92, 0.85, 0.78], GOLD, 0.017)
    with mesh.at(**head):
        paint_father(mesh)
    return Figure(mesh, FATHER_RIG)
