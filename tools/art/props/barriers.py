"""What stands across a lane. The shape tells the move: low to jump, a clear gap to roll under, or a bar for either."""

RED, WHITE, YELLOW, ORANGE, BLUE, DARK = "#ee3528", "#ffffff", "#ffcc1f", "#ff7d1a", "#1f7fe0", "#2d2c3a"
STEEL, AMBER = "#dfe4ec", "#ffd95a"
FRONT = (0, 0, -1)
HALF_WIDTH, MIDDLE = 0.65, 0.1


def stripes(mesh, y_range, z, colours, count=6, half=HALF_WIDTH - 0.04):
    """Slanting warning stripes, unlit so that they read in any city's light."""
    low, high = y_range
    pitch = 2 * half / count

    def edge(index, lean):
        return max(-half, min(half, -half + (index + lean) * pitch))

    with mesh.glowing():
        for i in range(-1, count):
            corners = [(edge(i, 0), low, z), (edge(i + 1, 0), low, z), (edge(i + 1, 1), high, z), (edge(i, 1), high, z)]
            mesh.polygon(list(dict.fromkeys(corners)), colours[i % 2], FRONT)


def board(mesh, low, high, colours):
    mesh.box((0, (low + high) / 2, MIDDLE - 0.03), (2 * HALF_WIDTH, high - low, 0.14), colours[0], 0.03)
    stripes(mesh, (low + 0.04, high - 0.04), -0.012, colours)


def chevron(mesh, y, z, colour, half=0.3, rise=0.2, thickness=0.14):
    """Points up, or down when `rise` is negative."""
    with mesh.glowing():
        for x in (-half, half):
            mesh.polygon([(x, y, z), (0, y + rise, z), (0, y + rise + thickness, z), (x, y + thickness, z)], colour,
                         FRONT)


def beacon(mesh, x, y, colour=AMBER):
    mesh.lathe((x, y, MIDDLE), [(0.06, 0), (0.06, 0.05)], DARK, 6)
    with mesh.glowing():
        mesh.sphere((x, y + 0.12, MIDDLE), 0.085, colour, 7, 4)


def posts(mesh, height, colour):
    for x in (-0.6, 0.6):
        mesh.box((x, height / 2, MIDDLE + 0.05), (0.1, height, 0.1), colour, skip="-y")
        mesh.box((x, 0.06, MIDDLE + 0.05), (0.1, 0.12, 0.5), DARK, taper=(1, 0.7), skip="-y")


def barricade_low(mesh):
    posts(mesh, 0.68, STEEL)
    board(mesh, 0.38, 0.7, (RED, WHITE))
    board(mesh, 0.08, 0.32, (RED, WHITE))
    for x in (-0.52, 0.52):
        beacon(mesh, x, 0.69)


def road_block(mesh):
    section = [(-0.1, 0), (0.4, 0), (0.4, 0.14), (0.28, 0.3), (0.28, 0.66), (0.23, 0.72), (0.07, 0.72), (0.02, 0.66),
               (0.02, 0.3), (-0.1, 0.14)]
    mesh.extrude(section, -HALF_WIDTH, HALF_WIDTH, "#e6e1d6", "x")
    stripes(mesh, (0.31, 0.65), 0.005, (YELLOW, DARK), half=HALF_WIDTH)
    for x in (-0.36, 0.36):
        mesh.box((x, 0.05, -0.09), (0.22, 0.1, 0.04), DARK)


def barricade_upper(mesh):
    posts(mesh, 2.1, STEEL)
    board(mesh, 0.92, 1.18, (YELLOW, DARK))
    mesh.box((0, 1.64, MIDDLE - 0.03), (2 * HALF_WIDTH, 0.92, 0.14), WHITE, 0.04)
    with mesh.glowing():
        mesh.grid((-0.58, 1.24, -0.01), (1.16, 0, 0), (0, 0.8, 0), (1, 1), BLUE, FRONT)
    for y in (1.53, 1.8):
        chevron(mesh, y, -0.025, WHITE, 0.36, -0.23, 0.16)
    for x in (-0.52, 0.52):
        beacon(mesh, x, 2.09, "#ff5a4a")


