"""The white symbols that sit on buttons, and the tutorial's arrows and hand."""

from functools import partial

from palette import GOLD, GREEN, INK, RED, SNOW, TEAL
from sticker import MIDDLE, icons
from svg import arc, circle, polar, polygon, rect

SPEAKER = "M16 48H34L60 24V100L34 76H16Z"
NOTES = "M48 28L102 16V84H98V36L52 46V96H48Z" + circle(35, 95, 15) + circle(85, 83, 15)


def solid(shape, ramp=SNOW, width=10):
    return lambda p: p.glyph(shape, ramp, width)


def line(shape, width, ramp=SNOW):
    return lambda p: p.glyph(shape, ramp, width, solid=False)


def settings(p):
    teeth = ((38, -15), (50, -9), (50, 9), (38, 15))
    p.glyph(polygon(polar(64, 62, radius, i * 45 + offset) for i in range(8) for radius, offset in teeth), width=6)
    p.fill(circle(64, 62, 17), INK)


def turning_arrow(p, start, end):
    p.glyph(arc(64, 62, 38, start, end), width=16, solid=False)
    p.glyph(polygon([polar(64, 62, 22, end - 4), polar(64, 62, 54, end - 2), polar(64, 62, 42, end + 32)]), width=5)


def sync(p):
    turning_arrow(p, -70, 50)
    turning_arrow(p, 110, 230)


def share(p):
    p.glyph("M94 28L32 62L94 96", width=10, solid=False)
    p.glyph(circle(94, 28, 13) + circle(32, 62, 13) + circle(94, 96, 13))


def slash(p):
    p.rod("M22 20L106 108", RED, 11)


def sound(p, on):
    p.glyph(SPEAKER)
    if on:
        p.glyph(arc(60, 62, 26, 55, 125) + arc(60, 62, 50, 48, 132), width=10, solid=False)
    else:
        p.glyph("M84 47L112 77M112 47L84 77", RED, 11, solid=False)


def music_off(p):
    p.glyph(NOTES)
    slash(p)


def arrow(p, turn=0, ramp=GOLD):
    with p.at(64, 64, 1.06, turn, pivot=MIDDLE):
        p.part("M60 12Q64 8 68 12L110 58Q114 66 104 66H85V108Q85 116 77 116H51Q43 116 43 108V66H24Q14 66 18 58Z", ramp)
        p.shine("M62 24L35 55", 5)


def hand(p):
    p.part("M40 72V18C40 4 60 4 60 18V48C62 40 76 41 77 52C81 45 93 47 93 58C98 52 109 55 109 66V84Q108 98 98 108H54"
           "Q36 94 20 72C14 60 28 54 40 72Z", SNOW)
    p.stroke("M60 48V64M77 52V66M93 58V69", SNOW.deep, 3)
    p.part(rect(49, 104, 54, 15, 5), TEAL)


def double_tap(p):
    p.rod(arc(52, 44, 19, -115, 115) + arc(52, 44, 35, -105, 105), GOLD, 5)
    p.place(hand, 62, 80, 0.74)
    p.label("x2", 104, 24, 36, 26, GOLD)


def sprites():
    return icons({
        "settings": settings,
        "home": solid("M64 16L112 60H98V106H79V72H49V106H30V60H16Z"),
        "play": solid("M38 20L104 62L38 104Z", width=16),
        "pause": solid(rect(31, 22, 17, 80) + rect(80, 22, 17, 80), width=14),
        "skip": solid("M18 30L58 62L18 94ZM64 30L104 62L64 94ZM107 30H110V94H107Z"),
        "close": line("M30 28L98 96M98 28L30 96", 25),
        "back": line("M56 24L20 62L56 100M24 62H106", 22),
        "plus": line("M64 22V102M24 62H104", 27),
        "check": line("M22 64L50 94L106 28", 24, GREEN),
        "info": solid(circle(64, 24, 8) + "M50 56H70V100H80V104H48V100H58V60H50Z", width=12),
        "restart": partial(turning_arrow, start=110, end=395),
        "sync": sync,
        "share": share,
        "sound_on": partial(sound, on=True),
        "sound_off": partial(sound, on=False),
        "music_on": solid(NOTES),
        "music_off": music_off,
        "upgrade": partial(arrow, ramp=GREEN),
        **{f"arrow_{way}": partial(arrow, turn=90 * i) for i, way in enumerate(("up", "right", "down", "left"))},
        "hand": hand,
        "double_tap": double_tap,
    })
