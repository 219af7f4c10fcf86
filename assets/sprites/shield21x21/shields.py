#!/usr/bin/env python3
"""Every shield of the shield sheet, one cell per shield id. Writes shields.pix.

The shield picture is laid over the hero body at the same origin, so each
shield sits where the hero holds it: centred around (10, 13), in front of the
torso, at most 12 pixels wide and 13 tall."""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'body21x21'))
from pixgen import Canvas, write_sheet

S = {}


def shield(name):
    def deco(fn):
        S[name] = fn
        return fn
    return deco


def out(cv, c='0'):
    cv.outline_key = c
    return cv


# Shields are drawn at icon size around (10, 13), then shrunk onto the hero's
# shield arm: centre (SX, SY), scale SCALE, and outlined at the final size.
SCALE = 0.7
SX, SY = 7.0, 14.5


def native(cv, c='0'):
    """A shield drawn directly at its held size and place (no shrinking)."""
    cv.native = True
    cv.outline_key = c
    return cv


def held(cv):
    if getattr(cv, 'native', False):
        return cv.outline(cv.outline_key)
    n = Canvas()
    for y in range(21):
        for x in range(21):
            sx = 10 + (x - SX) / SCALE
            sy = 13 + (y - SY) / SCALE
            v = cv.get(int(round(sx)), int(round(sy)))
            if v != '.':
                n.p(x, y, v)
    return n.outline(getattr(cv, 'outline_key', '0'))


def heater(cv, x0=5, y0=7, x1=15, y1=19, fill=('4', '3', '2'), rim=None, point=4):
    """Classic heater shape: flat top, sides, pointed bottom."""
    mid = (x0 + x1) / 2
    cv.poly([(x0, y0), (x1 + 1, y0), (x1 + 1, y1 - point), (mid + 0.5, y1 + 1), (x0, y1 - point)], fill[1])
    # light on the left, shade on the right
    for y in range(y0, y1 + 1):
        row = [x for x in range(21) if cv.get(x, y) == fill[1]]
        if not row:
            continue
        cv.p(row[0], y, fill[0])
        cv.p(row[-1], y, fill[2])
    cv.hline(x0, x1, y0, fill[0])
    if rim:
        for y in range(y0, y1 + 1):
            row = [x for x in range(21) if cv.get(x, y) in fill]
            if row:
                cv.p(row[0], y, rim[0]); cv.p(row[-1], y, rim[1])
        cv.hline(x0, x1, y0, rim[0])
        bottom = [(x, y) for y in range(y0, y1 + 2) for x in range(21)
                  if cv.get(x, y) in fill and cv.get(x, y + 1) == '.']
        for x, y in bottom:
            cv.p(x, y, rim[1])


def roundsh(cv, cx=10, cy=13, r=5.5, fill=('4', '3', '2'), rim=None, ry=None):
    ry = ry or r
    cv.ell(cx, cy, r, ry, fill[1])
    cv.ell(cx - r * 0.3, cy - ry * 0.3, r * 0.55, ry * 0.5, fill[0]) if fill[0] else None
    if rim:
        cv.ring(cx, cy, r, ry, rim, t=1.0)
    # shade lower right
    for y in range(21):
        for x in range(21):
            if cv.get(x, y) == fill[1]:
                dx, dy = (x - cx) / r, (y - cy) / ry
                if dx + dy > 0.9 and dx * dx + dy * dy > 0.5:
                    cv.p(x, y, fill[2])


@shield('POTLID')
def _():
    cv = Canvas()
    cv.ell(10, 14, 6.5, 3.5, '4')
    cv.ell(9, 13.2, 4, 1.8, '5')
    cv.ring(10, 14, 6.5, 3.5, '3', t=1.0)
    cv.hline(5, 15, 16, '3')
    cv.rect(9, 9, 11, 11, '2'); cv.hline(8, 12, 9, '3'); cv.p(9, 9, '4')
    return out(cv)


@shield('BOARD')
def _():
    cv = Canvas()
    cv.rect(6, 7, 14, 19, '7')
    cv.vline(6, 7, 19, '8'); cv.vline(14, 7, 19, '6')
    cv.p(9, 10, '6'); cv.p(9, 11, '6'); cv.p(12, 15, '6'); cv.p(8, 17, '6')
    cv.hline(6, 14, 7, '8')
    return out(cv)