def barricade_middle(mesh):
    """A padded rail between two bollards: low enough to jump and high enough to roll under, with a sign of both."""
    rail_low, rail_high = 0.76, 0.98
    rail = (rail_low + rail_high) / 2
    for x in (-0.55, 0.55):
        mesh.cylinder((x, 0.1, MIDDLE), (x, rail_high + 0.08, MIDDLE), 0.07, WHITE, 8)
        mesh.sphere((x, rail_high + 0.08, MIDDLE), 0.1, ORANGE, 6, 3)
        mesh.box((x, 0.05, MIDDLE), (0.2, 0.1, 0.3), DARK, taper=0.8, skip="-y")
    mesh.box((0, rail, MIDDLE), (1.1, rail_high - rail_low, 0.22), ORANGE, 0.09)
    face = MIDDLE - 0.116
    for x in (-0.3, 0, 0.3):
        for rise in (1, -1):
            with mesh.at((x, rail + rise * 0.025, 0)):
                chevron(mesh, -rise * 0.03 - 0.025, face, WHITE, 0.09, rise * 0.05, 0.05)


def stumble_barrier(mesh):
    """A rug hung out to air: to roll under, but soft enough to blunder through."""
    posts(mesh, 1.85, "#a8683a")
    mesh.box((0, 1.78, MIDDLE), (2 * HALF_WIDTH, 0.07, 0.07), "#a8683a")
    mesh.box((0, 1.36, MIDDLE), (1.08, 0.86, 0.05), "#c22a4a")
    with mesh.glowing():
        mesh.grid((-0.47, 1.0, 0.06), (0.94, 0, 0), (0, 0.72, 0), (1, 1), "#17a58c", FRONT)
    for y in (1.27, 1.52):
        chevron(mesh, y, 0.045, "#fff4dc", 0.32, -0.2, 0.14)
    for i in range(7):
        mesh.box((-0.48 + i * 0.16, 0.88, MIDDLE), (0.06, 0.1, 0.04), AMBER)


def speed_bump(mesh):
    hump = [(0, 0), (0.12, 0.14), (0.3, 0.2), (0.48, 0.14), (0.6, 0)]
    for i in range(5):
        mesh.extrude(hump, -HALF_WIDTH + i * 0.26, -HALF_WIDTH + (i + 1) * 0.26, DARK if i % 2 else YELLOW, "x")


def ramp(mesh, length=6, height=2.22):
    def surface(x, z, lift=0):
        return x, height * z / length + lift, z

    for z in range(length):
        with mesh.glowing():
            mesh.polygon([surface(-0.55, z), surface(0.55, z), surface(0.55, z + 1), surface(-0.55, z + 1)],
                         "#17a58c" if z % 2 else "#1bb398", (0, 1, 0))
            for x in (-0.42, 0.42):
                mesh.polygon([surface(x, z + 0.12, 0.02), surface(0, z + 0.55, 0.02), surface(0, z + 0.9, 0.02),
                              surface(x, z + 0.47, 0.02)], "#fff07a", (0, 1, 0))
        for hand in (-1, 1):
            x = hand * HALF_WIDTH
            mesh.loft([[surface(x, end, -0.1), surface(x, end, 0.07), surface(hand * 0.55, end, 0.07),
                        surface(hand * 0.55, end, -0.1)] for end in (z, z + 1)], DARK if z % 2 else YELLOW)
            flank = [(x * 0.97, 0, z), (x * 0.97, 0, z + 1), surface(x * 0.97, z + 1), surface(x * 0.97, z)]
            mesh.polygon(flank[:3 + bool(z)], "#5a6a80" if z % 2 else "#66788f", (hand, 0, 0))
    mesh.grid((-HALF_WIDTH, 0, length), (2 * HALF_WIDTH, 0, 0), (0, height, 0), (1, 1), "#5a6a80", (0, 0, 1))


SHAPES = {shape.__name__: shape for shape in (barricade_low, road_block, barricade_upper, barricade_middle,
                                              stumble_barrier, speed_bump, ramp)}
