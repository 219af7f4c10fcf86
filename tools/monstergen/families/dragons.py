"""Dragons, lizards and their kin."""

import math

from registry import monster
from parts import wing_dragon, eye, mouth, cheek, idle_squash, idle_bob, wing_bat, wing_feather, flame, bolt, horn, sword, spear, shield
from families.humans import figure


def dragon_head(c, hx, hy, r, mat, eyecol='c', horns='bone', fangs=True, flame_out=None):
    if horns:
        horn(c, hx + r * 0.4, hy - r * 0.6, r * 1.1, r * 0.5, horns, lean=r * 0.9)
    c.circle(hx, hy, r, mat)
    c.poly([(hx - r * 0.3, hy - r * 0.55), (hx - r * 2.0, hy + r * 0.05), (hx - r * 2.0, hy + r * 0.75),
            (hx - r * 0.2, hy + r * 0.9)], mat)
    c.dot(hx - r * 1.8, hy + r * 0.1, '0')
    eye(c, hx - r * 0.3, hy - r * 0.2, 'slit' if c.S >= 20 else 'angry', eyecol)
    c.line(hx - r * 1.9, hy + r * 0.55, hx - r * 0.4, hy + r * 0.6, 0.6, 'night', shade='flat', sep=False)
    if fangs:
        c.dot(hx - r * 1.5, hy + r * 0.7, '5')
    if flame_out:
        c.poly([(hx - r * 2.0, hy + r * 0.4), (hx - r * 3.5, hy - r * 0.2), (hx - r * 3.8, hy + r * 0.6),
                (hx - r * 3.4, hy + r * 1.2)], flame_out, shade='flat')


def dragon(c, mat='red', belly='gold', wingmat=None, hx=8, hy=10, hr=4.5, flying=False, horns='bone',
           eyecol='c', flame_out=None, tail=True, legs=True, wings=True):
    if flying:
        idle_bob(c)
    else:
        idle_squash(c, 0.5)
    k = c.frame
    wingmat = wingmat or mat
    up = (k == 0)
    if wings:
        wing_dragon(c, 19, 14, 13, up, wingmat, mat, 1)
    if tail:
        c.path([(22, 23), (27, 26), (30, 22), (31, 17)], 3.2, mat)
        c.poly([(30, 18), (32, 13), (28, 16)], mat)
    if legs:
        c.line(13, 24, 12, 30.5, 3.2, mat)
        c.line(21, 24, 22, 30.5, 3.2, mat)
    c.ellipse(17, 20, 8, 7, mat)
    c.ellipse(15, 22, 4.5, 4.5, belly, sep=False)
    c.path([(13, 17), (hx + 2, hy + 2)], hr * 1.1, mat)
    dragon_head(c, hx, hy, hr, mat, eyecol, horns, True, flame_out if k == 1 else None)
    c.path([(11, 18), (7, 21), (8, 24)], 2.2, mat)
    if wings and c.S >= 32:
        wing_dragon(c, 17, 16, 9, up, wingmat, mat, 1)


@monster('BABYDRAGON', 'dragons', 20)
def babydragon(c):
    idle_bob(c)
    k = c.frame
    wing_dragon(c, 19, 16, 9, k == 0, 'blood', 'red', 1)
    c.path([(21, 25), (26, 27), (29, 24)], 2.5, 'red')
    c.circle(17, 22, 7, 'red')
    c.ellipse(15, 24, 4, 4, 'gold', sep=False)
    c.line(14, 27, 13, 31, 2.5, 'red')
    c.line(19, 27, 20, 31, 2.5, 'red')
    horn(c, 14, 6, 3.5, 2.5, 'ivory', lean=-1)
    horn(c, 19, 6, 3.5, 2.5, 'ivory', lean=1)
    c.circle(15, 11, 6.5, 'red')
    c.ellipse(10, 13, 4, 3, 'red')
    eye(c, 12, 10, 'dot')
    c.dot(7, 12, '0')
    mouth(c, 10, 15, 'smile')
    if k == 1:
        c.circle(4, 14, 2, 'fire', shade='flat')


