"""The far backdrop: flat, unlit shapes on a ring round the camera, melting into the haze at their feet."""
import math

from kit import Mesh, mix

RADIUS = 150
HAZE_TOP, CLEAR_HEIGHT = 2, 28


class Backdrop:
    """Bearings are degrees from straight ahead. Shapes on a higher layer stand in front."""

    def __init__(self, look):
        self.mesh = Mesh()
        self.haze = look["skyHorizon"]

    def shape(self, bearing, outline, colour, layer=1, hazy=True):
        def paint(point):
            clear = (point.y - HAZE_TOP) / (CLEAR_HEIGHT - HAZE_TOP)
            return mix(self.haze, colour, max(0, min(1, clear)) ** 0.7 if hazy else 1)

        with self.mesh.at(ry=bearing, glow=True):
            self.mesh.polygon([(x, y, RADIUS - layer * 1.5) for x, y in outline], paint, (0, 0, -1))

    def spire(self, bearing, profile, colour, layer=1):
        """A symmetrical silhouette from (half width, height) pairs, bottom first."""
        profile = [(profile[0][0], HAZE_TOP)] + list(profile)
        for (low_width, low), (high_width, high) in zip(profile, profile[1:]):
            if high > low:
                self.shape(bearing, [(-low_width, low), (low_width, low), (high_width, high), (-high_width, high)],
                           colour, layer)

    def disc(self, bearing, x, y, radii, colour, layer=0, sweep=360, sides=14):
        angles = [math.radians(sweep) * i / sides for i in range(sides + (sweep < 360))]
        self.shape(bearing, [(x + radii[0] * math.cos(a), y + radii[1] * math.sin(a)) for a in angles], colour, layer,
                   hazy=False)

    def clouds(self, rng, colour):
        for bearing in range(-43, 150, 17):
            y, size = rng.uniform(36, 56), rng.uniform(3.6, 5.5)
            for x, puff in ((-1.5, 0.8), (-0.3, 1.35), (1, 1), (2, 0.55)):
                self.disc(bearing, x * size, y, (puff * size, puff * size * 0.85), colour, -1, 180, 6)

    def ridge(self, rng, colour, heights, layer=0, width=16, top=0.15):
        for bearing in bearings(rng, 9):
            self.spire(bearing, [(width, HAZE_TOP + 1), (width * top, rng.uniform(*heights))], colour, layer)

    def towers(self, rng, colour, heights, layer=1, pitch=4.5):
        for bearing in bearings(rng, pitch):
            half, height = rng.uniform(2.2, 4), rng.uniform(*heights)
            crown = rng.choice(([], [(half * 0.6, height), (half * 0.6, height + 2.5)], [(0, height + half * 1.4)]))
            self.spire(bearing, [(half, height)] + crown, colour, layer)


def bearings(rng, pitch):
    """Covers the view along the road and the view from the opening street."""
    return [-55 + pitch * (i + rng.uniform(-0.25, 0.25)) for i in range(int(205 / pitch))]


def build(city, rng):
    backdrop = Backdrop(city.LOOK)
    city.horizon(backdrop, rng)
    return backdrop.mesh
