#!/usr/bin/env python3
"""The title logos: "BRAMBLEFLIT" (cell 0) and "ブランブルフリット" (cell 1) in chunky gold
letters with a dark extrusion, a thorny bramble vine weaving behind them with leaves and
blackberries. Writes ui_logo160x40/logo.pix.

The Latin letters come from a 7-row block font whose units are 3 x 3 pixels; the katakana are
drawn with a 3 x 3 pen along a few strokes each, 21 pixels tall like the Latin letters. Both
have their outer corners rounded off and a gold face lit from the top-left."""
import math
import os
import sys
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'body21x21'))
from pixgen import Canvas, T, write_sheet

W, H = 160, 40
UNIT = 3
PEN = 3          # the katakana pen: a square this many pixels across
GAP = 2          # pixels between letters (before the outline)
TOP = 7          # first row of the letter faces
DEPTH = 2        # rows of extrusion under the faces

FONT = {
    'B': ["XXX.", "X..X", "X..X", "XXX.", "X..X", "X..X", "XXX."],
    'R': ["XXX.", "X..X", "X..X", "XXX.", "X.X.", "X..X", "X..X"],
    'A': [".XX.", "X..X", "X..X", "XXXX", "X..X", "X..X", "X..X"],
    'M': ["X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"],
    'L': ["X..", "X..", "X..", "X..", "X..", "X..", "XXX"],
    'E': ["XXX", "X..", "X..", "XX.", "X..", "X..", "XXX"],
    'F': ["XXX", "X..", "X..", "XX.", "X..", "X..", "X.."],
    'I': ["X", "X", "X", "X", "X", "X", "X"],
    'T': ["XXX", ".X.", ".X.", ".X.", ".X.", ".X.", ".X."],
}
WORD = "BRAMBLEFLIT"


# The katakana: (width of the box, pen strokes). A stroke is a polyline of pen positions, the
# pen being a 3 x 3 square whose top-left pixel sits on the point; y runs 0..18 in the 21-row box.
KANA = {
    'フ': (14, [[(0, 0), (11, 0), (11, 4), (10, 8), (8, 12), (5, 15), (1, 18)]]),
    'ラ': (14, [[(2, 0), (9, 0)],
                [(0, 7), (11, 7), (11, 10), (9, 14), (6, 16), (1, 18)]]),
    'ン': (14, [[(0, 1), (3, 4)],
                [(0, 18), (5, 15), (9, 10), (11, 5)]]),
    'ル': (14, [[(2, 0), (2, 10), (0, 18)],
                [(7, 0), (7, 17), (11, 13)]]),
    'リ': (14, [[(0, 1), (0, 12)],
                [(10, 0), (10, 10), (8, 15), (4, 18)]]),
    'ッ': (13, [[(0, 10), (1, 13)], [(5, 9), (6, 12)],
                [(10, 9), (10, 12), (8, 15), (4, 18)]]),
    'ト': (12, [[(0, 0), (0, 18)], [(3, 7), (9, 11)]]),
}
# The voicing marks (゛) of ブ: two short ticks above the right end of the top bar, each its own
# outlined piece so that they read as two marks; pixel lists relative to the box.
DAKUTEN = [
    [(10, -7), (11, -7), (10, -6), (11, -6), (11, -5), (12, -5), (11, -4), (12, -4)],
    [(15, -7), (16, -7), (15, -6), (16, -6), (16, -5), (17, -5), (16, -4), (17, -4)],
]
KANA['ブ'] = (KANA['フ'][0], KANA['フ'][1], DAKUTEN)
KANA_WORD = "ブランブルフリット"
KANA_TOP = 9     # the katakana sit a little lower to leave room for the voicing marks


def round_corners(m):
    # round off the outer corners: a pixel with empty neighbours on two touching sides goes
    rounded = set(m)
    for (x, y) in m:
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            if (x + dx, y) not in m and (x, y + dy) not in m and (x + dx, y + dy) not in m:
                rounded.discard((x, y))
    return rounded


def letter_mask(ch):
    rows = FONT[ch]
    w, h = len(rows[0]) * UNIT, len(rows) * UNIT
    m = set()
    for j, r in enumerate(rows):
        for i, c in enumerate(r):
            if c == 'X':
                for y in range(UNIT):
                    for x in range(UNIT):
                        m.add((i * UNIT + x, j * UNIT + y))
    return [round_corners(m)], w


def pen_line(m, a, b):
    (x0, y0), (x1, y1) = a, b
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for k in range(n + 1):
        x = int(round(x0 + (x1 - x0) * k / n))
        y = int(round(y0 + (y1 - y0) * k / n))
        for dy in range(PEN):
            for dx in range(PEN):
                m.add((x + dx, y + dy))


def kana_mask(ch):
    glyph = KANA[ch]
    w, strokes = glyph[0], glyph[1]
    m = set()
    for s in strokes:
        for a, b in zip(s, s[1:]):
            pen_line(m, a, b)
    pieces = [round_corners(m)]
    for mark in (glyph[2] if len(glyph) > 2 else []):
        pieces.append(set(mark))
    return pieces, w


