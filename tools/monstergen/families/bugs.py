"""Crawling and buzzing things."""

import math

from registry import monster
from parts import eye, cheek, mouth, idle_squash, idle_bob, wing_insect, wing_feather, dome, crown, horn


def beetle(c, shell, head='dark', legs='night', spots=None, skull=False, horn_len=0):
    idle_squash(c, 0.7)
    step = 1 if c.frame == 1 else 0
    for i, x in enumerate((10, 16, 22)):
        c.path([(x, 24), (x - 2 + step * (i % 2), 28), (x - 3 + step * (i % 2), 31)], 2.2, legs)
    c.circle(8, 22, 5, head)
    if horn_len:
        c.path([(5, 21), (2, 17), (2, 12)], 2.2, head)
    pid = dome(c, 18, 28, 12, 16, shell)
    c.line(18, 12.5, 18, 27, 0.8, 'night', shade='flat', sep=False)
    if spots:
        for x, y in ((13, 19), (22, 17), (24, 23), (14, 24)):
            c.dot(x, y, spots)
    if skull:
        c.circle(15, 19, 4.5, 'bone', shade='flat', sep=False)
        c.rect(13, 21, 17, 24, 'bone', shade='flat', sep=False)
        c.dot(12.5, 18, '0', 1 if c.S < 28 else 2, 1 if c.S < 28 else 2)
        c.dot(16, 18, '0', 1 if c.S < 28 else 2, 1 if c.S < 28 else 2)
    eye(c, 6, 21, 'dot', 'g' if skull else '5')
    c.path([(6, 18), (3, 14), (0.5, 13)], 1, 'night')
    del pid


@monster('BUG', 'bugs', 16)


def bug(c):
    beetle(c, 'leaf', spots='k')


@monster('SKULLBUG', 'bugs', 16)


def skullbug(c):
    beetle(c, 'plum', head='night', skull=True)


@monster('FEATHERBUG', 'bugs', 16)


def featherbug(c):
    # a round little bug lifted by two big white feathers
    idle_bob(c)
    from families.plants import leaf
    up = c.frame == 0
    if up:
        leaf(c, 19, 16, 11, -14, 'snow')
        leaf(c, 15, 15, 4, -15, 'white')
    else:
        leaf(c, 19, 17, 13, -2, 'snow')
        leaf(c, 16, 16, 12, -8, 'white')
    c.circle(15, 21, 7.5, 'tan')
    c.line(12, 15, 18, 28, 0.8, 'brown', shade='flat', sep=False)
    for x in (11, 15, 19):
        c.line(x, 27, x - 1, 31, 1.4, 'night')
    eye(c, 10, 19, 'dot')
    cheek(c, 9, 22)
    c.path([(10, 15), (7, 10), (4, 10)], 1.4, 'brown')


def featherbug(c):
    # a fluffy moth with feather wings
    idle_bob(c)
    wing_feather(c, 17, 14, 13, up=(c.frame == 0), mat='cream', side=1)
    c.ellipse(19, 21, 7, 4, 'tan')
    for x in (15, 19, 23):
        c.line(x, 19, x + 1, 23, 0.8, 'brown', shade='flat', sep=False)
    c.circle(10, 19, 5, 'cream')
    eye(c, 8, 18, 'dot')
    c.path([(9, 15), (6, 9), (3, 8)], 1.4, 'brown')
    c.path([(11, 15), (11, 9), (14, 7)], 1.4, 'brown')
    wing_feather(c, 15, 17, 11, up=(c.frame == 0), mat='white', side=1)


@monster('SPIDER', 'bugs', 16)


