"""Knights, demons, giants and the great bosses who stand on two legs."""

import math

from registry import monster
from parts import (wing_dragon, eye, mouth, cheek, idle_squash, idle_bob, wing_bat, wing_feather, flame, bolt, horn, sword, spear,
                   shield, crown, staff, axe, club)
from families.humans import figure, head_draw


def plume(c, g, mat):
    c.path([(g.hx, g.hy - g.r), (g.hx + g.r * 0.7, g.hy - g.r * 1.5), (g.hx + g.r * 1.6, g.hy - g.r * 1.2)],
           g.r * 0.5, mat)


@monster('BRONZEKNIGHT', 'knights', 32)
def bronzeknight(c):
    def post(c, g):
        plume(c, g, 'red')
    def pre(c, g):
        pass
    figure(c, H=29, wide=1.15, skin='rust', torso='rust', legs_mat='brown', head='helm', eyecol='g',
           weapon='spear', wmat='gold', shield_mat='gold', post=post, belt='brown')


@monster('IRONKNIGHT', 'knights', 32)
def ironknight(c):
    def post(c, g):
        horn(c, g.hx + g.r * 0.2, g.hy - g.r * 0.8, g.r * 0.8, g.r * 0.4, 'stone', lean=0)
        c.rect(g.cx - g.tw - 1, g.t0 - 0.5, g.cx - g.tw + 3, g.t0 + 3, 'stone')
    figure(c, H=30, wide=1.3, skin='stone', torso='stone', legs_mat='dark', head='helm', eyecol='5',
           weapon='sword', wmat='metal', shield_mat='stone', post=post)


@monster('BLUEKNIGHT', 'knights', 32)
def blueknight(c):
    def post(c, g):
        plume(c, g, 'sky')
        c.dot(g.cx - 1, g.t0 + 3, 'g')
    figure(c, H=29, wide=1.1, skin='blue', torso='blue', legs_mat='deep', head='helm', eyecol='p',
           weapon='sword', wmat='ice', shield_mat='sky', cape='deep', post=post, belt='gold')


@monster('DEATHKNIGHT', 'knights', 32)
def deathknight(c):
    def post(c, g):
        horn(c, g.hx - g.r * 0.5, g.hy - g.r * 0.7, g.r * 1.1, g.r * 0.5, 'bone', lean=-g.r * 0.6)
        horn(c, g.hx + g.r * 0.6, g.hy - g.r * 0.7, g.r * 1.1, g.r * 0.5, 'bone', lean=g.r * 0.6)
        c.dot(g.cx, g.t0 + 3, 'c')
    figure(c, H=29, wide=1.2, skin='night', torso='night', legs_mat='night', head='helm', eyecol='c',
           weapon='scythe', wmat='stone', cape='blood', post=post, belt='blood')


@monster('GUARDIAN', 'knights', 32)
def guardian(c):
    # a temple guardian statue: gold-trimmed stone body, tall halberd, great round shield
    def post(c, g):
        c.poly([(g.hx - g.r * 1.1, g.hy - g.r * 0.3), (g.hx, g.hy - g.r * 1.6), (g.hx + g.r * 1.1, g.hy - g.r * 0.3)], 'gold')
        c.circle(g.cx + g.tw * 0.6, g.t0 + g.H * 0.22, g.H * 0.2, 'gold')
        c.circle(g.cx + g.tw * 0.6, g.t0 + g.H * 0.22, g.H * 0.1, 'stone', sep=True)
    figure(c, H=30, wide=1.3, skin='stone', torso='stone', legs_mat='stone', head='helm', eyecol='o',
           weapon='axe', wmat='gold', post=post, belt='gold')


