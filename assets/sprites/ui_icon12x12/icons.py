#!/usr/bin/env python3
"""Small icons of the interface kit, 12 x 12. Writes ui_icon12x12/icons.pix.
Cell names: presentation/UiKit.h; what each cell is: ../README.md.

Shapes are drawn with ramp letters (W white, S stone, G gold, R red, N green, B blue,
T brown, V violet, P glass, K dark grey); shade() turns each letter into its three-step ramp
with the light from the top-left, and the ink outline goes round the whole shape. Parts that
overlap (a knob on its track, a cross over a speaker) are drawn as layers, each with its own
outline, so an ink line separates them."""
import math
import os
import sys
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'body21x21'))
from pixgen import Canvas, T, write_sheet

N = 12
RAMPS = {
    'W': ('5', '4', '3'), 'S': ('4', '3', '2'), 'G': ('h', 'g', 'f'), 'R': ('d', 'c', 'b'),
    'N': ('l', 'k', 'j'), 'B': ('o', 'n', 'm'), 'T': ('8', '7', '6'), 'V': ('s', 'r', 'q'),
    'P': ('p', 'o', 'n'), 'K': ('3', '2', '1'), 'E': ('f', 'e', '6'),
}


def grid(rows):
    cv = Canvas(N, N)
    cv.art(0, 0, rows)
    return cv


def shade(cv):
    g = [r[:] for r in cv.g]
    for y in range(N):
        for x in range(N):
            k = g[y][x]
            if k not in RAMPS:
                continue
            hi, mid, lo = RAMPS[k]
            at = lambda xx, yy: g[yy][xx] if 0 <= xx < N and 0 <= yy < N else T
            lit = at(x, y - 1) != k or at(x - 1, y) != k
            dark = at(x, y + 1) != k or at(x + 1, y) != k
            if lit and dark:
                key = hi if at(x, y - 1) != k and at(x, y + 1) == k else (lo if at(x, y - 1) == k else mid)
            elif lit:
                key = hi
            elif dark:
                key = lo
            else:
                key = mid
            cv.g[y][x] = key
    return cv


def icon(rows):
    return shade(grid(rows)).outline('0')


def over(base, top):
    base.paste(top)
    return base


def disc(cx, cy, r, key):
    cv = Canvas(N, N)
    for y in range(N):
        for x in range(N):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                cv.p(x, y, key)
    return cv


# ---------------------------------------------------------------- the shapes

CLOSE = """
............
.WW......WW.
.WWW....WWW.
..WWW..WWW..
...WWWWWW...
....WWWW....
....WWWW....
...WWWWWW...
..WWW..WWW..
.WWW....WWW.
.WW......WW.
............
"""

ARROW_RIGHT = """
............
......W.....
......WW....
......WWW...
.WWWWWWWWW..
.WWWWWWWWWW.
.WWWWWWWWWW.
.WWWWWWWWW..
......WWW...
......WW....
......W.....
............
"""

PLUS = """
............
....WWWW....
....WWWW....
....WWWW....
.WWWWWWWWWW.
.WWWWWWWWWW.
.WWWWWWWWWW.
.WWWWWWWWWW.
....WWWW....
....WWWW....
....WWWW....
............
"""

MINUS = """
............
............
............
............
.WWWWWWWWWW.
.WWWWWWWWWW.
.WWWWWWWWWW.
.WWWWWWWWWW.
............
............
............
............
"""

CHECK = """
............
.........NN.
........NNN.
.......NNN..
.NN...NNN...
.NNN.NNN....
..NNNNNN....
...NNNN.....
....NN......
............
............
............
"""

CHECKBOX = """
............
.0000000000.
.0111111130.
.0122222240.
.0122222240.
.0122222240.
.0122222240.
.0122222240.
.0122222240.
.0344444440.
.0000000000.
............
"""

SLIDER_TRACK = """
............
............
............
............
.0000000000.
011111111110
022222222220
.0000000000.
.3333333333.
............
............
............
"""

SPEAKER = """
............
............
....W.......
...WW.......
.WWWW.......
.WWWW.......
.WWWW.......
.WWWW.......
...WW.......
....W.......
............
............
"""

WAVES = """
............
............
............
........W...
.........W..
......W..W..
......W..W..
.........W..
........W...
............
............
............
"""

SMALL_CROSS = """
............
............
............
............
......RR.RR.
.......RRR..
........R...
.......RRR..
......RR.RR.
............
............
............
"""

MUSIC = """
............
.....WWWWWW.
.....WWWWWW.
.....W....W.
.....W....W.
.....W....W.
.....W..WWW.
..WWWW.WWWW.
.WWWWW.WWW..
.WWWW.......
..WW........
............
"""

SLASH = """
............
..........R.
.........RR.
........RR..
.......RR...
......RR....
.....RR.....
....RR......
...RR.......
..RR........
.RR.........
............
"""

SAVE = """
............
.BBBBBBBBB..
.BB44441BBB.
.BB44441BBB.
.BB44441BBB.
.BBBBBBBBBB.
.BB555555BB.
.BB533335BB.
.BB555555BB.
.BB533335BB.
.BBBBBBBBBB.
............
"""

