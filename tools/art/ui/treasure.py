"""Currencies, rewards and the packs that the shop sells."""

from functools import partial

from palette import BLUE, BRONZE, CREAM, GOLD, GREEN, GREY, ORANGE, PINK, PURPLE, RED, SAND, SILVER, TEAL, WOOD
from sticker import icons
from svg import arc, circle, diamond, ellipse, polar, polygon, rect, rosette, star

PLUMAGE = TEAL._replace(light="#b5fff2", base="#45d8e8", dark=BLUE.base)
CARPETS = ((RED, BLUE), (TEAL, ORANGE), (PURPLE, PINK))


def faceted_star(p, x, y, radius, lit, shaded):
    p.fill(star(x, y, radius, radius / 2), lit)
    facets = (polygon([(x, y), polar(x, y, radius, turn), polar(x, y, radius / 2, turn + 36)]) for turn in range(0, 360, 72))
    p.fill("".join(facets), shaded)


def coin(p):
    p.part(circle(64, 64, 55), GOLD)
    p.fill(circle(64, 64, 42), GOLD.dark)
    p.fill(ellipse(64, 66, 40, 39), "#f7ae1a")
    p.fill(star(64, 69, 34, 17), "#c8740a")
    faceted_star(p, 64, 65, 34, "#fff6b0", "#ffd84a")
    p.shine(arc(64, 64, 48.5, -75, -15), 5)


def coin_stack(p, x, y, count):
    for i in range(count):
        with p.at(x + (0, 2, -1, 1)[i % 4], y - i * 10):
            p.part("M-21 -4V4C-21 16 21 16 21 4V-4C21 -16 -21 -16 -21 -4Z", GOLD)
            p.fill(ellipse(0, -4, 21, 9), GOLD.light)
            p.fill(ellipse(0, -4, 13, 5), GOLD.base)


def coin_pile(p, stacks, loose, scale=1):
    with p.at(64, 112, scale, pivot=(64, 112)):
        for stack in stacks:
            coin_stack(p, *stack)
        for x, y in loose:
            p.place(coin, x, y, 0.42)
    p.twinkle(106, 34, 11)


def sack(p, ramp, tie):
    p.part("M48 38L36 14Q48 8 54 16Q64 4 74 16Q82 8 93 14L80 38Z", ramp)
    p.part("M48 38C22 54 10 82 16 100C22 124 106 124 112 100C118 82 106 54 80 38Z", ramp)
    p.part(rect(42, 33, 44, 11, 5), tie)
    p.shine("M38 60Q28 72 26 86")


def coin_bag(p):
    sack(p, WOOD, RED)
    p.place(coin, 64, 83, 0.45)


def coin_hoard(p):
    p.place(coin_bag, 64, 54, 0.85)
    coin_pile(p, [(28, 104, 4), (100, 104, 3), (64, 108, 1)], [])


def pet_food(p):
    for x, y, turn, ramp in ((30, 60, -40, GOLD), (98, 60, 40, GOLD), (46, 46, -25, ORANGE), (83, 46, 30, GREEN),
                             (64, 35, 0, GOLD), (50, 62, 20, RED), (76, 62, -15, ORANGE)):
        with p.at(x, y, turn=turn):
            p.part("M0 -18C16 -4 14 14 0 14C-14 14 -16 -4 0 -18Z", ramp)
            p.shine("M-3 -7L-6 0", 3)
    p.part(rect(42, 102, 44, 13, 5), TEAL)
    p.part("M12 70H116Q112 108 64 108Q16 108 12 70Z", TEAL)
    p.part(rect(8, 64, 112, 13, 6), CREAM)
    p.fill(diamond(64, 92, 9, 9) + diamond(42, 89, 6, 6) + diamond(86, 89, 6, 6), GOLD.light)


