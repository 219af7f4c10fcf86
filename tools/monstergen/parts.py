"""Reusable features: eyes, mouths, horns, wings, weapons. All positions in design units."""

import math


def bucket(c):
    return {16: 0, 20: 1, 32: 2, 40: 3}.get(c.S, 2)


# eye stamps per size bucket; 'K' is replaced by the eye colour
EYES = {
    'dot':    [['K', 'K'], ['K', 'K'], ['5K', 'KK', 'KK'], ['5KK', 'KKK', 'KKK']],
    'small':  [['K'], ['K'], ['K', 'K'], ['KK', 'KK']],
    'white':  [['5', 'K'], ['55', 'K5'], ['555', 'K55', 'KK5'], ['5555', 'KK55', 'KK55', '5555']],
    'glow':   [['K'], ['K', 'K'], ['hK', 'KK'], ['hK', 'KK', 'KK']],
    'angry':  [['KK'], ['KK', '.K'], ['KK.', 'KKK', '.KK'], ['KK..', 'KKK.', 'KKKK', '.KKK']],
    'closed': [['KK'], ['KK'], ['KKK'], ['KKKK']],
    'slit':   [['K', 'K'], ['gK', 'gK'], ['gKg', 'gKg', 'gKg'], ['gKgg', 'gKgg', 'gKgg']],
}


def eye(c, x, y, style='dot', col='0', blink=True):
    """An eye centred near (x, y). On the idle frame eyes close when blink is set."""
    b = bucket(c)
    if blink and c.frame == 1 and style not in ('glow',):
        style = 'closed'
    rows = [r.replace('K', col) for r in EYES[style][b]]
    c.stamp(x, y, rows, anchor='c')


def eyes2(c, x, y, gap, **kw):
    eye(c, x, y, **kw)
    eye(c, x + gap, y, **kw)


def mouth(c, x, y, kind='smile', col='0'):
    b = bucket(c)
    pats = {
        'smile': [['KK'], ['K.K', '.K.'] if False else ['KKK'], ['K..K', '.KK.'], ['K...K', '.KKK.']],
        'line':  [['K'], ['KK'], ['KKK'], ['KKKK']],
        'open':  [['K'], ['KK', 'KK'], ['KKK', 'KbK', '.K.'], ['KKKK', 'KbbK', '.KK.']],
        'fang':  [['K5K'], ['K5K5'], ['KKKKK', 'K5.5K'], ['KKKKKK', 'K5..5K', '.5..5.']],
        'teeth': [['5'], ['55', 'KK'], ['KKKK', '5555', 'KKKK'], ['KKKKK', '5K5K5', 'KKKKK']],
        'o':     [['K'], ['K'], ['KK', 'KK'], ['.KK.', 'KbbK', '.KK.']],
        'beak':  [['g', 'f'], ['gf', 'f.'], ['ggf', 'ff.'], ['gggf', 'fff.', 'ee..']],
    }
    rows = [r.replace('K', col) for r in pats[kind][b]]
    c.stamp(x, y, rows, anchor='c')


def cheek(c, x, y, col='t'):
    b = bucket(c)
    if b >= 2:
        c.dot(x, y, col, 2, 1)
    else:
        c.dot(x, y, col)


def horn(c, x, y, h, w, mat='bone', lean=0.0):
    """A pointed horn with its base centred on (x, y), pointing up (negative h points down)."""
    c.poly([(x - w / 2, y), (x + w / 2, y), (x + lean, y - h)], mat)


def wing_bat(c, x, y, span, up=True, mat='plum', side=1):
    """A membrane wing whose root is at (x, y); side 1 spreads right, -1 left."""
    s = side
    if up:
        pts = [(x, y), (x + s * span * 0.5, y - span * 0.75), (x + s * span, y - span * 0.5),
               (x + s * span * 0.85, y - span * 0.1), (x + s * span * 0.6, y + span * 0.1),
               (x + s * span * 0.35, y - span * 0.05), (x + s * span * 0.15, y + span * 0.2)]
    else:
        pts = [(x, y - span * 0.1), (x + s * span * 0.55, y - span * 0.25), (x + s * span, y + span * 0.3),
               (x + s * span * 0.75, y + span * 0.45), (x + s * span * 0.5, y + span * 0.35),
               (x + s * span * 0.3, y + span * 0.5), (x + s * span * 0.1, y + span * 0.3)]
    c.poly(pts, mat)


