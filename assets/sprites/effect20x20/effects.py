#!/usr/bin/env python3
"""Battle effects, three frames each (frame 0 first). Writes effects.pix.

The game tints effects (impacts in the element colours, the recovery light in
green, the suck light in its option colour), so everything but the poison
bubbles and the stun stars is drawn in white and light greys. Effects face
right and are centred on (10, 10); the press blow sits on the bottom row
because it is played on the ground."""
import os, sys, math
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'body21x21'))
from pixgen import Canvas, write_sheet

N = 20
E = {}


def eff(name):
    def deco(fn):
        E[name] = fn
        return fn
    return deco


def C():
    return Canvas(N, N)


def streak(cv, x0, y0, x1, y1, core='5', edge='4', w=2.0, taper=True):
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        ww = w * (math.sin(t * math.pi) if taper else 1.0)
        if ww >= 1.2:
            cv.ell(x, y, ww / 2 + 0.3, ww / 2 + 0.3, edge)
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        if not taper or 0.12 < t < 0.88:
            cv.p(round(x), round(y), core)


def star(cv, cx, cy, r, c='5', c2='4', rays=4, inner=0.35):
    pts = []
    for k in range(rays * 2):
        a = math.pi * k / rays - math.pi / 2
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + 0.5 + rr * math.cos(a), cy + 0.5 + rr * math.sin(a)))
    cv.poly(pts, c2)
    cv.p(cx, cy, c)
    for k in range(rays):
        a = 2 * math.pi * k / rays - math.pi / 2
        for d in range(1, int(r * 0.7)):
            cv.p(round(cx + d * math.cos(a)), round(cy + d * math.sin(a)), c)


def burst(cv, cx, cy, r0, r1, rays=8, c='5', phase=0.0):
    for k in range(rays):
        a = 2 * math.pi * k / rays + phase
        cv.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a), cy + r1 * math.sin(a), c)


@eff('STRAIGHT_SLASH')
def _(f):
    cv = C()
    if f == 0:
        streak(cv, 15, 3, 10, 9, 'h', '5', 2.5)
    elif f == 1:
        streak(cv, 17, 1, 3, 17, '5', 'h', 3.5)
        streak(cv, 16, 1, 3, 15, '5', '5', 1.5)
    else:
        streak(cv, 16, 2, 3, 17, '4', 'p', 1.6)
        for x, y in [(6, 12), (12, 6)]:
            cv.p(x, y, '.')
    return cv


@eff('CURVE_SLASH')
def _(f):
    cv = C()
    a0, a1 = -100, [-20, 80, 95][f]
    w = [2.2, 3.4, 1.6][f]
    col = [('h', '5'), ('5', 'h'), ('4', 'p')][f]
    for d in range(a0, a1, 4):
        a = math.radians(d)
        t = (d - a0) / (a1 - a0)
        ww = w * math.sin(t * math.pi) + 0.5
        x, y = 9 + 7.5 * math.cos(a), 10 + 7.5 * math.sin(a)
        cv.ell(x, y, ww / 2, ww / 2, col[1])
    for d in range(a0 + 10, a1 - 10, 3):
        a = math.radians(d)
        cv.p(round(9 + 7.5 * math.cos(a)), round(10 + 7.5 * math.sin(a)), col[0])
    return cv


@eff('SIDE_SLASH')
def _(f):
    cv = C()
    if f == 0:
        streak(cv, 8, 10, 18, 10, 'h', '5', 2.5)
    elif f == 1:
        streak(cv, 0, 11, 19, 9, '5', 'h', 3.5)
    else:
        streak(cv, 0, 11, 19, 9, '4', 'p', 1.5)
        cv.p(5, 11, '.'); cv.p(13, 9, '.')
    return cv


@eff('SMALL_STING')
def _(f):
    cv = C()
    if f == 0:
        star(cv, 10, 10, 3, '5', 'h')
    elif f == 1:
        star(cv, 10, 10, 6, '5', 'h')
        streak(cv, 1, 10, 8, 10, '5', 'p', 1.5)
    else:
        burst(cv, 10, 10, 4, 6, 4, '4', math.pi / 4)
        cv.p(10, 10, '5')
    return cv


