"""Badges of rank, the menu's destinations and the signs that report a state."""

from functools import partial

from controls import slash
from lettering import word
from palette import (BLUE, BRONZE, CREAM, GOLD, GREEN, ICE, INK, ORANGE, PURPLE, RED, SAND, SILVER, SLATE, SNOW, TEAL,
                     WHITE, WOOD)
from powers import target
from skyline import arch
from sticker import icons
from svg import arc, circle, diamond, ellipse, rect, rosette, star


def crown(p, ramp=GOLD, jewel=RED):
    p.part("M24 98L14 42L42 64L64 26L86 64L114 42L104 98Z", ramp)
    p.part(circle(15, 40, 7) + circle(64, 23, 8) + circle(113, 40, 7), ramp)
    p.part(rect(20, 92, 88, 17, 6), ramp)
    p.inlay(diamond(64, 72, 10, 13) + circle(38, 80, 4) + circle(90, 80, 4), jewel)
    p.shine("M29 98H52", 3)


def vip(p, ramp, field):
    p.part("M18 46H110V86Q106 106 64 121Q22 106 18 86Z", ramp)
    p.inlay("M25 54H103V85Q99 101 64 113Q29 101 25 85Z", field)
    p.place(crown, 64, 29, 0.52, ramp=ramp, jewel=field)
    p.label("VIP", 64, 79, 64, 34, ramp)


def medal(p, rank, ramp, ribbon):
    p.part("M42 76L26 116L44 112L54 122L68 84ZM86 76L102 116L84 112L74 122L60 84Z", ribbon)
    p.part(star(64, 54, 47, 42, 16), ramp)
    p.fill(circle(64, 54, 33), p.linear(ramp.dark, ramp.base))
    p.label(str(rank), 64, 54, 40, 42)


def trophy(p):
    p.rod("M34 26H14Q12 60 44 64M94 26H114Q116 60 84 64", GOLD, 7)
    p.part("M57 74H71Q70 92 82 102H46Q58 92 57 74Z", GOLD)
    p.part("M30 16H98Q100 80 64 82Q28 80 30 16Z", GOLD)
    p.part(rect(25, 10, 78, 11, 5), GOLD)
    p.part(rect(34, 100, 60, 18, 5), WOOD)
    p.fill(star(64, 48, 18, 9), CREAM.light)
    p.shine("M39 30Q39 48 44 58")


def race_flag(p):
    with p.at(66, 64, turn=-10, pivot=(64, 64)):
        p.part("M26 18Q48 8 70 20T114 22V80Q92 90 70 78T26 76Z", SNOW)
        for column, (top, bend, end) in enumerate(((18, 13, 14), (14, 14.5, 20), (20, 26, 26), (26, 27, 22))):
            for row in range(column % 2, 3, 2):
                with p.at(26 + column * 22, row * 19.3):
                    p.fill(f"M0 {top}Q11 {bend} 22 {end}v19.4Q11 {bend + 19.4} 0 {top + 19.4}Z", INK)
        p.rod("M22 18V114", WOOD, 8)
        p.part(circle(22, 16, 7), GOLD)


def versus(p):
    p.part(star(64, 64, 59, 42, 10, 8), RED)
    p.fill(star(64, 64, 45, 32, 10, 8), ORANGE.base)
    p.label("VS", 64, 64, 76, 50, GOLD._replace(light=WHITE, base=GOLD.light, dark=GOLD.base))


def missions(p):
    p.part(rect(18, 16, 92, 103, 12), WOOD)
    p.inlay(rect(27, 27, 74, 83, 5), CREAM)
    p.part(rect(44, 9, 40, 22, 8), TEAL)
    for y in (50, 72):
        p.stroke(f"M36 {y}l6 7l11 -14", GREEN.dark, 6)
    p.stroke(rect(37, 88, 13, 13, 3), SAND.deep, 3)
    p.stroke("M62 51H91M62 73H91M62 95H82", SAND.dark, 6)


def daily(p):
    p.part(rect(14, 20, 100, 97, 14), CREAM)
    p.inlay("M14 50V34Q14 20 28 20H100Q114 20 114 34V50Z", RED)
    p.rod("M40 13V30M88 13V30", SILVER, 8)
    p.inlay(star(64, 85, 27, 14), GOLD)


