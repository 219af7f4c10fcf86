"""Water folk and sea creatures."""

import math

from registry import monster
from parts import eye, mouth, cheek, idle_squash, idle_bob, dome, crown, spear, horn, shield
from families.humans import figure


@monster('SAHUAGIN', 'sea', 20)
def sahuagin(c):
    def post(c, g):
        for y in (g.t0 + 2, g.t0 + 5):
            c.line(g.cx - g.tw + 1, y, g.cx + g.tw - 1, y, 0.6, 'teal', shade='flat', sep=False)
        c.poly([(g.cx + g.tw, g.t0), (g.cx + g.tw + 4, g.t0 + 2), (g.cx + g.tw, g.t0 + 6)], 'teal')
    g = figure(c, skin='teal', torso='teal', legs_mat='teal', head='fish', hair='blue', post=post, arms=True)
    # trident
    x = g.hand[0]
    c.line(x, 2, x, 31, 1.8 if c.S > 20 else 2.4, 'gold')
    c.rect(x - 3, 3.5, x + 3, 5, 'gold')
    for dx in (-3, 0, 3):
        c.poly([(dx + x - 1, 4), (dx + x + 1, 4), (dx + x, 0.5)], 'gold')


@monster('MERDINE', 'sea', 20)
def merdine(c):
    # a mermaid: long blue hair, fish tail curled on the ground
    idle_squash(c, 0.5)
    k = c.frame
    c.path([(18, 22), (22, 28), (27, 29)], 6, 'teal')
    c.poly([(26, 29), (31, 24 - k * 2), (30, 31)], 'sky')
    for y in (23, 26):
        c.dot(20, y, 'o')
    c.rect(13, 13, 20, 23, 'skin')
    c.ellipse(15, 16, 3, 1.8, 'pink', sep=False)
    c.poly([(10, 5), (14, 1.5), (21, 3), (23, 10), (24, 20), (19, 14), (15, 7)], 'blue')
    c.circle(15, 7, 4.8, 'skin')
    c.poly([(10, 6), (13, 2), (20, 3), (21, 8), (16, 5)], 'blue')
    eye(c, 12.5, 7.5, 'dot', 'm')
    eye(c, 16, 7.5, 'dot', 'm')
    mouth(c, 14, 10, 'line', 'c')
    c.line(13, 15, 8, 20 - k * 2, 2, 'skin')


@monster('WATERNYMPH', 'sea', 20)
def waternymph(c):
    # a nymph of living water hovering above a swirl
    idle_bob(c)
    k = c.frame
    c.ellipse(16, 29, 9, 2.5, 'sky')
    c.path([(16, 28), (12, 24), (18, 20), (15, 15)], 5, 'sky')
    c.rect(13, 12, 19, 20, 'ice')
    c.poly([(9, 8), (14, 1.5), (21, 2.5), (25, 9), (26, 18 + k), (20, 10), (14, 6)], 'blue')
    c.circle(15, 7, 4.8, 'ice')
    eye(c, 13, 7.5, 'dot', 'm')
    eye(c, 16.5, 7.5, 'dot', 'm')
    cheek(c, 12, 9.5, 'p')
    c.line(13, 14, 7, 11 - k * 2, 2, 'ice')
    c.circle(6, 10 - k * 2, 2, 'sky')
    c.dot(6, 9 - k * 2, '5')


@monster('DAGON', 'sea', 20)
def dagon(c):
    # the fish god: a big finned head, crown, trident-like sceptre and a heavy body
    def post(c, g):
        crown(c, g.hx + 1, g.hy - g.r * 0.75, g.r * 1.3, g.r * 0.7, 'gold', 'o')
        for x in (g.hx - g.r * 0.6, g.hx - g.r * 0.1, g.hx + g.r * 0.4):
            c.path([(x, g.hy + g.r * 0.8), (x - 0.5, g.hy + g.r * 1.6)], 1.4, 'teal')
    g = figure(c, wide=1.3, skin='blue', torso='deep', head='fish', hair='teal', eyecol='c', post=post,
               weapon='spear', wmat='gold', cape='teal')
    del g


@monster('OCTOPOT', 'sea', 20)
def octopot(c):
    # an octopus peeping out of a clay pot
    idle_squash(c, 0.6)
    k = c.frame
    c.path([(8, 20), (3, 18 - k * 2), (2, 13 - k)], 2.4, 'salmon')
    c.path([(24, 20), (29, 19 + k), (30, 14 + k * 2)], 2.4, 'salmon')
    c.circle(16, 11, 8, 'salmon')
    pid = c.ellipse(16, 24, 11, 8, 'rust')
    c.rect(9, 15, 23, 19, 'rust', join=pid)
    c.rect(8, 15, 24, 17, 'orange', shade='flat')
    c.dot(10, 22, 'f', 2, 1)
    eye(c, 12, 10, 'white', '0')
    eye(c, 18, 10, 'white', '0')
    c.dot(14, 13.5, '0')
    c.path([(11, 17), (9, 19)], 2, 'salmon')


@monster('TENTACLES', 'sea', 32)
def tentacles(c):
    # a nest of tentacles rising out of a pool
    k = c.frame
    c.ellipse(16, 30, 15, 3, 'deep')
    tentacles = [(5, 26, -2, 8), (11, 29, 2, 2), (18, 29, -2, 4), (25, 27, 2, 9)]
    for i, (x, base, bend, top) in enumerate(tentacles):
        b = bend if (i + k) % 2 == 0 else -bend
        pts = [(x, base), (x + b, (base + top) / 2 + 3), (x - b * 0.5, top + 4), (x + b * 1.5, top)]
        c.path(pts, 4.5 - i * 0.3, 'purple')
        for (px, py) in pts[1:3]:
            c.dot(px - 1, py, 't')
    c.ellipse(16, 31, 14, 1.5, 'blue', shade='flat')


