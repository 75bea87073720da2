"""The Sorrik, the runner and the players' avatars, drawn flat."""

from functools import partial

from palette import (BLUE, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SAND, SKIN, SLATE, SNOW, TEAL,
                     WHITE, WOOD, Ramp)
from sticker import icons
from svg import circle, diamond, ellipse, rect

HAIR = Ramp("#5b3c30", "#40291f", "#2e1c17", "#1d110e")
TAN = Ramp("#e5ab78", "#cf8e5a", "#b37243", "#744223")
BLUSH = "#f4735f"

# body, flight feathers, crest and wing tips, beak
NORMAL = (Ramp("#5fe3e0", "#17b4c8", "#1187b8", "#0b4a78"), BLUE, RED._replace(light=ORANGE.light), GOLD)
GOLDEN = (GOLD, ORANGE, RED, ORANGE)


def eye(p, x, y, radius, iris):
    p.outlined(ellipse(x, y, radius * 0.92, radius), WHITE, INK, radius * 0.17)
    x += radius * 0.1
    p.fill(circle(x, y, radius * 0.74), iris)
    p.fill(circle(x, y, radius * 0.52), INK)
    p.fill(circle(x - radius * 0.24, y - radius * 0.28, radius * 0.22), WHITE)


def plume(p, x, y, length, turn, ramp, tip=None):
    with p.at(x, y, length / 40, turn):
        p.part("M-3 0C-13 -20 -10 -40 0 -40C10 -40 13 -20 3 0Z", ramp)
        if tip:
            p.fill("M-8.8 -27C-8 -35 -5 -40 0 -40C5 -40 8 -35 8.8 -27Q0 -33 -8.8 -27Z", tip.base)


def spread_wing(p, plumage):
    body, flight, accent, _ = plumage
    for i in range(5):
        plume(p, 16 + i * 4, 6 - i * 4, 33 + i * 6, 132 - i * 18, flight, accent)
    for i in range(4):
        plume(p, 12 + i * 4, 4 - i * 4, 24 + i * 4.5, 120 - i * 20, body)


def sorrik(p, plumage=NORMAL, asleep=False, flying=False):
    body, flight, accent, beak = plumage
    for turn, length in ((-38, 24), (38, 24), (0, 29)):
        plume(p, 64, 34, length, turn, accent)
    if flying:
        for turn in (150, 210, 180):
            plume(p, 64, 96, 42, turn, flight, accent)
    for mirror in (False, True):
        with p.at(64, 72, mirror=mirror):
            if flying:
                spread_wing(p, plumage)
            else:
                plume(p, 24, -4, 42, 164 if asleep else 140, flight, accent)
            p.rod("M13 36V43M13 43L7 47M13 43L19 47", beak, 4)
    p.part("M64 27C88 27 98 42 97 60C108 96 90 112 64 112C38 112 20 96 31 60C30 42 40 27 64 27Z", body)
    p.fill("M64 74C84 68 91 82 88 94C84 114 44 114 40 94C37 82 44 68 64 74Z", p.shading(CREAM))
    p.stroke("M52 91q4 5 8 0M68 91q4 5 8 0M60 100q4 5 8 0", accent.light, 2)
    for x in (49, 79):
        if asleep:
            p.fill(ellipse(x, 56, 13, 14), CREAM.base)
            p.stroke(f"M{x - 9} 56q9 10 18 0", INK, 3.5)
        else:
            eye(p, x, 55, 14, beak.dark)
    p.stroke("M39 39Q46 34 56 39M89 39Q82 34 72 39", flight.dark, 3.5)
    p.inlay("M55 65Q64 56 73 65Q71 76 64 82Q57 76 55 65Z", beak)
    p.shine("M60 65L63 63", 2)


def face(p, skin):
    p.inlay("M64 30C84 30 93 44 93 62C93 82 80 92 64 92C48 92 35 82 35 62C35 44 44 30 64 30Z", skin)
    p.fill(ellipse(44, 74, 6, 4) + ellipse(84, 74, 6, 4), BLUSH, 0.4)
    for x in (52, 76):
        eye(p, x, 63, 7.6, WOOD.base)
    p.stroke("M45 52Q51 48 57 51M83 52Q77 48 71 51", HAIR.base, 2.4)
    p.stroke("M62 72Q65 74 67 71", skin.deep, 1.5, 0.7)
    p.fill("M54 77Q64 79 75 76Q72 88 64 88Q57 88 54 77Z", "#7a1f24")
    p.fill("M56 78Q64 80 73 77L72 80Q64 83 57 81Z", WHITE)
    p.fill(ellipse(64, 86, 4.5, 2), "#f2707a")


def headcloth(p, skin=SKIN, cloth=SNOW, check=RED, drape=True):
    if drape:
        p.part("M64 16C96 16 100 50 104 96Q64 110 24 96C28 50 32 16 64 16Z", check or cloth)
    face(p, skin)
    p.part("M30 62C26 2 102 2 98 62Q90 42 64 41Q38 42 30 62Z", cloth)
    if check:
        marks = ((36, 46), (44, 40), (54, 37), (64, 36), (74, 37), (84, 40), (92, 46), (54, 22), (64, 21), (74, 22))
        p.fill("".join(diamond(x, y, 4.6, 4.6) for x, y in marks), check.base)
    p.rod("M35 36Q64 19 93 36", SLATE._replace(base=SLATE.deep, deep=INK), 4)


