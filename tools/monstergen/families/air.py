"""Things that float or fly: eyeballs, bats, spirits, ghosts, birds and fairies."""

import math

from registry import monster
from parts import (eye, mouth, cheek, idle_bob, idle_squash, wing_bat, wing_feather, wing_insect, flame, bolt,
                   horn, dome, crown)


def eyeball(c, cx, cy, r, iris='blue', body='white', lid=None, look=-0.45):
    """A big eyeball: white, iris, pupil, highlight; the lid closes halfway on the idle frame."""
    pid = c.circle(cx, cy, r, body)
    ix, iy = cx + r * look, cy + r * 0.05
    c.circle(ix, iy, r * 0.5, iris, shade='sphere', sep=False)
    c.circle(ix - r * 0.05, iy, r * 0.24, 'night', shade='flat', sep=False)
    c.dot(ix - r * 0.3, iy - r * 0.3, '5')
    if c.frame == 1:
        c.poly([(cx - r * 1.05, cy - r * 1.05), (cx + r * 1.05, cy - r * 1.05), (cx + r * 1.05, cy - r * 0.1),
                (cx - r * 1.05, cy - r * 0.1)], lid or body, shade='rim')
        c.erase_rect(cx - r * 2, cy - r * 2, cx + r * 2, cy - r * 0.99 - 0.01) if False else None
    return pid


def lidded_eye(c, cx, cy, r, iris='blue', body='snow', lid='white'):
    """Eyeball clipped to a circle; on the idle frame the upper lid covers the top half."""
    c.circle(cx, cy, r, body)
    ix, iy = cx - r * 0.42, cy + r * 0.05
    c.circle(ix, iy, r * 0.5, iris, sep=False)
    c.circle(ix - r * 0.05, iy, r * 0.24, 'night', shade='flat', sep=False)
    c.dot(ix - r * 0.3, iy - r * 0.3, '5')
    if c.frame == 1:
        def inside(x, y):
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and y < cy - r * 0.05
        c._fill(inside, lid, 'rim', True, None, (cx - r, cy - r, cx + r, cy))


@monster('EYECATCHER', 'eyes', 16)


def eyecatcher(c):
    # a floating eye with grasping tentacles below
    idle_bob(c)
    k = c.frame * 2
    for i, x in enumerate((10, 15, 20, 24)):
        c.path([(x, 20), (x - 2 + (k if i % 2 else -k) * 0.5, 26), (x + 1, 31)], 2, 'lilac')
    lidded_eye(c, 16, 14, 10, 'purple', 'snow', 'lilac')


@monster('BALLEYE', 'eyes', 16)


def balleye(c):
    if c.frame == 1:
        c.squash(1.08, 0.9)
    lidded_eye(c, 16, 20, 11.5, 'red', 'snow', 'salmon')


@monster('WINGEYE', 'eyes', 16)


def wingeye(c):
    c.base = 1.15
    idle_bob(c)
    up = c.frame == 0
    wing_bat(c, 20, 15, 11, up, 'plum', 1)
    wing_bat(c, 12, 15, 11, up, 'plum', -1)
    lidded_eye(c, 16, 16, 8, 'gold', 'snow', 'plum')


@monster('ROOTEYE', 'eyes', 16)


def rooteye(c):
    idle_squash(c)
    for p in ([(12, 24), (7, 28), (3, 31)], [(16, 25), (16, 29), (14, 31.5)], [(20, 24), (25, 28), (29, 31)]):
        c.path(p, 2.2, 'brown')
    c.poly([(15, 8), (17, 2), (19, 8)], 'leaf')
    lidded_eye(c, 16, 17, 9, 'green', 'snow', 'brown')


@monster('DEVILEYE', 'eyes', 16)


def devileye(c):
    idle_bob(c)
    up = c.frame == 0
    wing_bat(c, 21, 15, 10, up, 'night', 1)
    horn(c, 11, 9, 6, 3, 'blood', lean=-2)
    horn(c, 21, 9, 6, 3, 'blood', lean=2)
    lidded_eye(c, 16, 17, 9, 'red', 'snow', 'blood')
    c.path([(21, 25), (25, 29), (28, 28)], 1.2, 'night')
    c.poly([(27, 26), (30, 28), (27, 30)], 'night')


@monster('BURNINGEYE', 'eyes', 20)


def burningeye(c):
    idle_bob(c)
    flame(c, 16, 20, 24, 20, 'red', 'orange', c.frame)
    lidded_eye(c, 16, 20, 9, 'red', 'snow', 'orange')
    c.poly([(10, 27), (22, 27), (18, 31), (16, 29), (14, 31)], 'fire', shade='flat')