def shop(p):
    p.part(rect(20, 46, 88, 68, 4), SAND)
    p.fill(rect(29, 52, 70, 38), WOOD.deep)
    p.inlay(circle(46, 85, 9) + circle(82, 85, 9) + circle(64, 82, 10), GOLD)
    p.part(rect(14, 88, 100, 28, 5), TEAL)
    p.fill(diamond(64, 102, 8, 8) + diamond(40, 102, 6, 6) + diamond(88, 102, 6, 6), CREAM.base)
    for i in range(5):
        top, low = 24 + i * 16, 9 + i * 22
        p.part(f"M{top} 14h16L{low + 22} 48c0 17 -22 17 -22 0Z", CREAM if i % 2 else RED)


def leaderboard(p):
    p.part(rect(9, 72, 38, 44, 5), SILVER)
    p.part(rect(81, 84, 38, 32, 5), BRONZE)
    p.part(rect(44, 54, 40, 62, 5), GOLD)
    p.part(star(64, 29, 22, 11), GOLD)
    for rank, x, y, ramp in ((1, 64, 82, GOLD), (2, 26, 94, SILVER), (3, 102, 100, BRONZE)):
        p.fill(word(str(rank), x, y, 22, 36 - rank * 6), ramp.deep)


def achievements(p):
    p.part("M26 9H52L76 54H52Z", TEAL)
    p.part("M102 9H76L52 54H76Z", RED)
    p.part(circle(64, 81, 38), GOLD)
    p.fill(circle(64, 81, 29), GOLD.dark)
    p.fill(star(64, 82, 24, 12), CREAM.light)


def map_pin(p):
    p.part("M24 84H104L118 116H10Z", GREEN)
    p.stroke("M26 108Q50 90 68 104T100 94", SAND.light, 5)
    p.part("M64 102C44 76 30 62 30 43C30 -2 98 -2 98 43C98 62 84 76 64 102Z", RED)
    p.inlay(circle(64, 43, 14), CREAM)


def door(p):
    p.part(arch(64, 117, 94, 109), SAND)
    p.inlay(arch(64, 117, 68, 92), TEAL)
    p.stroke("M64 27V116", TEAL.deep, 3)
    p.fill(rosette(47, 66, 9) + rosette(81, 66, 9) + circle(56, 88, 4) + circle(72, 88, 4), GOLD.light)


def lock(p):
    p.rod("M40 58V40C40 8 88 8 88 40V58", SILVER, 13)
    p.part(rect(20, 54, 88, 63, 14), GOLD)
    p.fill(circle(64, 79, 10) + rect(59, 82, 10, 21, 4), GOLD.deep)
    p.shine("M29 80V69Q29 63 37 63")


def warning(p):
    p.glyph("M64 18L112 102H16Z", GOLD, 14)
    p.stroke("M64 46V74M64 94V94.5", INK, 13)


def cloud(p, ramp=ICE):
    p.part("M34 100C2 100 0 60 28 56C28 20 76 14 88 48C128 44 132 100 96 100Z", ramp._replace(light=WHITE))
    p.shine("M39 54Q42 38 58 37", 5)


def offline(p):
    cloud(p, SILVER)
    slash(p)


def bell(p):
    p.part(circle(64, 105, 13), ORANGE)
    p.part(circle(64, 17, 8), GOLD)
    p.part("M18 100Q12 94 22 86C36 72 22 22 64 20C106 22 92 72 106 86Q116 94 110 100Z", GOLD)
    p.shine("M41 60Q42 38 54 32", 5)


def language(p):
    p.part(circle(64, 64, 54), BLUE)
    p.stroke(ellipse(64, 64, 26, 52) + "M64 12V116M12 64H116M24 32Q64 48 104 32M24 96Q64 80 104 96", WHITE, 5)
    p.stroke(circle(64, 64, 52), WHITE, 4)


def clock(p):
    p.part(rect(52, 8, 24, 14, 5), RED)
    p.part(circle(64, 70, 49), TEAL)
    p.inlay(circle(64, 70, 37), CREAM)
    p.stroke("M64 38V42M96 70H92M64 102V98M32 70H36", SAND.deep, 3)
    p.stroke("M64 49V70L80 80", INK, 7)


