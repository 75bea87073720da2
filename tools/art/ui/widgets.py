"""Panels, buttons and the other pieces that every screen is built from."""

from functools import partial

from palette import BLUE, CREAM, GOLD, GREEN, GREY, NIGHT, RED, SAND, TEAL, WHITE
from skyline import palm, skyline
from svg import Picture, arc, circle, diamond, ellipse, polar, polygon, rect, rosette

SHADOW = "#04202a"
BUTTON_RAMPS = {"green": GREEN, "teal": TEAL, "gold": GOLD, "red": RED, "sand": SAND, "grey": GREY, "blue": BLUE}
PRESS_DEPTH = 10


def stud(p, x, y, radius):
    p.outlined(rosette(x, y, radius), p.linear(GOLD.light, GOLD.dark), GOLD.deep, 3)
    p.fill(rosette(x, y, radius * 0.56), TEAL.dark)
    p.fill(circle(x, y, radius * 0.22), CREAM.light)


def panel():
    p = Picture(288, 288, (112, 112, 112, 120))
    p.fill(rect(2, 12, 284, 276, 54), SHADOW, 0.35)
    p.outlined(rect(4, 4, 280, 274, 50), SAND.dark, SAND.deep, 6)
    p.fill(rect(7, 7, 274, 258, 47), SAND.base)
    p.stroke(rect(19, 19, 250, 234, 36), TEAL.dark, 7)
    p.fill(rect(29, 29, 230, 214, 28), CREAM.base)
    for x, y, turn in ((19, 19, 0), (269, 19, 90), (269, 253, 180), (19, 253, 270)):
        with p.at(x, y, turn=turn):
            for along, size in ((56, 11), (78, 8)):
                p.outlined(diamond(along, 0, size, size) + diamond(0, along, size, size), TEAL.base, TEAL.deep, 2)
            stud(p, 14, 14, 29)
    return p


def panel_inset():
    p = Picture(128, 128, (44, 44, 44, 44))
    p.fill(rect(0, 4, 128, 124, 32), CREAM.light)
    p.fill(rect(0, 0, 128, 124, 32), "#d9b678")
    p.fill(rect(2, 8, 124, 115, 30), "#f0d9a6")
    return p


def panel_dark():
    p = Picture(160, 160, (56, 56, 56, 56))
    p.outlined(rect(3, 3, 154, 154, 40), NIGHT.dark, NIGHT.deep, 6)
    p.stroke(rect(9, 9, 142, 142, 34), NIGHT.light, 4)
    return p


def card(face, rim):
    p = Picture(160, 160, (52, 52, 52, 60))
    p.fill(rect(2, 8, 156, 152, 36), SHADOW, 0.22)
    p.outlined(rect(3, 3, 154, 149, 34), rim.dark, rim.deep, 4)
    p.fill(rect(5, 5, 150, 135, 32), rim.base)
    p.fill(rect(11, 11, 138, 124, 27), face)
    return p


def ribbon(ramp):
    p = Picture(480, 160, (130, 0, 130, 0))
    for x, mirror in ((0, False), (480, True)):
        with p.at(x, 0, mirror=mirror):
            p.outlined("M5 42H100V152H5L32 97Z", p.linear(ramp.base, ramp.dark), ramp.deep, 6)
            p.fill("M58 126H100V152Z", ramp.deep)
    p.outlined(rect(54, 5, 372, 124, 18), p.linear(ramp.light, (0.3, ramp.base), ramp.dark), ramp.deep, 6)
    p.fill(rect(57, 16, 366, 5) + rect(57, 113, 366, 5), GOLD.light)
    for x in (88, 392):
        p.outlined(rosette(x, 67, 17), GOLD.base, GOLD.deep, 3)
    return p


def edge_bar(top):
    """The bar along the top or bottom of a screen, with gold trim on its inner edge."""
    p = Picture(128, 160, (16, 16, 16, 40) if top else (16, 40, 16, 16))
    with p.at(64, 80, turn=0 if top else 180, pivot=(64, 80)):
        p.fill(rect(0, 146, 128, 14), SHADOW, 0.3)
        p.fill(rect(0, 0, 128, 152), GOLD.deep)
        p.fill(rect(0, 0, 128, 148), GOLD.base)
        p.fill(rect(0, 0, 128, 140), NIGHT.deep)
        p.fill(rect(0, 0, 128, 136), p.linear(NIGHT.dark, NIGHT.light))
    return p