@monster('DEVILSOLDIER', 'demons', 32)
def devilsoldier(c):
    def pre(c, g):
        wing_bat(c, g.cx + g.tw * 0.5, g.t0 + 2, 9, c.frame == 0, 'plum', 1)
        c.path([(g.cx + g.tw, g.t1), (g.cx + g.tw + 5, 29), (g.cx + g.tw + 8, 27)], 1.2, 'purple')

    def post(c, g):
        horn(c, g.hx - g.r * 0.5, g.hy - g.r * 0.6, g.r * 0.9, g.r * 0.45, 'bone', lean=-g.r * 0.4)
        horn(c, g.hx + g.r * 0.6, g.hy - g.r * 0.6, g.r * 0.9, g.r * 0.45, 'bone', lean=g.r * 0.4)
        x = g.hand[0]
        for dx in (-2.5, 2.5):
            c.poly([(x + dx - 0.8, g.hy - g.r * 1.2), (x + dx + 0.8, g.hy - g.r * 1.2), (x + dx, g.hy - g.r * 2.2)], 'stone')
    figure(c, H=28, skin='purple', torso='dark', legs_mat='dark', head='human', hair='night', eyecol='c',
           eyestyle='angry', weapon='spear', wmat='stone', pre=pre, post=post, belt='blood')


@monster('ANUBIS', 'demons', 32)
def anubis(c):
    def post(c, g):
        c.rect(g.cx - g.tw, g.t0, g.cx + g.tw, g.t0 + 2, 'gold', shade='flat')
        c.poly([(g.cx - g.tw, g.t1 - 1), (g.cx + g.tw, g.t1 - 1), (g.cx + g.tw * 1.2, g.t1 + 4),
                (g.cx - g.tw * 1.2, g.t1 + 4)], 'snow')
        x = g.hand[0]
        c.line(x, g.hy - g.r * 1.3, x, 31, 1.6, 'gold')
        c.path([(x, g.hy - g.r * 1.3), (x - 2.5, g.hy - g.r * 1.6)], 1.6, 'gold')
        c.circle(g.hand[0], g.hand[1], g.tw * 0.45, 'night')
    figure(c, H=30, skin='night', torso='night', legs_mat='night', head='dog', eyecol='g', post=post)