@monster('FIRELIZARD', 'dragons', 20)
def firelizard(c):
    idle_squash(c, 0.5)
    k = c.frame
    c.path([(22, 26), (27, 27), (30, 24)], 3, 'red')
    flame(c, 30, 24, 5, 8, 'orange', 'fire', k)
    for x in (10, 20):
        c.path([(x, 26), (x - 2, 31)], 3, 'red')
    c.ellipse(16, 24, 9.5, 5.5, 'red')
    c.ellipse(6, 20, 6, 4.5, 'red')
    c.ellipse(2.5, 21.5, 3.5, 2.8, 'red')
    for x in (12, 16, 20):
        c.poly([(x - 1.5, 19.5), (x, 16), (x + 1.5, 19.5)], 'orange')
    eye(c, 6, 19, 'slit' if c.S >= 20 else 'dot')
    c.ellipse(16, 27, 6, 1.8, 'gold', shade='flat', sep=False)


@monster('DRAGON', 'dragons', 32)
def dragon_m(c):
    dragon(c, 'red', 'gold', 'blood', flame_out='fire')


@monster('YELLOWDRAGON', 'dragons', 32)
def yellowdragon(c):
    # the thunder dragon: gold scales, flying, lightning crackling at its horns
    dragon(c, 'gold', 'cream', 'orange', flying=True, horns='stone', eyecol='b')
    if c.frame == 1:
        bolt(c, 12, 0, 6, 'lemon')
        bolt(c, 3, 3, 5, 'lemon')


@monster('SKULLDRAGON', 'dragons', 32)
def skulldragon(c):
    # a dragon's skeleton: bone skull, ribs, tattered wing bones
    idle_squash(c, 0.5)
    k = c.frame
    up = k == 0
    for i in range(4):
        ang = (-0.9 if up else -0.2) + i * 0.35
        c.line(19, 14, 19 + math.cos(ang) * 12, 14 + math.sin(ang) * 12, 1.2, 'bone')
    c.path([(22, 23), (27, 26), (31, 22)], 1.8, 'bone')
    c.line(13, 24, 12, 31, 1.8, 'bone')
    c.line(21, 24, 22, 31, 1.8, 'bone')
    c.line(12, 17, 24, 19, 1.6, 'bone')
    for x in (14, 17, 20, 23):
        c.path([(x, 18), (x - 1, 22), (x + 1, 25)], 1.1, 'bone')
    c.path([(13, 17), (9, 11)], 2, 'bone')
    horn(c, 9, 7, 5, 2, 'stone', lean=4)
    c.circle(8, 9, 4, 'bone')
    c.poly([(7, 7), (0.5, 9.5), (0.5, 12), (7, 12)], 'bone')
    c.dot(7, 8.5, '0', 2, 2)
    c.dot(7.5, 9, 'k')
    for x in (2, 4, 6):
        c.dot(x, 12, '5')
    c.line(1, 13 + k, 7, 13.5 + k, 1.2, 'bone')


@monster('DRAGONSNAKE', 'dragons', 32)
def dragonsnake(c):
    # a long eastern dragon coiled in the air: whiskers, mane, no wings
    k = c.frame
    pts = [(30, 28), (25, 30), (18, 28), (14, 23), (19, 18), (25, 14), (22, 8), (14, 7 + k)]
    c.path(pts, 5, 'leaf')
    for (x, y) in pts[1:7]:
        c.dot(x, y - 2, 'k')
    for (x, y) in pts[2:7:2]:
        c.poly([(x - 1.5, y - 2), (x, y - 5), (x + 1.5, y - 2)], 'red')
    dragon_head(c, 11, 8 + k, 4, 'leaf', 'c', 'ivory', True, None)
    c.path([(5, 10 + k), (1, 13 + k * 2), (2, 16)], 0.8, 'gold')
    c.path([(7, 11 + k), (5, 15 + k), (7, 18)], 0.8, 'gold')


