"""A postcard of each city."""

import random

from palette import BLUE, CREAM, GOLD, GREEN, ORANGE, RED, SNOW, TEAL, WHITE, WOOD
from skyline import arch, battlements, palm, skyline
from svg import Picture, circle, diamond, ellipse, polygon, rect, sparkle

WIDTH, HEIGHT = 760, 420
FRONDS = (GREEN.dark, GREEN.base)


def sky(*colours):
    p = Picture(WIDTH, HEIGHT)
    p.fill(rect(0, 0, WIDTH, HEIGHT * 0.8), p.linear(*colours))
    return p


def sun(p, x, y, radius, colour="#fff8d0"):
    p.fill(circle(x, y, radius * 3), p.radial((0, colour, 0.9), (1, colour, 0)))
    p.fill(circle(x, y, radius), colour)


def cloud(p, x, y, scale=1, colour=WHITE):
    with p.at(x, y, scale):
        p.fill("M-60 0C-78 0 -74 -26 -50 -24C-48 -54 -2 -60 8 -32C26 -44 48 -34 46 -20C72 -22 74 0 58 0Z", colour, 0.85)


def ground(p, y, *colours):
    p.fill(rect(0, y, WIDTH, HEIGHT - y), p.linear(*colours))


def sea(p, y):
    ground(p, y, "#39cfe0", "#0f7fc0")
    rng = random.Random(y)
    ripples = (f"M{rng.randrange(WIDTH)} {rng.randrange(y + 10, HEIGHT)}h{rng.randrange(16, 50)}" for _ in range(26))
    p.stroke("".join(ripples), WHITE, 3, 0.45)


def block(p, x, base, width, height, lit, shaded):
    p.fill(rect(x, base - height, width, height), lit)
    p.fill(rect(x + width * 0.8, base - height, width * 0.2, height), shaded)


def bay_window(p, x, y, ramp):
    p.fill(rect(x - 19, y + 4, 44, 48), "#8a6a4a", 0.25)
    p.fill(rect(x - 20, y, 40, 44) + polygon([(x - 20, y + 44), (x + 20, y + 44), (x + 12, y + 52), (x - 12, y + 52)]),
           ramp.base)
    p.fill(rect(x - 25, y - 5, 50, 7, 2) + rect(x - 22, y + 28, 44, 3), ramp.dark)
    for offset in (-12, 0, 12):
        p.fill(arch(x + offset, y + 25, 8, 19), ramp.deep)
        p.fill(diamond(x + offset, y + 38, 4, 4), ramp.light)


def coral_house(p, x, base, width, floors, ramp):
    height = 60 + floors * 66
    p.fill(battlements(x, base - height, width, 16), CREAM.light)
    block(p, x, base, width, height, CREAM.light, CREAM.dark)
    columns = (0.22, 0.6) if width > 120 else (0.4,)
    for floor in range(floors):
        for column in columns:
            bay_window(p, x + width * column, base - height + 18 + floor * 66, ramp)
    p.fill(arch(x + width * 0.4, base, 28, 42), ramp.dark)


def clay_wall(p, x, base, width, height, lit, shaded, holes):
    p.fill(battlements(x, base - height, width, 18), lit)
    block(p, x, base, width, height, lit, lit)
    p.fill(rect(x, base - height + 10, width, 4), shaded)
    for at in range(int(x + 14), int(x + width - 8), 22):
        p.fill(polygon([(at - 5, base - height + 32), (at, base - height + 22), (at + 5, base - height + 32)]), holes)


def clay_tower(p, x, base, height, lit, shaded, holes):
    top = base - height
    p.fill(polygon([(x - 40, base), (x - 30, top), (x + 30, top), (x + 40, base)]),
           p.linear(lit, (0.55, lit), shaded, across=True))
    p.fill(battlements(x - 34, top, 68, 17) + rect(x - 34, top, 68, 12), lit)
    p.fill(rect(x - 31, top + 12, 62, 4), shaded)
    p.fill(arch(x - 10, top + 52, 10, 22) + arch(x + 10, top + 52, 10, 22), holes)


def jeddah():
    p = sky("#3aa9f2", "#a6e4fb", "#fff3d8")
    sun(p, 690, 70, 32)
    cloud(p, 440, 90)
    cloud(p, 90, 60, 0.7)
    skyline(p, 282, 70, "#a9d3e4", 2)
    sea(p, 280)
    p.fill("M566 300C570 200 574 60 590 48C622 40 640 190 668 300Z", p.linear((0, WHITE, 0.9), (1, WHITE, 0.15)))
    p.fill("M566 302C572 200 574 60 590 48C590 120 584 220 582 302Z" + ellipse(590, 302, 44, 7), WHITE)
    p.fill("M0 350H420Q520 362 600 420H0Z", "#f3d9a0")
    p.stroke("M420 352Q520 364 600 422", CREAM.light, 9)
    coral_house(p, 268, 366, 104, 2, TEAL)
    coral_house(p, -8, 370, 112, 3, WOOD)
    coral_house(p, 110, 378, 152, 4, TEAL)
    palm(p, 420, 392, 190, WOOD.base, FRONDS, 16)
    palm(p, 722, 450, 230, WOOD.dark, FRONDS, -22)
    return p


