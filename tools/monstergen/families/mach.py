"""Machines, living objects and things made of earth, stone and fire."""

import math

from registry import monster
from parts import eye, mouth, cheek, idle_squash, idle_bob, dome, crown, sword, shield, flame, bolt, horn, spear
from families.humans import figure


@monster('ROBOT', 'machines', 20)
def robot(c):
    idle_squash(c, 0.5)
    k = c.frame
    c.line(16, 4, 16, 1.5, 1, 'dark')
    c.circle(16, 1.5, 1.4, 'red' if k == 0 else 'gold', shade='flat')
    c.rect(11, 24, 14, 31, 'stone')
    c.rect(18, 24, 21, 31, 'stone')
    c.rect(9, 30, 15, 32, 'dark')
    c.rect(17, 30, 23, 32, 'dark')
    c.rect(8, 14, 24, 25, 'metal')
    c.rect(10, 4, 22, 13, 'metal')
    c.rect(11, 6, 19, 10, 'night', shade='flat')
    eye(c, 13, 8, 'glow', 'o')
    eye(c, 17, 8, 'glow', 'o')
    c.rect(11, 17, 18, 22, 'gold')
    bolt(c, 13.5, 17.5, 4, 'lemon')
    c.path([(8, 16), (4, 20 - k * 3), (4, 24 - k * 3)], 2.5, 'stone')
    c.poly([(2, 24 - k * 3), (4, 22 - k * 3), (6, 24 - k * 3), (4, 26 - k * 3)], 'dark')
    c.path([(24, 16), (27, 21), (27, 24)], 2.5, 'stone')


@monster('MECHADRILL', 'machines', 20)
def mechadrill(c):
    # a tracked digging machine with a spinning drill nose
    idle_squash(c, 0.4)
    k = c.frame
    c.ellipse(19, 28, 11, 3.5, 'dark')
    for i, x in enumerate((11, 15, 19, 23, 27)):
        c.dot(x + (1 if k else 0), 28, '3')
    c.rect(12, 14, 28, 25, 'orange')
    c.rect(19, 9, 27, 15, 'orange')
    c.rect(20, 10, 25, 13, 'ice', shade='flat')
    c.dot(21, 11, '5')
    c.poly([(12, 13), (12, 26), (1, 19.5)], 'metal')
    for i in range(3):
        x = 10 - i * 3
        off = 1 if (i + k) % 2 else -1
        c.line(x, 19.5 - (3.5 - i) + off, x - 1, 19.5 + (3.5 - i) + off, 0.7, 'stone', shade='flat', sep=False)
    c.rect(14, 17, 26, 18, 'night', shade='flat')
    eye(c, 17, 21, 'glow', 'c')


@monster('LIGHTERMAN', 'machines', 20)
def lighterman(c):
    # a walking lighter: a flame on a metal head, a body of red plastic
    idle_squash(c, 0.5)
    k = c.frame
    c.line(13, 26, 12, 31, 2.2, 'dark')
    c.line(19, 26, 20, 31, 2.2, 'dark')
    flame(c, 13, 10, 6, 10, 'orange', 'fire', k)
    c.rect(9, 9, 22, 14, 'metal')
    c.circle(19, 11.5, 2, 'stone')
    c.rect(9, 14, 22, 27, 'red')
    c.rect(10, 17, 21, 18, 'blood', shade='flat')
    eye(c, 12, 21, 'dot')
    eye(c, 17, 21, 'dot')
    mouth(c, 14.5, 24, 'smile')
    c.path([(9, 18), (5, 22 - k * 2)], 1.8, 'red')
    c.path([(22, 18), (26, 22)], 1.8, 'red')


@monster('CANDLEKNIGHT', 'machines', 20)
def candleknight(c):
    # a candle in armour: wax head with a living flame, sword raised
    idle_squash(c, 0.5)
    k = c.frame
    c.line(13, 26, 12, 31, 2.5, 'stone')
    c.line(19, 26, 20, 31, 2.5, 'stone')
    c.rect(11, 5, 21, 16, 'cream')
    c.path([(12, 6), (12, 9)], 1.4, 'cream')
    c.line(16, 5, 16, 3, 0.8, 'night')
    flame(c, 16, 4, 5, 7, 'orange', 'fire', k)
    eye(c, 13.5, 10, 'dot')
    eye(c, 17.5, 10, 'dot')
    c.rect(9, 15, 23, 27, 'metal')
    c.rect(9, 15, 23, 17, 'gold', shade='flat')
    shield(c, 22, 21, 8, 10, 'red', 'g')
    sword(c, 7, 21 - k, 13)