@monster('AHRIMAN', 'eyes', 32)


def ahriman(c):
    # a winged eye-demon: one great eye, bat wings, a grinning mouth, a thin tail
    idle_bob(c)
    up = c.frame == 0
    wing_bat(c, 22, 14, 11, up, 'plum', 1)
    wing_bat(c, 10, 14, 11, up, 'plum', -1)
    c.path([(16, 24), (19, 29), (24, 29), (27, 26)], 1.5, 'purple')
    c.circle(16, 15, 10, 'purple')
    lidded_eye(c, 15, 13, 5.5, 'red', 'snow', 'purple')
    mouth(c, 14, 21, 'fang')
    horn(c, 11, 7, 4, 2.5, 'bone', lean=-1.5)
    horn(c, 21, 7, 4, 2.5, 'bone', lean=1.5)


@monster('BIGEYE', 'bosses', 40)


def bigeye(c):
    # boss: a giant eyeball wreathed in tentacles, smaller eyes on stalks
    idle_bob(c, 1.5)
    k = c.frame
    for i in range(7):
        a = math.pi * (0.15 + i * 0.117)
        x0, y0 = 16 + math.cos(a) * 8, 17 + math.sin(a) * 8
        x1, y1 = 16 + math.cos(a) * 14, 17 + math.sin(a) * 14.5
        bend = (2 if (i + k) % 2 else -2)
        c.path([(x0, y0), ((x0 + x1) / 2 + bend, (y0 + y1) / 2), (x1, y1)], 2.6, 'plum')
        c.circle(x1, y1, 1.2, 'lilac')
    for (sx, sy, ex, ey) in ((8, 9, 3, 2 + k), (24, 9, 29, 2 - k)):
        c.path([(sx, sy), ((sx + ex) / 2, (sy + ey) / 2 + 1), (ex, ey)], 1.6, 'plum')
        c.circle(ex, ey, 2.2, 'white')
        c.dot(ex - 1, ey, '0')
    c.circle(16, 17, 11, 'purple')
    c.circle(16, 17, 9, 'snow', sep=True)
    ix = 12.5
    c.circle(ix, 17.5, 4.8, 'red', sep=False)
    c.circle(ix - 0.3, 17.5, 2.2, 'night', shade='flat', sep=False)
    c.dot(ix - 2.2, 15, '5', 2, 2)
    for a in range(6):
        ang = a * 1.05 + 0.3
        c.line(16 + math.cos(ang) * 6, 17 + math.sin(ang) * 6, 16 + math.cos(ang) * 8.5, 17 + math.sin(ang) * 8.5,
               0.5, 'salmon', shade='flat', sep=False)
    if k == 1:
        def inside(x, y):
            return (x - 16) ** 2 + (y - 17) ** 2 <= 81 and y < 14
        c._fill(inside, 'purple', 'rim', True, None, (7, 8, 25, 14))


@monster('BAT', 'air', 16)


def bat(c):
    idle_bob(c)
    if c.frame == 0:
        right = [(19, 14), (23, 5), (31, 2), (30, 9), (28, 11), (27, 16), (24, 15), (21, 19)]
    else:
        right = [(19, 13), (26, 12), (31, 17), (30, 24), (27, 21), (24, 25), (22, 21), (19, 20)]
    c.poly(right, 'plum')
    c.poly([(32 - x, y) for x, y in right], 'plum')
    c.poly([(11.5, 11), (12, 5), (15, 10)], 'purple')
    c.poly([(17, 10), (20, 5), (20.5, 11)], 'purple')
    c.ellipse(16, 15.5, 5.5, 6, 'purple')
    eye(c, 13.5, 14, 'glow', 'c')
    eye(c, 18, 14, 'glow', 'c')
    mouth(c, 15.5, 18.5, 'fang')


def bat(c):
    idle_bob(c)
    up = c.frame == 0
    wing_bat(c, 19, 15, 12, up, 'plum', 1)
    wing_bat(c, 13, 15, 12, up, 'plum', -1)
    c.poly([(11, 10), (12, 5), (14, 10)], 'purple')
    c.poly([(18, 10), (20, 5), (21, 10)], 'purple')
    c.ellipse(16, 15, 5.5, 6, 'purple')
    eye(c, 13, 14, 'glow', 'c')
    eye(c, 17, 14, 'glow', 'c')
    mouth(c, 15, 18, 'fang')


@monster('MISTWING', 'air', 16)