BOOK = """
............
..RRRRRRRR..
.RRRRRRRRR..
.RRRRGGRRR..
.RRRGGGGRR..
.RRRRGGRRR..
.RRRRRRRRR..
.RRRRRRRRR..
.RRRRRRRRR..
.R55555555..
.RRRRRRRRR..
............
"""

FLAG_POLE = """
............
.T..........
.T..........
.T..........
.T..........
.T..........
.T..........
.T..........
.T..........
.T..........
.T..........
............
"""

FLAG_CLOTH = """
............
...WWW......
...WWWWW..W.
...WWWWWWWW.
...WWWWWWWW.
...WWWWWWWW.
...W..WWWWW.
.........W..
............
............
............
............
"""

BAG_NECK = """
............
...EE..EE...
....EEEE....
.....EE.....
............
............
............
............
............
............
............
............
"""

BAG_BODY = """
............
............
............
............
...TTTTTT...
..TTTTTTTT..
.TTTTTTTTTT.
.TTTTTTTTTT.
.TTTTTTTTTT.
.TTTTTTTTTT.
..TTTTTTTT..
............
"""

CROWN = """
............
............
.G...GG...G.
.GG..GG..GG.
.GGG.GG.GGG.
.GGGGGGGGGG.
.GGGGGGGGGG.
.GGGGGGGGGG.
.GGGGGGGGGG.
.GGGGGGGGGG.
............
............
"""

SKULL = """
............
...WWWWWW...
..WWWWWWWW..
.WWWWWWWWWW.
.WWWWWWWWWW.
.WW00WW00WW.
.WW00WW00WW.
.WWWW00WWWW.
..WWWWWWWW..
...W0WW0W...
...WWWWWW...
............
"""

HOURGLASS_FRAME = """
............
.TTTTTTTTTT.
............
............
............
............
............
............
............
............
.TTTTTTTTTT.
............
"""

HOURGLASS_GLASS = """
............
............
..PPPPPPPP..
..PGGGGGGP..
...PGGGGP...
....PGGP....
....PPGP....
...PPPGPP...
..PPPGGGPP..
..PGGGGGGP..
............
............
"""

HAND = """
............
...WW.......
...WW.......
...WW.......
...WWWWWW...
.WWWWWWWWW..
.WWWWWWWWW..
.WWWWWWWWW..
..WWWWWWWW..
...WWWWWW...
...WWWWWW...
............
"""

LOCK_SHACKLE = """
............
....WWWW....
...WW..WW...
...WW..WW...
...WW..WW...
............
............
............
............
............
............
............
"""

LOCK_BODY = """
............
............
............
............
............
..GGGGGGGG..
..GGGGGGGG..
..GGG00GGG..
..GGG00GGG..
..GGGGGGGG..
..GGGGGGGG..
............
"""

SHARE = """
............
.......W....
.......WW...
...WWWWWWW..
..WWWWWWWWW.
.WWWWWWWWW..
.WWW...WW...
.WW....W....
.WW.........
.WW.........
............
............
"""

HELP = """
............
...WWWWW....
..WWWWWWW...
..WW...WWW..
.......WWW..
......WWW...
.....WWW....
.....WW.....
............
.....WW.....
.....WW.....
............
"""


def rot_cw(cv):
    return cv.copy().rot90cw()


def arrow(direction):
    cv = grid(ARROW_RIGHT)
    if direction == 'left':
        cv.flipx()
    elif direction == 'down':
        cv.rot90cw()
    elif direction == 'up':
        cv.rot90cw().rot90cw().rot90cw()
    return shade(cv).outline('0')


def switch(on):
    # a rounded track with the knob at one end: green and right when on, grey and left when off
    cv = Canvas(N, N)
    track = 'N' if on else 'K'
    cv.rect(1, 4, 10, 7, track)
    cv.rect(2, 3, 9, 8, track)
    shade(cv)
    kx = 6 if on else 2
    knob = shade(grid([''] * 3 + ['.' * kx + row for row in ('.WW.', 'WWWW', 'WWWW', 'WWWW', 'WWWW', '.WW.')]))
    for y in range(N):
        for x in range(N):
            if knob.g[y][x] != T:
                cv.p(x, y, knob.g[y][x])
    # a dark notch where the knob meets the track
    side = kx - 1 if on else kx + 4
    cv.vline(side, 4, 7, '0')
    return cv.outline('0')


def slider_knob():
    cv = shade(disc(5.5, 5.5, 4.6, 'G')).outline('0')
    cv.p(4, 3, '5')
    return cv


def speaker(extra, separate=True):
    base = icon(SPEAKER)
    return over(base, icon(extra))


def gear():
    cv = Canvas(N, N)
    for y in range(N):
        for x in range(N):
            dx, dy = x - 5.5, y - 5.5
            r = math.hypot(dx, dy)
            a = (math.degrees(math.atan2(dy, dx)) + 22.5) % 45.0
            tooth = abs(a - 22.5) < 11 and r <= 5.4
            if (r <= 3.6 or tooth) and r > 1.5:
                cv.p(x, y, 'W')
    return shade(cv).outline('0')