def spider(c):
    c.base = 1.1
    idle_squash(c)
    k = c.frame
    for i in range(4):
        x0 = 13 + i * 2.5
        c.path([(x0, 21), (x0 - 8 + i * 3, 15 - k), (x0 - 10 + i * 5, 31)], 1.8, 'night')
    c.circle(21, 18, 8, 'plum')
    c.dot(21, 14, 'c', 2 if c.S >= 28 else 1, 2 if c.S >= 28 else 1)
    c.dot(20, 16, 'c', 1, 1)
    c.circle(11, 21, 5, 'dark')
    for i in range(4):
        x0 = 12 + i * 2.5
        c.path([(x0, 23), (x0 - 7 + i * 2, 19 + k), (x0 - 9 + i * 4, 31)], 1.8, 'dark')
    eye(c, 8, 20, 'glow', 'c')
    eye(c, 11, 19, 'glow', 'c')
    mouth(c, 8, 24, 'fang')


@monster('MANTIS', 'bugs', 16)


def mantis(c):
    # upright on four legs, scythe arms raised; they strike down on the idle frame
    idle_squash(c, 0.4)
    k = c.frame
    for p in ([(17, 24), (14, 28), (13, 31.5)], [(20, 25), (19, 29), (20, 31.5)], [(24, 25), (27, 29), (29, 31.5)]):
        c.path(p, 1.8, 'leaf')
    c.ellipse(23, 23, 8, 4.5, 'green')
    c.rect(12, 11, 18, 25, 'green')
    c.poly([(8, 6), (19, 4), (17, 12), (12, 12)], 'green')
    c.circle(9.5, 6.5, 2.4, 'lime')
    c.dot(9, 6, '0')
    c.path([(11, 5), (8, 0.5), (5, 0.5)], 1, 'leaf')
    a = 0 if k == 0 else 5
    c.path([(13, 14), (6, 11 + a * 0.4), (4, 17 + a)], 3, 'lime')
    c.poly([(4, 17 + a), (2, 11 + a * 0.6), (6, 12 + a * 0.4)], 'lime')
    c.ellipse(24, 19, 7, 3, 'lime', shade='flat')


@monster('BUTTERFLY', 'bugs', 16)


def butterfly(c):
    # seen from the front: four patterned wings that narrow as they beat
    idle_bob(c)
    w = 1.0 if c.frame == 0 else 0.55
    for side in (-1, 1):
        c.ellipse(16 + side * 7.5 * w, 11, 7.5 * w, 8, 'orange')
        c.ellipse(16 + side * 5.5 * w, 23, 5.5 * w, 5.5, 'orange')
        c.circle(16 + side * 8 * w, 10, 2.2 * w + 0.6, 'night', shade='flat', sep=False)
        c.dot(16 + side * 8 * w - 0.5, 9.5, 'g')
        c.dot(16 + side * 6 * w - 0.5, 23, 'h')
    c.ellipse(16, 18, 2, 8, 'night')
    c.circle(16, 9, 2.6, 'night')
    c.path([(15, 7), (12, 2), (10, 1.5)], 1, 'night')
    c.path([(17, 7), (20, 2), (22, 1.5)], 1, 'night')


def butterfly(c):
    idle_bob(c)
    if c.frame == 0:
        c.ellipse(20, 11, 8, 8, 'orange')
        c.ellipse(20, 22, 6, 6, 'orange')
        c.circle(21, 10, 3, 'night', shade='flat', sep=False)
        c.dot(21, 10, 'g')
        c.dot(20, 22, 'g')
    else:
        c.ellipse(21, 13, 4, 10, 'orange')
        c.ellipse(21, 23, 3, 5, 'orange')
        c.dot(21, 12, 'g')
    c.ellipse(14, 19, 2, 7, 'night')
    c.circle(13, 11, 2.8, 'night')
    c.path([(12, 9), (8, 3), (6, 3)], 1, 'night')
    c.path([(14, 9), (13, 3), (11, 1.5)], 1, 'night')
    eye(c, 12, 11, 'small', '5', blink=False)


@monster('BIGSLUG', 'bugs', 16)