def bare_head(p, skin):
    p.inlay(circle(34, 66, 6) + circle(94, 66, 6), skin)
    face(p, skin)
    p.inlay("M34 62C24 14 104 14 94 62L87 45L76 46L72 41L62 47L56 42L41 46Z", HAIR)


def cap(p, skin=TAN):
    bare_head(p, skin)
    p.inlay("M35 42C34 10 94 10 93 42Q64 31 35 42Z", SNOW)
    p.fill("".join(diamond(x, y, 4, 4) for x, y in ((44, 32), (54, 29), (64, 28), (74, 29), (84, 32))), TEAL.base)


def turban(p, skin=TAN):
    bare_head(p, skin)
    p.inlay("M32 48C20 6 108 6 96 48Q64 34 32 48Z", ORANGE)
    p.stroke("M34 44Q56 22 84 22M36 30Q46 30 52 31M64 39Q76 30 94 33", ORANGE.deep, 2)


def scarf(p, skin=SKIN, cloth=PINK):
    p.inlay("M64 16C104 16 106 66 96 88Q92 106 64 112Q36 106 32 88C22 66 24 16 64 16Z", cloth)
    face(p, skin)
    p.fill("M32 62C30 14 98 14 96 62Q86 42 64 38Q42 42 32 62Z", cloth.light)
    p.stroke("M34 60Q42 42 64 38Q86 42 94 60M44 96Q66 106 88 90", cloth.deep, 2)


def plaits(p, skin=SKIN):
    for x in (29, 99):
        p.inlay(circle(x, 86, 8) + circle(x, 73, 9), HAIR)
        p.inlay(circle(x, 94, 4), RED)
    face(p, skin)
    p.inlay("M32 68C20 6 108 6 96 68Q88 44 64 38Q40 44 32 68Z", HAIR)
    p.stroke("M37 40Q64 16 91 40", GOLD.base, 4)


def avatar(p, ground, shirt, head=None):
    p.part(circle(64, 64, 57), CREAM)
    p.fill(circle(64, 64, 53), p.linear(ground.light, ground.base))
    p.fill("M28 103C38 78 90 78 100 103A53 53 0 0 1 28 103Z", p.shading(shirt))
    if head:
        p.place(head, 64, 62, 0.9)
    else:
        p.fill(circle(64, 54, 25), p.shading(shirt))


def running_boy(p):
    """The first runner in full stride, about 130 wide and 210 tall, with his head on the icon grid."""
    p.part("M50 20C20 22 14 50 -16 52Q-6 62 4 62L-8 78Q20 92 60 84Z", RED)
    p.fill("".join(diamond(x, y, 4, 4) for x, y in ((8, 54), (18, 48), (27, 40), (18, 62), (27, 55), (10, 74), (25, 72))),
           WHITE)
    p.rod("M50 146Q42 172 32 170Q22 168 10 158", CREAM, 14)
    with p.at(6, 156, turn=115):
        shoe(p)
    p.rod("M50 100Q18 102 20 126", SNOW, 13)
    p.place(hand, 20, 131, 1, 170)
    p.rod("M70 146Q100 152 94 184", CREAM, 15)
    with p.at(96, 188, turn=-18):
        shoe(p)
    p.part("M46 90H80Q84 120 100 146Q66 170 26 152Q42 124 46 90Z", SNOW)
    p.stroke("M30 149Q66 165 96 144M66 94V120", TEAL.base, 5)
    p.fill(circle(66, 102, 1.8) + circle(66, 112, 1.8), GOLD.base)
    p.rod("M80 102Q106 122 114 96", SNOW, 13)
    p.place(hand, 117, 91, 1, 20)
    p.place(headcloth, 66, 64, 1.08, 5, drape=False)


def hand(p):
    p.part(rect(55, 55, 19, 18, 7), SKIN)
    p.inlay(ellipse(57, 66, 4, 6), SKIN)
    p.stroke("M63 56V61M68 56V61", SKIN.deep, 1.3)


def shoe(p):
    p.part("M-11 -8H6Q24 -4 24 8H-11Z", TEAL)
    p.part(rect(-13, 6, 39, 6, 3), SNOW)


def characters(p):
    p.place(cap, 88, 58, 0.86, 10)
    p.place(headcloth, 48, 72, 0.92, -6)


def sprites():
    avatars = (
        (TEAL, SNOW, headcloth), (GOLD, PURPLE, scarf), (GREEN, BLUE, cap), (BLUE, RED, plaits),
        (PURPLE, GREEN, turban), (ORANGE, SAND, partial(scarf, skin=TAN, cloth=TEAL)),
    )
    return icons({
        **{f"avatar_{i}": partial(avatar, ground=ground, shirt=shirt, head=head)
           for i, (ground, shirt, head) in enumerate(avatars, 1)},
        "avatar_default": partial(avatar, ground=GREY, shirt=SNOW),
        "characters": characters,
        "sorrik": sorrik,
        "sorrik_golden": partial(sorrik, plumage=GOLDEN),
        "sorrik_asleep": partial(sorrik, asleep=True),
    })