@monster('CHIMERA', 'dragons', 20)
def chimera(c):
    # lion's head, goat's horns, dragon's wings and a snake for a tail
    idle_bob(c)
    k = c.frame
    wing_dragon(c, 19, 13, 11, k == 0, 'blood', 'red', 1)
    c.path([(24, 20), (29, 19), (30, 14)], 2, 'green')
    c.circle(30, 13, 2, 'green')
    c.dot(29, 12.5, '0')
    for x in (12, 16, 21, 25):
        c.line(x, 21, x, 28, 2.4, 'gold')
    c.ellipse(19, 19, 8, 5, 'gold')
    c.circle(10, 13, 6.5, 'rust')
    horn(c, 12, 8, 5, 2, 'stone', lean=3)
    c.circle(9, 14, 4, 'gold')
    eye(c, 7, 13, 'angry')
    mouth(c, 7, 17, 'fang')
    if k == 1:
        c.circle(2, 16, 1.8, 'fire', shade='flat')


@monster('TYRANT', 'dragons', 20)
def tyrant(c):
    # a tyrant lizard: huge jaws, tiny arms, thick tail
    idle_squash(c, 0.5)
    k = c.frame
    c.path([(20, 20), (27, 23), (31, 28)], 4, 'leaf')
    c.line(14, 22, 12, 31, 3.5, 'leaf')
    c.line(19, 22, 20, 31, 3.5, 'leaf')
    c.ellipse(16, 17, 6.5, 7.5, 'leaf')
    c.ellipse(14, 19, 3.5, 4.5, 'lime', sep=False)
    gape = 2 if k == 1 else 0
    c.poly([(14, 6), (3, 6), (2, 10), (12, 11)], 'leaf')
    c.poly([(14, 9), (4, 11 + gape), (4, 13 + gape), (13, 13)], 'leaf')
    c.circle(13, 8, 4.5, 'leaf')
    eye(c, 11, 7, 'angry', 'c')
    for x in (4, 6, 8, 10):
        c.dot(x, 10.5 + gape * 0.5, '5')
    c.path([(11, 15), (8, 17)], 1.2, 'leaf')


@monster('REPTILER', 'dragons', 32)
def reptiler(c):
    # a lizard knight: scaled face, armour, sword and kite shield
    def pre(c, g):
        c.path([(g.cx + g.tw, g.t1), (g.cx + g.tw + 6, 28), (g.cx + g.tw + 10, 31)], 2.6, 'teal')
    figure(c, H=29, wide=1.1, skin='teal', torso='metal', legs_mat='teal', head='lizard', eyecol='g',
           weapon='sword', shield_mat='blue', pre=pre)


@monster('LIZARDMAN', 'dragons', 32)
def lizardman(c):
    def pre(c, g):
        c.path([(g.cx + g.tw, g.t1), (g.cx + g.tw + 6, 28), (g.cx + g.tw + 10, 31)], 2.6, 'green')

    def post(c, g):
        c.rect(g.cx - g.tw, g.t1 - 2, g.cx + g.tw, g.t1, 'brown', shade='flat')
    figure(c, H=29, skin='green', torso='green', legs_mat='green', head='lizard', eyecol='0',
           weapon='spear', wmat='stone', pre=pre, post=post)


@monster('DRAGONRIDER', 'dragons', 32)
def dragonrider(c):
    # a lancer in red armour riding a small fire drake
    idle_bob(c)
    k = c.frame
    wing_dragon(c, 20, 18, 12, k == 0, 'blood', 'red', 1)
    c.path([(23, 25), (28, 27), (31, 24)], 2.6, 'red')
    c.ellipse(18, 24, 8, 4.5, 'red')
    c.path([(12, 23), (7, 17)], 3.5, 'red')
    dragon_head(c, 6, 16, 3, 'red', 'g', 'bone', True, None)
    c.path([(16, 27), (15, 31)], 2, 'red')
    c.path([(21, 27), (22, 31)], 2, 'red')
    # rider
    c.rect(16, 12, 21, 20, 'blood')
    c.circle(18.5, 9, 3.3, 'metal')
    c.rect(15.5, 8.5, 19, 9.5, 'night', shade='flat')
    c.path([(19, 6), (22, 3), (25, 4)], 1.2, 'fire')
    c.line(23, 6 + k, 2, 11 + k, 1.4, 'stone')          # lance
    c.poly([(3, 9.5 + k), (-1, 11.5 + k), (3, 12.5 + k)], 'metal')