@eff('BIG_STING')
def _(f):
    cv = C()
    if f == 0:
        streak(cv, 0, 10, 12, 10, '5', 'h', 3, taper=True)
    elif f == 1:
        streak(cv, 0, 10, 16, 10, '5', 'h', 4)
        star(cv, 15, 10, 5, '5', 'h')
        cv.line(2, 6, 10, 8, 'p'); cv.line(2, 14, 10, 12, 'p')
    else:
        star(cv, 16, 10, 3, '5', '4')
        burst(cv, 16, 10, 3, 5, 8, 'p')
        cv.line(3, 10, 9, 10, '4')
    return cv


def blow(f, big):
    cv = C()
    s = 1.6 if big else 1.0
    if f == 0:
        cv.ell(10, 10, 3 * s, 3 * s, 'h'); cv.ell(10, 10, 1.8 * s, 1.8 * s, '5')
    elif f == 1:
        star(cv, 10, 10, 6 * s if big else 6, '5', 'h', rays=8 if big else 6, inner=0.5)
        cv.ell(10, 10, 2 * s, 2 * s, '5')
        if big:
            burst(cv, 10, 10, 8, 9.5, 8, '4', math.pi / 8)
    else:
        for k in range(8 if big else 6):
            a = 2 * math.pi * k / (8 if big else 6) + 0.3
            r = (7.5 if big else 5.5)
            cv.ell(10 + r * math.cos(a), 10 + r * math.sin(a), 1 * s, 1 * s, '4')
            cv.p(round(10 + r * math.cos(a)), round(10 + r * math.sin(a)), '5')
    return cv


@eff('SMALL_BLOW')
def _(f):
    return blow(f, False)


@eff('BIG_BLOW')
def _(f):
    return blow(f, True)


@eff('PRESS_BLOW')
def _(f):
    cv = C()
    if f == 0:
        cv.ell(10, 19, 4, 3, 'h'); cv.ell(10, 19, 2.5, 1.8, '5')
    elif f == 1:
        cv.ell(10, 19, 9.5, 3.5, 'h'); cv.ell(10, 19, 6, 2, '5')
        for x in (2, 6, 14, 18):
            cv.line(10 + (x - 10) * 0.5, 15, x, 10, '5')
        cv.line(10, 14, 10, 8, '5')
    else:
        for cx in (2.5, 7, 13, 17.5):
            cv.ell(cx, 18, 2.2, 1.8, '4'); cv.p(round(cx), 17, '5')
        cv.hline(0, 19, 19, 'p')
    return cv


@eff('MAGIC_LIGHT')
def _(f):
    cv = C()
    if f == 0:
        star(cv, 10, 10, 4, '5', 'h')
    elif f == 1:
        cv.ell(10, 10, 5, 5, 'p')
        star(cv, 10, 10, 9, '5', 'h', inner=0.22)
        cv.ell(10, 10, 2, 2, '5')
    else:
        for x, y, r in [(5, 5, 2), (15, 6, 3), (6, 15, 3), (14, 14, 2), (10, 10, 2)]:
            star(cv, x, y, r, '5', '4')
    return cv


@eff('MAGIC_DARK')
def _(f):
    cv = C()
    rot = f * 0.6
    cv.ring(10, 10, 7 - f, 7 - f, '4', t=1.0)
    for k in range(6):
        a = 2 * math.pi * k / 6 + rot
        for d in range(0, 5):
            aa = a + d * 0.35
            rr = 8 - d * 1.5
            cv.p(round(10 + rr * math.cos(aa)), round(10 + rr * math.sin(aa)), '3' if d < 2 else '4')
    cv.ell(10, 10, 2 + f * 0.6, 2 + f * 0.6, '2')
    cv.p(10, 10, '5')
    return cv


@eff('MAGIC_ALL')
def _(f):
    cv = C()
    base = [17, 13, 9][f]
    cv.ell(10, 18, 7, 1.8, '4' if f < 2 else 'p')
    for x, dy, r in [(4, 0, 2), (10, -3, 3), (16, 1, 2), (7, 4, 1.5), (13, 5, 1.5)]:
        y = base + dy
        if 1 <= y <= 19:
            star(cv, x, y, r + (1 if f == 1 else 0), '5', 'h')
    for x in (6, 10, 14):
        cv.vline(x, base + 2, 18, 'p')
    return cv