def mistwing(c):
    # a wisp of cold mist with wide feathered wings
    idle_bob(c)
    up = c.frame == 0
    wing_feather(c, 20, 15, 11, up, 'sky', 1)
    wing_feather(c, 12, 15, 11, up, 'sky', -1)
    pid = c.circle(16, 17, 6.5, 'ice')
    c.circle(12, 22, 3.5, 'ice', join=pid)
    c.circle(19, 23, 3, 'ice', join=pid)
    c.circle(15, 26, 2.5, 'ice', join=pid)
    eye(c, 13.5, 16, 'dot', 'm')
    eye(c, 18, 16, 'dot', 'm')
    mouth(c, 15.5, 19.5, 'line', 'n')
    off = c.frame * 2
    c.dot(5, 28 - off, 'p')
    c.dot(27, 27 - off, '5')


def mistwing(c):
    # a pale mist moth, water-blue
    idle_bob(c)
    up = c.frame == 0
    wing_insect(c, 16, 16, 13, up, 'ice', 1)
    wing_insect(c, 16, 16, 13, up, 'sky', -1)
    c.ellipse(16, 17, 3, 8, 'blue')
    c.circle(16, 9, 3.2, 'blue')
    eye(c, 14.5, 9, 'small', '5', blink=False)
    c.path([(15, 6), (12, 1.5)], 1, 'deep')
    c.path([(17, 6), (20, 1.5)], 1, 'deep')
    off = c.frame * 2
    c.dot(5, 27 - off, '5')
    c.dot(26, 25 - off, 'p')


@monster('HEATWING', 'air', 16)


def heatwing(c):
    # a bat of living fire: ember wings, flame ears, a burning body
    idle_bob(c)
    if c.frame == 0:
        right = [(19, 15), (23, 6), (31, 3), (30, 10), (28, 12), (27, 17), (24, 16), (21, 20)]
    else:
        right = [(19, 14), (26, 13), (31, 18), (30, 25), (27, 22), (24, 26), (22, 22), (19, 21)]
    c.poly(right, 'orange')
    c.poly([(32 - x, y) for x, y in right], 'orange')
    for side in (-1, 1):
        c.line(16 + side * 3, 15, 16 + side * 12, 7 if c.frame == 0 else 17, 0.8, 'red', shade='flat', sep=False)
    flame(c, 16, 12, 11, 10, 'red', 'fire', c.frame)
    c.ellipse(16, 16.5, 5.5, 6, 'red')
    c.ellipse(16, 18, 3, 3.5, 'fire', shade='flat', sep=False)
    eye(c, 13.5, 15, 'angry', '0')
    eye(c, 18, 15, 'angry', '0')


def heatwing(c):
    # a bird of flame
    idle_bob(c)
    up = c.frame == 0
    wing_feather(c, 18, 15, 12, up, 'orange', 1)
    c.poly([(22, 20), (31, 25), (30, 19)], 'red')
    c.ellipse(16, 18, 7, 5, 'red')
    c.circle(10, 13, 4.5, 'red')
    c.poly([(7, 12), (2, 14), (7, 15.5)], 'gold')
    c.poly([(9, 9), (11, 3), (13, 9)], 'fire')
    eye(c, 9, 12, 'angry', '0')
    wing_feather(c, 15, 16, 10, up, 'fire', 1)


@monster('FLAME', 'air', 16)


def flame_m(c):
    idle_bob(c, 1)
    pid = c.circle(16, 22, 9, 'red')
    c.poly([(7, 21), (8, 11), (12, 15), (14, 4 + c.frame * 2), (18, 12), (22, 6 - c.frame), (25, 21)], 'red', join=pid)
    c.ellipse(16, 23, 6, 6.5, 'orange', shade='flat', sep=False)
    c.ellipse(15, 25, 3.5, 4, 'fire', shade='flat', sep=False)
    eye(c, 12, 21, 'dot')
    eye(c, 17, 21, 'dot')
    mouth(c, 14, 25, 'smile')


@monster('FLUFFY', 'air', 16)


def fluffy(c):
    # a cotton puff with a tiny face, drifting
    idle_bob(c)
    pid = c.circle(16, 17, 8, 'snow')
    for a in range(8):
        ang = a * math.pi / 4 + (0.2 if c.frame else 0)
        c.circle(16 + math.cos(ang) * 8, 17 + math.sin(ang) * 8, 4, 'snow', join=pid)
    eye(c, 12, 16, 'dot')
    eye(c, 17, 16, 'dot')
    cheek(c, 10, 19)
    c.line(16, 28, 17, 31, 1, 'leaf')