def crane(p, x, base, scale, ramp):
    with p.at(x, base, scale):
        p.stroke("M-30 0V-150M30 0V-150M-30 -50L30 -100H-30L30 -150M-30 -50H30", ramp.dark, 8)
        p.stroke("M-70 -152H150M-20 -152L0 -215L20 -152", ramp.base, 11)
        p.stroke("M-66 -156L0 -215L140 -156M104 -150L92 -100M104 -150L116 -100", ramp.deep, 2.5)
        p.fill(rect(30, -146, 26, 22, 3), WHITE)
        container(p, 72, -100, TEAL)


def container(p, x, y, ramp):
    p.fill(rect(x, y, 64, 30, 2), ramp.base)
    p.stroke("".join(f"M{x + i} {y + 5}v20" for i in range(8, 60, 8)), ramp.dark, 2.5)


def dammam():
    p = sky("#1b8cf0", "#8fdcff", "#e6fbff")
    sun(p, 420, 46, 30, WHITE)
    cloud(p, 650, 84, 1.1)
    for i, height in enumerate((60, 96, 70, 110, 54, 80)):
        block(p, 420 + i * 58, 282, 50, height, "#bfe0f2", "#9fc8e4")
    for x in (330, 410):
        p.fill(rect(x, 222, 70, 70, 14), p.linear(WHITE, SNOW.dark, across=True))
        p.fill(rect(x, 244, 70, 9), RED.base)
    sea(p, 282)
    crane(p, 250, 300, 0.85, GOLD)
    crane(p, 90, 330, 1.3, RED)
    p.fill("M0 318H340L380 356H0Z", "#d9d4c8")
    p.fill(rect(0, 356, 380, 22), "#8b8f9c")
    for i, (x, y) in enumerate(((150, 318), (216, 318), (282, 318), (180, 287), (246, 287), (14, 322))):
        container(p, x, y, (ORANGE, BLUE, GREEN, RED, GOLD, BLUE)[i])
    p.fill(ellipse(590, 392, 120, 10), "#0b5f9c", 0.5)
    p.stroke("M590 350V176M486 300L680 130", WOOD.deep, 6)
    p.fill("M490 298L678 134Q660 240 690 326Q590 300 490 298Z", p.linear(WHITE, CREAM.dark))
    p.fill("M452 322Q540 356 660 342V326H718L696 390H520Q484 366 452 322Z", p.linear(WOOD.light, WOOD.dark))
    p.stroke("M486 350Q570 370 704 354", CREAM.base, 5)
    return p


def al_kharj():
    p = sky("#f5ae4a", "#ffdf8e", "#fff2c4")
    sun(p, 330, 150, 46)
    p.fill("M0 260Q140 210 300 250T760 236V340H0Z", "#eab968")
    for x in range(10, WIDTH, 52):
        palm(p, x, 296, 84 + x * 7 % 30, "#b59a4e", ["#a9a850"])
    p.fill("M512 300L524 130H556L568 300Z", p.linear(CREAM.light, CREAM.dark, across=True))
    p.fill("M524 140L468 88H612L556 140Z", CREAM.dark)
    p.fill("M468 76Q540 22 612 76Z" + rect(538, 26, 4, 30), CREAM.light)
    p.fill(rect(462, 72, 156, 20, 8), TEAL.base)
    p.stroke("M478 82H602", TEAL.light, 4)
    ground(p, 292, "#e0a956", "#c4843c")
    clay_wall(p, 150, 312, 480, 54, "#cf8a48", "#a9652f", WOOD.deep)
    clay_tower(p, 230, 316, 120, "#dc9a55", "#a9652f", WOOD.deep)
    p.fill(arch(400, 313, 44, 46), WOOD.deep)
    p.fill("M0 340L330 322L220 420H0ZM760 340L470 322L560 420H760Z", p.linear("#96c23e", "#4f962c"))
    p.fill("M376 312H424L500 420H280Z", "#f2d095")
    p.fill("M385 312H415L472 420H308Z", p.linear("#8fe8e4", TEAL.base))
    p.stroke("M390 344h22M362 376h30M400 398h36", WHITE, 3, 0.6)
    for x, base, height, lean in ((140, 372, 210, 10), (44, 430, 350, 16), (646, 380, 200, -8), (730, 436, 330, -14)):
        palm(p, x, base, height, WOOD.dark, FRONDS, lean, ORANGE.base)
    return p