def trough(width, height, colour=NIGHT.dark, rim=NIGHT.deep, alpha=1):
    """A sunken capsule."""
    p = Picture(width, height, (height // 2, height // 2 - 2) * 2)
    p.fill(rect(0, 0, width, height, height / 2), rim, alpha)
    p.fill(rect(4, 8, width - 8, height - 12, height / 2), colour, alpha)
    return p


def pill():
    p = trough(160, 80, alpha=0.8)
    p.stroke(rect(2, 2, 156, 76, 38), SAND.base, 4)
    return p


def button(ramp, pressed):
    p = Picture(192, 140, (60, 56, 60, 64))
    sink = PRESS_DEPTH if pressed else 0
    p.fill(rect(2, 16, 188, 124, 44), SHADOW, 0.28)
    p.outlined(rect(3, 3 + sink, 186, 129 - sink, 42), ramp.dark, ramp.deep, 5)
    face = rect(6, 6 + sink, 180, 108, 39)
    p.fill(face, p.linear(ramp.light, ramp.base))
    p.fill(rect(15, 12 + sink, 162, 46, 28), p.linear((0, WHITE, 0.42), (1, WHITE, 0)))
    with p.at(33, 25 + sink, turn=-32):
        p.fill(ellipse(0, 0, 12, 6), WHITE, 0.8)
    if pressed:
        p.fill(face, ramp.deep, 0.16)
    return p


def round_button(ramp, pressed):
    p = Picture(140, 140)
    sink = PRESS_DEPTH - 2 if pressed else 0
    p.fill(circle(70, 76, 64), SHADOW, 0.28)
    p.outlined(rect(7, 3 + sink, 126, 131 - sink, 63), ramp.dark, ramp.deep, 5)
    face = ellipse(70, 64 + sink, 60, 58)
    p.fill(face, p.linear(ramp.light, ramp.base))
    p.stroke(arc(70, 64 + sink, 49, -62, -18), WHITE, 7, 0.65)
    if pressed:
        p.fill(face, ramp.deep, 0.16)
    return p


def tab(ramp):
    p = Picture(160, 130, (52, 52, 52, 24))
    p.outlined("M3 127V43Q3 3 43 3H117Q157 3 157 43V127Z", p.linear(ramp.light, ramp.base), ramp.deep, 5)
    p.fill(rect(5, 114, 150, 11), ramp.dark)
    p.stroke("M15 42Q16 16 42 15", WHITE, 5, 0.45)
    return p


def knob(ramp):
    p = Picture(88, 88)
    p.fill(circle(44, 47, 41), SHADOW, 0.3)
    p.outlined(circle(44, 43, 39), ramp.dark, ramp.deep, 4)
    p.fill(ellipse(44, 39, 35, 33), p.linear(ramp.light, ramp.base))
    p.fill(rosette(44, 40, 16), ramp.dark)
    return p


def checkbox(ticked):
    p = Picture(96, 96)
    p.outlined(rect(6, 6, 84, 84, 22), SAND.base, SAND.deep, 5)
    p.fill(rect(9, 16, 78, 71, 19), CREAM.light)
    if ticked:
        p.stroke("M26 50L43 67L76 25", GREEN.deep, 22)
        p.stroke("M26 50L43 67L76 25", GREEN.base, 14)
    return p


def bar_fill():
    p = Picture(96, 48, (24, 22, 24, 22))
    p.fill(rect(0, 0, 96, 48, 24), "#c4c4c4")
    p.fill(rect(1, 0, 94, 40, 20), "#ececec")
    p.fill(rect(12, 5, 72, 13, 7), WHITE)
    return p


def field():
    p = Picture(128, 112, (40, 40, 40, 40))
    p.outlined(rect(3, 3, 122, 106, 26), CREAM.dark, CREAM.deep, 5)
    p.fill(rect(6, 13, 116, 93, 23), CREAM.light)
    return p


def toast():
    p = Picture(192, 128, (56, 52, 56, 56))
    p.fill(rect(2, 10, 188, 118, 46), SHADOW, 0.3)
    p.outlined(rect(3, 3, 186, 117, 44), p.linear(NIGHT.light, NIGHT.dark), NIGHT.deep, 6)
    p.stroke(rect(8, 8, 176, 107, 39), GOLD.base, 5)
    return p


def speech_bubble():
    p = Picture(208, 176, (116, 52, 52, 84))
    p.outlined("M46 4H162Q204 4 204 46V96Q204 138 162 138H106L54 171L62 138H46Q4 138 4 96V46Q4 4 46 4Z",
               CREAM.light, SAND.deep, 6)
    return p


def badge():
    p = Picture(56, 56, (27, 27, 27, 27))
    p.outlined(circle(28, 28, 25), p.linear(RED.light, RED.base, RED.dark), WHITE, 5)
    return p


def pip(ramp):
    p = Picture(48, 48)
    p.outlined(rosette(24, 24, 21), p.linear(ramp.light, ramp.base, ramp.dark), ramp.deep, 4)
    return p


def plain(shape, size, slices=None, holes=False):
    """A white shape for tinting."""
    p = Picture(size, size, slices)
    p.fill(shape, WHITE, holes=holes)
    return p


def glow():
    p = Picture(256, 256)
    p.fill(circle(128, 128, 128), p.radial((0, WHITE, 1), (0.35, WHITE, 0.6), (0.7, WHITE, 0.16), (1, WHITE, 0)))
    return p


def sunburst(p, x, y, radius, colour, alpha, count=14):
    step = 360 / count
    beams = "".join(
        polygon([(x, y), polar(x, y, radius, (i - 0.25) * step), polar(x, y, radius, (i + 0.25) * step)])
        for i in range(count)
    )
    p.fill(beams, p.radial((0, colour, alpha), (0.5, colour, alpha / 2), (1, colour, 0)))


def rays():
    p = Picture(512, 512)
    sunburst(p, 256, 256, 256, WHITE, 1, 16)
    return p


def spinner():
    p = Picture(128, 128)
    for i in range(10):
        p.fill(circle(*polar(64, 64, 49, i * 36), 6 + i * 0.7), WHITE, 0.19 + i * 0.09)
    return p


def divider():
    p = Picture(720, 40)
    p.stroke("M6 20H250M470 20H714", SAND.dark, 5)
    for offset, size in ((42, 13), (72, 10), (96, 7)):
        p.fill(diamond(360 - offset, 20, size, size) + diamond(360 + offset, 20, size, size), TEAL.base)
    stud(p, 360, 20, 18)
    return p


def backdrop():
    p = Picture(1080, 1920)
    p.fill(rect(0, 0, 1080, 1920), p.linear(NIGHT.dark, (0.45, NIGHT.light), (0.85, "#1d9a98")))
    for row in range(9):
        y, alpha = row * 180, 0.085 - row * 0.008
        for x in range(0, 1081, 180):
            p.stroke(rosette(x, y, 90), WHITE, 3, alpha)
            p.fill(rosette(x, y, 34) + diamond(x + 90, y + 90, 14, 14), WHITE, alpha * 0.7)
    skyline(p, 1920, 560, "#137680", 3)
    skyline(p, 1920, 380, NIGHT.base, 8, windows="#3f9a8e")
    for x, height, lean in ((70, 380, 22), (210, 270, -12), (1000, 400, -24)):
        palm(p, x, 1920, height, NIGHT.dark, [NIGHT.dark], lean)
    p.fill("M0 1850Q270 1800 540 1860T1080 1840V1920H0Z", NIGHT.dark)
    return p


def shade():
    p = Picture(64, 256)
    p.fill(rect(0, 0, 64, 256), p.linear((0, WHITE, 1), (1, WHITE, 0)))
    return p


PIECES = {
    "panel": panel,
    "panel_inset": panel_inset,
    "panel_dark": panel_dark,
    "card": partial(card, CREAM.light, SAND),
    "card_highlight": partial(card, "#fff5bf", GOLD),
    "header": partial(ribbon, TEAL),
    "header_red": partial(ribbon, RED),
    "top_bar": partial(edge_bar, True),
    "bottom_bar": partial(edge_bar, False),
    "pill": pill,
    "tab_on": partial(tab, GOLD),
    "tab_off": partial(tab, NIGHT),
    "toggle_on": partial(trough, 160, 80, GREEN.base, GREEN.deep),
    "toggle_off": partial(trough, 160, 80, GREY.base, GREY.deep),
    "toggle_knob": partial(knob, CREAM),
    "slider_knob": partial(knob, GOLD),
    "checkbox": partial(checkbox, False),
    "checkbox_on": partial(checkbox, True),
    "bar_back": partial(trough, 96, 48),
    "bar_fill": bar_fill,
    "field": field,
    "toast": toast,
    "speech_bubble": speech_bubble,
    "badge": badge,
    "pip_on": partial(pip, GOLD),
    "pip_off": partial(pip, SAND._replace(light=SAND.dark, base=SAND.dark, dark=SAND.base)),
    "rounded": partial(plain, rect(0, 0, 96, 96, 32), 96, (36, 36, 36, 36)),
    "circle": partial(plain, circle(128, 128, 127), 256),
    "ring": partial(plain, circle(128, 128, 127) + circle(128, 128, 101), 256, holes=True),
    "glow": glow,
    "rays": rays,
    "shade": shade,
    "spinner": spinner,
    "divider": divider,
    "backdrop": backdrop,
}


def sprites():
    for name, draw in PIECES.items():
        yield f"kit/{name}", draw()
    for colour, ramp in BUTTON_RAMPS.items():
        for suffix, pressed in (("", False), ("_pressed", True)):
            yield f"kit/button_{colour}{suffix}", button(ramp, pressed)
            yield f"kit/round_{colour}{suffix}", round_button(ramp, pressed)