@monster('MINIGHOST', 'air', 16)


def minighost(c):
    idle_bob(c)
    pid = c.circle(16, 13, 9, 'snow')
    c.rect(7, 13, 25, 25, 'snow', join=pid)
    k = c.frame
    for i, x in enumerate((9, 14, 19, 24)):
        c.circle(x - k, 25, 2.6, 'snow', join=pid)
    c.path([(8, 16), (4, 20 - k * 2)], 3, 'snow')
    eye(c, 11, 13, 'dot')
    eye(c, 16, 13, 'dot')
    mouth(c, 13, 18, 'o')
    cheek(c, 9, 16, 'p')


@monster('PHANTOM', 'air', 16)


def phantom(c):
    # a hooded spectre in a tattered cloak
    idle_bob(c)
    k = c.frame
    c.poly([(9, 6), (16, 1), (24, 7), (27, 22), (25, 31), (21, 27), (17, 31), (13, 27), (9, 31), (7, 22)], 'dark')
    c.ellipse(14, 10, 5, 5.5, 'night', shade='flat')
    eye(c, 12, 10, 'glow', 'k')
    eye(c, 16, 10, 'glow', 'k')
    c.path([(10, 15), (5, 18 + k * 2), (3, 16 + k * 2)], 2.6, 'dark')
    c.circle(3, 16 + k * 2, 1.8, 'bone')


@monster('TORNADO', 'air', 20)


def tornado(c):
    k = c.frame
    rows = [(3, 12), (8, 10.5), (13, 8.5), (18, 6.5), (23, 4.5), (28, 2.5)]
    for i, (y, w) in enumerate(rows):
        sh = (1.5 if (i + k) % 2 else -1.5)
        c.ellipse(16 + sh, y + 1, w, 3.2, 'stone' if i % 2 else 'white', shade='rim')
    eye(c, 12 + (1.5 if k else -1.5), 9, 'angry')
    eye(c, 18 + (1.5 if k else -1.5), 9, 'angry')
    c.dot(4, 20 - k * 2, 'k')
    c.dot(27, 14 + k * 2, 'j')


@monster('JELLYFISH', 'air', 20)


def jellyfish(c):
    idle_bob(c)
    k = c.frame
    for i, x in enumerate((9, 13, 17, 21, 24)):
        w = 1.5 if k == 0 else -1.5
        c.path([(x, 14), (x + (w if i % 2 else -w), 20), (x, 25), (x + (w if i % 2 else -w), 30)], 1.3, 'lilac')
    pid = dome(c, 16, 16, 12, 13 if k == 0 else 11, 'pink')
    c.dot(9, 7, '5', 2, 1)
    eye(c, 12, 11, 'dot')
    eye(c, 17, 11, 'dot')
    bolt(c, 4, 16, 8, 'lemon') if k == 1 else bolt(c, 27, 16, 8, 'lemon')
    del pid


@monster('CLIONE', 'air', 32)


def clione(c):
    # a sea angel: a clear, glowing body with two fluttering wing-fins
    idle_bob(c)
    up = c.frame == 0
    a = 5 if up else -2
    c.ellipse(10, 17 - a * 0.4, 6, 3, 'ice', shade='flat')
    c.ellipse(22, 17 - a * 0.4, 6, 3, 'ice', shade='flat')
    pid = c.ellipse(16, 18, 5.5, 11, 'ice')
    c.circle(16, 7, 4.5, 'ice', join=pid)
    c.ellipse(16, 20, 2.5, 4, 'red', shade='flat', sep=False)
    c.dot(15, 19, 'f')
    c.poly([(13, 4), (14, 0.5), (15.5, 3.5)], 'ice')
    c.poly([(16.5, 3.5), (18, 0.5), (19, 4)], 'ice')
    eye(c, 14, 7, 'small')
    eye(c, 17.5, 7, 'small')


@monster('FAIRY', 'air', 20)


def fairy(c):
    idle_bob(c)
    up = c.frame == 0
    wing_insect(c, 19, 13, 11, up, 'ice', 1)
    c.poly([(12, 16), (20, 16), (22, 27), (10, 27)], 'green')
    c.line(14, 27, 13, 31, 1.5, 'skin')
    c.line(18, 27, 19, 31, 1.5, 'skin')
    c.circle(16, 10, 5.5, 'skin')
    c.poly([(10, 10), (12, 4), (19, 3.5), (22, 9), (22, 14), (19, 8), (13, 7)], 'gold')
    eye(c, 13, 10.5, 'dot')
    eye(c, 17, 10.5, 'dot')
    cheek(c, 12, 13)
    c.line(12, 18, 6, 14 - c.frame * 2, 1.5, 'skin')
    c.line(6, 14 - c.frame * 2, 4, 10 - c.frame * 2, 1, 'brown')
    c.dot(3.5, 9 - c.frame * 2, 'h', 1, 1)
    wing_insect(c, 17, 14, 8, up, 'sky', 1)