@monster('EVILPLATE', 'machines', 20)
def evilplate(c):
    # a haunted suit of plate armour: empty collar, glowing eyes, floating gauntlets
    idle_bob(c, 1)
    k = c.frame
    c.poly([(8, 10), (24, 10), (25, 22), (16, 28), (7, 22)], 'stone')
    c.ellipse(6.5, 11, 4, 3.5, 'metal')
    c.ellipse(25.5, 11, 4, 3.5, 'metal')
    c.ellipse(16, 9, 5, 2.5, 'night', shade='flat')
    eye(c, 14, 9, 'glow', 'c')
    eye(c, 18, 9, 'glow', 'c')
    c.line(16, 12, 16, 25, 0.7, 'metal', shade='flat', sep=False)
    c.rect(8, 18, 24, 19.5, 'gold', shade='flat', sep=False)
    c.circle(3, 22 - k * 2, 2.8, 'metal')
    c.circle(29, 22 + k, 2.8, 'metal')
    c.poly([(10, 28), (22, 28), (20, 31), (12, 31)], 'stone')


@monster('ROCKMAN', 'earth', 20)
def rockman(c):
    idle_squash(c, 0.6)
    k = c.frame
    c.ellipse(11, 29.5, 4, 2.5, 'stone')
    c.ellipse(21, 29.5, 4, 2.5, 'stone')
    pid = c.poly([(6, 12), (12, 6), (22, 7), (27, 14), (26, 26), (18, 29), (8, 27), (5, 20)], 'stone')
    c.line(10, 14, 14, 17, 0.7, 'dark', shade='flat', sep=False)
    c.line(19, 21, 24, 19, 0.7, 'dark', shade='flat', sep=False)
    eye(c, 10, 14, 'angry')
    eye(c, 15, 14, 'angry')
    mouth(c, 12, 20, 'line')
    c.circle(3, 19 - k * 2, 3, 'stone')
    c.circle(29, 20, 3, 'stone')
    c.dot(22, 10, 'k')
    del pid


@monster('MUDMAN', 'earth', 20)
def mudman(c):
    idle_squash(c, 0.8)
    k = c.frame
    pid = dome(c, 16, 32, 11, 22, 'mud')
    c.circle(16, 12, 7, 'mud', join=pid)
    c.path([(8, 17), (3, 22 - k * 2), (4, 27)], 3.2, 'mud')
    c.path([(24, 17), (29, 23), (27, 28)], 3.2, 'mud')
    c.dot(20, 7, '7', 2, 1)
    eye(c, 12, 12, 'glow', 'g')
    eye(c, 17, 12, 'glow', 'g')
    mouth(c, 14.5, 17, 'open')
    c.line(10, 28 + k, 10, 31.5, 1.5, 'brown')


@monster('GOLEM', 'earth', 32)
def golem(c):
    idle_squash(c, 0.5)
    k = c.frame
    c.rect(9, 22, 15, 31, 'stone')
    c.rect(18, 22, 24, 31, 'stone')
    c.rect(7, 10, 26, 24, 'stone')
    c.rect(11, 3, 21, 11, 'stone')
    c.rect(12, 6, 18, 8, 'night', shade='flat')
    eye(c, 13.5, 7, 'glow', 'g')
    eye(c, 16.5, 7, 'glow', 'g')
    # an elec rune glowing on the chest
    bolt(c, 16, 13, 8, 'lemon' if k == 0 else 'gold')
    c.line(8, 16, 14, 17, 0.6, 'dark', shade='flat', sep=False)
    c.rect(2, 10, 7, 22, 'stone')
    c.rect(1, 21, 8, 26 - k, 'stone')
    c.rect(26, 10, 31, 22, 'stone')
    c.rect(25, 21, 32, 26 - k, 'stone')
    c.dot(22, 12, 'k')
    c.dot(9, 23, 'k')


@monster('DIRTY', 'earth', 16)
def dirty(c):
    # a heap of filth: muck with a sly face and stink lines
    if c.frame == 1:
        c.squash(1.1, 0.88)
    pid = dome(c, 16, 32, 14, 16, 'moss')
    c.circle(10, 19, 4, 'mud', join=None)
    c.circle(23, 23, 3.5, 'mud')
    c.circle(16, 18, 3, 'brown')
    eye(c, 10, 24, 'angry', 'g')
    eye(c, 16, 24, 'angry', 'g')
    mouth(c, 13, 28, 'fang')
    k = c.frame
    for x in (8, 16, 24):
        c.path([(x, 13 - k), (x - 1.5, 10 - k), (x, 7 - k)], 1, 'lime', shade='flat')
    del pid


