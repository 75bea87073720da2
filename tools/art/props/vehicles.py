"""Cars, trucks, buses and metro trains, nose at z 0 towards the runner. Their roofs match the heights he runs on."""
import math

from kit import mix, shade

HALF_WIDTH, CAR_ROOF, HIGH_ROOF, ROW = 0.65, 1.32, 2.22, 3
WHITE, DARK, CHROME, TYRE = "#fbfaf5", "#2d2c3a", "#d5dbe4", "#26252e"
FRONT = (0, 0, -1)


def pane(mesh, corners, facing):
    """Glass that mirrors the sky; the corners go round from the two lower ones."""
    low, high = corners[0][1], corners[2][1]
    with mesh.glowing():
        mesh.polygon(corners, lambda p: mix("#1b3f70", "#7cc8ee", (p.y - low) / (high - low)), facing)


def windscreen(mesh, low, high):
    """Each edge is (half width, y, z)."""
    def at(across, up, lift=0):
        half, y, z = (a + (b - a) * up for a, b in zip(low, high))
        return across * half, y, z - lift

    pane(mesh, [at(-1, 0), at(1, 0), at(1, 1), at(-1, 1)], FRONT)
    with mesh.glowing():
        mesh.polygon([at(-0.7, 0, 0.01), at(-0.45, 0, 0.01), at(0, 1, 0.01), at(-0.25, 1, 0.01)], "#a5daf3", FRONT)


def side_windows(mesh, start, end, low, high, count, half=HALF_WIDTH):
    pitch = (end - start) / count
    for x in (-half - 0.012, half + 0.012):
        for i in range(count):
            near, far = start + i * pitch + 0.06, start + (i + 1) * pitch - 0.06
            pane(mesh, [(x, low, near), (x, low, far), (x, high, far), (x, high, near)], (x, 0, 0))


def side_patch(mesh, start, end, low, high, colour, out=0.008):
    for x in (-HALF_WIDTH - out, HALF_WIDTH + out):
        mesh.grid((x, low, start), (0, 0, end - start), (0, high - low, 0), (1, 1), colour, (x, 0, 0))


def front_patch(mesh, half, low, high, z, colour):
    mesh.grid((-half, low, z), (2 * half, 0, 0), (0, high - low, 0), (1, 1), colour, FRONT)


def wheels(mesh, distances, radius=0.27):
    for z in distances:
        mesh.cylinder((-0.67, radius, z), (0.67, radius, z), radius, TYRE, 10)
        mesh.cylinder((-0.685, radius, z), (0.685, radius, z), radius * 0.5, CHROME, 6)


def headlights(mesh, y, z, lit, spread=0.42):
    for x in (-spread, spread):
        mesh.cylinder((x, y, z - 0.02), (x, y, z + 0.08), 0.135, "#ffc63a" if lit else CHROME, 8, caps=(True, False))
        with mesh.glowing(lit):
            mesh.cylinder((x, y, z - 0.04), (x, y, z), 0.105, "#fffbd8" if lit else "#8fa3b8", 8, caps=(True, False))
            if lit:
                for angle in (0, 90):
                    with mesh.at((x, y, z - 0.06), rz=angle):
                        mesh.polygon([(-0.27, 0, 0), (0, 0.05, 0), (0.27, 0, 0), (0, -0.05, 0)], "#fff6b0", FRONT)


def shadow(mesh, length):
    mesh.grid((-0.62, 0.025, 0.06), (1.24, 0, 0), (0, 0, length - 0.12), (1, round(length / 1.5)), "#3c3a4e", (0, 1, 0))


def bumper(mesh, y, colour=CHROME):
    mesh.box((0, y, 0.08), (1.3, 0.17, 0.24), colour, 0.05)
    front_patch(mesh, 0.17, y - 0.05, y + 0.05, -0.05, "#ffe9a0")


def mirrors(mesh, y, z, colour):
    for x in (-0.66, 0.66):
        mesh.box((x, y, z), (0.12, 0.13, 0.07), colour)


def car(mesh, colour, moving):
    mesh.box((0, 0.51, 1.47), (1.3, 0.62, 2.86), colour, 0.13)
    cabin = ((0.8, 0.59, 0.72, 2.82), (1.25, 0.52, 1.05, 2.7), (CAR_ROOF, 0.44, 1.16, 2.6))
    mesh.loft([[(-half, y, near), (half, y, near), (half, y, far), (-half, y, far)] for y, half, near, far in cabin],
              [colour, WHITE], caps=(False, True))
    windscreen(mesh, (0.52, 0.86, 0.75), (0.47, 1.21, 1.007))
    for hand in (-1, 1):
        for near, slant, far in ((0.92, 0.22, 1.7), (1.8, 0, 2.58)):
            pane(mesh, [(hand * 0.592, 0.87, near), (hand * 0.592, 0.87, far), (hand * 0.54, 1.2, far),
                        (hand * 0.54, 1.2, near + slant)], (hand, 0, 0))
    for x in (-0.17, 0.05):
        mesh.grid((x, 0.827, 0.18), (0.12, 0, 0), (0, 0, 0.54), (1, 1), WHITE, (0, 1, 0))
    front_patch(mesh, 0.24, 0.43, 0.66, 0.03, DARK)
    for y in (0.48, 0.57):
        front_patch(mesh, 0.21, y, y + 0.035, 0.02, CHROME)
    headlights(mesh, 0.57, 0.04, moving)
    bumper(mesh, 0.28)
    mirrors(mesh, 0.9, 0.85, colour)
    wheels(mesh, (0.62, 2.3))
    shadow(mesh, 2.9)