@monster('GYOPPY', 'air', 16)


def gyoppy(c):
    # a round fish swimming through the air
    idle_bob(c)
    k = c.frame
    c.poly([(24, 16), (31, 10 + k * 2), (31, 23 - k * 2)], 'blue')
    c.poly([(14, 8), (20, 5), (22, 10)], 'blue')
    c.ellipse(15, 17, 11, 9, 'sky')
    c.ellipse(14, 21, 7, 3.5, 'ice', sep=False, shade='flat')
    c.poly([(14, 20), (20, 24), (18, 19)], 'blue')
    eye(c, 9, 15, 'white', '0')
    mouth(c, 5, 19, 'o')
    c.line(18, 11, 18, 22, 0.6, 'blue', shade='flat', sep=False)


@monster('AMMON', 'air', 20)


def ammon(c):
    # an ammonite: a coiled shell, tentacles reaching forward
    idle_bob(c)
    k = c.frame
    for i, y in enumerate((17, 20, 23)):
        c.path([(10, y), (5, y + (1 if (i + k) % 2 else -1)), (2, y + 2)], 1.5, 'salmon')
    c.circle(18, 17, 11, 'tan')
    c.circle(19, 17, 7.5, 'brown', sep=True)
    c.circle(19.5, 17, 4, 'tan', sep=True)
    c.circle(20, 17, 1.6, 'brown', sep=True)
    c.ellipse(10, 19, 4.5, 5, 'salmon')
    eye(c, 8, 17, 'dot')


@monster('COPTER', 'air', 16)


def copter(c):
    # a round flying machine-critter with a spinning rotor on its head
    idle_bob(c, 1)
    k = c.frame
    if k == 0:
        c.rect(3, 3, 29, 4.5, 'stone', shade='flat')
    else:
        c.rect(9, 3, 23, 4.5, 'stone', shade='flat')
    c.line(16, 4, 16, 9, 1.6, 'dark')
    c.circle(16, 17, 9, 'gold')
    c.circle(12, 16, 4, 'ice', sep=True)
    c.dot(11, 15, '5')
    c.dot(12, 17, '0')
    c.poly([(24, 16), (31, 13), (31, 20)], 'orange')
    c.line(12, 25, 10, 30, 1.2, 'dark')
    c.line(20, 25, 22, 30, 1.2, 'dark')
    c.line(8, 30, 24, 30, 1.4, 'dark')
    bolt(c, 26, 6, 6, 'lemon') if k == 0 else None


@monster('UFO', 'air', 20)


def ufo(c):
    idle_bob(c, 1.5)
    k = c.frame
    c.ellipse(16, 12, 7, 6, 'ice')
    c.circle(14, 12, 2.6, 'green', sep=True)
    c.dot(13, 11, '0')
    c.ellipse(16, 18, 15, 4.5, 'metal')
    for i, x in enumerate((6, 11, 16, 21, 26)):
        c.dot(x, 18.5, 'g' if (i + k) % 2 else 'c')
    c.poly([(11, 22), (21, 22), (25, 31), (7, 31)], 'lemon', shade='flat') if k == 1 else \
        c.ellipse(16, 23, 5, 1.5, 'lemon', shade='flat')


@monster('MECHAUFO', 'air', 20)


def mechaufo(c):
    # a capsule machine: a round pod with an arm claw and a thruster
    idle_bob(c, 1.5)
    k = c.frame
    c.path([(10, 22), (6, 26), (4, 30 - k * 2)], 1.8, 'dark')
    c.poly([(2, 30 - k * 2), (4, 27 - k * 2), (6, 30 - k * 2), (4, 32 - k * 2)], 'stone')
    c.circle(16, 15, 11, 'metal')
    c.rect(5, 14, 27, 16, 'gold', shade='flat')
    c.circle(12, 11, 4.5, 'ice', sep=True)
    c.dot(10, 9, '5')
    eye(c, 12, 11, 'glow', 'c')
    c.poly([(13, 27), (19, 27), (16 + k, 32)], 'sky', shade='flat')
    c.poly([(13, 24), (19, 24), (20, 28), (12, 28)], 'dark')
    bolt(c, 26, 1, 6, 'lemon')