def wing_feather(c, x, y, span, up=True, mat='white', side=1):
    s = side
    if up:
        pts = [(x, y + span * 0.1), (x + s * span * 0.3, y - span * 0.7), (x + s * span * 0.9, y - span * 0.9),
               (x + s * span, y - span * 0.55), (x + s * span * 0.75, y - span * 0.35),
               (x + s * span * 0.85, y - span * 0.1), (x + s * span * 0.45, y + span * 0.15)]
    else:
        pts = [(x, y - span * 0.15), (x + s * span * 0.6, y - span * 0.2), (x + s * span, y + span * 0.2),
               (x + s * span * 0.8, y + span * 0.35), (x + s * span * 0.9, y + span * 0.55),
               (x + s * span * 0.4, y + span * 0.45), (x + s * span * 0.1, y + span * 0.25)]
    c.poly(pts, mat)


def wing_insect(c, x, y, span, up=True, mat='ice', side=1):
    s = side
    if up:
        c.ellipse(x + s * span * 0.35, y - span * 0.45, span * 0.3, span * 0.55, mat, shade='flat')
    else:
        c.ellipse(x + s * span * 0.55, y - span * 0.15, span * 0.55, span * 0.28, mat, shade='flat')


def sword(c, x, y, length, up=True, blade='metal', hilt='brown'):
    """Sword held with the hand at (x, y); blade up (or pointing left when up is False)."""
    t = 1.6 if c.S <= 20 else 1.0
    if up:
        c.rect(x - 1.2 * t, y - length, x + 1.2 * t, y - 1.5, blade)
        c.poly([(x - 1.2 * t, y - length), (x + 1.2 * t, y - length), (x, y - length - 2.5 * t)], blade)
        c.rect(x - 3 * t, y - 2 * t, x + 3 * t, y - 0.5, 'gold')
        c.rect(x - 1 * t, y - 0.5, x + 1 * t, y + 3, hilt)
    else:
        c.rect(x - length, y - 1.2, x - 1.5, y + 1.2, blade)
        c.poly([(x - length, y - 1.2), (x - length, y + 1.2), (x - length - 2.5, y)], blade)
        c.rect(x - 2, y - 3, x - 0.5, y + 3, 'gold')
        c.rect(x - 0.5, y - 1, x + 3, y + 1, hilt)


def spear(c, x, y0, y1, mat='brown', tip='metal'):
    t = 1.5 if c.S <= 20 else 1.0
    c.line(x, y0, x, y1, 1.8 * t, mat)
    c.poly([(x - 2 * t, y0), (x + 2 * t, y0), (x, y0 - 5 * t)], tip)


def staff(c, x, y0, y1, orb='purple', mat='brown', r=2.5):
    t = 1.5 if c.S <= 20 else 1.0
    r *= t
    c.line(x, y0, x, y1, 1.8 * t, mat)
    c.circle(x, y0 - r + 0.5, r, orb)


def axe(c, x, y0, y1, mat='brown', head='metal', side=-1):
    c.line(x, y0, x, y1, 2.0 * (1.4 if c.S <= 20 else 1.0), mat)
    c.poly([(x, y0 + 0.5), (x + side * 6, y0 - 2.5), (x + side * 6, y0 + 6), (x, y0 + 4)], head)


def club(c, x, y0, y1, mat='brown'):
    t = 1.4 if c.S <= 20 else 1.0
    c.line(x, y1, x, y0 + 3, 2.0 * t, mat)
    c.ellipse(x, y0 + 3, 3 * t, 5 * t, mat)


def shield(c, x, y, w, h, mat='metal', boss='gold'):
    c.poly([(x - w / 2, y - h / 2), (x + w / 2, y - h / 2), (x + w / 2, y + h * 0.2),
            (x, y + h / 2), (x - w / 2, y + h * 0.2)], mat)
    c.dot(x, y - h * 0.1, boss)


def crown(c, x, y, w, h, mat='gold', gem='c'):
    """Crown whose band bottom is centred on (x, y)."""
    c.poly([(x - w / 2, y), (x - w / 2, y - h), (x - w / 4, y - h * 0.5), (x, y - h),
            (x + w / 4, y - h * 0.5), (x + w / 2, y - h), (x + w / 2, y)], mat)
    c.dot(x, y - h * 0.35, gem)


def flame(c, x, y, w, h, outer='red', inner='fire', frame=0):
    """A flame whose base is centred on (x, y)."""
    lean = 1.5 if frame == 0 else -1.5
    c.poly([(x - w / 2, y), (x - w / 2 - 0.5, y - h * 0.45), (x - w * 0.15, y - h * 0.7),
            (x + lean, y - h), (x + w * 0.2, y - h * 0.6), (x + w / 2 + 0.5, y - h * 0.4),
            (x + w / 2, y)], outer, shade='flat')
    c.poly([(x - w * 0.3, y), (x - w * 0.3, y - h * 0.35), (x + lean * 0.5, y - h * 0.7),
            (x + w * 0.3, y - h * 0.35), (x + w * 0.3, y)], inner, shade='flat', sep=False)


