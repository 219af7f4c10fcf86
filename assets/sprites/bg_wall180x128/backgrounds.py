#!/usr/bin/env python3
"""Floor backgrounds: the wall behind the field, the ground strip under it and
the decoration laid over the wall. Writes
  bg_wall180x128/walls.pix, bg_land180x40/lands.pix, bg_deco180x128/decos.pix.
Picture n of each list is the stage table's wall, land or decoration index n
(see README.md in this folder for what each index shows)."""
import os, sys, math, random
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'body21x21'))
from pixgen import Canvas, write_sheet

WW, WH = 180, 128   # wall and decoration
LW, LH = 180, 40    # ground strip

BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(x, y, t):
    """True where a pixel takes the second colour at mix t (0..1)."""
    return t * 16 > BAYER[y % 4][x % 4] + 0.5


def tone_at(t, x, y):
    """A tone is a key or (key, second key, mix): an ordered-dither blend of two keys."""
    if isinstance(t, str):
        return t
    a, b, m = t
    return b if dither(x, y, m) else a


def gradient(cv, x0, y0, x1, y1, cols, vertical=True):
    """Ordered-dither blend through the colour list from top to bottom."""
    n = len(cols) - 1
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            t = (y - y0) / max(1, y1 - y0) if vertical else (x - x0) / max(1, x1 - x0)
            k = min(n - 1, int(t * n))
            f = t * n - k
            cv.p(x, y, cols[k + 1] if dither(x, y, f) else cols[k])