@eff('POISON')
def _(f):
    cv = C()
    spots = [[(7, 15, 2.5), (13, 13, 2), (10, 9, 1.5)],
             [(6, 12, 3), (13, 9, 2.5), (9, 5, 2), (14, 16, 1.5)],
             [(7, 7, 3), (13, 4, 2.5), (5, 14, 1.5), (12, 12, 2)]][f]
    for x, y, r in spots:
        cv.ell(x, y, r + 0.6, r + 0.6, 'q')
        cv.ell(x, y, r, r, 'r')
        cv.ell(x - 0.4, y - 0.4, r * 0.6, r * 0.6, 's')
        cv.p(round(x - r * 0.5), round(y - r * 0.5), '5')
    if f == 1:
        cv.ell(10, 18, 4, 1.5, 'k'); cv.p(9, 18, 'l')
    return cv


STAR = ["..5..", ".5h5.", "5hhh5", ".5h5.", "5...5"]


@eff('STUN')
def _(f):
    cv = C()
    cv.ring(10, 8, 8, 3, 'g', t=0.6)
    for k in range(3):
        a = 2 * math.pi * (k / 3 + f / 9)
        x, y = 10 + 7.5 * math.cos(a), 8 + 3 * math.sin(a)
        cv.art(round(x) - 2, round(y) - 2, STAR, {'h': 'g'})
    return cv


@eff('NEEDLE')
def _(f):
    cv = C()
    off = [0, 4, 8][f]
    for y, x0, ln in [(5, 0, 6), (9, 3, 7), (13, 1, 6), (16, 4, 5)]:
        x = x0 + off
        cv.line(x, y, min(19, x + ln), y, '5')
        cv.p(min(19, x + ln), y, '5')
        cv.p(x, y, '4'); cv.p(x + 1, y, '4')
    return cv


@eff('BITE')
def _(f):
    cv = C()
    gap = [6, 3, 0][f]
    for row, sign in ((10 - gap - 1, -1), (10 + gap, 1)):
        for k in range(4):
            x0 = 3 + k * 4
            if sign < 0:
                cv.poly([(x0, row - 1.5), (x0 + 4, row - 1.5), (x0 + 2, row + 2.5)], '5')
            else:
                cv.poly([(x0, row + 1.5), (x0 + 4, row + 1.5), (x0 + 2, row - 2.5)], '5')
        cv.hline(3, 18, row - 2 if sign < 0 else row + 2, '4')
    if f == 2:
        burst(cv, 10, 10, 6, 9, 6, 'h')
    return cv


@eff('IMPACT')
def _(f):
    cv = C()
    if f == 0:
        cv.ell(10, 10, 4, 4, '4'); cv.ell(10, 10, 2.5, 2.5, '5')
    elif f == 1:
        cv.ring(10, 10, 7, 7, '5', t=2.2)
        burst(cv, 10, 10, 7.5, 9.5, 8, '4')
        cv.ell(10, 10, 2, 2, '4')
    else:
        cv.ring(10, 10, 9, 9, '4', t=1.0)
        for k in range(0, 360, 60):
            a = math.radians(k + 15)
            cv.p(round(10 + 9 * math.cos(a)), round(10 + 9 * math.sin(a)), '.')
    return cv


@eff('SLASH_LINE')
def _(f):
    cv = C()
    if f == 0:
        streak(cv, 0, 10, 19, 10, '5', 'h', 2.4)
    else:
        streak(cv, 2, 10, 17, 10, '4', 'p', 1.4)
    return cv


ORDER = ['STRAIGHT_SLASH', 'CURVE_SLASH', 'SIDE_SLASH', 'SMALL_STING', 'BIG_STING', 'SMALL_BLOW',
         'BIG_BLOW', 'PRESS_BLOW', 'MAGIC_LIGHT', 'MAGIC_DARK', 'MAGIC_ALL', 'POISON', 'STUN',
         'NEEDLE', 'BITE', 'IMPACT', 'SLASH_LINE']


def main():
    blocks = []
    for n in ORDER:
        for f in range(3):
            cv = E[n](f)
            assert not cv.empty(), (n, f)
            blocks.append(('%s %d' % (n, f), cv))
    here = os.path.dirname(os.path.abspath(__file__))
    write_sheet(os.path.join(here, 'effects.pix'), blocks,
                header='Battle effects, three frames each.\nGenerated by effects.py (edit that, then run it).')


if __name__ == '__main__':
    main()