def word_layout(masks, top):
    """masks: (pieces, width) per letter -> the pieces placed on the canvas, centred."""
    total = sum(w for _, w in masks) + GAP * (len(masks) - 1)
    x = (W - total) // 2
    out = []
    for pieces, w in masks:
        for m in pieces:
            out.append({(px + x, py + top) for (px, py) in m})
        x += w + GAP
    return out, total


def vine_y(x):
    return 20.5 + 16.5 * math.sin((x - 8) / 10.0)


def draw_vine(cv):
    # the stem, two pixels thick: lit on top, shaded below
    pts = []
    for x in range(6, W - 6):
        pts.append((x, vine_y(x)))
    for x, y in pts:
        yi = int(round(y))
        cv.p(x, yi, 'j')
        cv.p(x, yi + 1, 'i')
    # curls at both ends
    for cx, cy, sgn in ((7, int(round(vine_y(6)))-3, -1), (W - 8, int(round(vine_y(W - 7)))-3, 1)):
        for k in range(0, 40):
            a = k / 40 * 2 * math.pi * 0.85
            r = 3.6 - k * 0.05
            x = cx + sgn * r * math.sin(a)
            y = cy + r * math.cos(a)
            cv.p(int(round(x)), int(round(y)), 'j')
    # thorns: little tan hooks on the outer side of the bends, pointing away from the stem
    for x in range(11, W - 10, 7):
        y = vine_y(x)
        slope = vine_y(x + 1) - vine_y(x - 1)
        yi = int(round(y))
        up = (x // 7) % 2 == 0
        lean = 1 if slope < 0 else -1
        if up:
            cv.p(x, yi - 1, '8'); cv.p(x + 1, yi - 1, '7'); cv.p(x + lean, yi - 2, '9')
        else:
            cv.p(x, yi + 2, '7'); cv.p(x + 1, yi + 2, '6'); cv.p(x - lean, yi + 3, '8')


def leaf(cv, x, y, flip):
    s = -1 if flip else 1
    rows = ["..kk.", ".kkjj", "kkjji", ".jji.", "..i.."]
    for j, r in enumerate(rows):
        for i, c in enumerate(r):
            if c != '.':
                cv.p(x + s * i, y + j - 2, c)


def berry(cv, x, y):
    # a blackberry: a cluster of plum drupelets with violet shine
    for dx, dy in ((0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1), (1, 2), (0, -1), (1, -1), (2, -1), (-1, 0), (3, 0), (-1, 1), (3, 1)):
        cv.p(x + dx, y + dy, 'q')
    for dx, dy in ((0, -1), (2, 0), (0, 1)):
        cv.p(x + dx, y + dy, 'r')
    cv.p(0 + x, y - 1, 's')
    cv.p(x + 1, y - 2, 'j')


def face(cv, mask):
    ys = [y for (_, y) in mask]
    top, bottom = min(ys), max(ys)
    for (x, y) in mask:
        up = (x, y - 1) not in mask
        left = (x - 1, y) not in mask
        down = (x, y + 1) not in mask
        right = (x + 1, y) not in mask
        if up or (left and not down):
            key = 'h'
        elif down:
            key = 'e'
        elif right:
            key = 'f'
        elif y - top < (bottom - top) * 0.55:
            key = 'g'
        else:
            key = 'f'
        cv.p(x, y, key)
    # a glint at the top-left corner of the letter
    corner = min(mask, key=lambda p: (p[0] + p[1], p[1]))
    cv.p(corner[0], corner[1], '5')


def vine_back():
    back = Canvas(W, H)
    draw_vine(back)
    # leaves at the crests above the letters, berries hanging in the troughs below them
    for x in (55, 118):
        y = int(round(vine_y(x)))
        leaf(back, x - 3, y - 1, True)
        leaf(back, x + 3, y - 1, False)
    for x in (24, 87, 150):
        y = int(round(vine_y(x)))
        berry(back, x - 6, y - 2)
        leaf(back, x + 3, y - 2, False)
    back.outline('0')
    return back


def vine_over():
    # vine strands that cross in front of the letters: short lengths at the lower bends
    over = Canvas(W, H)
    for x in range(6, W - 6):
        y = vine_y(x)
        if 21 < y < 31 and ((x - 8) // 31) % 2 == 1:
            yi = int(round(y))
            over.p(x, yi, 'j')
            over.p(x, yi + 1, 'i')
    over.outline('0')
    return over


def logo(letters):
    front = Canvas(W, H)
    for m in letters:
        # extrusion: bark under the face, then the face itself
        for d in range(1, DEPTH + 1):
            for (x, y) in m:
                front.p(x + (1 if d == DEPTH else 0), y + d, '6' if d == DEPTH else '7')
    for m in letters:
        face(front, m)
    front.outline('0', diag=True)

    out = Canvas(W, H)
    out.paste(vine_back())
    out.paste(front)
    out.paste(vine_over())
    return out


def main():
    latin, _ = word_layout([letter_mask(c) for c in WORD], TOP)
    kana, _ = word_layout([kana_mask(c) for c in KANA_WORD], KANA_TOP)
    write_sheet(os.path.join(HERE, 'logo.pix'), [('LOGO_TITLE', logo(latin)), ('LOGO_TITLE_JPN', logo(kana))],
                header='The title logos, see ../README.md. Generated by ui_logo160x40/logo.py.')


if __name__ == '__main__':
    main()