def stones(cv, x0, y0, x1, y1, n, shades, border, hi, seed, sx=1.0, sy=1.0, glow=None, glowp=0.0,
           fade=None):
    """Stone cells (nearest-point regions) with dark joints and a lit upper-left rim."""
    rnd = random.Random(seed)
    pts = [(rnd.uniform(x0 - 8, x1 + 8), rnd.uniform(y0 - 8, y1 + 8)) for _ in range(n)]
    tone = [rnd.choice(shades) for _ in pts]
    cellsz = 16
    grid = {}
    for i, (px, py) in enumerate(pts):
        grid.setdefault((int(px // cellsz), int(py // cellsz)), []).append(i)
    owner = {}
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            gx, gy = x // cellsz, y // cellsz
            best = [(1e9, -1), (1e9, -1)]
            for dx in (-2, -1, 0, 1, 2):
                for dy in (-2, -1, 0, 1, 2):
                    for i in grid.get((gx + dx, gy + dy), ()):
                        px, py = pts[i]
                        d = math.hypot((x - px) * sx, (y - py) * sy)
                        if d < best[0][0]:
                            best = [(d, i), best[0]]
                        elif d < best[1][0]:
                            best[1] = (d, i)
            (d1, i1), (d2, i2) = best
            owner[(x, y)] = i1
            if d2 - d1 < 1.3:
                c = border
                if glow and ((i1 * 31 + i2 * 17) % 100) < glowp * 100:
                    c = glow
                cv.p(x, y, c)
            else:
                cv.p(x, y, tone_at(tone[i1], x, y))
    # lit rim: pixels just below/right of a joint
    for y in range(y0 + 1, y1 + 1):
        for x in range(x0 + 1, x1 + 1):
            v = cv.get(x, y)
            if v != border and v != glow and cv.get(x - 1, y - 1) == border and cv.get(x, y - 1) == border:
                cv.p(x, y, hi)
    if fade:
        # darken towards the top (the cave ceiling) by dithering in a dark key
        for y in range(y0, y1 + 1):
            t = 1.0 - (y - y0) / (fade[1])
            if t <= 0:
                break
            for x in range(x0, x1 + 1):
                if dither(x, y, t * 0.85):
                    cv.p(x, y, fade[0])


def bricks(cv, x0, y0, x1, y1, bw, bh, shades, mortar, hi, seed, shadow=None):
    rnd = random.Random(seed)
    row = 0
    for by in range(y0, y1 + 1, bh):
        off = (bw // 2) * (row % 2)
        for bx in range(x0 - off, x1 + 1, bw):
            c = rnd.choice(shades)
            for y in range(by, min(by + bh, y1 + 1)):
                for x in range(max(bx, x0), min(bx + bw, x1 + 1)):
                    if y == by or x == bx:
                        cv.p(x, y, mortar)
                    elif y == by + 1 or x == bx + 1:
                        cv.p(x, y, hi)
                    elif shadow and (y == by + bh - 1 or x == bx + bw - 1):
                        cv.p(x, y, shadow)
                    else:
                        cv.p(x, y, tone_at(c, x, y))
            # a few chips
            if rnd.random() < 0.3:
                cx, cy = rnd.randint(bx + 2, bx + bw - 2), rnd.randint(by + 2, by + bh - 2)
                cv.p(cx, cy, mortar)
        row += 1


def speckle(cv, x0, y0, x1, y1, keys, density, seed, on=None):
    rnd = random.Random(seed)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if rnd.random() < density and (on is None or cv.get(x, y) in on):
                cv.p(x, y, rnd.choice(keys))

# ------------------------------------------------------------------ walls


def wall_earth():
    cv = Canvas(WW, WH)
    stones(cv, 0, 0, WW - 1, WH - 1, 70, ['6', ('6', '1', 0.3), ('6', '7', 0.15), ('6', '1', 0.55)], '1', '7', 21, sx=1.0, sy=1.3,
           fade=('1', 36))
    speckle(cv, 0, 0, WW - 1, WH - 1, ['e', '7'], 0.006, 5, on='6')
    # timber props of the mine at both sides
    for px in (10, 158):
        for x0 in (px, px + 12):
            cv.rect(x0, 24, x0 + 3, WH - 1, '7'); cv.vline(x0, 24, WH - 1, '8')
            cv.vline(x0 + 3, 24, WH - 1, '6'); cv.vline(x0 + 4, 24, WH - 1, '1')
            for y in range(30, WH, 17):
                cv.p(x0 + 1, y, '6'); cv.p(x0 + 2, y + 1, '6')
        cv.rect(px - 3, 20, px + 18, 24, '7'); cv.hline(px - 3, px + 18, 20, '8')
        cv.hline(px - 3, px + 18, 24, '6'); cv.hline(px - 3, px + 18, 25, '1')
        cv.p(px + 1, 22, '3'); cv.p(px + 15, 22, '3')
        cv.line(px + 4, 26, px + 11, 33, '6'); cv.line(px + 11, 26, px + 4, 33, '6')
    return cv


def wall_shop():
    cv = Canvas(WW, WH)
    for x in range(WW):
        plank = x // 12
        for y in range(WH):
            c = '7' if plank % 2 else '6'
            if x % 12 == 0:
                c = '1'
            elif x % 12 == 1:
                c = '8' if plank % 2 else '7'
            cv.p(x, y, c)
    rnd = random.Random(3)
    for _ in range(40):   # knots
        x, y = rnd.randint(2, WW - 3), rnd.randint(2, WH - 3)
        if x % 12 > 2:
            cv.p(x, y, '6'); cv.p(x, y + 1, '1')
    cv.rect(0, 0, WW - 1, 9, '6'); cv.hline(0, WW - 1, 9, '1'); cv.hline(0, WW - 1, 8, '7')
    cv.rect(0, 96, WW - 1, WH - 1, '6'); cv.hline(0, WW - 1, 96, '8'); cv.hline(0, WW - 1, 97, '1')
    for x in range(0, WW, 20):
        cv.vline(x, 98, WH - 1, '1')
    # two windows with night outside and a hanging sign
    for wx in (18, 140):
        cv.rect(wx, 30, wx + 22, 56, '1'); cv.rect(wx + 2, 32, wx + 20, 54, 'm')
        cv.vline(wx + 11, 32, 54, '1'); cv.hline(wx + 2, wx + 20, 43, '1')
        cv.p(wx + 5, 35, 'h'); cv.p(wx + 16, 48, 'p'); cv.hline(wx - 1, wx + 23, 57, '8')
    cv.rect(66, 14, 114, 30, '6'); cv.rect(68, 16, 112, 28, 'e')
    cv.line(72, 14, 80, 10, '3'); cv.line(108, 14, 100, 10, '3')
    # coin mark and a potion mark on the sign
    cv.ell(80, 22, 4, 4, 'g'); cv.ell(79, 21, 2, 2, 'h'); cv.p(80, 22, 'f')
    cv.ell(100, 23, 4, 3.5, 'c'); cv.rect(99, 16, 101, 19, 'p'); cv.p(98, 22, 'd')
    cv.rect(86, 20, 94, 24, 'g') if False else None
    for lx in (50, 130):   # lanterns
        cv.vline(lx, 10, 16, '1'); cv.rect(lx - 3, 17, lx + 3, 25, '1'); cv.rect(lx - 2, 18, lx + 2, 24, 'g')
        cv.p(lx - 1, 19, 'h'); cv.hline(lx - 3, lx + 3, 26, '6')
    return cv


def wall_volcano():
    cv = Canvas(WW, WH)
    stones(cv, 0, 0, WW - 1, WH - 1, 80, ['1', ('6', '1', 0.5), ('b', '1', 0.6), ('6', '1', 0.2)], '0', '2', 33, sy=1.2, glow='f', glowp=0.18,
           fade=('0', 30))
    for y in range(WH):
        for x in range(WW):
            if cv.get(x, y) == 'f' and (x + y) % 3 == 0:
                cv.p(x, y, 'c')
    # the glow of lava below
    for y in range(100, WH):
        for x in range(WW):
            if dither(x, y, (y - 100) / 40) and cv.get(x, y) in '16':
                cv.p(x, y, 'b')
    return cv


def wall_ruins():
    cv = Canvas(WW, WH)
    bricks(cv, 0, 0, WW - 1, WH - 1, 16, 8, [('q', '1', 0.3), ('q', '1', 0.5), ('2', '1', 0.4)], '1', 'q', 44, shadow='0')
    rnd = random.Random(45)
    # crumbled patches showing the dark behind
    for _ in range(9):
        cx, cy = rnd.randint(0, WW), rnd.randint(0, WH)
        cv.ell(cx, cy, rnd.randint(4, 9), rnd.randint(3, 6), '1')
    # gothic windows, one with the moon
    for i, wx in enumerate((30, 130)):
        cv.rect(wx - 9, 26, wx + 9, 70, '2')
        cv.ell(wx, 26, 9, 9, '2')
        cv.rect(wx - 7, 28, wx + 7, 68, '0')
        cv.ell(wx, 27, 7, 7, '0')
        cv.rect(wx - 7, 28, wx + 7, 68, '0')
        if i == 0:
            cv.ell(wx + 2, 36, 4, 4, 'h'); cv.ell(wx + 3, 35, 1.5, 1.5, 'g')
        cv.vline(wx, 24, 68, '2'); cv.hline(wx - 7, wx + 7, 46, '2')
    gradient_over(cv, 0, 0, WW - 1, 24, '0')
    return cv


def gradient_over(cv, x0, y0, x1, y1, key, down=True):
    for y in range(y0, y1 + 1):
        t = 1.0 - (y - y0) / max(1, (y1 - y0)) if down else (y - y0) / max(1, (y1 - y0))
        for x in range(x0, x1 + 1):
            if dither(x, y, t * 0.9):
                cv.p(x, y, key)


def wall_water():
    cv = Canvas(WW, WH)
    stones(cv, 0, 0, WW - 1, WH - 1, 70, ['m', ('m', '1', 0.4), ('m', 'n', 0.2), ('m', '2', 0.3)], '1', 'u', 55, sy=1.4, fade=('1', 30))
    rnd = random.Random(56)
    for _ in range(7):   # trickles of water down the rock
        x = rnd.randint(4, WW - 5)
        y = rnd.randint(0, 40)
        ln = rnd.randint(30, 80)
        for yy in range(y, min(WH, y + ln)):
            xx = x + int(2 * math.sin(yy / 9.0 + x))
            cv.p(xx, yy, 'o' if yy % 5 else 'p')
    speckle(cv, 0, 40, WW - 1, WH - 1, ['u'], 0.01, 57, on='m')
    return cv


def wall_forest():
    cv = Canvas(WW, WH)
    gradient(cv, 0, 0, WW - 1, WH - 1, ['1', 'i', 'i', '1'])
    rnd = random.Random(66)
    # distant trunks, then near ones
    for layer, (cols, n, wr) in enumerate([(('1', 'i'), 9, (4, 7)), (('6', '7'), 6, (8, 13))]):
        for _ in range(n):
            x = rnd.randint(-5, WW)
            w = rnd.randint(*wr)
            for y in range(0, WH):
                for xx in range(x, x + w):
                    c = cols[0]
                    if xx == x + 1:
                        c = cols[1]
                    if layer == 1 and (xx - x) == w - 1:
                        c = '1'
                    if layer == 1 and (y * 7 + xx * 3) % 23 == 0:
                        c = '1'
                    cv.p(xx, y, c)
            if layer == 1:
                for r in range(3):
                    cv.line(x, WH - 1 - r * 2, x - 4 - r * 2, WH - 1, '6')
                    cv.line(x + w, WH - 1 - r * 2, x + w + 4 + r * 2, WH - 1, '6')
    # canopy
    for _ in range(60):
        cx, cy = rnd.randint(-10, WW + 10), rnd.randint(-6, 22)
        r = rnd.randint(6, 12)
        cv.ell(cx, cy, r, r * 0.7, rnd.choice(['i', 'j', 'i']))
    for _ in range(40):
        cx, cy = rnd.randint(0, WW), rnd.randint(0, 26)
        cv.ell(cx, cy, 2, 1.4, 'j'); cv.p(cx - 1, cy - 1, 'k')
    # a few light motes
    speckle(cv, 0, 30, WW - 1, WH - 1, ['l'], 0.002, 67)
    return cv


def wall_castle():
    cv = Canvas(WW, WH)
    bricks(cv, 0, 0, WW - 1, WH - 1, 24, 12, ['2', ('2', '1', 0.35), ('2', '3', 0.2)], '1', '3', 77, shadow='1')
    for px in (14, 90, 166):   # pillars
        cv.rect(px - 8, 0, px + 8, WH - 1, '3')
        cv.vline(px - 8, 0, WH - 1, '1'); cv.vline(px + 8, 0, WH - 1, '1')
        cv.vline(px - 6, 0, WH - 1, '4'); cv.vline(px + 6, 0, WH - 1, '2'); cv.vline(px + 7, 0, WH - 1, '2')
        for y in (14, 114):
            cv.rect(px - 10, y, px + 10, y + 5, '3'); cv.hline(px - 10, px + 10, y, '4')
            cv.hline(px - 10, px + 10, y + 5, '1')
    gradient_over(cv, 0, 0, WW - 1, 20, '1')
    return cv


def wall_machine():
    cv = Canvas(WW, WH)
    for py in range(0, WH, 22):
        for px in range(0, WW, 30):
            cv.rect(px, py, px + 29, py + 21, '2')
            cv.hline(px, px + 29, py, '1'); cv.vline(px, py, py + 21, '1')
            cv.hline(px + 1, px + 29, py + 1, '3'); cv.vline(px + 1, py + 1, py + 21, '3')
            for rx, ry in ((3, 4), (26, 4), (3, 18), (26, 18)):
                cv.p(px + rx, py + ry, '4'); cv.p(px + rx + 1, py + ry + 1, '1')
            if (px // 30 + py // 22) % 3 == 0:
                for k in range(4):
                    cv.hline(px + 8, px + 21, py + 7 + k * 3, '1')
    for y0, c in ((40, 'u'), (84, '3')):   # pipes
        cv.rect(0, y0, WW - 1, y0 + 5, c)
        cv.hline(0, WW - 1, y0 + 1, '4' if c == '3' else 'p')
        cv.hline(0, WW - 1, y0 + 5, '1')
        for x in range(10, WW, 36):
            cv.rect(x, y0 - 1, x + 3, y0 + 6, '4'); cv.vline(x + 3, y0 - 1, y0 + 6, '2')
    rnd = random.Random(88)
    for _ in range(10):
        x, y = rnd.randint(4, WW - 5), rnd.randint(4, WH - 5)
        cv.p(x, y, rnd.choice('ckg')); cv.p(x + 1, y, '1')
    gradient_over(cv, 0, 0, WW - 1, 18, '1')
    return cv


def wall_ice():
    cv = Canvas(WW, WH)
    stones(cv, 0, 0, WW - 1, WH - 1, 60, [('n', 'm', 0.5), ('n', 'm', 0.25), 'm', ('n', 'o', 0.2)], '1', 'o', 99, sx=1.3, sy=0.9, fade=('m', 30))
    rnd = random.Random(98)
    for _ in range(14):   # frost glints
        x, y = rnd.randint(2, WW - 3), rnd.randint(30, WH - 3)
        cv.p(x, y, '5'); cv.p(x - 1, y, 'p'); cv.p(x + 1, y, 'p'); cv.p(x, y - 1, 'p'); cv.p(x, y + 1, 'p')
    return cv


def wall_demon():
    cv = Canvas(WW, WH)
    gradient(cv, 0, 0, WW - 1, WH - 1, ['0', 'q', 'b', 'c'])
    cv.ell(128, 30, 13, 13, 'c'); cv.ell(126, 28, 9, 9, 'd'); cv.ell(131, 33, 4, 3, 'c')
    rnd = random.Random(1010)
    # jagged far spires
    for layer, (col, hmin, hmax, step) in enumerate([('q', 40, 80, 9), ('1', 20, 55, 13), ('0', 10, 35, 17)]):
        x = -5
        while x < WW + 5:
            w = rnd.randint(step - 3, step + 4)
            h = rnd.randint(hmin, hmax)
            cv.poly([(x, WH), (x + w / 2, WH - h), (x + w, WH)], col)
            if layer == 2 and rnd.random() < 0.4:
                cv.rect(int(x + w / 2) - 1, WH - h + 6, int(x + w / 2), WH - h + 7, 'f')
            x += w - 2
    speckle(cv, 0, 0, WW - 1, 70, ['f', 'c'], 0.004, 1011, on='qb0')
    return cv

# ------------------------------------------------------------------ lands


def land_paved():
    cv = Canvas(LW, LH)
    bricks(cv, 0, 0, LW - 1, LH - 1, 14, 7, ['3', '2', '3'], '1', '4', 11, shadow='2')
    cv.hline(0, LW - 1, 0, '4')
    gradient_over(cv, 0, 20, LW - 1, LH - 1, '1', down=False)
    return cv


def land_dirt():
    cv = Canvas(LW, LH)
    gradient(cv, 0, 0, LW - 1, LH - 1, ['7', '6', '6', '1'])
    cv.hline(0, LW - 1, 0, '8'); cv.hline(0, LW - 1, 1, '7')
    rnd = random.Random(22)
    for _ in range(60):
        x, y = rnd.randint(0, LW), rnd.randint(4, LH)
        cv.ell(x, y, rnd.choice([1, 1.5, 2]), 1, rnd.choice(['7', '3', '6']))
        cv.p(x - 1, y - 1, '8') if y < 20 else None
    speckle(cv, 0, 2, LW - 1, LH - 1, ['1'], 0.02, 23)
    return cv


def land_lava():
    cv = Canvas(LW, LH)
    stones(cv, 0, 0, LW - 1, LH - 1, 40, ['1', '2', '6'], 'b', '3', 31, sx=0.7, sy=1.4, glow='f', glowp=0.35)
    for y in range(LH):
        for x in range(LW):
            if cv.get(x, y) == 'f' and (x * 3 + y) % 4 == 0:
                cv.p(x, y, 'g')
    cv.hline(0, LW - 1, 0, '3')
    gradient_over(cv, 0, 24, LW - 1, LH - 1, '0', down=False)
    return cv


def land_sand():
    cv = Canvas(LW, LH)
    gradient(cv, 0, 0, LW - 1, LH - 1, ['8', '7', '6'])
    cv.hline(0, LW - 1, 0, 'a'); cv.hline(0, LW - 1, 1, '8')
    rnd = random.Random(44)
    for _ in range(50):
        x, y = rnd.randint(0, LW), rnd.randint(3, LH)
        cv.ell(x, y, 1.5, 1, rnd.choice(['3', '4', '7']))
    speckle(cv, 0, 1, LW - 1, LH - 1, ['a', '6'], 0.05, 45)
    for _ in range(14):   # grass tufts on the edge
        x = rnd.randint(0, LW - 4)
        cv.p(x, 0, 'j'); cv.p(x + 1, 0, 'k'); cv.p(x + 2, 0, 'j'); cv.p(x + 1, 1, 'j')
    gradient_over(cv, 0, 26, LW - 1, LH - 1, '1', down=False)
    return cv


def land_wet():
    cv = Canvas(LW, LH)
    stones(cv, 0, 0, LW - 1, LH - 1, 45, ['m', 'm', '2'], '1', 'n', 51, sx=0.6, sy=1.5)
    rnd = random.Random(52)
    for _ in range(8):   # puddles
        x, y = rnd.randint(0, LW), rnd.randint(4, 30)
        cv.ell(x, y, rnd.randint(6, 12), 2, 'n'); cv.hline(x - 3, x + 2, y - 1, 'o')
    cv.hline(0, LW - 1, 0, 'u'); cv.hline(0, LW - 1, 1, 'o')
    gradient_over(cv, 0, 24, LW - 1, LH - 1, '1', down=False)
    return cv


def land_grass():
    cv = Canvas(LW, LH)
    gradient(cv, 0, 0, LW - 1, LH - 1, ['6', '6', '1'])
    rnd = random.Random(61)
    for _ in range(40):
        x, y = rnd.randint(0, LW), rnd.randint(8, LH)
        cv.ell(x, y, 1.5, 1, '7')
    for x in range(LW):
        h = 5 + int(2 * math.sin(x / 7.0)) + rnd.randint(0, 2)
        for y in range(h):
            cv.p(x, y, 'j' if y < h - 1 else 'i')
        if rnd.random() < 0.3:
            cv.p(x, 0, 'k')
        if rnd.random() < 0.15:
            cv.p(x, 1, 'l')
    for _ in range(20):   # roots
        x = rnd.randint(0, LW)
        cv.line(x, 6, x + rnd.randint(-4, 4), 14, '7')
    gradient_over(cv, 0, 22, LW - 1, LH - 1, '1', down=False)
    return cv


def land_flag():
    cv = Canvas(LW, LH)
    bricks(cv, 0, 0, LW - 1, LH - 1, 22, 9, ['2', '2', '3'], '0', '3', 71, shadow='1')
    cv.hline(0, LW - 1, 0, '4'); cv.hline(0, LW - 1, 1, '3')
    gradient_over(cv, 0, 20, LW - 1, LH - 1, '0', down=False)
    return cv


def land_metal():
    cv = Canvas(LW, LH)
    cv.rect(0, 0, LW - 1, LH - 1, '2')
    for x in range(0, LW):
        if (x // 6) % 2 == 0:
            cv.p(x, 0, 'g'); cv.p(x, 1, 'g'); cv.p(x, 2, 'g')
        else:
            cv.p(x, 0, '1'); cv.p(x, 1, '1'); cv.p(x, 2, '1')
    for y in range(4, LH, 2):   # grating
        for x in range(0, LW):
            if (x + y) % 4 == 0:
                cv.p(x, y, '1')
            elif (x + y) % 4 == 1:
                cv.p(x, y, '3')
    for x in range(0, LW, 45):
        cv.rect(x, 3, x + 2, LH - 1, '3'); cv.vline(x, 3, LH - 1, '4')
    cv.hline(0, LW - 1, 3, '4')
    gradient_over(cv, 0, 22, LW - 1, LH - 1, '1', down=False)
    return cv


def land_snow():
    cv = Canvas(LW, LH)
    gradient(cv, 0, 0, LW - 1, LH - 1, ['p', 'o', 'n', 'm'])
    rnd = random.Random(91)
    for x in range(LW):
        h = 4 + int(1.5 * math.sin(x / 9.0)) + (1 if rnd.random() < 0.2 else 0)
        for y in range(h):
            cv.p(x, y, '5' if y < h - 1 else 'p')
    for _ in range(30):
        x, y = rnd.randint(0, LW), rnd.randint(8, LH)
        cv.line(x, y, x + rnd.randint(3, 8), y + rnd.randint(-2, 2), 'p')
    return cv


def land_demon():
    cv = Canvas(LW, LH)
    stones(cv, 0, 0, LW - 1, LH - 1, 40, ['1', 'q', '1'], '0', '2', 101, sx=0.7, sy=1.4, glow='c', glowp=0.25)
    rnd = random.Random(102)
    for _ in range(8):   # bones
        x, y = rnd.randint(5, LW - 10), rnd.randint(6, 30)
        cv.hline(x, x + 5, y, '4'); cv.p(x - 1, y - 1, '4'); cv.p(x - 1, y + 1, '4')
        cv.p(x + 6, y - 1, '4'); cv.p(x + 6, y + 1, '4')
    cv.hline(0, LW - 1, 0, 'b'); cv.hline(0, LW - 1, 1, 'q')
    gradient_over(cv, 0, 24, LW - 1, LH - 1, '0', down=False)
    return cv

# -------------------------------------------------------------- decorations


def outline_all(cv, key='0'):
    cv.outline(key)
    return cv


def stalactites(cv, rnd, n, cols, tip, maxlen=26, xs=None):
    for i in range(n):
        x = xs[i] if xs else rnd.randint(0, WW - 1)
        w = rnd.randint(3, 7)
        ln = rnd.randint(8, maxlen)
        cv.poly([(x - w, -1), (x + w, -1), (x + 0.5, ln)], cols[1])
        cv.poly([(x - w, -1), (x - w + 2, -1), (x + 0.5, ln)], cols[0])
        cv.p(x, ln - 1, tip)


def deco_sea():
    cv = Canvas(WW, WH)
    rnd = random.Random(202)
    for x0 in (8, 20, 160, 172, 34, 146):
        h = rnd.randint(26, 46)
        for y in range(WH - 1, WH - h, -1):
            xx = x0 + int(2.5 * math.sin((WH - y) / 5.0 + x0))
            cv.p(xx, y, 'j'); cv.p(xx + 1, y, 'i')
            if y % 6 == 0:
                cv.p(xx - 1, y, 'k'); cv.p(xx + 2, y - 1, 'k')
    for x, c in ((26, 't'), (152, 'd')):
        cv.ell(x, WH - 4, 4, 3, c); cv.p(x - 2, WH - 6, '5')
        for k in range(-3, 4, 2):
            cv.line(x, WH - 1, x + k, WH - 6, 'b' if c == 'd' else 's')
    for _ in range(14):
        x, y = rnd.choice([rnd.randint(4, 40), rnd.randint(140, 176)]), rnd.randint(20, 110)
        r = rnd.choice([1.2, 1.8, 2.5])
        cv.ring(x, y, r, r, 'p', t=0.9); cv.p(x - 1, y - 1, '5')
    return outline_all(cv)


def deco_fire():
    cv = Canvas(WW, WH)
    rnd = random.Random(303)
    stalactites(cv, rnd, 9, ('6', '1'), 'f', xs=[6, 22, 40, 58, 120, 138, 150, 166, 178])
    for x0 in (14, 164):   # lava falls
        for y in range(0, WH):
            for k in range(-2, 3):
                c = 'f' if abs(k) < 2 else 'c'
                if (y + k * 3) % 7 == 0:
                    c = 'g'
                cv.p(x0 + k + int(math.sin(y / 8.0)), y, c)
        cv.ell(x0, WH - 2, 7, 3, 'f'); cv.ell(x0, WH - 2, 4, 1.5, 'g')
    for _ in range(20):
        x, y = rnd.randint(20, 160), rnd.randint(30, 120)
        cv.p(x, y, rnd.choice('fgc'))
    return outline_all(cv)


def deco_path():
    cv = Canvas(WW, WH)
    rnd = random.Random(404)
    for x, w, h in ((6, 14, 10), (170, 16, 12), (30, 8, 5), (150, 9, 6)):
        cv.ell(x, WH - 1, w / 2, h, '3'); cv.ell(x - w * 0.15, WH - h * 0.6, w * 0.25, h * 0.35, '4')
        cv.p(int(x + w * 0.2), WH - 3, '2')
    for x in (16, 40, 60, 128, 144, 160):
        for k in range(-2, 3):
            cv.line(x, WH - 1, x + k * 1.5, WH - 4 - abs(2 - abs(k)) * 2, 'j' if k % 2 else 'k')
    # a signpost on the left
    cv.rect(45, 96, 46, WH - 1, '7'); cv.rect(39, 96, 55, 103, '8'); cv.poly([(55, 96), (59, 99.5), (55, 103)], '8')
    cv.hline(41, 53, 99, '6'); cv.hline(41, 50, 101, '6')
    # hanging roots from the ceiling
    for x in (70, 96, 112):
        ln = rnd.randint(10, 24)
        for y in range(0, ln):
            cv.p(x + int(math.sin(y / 4.0 + x)), y, '7')
    return outline_all(cv)


def deco_drips():
    cv = Canvas(WW, WH)
    rnd = random.Random(505)
    stalactites(cv, rnd, 10, ('n', 'm'), 'p', xs=[4, 18, 32, 50, 70, 112, 130, 148, 162, 176])
    for _ in range(10):
        x, y = rnd.randint(4, 176), rnd.randint(30, 110)
        cv.p(x, y, 'o'); cv.p(x, y + 1, 'p')
    for x, y, r in ((12, 100, 2), (168, 88, 2.5), (20, 70, 1.5), (158, 112, 1.5)):
        cv.ring(x, y, r, r, 'p', t=0.9)
    return outline_all(cv)


def deco_vines():
    cv = Canvas(WW, WH)
    rnd = random.Random(606)
    for x0 in (6, 20, 34, 62, 118, 146, 160, 174):
        ln = rnd.randint(20, 60)
        for y in range(0, ln):
            x = x0 + int(2 * math.sin(y / 6.0 + x0))
            cv.p(x, y, 'j')
            if y % 5 == 2:
                cv.p(x + 1, y, 'k'); cv.p(x + 2, y - 1, 'k')
            if y % 5 == 4:
                cv.p(x - 1, y, 'k'); cv.p(x - 2, y - 1, 'j')
    for x, w in ((4, 16), (176, 18)):   # bushes
        cv.ell(x, WH - 4, w / 2, 8, 'i'); cv.ell(x - 2, WH - 8, w / 3, 5, 'j'); cv.p(x - 4, WH - 10, 'k')
    for x, c in ((26, 'c'), (34, 'f'), (150, 'c')):   # mushrooms
        cv.ell(x, WH - 7, 4, 2.5, c); cv.rect(x - 1, WH - 5, x + 1, WH - 1, 'h')
        cv.p(x - 2, WH - 8, '5'); cv.p(x + 1, WH - 7, '5')
    return outline_all(cv)


def deco_castle():
    cv = Canvas(WW, WH)
    for bx in (44, 136):   # banners
        cv.rect(bx - 8, 10, bx + 8, 56, 'b'); cv.rect(bx - 7, 10, bx + 7, 54, 'c')
        cv.poly([(bx - 8, 56), (bx + 9, 56), (bx + 0.5, 64)], 'c')
        cv.vline(bx - 6, 12, 54, 'd')
        cv.hline(bx - 10, bx + 10, 9, '7'); cv.hline(bx - 10, bx + 10, 8, '8')
        cv.rect(bx - 3, 24, bx + 3, 34, 'g'); cv.poly([(bx - 3, 34), (bx + 4, 34), (bx + 0.5, 38)], 'g')
        cv.p(bx, 28, 'e'); cv.hline(bx - 7, bx + 7, 14, 'g')
    for tx in (14, 90, 166):   # torches on the pillars
        cv.rect(tx - 1, 62, tx + 1, 72, '6'); cv.rect(tx - 3, 60, tx + 3, 61, '3')
        cv.ell(tx, 56, 3, 4.5, 'f'); cv.ell(tx, 57, 1.5, 2.5, 'g'); cv.p(tx, 58, 'h')
        cv.p(tx - 1, 50, 'c')
    return outline_all(cv)


def deco_machine():
    cv = Canvas(WW, WH)
    import math as m
    for cx, cy, r in ((16, 104, 13), (168, 20, 11), (36, 118, 7)):   # gears
        cv.ell(cx, cy, r, r, '3')
        for k in range(10):
            a = 2 * m.pi * k / 10
            cv.ell(cx + (r + 1.5) * m.cos(a), cy + (r + 1.5) * m.sin(a), 1.6, 1.6, '3')
        cv.ell(cx - r * 0.2, cy - r * 0.2, r * 0.6, r * 0.6, '4')
        cv.ell(cx, cy, r * 0.35, r * 0.35, '1')
    for x in (60, 120):   # hanging cables
        for y in range(0, 30):
            cv.p(x + int(3 * m.sin(y / 10.0)), y, '1')
        cv.rect(x - 2, 30, x + 2, 33, '3'); cv.p(x, 34, 'g')
    cv.rect(150, 92, 162, 118, '3'); cv.rect(152, 94, 160, 116, '1')   # control box
    for k, c in enumerate('ckgn'):
        cv.p(154 + (k % 2) * 4, 97 + (k // 2) * 5, c)
    cv.hline(153, 159, 110, 'u'); cv.hline(153, 159, 113, 'u')
    cv.ell(90, 6, 4, 3, 'c'); cv.p(89, 5, 'd'); cv.rect(86, 0, 94, 2, '3')
    return outline_all(cv)


def deco_ice():
    cv = Canvas(WW, WH)
    rnd = random.Random(909)
    stalactites(cv, rnd, 12, ('5', 'p'), 'o', maxlen=30,
                xs=[4, 14, 26, 38, 52, 64, 116, 128, 140, 152, 164, 176])
    for cx, h in ((8, 24), (20, 14), (164, 20), (176, 28), (154, 10)):   # crystals
        cv.poly([(cx - 4, WH), (cx - 3, WH - h + 4), (cx, WH - h), (cx + 3, WH - h + 4), (cx + 4, WH)], 'o')
        cv.poly([(cx - 4, WH), (cx - 3, WH - h + 4), (cx, WH - h), (cx, WH)], 'p')
        cv.p(cx - 1, WH - h + 3, '5')
    return outline_all(cv, 'm')


def deco_grave():
    cv = Canvas(WW, WH)
    for x, h, cross in ((10, 18, False), (28, 13, True), (152, 15, True), (170, 20, False)):
        if cross:
            cv.rect(x - 1, WH - h, x + 1, WH - 1, '3'); cv.rect(x - 4, WH - h + 3, x + 4, WH - h + 5, '3')
            cv.vline(x - 1, WH - h, WH - 1, '4')
        else:
            cv.rect(x - 5, WH - h + 4, x + 5, WH - 1, '3'); cv.ell(x, WH - h + 4, 5, 4, '3')
            cv.vline(x - 4, WH - h + 3, WH - 1, '4'); cv.hline(x - 2, x + 2, WH - h + 6, '2')
            cv.hline(x - 2, x + 2, WH - h + 9, '2')
    for x in (40, 140):   # candles
        cv.rect(x - 1, WH - 8, x + 1, WH - 1, 'h'); cv.vline(x + 1, WH - 8, WH - 1, '9')
        cv.ell(x, WH - 11, 1.2, 2, 'f'); cv.p(x, WH - 10, 'g')
    for x in (20, 160):   # skulls
        cv.ell(x, WH - 3, 2.5, 2.2, '5'); cv.p(x - 1, WH - 3, '0'); cv.p(x + 1, WH - 3, '0')
    for cx, sgn in ((0, 1), (WW - 1, -1)):   # cobwebs in the corners
        for k in range(0, 5):
            a = math.radians(k * 22.5)
            cv.line(cx, 0, cx + sgn * 22 * math.cos(a), 22 * math.sin(a), '4')
        for r in (7, 13, 19):
            for k in range(0, 91, 6):
                a = math.radians(k)
                cv.p(round(cx + sgn * r * math.cos(a)), round(r * math.sin(a)), '4')
    for x, y in ((70, 20), (112, 30), (96, 14)):   # bats
        cv.art(x - 3, y - 1, ['1.....1', '11.1.11', '.11111.', '...1...'])
    return cv


def main():
    walls = {0: wall_earth, 1: wall_shop, 2: wall_earth, 3: wall_volcano, 4: wall_ruins, 5: wall_water,
             6: wall_forest, 7: wall_castle, 8: wall_machine, 9: wall_ice, 10: wall_demon}
    lands = {0: land_dirt, 1: land_paved, 2: land_dirt, 3: land_lava, 4: land_sand, 5: land_wet,
             6: land_grass, 7: land_flag, 8: land_metal, 9: land_snow, 10: land_demon}
    decos = {2: deco_sea, 3: deco_fire, 4: deco_path, 5: deco_drips, 6: deco_vines, 7: deco_castle,
             8: deco_machine, 9: deco_ice, 10: deco_grave}
    only = set(sys.argv[1:])
    for folder, fname, table, what in (
            ('bg_wall180x128', 'walls.pix', walls, 'Walls'),
            ('bg_land180x40', 'lands.pix', lands, 'Ground strips'),
            ('bg_deco180x128', 'decos.pix', decos, 'Decorations (index 0 is none)')):
        if only and folder not in only:
            continue
        blocks = [(str(k), fn()) for k, fn in sorted(table.items())]
        write_sheet(os.path.join(HERE, '..', folder, fname), blocks,
                    header=what + ' of the floor backgrounds, numbered by the stage tables.\n'
                           'Generated by bg_wall180x128/backgrounds.py (edit that, then run it).')


if __name__ == '__main__':
    main()