@monster('BATTLECRAB', 'sea', 32)
def battlecrab(c):
    idle_squash(c, 0.6)
    k = c.frame
    for x in (10, 14, 19, 23):
        c.path([(x, 24), (x - 3, 28), (x - 2, 31.5)], 1.8, 'blood')
    c.ellipse(18, 21, 11, 7, 'red')
    c.line(12, 15, 11, 11, 1.2, 'blood')
    c.line(15, 15, 15, 11, 1.2, 'blood')
    c.circle(11, 10.5, 1.8, 'night')
    c.circle(15, 10.5, 1.8, 'night')
    c.dot(10.5, 10, '5')
    # claws up, snapping on the idle frame
    for cx, cy in ((5, 12), (26, 9)):
        c.path([(cx + (4 if cx < 16 else -4), 20), (cx, cy + 6)], 2.5, 'red')
        c.ellipse(cx, cy + 3, 4.5, 4, 'red')
        open_ = 2 if k == 0 else 0.5
        c.poly([(cx - 3, cy + 1), (cx - 2, cy - 4 - open_), (cx + 1, cy)], 'red')
        c.poly([(cx + 0, cy + 1), (cx + 3, cy - 3), (cx + 3, cy + 2)], 'red')
    mouth(c, 12, 24, 'line')
    c.rect(18, 16, 26, 17, 'stone', shade='flat')   # a scar of battle


@monster('SERPENT', 'sea', 20)
def serpent(c):
    k = c.frame
    c.ellipse(18, 30, 13, 2.2, 'blue')
    c.path([(28, 30), (27, 25), (22, 24), (21, 29), (15, 29), (14, 22), (12, 14 - k), (10, 9 - k)], 5, 'teal')
    c.poly([(14, 22), (19, 18), (15, 15)], 'sky')
    c.ellipse(8, 8 - k, 6, 4, 'teal')
    c.poly([(9, 4 - k), (13, 0.5 - k), (13, 5 - k)], 'sky')
    eye(c, 7, 7 - k, 'slit' if c.S >= 20 else 'dot', '0')
    mouth(c, 4, 10 - k, 'fang')


@monster('CORALKNIGHT', 'sea', 32)
def coralknight(c):
    def post(c, g):
        c.path([(g.hx + g.r * 0.3, g.hy - g.r * 0.9), (g.hx + g.r * 0.6, g.hy - g.r * 1.7),
                (g.hx + g.r * 1.2, g.hy - g.r * 2.0)], 1.6, 'salmon')
        c.path([(g.hx + g.r * 0.6, g.hy - g.r * 1.6), (g.hx + g.r * 0.1, g.hy - g.r * 2.1)], 1.4, 'salmon')
        for x, y in ((g.cx - 2, g.t0 + 3), (g.cx + 2, g.t0 + 6)):
            c.dot(x, y, 't')
    figure(c, H=28, wide=1.2, skin='salmon', torso='salmon', legs_mat='red', head='helm', hair=None,
           eyecol='o', weapon='spear', wmat='sky', shield_mat='teal', post=post)


@monster('SNOWMAN', 'sea', 20)
def snowman(c):
    idle_squash(c)
    k = c.frame
    c.circle(16, 23, 9, 'snow')
    c.circle(15, 11, 6.5, 'snow')
    c.rect(10, 2, 20, 6, 'night')                       # bucket hat
    c.rect(8, 5.5, 22, 7, 'night')
    c.poly([(10, 12), (4, 13), (10, 14)], 'orange')     # carrot nose
    eye(c, 12, 9.5, 'dot')
    eye(c, 16, 9.5, 'dot')
    c.rect(9, 16, 22, 18, 'red')                       # scarf
    c.rect(19, 16, 22, 23, 'red')
    c.path([(9, 20), (3, 15 - k * 2), (2, 12 - k * 2)], 1.2, 'brown')
    c.path([(23, 20), (29, 16 + k), (30, 13 + k)], 1.2, 'brown')
    for y in (21, 25):
        c.dot(12, y, '2')


@monster('YETI', 'sea', 32)
def yeti(c):
    idle_squash(c, 0.6)
    k = c.frame
    c.line(11, 24, 10, 31, 5, 'snow')
    c.line(20, 24, 21, 31, 5, 'snow')
    c.ellipse(16, 17, 10, 10, 'snow')
    c.ellipse(13, 19, 5, 6, 'ice', sep=False)
    c.circle(12, 8, 6, 'snow')
    c.ellipse(10, 10, 4, 3, 'sky')
    eye(c, 8.5, 7, 'angry', 'm')
    eye(c, 12.5, 7, 'angry', 'm')
    mouth(c, 9.5, 11, 'fang')
    c.path([(8, 14), (3, 20 - k * 4), (3, 26 - k * 6)], 4.5, 'snow')
    c.circle(3, 26 - k * 6, 2.6, 'ice')
    c.path([(24, 13), (28, 20), (28, 27)], 4.5, 'snow')
    for x, y in ((20, 14), (23, 20), (16, 25)):
        c.dot(x, y, 'p')