def feather(p):
    p.rod("M20 116L44 84", CREAM, 6)
    p.part("M34 96C20 74 30 52 44 40L49 52L53 33C70 18 92 10 114 10C116 30 110 48 101 61L86 62L94 71"
           "C88 78 82 84 74 88L60 86L65 93C54 98 44 99 34 96Z", PLUMAGE)
    p.fill("M114 10C115 22 113 33 109 44Q90 40 84 15Q99 10 114 10Z", p.linear(RED.base, ORANGE.light))
    p.stroke("M30 103Q58 58 100 24", CREAM.light, 4.5)
    p.stroke("M62 62L62 42M76 47L76 32M52 74L70 75M68 55L90 51", CREAM.light, 2.5, 0.55)


def fan(p, draw, count, spread, scale):
    """Several of an icon that points up and to the right, fanned from the bottom."""
    for i in range(count):
        with p.at(64, 116, scale, (i - (count - 1) / 2) * spread - 40, pivot=(20, 116)):
            draw(p)
    p.part(rosette(64, 104, 14), RED)
    p.fill(circle(64, 104, 5), GOLD.light)


def carpet(p, style=0):
    cloth, motif = CARPETS[style]
    for i in range(6):
        p.rod(f"M{33 - i * 4} {35 + i * 10.5}l-7 -1M{113 - i * 3.8} {39 + i * 10.2}l7 1", GOLD, 4)
    p.part("M34 32C62 16 84 52 114 36L94 92C64 112 42 72 13 90Z", cloth)
    p.stroke("M39 38C60 28 82 54 103 48L89 86C66 98 46 70 24 77Z", GOLD.light, 4)
    with p.at(64, 62, turn=17):
        p.outlined(diamond(0, 0, 21, 15), motif.base, CREAM.light, 3)
    p.fill(circle(64, 62, 5) + circle(38, 62, 3) + circle(89, 63, 3), GOLD.light)


def carpet_roll(p, x, y, style):
    cloth, motif = CARPETS[style % 3]
    with p.at(x, y, turn=-24):
        p.part(rect(-34, -16, 72, 32, 14), cloth)
        p.stroke("M-6 -14Q2 0 -6 14M20 -14Q28 0 20 14", GOLD.light, 4)
        p.fill(diamond(11, 0, 6, 9), motif.light)
        p.part(circle(-26, 0, 16), cloth)
        p.stroke("M-26 0Q-20 -2 -21 4Q-26 10 -33 3Q-37 -8 -26 -10Q-16 -10 -14 0", GOLD.light, 3)


def carpet_pack(p, places):
    for style, (x, y) in enumerate(places):
        carpet_roll(p, x, y, style)


def lamp(p, ramp, lit=True):
    p.rod("M92 68C122 46 128 92 88 90", ramp, 7)
    p.part("M44 114Q58 106 58 96H74Q74 106 88 114Z", ramp)
    p.part("M7 52L18 50Q26 68 44 64H92Q104 98 66 101Q26 102 7 52Z", ramp)
    p.part(circle(67, 38, 6), ramp)
    p.part("M48 62Q50 44 67 44Q84 44 86 62Z", ramp)
    p.inlay(rect(43, 60, 48, 7, 3), ramp)
    p.inlay(diamond(67, 83, 9, 9), TEAL if lit else ramp)
    if lit:
        p.shine("M33 77Q39 87 49 90M56 55Q58 50 63 49", 3.5)
        p.part("M13 43C0 34 14 24 18 10C32 24 30 42 13 43Z", ORANGE._replace(dark=GOLD.light))
        p.twinkle(100, 30, 12)


def plain_star(p, ramp=GOLD):
    p.glyph(star(64, 66, 52, 29), ramp, 10)
    p.fill(star(64, 65, 40, 22), p.linear(ramp.light, ramp.base))
    p.shine("M63 22L54 41", 4)


def xp(p):
    plain_star(p, PURPLE)
    p.label("XP", 64, 68, 50, 30)


def gift(p):
    p.part("M64 40C44 0 14 18 34 38ZM64 40C84 0 114 18 94 38Z", GOLD)
    p.part(rect(20, 58, 88, 59, 8), RED)
    p.fill(rect(20, 62, 88, 8), RED.deep, 0.4)
    p.part(rect(12, 39, 104, 24, 7), RED)
    p.inlay(rect(53, 38, 22, 79, 2), GOLD)
    p.shine("M21 47H42")