def door():
    frame = Canvas(N, N)
    frame.rect(1, 2, 10, 10, 'S')
    frame.rect(2, 1, 9, 1, 'S')
    shade(frame)
    frame.rect(3, 3, 8, 10, T)
    frame.outline('0')
    leaf = Canvas(N, N)
    leaf.rect(4, 4, 7, 10, 'T')
    shade(leaf)
    leaf.vline(5, 5, 10, '6')
    leaf.p(7, 7, 'g')
    return over(frame, leaf.outline('0'))


def warp():
    cv = Canvas(N, N)
    for y in range(N):
        for x in range(N):
            dx, dy = (x - 5.5) / 4.8, (y - 5.5) / 4.8
            r = math.hypot(dx, dy)
            if r > 1:
                continue
            a = math.degrees(math.atan2(dy, dx))
            # two spiral arms turning inwards
            arm = (a + r * 260) % 180 < 70
            key = 's' if arm else 'r'
            if r < 0.3:
                key = 'q'
            if r > 0.82:
                key = 'q' if y > x + 1 else 'r'
            cv.p(x, y, key)
    cv.outline('0')
    cv.p(3, 3, '5')
    return cv


def bag():
    body = shade(grid(BAG_BODY))
    coin = shade(disc(5.5, 7.5, 1.8, 'G'))
    body.paste(coin)
    body.outline('0')
    neck = shade(grid(BAG_NECK)).outline('0')
    return over(body, neck)


def crown():
    cv = shade(grid(CROWN))
    cv.p(3, 7, 'c')
    cv.p(5, 7, 'o')
    cv.p(6, 7, 'n')
    cv.p(8, 7, 'c')
    cv.hline(1, 10, 9, 'f')
    return cv.outline('0')


def skull():
    return icon(SKULL)


def hourglass():
    glass = icon(HOURGLASS_GLASS)
    return over(glass, icon(HOURGLASS_FRAME))


def hand():
    cv = shade(grid(HAND))
    # the folded fingers
    cv.vline(5, 5, 6, '3')
    cv.vline(7, 5, 6, '3')
    return cv.outline('0')


def lock():
    body = icon(LOCK_BODY)
    return over(body, icon(LOCK_SHACKLE))


def star():
    pts = []
    for i in range(10):
        r = 5.6 if i % 2 == 0 else 2.4
        a = math.radians(-90 + 36 * i)
        pts.append((6.0 + r * math.cos(a), 6.3 + r * math.sin(a)))
    cv = Canvas(N, N)
    cv.poly(pts, 'G')
    shade(cv).outline('0')
    return cv


def music_off():
    return over(icon(MUSIC), icon(SLASH))


ICONS = [
    ('ICON_CLOSE', lambda: icon(CLOSE)),
    ('ICON_ARROW_LEFT', lambda: arrow('left')),
    ('ICON_ARROW_RIGHT', lambda: arrow('right')),
    ('ICON_ARROW_UP', lambda: arrow('up')),
    ('ICON_ARROW_DOWN', lambda: arrow('down')),
    ('ICON_PLUS', lambda: icon(PLUS)),
    ('ICON_MINUS', lambda: icon(MINUS)),
    ('ICON_CHECK', lambda: icon(CHECK)),
    ('ICON_CHECKBOX', lambda: grid(CHECKBOX)),
    ('ICON_SWITCH_ON', lambda: switch(True)),
    ('ICON_SWITCH_OFF', lambda: switch(False)),
    ('ICON_SLIDER_TRACK', lambda: grid(SLIDER_TRACK)),
    ('ICON_SLIDER_KNOB', slider_knob),
    ('ICON_SOUND_ON', lambda: speaker(WAVES)),
    ('ICON_SOUND_OFF', lambda: speaker(SMALL_CROSS)),
    ('ICON_MUSIC', lambda: icon(MUSIC)),
    ('ICON_GEAR', gear),
    ('ICON_DOOR', door),
    ('ICON_SAVE', lambda: icon(SAVE)),
    ('ICON_BOOK', lambda: icon(BOOK)),
    ('ICON_FLAG', lambda: over(icon(FLAG_POLE), icon(FLAG_CLOTH))),
    ('ICON_WARP', warp),
    ('ICON_BAG', bag),
    ('ICON_CROWN', crown),
    ('ICON_SKULL', skull),
    ('ICON_HOURGLASS', hourglass),
    ('ICON_HAND', hand),
    ('ICON_LOCK', lock),
    ('ICON_STAR', star),
    ('ICON_SHARE', lambda: icon(SHARE)),
    ('ICON_HELP', lambda: icon(HELP)),
    ('ICON_MUSIC_OFF', music_off),
]


def main():
    write_sheet(os.path.join(HERE, 'icons.pix'), [(k, f()) for k, f in ICONS],
                header='Interface icons, see ../README.md. Generated by ui_icon12x12/icons.py.')


if __name__ == '__main__':
    main()
