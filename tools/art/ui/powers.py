"""Power-ups, and the companion's attributes that lengthen them."""

from functools import partial

from palette import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SAND, SILVER, SLATE, SNOW, TEAL, WHITE, WOOD
from sticker import icons
from svg import circle, rect, rosette, star
from treasure import coin, faceted_star


def wing(p, ramp=SNOW):
    p.part("M108 104C124 60 84 38 12 14C10 34 20 46 36 52L20 54C24 70 38 76 52 76L42 82C48 94 60 96 72 94L68 101"
           "C80 110 96 112 108 104Z", ramp)
    p.stroke("M36 52L72 62M52 76L80 78M72 94L88 91", ramp.deep, 3, 0.6)


def flying_sandal(p):
    p.place(wing, 42, 42, 0.66)
    with p.at(64, 88, turn=-14, pivot=(64, 88)):
        p.part("M14 90H98Q112 90 118 80Q122 108 96 108H22Q12 108 14 90Z", PURPLE)
        p.part("M16 86H98Q110 86 118 78Q118 96 96 96H16Q11 91 16 86Z", SAND)
        p.part("M46 92Q46 56 64 54Q80 56 92 70L96 92Z", PURPLE)
        p.rod("M94 73Q106 74 106 86", PURPLE, 5)
        p.inlay(rosette(68, 76, 12), GOLD)


def shield(p):
    p.part("M64 8Q86 22 112 22C114 70 102 102 64 120C26 102 14 70 16 22Q42 22 64 8Z", SILVER)
    p.inlay("M64 21Q82 31 101 33C101 68 92 92 64 107C36 92 27 68 27 33Q46 31 64 21Z", BLUE)
    p.fill("M64 21V107C36 92 27 68 27 33Q46 31 64 21Z", WHITE, 0.2)
    faceted_star(p, 64, 62, 27, WHITE, SILVER.base)


def magnet(p):
    with p.at(62, 66, 0.95, 35, pivot=(64, 64)):
        p.part("M18 20H48V68C48 92 80 92 80 68V20H110V68C110 132 18 132 18 68Z", RED)
        p.part(rect(18, 16, 30, 24, 3) + rect(80, 16, 30, 24, 3), SILVER)
        p.shine("M27 50V70Q28 88 40 98", 5)


def double_coins(p):
    p.place(coin, 80, 46, 0.68)
    p.place(coin, 48, 66, 0.72)
    p.label("x2", 88, 97, 60, 40, PINK)


def score_booster(p):
    p.glyph(star(64, 66, 53, 28), SNOW, 8)
    faceted_star(p, 64, 66, 47, "#6fefff", "#12aede")


def super_jump(p):
    p.rod("M40 82L84 91L42 100L84 109L46 116", SILVER, 6)
    p.part("M22 14Q38 22 56 12Q60 36 88 42Q114 48 114 70H20Z", GREEN)
    p.part("M90 43Q114 48 114 70H84Q82 54 90 43Z", SNOW)
    p.part(rect(15, 66, 103, 15, 7), SNOW)
    p.stroke("M60 30L52 36M69 39L62 46", WHITE, 4.5)
    p.fill(star(38, 48, 12, 6), GOLD.light)


def head_start(p):
    with p.at(64, 64, 1.04, 45, pivot=(64, 64)):
        p.part("M48 92Q44 114 64 132Q84 114 80 92Z", RED)
        p.fill("M56 92Q54 106 64 118Q74 106 72 92Z", GOLD.light)
        p.part("M44 58Q22 72 26 102L48 88ZM84 58Q106 72 102 102L80 88Z", ORANGE)
        p.part("M64 -2C92 22 92 62 82 93H46C36 62 36 22 64 -2Z", CREAM)
        p.inlay("M64 -2Q78 10 83 27H45Q50 10 64 -2Z", ORANGE)
        p.inlay(circle(64, 51, 14), GOLD)
        p.inlay(circle(64, 51, 9), BLUE)


def head_start_pack(p, places):
    for x, y, scale in places:
        p.place(head_start, x, y, scale, -20)


def multiplier(p, value=None, ramp=ORANGE):
    p.part(star(64, 64, 58, 47, 12), GOLD)
    p.inlay(circle(64, 64, 42), ramp)
    if value:
        p.label(f"x{value}", 64, 63, 68, 48)


def heart(p, ramp=RED):
    p.part("M64 114C-16 62 16 -6 64 36C112 -6 144 62 64 114Z", ramp)
    p.shine("M23 50Q24 34 39 32", 6)


def bolt(p):
    p.part("M80 8L26 72H58L46 120L104 52H70Z", GOLD)


def fist(p):
    p.part(rect(40, 92, 50, 26, 6), GOLD)
    p.part(rect(24, 44, 82, 56, 22), CREAM)
    for i, top in enumerate((26, 18, 20, 28)):
        p.part(rect(24 + i * 21, top, 20, 66 - top, 10), CREAM)
    p.part(rect(16, 58, 56, 22, 11), CREAM)


def target(p):
    p.part(circle(60, 68, 51), RED)
    for radius, colour in ((39, CREAM.light), (26, RED.base), (13, CREAM.light)):
        p.fill(circle(60, 68, radius), colour)
    p.part("M88 40L90 22L104 8L106 22L120 24L106 38Z", TEAL)
    p.rod("M61 67L102 26", WOOD, 6)


def dumbbell(p):
    with p.at(64, 64, turn=-30):
        p.rod("M-54 0H54", SILVER, 13)
        p.part(rect(-52, -21, 14, 42, 5) + rect(38, -21, 14, 42, 5), SLATE)
        p.part(rect(-40, -33, 19, 66, 7) + rect(21, -33, 19, 66, 7), SILVER)


def attribute(p, ramp, symbol):
    p.part(rect(9, 9, 110, 110, 30), GOLD)
    p.inlay(rect(16, 16, 96, 96, 24), ramp)
    p.fill(rosette(64, 64, 47), WHITE, 0.2)
    p.paste(symbol, 64, 64, 0.7)


def sprites():
    return icons({
        **{draw.__name__: draw for draw in (
            flying_sandal, shield, magnet, double_coins, score_booster, super_jump, head_start, multiplier, heart)},
        **{f"multiplier_{value}": partial(multiplier, value=value, ramp=ramp)
           for value, ramp in enumerate((GREEN, TEAL, BLUE, PURPLE, RED), 2)},
        "head_starts_1": partial(head_start_pack, places=[(44, 58, 0.74), (84, 70, 0.74)]),
        "head_starts_2": partial(head_start_pack, places=[(36, 50, 0.6), (94, 74, 0.6), (62, 66, 0.8)]),
        "head_starts_3": partial(head_start_pack, places=[(50, 38, 0.5), (92, 42, 0.5), (33, 76, 0.55), (96, 86, 0.55),
                                                          (64, 72, 0.74)]),
        "charm": partial(attribute, ramp=PINK, symbol=partial(heart, ramp=CREAM)),
        "endurance": partial(attribute, ramp=BLUE, symbol=wing),
        "grip": partial(attribute, ramp=RED, symbol=fist),
        "focus": partial(attribute, ramp=PURPLE, symbol=target),
        "power": partial(attribute, ramp=GREEN, symbol=dumbbell),
        "speed": partial(attribute, ramp=TEAL, symbol=bolt),
    })