def bigslug(c):
    if c.frame == 1:
        c.squash(1.1, 0.85)
    pid = c.ellipse(18, 27, 14, 5, 'lilac')
    c.ellipse(9, 22, 6, 6, 'lilac', join=pid)
    c.path([(7, 18), (5, 11)], 1.6, 'lilac')
    c.path([(10, 18), (11, 11)], 1.6, 'lilac')
    c.circle(5, 10.5, 1.6, 'night')
    c.circle(11, 10.5, 1.6, 'night')
    c.dot(9, 25, '0', 2, 1)
    c.line(6, 30, 28, 30, 0.8, 'ice', shade='flat', sep=False)   # slime trail
    for x in (16, 22):
        c.dot(x, 24, 'q')


@monster('KILLERBEE', 'bugs', 20)


def killerbee(c):
    idle_bob(c)
    wing_insect(c, 18, 14, 10, up=(c.frame == 0), mat='ice', side=1)
    pid = c.ellipse(21, 20, 7, 5.5, 'gold')
    for x in (19, 23):
        c.line(x, 14, x + 1, 26, 1.6, 'night', shade='flat', sep=False)
    c.poly([(27, 19), (31, 23), (27, 24)], 'night')      # stinger
    c.circle(11, 16, 5, 'gold')
    eye(c, 8, 15, 'angry', '0')
    c.path([(10, 12), (7, 6), (5, 5)], 1, 'night')
    c.path([(12, 12), (12, 6), (10, 4)], 1, 'night')
    c.path([(15, 21), (12, 25), (13, 28)], 1.2, 'night')
    mouth(c, 8, 19, 'fang')
    del pid


@monster('KILLERANT', 'bugs', 32)


def killerant(c):
    idle_squash(c, 0.6)
    k = c.frame
    for x in (11, 16, 21):
        c.path([(x, 21), (x - 3 + k, 26), (x - 4 + k * 2, 31)], 1.6, 'night')
    c.ellipse(24, 21, 6.5, 5.5, 'red')
    c.ellipse(15, 22, 4, 3, 'red')
    c.circle(8, 17, 5, 'red')
    c.path([(4, 19), (1, 22), (3, 24)], 1.8, 'night')     # mandibles
    c.path([(5, 20), (3, 25), (6, 25)], 1.8, 'night')
    c.path([(8, 13), (6, 7), (2, 5 + k)], 1, 'night')
    c.path([(10, 13), (11, 7), (8, 4 + k)], 1, 'night')
    eye(c, 6, 16, 'glow', 'g')
    for x in (10, 15, 20):
        c.path([(x + 1, 23), (x - 1 + k, 27), (x - 2, 31)], 1.6, 'night')


@monster('BALLOONBUG', 'bugs', 20)


def balloonbug(c):
    idle_bob(c)
    r = 10 if c.frame == 0 else 10.8
    c.circle(19, 11, r, 'pink')
    c.dot(15, 6, '5', 2, 1)
    c.line(19, 20, 18, 23, 1, 'night')
    c.ellipse(17, 25.5, 7, 4, 'plum')
    c.circle(10, 24, 4.5, 'plum')
    c.path([(9, 20), (7, 16), (5, 16)], 1, 'night')
    eye(c, 8.5, 23.5, 'dot', '5')
    for x in (12, 16, 20):
        c.line(x, 28, x - 1, 31, 1.2, 'night')


@monster('CATERPILLAR', 'bugs', 20)


def caterpillar(c):
    k = c.frame
    segs = [(27, 27, 3.5), (22, 26 - k, 4), (17, 27, 4.2), (12, 25 - k, 4.5)]
    for x, y, r in segs:
        c.line(x, y + 2, x, 31, 1.2, 'night')
        c.circle(x, y, r, 'green')
        c.dot(x, y - r * 0.5, 'g')
    c.circle(6, 21 - k, 5.5, 'lime')
    horn(c, 5, 16.5 - k, 3, 1.5, 'red', lean=-1)
    horn(c, 8, 16.5 - k, 3, 1.5, 'red', lean=1)
    eye(c, 4, 21 - k, 'dot')
    mouth(c, 3, 24 - k, 'smile')