@shield('WOODSHIELD')
def _():
    cv = Canvas()
    roundsh(cv, 10, 13, 6, ('8', '7', '6'))
    for x in (7, 10, 13):
        cv.vline(x, 7, 19, '6')
    cv.hline(5, 15, 10, '6'); cv.hline(5, 15, 16, '6')
    cv.ell(10, 13, 1.2, 1.2, '3')
    return out(cv)


@shield('LEATHERSHIELD')
def _():
    cv = Canvas()
    roundsh(cv, 10, 13, 5.8, ('8', '7', '6'))
    cv.ring(10, 13, 4.3, 4.3, '6', t=0.8)
    for a in range(0, 360, 45):
        import math
        cv.p(10 + round(5 * math.cos(math.radians(a))), 13 + round(5 * math.sin(math.radians(a))), 'h')
    cv.ell(10, 13, 1.3, 1.3, 'e')
    return out(cv, '6')


@shield('BUCKLER')
def _():
    cv = Canvas()
    roundsh(cv, 10, 13, 5, ('4', '3', '2'), rim='e')
    cv.ell(10, 13, 1.8, 1.8, '4'); cv.p(9, 12, '5')
    return out(cv)


@shield('MITT')
def _():
    cv = Canvas()
    cv.ell(10, 12, 5.5, 5.2, '8')
    cv.ell(9, 11, 3, 3, '7')
    cv.ell(14.5, 15, 2, 2.6, '8')
    cv.rect(7, 16, 12, 19, '7'); cv.hline(7, 12, 17, 'c')
    cv.line(6, 9, 8, 7, '6'); cv.line(12, 7, 14, 9, '6')
    cv.p(10, 7, '6')
    return out(cv, '6')


@shield('LIGHTSHIELD')
def _():
    cv = Canvas()
    heater(cv, 6, 8, 14, 18, ('5', 'p', 'o'), point=3)
    cv.vline(10, 9, 16, '5')
    return out(cv, 'n')


