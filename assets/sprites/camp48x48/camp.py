#!/usr/bin/env python3
"""Camp scenery and shop shelves. Writes camp48x48/camp.pix and shelf21x21/shelves.pix.
See README.md in this folder for what each cell is."""
import os, sys, math
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'body21x21'))
from pixgen import Canvas, write_sheet

N = 48


def tent():
    cv = Canvas(N, N)
    cv.poly([(4, 47), (24, 12), (44, 47)], 'c')
    cv.poly([(4, 47), (24, 12), (22, 47)], 'd')
    cv.poly([(18, 47), (24, 28), (30, 47)], '1')
    cv.line(24, 12, 24, 47, 'b')
    cv.line(24, 12, 4, 47, 'b'); cv.line(24, 12, 44, 47, 'b')
    cv.vline(24, 6, 12, '7'); cv.poly([(25, 6), (31, 8), (25, 10)], 'g')
    for y in (22, 32, 42):
        cv.p(24 - (y - 12) // 2 + 1, y, 'h'); cv.p(24 + (y - 12) // 2 - 1, y, 'h')
    cv.line(18, 47, 24, 28, 'h'); cv.line(30, 47, 24, 28, 'h')
    return cv.outline('0')


def campfire(f):
    cv = Canvas(N, N)
    for x0, x1 in ((14, 34), (16, 32)):
        cv.line(x0, 46, x1, 40, '7'); cv.line(x0, 45, x1, 39, '6')
        cv.line(x1, 46, x0, 40, '7'); cv.line(x1, 45, x0, 39, '8')
    for k, x in enumerate(range(12, 37, 4)):
        cv.ell(x, 46, 2, 1.5, '3' if k % 2 else '2')
    sway = 1 if f else -1
    cv.poly([(16, 42), (18 + sway, 30), (21, 34), (24 - sway, 22), (27, 33), (30 + sway, 28), (32, 42)], 'c')
    cv.poly([(18, 42), (21 + sway, 34), (24, 28), (27 - sway, 35), (30, 42)], 'f')
    cv.poly([(21, 42), (24 + sway, 33), (27, 42)], 'g')
    cv.ell(24, 41, 2, 1.5, 'h')
    for x, y in ((14 + 3 * f, 20), (33 - 2 * f, 16 + 2 * f), (22, 12 + 3 * f)):
        cv.p(x, y, 'f')
    return cv.outline('0')


def treasury():
    cv = Canvas(N, N)
    # an open chest brimming with the king's coins
    cv.rect(8, 28, 39, 46, '7'); cv.rect(8, 28, 39, 29, '8')
    cv.rect(8, 36, 39, 37, 'g'); cv.vline(8, 28, 46, '8'); cv.vline(39, 29, 46, '6')
    for x in (12, 35):
        cv.rect(x - 1, 28, x + 1, 46, 'g')
    cv.rect(22, 34, 25, 39, 'g'); cv.p(23, 36, '1'); cv.p(24, 36, '1')
    cv.poly([(7, 28), (9, 14), (38, 14), (40, 28)], '6')
    cv.poly([(9, 26), (11, 16), (36, 16), (38, 26)], '1')
    cv.hline(9, 38, 14, '8')
    for cx, cy in ((14, 25), (20, 22), (26, 21), (32, 24), (17, 27), (29, 27), (23, 26), (36, 27), (11, 27)):
        cv.ell(cx, cy, 3, 2.2, 'g'); cv.hline(cx - 2, cx + 1, cy - 1, 'h'); cv.p(cx + 2, cy + 1, 'f')
    for cx in (4, 44):
        cv.ell(cx, 45, 2.5, 1.6, 'g'); cv.p(cx - 1, 44, 'h')
    cv.p(20, 17, '5'); cv.p(31, 19, '5')
    return cv.outline('0')


def taxi():
    cv = Canvas(N, N)
    # a yellow cab facing left (it drives in from the right)
    cv.poly([(3, 40), (4, 32), (12, 30), (16, 22), (34, 22), (40, 30), (45, 31), (45, 40)], 'g')
    cv.poly([(18, 24), (33, 24), (37, 30), (14, 30)], 'm')
    cv.vline(25, 24, 30, 'g')
    cv.line(19, 25, 21, 25, 'o'); cv.line(27, 25, 29, 25, 'o')
    cv.hline(3, 45, 34, '1'); cv.hline(4, 44, 35, 'h')
    for x in range(6, 44, 4):
        cv.p(x, 34, '5')
    cv.rect(20, 17, 29, 21, '1'); cv.rect(21, 18, 28, 20, 'h')
    cv.p(4, 33, 'h'); cv.p(3, 36, 'c') if False else None
    cv.rect(2, 31, 4, 33, 'h'); cv.rect(44, 32, 45, 34, 'c')
    for wx in (12, 36):
        cv.ell(wx, 40, 5, 5, '1'); cv.ell(wx, 40, 2.5, 2.5, '4'); cv.p(wx, 40, '2')
    cv.hline(3, 45, 30, 'h')
    return cv.outline('0')


def gate():
    cv = Canvas(N, N)
    # the dungeon's mouth: a stone arch over stairs going down
    cv.rect(6, 8, 41, 47, '3')
    cv.ell(24, 20, 14, 12, '0')
    cv.rect(10, 20, 38, 47, '0')
    for k, y in enumerate(range(30, 48, 4)):
        cv.rect(12 + k * 2, y, 36 - k * 2, y + 1, '2'); cv.hline(12 + k * 2, 36 - k * 2, y, '3')
    for y in range(8, 47, 6):
        cv.hline(6, 9, y, '2'); cv.hline(38, 41, y, '2')
    cv.vline(6, 8, 47, '4'); cv.hline(6, 41, 8, '4')
    cv.ell(24, 5, 5, 3, '3'); cv.ell(23, 4, 2, 1, '4')
    cv.p(8, 14, 'j'); cv.p(9, 15, 'j'); cv.p(40, 26, 'j'); cv.p(39, 27, 'k')
    return cv.outline('0')


def banner():
    cv = Canvas(N, N)
    cv.vline(12, 4, 47, '7'); cv.vline(13, 4, 47, '6'); cv.ell(12.5, 3, 1.5, 1.5, 'g')
    cv.poly([(14, 6), (36, 6), (32, 13), (36, 20), (14, 20)], 'n')
    cv.poly([(14, 6), (36, 6), (35, 8), (14, 8)], 'o')
    cv.poly([(21, 10), (23, 13), (26, 10), (29, 13), (31, 10), (30, 17), (22, 17)], 'g')
    cv.ell(12.5, 46, 4, 1.5, '3')
    return cv.outline('0')


def crates():
    cv = Canvas(N, N)
    cv.rect(4, 30, 21, 47, '7'); cv.rect(4, 30, 21, 31, '8'); cv.vline(4, 30, 47, '8')
    cv.line(5, 32, 20, 46, '6'); cv.line(20, 32, 5, 46, '6')
    cv.rect(10, 14, 25, 29, '7'); cv.rect(10, 14, 25, 15, '8'); cv.line(11, 16, 24, 28, '6'); cv.line(24, 16, 11, 28, '6')
    cv.ell(34, 38, 9, 9.5, '7'); cv.rect(25, 31, 43, 45, '7')
    cv.ell(34, 30, 9, 2.5, '8'); cv.ell(34, 30, 7, 1.5, '6')
    for y in (34, 42):
        cv.hline(25, 43, y, '3')
    cv.vline(27, 31, 46, '8')
    cv.ell(34, 46, 9, 1.5, '7')
    return cv.outline('0')


def shelf(empty):
    cv = Canvas(21, 21)
    # a small wooden stand; the goods picture is shown above its top board
    cv.rect(1, 12, 19, 14, '8'); cv.hline(1, 19, 12, 'h'); cv.hline(1, 19, 14, '7')
    cv.rect(2, 15, 18, 20, '7'); cv.hline(2, 18, 15, '6')
    cv.rect(3, 16, 17, 17, 'c' if not empty else '6'); cv.hline(3, 17, 16, 'd' if not empty else '7')
    for x in (3, 4, 16, 17):
        cv.vline(x, 18, 20, '6')
    cv.rect(5, 18, 15, 20, '6') if empty else None
    if empty:
        cv.rect(6, 6, 14, 11, 'h'); cv.hline(6, 14, 6, '5'); cv.vline(14, 7, 11, '8')
        cv.line(7, 10, 13, 7, 'c')
        cv.vline(10, 4, 5, '3')
    return cv.outline('0')


def main():
    camp = [('0', tent()), ('1', campfire(0)), ('2', campfire(1)), ('3', treasury()), ('4', taxi()),
            ('5', gate()), ('6', banner()), ('7', crates())]
    write_sheet(os.path.join(HERE, 'camp.pix'), camp,
                header='Camp scenery, see README.md.\nGenerated by camp.py (edit that, then run it).')
    write_sheet(os.path.join(HERE, '..', 'shelf21x21', 'shelves.pix'),
                [('0', shelf(False)), ('1', shelf(True))],
                header='Shop shelves, see camp48x48/README.md.\nGenerated by camp48x48/camp.py.')


if __name__ == '__main__':
    main()