def coach_body(mesh, start, end, colours, rake=0.0):
    """A tall, round-shouldered body painted as (skirt, stripe, upper, roof). `rake` leans its front back."""
    skirt, stripe, upper, roof = colours
    half = [(0.58, 0.22), (HALF_WIDTH, 0.32), (HALF_WIDTH, 0.86), (HALF_WIDTH, 1.02), (HALF_WIDTH, 1.98), (0.6, 2.14),
            (0.46, HIGH_ROOF), (0, HIGH_ROOF)]
    courses = (DARK, skirt, stripe, upper, skirt, skirt, roof)
    cuts = max(1, round((end - start) / 2))

    def point(x, y, cut):
        if cut < 0:
            return x * 0.86, min(y, 2.12), start + rake * max(0, y - 1.02)
        return x, y, start + (end - start) * cut / cuts + (0.12 + rake * max(0, y - 1.02) if cut == 0 else 0)

    for hand in (-1, 1):
        for ((x0, y0), (x1, y1)), colour in zip(zip(half, half[1:]), courses):
            x0, x1, outwards = hand * x0, hand * x1, (hand * (y1 - y0), x0 - x1, 0)
            for cut in range(-1, cuts):
                mesh.polygon([point(x0, y0, cut), point(x1, y1, cut), point(x1, y1, cut + 1), point(x0, y0, cut + 1)],
                             colour, outwards)
            if hand > 0 and min(y1, 2.12) > y0:
                for cut, facing in ((-1, FRONT), (cuts, (0, 0, 1))):
                    mesh.polygon([point(-x0, y0, cut), point(x0, y0, cut), point(x1, y1, cut), point(-x1, y1, cut)],
                                 colour, facing)


def roof_hatches(mesh, distances, colour):
    for z in distances:
        mesh.box((0, HIGH_ROOF + 0.012, z), (0.56, 0.03, 0.8), colour, taper=0.9, skip="-y")


def route_sign(mesh, y, z, moving):
    front_patch(mesh, 0.36, y, y + 0.15, z, DARK)
    with mesh.glowing(moving):
        front_patch(mesh, 0.3, y + 0.04, y + 0.11, z - 0.012, "#ffc63a" if moving else "#6a6f80")


def bus(mesh, colour, moving):
    length = 2 * ROW
    coach_body(mesh, 0.03, length, (colour, WHITE, colour, mix(colour, WHITE, 0.75)), 0.06)
    windscreen(mesh, (0.5, 1.08, 0.02), (0.5, 1.8, 0.063))
    route_sign(mesh, 1.85, 0.06, moving)
    side_windows(mesh, 0.35, length - 0.2, 1.15, 1.85, 6)
    for y in (0.5, 0.6, 0.7):
        front_patch(mesh, 0.2, y, y + 0.05, 0.018, DARK)
    headlights(mesh, 0.62, 0.03, moving, 0.4)
    bumper(mesh, 0.3, DARK)
    mirrors(mesh, 1.55, 0.14, DARK)
    wheels(mesh, (1.1, 4.8), 0.32)
    shadow(mesh, length)
    roof_hatches(mesh, (1.4, 3, 4.6), colour)


def truck(mesh, colour, moving):
    length = 2 * ROW
    mesh.box((0, 0.98, 0.72), (1.28, 1.44, 1.36), colour, 0.13)
    mesh.extrude([(0.3, 1.68), (1.4, 1.68), (1.4, HIGH_ROOF), (0.75, 2.12)], -0.54, 0.54, WHITE, "x")
    coach_body(mesh, 1.35, length, (WHITE, colour, WHITE, "#dfe4ec"))
    windscreen(mesh, (0.49, 1.02, 0.028), (0.49, 1.54, 0.028))
    side_windows(mesh, 0.22, 1.15, 1.05, 1.52, 1)
    for hand in (-1, 1):
        with side_of(mesh, hand):
            fruit_stall(mesh, colour)
    front_patch(mesh, 0.23, 0.46, 0.9, 0.028, DARK)
    for y in (0.54, 0.66, 0.78):
        front_patch(mesh, 0.2, y, y + 0.04, 0.016, CHROME)
    headlights(mesh, 0.6, 0.04, moving)
    bumper(mesh, 0.3)
    mirrors(mesh, 1.25, 0.25, DARK)
    wheels(mesh, (0.8, 4.9), 0.32)
    shadow(mesh, length)
    roof_hatches(mesh, (2.6, 4.6), colour)