@monster('GIANTWARM', 'bugs', 20)


def giantwarm(c):
    sway = 0 if c.frame == 0 else 2
    pts = [(24, 32), (24, 24), (20 + sway, 17), (14 + sway, 12), (9 + sway * 0.5, 10)]
    c.ellipse(22, 31, 8, 2.5, 'mud')
    c.path(pts, 8, 'salmon')
    for (x, y) in pts[1:4]:
        c.line(x - 3.5, y, x + 3.5, y + 1, 0.7, 'red', shade='flat', sep=False)
    c.circle(8 + sway * 0.5, 10, 5.5, 'salmon')
    c.circle(5 + sway * 0.5, 10.5, 2.6, 'night', shade='flat')
    for dy in (-2, 0, 2):
        c.dot(3.5 + sway * 0.5, 10.5 + dy, '5')
    eye(c, 9 + sway * 0.5, 6.5, 'small', 'c')


@monster('SANDWORM', 'bugs', 32)


def sandworm(c):
    sway = 0 if c.frame == 0 else 2
    c.ellipse(18, 31, 14, 3, 'tan')
    pts = [(20, 32), (21, 22), (17 + sway, 13), (12 + sway, 8)]
    c.path(pts, 11, 'gold')
    for (x, y) in pts[1:3]:
        c.line(x - 5, y, x + 5, y + 1.5, 0.8, 'rust', shade='flat', sep=False)
    c.circle(11 + sway, 8, 7, 'gold')
    c.circle(8 + sway, 8, 4.5, 'night', shade='flat')
    c.circle(8 + sway, 8, 2.2, 'blood', shade='flat', sep=False)
    for a in range(8):
        x = 8 + sway + math.cos(a * math.pi / 4) * 3.6
        y = 8 + math.sin(a * math.pi / 4) * 3.6
        c.dot(x, y, '5')
    c.ellipse(28, 29, 3, 1.5, 'tan')
    c.ellipse(6, 30, 3, 1.5, 'tan')


@monster('BEELZEBUB', 'bugs', 20)


def beelzebub(c):
    # the lord of flies: a huge fly with a crown
    idle_bob(c)
    wing_insect(c, 17, 12, 11, up=(c.frame == 0), mat='ice', side=1)
    c.ellipse(21, 19, 8, 6.5, 'night')
    for x in (18, 22):
        c.line(x, 14, x + 1, 25, 1, 'plum', shade='flat', sep=False)
    c.circle(11, 15, 6, 'dark')
    c.circle(8.5, 13.5, 3, 'red')
    c.dot(7.5, 12.5, 'd')
    c.path([(8, 19), (6, 24)], 1.4, 'night')
    for x in (12, 16, 20):
        c.path([(x, 23), (x - 2, 27), (x - 2, 30)], 1, 'night')
    crown(c, 12, 9.5, 7, 4, 'gold', 'r')


@monster('DAPHNIA', 'bugs', 16)


def daphnia(c):
    # a water flea: a clear rounded shell, one eye, branching swimming antennae
    idle_bob(c)
    k = c.frame * 3
    c.path([(10, 10), (4, 4 + k), (1, 6 + k)], 1.4, 'sky')
    c.path([(4, 4 + k), (3, 0.5 + k)], 1.2, 'sky')
    c.ellipse(17, 18, 10, 11, 'ice')
    c.ellipse(18, 20, 5, 6, 'teal', shade='flat', sep=False)
    c.path([(25, 24), (30, 29)], 1.4, 'sky')
    c.circle(10, 12, 3, 'night', shade='flat')
    c.dot(9, 11, '5')
    for y in (22, 25):
        c.dot(15, y, 'g')