def tabuk():
    p = sky("#5d8fd6", "#f7b98c", "#ffdf9c")
    sun(p, 400, 200, 36)
    cloud(p, 420, 76, 1, "#ffe0cc")
    p.fill("M0 300V190H250L270 236H330L344 270H450L470 180H540L556 150H660L690 220H760V300Z", "#e29478")
    ground(p, 296, "#f0ad62", "#d97e3e")
    rock = p.linear("#e2683a", "#a53a28")
    p.fill("M-10 340L6 90L50 54H170L236 78L268 150L290 330H216L206 200Q160 110 104 200L90 340Z", rock)
    p.fill("M236 78L268 150L290 330H256L240 160ZM104 200L90 340H62L76 196Q100 140 150 152Q120 164 104 200Z", "#8a2e24", 0.6)
    p.stroke("M12 112H120M60 84H190M8 170H60M200 128H240M4 240H56M222 226H256", "#f5935a", 5, 0.7)
    p.fill("M690 320L706 100L740 76H770V320Z", rock)
    p.fill("M440 326L490 280H690L740 326Z", "#bd5532")
    clay_wall(p, 510, 286, 160, 76, "#f3cf94", "#cf9c62", WOOD.dark)
    for x in (510, 670):
        clay_tower(p, x, 288, 110, "#f9dba4", "#c48f58", WOOD.dark)
    p.fill(arch(590, 287, 34, 40), WOOD.deep)
    p.stroke("".join(f"M{x} 388l-6 14" for x in range(6, 780, 24)), WOOD.dark, 7)
    p.stroke("M0 390H760M0 400H760", "#5b4a55", 3.5)
    with p.at(330, 388):
        p.fill(circle(96, -96, 13) + circle(72, -112, 17) + circle(40, -120, 12), WHITE, 0.8)
        p.fill(rect(92, -80, 16, 30) + rect(30, -56, 92, 38, 16), "#3a3446")
        p.fill(rect(0, -74, 42, 56, 3) + rect(-96, -62, 88, 46, 5), TEAL.dark)
        p.fill(rect(-5, -79, 52, 8, 3) + rect(-98, -20, 228, 8, 3), RED.dark)
        p.fill(rect(10, -64, 20, 18, 3) + "".join(rect(x, -52, 18, 16, 3) for x in (-86, -61, -36)), GOLD.light)
        p.outlined("".join(circle(x, -8, 10) for x in (-76, -28, 22, 66, 100)), RED.base, "#3a3446", 4)
    p.fill("M30 372L60 326L100 338L140 326L176 372Z", "#43303a")
    p.stroke("M46 354H160", CREAM.base, 5)
    p.fill("M84 372L100 342L118 372Z", ORANGE.light)
    return p


def glass_tower(p, x, width, height, colour):
    top, rng = 330 - height, random.Random(x)
    p.fill(polygon([(x, 330), (x, top + 16), (x + width, top), (x + width, 330)]), p.linear(colour, "#2c2468"))
    lights = (rect(at, y, 7, 5) for y in range(top + 26, 320, 13) for at in range(x + 7, x + width - 9, 12)
              if rng.random() < 0.55)
    p.fill("".join(lights), GOLD.light, 0.85)


def riyadh():
    p = sky("#261a66", "#7a3fb0", "#ff8f9a")
    rng = random.Random(5)
    p.fill("".join(sparkle(rng.randrange(WIDTH), rng.randrange(150), rng.uniform(2, 6)) for _ in range(30)), WHITE, 0.8)
    p.fill("M110 36A34 34 0 1 0 136 88A30 30 0 0 1 110 36Z", CREAM.base)
    skyline(p, 330, 170, "#7447a6", 4)
    for tower in ((40, 56, 160, "#4a55c4"), (170, 60, 200, "#3f78d0"), (410, 56, 170, "#5a4ac4"), (600, 64, 230, "#3f78d0"),
                  (686, 54, 150, "#6a48b8")):
        glass_tower(p, *tower)
    p.fill("M280 330Q280 130 296 34H304Q308 116 330 118Q352 116 356 34H364Q380 130 380 330Z",
           p.linear("#a6e6ff", "#3d62c8", across=True))
    p.stroke("M300 40H360M330 130V320", "#dffcff", 5, 0.85)
    p.fill("M492 330L530 40L568 330Z", p.linear("#b9c8ff", "#4a4ab4", across=True))
    p.fill(circle(530, 124, 17), p.linear(GOLD.light, GOLD.dark))
    p.stroke("".join(f"M{530 - (y - 40) / 9:.0f} {y}h{(y - 40) / 4.5:.0f}" for y in range(160, 320, 18)), GOLD.light, 3, 0.8)
    ground(p, 328, "#3a2668", "#241848")
    p.fill(rect(0, 304, WIDTH, 14) + "".join(rect(x, 316, 18, 60) for x in range(60, WIDTH, 150)), "#b6a4dc")
    p.fill("M90 302V276Q90 268 100 268H400Q432 272 444 302Z", SNOW.base)
    p.fill(rect(90, 293, 348, 5), TEAL.base)
    p.fill("".join(rect(x, 275, 26, 13, 3) for x in range(102, 400, 34)), "#2c58a8")
    clay_wall(p, 0, 420, WIDTH, 52, "#c97c4c", "#96523a", GOLD.light)
    for x in (70, 690):
        clay_tower(p, x, 420, 104, "#e09858", "#96523a", GOLD.light)
    return p


def sprites():
    return [(f"cities/{draw.__name__}", draw()) for draw in (jeddah, dammam, al_kharj, tabuk, riyadh)]