@shield('BRONZESHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('f', 'e', '6'))
    cv.hline(6, 14, 11, '6'); cv.vline(10, 8, 18, '6')
    cv.p(8, 9, 'h')
    return out(cv)


@shield('IRONSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('4', '3', '2'), rim=('5', '1'))
    for x, y in [(7, 9), (13, 9), (7, 14), (13, 14), (10, 17)]:
        cv.p(x, y, '5')
    cv.vline(10, 9, 15, '2'); cv.hline(8, 12, 11, '2')
    return out(cv)


@shield('HEAVYSHIELD')
def _():
    cv = Canvas()
    cv.rect(4, 6, 16, 20, '3')
    cv.hline(4, 16, 6, '4'); cv.vline(4, 6, 20, '4'); cv.vline(16, 7, 20, '1'); cv.hline(5, 16, 20, '1')
    cv.rect(6, 8, 14, 18, '2'); cv.hline(6, 14, 8, '3')
    for x, y in [(5, 7), (15, 7), (5, 19), (15, 19), (10, 13)]:
        cv.p(x, y, '5')
    cv.hline(6, 14, 13, '3'); cv.vline(10, 8, 18, '3')
    return out(cv)


@shield('STONESHIELD')
def _():
    cv = Canvas()
    cv.poly([(5, 8), (9, 6), (15, 7), (16, 14), (13, 19.5), (6, 19), (4.5, 13)], '3')
    cv.poly([(5, 8), (9, 6), (10, 9), (6, 12)], '4')
    cv.line(9, 11, 12, 14, '2'); cv.line(12, 14, 11, 17, '2'); cv.line(7, 15, 9, 16, '2')
    cv.p(14, 9, '2')
    return out(cv)


@shield('GAUNTLET')
def _():
    cv = Canvas()
    cv.rect(6, 13, 13, 19, '3'); cv.hline(6, 13, 13, '4'); cv.hline(6, 13, 16, '2')
    cv.rect(6, 7, 13, 12, '4')
    for x in (7, 9, 11):
        cv.vline(x, 6, 11, '3'); cv.p(x, 6, '4')
    cv.rect(13, 9, 15, 12, '3'); cv.p(14, 8, '4')
    cv.hline(6, 13, 12, '2')
    cv.p(10, 17, 'g')
    return out(cv)


@shield('BLOODSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('d', 'c', 'b'), rim=('2', '1'))
    cv.vline(8, 8, 11, 'b'); cv.p(8, 12, 'b'); cv.vline(12, 8, 13, 'b'); cv.p(12, 14, 'b')
    cv.ell(10, 12, 1.2, 1.2, '1')
    return out(cv)


@shield('CHEMICALSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('h', 'g', 'f'), rim=('1', '1'))
    cv.art(7, 9, ['..55..', '..55..', '.5kk5.', '5kkkk5', '5kkkk5', '.5555.'])
    return out(cv)


@shield('BEERMUG')
def _():
    cv = Canvas()
    cv.rect(6, 9, 13, 19, 'g'); cv.vline(6, 9, 19, 'h'); cv.vline(13, 9, 19, 'f')
    cv.ell(9.5, 8, 4.2, 1.8, '5'); cv.p(7, 10, '5'); cv.p(12, 11, '5'); cv.p(9, 10, '5')
    cv.ring(15, 13.5, 2.5, 3, '4', t=1.2)
    cv.vline(8, 12, 17, 'h'); cv.vline(11, 12, 17, 'f')
    cv.hline(6, 13, 19, '4')
    return out(cv, 'e')


@shield('NETGUARD')
def _():
    cv = Canvas()
    cv.art(2, 9, [
        '..77777..',
        '.7.4.4.7.',
        '74.4.4.47',
        '7444444470'[:9],
        '7.4.4.4.7',
        '744444447',
        '7.4.4.4.7',
        '.7444447.',
        '..7.4.7..',
        '...777...',
    ])
    return native(cv)


@shield('RUBBERBALL')
def _():
    cv = Canvas()
    cv.ell(10, 13, 5.5, 5.5, 'c')
    cv.poly([(4, 11), (16, 11), (16, 15), (4, 15)], 'n')
    cv.ell(10, 13, 5.5, 5.5, None)
    for y in range(21):
        for x in range(21):
            if (x - 10) ** 2 + (y - 13) ** 2 > 31:
                cv.p(x, y, '.')
    cv.hline(5, 15, 13, 'g')
    cv.p(8, 9, 'd'); cv.p(7, 10, 'd')
    return out(cv)


@shield('SHEATH')
def _():
    cv = Canvas()
    for y in range(3, 20):
        x = 7 + (y - 3) * 5 // 16
        cv.p(x, y, '1'); cv.p(x + 1, y, '2'); cv.p(x + 2, y, '1')
    cv.hline(7, 9, 3, 'g'); cv.p(8, 4, 'c'); cv.hline(8, 10, 9, 'c'); cv.hline(9, 11, 10, 'c')
    cv.hline(11, 13, 19, 'g')
    return out(cv)


@shield('BLACKSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('3', '2', '1'), rim=('q', '1'))
    cv.art(8, 10, ['.rr.', 'rssr', 'rssr', '.rr.', '..r.'])
    return out(cv)


@shield('CRYSTALGUARD')
def _():
    cv = Canvas()
    cv.poly([(10, 6), (15.5, 11), (13, 19.5), (7, 19.5), (4.5, 11)], 'o')
    cv.poly([(10, 6), (10.5, 13), (4.5, 11)], 'p')
    cv.poly([(10.5, 13), (15.5, 11), (13, 19.5)], 'n')
    cv.line(10, 13, 7, 19, 'p'); cv.p(8, 10, '5')
    return out(cv, 'm')


@shield('CLAYDOLL')
def _():
    cv = Canvas()
    cv.ell(10, 9, 3.5, 3.2, '8')
    cv.rect(7, 11, 13, 19, '8'); cv.vline(13, 11, 19, '7')
    cv.p(8, 14, '7'); cv.p(12, 14, '7'); cv.hline(6, 7, 14, '8'); cv.hline(13, 14, 13, '8')
    cv.p(9, 8, '6'); cv.p(11, 8, '6'); cv.p(10, 10, '6')
    cv.p(5, 13, '8'); cv.p(15, 12, '8')
    return out(cv, '6')


@shield('STRAWDOLL')
def _():
    cv = Canvas()
    cv.art(3, 8, [
        '..hhh..',
        '.hghgh.',
        '.h6g6h.',
        '..hgh..',
        'gghgehgg',
        '..ggg..3',
        '..geg.3.',
        '..ggg4..',
        '.gg.gg..',
        '.g...g..',
        'gg...gg.',
    ])
    return native(cv, 'e')


@shield('BLACKWING')
def _():
    cv = Canvas()
    cv.poly([(14, 7), (16, 9), (14, 14), (10, 19), (5, 20), (6, 16), (9, 11)], '1')
    for i, (x, y) in enumerate([(6, 18), (8, 16), (10, 14), (12, 11)]):
        cv.line(x, y, x - 2, y + 2, '2')
    cv.line(14, 8, 7, 18, '3')
    return out(cv)


@shield('MEATGUARD')
def _():
    cv = Canvas()
    cv.ell(10, 12, 5, 4.5, '7'); cv.ell(9, 11, 3.5, 3, 'c')
    cv.ell(8.5, 10.2, 1.5, 1.2, 'd')
    cv.rect(13, 15, 16, 17, '5'); cv.ell(16.5, 15.5, 1.2, 1.2, '5'); cv.ell(16.5, 17.5, 1.2, 1.2, '5')
    cv.rect(4, 7, 5, 8, '5'); cv.ell(3.5, 7, 1, 1, '5'); cv.p(6, 9, '5')
    return out(cv, 'b')


@shield('WATERSERVER')
def _():
    cv = Canvas()
    cv.rect(7, 5, 13, 11, 'o'); cv.vline(7, 5, 11, 'p'); cv.vline(13, 5, 11, 'n')
    cv.hline(8, 12, 4, 'o'); cv.hline(7, 13, 8, 'n')
    cv.rect(6, 12, 14, 19, '5'); cv.vline(14, 12, 19, '4'); cv.hline(6, 14, 12, '4')
    cv.p(8, 15, 'c'); cv.p(11, 15, 'n'); cv.hline(7, 13, 17, '4')
    return out(cv, 'm')


@shield('SHORTCAKE')
def _():
    cv = Canvas()
    cv.poly([(4, 13), (16, 10), (16, 19), (4, 19)], 'h')
    cv.poly([(4, 13), (16, 10), (16, 11.5), (4, 14.5)], '5')
    cv.hline(4, 16, 16, 't'); cv.hline(4, 16, 17, 'h'); cv.hline(4, 16, 19, '8')
    cv.vline(16, 11, 19, '9')
    cv.ell(12, 8.5, 1.8, 1.8, 'c'); cv.p(11, 8, 'd'); cv.p(12, 6, 'j')
    return out(cv, '8')


@shield('RIOTSHIELD')
def _():
    cv = Canvas()
    cv.rect(5, 5, 15, 20, 'p'); cv.vline(5, 5, 20, '5'); cv.vline(15, 5, 20, 'o')
    cv.rect(5, 9, 15, 10, '2'); cv.rect(6, 6, 7, 8, '5')
    cv.hline(5, 15, 20, '3')
    return out(cv, '2')


@shield('KNIGHTSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('o', 'n', 'm'), rim=('h', 'g'))
    cv.vline(10, 9, 17, 'g'); cv.hline(7, 13, 11, 'g')
    cv.p(9, 9, 'h')
    return out(cv)


@shield('BONESHIELD')
def _():
    cv = Canvas()
    for x in (6, 9, 12, 15):
        cv.rect(x - 1, 8, x, 19, '5'); cv.vline(x, 8, 19, '4')
        cv.p(x - 2, 7, '5'); cv.p(x + 1, 7, '5'); cv.p(x - 2, 20, '5'); cv.p(x + 1, 20, '5')
    cv.hline(4, 16, 11, '7'); cv.hline(4, 16, 16, '7')
    return out(cv)


@shield('SONICGUARD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('p', 'o', 'n'), rim=('5', 'm'))
    cv.line(7, 10, 12, 9, '5'); cv.line(12, 9, 13, 11, '5'); cv.line(6, 13, 13, 12, '5')
    cv.line(7, 16, 11, 15, '5')
    return out(cv, 'm')


@shield('WHITEFEATHER')
def _():
    cv = Canvas()
    cv.poly([(14.5, 5), (16, 7), (13, 14), (8, 19), (6, 18), (9, 12)], '5')
    cv.poly([(14.5, 5), (9, 12), (6, 18), (8, 14)], '4')
    cv.line(15, 5, 5, 20, '4'); cv.p(5, 20, '3')
    return out(cv, '3')


@shield('SLIMEGUARD')
def _():
    cv = Canvas()
    cv.art(2, 9, [
        '....o....',
        '...opo...',
        '..oppoo..',
        '.oppoooo.',
        '.po0oo0o.',
        'opo0oo0oo',
        'oooooooon',
        'ooo.nn.on',
        '.nnnnnnn.',
    ])
    cv.p(4, 17, 'o'); cv.p(9, 17, 'o'); cv.p(6, 16, 'n'); cv.p(7, 16, 'n')
    return native(cv, 'm')


@shield('FLAMEGUARD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('d', 'c', 'b'), rim=('g', 'e'))
    cv.art(7, 9, ['...g..', '..gf.g', '.gffgf', '.ffhff', 'fffhhf', '.ffff.', '..ff..'], {'f': 'f', 'h': 'h'})
    return out(cv)


@shield('ICESHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('5', 'p', 'o'), rim=('5', 'n'))
    cv.vline(10, 9, 17, 'n'); cv.hline(7, 13, 13, 'n'); cv.line(8, 11, 12, 15, 'n'); cv.line(12, 11, 8, 15, 'n')
    cv.p(10, 13, '5')
    return out(cv, 'm')


@shield('SEEDSHIELD')
def _():
    cv = Canvas()
    cv.ell(10, 14, 5, 5.5, '7'); cv.ell(8.5, 12.5, 2.5, 3, '8')
    cv.line(10, 9, 10, 19, '6')
    cv.line(10, 8, 10, 5, 'j'); cv.ell(12, 5, 2, 1, 'k'); cv.ell(8, 4.5, 1.6, 1, 'k')
    return out(cv)


@shield('ELECSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('3', '2', '1'), rim=('g', 'f'))
    cv.art(7, 8, ['...gg', '..gg.', '.gg..', 'ggggg', '..gg.', '.gg..', 'gg...'])
    cv.p(10, 11, 'h')
    return out(cv)


@shield('LIFEGUARD')
def _():
    cv = Canvas()
    cv.ring(10, 13, 6, 6, '5', t=3)
    for y in range(21):
        for x in range(21):
            if cv.get(x, y) == '5' and ((x < 10) == (y < 13)):
                cv.p(x, y, 'c')
    cv.ring(10, 13, 6.3, 6.3, None)
    return out(cv)


@shield('BUNNYGUARD')
def _():
    cv = Canvas()
    cv.ell(10, 14, 5, 4.5, '5')
    cv.ell(7.5, 7, 1.5, 4, '5'); cv.ell(12.5, 7, 1.5, 4, '5')
    cv.vline(7, 5, 9, 't'); cv.vline(12, 5, 9, 't')
    cv.p(8, 13, '0'); cv.p(12, 13, '0'); cv.p(10, 15, 't'); cv.p(7, 15, 't'); cv.p(13, 15, 't')
    return out(cv, '3')


@shield('HEROGUARD')
def _():
    cv = Canvas()
    heater(cv, 4, 6, 16, 19, ('d', 'c', 'b'), rim=('h', 'g'))
    cv.art(7, 9, ['...g...', '..ggg..', 'ggghggg', '.ggggg.', '.gg.gg.', 'g.....g'])
    cv.p(10, 17, 'o')
    return out(cv)


@shield('EYESHIELD')
def _():
    cv = Canvas()
    roundsh(cv, 10, 13, 6, ('s', 'r', 'q'))
    cv.ell(10, 13, 4, 2.6, '5'); cv.ell(10.5, 13, 1.8, 1.8, 'c'); cv.p(10, 13, '0'); cv.p(11, 13, '0')
    cv.p(9, 12, '5')
    return out(cv)


@shield('HARDSHIELD')
def _():
    cv = Canvas()
    heater(cv, 4, 6, 16, 19, ('4', '3', '2'), rim=('5', '1'))
    cv.hline(5, 15, 9, '1'); cv.hline(5, 15, 14, '1'); cv.vline(10, 7, 18, '1')
    for x, y in [(7, 8), (13, 8), (7, 11), (13, 11), (7, 16), (13, 16)]:
        cv.p(x, y, '5')
    return out(cv)


@shield('LEAFSHIELD')
def _():
    cv = Canvas()
    cv.poly([(10, 5), (15, 10), (14.5, 16), (10, 20), (5.5, 16), (5, 10)], 'j')
    cv.poly([(10, 5), (10, 20), (5.5, 16), (5, 10)], 'k')
    cv.vline(10, 6, 20, 'i')
    for y in (9, 12, 15):
        cv.line(10, y + 1, 13, y - 1, 'i'); cv.line(10, y + 1, 7, y - 1, 'j')
    return out(cv, 'i')


@shield('TURTLESHELL')
def _():
    cv = Canvas()
    cv.art(1, 8, [
        '...88888...',
        '..8iijiii8.',
        '.8ijkkkji78',
        '8ijkllkkji8',
        '8iikkkkkii8',
        '8jiiijiiij8',
        '8kkjikijkk8',
        '8jkkjijkkj7',
        '.8jjiiijj7.',
        '..87777787.',
        '...8...8...',
    ])
    return native(cv, '6')


@shield('SNAKESHIELD')
def _():
    cv = Canvas()
    heater(cv, 3, 9, 11, 19, ('8', '7', '6'), rim=('g', 'e'), point=3)
    cv.art(4, 11, ['.kkk.', 'k0kk.', '.c.k.', '..kk.', '.kk..', 'kk...', '.kkk.'])
    return native(cv)


@shield('CLOVERGUARD')
def _():
    cv = Canvas()
    cv.art(2, 9, [
        '.kk...kk.',
        'klkk.kkjk',
        'kkkkjkkjk',
        '.kkjjjjk.',
        '..jjjjj..',
        '.kkjjjkk.',
        'kkkkjkkjk',
        'klkk.kkjk',
        '.kk..jkk.',
        '......j..',
    ])
    return native(cv, 'i')


@shield('BEETLESHIELD')
def _():
    cv = Canvas()
    cv.ell(10, 14, 5, 5.5, '6'); cv.ell(8.5, 12.5, 2, 3, '7')
    cv.vline(10, 10, 19, '1')
    cv.rect(8, 7, 12, 9, '1'); cv.line(10, 7, 10, 3, '6'); cv.hline(8, 12, 3, '6')
    cv.p(8, 2, '6'); cv.p(12, 2, '6')
    return out(cv)


@shield('FLOWERGUARD')
def _():
    cv = Canvas()
    import math
    for a in range(0, 360, 60):
        cv.ell(10 + 3.5 * math.cos(math.radians(a)), 13 + 3.5 * math.sin(math.radians(a)), 2.4, 2.4, 't')
    for a in range(30, 360, 60):
        cv.p(round(10 + 4.5 * math.cos(math.radians(a))), round(13 + 4.5 * math.sin(math.radians(a))), 's')
    cv.ell(10, 13, 2, 2, 'g'); cv.p(9, 12, 'h')
    return out(cv, 'r')


@shield('ATOMICSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('h', 'g', 'f'), rim=('1', '1'))
    cv.ring(10, 12.5, 4, 1.6, 'c', t=0.9)
    cv.line(8, 9, 12, 16, 'c'); cv.line(12, 9, 8, 16, 'c')
    cv.ell(10, 12.5, 1, 1, '1')
    return out(cv)


@shield('TIREGUARD')
def _():
    cv = Canvas()
    cv.ring(10, 13, 6.5, 6.5, '1', t=2.8)
    for a in range(0, 360, 30):
        import math
        cv.p(round(10 + 6 * math.cos(math.radians(a))), round(13 + 6 * math.sin(math.radians(a))), '2')
    cv.ring(10, 13, 3.8, 3.8, '4', t=1.0)
    cv.ell(10, 13, 1, 1, '3')
    return out(cv)


@shield('BANANASHIELD')
def _():
    cv = Canvas()
    for off, c in ((0, 'g'), (3, 'h')):
        cv.ring(16 - off, 9 - off * 0.3, 9, 8, c, t=2.2)
    for y in range(21):
        for x in range(21):
            if y < 8 or x > 15:
                cv.p(x, y, '.')
    cv.p(7, 18, '6'); cv.p(15, 8, '6') if False else None
    return out(cv, 'e')


@shield('BIGSHIELD')
def _():
    cv = Canvas()
    heater(cv, 3, 5, 17, 20, ('4', '3', '2'), rim=('5', '1'), point=5)
    cv.ell(10, 12, 2, 2, 'g'); cv.p(9, 11, 'h')
    return out(cv)


@shield('GIGASHIELD')
def _():
    cv = Canvas()
    heater(cv, 2, 4, 18, 20, ('5', '4', '3'), rim=('h', 'f'), point=5)
    cv.ell(10, 11, 2.5, 2.5, 'c'); cv.p(9, 10, 'd'); cv.p(9, 9, '5')
    cv.hline(4, 16, 15, 'g'); cv.vline(10, 14, 18, 'g')
    return out(cv)


@shield('NEEDLESHIELD')
def _():
    cv = Canvas()
    cv.art(1, 8, [
        '5....5....5',
        '.5..444..5.',
        '..4443334..',
        '..4333332..',
        '5543353325.',
        '..4333332..',
        '..4333322..',
        '..4332222..',
        '.5..222..5.',
        '5....5....5',
    ])
    cv.p(12, 12, '5')
    return native(cv)


@shield('METALSHIELD')
def _():
    cv = Canvas()
    heater(cv, 5, 7, 15, 19, ('5', '4', '3'), rim=('5', '2'))
    cv.line(6, 12, 9, 8, '5'); cv.line(7, 14, 11, 9, '5'); cv.p(13, 16, 'p'); cv.p(12, 17, 'p')
    return out(cv)


@shield('DRAGONSHIELD')
def _():
    cv = Canvas()
    heater(cv, 4, 6, 16, 19, ('j', 'i', '1'), rim=('h', 'g'))
    cv.art(6, 8, ['..cc.....', '.cccc.c..', 'cc0cccc..', '.ccccccc.', '..ggg.cc.', '..g.g..c.', '.......c.'])
    return out(cv)


@shield('SKULLGUARD')
def _():
    cv = Canvas()
    cv.ell(10, 12, 5.5, 5, '5')
    cv.rect(7, 15, 13, 19, '5')
    cv.ell(8, 12, 1.5, 1.5, '0'); cv.ell(12, 12, 1.5, 1.5, '0')
    cv.p(10, 15, '0'); cv.vline(8, 17, 19, '4'); cv.vline(10, 17, 19, '4'); cv.vline(12, 17, 19, '4')
    cv.p(8, 9, '4'); cv.p(14, 14, '4')
    return out(cv, '3')


ORDER = ['ZERO', 'POTLID', 'IRONSHIELD', 'WOODSHIELD', 'SKULLGUARD', 'BUCKLER', 'MITT', 'LIGHTSHIELD',
         'LEATHERSHIELD', 'BRONZESHIELD', 'HEAVYSHIELD', 'STONESHIELD', 'GAUNTLET', 'BLOODSHIELD',
         'CHEMICALSHIELD', 'BEERMUG', 'BOARD', 'NETGUARD', 'RUBBERBALL', 'SHEATH', 'BLACKSHIELD',
         'CRYSTALGUARD', 'CLAYDOLL', 'STRAWDOLL', 'BLACKWING', 'MEATGUARD', 'WATERSERVER',
         'DRAGONSHIELD', 'SHORTCAKE', 'RIOTSHIELD', 'KNIGHTSHIELD', 'BONESHIELD', 'SONICGUARD',
         'WHITEFEATHER', 'SLIMEGUARD', 'FLAMEGUARD', 'ICESHIELD', 'SEEDSHIELD', 'ELECSHIELD',
         'LIFEGUARD', 'BUNNYGUARD', 'HEROGUARD', 'EYESHIELD', 'HARDSHIELD', 'LEAFSHIELD',
         'TURTLESHELL', 'SNAKESHIELD', 'CLOVERGUARD', 'BEETLESHIELD', 'FLOWERGUARD', 'ATOMICSHIELD',
         'TIREGUARD', 'BANANASHIELD', 'BIGSHIELD', 'GIGASHIELD', 'NEEDLESHIELD', 'METALSHIELD']


def main():
    blocks = []
    for n in ORDER[1:]:
        if n not in S:
            print('missing', n)
            continue
        cv = held(S[n]())
        assert not cv.empty(), n
        blocks.append((n, cv))
    here = os.path.dirname(os.path.abspath(__file__))
    write_sheet(os.path.join(here, 'shields.pix'), blocks,
                header='Shields, one cell per shield id, placed where the hero holds them.\n'
                       'Generated by shields.py (edit that, then run it).')


if __name__ == '__main__':
    main()