@monster('VOLGANUS', 'earth', 32)
def volganus(c):
    # a walking volcano: a rock cone with lava cracks and an erupting crater
    idle_squash(c, 0.5)
    k = c.frame
    c.ellipse(9, 30, 4, 2.5, 'dark')
    c.ellipse(23, 30, 4, 2.5, 'dark')
    c.poly([(2, 30), (10, 8), (22, 8), (30, 30)], 'dark')
    c.ellipse(16, 8.5, 6, 2, 'red', shade='flat')
    for p in ([(12, 10), (10, 16), (12, 21)], [(20, 11), (23, 18), (21, 25)], [(8, 22), (6, 28)]):
        c.path(p, 1.2, 'orange', shade='flat', sep=False)
    flame(c, 16, 8, 9, 8 + k * 3, 'red', 'fire', k)
    for x, y in ((9, 2 - k), (24, 3 + k)):
        c.circle(x, y, 1.3, 'orange', shade='flat')
    eye(c, 12, 17, 'glow', 'g')
    eye(c, 18, 17, 'glow', 'g')
    mouth(c, 15, 23, 'teeth', '0')
    c.path([(5, 20), (1, 24 - k * 2)], 3, 'dark')
    c.path([(27, 20), (31, 24)], 3, 'dark')


@monster('TROOPER', 'machines', 32)
def trooper(c):
    # a soldier in a powered suit: visor, shoulder pads, an electric rifle
    def post(c, g):
        c.rect(g.hx - g.r * 1.0, g.hy - g.r * 0.15, g.hx + g.r * 0.1, g.hy + g.r * 0.35, 'sky', shade='flat')
        c.ellipse(g.cx + g.tw, g.t0 + 1, 3, 2.5, 'gold')
        x, y = g.hand
        c.rect(x - 10, y - 2.5, x + 2, y + 0.5, 'dark')
        c.rect(x - 13, y - 2, x - 9, y - 0.5, 'stone')
        c.rect(x - 2, y, x + 1, y + 3, 'dark')
        if c.frame == 1:
            bolt(c, x - 15, y - 4, 5, 'lemon')
    figure(c, H=29, wide=1.15, skin='gold', torso='gold', legs_mat='dark', head='helm', hair=None, eyecol='0',
           belt='dark', post=post)


@monster('KINGMACHINE', 'bosses', 40)
def kingmachine(c):
    boss_kingmachine(c)


def boss_kingmachine(c):
    # boss: a crowned war machine on treads, cannon arm and drill arm, a glowing core
    idle_squash(c, 0.3)
    k = c.frame
    c.rect(3, 25, 29, 32, 'dark')
    c.ellipse(3.5, 28.5, 3, 3.5, 'dark')
    c.ellipse(28.5, 28.5, 3, 3.5, 'dark')
    for i in range(7):
        c.circle(5 + i * 3.7, 28.5, 1.2, 'stone', shade='flat')
    c.rect(7, 11, 25, 26, 'metal')
    c.rect(7, 11, 25, 13, 'stone', shade='flat')
    c.circle(16, 19, 4, 'red')
    c.circle(16, 19, 2, 'gold' if k == 0 else 'lemon', shade='flat', sep=False)
    c.rect(10, 3, 22, 11, 'metal')
    c.rect(11, 5.5, 20, 8.5, 'night', shade='flat')
    for x in (12.5, 17):
        c.dot(x, 6.5, 'c', 2, 1)
    crown(c, 16, 3.5, 10, 3.5, 'gold', 'c')
    # cannon arm (left, towards the hero)
    c.rect(0.5, 14 - k, 8, 19 - k, 'stone')
    c.rect(0, 15 - k, 2, 18 - k, 'night', shade='flat')
    # drill arm (right)
    c.rect(24, 13, 29, 19, 'stone')
    c.poly([(27, 13), (31, 16), (27, 19)], 'gold')
    for x in (9, 23):
        c.circle(x, 12, 1.5, 'gold')
    c.line(16, 3, 16, 0.5, 0.8, 'dark')
    c.circle(16, 0.8, 1, 'red' if k else 'gold')


@monster('MECHAPRESS', 'bosses', 40)
def mechapress(c):
    # boss: a stamping press machine - a frame, a heavy ram that drops on the idle frame, angry lamp eyes
    k = c.frame
    c.rect(2, 2, 6, 32, 'stone')
    c.rect(26, 2, 30, 32, 'stone')
    c.rect(2, 1, 30, 6, 'metal')
    c.rect(1, 28, 31, 32, 'dark')
    drop = 0 if k == 0 else 5
    c.rect(14, 6, 18, 10 + drop, 'metal')
    c.rect(7, 10 + drop, 25, 18 + drop, 'rust')
    c.rect(7, 16 + drop, 25, 18 + drop, 'dark', shade='flat')
    for x in (9, 13, 17, 21):
        c.poly([(x, 18 + drop), (x + 3, 18 + drop), (x + 1.5, 21 + drop)], 'metal')
    eye(c, 11, 13 + drop, 'glow', 'c')
    eye(c, 19, 13 + drop, 'glow', 'c')
    c.rect(12, 12 + drop, 14, 12.5 + drop, 'night', shade='flat')
    c.rect(18, 12 + drop, 20, 12.5 + drop, 'night', shade='flat')
    for y in (9, 15, 21):
        c.dot(3.5, y, 'g')
        c.dot(27.5, y, 'g')
    c.rect(8, 26, 24, 28, 'stone')
    bolt(c, 28, 8, 6, 'lemon') if k else None
