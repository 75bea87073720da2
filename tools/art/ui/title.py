"""The logos, the splash picture and the window's icon."""

from cities import FRONDS, cloud, coral_house, sun
from faces import NORMAL, running_boy, sorrik, spread_wing
from lettering import word
from palette import CREAM, GOLD, INK, NIGHT, ORANGE, TEAL, WHITE, WOOD
from skyline import palm, skyline
from sticker import Sticker
from svg import ellipse, polygon, rect, rosette
from treasure import coin
from widgets import sunburst

HORIZON = 1240
FINE_OUTLINE = 6.5


def crest(p):
    for mirror in (False, True):
        with p.at(64, 72, mirror=mirror):
            with p.at(6, 4, 1.2, 10):
                spread_wing(p, NORMAL)
    sorrik(p)


def logo(text, box, bird, perch):
    """`box` is the word's centre and size; `perch` is the bird's centre, scale and turn."""
    p = Sticker(900, 440)
    p.paste(bird, *perch, outline=FINE_OUTLINE)
    letters = word(text, *box)
    for drop in (20, 10, 0):
        with p.at(0, drop):
            p.outlined(letters, INK, INK, 50)
    for drop, colour, weight in ((16, TEAL.dark, 36), (8, TEAL.dark, 36), (0, TEAL.base, 36), (9, GOLD.deep, 14),
                                 (0, GOLD.deep, 14), (7, ORANGE.dark, 7), (0, "#fff6c0", 7)):
        with p.at(0, drop):
            p.outlined(letters, colour, colour, weight)
    p.fill(letters, p.linear("#fff6b0", (0.5, GOLD.base), ORANGE.base))
    return p


def road(p):
    p.fill(rect(0, HORIZON, 1080, 1920 - HORIZON), p.linear("#f6d596", "#dda05a"))
    p.fill(polygon([(470, HORIZON), (610, HORIZON), (1400, 1920), (-320, 1920)]), CREAM.base)
    p.fill(polygon([(482, HORIZON), (598, HORIZON), (1310, 1920), (-230, 1920)]), p.linear("#b79aa0", "#54507a"))
    for side in (-1, 1):
        for near, far in ((0.04, 0.08), (0.14, 0.22), (0.32, 0.46), (0.62, 0.86)):
            p.fill(polygon([(540 + side * (19 + t * (240 + edge * 16)) + side * edge, HORIZON + t * 680)
                            for t, edge in ((near, -1), (near, 1), (far, 1), (far, -1))]), CREAM.base)


def splash():
    p = Sticker(1080, 1920)
    p.fill(rect(0, 0, 1080, HORIZON), p.linear("#0f6fa8", (0.4, "#35bfd8"), (0.75, "#c8f0dc"), "#ffe3a0"))
    sunburst(p, 540, 1100, 1150, WHITE, 0.5, 16)
    sun(p, 540, 1100, 110)
    for x, y, scale in ((130, 660, 2.2), (980, 560, 1.8), (900, 130, 1.4), (110, 150, 1.2)):
        cloud(p, x, y, scale)
    skyline(p, HORIZON + 2, 330, "#9fcfd0", 3)
    skyline(p, HORIZON + 2, 190, "#e8bc8a", 8, windows="#c48a5c")
    road(p)
    for mirror in (False, True):
        with p.at(540, 0, mirror=mirror, pivot=(540, 0)):
            for x, base, scale, floors, ramp in ((230, 1290, 1, 2, TEAL), (90, 1360, 1.5, 3, WOOD), (-150, 1470, 1.8, 4, TEAL)):
                with p.at(x, base, scale):
                    coral_house(p, 0, 0, 140 if floors == 4 else 110, floors, ramp)
            palm(p, 372, 1296, 190, WOOD.base, FRONDS, 10)
    p.fill(ellipse(520, 1660, 210, 32), INK, 0.28)
    p.paste(sorrik, 640, 775, 2.8, 10, flying=True, outline=FINE_OUTLINE)
    p.paste(running_boy, 510, 1190, 3.1, 6, outline=FINE_OUTLINE)
    for x, y, scale, turn in ((850, 1330, 0.7, 10), (905, 1440, 0.95, -12), (930, 1600, 1.3, 14), (190, 1560, 1, -16)):
        p.paste(coin, x, y, scale, turn, outline=FINE_OUTLINE)
    p.fill(rect(0, 1620, 1080, 300), p.linear((0, NIGHT.deep, 0), (1, NIGHT.deep, 0.85)))
    return p


def window_icon():
    p = Sticker(256, 256)
    p.outlined(rect(4, 4, 248, 248, 56), p.linear(GOLD.light, ORANGE.base), GOLD.deep, 8)
    p.fill(rosette(128, 128, 118), WHITE, 0.35)
    p.paste(sorrik, 128, 130, 1.85, outline=FINE_OUTLINE)
    return p


def sprites():
    return {
        "logo": logo("Sorrik", (450, 290, 820, 230), crest, (450, 128, 1.95)),
        "logo_ar": logo("سوريك", (562, 226, 610, 340), sorrik, (128, 196, 2, -8)),
        "splash": splash(),
        "window_icon": window_icon(),
    }.items()