def side_of(mesh, hand):
    """Models the right side; the left is its mirror."""
    return mesh.at(scale=(hand, 1, 1))


def disc(mesh, centre, radius, colour, sides=8):
    x, y, z = centre
    mesh.polygon([(x, y + radius * math.cos(2 * math.pi * i / sides), z + radius * math.sin(2 * math.pi * i / sides))
                  for i in range(sides)], colour, (1, 0, 0))


def fruit_stall(mesh, colour):
    """The van's right side: a serving hatch under a scalloped awning, a counter, and its fruit painted on."""
    out = HALF_WIDTH + 0.012
    hatch_start, hatch_end, hatch_low, hatch_high = 1.9, 3.9, 1.06, 1.72
    mesh.grid((out - 0.004, hatch_low - 0.06, hatch_start - 0.06), (0, 0, hatch_end - hatch_start + 0.12),
              (0, hatch_high - hatch_low + 0.12, 0), (1, 1), DARK, (1, 0, 0))
    pane(mesh, [(out, hatch_low, hatch_start), (out, hatch_low, hatch_end), (out, hatch_high, hatch_end),
                (out, hatch_high, hatch_start)], (1, 0, 0))
    mesh.grid((out + 0.002, hatch_low - 0.1, hatch_start), (0, 0, hatch_end - hatch_start), (0, 0.06, 0), (1, 1), CHROME,
              (1, 0, 0))
    scallops = 5
    pitch = (hatch_end - hatch_start + 0.3) / scallops
    with mesh.glowing():
        for i in range(scallops):
            near = hatch_start - 0.15 + i * pitch
            mesh.polygon([(out, hatch_high + 0.26, near), (out, hatch_high + 0.12, near),
                          (out, hatch_high + 0.06, near + pitch / 2), (out, hatch_high + 0.12, near + pitch),
                          (out, hatch_high + 0.26, near + pitch)], WHITE if i % 2 else colour, (1, 0, 0))
    for z in (hatch_start - 0.35, hatch_end + 0.3):
        mesh.grid((out - 0.002, 0.34, z), (0, 0, 0.035), (0, 1.64, 0), (1, 1), "#c9cfda", (1, 0, 0))
    for (z, y, radius), fruit in (((4.55, 1.45, 0.3), "#ff8a1f"), ((5.05, 1.18, 0.22), "#ee3528"),
                                  ((5.1, 1.65, 0.18), "#7cc242")):
        disc(mesh, (out + 0.004, y, z), radius, fruit)
    disc(mesh, (out + 0.004, 1.82, 4.55), 0.07, "#2f9e44", 4)


def metro(mesh, colour, moving, rows):
    coaches = 2 if rows < 5 else 3
    length = rows * ROW / coaches
    for number in range(coaches):
        start, end = number * length, (number + 1) * length
        last = number == coaches - 1
        coach_body(mesh, start, end - (0 if last else 0.08), (colour, "#ffd23a", WHITE, "#c9d2de"),
                   0 if number else 0.22)
        middle = (start + end) / 2
        side_patch(mesh, middle - 0.42, middle + 0.42, 0.34, 1.92, shade(colour, 0.8), 0.006)
        side_windows(mesh, middle - 0.38, middle + 0.38, 1.1, 1.8, 2)
        for near, far in ((start + 0.5, middle - 0.5), (middle + 0.5, end - 0.3)):
            side_windows(mesh, near, far, 1.18, 1.8, 2)
        for z in (start + 1, end - 1):
            mesh.box((0, 0.14, z), (1.16, 0.28, 1.2), DARK, skip="-y +y")
        if not last:
            mesh.box((0, 1.22, end + 0.02), (1.1, 1.9, 0.4), DARK, skip="-y -z +z")
        roof_hatches(mesh, (middle - length / 4, middle + length / 4), colour)
    mesh.polygon([(-0.53, 1.07, 0), (0.53, 1.07, 0), (0.53, 1.95, 0.194), (-0.53, 1.95, 0.194)], DARK, FRONT)
    windscreen(mesh, (0.47, 1.13, 0), (0.47, 1.74, 0.134))
    with mesh.at((0, 1.77, 0.135), rx=12.4):
        route_sign(mesh, 0, 0, moving)
    headlights(mesh, 0.62, 0, moving, 0.37)
    mesh.box((0, 0.19, 0.14), (1.2, 0.3, 0.4), DARK, 0.08)
    shadow(mesh, rows * ROW)