def bolt(c, x, y, h, mat='gold'):
    """A lightning bolt hanging down from (x, y)."""
    s = h / 10.0
    c.poly([(x + 1 * s, y), (x - 3 * s, y + 5 * s), (x, y + 5 * s), (x - 2 * s, y + 10 * s),
            (x + 4 * s, y + 3.5 * s), (x + 1 * s, y + 3.5 * s), (x + 3 * s, y)], mat, shade='lit')


def legs(c, xs, y0, y1, w, mat):
    for x in xs:
        c.line(x, y0, x, y1 - w / 2, w, mat)


def tail_curl(c, x, y, r, w, mat):
    """A curled tail drawn as a chain of short segments around (x, y)."""
    pts = []
    for i in range(9):
        a = math.pi * 0.9 - i * 0.35
        rr = r * (1 - i * 0.06)
        pts.append((x + rr * math.cos(a), y - rr * math.sin(a)))
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        c.line(ax, ay, bx, by, w, mat)


def dome(c, cx, base, rx, h, mat, join=None, shade='sphere', sep=True, light=0.0):
    """A dome (half-ellipse-ish blob) standing on y = base, h tall, 2*rx wide."""
    cy = base - h * 0.62
    ry = h * 0.62

    def inside(x, y):
        if y > base:
            return False
        dy = (y - cy) / ry if y < cy else (y - cy) / (h * 0.38 + 0.01) * 0.55
        return ((x - cx) / rx) ** 2 + dy * dy <= 1.0

    def value(x, y):
        return -(0.6 * (x - cx) / rx + 0.8 * (y - cy) / ry) + light
    return c._fill(inside, mat, shade, sep, value, (cx - rx, base - h, cx + rx, base), join)


def idle_squash(c, amount=1.0):
    if c.frame == 1:
        c.squash(1.0 + 0.08 * amount, 1.0 - 0.1 * amount)


def idle_bob(c, amount=2.0):
    if c.frame == 1:
        c.shift(0, -amount)


def teardrop(c, cx, base, rx, h, mat, lean=1.5, join=None):
    """The classic slime: a round bottom rising into a pointed, slightly curled tip."""
    import math as _m
    top = base - h

    def half(t):
        if t < 0.25:
            return 0.5 * (t / 0.25) ** 0.7
        if t < 0.7:
            return 0.5 + 0.5 * _m.sin((t - 0.25) / 0.45 * _m.pi / 2)
        return 1.0 - 0.1 * ((t - 0.7) / 0.3) ** 2

    def inside(x, y):
        if y < top or y > base:
            return False
        t = (y - top) / h
        mx = cx + (lean * (1 - t / 0.4) if t < 0.4 else 0.0)
        return abs(x - mx) <= rx * half(t)

    cy = base - h * 0.42
    ry = h * 0.58

    def value(x, y):
        return -(0.6 * (x - cx) / rx + 0.8 * (y - cy) / ry)
    return c._fill(inside, mat, 'sphere', True, value, (cx - rx, top, cx + rx, base), join)


def wing_dragon(c, x, y, s, up=True, mat='red', bone=None, side=1):
    """A dragon's wing rooted at (x, y), s its size: finger bones with scalloped membrane."""
    d = side
    if up:
        tips = [(x + d * s * 0.25, y - s * 0.95), (x + d * s * 0.75, y - s * 0.85), (x + d * s * 1.05, y - s * 0.45)]
        dips = [(x + d * s * 0.55, y - s * 0.35), (x + d * s * 0.8, y - s * 0.05)]
        end = (x + d * s * 0.3, y + s * 0.2)
    else:
        tips = [(x + d * s * 0.6, y - s * 0.15), (x + d * s * 1.0, y + s * 0.3), (x + d * s * 0.85, y + s * 0.8)]
        dips = [(x + d * s * 0.75, y + s * 0.35), (x + d * s * 0.6, y + s * 0.65)]
        end = (x + d * s * 0.25, y + s * 0.45)
    pts = [(x, y), tips[0], tips[1], dips[0], tips[2], dips[1], end]
    c.poly(pts, mat)
    if bone:
        for t in tips:
            c.line(x, y, t[0], t[1], 0.9 if c.S < 28 else 1.2, bone, shade='flat', sep=False)