def person(p, ramp):
    p.part("M22 114C20 56 108 56 106 114Z", ramp)
    p.part(circle(64, 42, 27), ramp)
    p.shine(arc(64, 42, 18, -75, -25))


def friends(p):
    p.place(person, 86, 54, 0.74, ramp=ORANGE)
    p.place(person, 47, 72, 0.86, ramp=TEAL)


def invite(p):
    p.place(person, 52, 64, 0.95, ramp=TEAL)
    p.part(circle(95, 88, 25), GREEN)
    p.stroke("M95 75V101M82 88H108", WHITE, 8)


def game_services(p):
    p.part("M38 32H90C114 32 126 92 114 101C102 108 92 94 84 84H44C36 94 26 108 14 101C2 92 14 32 38 32Z", GREEN)
    p.stroke("M38 47V71M26 59H50", WHITE, 8)
    p.inlay(circle(83, 64, 6.5), GOLD)
    p.inlay(circle(97, 53, 6.5), RED)


def social(p):
    p.part("M66 48H104Q118 48 118 62V86Q118 100 106 100L108 116L88 100H66Q52 100 52 86V62Q52 48 66 48Z", SNOW)
    p.part("M28 14H80Q98 14 98 32V58Q98 76 80 76H46L22 96L25 76Q10 74 10 58V32Q10 14 28 14Z", BLUE)
    p.fill(circle(32, 46, 7) + circle(54, 46, 7) + circle(76, 46, 7), WHITE)


def ad(p):
    p.part(rect(10, 22, 108, 84, 14), PURPLE)
    p.fill("".join(rect(x, y, 11, 8, 2) for x in range(21, 100, 19) for y in (28, 92)), CREAM.light)
    p.fill(rect(10, 41, 108, 46), PURPLE.deep, 0.55)
    p.outlined("M54 49L80 64L54 79Z", WHITE, WHITE, 6)


def no_ads(p):
    p.part(circle(64, 64, 55), RED)
    p.inlay(circle(64, 64, 42), SNOW)
    p.fill(word("AD", 64, 64, 68, 44), SLATE.dark)
    p.stroke("M32 32L96 96", RED.base, 10)


def sale_tag(p):
    p.part("M14 20Q14 14 20 14H62L116 68Q120 73 116 78L78 116Q73 120 68 116L14 62Z", RED)
    p.outlined(circle(33, 33, 7), INK, GOLD.base, 3)
    p.stroke(circle(53, 66, 7) + circle(85, 72, 7) + "M74 48L64 90", WHITE, 6)


def sleep(p):
    for x, y, size in ((16, 82, 24), (44, 52, 28), (78, 14, 34)):
        p.glyph(f"M{x} {y}h{size}l-{size} {size}h{size}", ICE, 9, solid=False)


def bug(p):
    p.rod("M30 60L14 50M26 80H10M32 98L18 110M98 60L114 50M102 80H118M96 98L110 110M54 26L44 12M74 26L84 12", SLATE, 4)
    p.part(circle(64, 41, 21), SLATE)
    p.part(circle(64, 79, 38), RED)
    p.stroke("M64 42V116", INK, 3)
    p.fill("".join(circle(64 + side * x, y, r) for side in (-1, 1) for x, y, r in ((18, 68, 7), (19, 94, 6))), INK)
    p.fill(circle(55, 32, 4) + circle(73, 32, 4), WHITE)


def sprites():
    return icons({
        **{draw.__name__: draw for draw in (
            crown, trophy, race_flag, versus, missions, daily, shop, leaderboard, achievements, map_pin, door, lock,
            warning, cloud, offline, bell, language, clock, friends, invite, game_services, social, ad, no_ads,
            sale_tag, sleep, bug)},
        "challenges": target,
        "vip_gold": partial(vip, ramp=GOLD, field=RED),
        "vip_platinum": partial(vip, ramp=SILVER, field=TEAL),
        "vip_diamond": partial(vip, ramp=ICE, field=PURPLE),
        "medal_1": partial(medal, rank=1, ramp=GOLD, ribbon=RED),
        "medal_2": partial(medal, rank=2, ramp=SILVER, ribbon=BLUE),
        "medal_3": partial(medal, rank=3, ramp=BRONZE, ribbon=GREEN),
    })
