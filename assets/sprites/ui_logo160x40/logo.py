#!/usr/bin/env python3
"""The title logo: "BRAMBLEFLIT" in chunky gold letters with a dark extrusion, a thorny
bramble vine weaving behind them with leaves and blackberries. Writes ui_logo160x40/logo.pix.

The letters come from a 7-row block font whose units are 3 x 3 pixels, with the outer
corners rounded off; the face is a gold ramp lit from the top-left."""
import math
import os
import sys
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'body21x21'))
from pixgen import Canvas, T, write_sheet

W, H = 160, 40
UNIT = 3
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
    # round off the outer corners: a pixel with empty neighbours on two touching sides goes
    rounded = set(m)
    for (x, y) in m:
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            if (x + dx, y) not in m and (x, y + dy) not in m and (x + dx, y + dy) not in m:
                rounded.discard((x, y))
    return rounded, w, h


def word_layout():
    masks = [letter_mask(c) for c in WORD]
    total = sum(w for _, w, _ in masks) + GAP * (len(masks) - 1)
    x = (W - total) // 2
    out = []
    for m, w, h in masks:
        out.append({(px + x, py + TOP) for (px, py) in m})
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


def main():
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

    letters, _ = word_layout()
    front = Canvas(W, H)
    for m in letters:
        # extrusion: bark under the face, then the face itself
        for d in range(1, DEPTH + 1):
            for (x, y) in m:
                front.p(x + (1 if d == DEPTH else 0), y + d, '6' if d == DEPTH else '7')
    for m in letters:
        face(front, m)
    front.outline('0', diag=True)

    logo = Canvas(W, H)
    logo.paste(back)
    logo.paste(front)
    # vine strands that cross in front of the letters: short lengths at the lower bends
    over = Canvas(W, H)
    for x in range(6, W - 6):
        y = vine_y(x)
        if 21 < y < 31 and ((x - 8) // 31) % 2 == 1:
            yi = int(round(y))
            over.p(x, yi, 'j')
            over.p(x, yi + 1, 'i')
    over.outline('0')
    logo.paste(over)
    write_sheet(os.path.join(HERE, 'logo.pix'), [('LOGO_TITLE', logo)],
                header='The title logo, see ../README.md. Generated by ui_logo160x40/logo.py.')


if __name__ == '__main__':
    main()