def chest(p, body, trim, gems=0, is_open=True):
    if is_open:
        p.part("M20 64L14 24Q14 12 28 12H100Q114 12 114 24L108 64Z", trim)
        p.fill("M28 62L24 22H104L100 62Z", body.deep)
        for x, y in ((64, 42), (46, 50), (82, 49), (30, 62), (98, 62), (54, 63), (76, 63)):
            p.place(coin, x, y, 0.26)
        for x, y, ramp in ((66, 56, RED), (38, 56, GREEN), (92, 54, BLUE))[:gems]:
            p.inlay(diamond(x, y, 11, 13), ramp)
    else:
        p.part("M14 68V52Q14 24 42 24H86Q114 24 114 52V68Z", body)
        p.inlay("M26 68V44Q26 28 36 24H46Q39 30 39 44V68ZM102 68V44Q102 28 92 24H82Q89 30 89 44V68Z", trim)
    p.part(rect(14, 68, 100, 47, 7), body)
    p.stroke("M16 90H112M16 103H112", body.deep, 2, 0.4)
    p.inlay(rect(26, 70, 13, 45) + rect(89, 70, 13, 45), trim)
    p.part(rect(10, 65, 108, 12, 4), trim)
    p.inlay(rosette(64, 80, 17), trim)
    p.fill(circle(64, 77, 4.5) + rect(62, 78, 4, 10, 2), trim.deep)
    for x, y in ((108, 18), (18, 40), (88, 32))[:gems]:
        p.twinkle(x, y, 11)


def sprites():
    return icons({
        "coin": coin,
        "coins_1": partial(coin_pile, stacks=[(52, 92, 3)], loose=[(80, 84)], scale=1.25),
        "coins_2": partial(coin_pile, stacks=[(72, 88, 5), (38, 100, 3)], loose=[(88, 92)], scale=1.08),
        "coins_3": partial(coin_pile, stacks=[(64, 88, 7), (30, 98, 4), (98, 98, 5)], loose=[(62, 96)]),
        "coins_4": partial(coin_pile, stacks=[(46, 82, 7), (84, 82, 6), (27, 104, 5), (101, 104, 4), (64, 106, 5)],
                           loose=[(78, 96)]),
        "coins_5": coin_hoard,
        "coin_bag": coin_bag,
        "pet_food": pet_food,
        "feather": feather,
        "feathers_1": partial(fan, draw=feather, count=2, spread=36, scale=0.76),
        "feathers_2": partial(fan, draw=feather, count=3, spread=30, scale=0.73),
        "feathers_3": partial(fan, draw=feather, count=5, spread=19, scale=0.66),
        **{f"carpet_{i + 1}": partial(carpet, style=i) for i in range(3)},
        "carpets_1": partial(carpet_pack, places=[(54, 56), (78, 76)]),
        "carpets_2": partial(carpet_pack, places=[(48, 80), (82, 80), (65, 50)]),
        "carpets_3": partial(carpet_pack, places=[(48, 90), (83, 90), (48, 58), (83, 58), (66, 32)]),
        "lamp_unlit": partial(lamp, ramp=GREY._replace(light=GREY.base, base=GREY.dark), lit=False),
        "lamp_bronze": partial(lamp, ramp=BRONZE),
        "lamp_silver": partial(lamp, ramp=SILVER),
        "lamp_gold": partial(lamp, ramp=GOLD),
        "star": plain_star,
        "xp": xp,
        "gift": gift,
        "chest_1": partial(chest, body=WOOD, trim=SAND, is_open=False),
        "chest_2": partial(chest, body=WOOD, trim=SILVER),
        "chest_3": partial(chest, body=TEAL, trim=SILVER, gems=1),
        "chest_4": partial(chest, body=RED, trim=GOLD, gems=2),
        "chest_5": partial(chest, body=PURPLE, trim=GOLD, gems=3),
    })