@monster('DEATHCLAW', 'dragons', 32)
def deathclaw(c):
    # a hunched horned beast with enormous claws, crackling with fire and lightning
    idle_squash(c, 0.6)
    k = c.frame
    c.path([(22, 22), (27, 26), (31, 30)], 3, 'dark')
    c.line(16, 22, 14, 31, 4, 'dark')
    c.line(22, 22, 24, 31, 4, 'dark')
    c.ellipse(18, 16, 8, 8, 'dark')
    horn(c, 9, 5, 6, 2.5, 'ivory', lean=-2)
    horn(c, 14, 5, 6, 2.5, 'ivory', lean=2)
    c.circle(11, 9, 5, 'dark')
    eye(c, 8.5, 8, 'glow', 'g')
    mouth(c, 9, 12, 'fang')
    reach = 2 if k == 1 else 0
    c.path([(13, 15), (7, 19), (4 - reach, 22)], 3.2, 'dark')
    for i in range(3):
        c.poly([(4 - reach, 21 + i * 1.5), (-1 - reach, 20 + i * 2.5), (3 - reach, 23 + i * 1.5)], 'bone')
    c.dot(20, 12, 'c')
    c.dot(23, 17, 'c')
    if k == 1:
        bolt(c, 27, 4, 7, 'lemon')


@monster('GARGOYLE', 'dragons', 32)
def gargoyle(c):
    # a winged stone demon crouched and ready to swoop
    idle_bob(c, 1)
    k = c.frame
    wing_bat(c, 20, 12, 12, k == 0, 'stone', 1)
    c.path([(22, 24), (27, 28), (31, 27)], 1.8, 'stone')
    c.poly([(30, 25), (32, 27), (30, 29)], 'stone')
    c.ellipse(17, 19, 7, 7.5, 'stone')
    c.path([(13, 24), (10, 28), (12, 31)], 3, 'stone')
    c.path([(20, 25), (20, 31)], 3, 'stone')
    horn(c, 9, 6, 5, 2, 'dark', lean=-1)
    horn(c, 14, 6, 5, 2, 'dark', lean=2)
    c.circle(11, 10, 5, 'stone')
    c.ellipse(7, 12, 3, 2.5, 'stone')
    eye(c, 9, 9, 'glow', 'c')
    mouth(c, 7, 13, 'fang')
    c.path([(13, 18), (8, 22), (6, 25)], 2.2, 'stone')
    wing_bat(c, 16, 13, 9, k == 0, 'dark', 1)


@monster('SKYDRAGON', 'bosses', 40)
def skydragon(c):
    boss_skydragon(c)


def boss_skydragon(c):
    # boss: a great sky-blue dragon in flight, huge wings, fire in its throat
    idle_bob(c, 1.5)
    k = c.frame
    up = k == 0
    wing_dragon(c, 19, 13, 14, up, 'blue', 'deep', 1)
    c.path([(22, 21), (26, 25), (30, 24), (31.5, 19)], 3.6, 'sky')
    c.poly([(31, 20), (32, 14), (28.5, 18)], 'blue')
    c.line(14, 24, 12, 29, 3, 'sky')
    c.line(21, 24, 22, 29, 3, 'sky')
    c.poly([(11, 29), (13, 29), (11, 31)], 'bone')
    c.ellipse(17, 19, 8.5, 6.5, 'sky')
    c.ellipse(15, 21, 5, 4, 'cream', sep=False)
    for x in (12, 16, 20, 24):
        c.poly([(x - 1.5, 13.5), (x, 10.5), (x + 1.5, 13.5)], 'blue')
    c.path([(13, 16), (9, 11)], 5, 'sky')
    dragon_head(c, 8, 9, 4.5, 'sky', 'c', 'ivory', True, 'fire' if k == 1 else None)
    c.path([(11, 18), (7, 21), (8, 24)], 2.4, 'sky')
    wing_dragon(c, 16, 15, 10, up, 'sky', 'blue', 1)
