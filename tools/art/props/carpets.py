"""The flying carpets. The pivot is the middle of the top, where the rider stands."""
from figures.rig import Clip, Rig, wave
from figures.skin import Figure
from kit import Mesh, shade

HALF_WIDTH, HALF_LENGTH = 0.44, 0.7
ROWS = 8
ROW_Z = [HALF_LENGTH * (2 * i / ROWS - 1) for i in range(ROWS + 1)]
RIG = Rig({"root": (None, (0, 0, 0))} | {f"row{i}": ("root", (0, 0, z)) for i, z in enumerate(ROW_Z)})
# Field, border, ornament, second ornament.
PALETTES = {
    "carpet_1": ("#d41f3f", "#14407f", "#ffc531", "#fff3d6"),
    "carpet_2": ("#0fae9f", "#f0641e", "#fff3d6", "#14407f"),
    "carpet_3": ("#7a35d4", "#ffb81f", "#ff8fd0", "#2a1a6e"),
}


def row_weights(point):
    place = min(max((point.z / HALF_LENGTH + 1) / 2 * ROWS, 0), ROWS - 1e-6)
    return {f"row{int(place)}": 1 - place % 1, f"row{int(place) + 1}": place % 1}


def weave(palette, across, along):
    """The colour at a spot, counted in cells from the middle."""
    field, border, ornament, second = palette
    across, along = abs(across), abs(along)
    if across > 4 or along > 7:
        return border if (int(across) + int(along)) % 2 or (across % 1 + along % 1) > 1 else ornament
    distance = across + along
    rings = [(1, second), (2, ornament), (3, border), (4, ornament), (9, field), (10, second)]
    return next((colour for reach, colour in rings if distance < reach), border)


def carpet(palette):
    mesh = Mesh()
    columns, rows = 5, 8

    def place(u, v, drop=0.0):
        z = v / rows * HALF_LENGTH
        return u / columns * HALF_WIDTH, 0.16 * max(z / HALF_LENGTH - 0.5, 0) ** 2 * 4 - drop, z

    with mesh.at(bone=row_weights):
        # Cells are cut along the diagonals that the diamonds follow.
        for su, sv, u, v in (
            (su, sv, u, v) for su in (-1, 1) for sv in (-1, 1) for u in range(columns) for v in range(rows)
        ):
            for corners in (((u, v), (u + 1, v), (u, v + 1)), ((u + 1, v), (u + 1, v + 1), (u, v + 1))):
                middle = [sum(values) / 3 for values in zip(*corners)]
                mesh.polygon([place(su * a, sv * b) for a, b in corners], weave(palette, *middle), facing=(0, 1, 0))
        for v in range(-rows, rows):
            section = [(columns, 0), (columns, 0.035), (-columns, 0.035), (-columns, 0)]
            for (a, drop_a), (b, drop_b), facing in zip(section, section[1:], ((1, 0, 0), (0, -1, 0), (-1, 0, 0))):
                corners = [place(a, v, drop_a), place(b, v, drop_b), place(b, v + 1, drop_b), place(a, v + 1, drop_a)]
                mesh.polygon(corners, shade(palette[1], 0.8), facing=facing)
        for end in (-1, 1):
            for u in range(-columns, columns + 1):
                x, y, z = place(u * 0.97, end * rows, 0.015)
                size = 1.7 if abs(u) == columns else 1
                path = [
                    (x, y, z - end * 0.01),
                    (x * 1.03, y, z + end * 0.07 * size),
                    (x * 1.06, y - 0.01, z + end * 0.11 * size),
                ]
                mesh.tube(path, [0.014, 0.028 * size, 0], "#ffd04a", sides=4, caps=(False, False))
    return Figure(mesh, RIG)


def ripple(t):
    """A wave runs to the tail; under the rider's feet it is nearly still."""
    heights = [(0.012 + 0.07 * (z / HALF_LENGTH) ** 2) * wave(t, 1, z * 0.95) for z in ROW_Z]
    return {f"row{i}.move": (0, height, 0) for i, height in enumerate(heights)}


def save(name):
    carpet(PALETTES[name]).save(f"pickups/{name}", {"Ripple": Clip(0.7, ripple, loop=True)})
