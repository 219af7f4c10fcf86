#!/usr/bin/env python3
"""Every weapon of the weapon sheet, one cell per weapon id. Writes weapons.pix.

Convention: a weapon is drawn upright (point or head at the top) with the
hand's grip around (10, 15); the attack actions turn the picture clockwise to
swing or point it forwards (to the right). Edged heads (axes, scythes) face
right so they lead the swing. Thrown weapons (card, dice, shuriken) are drawn
flat in the middle of the cell."""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'body21x21'))
from pixgen import Canvas, write_sheet

STEEL = ('5', '4', '3')
IRON = ('4', '3', '2')
GOLD = ('h', 'g', 'f')
BRONZE = ('f', 'e', '6')
WOOD = ('8', '7', '6')
DARK = ('3', '2', '1')

W = {}


def weapon(name):
    def deco(fn):
        W[name] = fn
        return fn
    return deco


def blade(cv, top, bot, w, cols, tip=1, curve=0.0, edge=None):
    """Vertical blade centred on columns 9..10; curve bends the tip sideways."""
    lo = 10 - (w + 1) // 2 + (1 if w % 2 == 0 else 0)  # w2: 9..10, w3: 9..11, w4: 8..11
    if w == 3:
        lo = 9
    for y in range(top, bot + 1):
        t = (bot - y) / max(1, bot - top)
        off = int(round(curve * t * t))
        ww = w
        if y - top < tip:
            ww = max(1, w - (tip - (y - top)) * max(1, w // 2))
        x0 = lo + (w - ww + 1) // 2 + off
        for i in range(ww):
            c = cols[1]
            if i == 0 and ww > 1:
                c = cols[0]
            elif i == ww - 1 and ww > 2:
                c = cols[2]
            cv.p(x0 + i, y, c)
        if edge and ww > 1:
            cv.p(x0 + ww - 1, y, edge)


def hilt(cv, y, gw=3, guard=('3', '2'), grip=('7', '6'), glen=3, pommel='3'):
    cv.hline(10 - gw, 9 + gw, y, guard[0])
    cv.p(9 + gw, y, guard[1])
    for k in range(glen):
        cv.p(9, y + 1 + k, grip[0] if k % 2 == 0 else grip[1])
        cv.p(10, y + 1 + k, grip[1])
    if pommel:
        cv.hline(9, 10, y + 1 + glen, pommel)


def sword(top=2, bot=12, w=2, cols=STEEL, gw=3, guard=('3', '2'), grip=('7', '6'), glen=3,
          pommel='3', tip=1, curve=0.0, edge=None):
    cv = Canvas()
    blade(cv, top, bot, w, cols, tip, curve, edge)
    hilt(cv, bot + 1, gw, guard, grip, glen, pommel)
    return cv


def shaft(cv, top, bot, cols=WOOD, x=10):
    for y in range(top, bot + 1):
        cv.p(x, y, cols[1])
        cv.p(x - 1, y, cols[0]) if False else None


def pole(cv, top, bot, c1='7', c2='6', x=10):
    for y in range(top, bot + 1):
        cv.p(x, y, c1 if (y % 4) else c2)


def out(cv, c='0'):
    return cv.outline(c)

# ---------------------------------------------------------------- swords


@weapon('LONGSWORD')
def _():
    return out(sword(top=1, bot=12, w=2, gw=3, guard=('3', '2')))


@weapon('BIGSWORD')
def _():
    return out(sword(top=0, bot=12, w=4, gw=4, guard=('3', '2'), glen=4, tip=2))


@weapon('BROADSWORD')
def _():
    return out(sword(top=2, bot=12, w=3, gw=4, guard=('e', '6'), grip=('6', '1')))


@weapon('BLOODSWORD')
def _():
    cv = sword(top=1, bot=12, w=3, cols=('d', 'c', 'b'), gw=3, guard=('1', '0'), grip=('b', '1'), pommel='c')
    cv.p(10, 13, 'c')
    return out(cv)


@weapon('BLACKSWORD')
def _():
    cv = sword(top=1, bot=12, w=3, cols=('3', '1', '1'), gw=3, guard=('q', '1'), grip=('1', '2'), pommel='r')
    for y in range(3, 12, 2):
        cv.p(11, y, 'r')
    return out(cv)


@weapon('FLAMETONGUE')
def _():
    cv = sword(top=2, bot=12, w=3, cols=('h', 'f', 'c'), gw=3, guard=('g', 'e'), grip=('b', '6'), pommel='g')
    for x, y in [(8, 4), (12, 6), (8, 8), (12, 9), (8, 11), (11, 1), (9, 0)]:
        cv.p(x, y, 'f' if y % 2 else 'c')
    return out(cv, 'b')


@weapon('WATERSWORD')
def _():
    cv = sword(top=1, bot=12, w=3, cols=('p', 'o', 'n'), gw=3, guard=('n', 'm'), grip=('m', '1'), pommel='o')
    cv.p(10, 5, 'p'); cv.p(10, 8, 'p'); cv.p(7, 6, 'o'); cv.p(13, 9, 'o')
    return out(cv, 'm')


@weapon('EARTHBLADE')
def _():
    cv = Canvas()
    cv.poly([(10, 0.5), (12.5, 3), (12, 6), (13, 8), (12, 10), (12.5, 12.5), (7.5, 12.5), (8, 9), (7.5, 6), (8.5, 3)], '7')
    cv.poly([(10, 0.5), (10.5, 12.5), (7.5, 12.5), (8, 9), (7.5, 6), (8.5, 3)], '8')
    cv.line(10, 2, 10, 12, '6')
    for x, y in [(9, 5), (11, 8), (9, 10), (11, 3)]:
        cv.p(x, y, 'k')
    hilt(cv, 13, 3, ('j', 'i'), ('6', '1'), 3, 'k')
    cv.p(10, 13, 'l')
    return out(cv)


@weapon('LIGHTSABER')
def _():
    cv = Canvas()
    for y in range(1, 12):
        cv.p(9, y, 'p'); cv.p(10, y, '5'); cv.p(11, y, 'o')
    cv.p(10, 0, 'p')
    cv.rect(9, 12, 11, 16, '3')
    cv.vline(9, 12, 16, '4')
    cv.p(11, 13, 'c'); cv.p(11, 15, '1')
    return out(cv, 'n')


@weapon('SONICBLADE')
def _():
    cv = sword(top=1, bot=12, w=3, cols=('p', 'o', 'n'), gw=3, guard=('4', '3'), grip=('n', 'm'), pommel='o')
    for y in (3, 6, 9):
        cv.p(13, y, 'p'); cv.p(14, y + 1, 'o')
        cv.p(6, y + 1, 'p'); cv.p(5, y + 2, 'o')
    return out(cv)


@weapon('VENOMSWORD')
def _():
    cv = sword(top=1, bot=12, w=3, cols=('l', 'k', 'j'), gw=3, guard=('r', 'q'), grip=('q', '1'), pommel='r')
    cv.p(12, 8, 'k'); cv.p(12, 9, 'l'); cv.p(13, 11, 'k')
    for y in (3, 6, 9):
        cv.p(10, y, 'r')
    return out(cv, 'i')


@weapon('SLIMEBLADE')
def _():
    cv = Canvas()
    cv.ell(10, 6.5, 2.6, 6.5, 'o')
    cv.ell(9.2, 5, 1.2, 3.5, 'p')
    cv.p(9, 7, '0'); cv.p(11, 7, '0'); cv.p(10, 9, 'n')
    cv.hline(10, 11, 13, 'n')
    cv.p(12, 12, 'o'); cv.p(8, 12, 'o')
    hilt(cv, 13, 3, ('n', 'm'), ('7', '6'), 3, 'o')
    return out(cv, 'm')


@weapon('DRAGONWING')
def _():
    cv = Canvas()
    cv.poly([(9, 12.5), (9, 1), (15, 4), (13, 6), (15, 8), (12.5, 9.5), (13.5, 11.5), (11, 12.5)], 'c')
    for y in range(1, 13):
        cv.p(9, y, 'f')
    cv.line(9, 2, 13, 5, 'b'); cv.line(9, 5, 13, 8, 'b'); cv.line(9, 8, 12, 10, 'b')
    hilt(cv, 13, 3, ('j', 'i'), ('6', '1'), 3, 'g')
    return out(cv)


@weapon('BUSTERSWORD')
def _():
    cv = sword(top=0, bot=12, w=5, cols=('4', '3', '2'), gw=4, guard=('2', '1'), grip=('1', '2'), glen=4, tip=0)
    # chopped tip and two holes
    cv.p(7, 0, '.'); cv.p(8, 0, '.')
    cv.p(10, 4, '1'); cv.p(10, 8, '1')
    for y in range(0, 13):
        cv.p(7, y, '5') if cv.get(7, y) != '.' else None
    return out(cv)


@weapon('EXCALIBUR')
def _():
    cv = sword(top=0, bot=12, w=3, cols=('5', 'p', 'o'), gw=4, guard=('g', 'f'), grip=('n', 'm'), glen=3, pommel='g', tip=2)
    cv.p(10, 13, 'n'); cv.p(10, 12, 'h'); cv.p(10, 2, '5')
    cv.p(5, 12, 'h'); cv.p(14, 12, 'h')
    cv.p(8, 2, 'h'); cv.p(12, 5, 'h')
    return out(cv)


@weapon('EXCALIBOO')
def _():
    cv = sword(top=1, bot=12, w=3, cols=('5', 's', 'r'), gw=3, guard=('q', '1'), grip=('1', 'q'), pommel='s')
    cv.ell(15, 5, 2.2, 2.5, '5')
    cv.p(14, 5, '1'); cv.p(16, 5, '1'); cv.p(15, 6, '1')
    cv.p(13, 8, '5'); cv.p(16, 8, '5')
    return out(cv, 'q')


@weapon('DEFENDER')
def _():
    cv = sword(top=1, bot=11, w=3, cols=('5', '4', '3'), gw=4, guard=('n', 'm'), grip=('m', '1'), glen=3, pommel='n')
    cv.rect(7, 11, 12, 13, 'n')
    cv.hline(7, 12, 11, 'o')
    cv.p(9, 12, 'g'); cv.p(10, 12, 'g')
    return out(cv)


@weapon('BUTTERFLYEDGE')
def _():
    cv = sword(top=1, bot=12, w=2, cols=('5', '4', '3'), gw=2, guard=('r', 'q'), grip=('q', '1'), pommel='s')
    cv.ell(13.5, 5, 2.5, 2.2, 't'); cv.ell(13.2, 9, 2, 1.8, 's')
    cv.ell(6, 5, 2.5, 2.2, 't'); cv.ell(6.5, 9, 2, 1.8, 's')
    cv.p(13, 5, 'r'); cv.p(6, 5, 'r')
    return out(cv, 'q')


@weapon('POLESWORD')
def _():
    cv = Canvas()
    pole(cv, 7, 20, '7', '6')
    blade(cv, 0, 6, 2, STEEL, tip=1, curve=-2)
    cv.hline(9, 11, 7, 'g')
    return out(cv)

# ------------------------------------------------------------ curved blades


def katana(top=1, bot=12, cols=STEEL, tsuba=('1', '2'), wrap=('m', '5'), pommel='3', curve=2.0, glen=4):
    cv = Canvas()
    for y in range(top, bot + 1):
        t = (bot - y) / max(1, bot - top)
        off = -int(round(curve * t * t))
        if y == top:
            cv.p(10 + off, y, cols[0])
            continue
        cv.p(9 + off, y, cols[0]); cv.p(10 + off, y, cols[1])
    cv.hline(8, 11, bot + 1, tsuba[0]); cv.p(11, bot + 1, tsuba[1])
    for k in range(glen):
        cv.p(9, bot + 2 + k, wrap[k % 2]); cv.p(10, bot + 2 + k, wrap[(k + 1) % 2])
    cv.hline(9, 10, bot + 2 + glen, pommel)
    return cv


@weapon('KATANA')
def _():
    return out(katana())


@weapon('KOTETSU')
def _():
    cv = katana(top=0, bot=12, cols=('5', 'p', '4'), tsuba=('g', 'f'), wrap=('b', 'g'), pommel='g')
    cv.p(9, 12, 'h')
    return out(cv)


@weapon('TACHI')
def _():
    cv = katana(top=0, bot=12, cols=('5', '4', '3'), tsuba=('g', 'e'), wrap=('q', 'g'), pommel='g', curve=3.0)
    return out(cv)


@weapon('SABER')
def _():
    cv = katana(top=1, bot=12, cols=STEEL, tsuba=('g', 'f'), wrap=('6', '7'), pommel='g', curve=2.5, glen=3)
    cv.vline(12, 13, 16, 'g'); cv.hline(10, 12, 17, 'g')
    return out(cv)


@weapon('CUTLASS')
def _():
    cv = Canvas()
    for y in range(3, 13):
        t = (12 - y) / 9
        w = 2 if y < 6 else 3
        off = -int(round(1.5 * t))
        for i in range(w):
            cv.p(9 + off + i, y, STEEL[min(i, 2)])
    cv.p(8, 2, '5')
    cv.rect(8, 13, 12, 13, 'e')
    cv.vline(12, 13, 17, 'e'); cv.hline(9, 12, 17, 'e')
    cv.vline(9, 14, 16, '6'); cv.vline(10, 14, 16, '7')
    return out(cv)


@weapon('RAPIER')
def _():
    cv = Canvas()
    cv.vline(10, 0, 11, '4'); cv.p(10, 0, '5')
    for y in range(1, 11, 3):
        cv.p(10, y, '5')
    cv.ell(10, 12.5, 2.6, 1.2, 'g'); cv.p(9, 12, 'h')
    cv.vline(10, 14, 16, '7'); cv.vline(9, 14, 16, '6')
    cv.line(11, 13, 12, 16, 'g'); cv.hline(9, 12, 17, 'g')
    return out(cv)

# ----------------------------------------------------------------- knives


def knife(cols=STEEL, guard=('3', '2'), grip=('7', '6'), pommel='3', top=6, gw=2):
    return sword(top=top, bot=12, w=2, cols=cols, gw=gw, guard=guard, grip=grip, glen=3, pommel=pommel)


@weapon('DAGGER')
def _():
    return out(knife())


@weapon('BLOODDAGGER')
def _():
    cv = knife(cols=('d', 'c', 'b'), guard=('1', '0'), grip=('b', '1'), pommel='c', top=5)
    return out(cv)


@weapon('ASSASSINKNIFE')
def _():
    cv = Canvas()
    cv.art(6, 2, """
.....3
....31
...311
..3111
..3112
.31112
.3111s
.3111s
.3112.
.3112.
..12..
.0qq00
..1c..
..12..
..12..
..rr..
""")
    return out(cv)


@weapon('STUNKNIFE')
def _():
    cv = knife(cols=('h', 'g', 'f'), guard=('1', '0'), grip=('1', '2'), pommel='g', top=5)
    for x, y in [(12, 5), (13, 6), (12, 7), (7, 8), (6, 9), (7, 10)]:
        cv.p(x, y, 'g')
    return out(cv)


@weapon('POISONKNIFE')
def _():
    cv = knife(cols=('l', 'k', 'j'), guard=('q', '1'), grip=('q', '1'), pommel='r', top=5)
    cv.p(11, 9, 'k'); cv.p(11, 11, 'l')
    return out(cv, 'i')


@weapon('HEATKNIFE')
def _():
    cv = knife(cols=('h', 'f', 'c'), guard=('2', '1'), grip=('1', '2'), pommel='3', top=5)
    cv.p(8, 4, 'f'); cv.p(12, 6, 'c'); cv.p(11, 3, 'f')
    return out(cv)


@weapon('KUNAI')
def _():
    cv = Canvas()
    cv.poly([(10, 4), (12.5, 9), (10, 12), (8.5, 9)], '3')
    cv.vline(10, 5, 11, '4'); cv.p(10, 4, '4')
    cv.vline(10, 12, 15, '1'); cv.vline(9, 12, 15, '2')
    cv.ring(9.5, 17, 1.6, 1.6, '2')
    return out(cv)


@weapon('SYRINGE')
def _():
    cv = Canvas()
    cv.vline(10, 2, 5, '4')
    cv.rect(9, 6, 11, 13, 'p'); cv.vline(11, 6, 13, 'o')
    cv.rect(9, 10, 11, 13, 'k')
    for y in (7, 9, 11):
        cv.p(9, y, '3')
    cv.hline(7, 13, 14, '4'); cv.vline(10, 15, 17, '3'); cv.hline(8, 12, 18, '4')
    return out(cv)

# ------------------------------------------------------------- blunt/wood


@weapon('STICK')
def _():
    cv = Canvas()
    for y in range(3, 19):
        cv.p(10, y, '7'); cv.p(9, y, '8' if y < 10 else '7')
    cv.p(11, 8, '6'); cv.p(8, 13, '6')
    return out(cv)


@weapon('CLUB')
def _():
    cv = Canvas()
    cv.poly([(8.5, 1), (12.5, 1), (13, 4), (11, 17), (9.5, 17), (8, 4)], '7')
    cv.poly([(8.6, 1.5), (10, 1.5), (10, 9), (9.5, 9)], '8')
    cv.rect(9, 15, 10, 18, '6')
    cv.p(11, 4, '6'); cv.p(10, 7, '6')
    return out(cv)


@weapon('BRANCH')
def _():
    cv = Canvas()
    cv.line(10, 18, 10, 4, '7'); cv.line(9, 18, 9, 10, '6')
    cv.line(10, 9, 13, 6, '7'); cv.line(10, 6, 7, 3, '7')
    for x, y in [(14, 5), (13, 4), (7, 2), (6, 3), (10, 3), (11, 2), (10, 2), (14, 6), (8, 2)]:
        cv.p(x, y, 'j')
    cv.p(13, 5, 'k'); cv.p(11, 3, 'k'); cv.p(6, 2, 'k')
    return out(cv)


@weapon('STAFF')
def _():
    cv = Canvas()
    for y in range(4, 21):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.ring(11, 3, 2.4, 2.4, '7')
    cv.p(12, 5, '.'); cv.p(12, 6, '.')
    cv.hline(9, 10, 10, 'e'); cv.hline(9, 10, 11, 'e')
    return out(cv)


@weapon('RUYIJINGU')
def _():
    cv = Canvas()
    for y in range(0, 21):
        cv.p(9, y, 'd'); cv.p(10, y, 'c'); cv.p(11, y, 'b')
    cv.rect(9, 0, 11, 2, 'g'); cv.rect(9, 18, 11, 20, 'g')
    cv.p(9, 0, 'h'); cv.p(9, 18, 'h')
    return out(cv)


def hammer(head, hx0, hy0, hx1, hy1, hcols=IRON, handle=('8', '7'), htop=None, hbot=19):
    cv = Canvas()
    for y in range((htop if htop is not None else hy1), hbot + 1):
        cv.p(10, y, handle[1]); cv.p(9, y, handle[0])
    cv.rect(hx0, hy0, hx1, hy1, hcols[1])
    cv.hline(hx0, hx1, hy0, hcols[0]); cv.vline(hx0, hy0, hy1, hcols[0])
    cv.hline(hx0 + 1, hx1, hy1, hcols[2]); cv.vline(hx1, hy0 + 1, hy1, hcols[2])
    return cv


@weapon('WOODHAMMER')
def _():
    cv = hammer(None, 5, 3, 14, 8, WOOD)
    cv.vline(7, 4, 7, '6'); cv.vline(12, 4, 7, '6')
    return out(cv)


@weapon('IRONHAMMER')
def _():
    cv = hammer(None, 6, 3, 14, 8, IRON)
    cv.rect(9, 3, 10, 8, '3')
    return out(cv)


@weapon('ELECHAMMER')
def _():
    cv = hammer(None, 5, 3, 15, 9, ('h', 'g', 'f'), handle=('2', '1'))
    cv.line(11, 4, 9, 6, '1'); cv.line(9, 6, 11, 6, '1'); cv.line(11, 6, 9, 8, '1')
    cv.p(4, 4, 'o'); cv.p(3, 3, 'p'); cv.p(16, 7, 'o'); cv.p(17, 8, 'p')
    return out(cv)


@weapon('MEGATONHAMMER')
def _():
    cv = Canvas()
    for y in range(9, 20):
        cv.p(10, y, '1'); cv.p(9, y, '2'); cv.p(11, y, '1')
    cv.rect(2, 1, 18, 10, '3')
    cv.hline(2, 18, 1, '4'); cv.vline(2, 1, 10, '4'); cv.hline(3, 18, 10, '2'); cv.vline(18, 2, 10, '2')
    for x0 in (2, 16):
        cv.rect(x0, 0, x0 + 2, 11, 'g'); cv.vline(x0, 0, 11, 'h'); cv.vline(x0 + 2, 1, 11, 'f')
    cv.rect(7, 3, 13, 8, '2'); cv.rect(8, 4, 12, 7, 'c'); cv.hline(8, 12, 4, 'd')
    cv.p(10, 5, 'h'); cv.p(10, 6, 'h')
    cv.hline(8, 12, 19, 'g'); cv.hline(8, 12, 12, 'g')
    return out(cv)


@weapon('PUMPKINHAMMER')
def _():
    cv = Canvas()
    for y in range(8, 20):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.ell(10, 5, 5.5, 4, 'f')
    cv.ell(8, 4, 1.5, 2.5, 'h') if False else None
    for x in (7, 13):
        cv.vline(x, 2, 8, 'e')
    cv.p(8, 4, '0'); cv.p(12, 4, '0'); cv.hline(8, 12, 7, '0'); cv.p(10, 6, 'f')
    cv.p(9, 7, 'f'); cv.p(11, 7, 'f')
    cv.rect(10, 0, 11, 1, 'j')
    return out(cv)


@weapon('PICOHAMMER')
def _():
    cv = hammer(None, 4, 3, 16, 9, ('d', 'c', 'b'), handle=('h', 'g'))
    cv.rect(4, 3, 6, 9, 'g'); cv.rect(14, 3, 16, 9, 'g')
    cv.vline(4, 3, 9, 'h'); cv.vline(14, 3, 9, 'h')
    cv.vline(6, 4, 9, 'f'); cv.vline(16, 4, 9, 'f')
    return out(cv)


@weapon('CACTUSHAMMER')
def _():
    cv = hammer(None, 5, 3, 15, 9, ('l', 'k', 'j'), handle=('8', '7'))
    for x, y in [(4, 4), (4, 7), (16, 5), (16, 8), (7, 2), (10, 2), (13, 2), (8, 10), (12, 10)]:
        cv.p(x, y, 'h')
    cv.vline(8, 4, 8, 'j'); cv.vline(12, 4, 8, 'j')
    cv.p(10, 1, 't'); cv.p(10, 0, 'd')
    return out(cv, 'i')


@weapon('DEVILHAMMER')
def _():
    cv = hammer(None, 5, 4, 15, 10, ('r', 'q', '1'), handle=('2', '1'))
    cv.line(5, 4, 3, 1, '5'); cv.line(15, 4, 17, 1, '5')
    cv.p(4, 3, '4'); cv.p(16, 3, '4')
    cv.p(8, 6, 'c'); cv.p(12, 6, 'c'); cv.hline(8, 12, 8, '1'); cv.p(9, 9, '5'); cv.p(11, 9, '5')
    return out(cv)


@weapon('NEEDLEHAMMER')
def _():
    cv = Canvas()
    for y in range(9, 20):
        cv.p(10, y, '2'); cv.p(9, y, '3')
    cv.ell(9.5, 5, 3.6, 3.6, '3')
    cv.ell(8.5, 4, 1.6, 1.4, '4')
    for x, y in [(9, 0), (10, 0), (4, 5), (15, 5), (5, 1), (14, 1), (5, 9), (14, 9)]:
        cv.p(x, y, '5')
    return out(cv)


def axe_head(cv, cols, x0=11, top=2, bot=9, reach=6):
    cv.poly([(x0, top + 1.5), (x0 + reach - 1, top - 0.5), (x0 + reach, (top + bot) / 2),
             (x0 + reach - 1, bot + 1.5), (x0, bot - 0.5)], cols[1])
    for y in range(top, bot + 2):
        if cv.get(x0 + reach - 1, y) != '.':
            cv.p(x0 + reach - 1, y, cols[0])
        if cv.get(x0 + reach, y) != '.':
            cv.p(x0 + reach, y, cols[0])
    cv.vline(x0, top + 2, bot - 1, cols[2])


@weapon('AXE')
def _():
    cv = Canvas()
    for y in range(1, 20):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    axe_head(cv, STEEL)
    return out(cv)


@weapon('STONEAXE')
def _():
    cv = Canvas()
    for y in range(2, 20):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.ell(13.5, 5.5, 3.2, 3, '3'); cv.ell(12.8, 4.7, 1.5, 1.2, '4')
    cv.line(9, 4, 11, 7, '8'); cv.line(9, 7, 11, 4, '8')
    return out(cv)


@weapon('SILVERAXE')
def _():
    cv = Canvas()
    for y in range(1, 20):
        cv.p(10, y, '3'); cv.p(9, y, '4')
    axe_head(cv, ('5', '4', '3'), reach=7)
    cv.p(15, 4, '5'); cv.p(9, 1, 'o')
    cv.hline(9, 10, 18, 'n'); cv.hline(9, 10, 16, 'n')
    return out(cv)


@weapon('GOLDAXE')
def _():
    cv = Canvas()
    for y in range(1, 20):
        cv.p(10, y, 'e'); cv.p(9, y, 'f')
    axe_head(cv, GOLD, reach=7)
    cv.p(13, 6, 'c'); cv.p(9, 0, 'g'); cv.p(10, 0, 'g')
    return out(cv)


@weapon('HEAVYAXE')
def _():
    cv = Canvas()
    for y in range(0, 20):
        cv.p(10, y, '2'); cv.p(9, y, '3')
    axe_head(cv, IRON, x0=11, top=1, bot=10, reach=7)
    cv.flipx()
    axe_head(cv, IRON, x0=11, top=1, bot=10, reach=7)
    cv.flipx()
    cv.shift(0, 0)
    return out(cv)


@weapon('HALBERD')
def _():
    cv = Canvas()
    pole(cv, 3, 20, '7', '6')
    cv.vline(10, 0, 3, '4'); cv.p(10, 0, '5')
    axe_head(cv, STEEL, x0=11, top=3, bot=8, reach=4)
    cv.line(9, 5, 7, 7, '3')
    return out(cv)


@weapon('SICKLE')
def _():
    cv = Canvas()
    for y in range(9, 19):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.ring(13, 8, 5, 5, '4', t=1.8)
    cv.rect(3, 8, 18, 16, '.') if False else None
    for y in range(8, 16):
        for x in range(0, 21):
            if cv.get(x, y) == '4':
                cv.p(x, y, '.')
    for x in range(0, 10):
        for y in range(0, 9):
            if cv.get(x, y) == '4':
                cv.p(x, y, '.')
    for y in range(9, 19):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    for x in range(10, 20):
        for y in range(0, 9):
            if cv.get(x, y) == '4' and cv.get(x, y - 1) == '.':
                cv.p(x, y, '5')
    return out(cv)


@weapon('DEATHSCYTHE')
def _():
    cv = Canvas()
    for y in range(1, 21):
        cv.p(10, y, '1'); cv.p(9, y, '2')
    cv.poly([(10, 1), (16, 1.5), (19.5, 5), (20, 9), (17, 5), (11, 3.5)], '4')
    cv.line(11, 1, 16, 1, '5'); cv.line(16, 2, 19, 5, '5')
    cv.p(10, 1, 'c'); cv.p(9, 0, 'r'); cv.p(10, 0, 'r')
    cv.p(9, 10, 'r'); cv.p(9, 15, 'r')
    return out(cv)


@weapon('SAW')
def _():
    cv = Canvas()
    cv.poly([(8.5, 2), (12, 2), (12, 13), (8.5, 13)], '4')
    cv.vline(12, 2, 13, '3')
    for y in range(3, 13, 2):
        cv.p(13, y, '3')
    cv.vline(8, 3, 13, '5') if False else None
    cv.rect(8, 13, 13, 18, '7'); cv.rect(10, 15, 11, 16, '.')
    cv.hline(8, 13, 13, '8')
    return out(cv)


@weapon('SCOOP')
def _():
    cv = Canvas()
    cv.poly([(7, 1), (13, 1), (13, 7), (10, 9), (7, 7)], '4')
    cv.rect(8, 1, 12, 5, '3')
    cv.vline(7, 1, 7, '5')
    for y in range(9, 19):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.hline(9, 10, 18, 'c')
    return out(cv)


@weapon('SHOVEL')
def _():
    cv = Canvas()
    cv.poly([(6.5, 2), (13.5, 2), (13.5, 6), (10, 0), (6.5, 6)], '4') if False else None
    cv.poly([(6.5, 5), (13.5, 5), (13.5, 8), (10, 10), (6.5, 8)], '3')
    cv.poly([(7.5, 0), (12.5, 0), (13.5, 5), (6.5, 5)], '3')
    cv.poly([(6.5, 8.5), (10, 0.5), (13.5, 8.5), (10, 10.5)], '3')
    cv.vline(8, 3, 8, '4')
    for y in range(10, 18):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.hline(8, 11, 18, '7'); cv.hline(8, 11, 20, '7'); cv.p(8, 19, '7'); cv.p(11, 19, '7')
    return out(cv)


@weapon('PICKEL')
def _():
    cv = Canvas()
    for y in range(2, 20):
        cv.p(10, y, '2'); cv.p(9, y, '3')
    cv.line(10, 3, 16, 7, '4'); cv.line(10, 2, 16, 6, '4'); cv.p(17, 8, '4')
    cv.line(9, 3, 5, 2, '4'); cv.line(9, 2, 5, 1, '5')
    cv.vline(10, 0, 2, '4')
    cv.ring(10, 19, 1.2, 1.2, 'c')
    return out(cv)


@weapon('FRAIL')
def _():
    cv = Canvas()
    for y in range(12, 20):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.hline(9, 10, 12, '3')
    for y in (11, 9, 7):
        cv.p(10, y, '3'); cv.p(11, y - 1, '4')
    cv.ell(12, 3.5, 3, 3, '3')
    cv.ell(11.2, 2.8, 1.2, 1.0, '4')
    for x, y in [(12, 0), (15, 3), (9, 3), (14, 6), (10, 6), (14, 1)]:
        cv.p(x, y, '5')
    return out(cv)


@weapon('MARACAS')
def _():
    cv = Canvas()
    for y in range(11, 19):
        cv.p(10, y, '8'); cv.p(9, y, 'h')
    cv.ell(9.5, 6, 4.2, 5, 'c')
    cv.ell(8, 4, 1.3, 2, 'd')
    cv.hline(6, 13, 6, 'g'); cv.hline(6, 13, 8, 'j')
    cv.p(8, 5, 'h')
    return out(cv)


@weapon('TOOTHBRUSH')
def _():
    cv = Canvas()
    cv.poly([(9, 5), (11, 5), (11, 19), (9, 19)], 'o')
    cv.vline(9, 5, 19, 'p')
    cv.rect(10, 0, 11, 5, 'p')
    for y in range(0, 6):
        cv.p(12, y, '5'); cv.p(13, y, '5' if y % 2 else '4')
    cv.rect(9, 15, 11, 18, 'n')
    return out(cv)


@weapon('LEEK')
def _():
    cv = Canvas()
    cv.rect(9, 9, 11, 18, '5'); cv.vline(11, 9, 18, '4')
    cv.hline(9, 11, 19, 'h'); cv.p(8, 20, '8'); cv.p(10, 20, '8'); cv.p(12, 20, '8')
    cv.poly([(9, 9), (11.5, 9), (14, 0), (12, 0)], 'j')
    cv.poly([(8.5, 9), (10.5, 9), (7, 1), (5.5, 2)], 'k')
    cv.poly([(9.5, 9), (10.5, 9), (10.5, 2), (9.5, 2)], 'l')
    return out(cv, 'i')


@weapon('BOUQUET')
def _():
    cv = Canvas()
    cv.poly([(7.5, 10), (12.5, 10), (11, 19), (9, 19)], 'j')
    cv.poly([(7, 11), (13, 11), (11.5, 14), (8.5, 14)], '5')
    cv.p(10, 12, 't')
    for (x, y, c, d) in [(7, 6, 'c', 'd'), (12, 5, 't', 's'), (10, 3, 'g', 'h'), (8, 2, 's', 't'),
                         (13, 8, 'g', 'h'), (6, 9, 'k', 'l')]:
        cv.ell(x, y, 1.6, 1.6, c); cv.p(x, y, d)
    return out(cv)


@weapon('CROSS')
def _():
    cv = Canvas()
    cv.rect(9, 1, 11, 19, 'g'); cv.rect(5, 5, 15, 7, 'g')
    cv.vline(9, 1, 19, 'h'); cv.hline(5, 15, 5, 'h')
    cv.vline(11, 2, 19, 'f'); cv.hline(6, 15, 7, 'f'); cv.p(11, 5, 'g')
    cv.p(10, 6, 'c')
    return out(cv, 'e')


@weapon('SCROLL')
def _():
    cv = Canvas()
    cv.rect(8, 3, 12, 17, 'h'); cv.vline(12, 3, 17, '8')
    cv.rect(7, 1, 13, 2, '7'); cv.rect(7, 18, 13, 19, '7')
    cv.hline(8, 13, 1, '8'); cv.hline(8, 13, 18, '8')
    for y in (5, 7, 9, 11, 13):
        cv.hline(9, 11, y, '3')
    cv.rect(7, 9, 13, 10, 'c'); cv.hline(7, 13, 9, 'd')
    return out(cv)


@weapon('STICKBOM')
def _():
    cv = Canvas()
    cv.rect(8, 6, 12, 18, 'c'); cv.vline(8, 6, 18, 'd'); cv.vline(12, 6, 18, 'b')
    cv.rect(8, 9, 12, 10, 'h'); cv.rect(8, 14, 12, 15, 'h')
    cv.line(10, 5, 12, 2, '4'); cv.p(13, 1, 'g'); cv.p(14, 0, 'h'); cv.p(12, 0, 'f'); cv.p(14, 2, 'f')
    return out(cv)


@weapon('CANDY')
def _():
    cv = Canvas()
    for y in range(10, 20):
        cv.p(10, y, '5'); cv.p(9, y, '5')
    cv.vline(10, 10, 19, '4')
    cv.ell(9.5, 5, 5, 5, 't')
    cv.ring(9.5, 5, 3.2, 3.2, 'c', t=1.0)
    cv.ring(9.5, 5, 1.5, 1.5, '5', t=1.0)
    cv.p(7, 2, '5'); cv.p(6, 3, '5')
    return out(cv, 'b')


@weapon('STICKGLOVE')
def _():
    cv = Canvas()
    for y in range(8, 21):
        cv.p(10, y, '7'); cv.p(9, y, '8')
    cv.ell(10, 4, 4, 4, 'c'); cv.ell(8.5, 2.5, 1.5, 1.5, 'd')
    cv.rect(7, 7, 13, 9, '5'); cv.hline(7, 13, 9, '4')
    cv.ell(13.5, 5, 1.6, 2, 'c'); cv.p(13, 3, 'b')
    return out(cv)


@weapon('GLOVE')
def _():
    cv = Canvas()
    cv.ell(10, 8, 4.5, 5, '7'); cv.ell(8.5, 6, 2, 2.5, '8')
    cv.ell(14.2, 10, 1.8, 2.4, '7')
    cv.rect(7, 13, 13, 17, '6'); cv.hline(7, 13, 13, '5'); cv.hline(7, 13, 15, '5')
    cv.hline(8, 12, 5, '6') if False else None
    cv.line(8, 9, 12, 9, '6')
    return out(cv)


@weapon('IRONCLAW')
def _():
    cv = Canvas()
    cv.rect(7, 11, 13, 16, '3'); cv.hline(7, 13, 11, '4'); cv.vline(13, 12, 16, '2')
    for x in (8, 10, 12):
        cv.line(x, 10, x + 1, 2, '4'); cv.p(x + 1, 2, '5'); cv.p(x + 1, 1, '5')
    cv.rect(8, 17, 12, 19, '7')
    return out(cv)


@weapon('IRONKNUCKLE')
def _():
    cv = Canvas()
    cv.rect(5, 6, 15, 9, 'g')
    for x in (6, 9, 12):
        cv.rect(x, 7, x + 1, 8, '.')
    cv.hline(5, 15, 6, 'h'); cv.hline(6, 14, 9, 'f')
    cv.poly([(7, 9.5), (13, 9.5), (11.5, 15), (8.5, 15)], 'g')
    cv.rect(9, 11, 11, 13, '.')
    cv.vline(13, 10, 13, 'f')
    return out(cv, 'e')


@weapon('MAGICHAND')
def _():
    cv = Canvas()
    for y in range(10, 21):
        cv.p(10, y, 'q'); cv.p(9, y, 'r')
    cv.ell(10, 7, 3.2, 3, 's')
    for x in (7, 9, 11, 13):
        cv.vline(x, 2 + (1 if x in (7, 13) else 0), 6, 's')
    cv.p(6, 8, 's'); cv.p(5, 7, 's')
    for x in (7, 9, 11, 13):
        cv.p(x, 2 + (1 if x in (7, 13) else 0), '5')
    cv.p(15, 3, 'h'); cv.p(4, 3, 'h'); cv.p(16, 8, 'g')
    return out(cv, 'q')


@weapon('EYEBALL')
def _():
    cv = Canvas()
    cv.ell(10, 10, 6, 6, '5'); cv.ell(8, 8, 2, 1.6, '5')
    cv.ell(12, 10, 3, 3, 'n'); cv.ell(12.5, 10, 1.4, 1.4, '0')
    cv.p(11, 9, 'p'); cv.p(11, 8, '5')
    cv.line(4, 12, 7, 13, 'd'); cv.line(5, 7, 7, 8, 'd'); cv.line(8, 15, 9, 14, 'd')
    for y in range(21):
        for x in range(21):
            if cv.get(x, y) == '5' and (x - 10) ** 2 + (y - 10) ** 2 > 26 and y > 10:
                cv.p(x, y, '4')
    return out(cv, 'b')


# ----------------------------------------------------------------- spears


def spear_head(cv, cols=STEEL, top=0, h=5, w=3):
    for y in range(top, top + h):
        t = (y - top) / max(1, h - 1)
        ww = 1 + int(round((w - 1) * min(1, t * 1.6) * (1 if t < 0.75 else 0.7)))
        x0 = 10 - ww // 2
        for i in range(ww):
            cv.p(x0 + i, y, cols[0] if i < ww / 2 else cols[2])
        cv.p(10, y, cols[1])


@weapon('SPEAR')
def _():
    cv = Canvas()
    pole(cv, 5, 20, '7', '6')
    spear_head(cv, STEEL, 0, 6, 3)
    cv.hline(9, 11, 6, '3')
    return out(cv)


@weapon('PARTISAN')
def _():
    cv = Canvas()
    pole(cv, 6, 20, '7', '6')
    spear_head(cv, STEEL, 0, 7, 5)
    cv.line(7, 5, 6, 3, '4'); cv.line(13, 5, 14, 3, '4')
    cv.hline(8, 12, 7, 'g')
    cv.p(10, 8, 'c')
    return out(cv)


@weapon('BAMBOOSPEAR')
def _():
    cv = Canvas()
    for y in range(1, 21):
        cv.p(9, y, 'l'); cv.p(10, y, 'k'); cv.p(11, y, 'j')
    cv.p(9, 1, '.'); cv.p(10, 1, '.'); cv.p(9, 2, '.')
    cv.p(10, 2, 'h'); cv.p(11, 1, 'h')
    for y in (7, 13, 19):
        cv.hline(9, 11, y, 'i')
    return out(cv, 'i')


@weapon('FIREJAVELIN')
def _():
    cv = Canvas()
    pole(cv, 6, 20, 'e', '6')
    spear_head(cv, ('h', 'f', 'c'), 1, 6, 3)
    for x, y in [(8, 3), (12, 2), (10, 0), (7, 6), (13, 5)]:
        cv.p(x, y, 'f')
    return out(cv, 'b')


@weapon('ICESPEAR')
def _():
    cv = Canvas()
    for y in range(6, 21):
        cv.p(10, y, 'o'); cv.p(9, y, 'p')
    spear_head(cv, ('5', 'p', 'o'), 0, 7, 5)
    cv.p(7, 8, 'p'); cv.p(13, 9, 'p'); cv.p(10, 14, '5')
    return out(cv, 'm')


@weapon('EARTHNEEDLE')
def _():
    cv = Canvas()
    cv.poly([(10, 0), (12.5, 13), (11, 13), (11.5, 20.5), (8.5, 20.5), (9, 13), (7.5, 13)], '3')
    cv.poly([(10, 0), (10, 20.5), (8.5, 20.5), (9, 13), (7.5, 13)], '4')
    cv.line(10, 3, 11, 12, '2')
    cv.p(9, 6, '5')
    cv.rect(7, 13, 13, 14, '8'); cv.hline(7, 13, 13, 'a'); cv.p(10, 14, 'j')
    for y in (16, 18):
        cv.hline(9, 11, y, '7')
    return out(cv)


@weapon('THUNDERLANCE')
def _():
    cv = Canvas()
    cv.poly([(10, 0), (12.8, 13), (7.2, 13)], 'g')
    cv.poly([(10, 0), (10, 13), (7.2, 13)], 'h')
    cv.line(10, 3, 9, 6, '1'); cv.line(9, 6, 11, 7, '1'); cv.line(11, 7, 10, 11, '1')
    cv.rect(6, 13, 14, 14, 'f'); cv.hline(6, 14, 13, 'g')
    cv.rect(9, 15, 11, 20, '2'); cv.vline(9, 15, 20, '3'); cv.hline(9, 11, 17, 'n')
    cv.p(13, 3, 'o'); cv.p(14, 2, 'p'); cv.p(6, 6, 'o')
    return out(cv, 'e')


@weapon('DRILLLANCE')
def _():
    cv = Canvas()
    cv.poly([(10, 0), (14, 12), (6, 12)], '4')
    for y in range(2, 12, 2):
        cv.line(10 - y * 0.33, y, 10 + y * 0.33, y + 1.2, '2')
    cv.hline(6, 14, 12, '3')
    cv.rect(7, 13, 13, 14, 'g'); cv.rect(9, 15, 11, 19, '2')
    return out(cv)


@weapon('SQUIDSPEAR')
def _():
    cv = Canvas()
    pole(cv, 9, 20, '7', '6')
    cv.poly([(10, 0), (13, 4), (12.5, 8), (7.5, 8), (7, 4)], '5')
    cv.poly([(10, 0), (10, 8), (7.5, 8), (7, 4)], 'h')
    cv.p(9, 6, '0'); cv.p(11, 6, '0')
    for x in (7, 9, 11, 13):
        cv.vline(x, 9, 11, 't')
    return out(cv, 'd')


@weapon('FORK')
def _():
    cv = Canvas()
    for y in range(8, 20):
        cv.p(10, y, '4'); cv.p(9, y, '5')
    cv.rect(6, 6, 14, 8, '4'); cv.hline(6, 14, 6, '5')
    for x in (6, 8, 10, 12, 14):
        cv.vline(x, 0, 5, '4')
        cv.p(x, 0, '5')
    cv.rect(8, 15, 11, 19, '3')
    return out(cv)


@weapon('LONGINUF')
def _():
    cv = Canvas()
    for y in range(7, 21):
        cv.p(10, y, 'c'); cv.p(9, y, 'd'); cv.p(11, y, 'b')
    cv.poly([(8, 7), (12, 7), (13, 2), (12, 0)], 'c')
    cv.poly([(8, 7), (12, 7), (8, 0), (7, 2)], 'c')
    cv.vline(8, 1, 6, 'd')
    cv.rect(8, 6, 12, 7, 'b')
    cv.p(10, 2, '.'); cv.p(10, 3, '.'); cv.p(10, 4, '.'); cv.p(9, 1, '.'); cv.p(11, 1, '.')
    return out(cv, 'b')

# ----------------------------------------------------------------- rods


def rod(head, shaft=('8', '7'), top=7, bot=20):
    cv = Canvas()
    for y in range(top, bot + 1):
        cv.p(10, y, shaft[1]); cv.p(9, y, shaft[0])
    head(cv)
    return cv


def orb(cv, cx, cy, r, cols):
    cv.ell(cx, cy, r, r, cols[1])
    cv.ell(cx - r * 0.35, cy - r * 0.35, r * 0.45, r * 0.45, cols[0])
    cv.p(int(cx - r * 0.5), int(cy - r * 0.5), '5')


def prongs(cv, c, cy=6):
    cv.p(7, cy - 1, c); cv.p(7, cy, c); cv.p(8, cy + 1, c)
    cv.p(12, cy - 1, c); cv.p(12, cy, c); cv.p(11, cy + 1, c)


@weapon('WAND')
def _():
    cv = rod(lambda c: None, top=6, bot=18)
    for x, y in [(9, 2), (10, 2), (9, 3), (10, 3), (8, 3), (11, 3), (9, 4), (10, 4), (9, 1), (10, 1), (8, 5), (11, 5)]:
        cv.p(x, y, 'g')
    cv.p(9, 2, 'h')
    cv.p(10, 17, 'c'); cv.p(9, 17, 'c')
    return out(cv)


@weapon('FIREROD')
def _():
    cv = rod(lambda c: None, shaft=('e', '6'))
    prongs(cv, 'g', 5)
    orb(cv, 9.5, 4, 2.6, ('f', 'c'))
    cv.p(9, 0, 'f'); cv.p(11, 0, 'c'); cv.p(10, 1, 'f')
    return out(cv)


@weapon('AQUAROD')
def _():
    cv = rod(lambda c: None, shaft=('4', '3'))
    prongs(cv, '4', 5)
    orb(cv, 9.5, 4, 2.6, ('p', 'n'))
    cv.p(14, 2, 'o'); cv.p(5, 5, 'p')
    return out(cv)


@weapon('THUNDERROD')
def _():
    cv = rod(lambda c: None, shaft=('2', '1'))
    prongs(cv, '3', 5)
    orb(cv, 9.5, 4, 2.6, ('h', 'g'))
    cv.line(14, 0, 13, 2, 'g'); cv.line(13, 2, 15, 3, 'g'); cv.p(5, 1, 'h'); cv.p(4, 2, 'g')
    return out(cv)


@weapon('STONEROD')
def _():
    cv = rod(lambda c: None, shaft=('7', '6'))
    cv.ell(9.5, 4, 3.4, 3.2, '3'); cv.ell(8.5, 3, 1.5, 1.2, '4')
    cv.p(11, 5, '2'); cv.p(10, 2, '2')
    cv.line(8, 7, 11, 7, 'j'); cv.p(12, 8, 'j')
    return out(cv)


@weapon('LEAFROD')
def _():
    cv = rod(lambda c: None, shaft=('7', '6'), top=8)
    cv.poly([(10, 9), (6, 5), (7, 1), (10, 0), (13, 2), (13, 6)], 'j')
    cv.poly([(10, 9), (7, 5), (7.5, 1.5), (10, 0.5)], 'k')
    cv.line(10, 8, 10, 2, 'i'); cv.p(8, 5, 'i'); cv.p(12, 4, 'i')
    cv.p(8, 2, 'l')
    return out(cv, 'i')


@weapon('ELEMENTALROD')
def _():
    cv = rod(lambda c: None, shaft=('g', 'f'))
    cv.ring(9.5, 4.5, 4, 4, 'g', t=1.2)
    cv.ell(9.5, 1.5, 1.1, 1.1, 'c'); cv.ell(12.5, 4.5, 1.1, 1.1, 'o')
    cv.ell(9.5, 7.5, 1.1, 1.1, 'j'); cv.ell(6.5, 4.5, 1.1, 1.1, 'h')
    cv.p(9, 4, 's'); cv.p(10, 4, 's'); cv.p(9, 5, 'r'); cv.p(10, 5, 'r')
    return out(cv)


@weapon('HEALROD')
def _():
    cv = rod(lambda c: None, shaft=('5', '4'))
    cv.ell(7.8, 3, 2.2, 2.2, 't'); cv.ell(11.2, 3, 2.2, 2.2, 't')
    cv.poly([(5.6, 3.5), (13.4, 3.5), (9.5, 8)], 't')
    cv.p(7, 2, '5'); cv.p(10, 5, 'd'); cv.p(9, 5, 'd')
    cv.line(13, 7, 15, 5, 'g'); cv.line(6, 7, 4, 5, 'g')
    return out(cv, 'b')


@weapon('BLACKROD')
def _():
    cv = rod(lambda c: None, shaft=('2', '1'), top=6)
    cv.line(9, 6, 6, 2, '2'); cv.line(10, 6, 13, 2, '2'); cv.p(6, 1, '3'); cv.p(13, 1, '3')
    orb(cv, 9.5, 3, 2.2, ('s', 'r'))
    cv.p(9, 12, 'r'); cv.p(9, 16, 'r'); cv.hline(8, 11, 20, 'r')
    return out(cv)

# ----------------------------------------------------------------- thrown


def die(cols, pip, pips):
    cv = Canvas()
    cv.rect(5, 6, 15, 16, cols[1])
    cv.hline(5, 15, 6, cols[0]); cv.vline(5, 6, 16, cols[0])
    cv.hline(6, 15, 16, cols[2]); cv.vline(15, 7, 16, cols[2])
    for x, y in pips:
        cv.rect(x, y, x + 1, y + 1, pip)
    return cv


@weapon('DICE')
def _():
    return out(die(('5', '5', '4'), 'c', [(7, 8), (9, 10), (12, 13)]))


@weapon('BLACKDICE')
def _():
    return out(die(('3', '2', '1'), 'c', [(7, 8), (12, 8), (9, 10), (7, 13), (12, 13)]))


@weapon('CHEATDICE')
def _():
    cv = die(('h', 'g', 'f'), 'c', [])
    cv.rect(5, 6, 15, 17, 'g'); cv.hline(5, 15, 6, 'h'); cv.vline(5, 6, 17, 'h')
    cv.hline(6, 15, 17, 'f'); cv.vline(15, 7, 17, 'f')
    for x in (7, 12):
        for y in (8, 11, 14):
            cv.rect(x, y, x + 1, y + 1, 'c')
    cv.p(3, 4, '5'); cv.p(17, 4, 'h'); cv.p(2, 5, 'h'); cv.p(17, 16, '5')
    return out(cv, 'e')


@weapon('CARD')
def _():
    cv = Canvas()
    cv.rect(6, 4, 14, 16, '5'); cv.vline(14, 5, 16, '4'); cv.hline(7, 14, 16, '4')
    cv.p(7, 5, 'c'); cv.p(13, 15, 'c')
    cv.art(8, 8, ['cc.cc', 'ccccc', '.ccc.', '..c..'])
    cv.p(8, 8, 'd')
    return out(cv)


@weapon('SHURIKEN')
def _():
    cv = Canvas()
    cv.poly([(10, 2), (12, 8), (18, 10), (12, 12), (10, 18), (8, 12), (2, 10), (8, 8)], '3')
    cv.poly([(10, 2), (10, 10), (2, 10), (8, 8)], '4')
    cv.poly([(10, 2), (10, 6), (9, 8)], '5')
    cv.ell(10, 10, 1.2, 1.2, '0')
    return out(cv)


@weapon('FUMASHURIKEN')
def _():
    cv = Canvas()
    cv.poly([(10, 0), (13, 7), (20, 10), (13, 13), (10, 20), (7, 13), (0, 10), (7, 7)], '3')
    cv.poly([(10, 0), (10, 10), (0, 10), (7, 7)], '4')
    cv.ring(10, 10, 3.2, 3.2, 'c', t=1.2)
    cv.p(10, 10, '0'); cv.p(10, 1, '5'); cv.p(1, 10, '5')
    return out(cv)


@weapon('CHAKRAM')
def _():
    cv = Canvas()
    cv.ring(10, 10, 7, 7, '4', t=2.2)
    cv.ring(10, 10, 7, 7, '5', t=0.8)
    for x, y in [(10, 2), (18, 10), (10, 18), (2, 10)]:
        cv.p(x, y, 'g')
    cv.ring(10, 10, 4.8, 4.8, 'g', t=0.9)
    return out(cv)


@weapon('PISTOL')
def _():
    cv = Canvas()
    cv.art(7, 1, """
..g..
.343.
.343.
.343.
.343.
.343.
.343.
.343.
g777e
.7777e
..7g87
..g.787.
...g.787
......787
......7887
.......787
........7
""")
    return out(cv)


@weapon('STUNGUN')
def _():
    cv = Canvas()
    cv.art(6, 0, """
.o...o
.p4.4p
..444.
.ggggg
.g1g1g
.ggggg
.g111g
.ggggg
.gcggg
.ggggg1
..g1111
...1111
....111
....111
.....11
""")
    cv.p(5, 1, 'p'); cv.p(12, 1, 'p'); cv.p(8, 0, 'o')
    return out(cv)


ORDER = ['ZERO', 'CLUB', 'LONGSWORD', 'WAND', 'IRONHAMMER', 'DAGGER', 'SPEAR', 'BIGSWORD', 'FIREROD',
         'GLOVE', 'AXE', 'KATANA', 'SABER', 'BLOODSWORD', 'IRONCLAW', 'FRAIL', 'STONEROD', 'MARACAS',
         'STICK', 'BRANCH', 'ASSASSINKNIFE', 'AQUAROD', 'THUNDERROD', 'FLAMETONGUE', 'WATERSWORD',
         'EARTHBLADE', 'LIGHTSABER', 'FIREJAVELIN', 'ICESPEAR', 'EARTHNEEDLE', 'THUNDERLANCE',
         'ELEMENTALROD', 'DICE', 'BLACKSWORD', 'BLOODDAGGER', 'KUNAI', 'CARD', 'PISTOL', 'SYRINGE',
         'CANDY', 'LEAFROD', 'POLESWORD', 'PICKEL', 'CHAKRAM', 'VENOMSWORD', 'SCOOP', 'SHOVEL',
         'PARTISAN', 'RUYIJINGU', 'HALBERD', 'FORK', 'LONGINUF', 'SONICBLADE', 'ELECHAMMER',
         'STICKBOM', 'PUMPKINHAMMER', 'SHURIKEN', 'CACTUSHAMMER', 'DRAGONWING', 'TOOTHBRUSH',
         'STUNKNIFE', 'POISONKNIFE', 'HEATKNIFE', 'SLIMEBLADE', 'KOTETSU', 'RAPIER', 'LEEK',
         'PICOHAMMER', 'SCROLL', 'HEALROD', 'STUNGUN', 'BOUQUET', 'CROSS', 'STICKGLOVE',
         'MEGATONHAMMER', 'BUSTERSWORD', 'SAW', 'EXCALIBUR', 'EXCALIBOO', 'TACHI', 'BROADSWORD',
         'CUTLASS', 'DEFENDER', 'SICKLE', 'DEATHSCYTHE', 'WOODHAMMER', 'DEVILHAMMER', 'NEEDLEHAMMER',
         'STONEAXE', 'SILVERAXE', 'GOLDAXE', 'HEAVYAXE', 'BUTTERFLYEDGE', 'IRONKNUCKLE',
         'BAMBOOSPEAR', 'SQUIDSPEAR', 'MAGICHAND', 'EYEBALL', 'FUMASHURIKEN', 'BLACKDICE',
         'CHEATDICE', 'BLACKROD', 'DRILLLANCE', 'STAFF']


def main():
    blocks = []
    missing = []
    for n in ORDER[1:]:
        if n not in W:
            missing.append(n)
            continue
        cv = W[n]()
        assert not cv.empty(), n
        blocks.append((n, cv))
    if missing:
        print('missing:', ' '.join(missing))
    here = os.path.dirname(os.path.abspath(__file__))
    write_sheet(os.path.join(here, 'weapons.pix'), blocks,
                header='Weapons, one cell per weapon id, drawn upright (grip near (10, 15)).\n'
                       'Generated by weapons.py (edit that, then run it).')


if __name__ == '__main__':
    main()