@monster('ASHURA', 'demons', 32)
def ashura(c):
    # a three-faced, six-armed fire war god with a sword in each of its front hands
    idle_squash(c, 0.5)
    k = c.frame
    c.line(13, 24, 12, 31, 3.5, 'red')
    c.line(19, 24, 20, 31, 3.5, 'red')
    c.rect(11, 13, 21, 25, 'red')
    c.rect(10, 23, 22, 26, 'gold', shade='flat')
    for i, (sx, ex, ey) in enumerate(((11, 4, 8), (21, 28, 8), (11, 3, 15), (21, 29, 15), (11, 5, 22), (21, 27, 22))):
        lift = -2 * k if i < 2 else 0
        c.line(sx, 15 + i // 2 * 3, ex, ey + lift, 2.2, 'red')
        c.circle(ex, ey + lift, 1.4, 'salmon')
        if i < 2:
            c.line(ex, ey + lift, ex, ey + lift - 7, 1.4, 'metal')
    c.circle(21.5, 8, 3, 'red')        # side face
    c.circle(16, 7, 4.5, 'red')
    c.circle(10.5, 8, 3, 'red')
    flame(c, 16, 3, 10, 5, 'orange', 'fire', k)
    eye(c, 14, 7, 'angry', 'g')
    eye(c, 17.5, 7, 'angry', 'g')
    mouth(c, 15.5, 10, 'fang')
    c.dot(9.5, 8, '0')
    c.dot(22, 8, '0')


@monster('BRAGGART', 'demons', 32)
def braggart(c):
    # a long-nosed mountain goblin: red face, white mane, feather fan, wooden clogs
    def post(c, g):
        c.poly([(g.hx - g.r * 0.7, g.hy - g.r * 0.1), (g.hx - g.r * 2.2, g.hy + g.r * 0.1),
                (g.hx - g.r * 0.7, g.hy + g.r * 0.4)], 'red')
        c.rect(g.hx - g.r * 0.4, g.hy - g.r * 1.3, g.hx + g.r * 0.3, g.hy - g.r * 0.8, 'night')
        x, y = g.hand
        fan = 2 if c.frame == 1 else 0
        c.poly([(x, y), (x - 6, y - 8 - fan), (x - 1, y - 10 - fan), (x + 3, y - 8)], 'leaf')
        c.rect(g.cx - g.tw, 30.5, g.cx - g.tw * 0.2, 32, 'brown')
        c.rect(g.cx + g.tw * 0.2, 30.5, g.cx + g.tw, 32, 'brown')
        c.dot(g.cx - 1, g.t0 + 2, 'c')
        c.dot(g.cx + 1, g.t0 + 2, '5')
    def pre(c, g):
        wing_feather(c, g.cx + g.tw * 0.5, g.t0 + 2, 9, c.frame == 0, 'night', 1)
    figure(c, H=29, skin='red', torso='snow', legs_mat='stone', head='human', hair='snow', eyecol='0',
           eyestyle='angry', pre=pre, post=post)


@monster('CYCLOPES', 'giants', 20)
def cyclopes(c):
    def post(c, g):
        horn(c, g.hx + g.r * 0.1, g.hy - g.r * 0.8, g.r * 0.7, g.r * 0.4, 'ivory')
        c.rect(g.cx - g.tw, g.t1 - 1, g.cx + g.tw, g.t1 + 2.5, 'brown')
    figure(c, wide=1.25, skin='tan', torso='tan', legs_mat='tan', head='cyclops', eyecol='0', weapon='club',
           post=post)


@monster('MINOTAUR', 'giants', 20)
def minotaur(c):
    def post(c, g):
        c.rect(g.cx - g.tw, g.t1 - 1, g.cx + g.tw, g.t1 + 2.5, 'red')
        c.circle(g.hx - g.r * 1.1, g.hy + g.r * 0.45, 0.8, 'gold')
    figure(c, wide=1.3, skin='brown', torso='brown', legs_mat='mud', head='bull', eyecol='c', weapon='axe',
           post=post)


@monster('GIGANTES', 'giants', 32)
def gigantes(c):
    # a giant hoisting a boulder, which it lifts overhead on the idle frame
    def post(c, g):
        c.path([(g.hx - g.r * 0.8, g.hy + g.r * 0.5), (g.hx - g.r * 0.5, g.hy + g.r * 1.4),
                (g.hx + g.r * 0.2, g.hy + g.r * 0.6)], g.r * 0.5, 'snow')
        c.rect(g.cx - g.tw, g.t1 - 1, g.cx + g.tw, g.t1 + 3, 'mud')
        lift = 4 if c.frame == 1 else 0
        c.circle(g.hand[0] + 1, g.hand[1] - 4 - lift, 5, 'stone')
        c.dot(g.hand[0] - 1, g.hand[1] - 6 - lift, '4')
    figure(c, H=31, wide=1.35, skin='skin', torso='skin', legs_mat='skin', head='human', hair='snow',
           eyestyle='angry', post=post)


@monster('MEDUSA', 'demons', 20)
def medusa(c):
    # snakes for hair, a serpent's tail for legs, a petrifying glare
    idle_squash(c, 0.5)
    k = c.frame
    c.path([(16, 24), (20, 29), (26, 30), (30, 27)], 5, 'green')
    c.ellipse(14, 27, 6, 4, 'green')
    c.rect(12, 14, 19, 25, 'skin')
    c.rect(12, 18, 19, 20, 'gold', shade='flat')
    c.circle(15, 9, 5, 'skin')
    for i, (ex, ey) in enumerate(((8, 5), (11, 1.5), (16, 0.5), (21, 2), (23, 7))):
        w = (1 if (i + k) % 2 else -1)
        c.path([(15, 6), ((15 + ex) / 2 + w, (6 + ey) / 2 - 1), (ex, ey)], 1.8, 'leaf')
        c.dot(ex - 0.5, ey - 0.5, 'c')
    eye(c, 12.5, 9, 'glow', 'k')
    eye(c, 16, 9, 'glow', 'k')
    mouth(c, 14, 12, 'line', 'c')
    c.line(13, 16, 7, 13 - k * 2, 2, 'skin')


@monster('DEATH', 'demons', 32)
def death(c):
    # the reaper: hooded robe, skull face, a great scythe
    idle_bob(c)
    k = c.frame
    c.line(6, 2, 9, 31, 1.6, 'brown')
    c.poly([(6, 2), (-1, 5), (-1, 12), (4, 6)], 'metal')
    c.poly([(10, 8), (16, 3), (23, 8), (26, 24), (24, 31), (20, 28), (16, 31), (12, 28), (8, 31), (7, 22)], 'night')
    c.ellipse(14, 10, 4.5, 5, 'bone')
    c.dot(12, 9, '0', 2, 2)
    c.dot(15, 9, '0', 2, 2)
    c.dot(12.5, 9.5, 'c')
    c.dot(15.5, 9.5, 'c')
    c.rect(12, 13, 16, 14, 'stone', shade='flat')
    c.path([(12, 17), (9, 19 - k)], 2.4, 'night')
    c.circle(8.5, 19 - k, 1.6, 'bone')


@monster('DEVIL', 'demons', 20)
def devil(c):
    idle_bob(c)
    k = c.frame
    wing_bat(c, 19, 12, 11, k == 0, 'blood', 1)
    c.path([(18, 24), (24, 28), (28, 26)], 1.2, 'red')
    c.poly([(27, 24), (30, 26), (27, 28)], 'red')
    c.line(14, 23, 13, 30, 2.4, 'red')
    c.line(18, 23, 19, 30, 2.4, 'red')
    c.ellipse(16, 18, 5, 6, 'red')
    horn(c, 12.5, 6, 4, 2, 'bone', lean=-1.5)
    horn(c, 18, 6, 4, 2, 'bone', lean=1.5)
    c.circle(15, 9, 4.5, 'red')
    eye(c, 12.5, 9, 'angry', '0')
    eye(c, 16, 9, 'angry', '0')
    mouth(c, 14, 12, 'fang')
    c.line(6, 3, 6, 30, 1.4, 'dark')
    for dx in (-2, 0, 2):
        c.poly([(6 + dx - 0.7, 4), (6 + dx + 0.7, 4), (6 + dx, 0.5)], 'dark')
    c.rect(4, 4, 8, 5, 'dark')
    c.line(12, 16, 6, 17 + k, 2, 'red')


@monster('MINIDEMON', 'demons', 20)
def minidemon(c):
    # a little fire imp holding a fireball
    idle_bob(c)
    k = c.frame
    wing_bat(c, 19, 16, 8, k == 0, 'orange', 1)
    c.path([(20, 24), (25, 27), (28, 24)], 1.2, 'orange')
    c.circle(16, 21, 6, 'orange')
    horn(c, 12.5, 10, 3.5, 2, 'dark', lean=-1)
    horn(c, 19, 10, 3.5, 2, 'dark', lean=1)
    c.circle(15.5, 14, 5, 'orange')
    eye(c, 13, 14, 'angry')
    eye(c, 16.5, 14, 'angry')
    mouth(c, 14.5, 17, 'fang')
    c.line(12, 21, 7, 20, 1.8, 'orange')
    flame(c, 6, 20, 5, 6 + k * 2, 'red', 'fire', k)


@monster('MINIDEVIL', 'demons', 20)
def minidevil(c):
    # a small purple devil with a pitchfork and a cheeky grin
    idle_bob(c)
    k = c.frame
    wing_bat(c, 19, 16, 8, k == 0, 'plum', 1)
    c.path([(20, 24), (25, 28), (29, 27)], 1.2, 'purple')
    c.poly([(28, 25), (31, 27), (28, 29)], 'purple')
    c.circle(16, 21, 6, 'purple')
    horn(c, 12.5, 10, 3.5, 2, 'bone', lean=-1)
    horn(c, 19, 10, 3.5, 2, 'bone', lean=1)
    c.circle(15.5, 14, 5, 'purple')
    eye(c, 13, 14, 'dot', 'g')
    eye(c, 16.5, 14, 'dot', 'g')
    mouth(c, 14.5, 17, 'smile')
    c.line(7, 8 - k, 7, 30 - k, 1.4, 'stone')
    c.poly([(5, 9 - k), (9, 9 - k), (9, 6 - k), (8, 8 - k), (7, 5 - k), (6, 8 - k), (5, 6 - k)], 'stone')
    c.line(12, 21, 7, 20 - k, 1.8, 'purple')


@monster('PLAGUE', 'demons', 32)
def plague(c):
    # a plague doctor adrift: long beaked mask, wide hat, black coat, a lantern of green fumes
    idle_bob(c)
    k = c.frame
    c.poly([(11, 12), (21, 12), (25, 30), (21, 28), (17, 31), (13, 28), (8, 30)], 'night')
    c.circle(16, 9, 5, 'night')
    c.poly([(12, 8), (1, 13), (12, 13)], 'bone')
    c.circle(13.5, 8, 1.8, 'snow')
    c.dot(13, 7.5, 'k')
    c.ellipse(16, 4.5, 9, 1.8, 'night')
    c.rect(12, 0.5, 20, 4.5, 'night')
    c.line(12, 17, 7, 21, 2.4, 'night')
    c.line(7, 21, 7, 23, 0.8, 'stone')
    c.rect(5, 23, 9, 27, 'stone')
    c.rect(6, 24, 8, 26, 'lime', shade='flat', sep=False)
    for x, y in ((4, 20 - k * 2), (10, 19 - k * 2), (7, 16 - k * 2)):
        c.circle(x, y, 1.4, 'green', shade='flat')


# ---- bosses ---------------------------------------------------------------------------------

@monster('LICH', 'bosses', 40)
def lich(c):
    # boss: a crowned skeleton sorcerer in a ragged violet robe, a skull staff, a soul-fire in its hand
    idle_bob(c, 1)
    k = c.frame
    c.poly([(11, 11), (22, 11), (28, 29), (24, 27), (21, 31), (17, 28), (13, 31), (10, 27), (5, 29)], 'plum')
    c.poly([(12, 12), (17, 12), (16, 26), (13, 26)], 'purple', sep=True)
    c.rect(11, 19, 21, 20.5, 'gold', shade='flat')
    c.poly([(9, 11), (24, 11), (26, 15), (7, 15)], 'purple')
    c.circle(15, 7, 4.5, 'bone')
    c.rect(12, 9, 17, 12, 'bone')
    c.dot(12, 6, '0', 2, 2)
    c.dot(15.5, 6, '0', 2, 2)
    c.dot(12.5, 6.5, 'k')
    c.dot(16, 6.5, 'k')
    for x in (12.5, 14, 15.5):
        c.dot(x, 10.5, '0')
    crown(c, 15, 3.5, 8, 3.5, 'gold', 'k')
    # staff
    c.line(25, 3, 25, 31, 1.6, 'dark')
    c.circle(25, 3, 2.6, 'bone')
    c.dot(24, 2.5, '0')
    c.line(22, 16, 25, 15, 2, 'plum')
    # soul-fire in the forward hand
    c.line(10, 15, 5, 17 - k, 2.2, 'plum')
    c.circle(4.5, 17 - k, 1.4, 'bone')
    flame(c, 4, 15.5 - k, 5, 7 + k * 2, 'leaf', 'lime', k)


@monster('OGRE', 'bosses', 40)
def ogre(c):
    # boss: a great blue ogre with a spiked club, one horn, tusks and a belt of bones
    idle_squash(c, 0.5)
    k = c.frame
    c.line(12, 24, 11, 30.5, 5, 'blue')
    c.line(21, 24, 22, 30.5, 5, 'blue')
    c.ellipse(10.5, 31, 4, 1.6, 'deep')
    c.ellipse(22.5, 31, 4, 1.6, 'deep')
    c.path([(24, 13), (28, 19), (27, 25)], 4.5, 'blue')
    c.ellipse(16.5, 17, 9.5, 9, 'blue')
    c.ellipse(14, 19, 5, 5, 'sky', sep=False)
    c.rect(8, 22, 25, 26, 'brown')
    for x in (10, 14, 18, 22):
        c.dot(x, 24, '5')
    c.circle(13, 8, 5.5, 'blue')
    horn(c, 13, 3.5, 4.5, 2.6, 'ivory', lean=-1)
    c.ellipse(10, 10, 3.5, 2.6, 'sky')
    c.dot(7.5, 9, '0')
    eye(c, 10, 6.5, 'angry', 'c')
    eye(c, 14, 6.5, 'angry', 'c')
    c.poly([(8.5, 11.5), (9.5, 9), (10.5, 11.5)], 'snow')
    c.poly([(12.5, 11.5), (13.5, 9), (14.5, 11.5)], 'snow')
    c.line(8, 11.5, 15, 12, 0.7, 'night', shade='flat', sep=False)
    # club, raised on the idle frame
    lift = 4 if k == 1 else 0
    c.path([(9, 14), (5, 19 - lift * 0.5), (4, 22 - lift)], 4, 'blue')
    c.line(4, 23 - lift, 2, 6 - lift, 2.4, 'brown')
    c.ellipse(2.5, 7 - lift, 3.5, 6, 'brown')
    for y in (3, 7, 11):
        c.dot(-0.5, y - lift, '4')
        c.dot(5.5, y - lift + 1, '4')
    c.circle(4, 22 - lift, 2.4, 'blue')


@monster('DEMON', 'bosses', 40)
def demon(c):
    # boss: an archdemon aloft on wide wings, ram horns, burning eyes, lightning between its claws
    idle_bob(c, 1.5)
    k = c.frame
    up = k == 0
    wing_dragon(c, 20, 12, 13, up, 'blood', 'plum', 1)
    wing_dragon(c, 12, 12, 12, up, 'blood', 'plum', -1)
    c.path([(20, 25), (26, 29), (31, 27)], 1.6, 'plum')
    c.poly([(30, 25), (32, 27), (30, 30)], 'plum')
    c.line(13, 23, 12, 30, 3.2, 'plum')
    c.line(19, 23, 20, 30, 3.2, 'plum')
    c.poly([(10, 13), (22, 13), (20, 25), (12, 25)], 'purple')
    c.ellipse(16, 17, 4, 3.5, 'lilac', sep=False)
    c.path([(13, 6), (9, 4), (8, 8), (10, 9)], 2.2, 'ivory')
    c.path([(18, 6), (22, 4), (23, 8), (21, 9)], 2.2, 'ivory')
    c.circle(15.5, 9, 4.8, 'purple')
    eye(c, 13, 8.5, 'glow', 'g')
    eye(c, 17, 8.5, 'glow', 'g')
    mouth(c, 15, 12, 'fang')
    c.path([(11, 15), (6, 18), (4, 15 - k)], 2.6, 'purple')
    c.path([(21, 15), (25, 18), (27, 15 + k)], 2.6, 'purple')
    flame(c, 4, 14 - k, 5, 6, 'red', 'fire', k)
    bolt(c, 26, 8 + k, 6, 'lemon')


@monster('LUCIFER', 'bosses', 40)
def lucifer(c):
    # the last boss: the fallen king - pale face, black and gold armour, a crown of horns,
    # three pairs of wings (light above, dark below) and a great flaming sword
    idle_bob(c, 1)
    k = c.frame
    up = k == 0
    wing_feather(c, 20, 10, 12, up, 'snow', 1)
    wing_bat(c, 20, 16, 11, up, 'night', 1)
    wing_feather(c, 12, 10, 11, up, 'white', -1)
    c.poly([(12, 14), (21, 14), (26, 31), (7, 31)], 'night')
    c.poly([(13, 14), (19, 14), (20, 24), (12, 24)], 'dark')
    c.rect(11, 20, 21, 21.5, 'gold', shade='flat')
    c.poly([(15, 14), (17, 14), (16, 18)], 'gold')
    c.ellipse(10.5, 14.5, 3.5, 2.5, 'gold')
    c.ellipse(21.5, 14.5, 3.5, 2.5, 'gold')
    c.poly([(12, 7), (15, 3.5), (20, 4.5), (23, 15), (19, 10), (14, 8)], 'metal')
    c.circle(15.5, 9, 4, 'ivory')
    c.poly([(11.5, 8.5), (13, 5), (18, 4.5), (19.5, 8), (16, 6.5), (13, 8.5)], 'metal')
    eye(c, 13.3, 9.3, 'small', 'c', blink=False)
    eye(c, 16.3, 9.3, 'small', 'c', blink=False)
    c.line(13.5, 11.8, 15.5, 11.8, 0.6, 'blood', shade='flat', sep=False)
    for (x, lean) in ((12, -1.5), (15, 0), (18, 1.5)):
        horn(c, x, 5.5, 3.5, 1.6, 'gold', lean=lean)
    # the flaming sword held forward
    c.line(10, 16, 6, 20, 2.4, 'night')
    c.circle(6, 20, 1.6, 'snow')
    c.rect(5.3, 4 + k, 6.9, 19, 'metal')
    c.poly([(5.3, 4 + k), (6.9, 4 + k), (6.1, 1 + k)], 'metal')
    c.rect(3, 18.5, 9, 19.5, 'gold')
    flame(c, 4, 17 + k, 3, 10, 'red', 'fire', k)


@monster('BENKEI', 'bosses', 40)
def benkei(c):
    # boss: the warrior monk - white head cowl, black armour over robes, a long glaive,
    # a basket of captured weapons on his back
    idle_squash(c, 0.5)
    k = c.frame
    for a, mat in ((-0.3, 'metal'), (0.15, 'stone'), (0.55, 'metal')):
        c.line(20, 20, 20 + math.sin(a) * 12, 20 - math.cos(a) * 14, 1.2, 'brown')
        c.poly([(20 + math.sin(a) * 12 - 1, 20 - math.cos(a) * 14), (20 + math.sin(a) * 12 + 1, 20 - math.cos(a) * 14),
                (20 + math.sin(a) * 13, 20 - math.cos(a) * 17)], mat)
    c.line(13, 24, 11, 30.5, 4, 'night')
    c.line(20, 24, 21, 30.5, 4, 'night')
    c.ellipse(11, 31, 3.5, 1.4, 'brown')
    c.ellipse(21.5, 31, 3.5, 1.4, 'brown')
    c.poly([(9, 13), (23, 13), (25, 26), (7, 26)], 'night')
    c.poly([(12, 13), (16, 13), (14, 20)], 'snow')
    c.rect(8, 20, 24, 22, 'red', shade='flat')
    c.ellipse(8.5, 14, 3.5, 3, 'dark')
    c.ellipse(23.5, 14, 3.5, 3, 'dark')
    c.circle(15, 8, 5.5, 'snow')
    c.ellipse(13, 9, 3.2, 3.5, 'skin')
    eye(c, 12, 8, 'angry')
    c.dot(11, 11, '0', 2, 1)
    c.path([(11, 11.5), (13, 13), (15, 12)], 1, 'night')
    # glaive: a long pole with a curved blade, swung forward on the idle frame
    sw = 2 if k == 1 else 0
    c.line(6 - sw, 0.5, 8, 31, 1.6, 'brown')
    c.poly([(6 - sw, 0.5), (3 - sw, -2), (0 - sw * 1.5, 3), (3 - sw, 8), (6.5 - sw, 5)], 'metal')
    c.line(10, 15, 7, 17, 3, 'night')
    c.circle(7, 17, 1.8, 'skin')


@monster('TWINKINGS', 'bosses', 40)
def twinkings(c):
    # the final pair: a red king and a blue king back to back, swords crossed, one cape
    idle_squash(c, 0.4)
    k = c.frame
    c.poly([(9, 12), (23, 12), (29, 31), (3, 31)], 'plum')
    for (cx, mat, skin, gem, side) in ((22, 'blue', 'skin', 'o', 1), (10, 'red', 'skin', 'c', -1)):
        c.line(cx - 2, 24, cx - 2.5, 31, 2.6, 'dark')
        c.line(cx + 2, 24, cx + 2.5, 31, 2.6, 'dark')
        c.rect(cx - 4, 13, cx + 4, 25, mat)
        c.rect(cx - 4, 20, cx + 4, 21.5, 'gold', shade='flat')
        c.circle(cx, 9, 4, skin)
        c.path([(cx - 2.5, 11), (cx, 15), (cx + 2.5, 11)], 1.6, 'snow' if side > 0 else 'brown')     # beard
        eye(c, cx - 1.5, 8.5, 'small')
        eye(c, cx + 1.2, 8.5, 'small')
        crown(c, cx, 6, 8, 4, 'gold', gem)
    # crossed swords between them
    lift = 1.5 if k == 1 else 0
    for (hx, tip, arm0) in ((3.5, 2, 6), (28.5, 30, 26)):
        c.line(arm0, 15, hx, 18 - lift, 2, 'plum')
        c.line(hx, 16 - lift, tip, 1 - lift, 2.6, 'metal')
        c.line(hx - 2, 16.5 - lift, hx + 2, 16.5 - lift, 1.2, 'gold')
        c.circle(hx, 18 - lift, 1.6, 'skin')
