"""Birds, from the chick to the griffon."""

from registry import monster
from parts import eye, mouth, cheek, idle_squash, idle_bob, wing_feather, dome, crown, sword, shield, horn


def chick_body(c, mat='lemon', cx=16, base=32, r=11, beak=True, comb=None, tuft=True, eyestyle='dot'):
    c.line(cx - 3, base - 3, cx - 4, base - 0.8, 1.6, 'orange')
    c.line(cx + 3, base - 3, cx + 3, base - 0.8, 1.6, 'orange')
    pid = c.circle(cx, base - r - 2, r, mat)
    if tuft:
        c.path([(cx - 1, base - 2 * r - 1), (cx + 1, base - 2 * r - 4), (cx + 3, base - 2 * r - 3)], 1.4, mat)
    if comb:
        c.circle(cx - 2, base - 2 * r - 1.5, 2.4, comb)
        c.circle(cx + 1.5, base - 2 * r - 2, 2.4, comb)
    # wing
    c.ellipse(cx + r * 0.4, base - r * 0.75, r * 0.42, r * 0.3, 'gold' if mat != 'gold' else 'orange',
              shade='flat', sep=False)
    if beak:
        c.poly([(cx - r * 0.75, base - r * 1.4), (cx - r * 1.45, base - r * 1.1), (cx - r * 0.75, base - r * 0.85)], 'orange')
    eye(c, cx - r * 0.35, base - r * 1.55, eyestyle)
    cheek(c, cx - r * 0.3, base - r * 1.05)
    return pid


@monster('CHICK', 'birds', 16)


def chick(c):
    idle_squash(c)
    chick_body(c, 'lemon', r=11)


@monster('MEGACHICK', 'birds', 20)


def megachick(c):
    # a chick grown enormous and angry
    idle_squash(c)
    chick_body(c, 'gold', r=13.5, base=32, eyestyle='angry')
    c.rect(6, 8, 26, 10, 'red', shade='flat')           # a fighter's headband
    c.path([(25, 9), (29, 12), (31, 11)], 1.4, 'red')


@monster('CHICKEN', 'birds', 20)


def chicken(c):
    idle_squash(c, 0.6)
    k = c.frame
    c.line(15, 25, 14, 31, 1.6, 'orange')
    c.line(19, 25, 20, 31, 1.6, 'orange')
    c.poly([(21, 15), (29, 8), (30, 14), (28, 21)], 'snow')        # tail feathers
    c.ellipse(18, 20, 9, 7, 'snow')
    c.path([(10, 17), (10, 9)], 5, 'snow')
    c.circle(10, 8, 4, 'snow')
    c.circle(9, 3.5, 1.8, 'red')
    c.circle(11.5, 3.5, 1.8, 'red')
    c.poly([(6, 7), (2, 9 + k), (6, 10)], 'orange')
    c.ellipse(7, 12, 1.3, 1.8, 'red')
    eye(c, 8.5, 7, 'dot')
    c.ellipse(20, 19, 5, 3.5, 'white', light=-0.2)


@monster('CHICKKNIGHT', 'birds', 20)


def chickknight(c):
    # a chick in a knight's helmet and breastplate, sword and shield
    idle_squash(c, 0.7)
    k = c.frame
    chick_body(c, 'lemon', r=10.5, tuft=False, base=32)
    c.poly([(7, 12), (8, 5.5), (16, 2.5), (24, 5.5), (25, 12)], 'metal')
    c.rect(7, 10.5, 25, 12, 'stone', shade='flat')
    c.path([(16, 3), (19, 0.5), (23, 1.5)], 1.6, 'red')
    c.rect(10, 20, 22, 27, 'metal')
    eye(c, 11, 14, 'dot')
    c.poly([(7.5, 15.5), (3, 17.5), (7.5, 19)], 'orange')
    sword(c, 5, 24 - k, 12)
    shield(c, 24, 21, 8, 10, 'blue', 'g')


@monster('BIGBIRD', 'birds', 20)


def bigbird(c):
    # a great eagle in flight: white head, hooked beak, brown wings beating
    idle_bob(c)
    k = c.frame
    if k == 0:
        far = [(18, 14), (22, 4), (29, 1), (31, 4), (28, 9), (30, 11), (25, 15)]
        near = [(15, 15), (17, 5), (24, 1), (27, 4), (24, 9), (26, 11), (21, 17)]
    else:
        far = [(18, 14), (25, 15), (31, 20), (29, 23), (27, 21), (26, 25), (21, 19)]
        near = [(15, 15), (22, 17), (28, 23), (26, 26), (24, 24), (22, 28), (17, 20)]
    c.poly(far, 'mud')
    c.poly([(22, 18), (30, 21), (30, 25), (24, 22)], 'snow')
    c.ellipse(17, 18, 8, 5.5, 'brown')
    c.path([(13, 22), (12, 26)], 1.6, 'gold')
    c.path([(17, 23), (17, 27)], 1.6, 'gold')
    c.circle(9, 13, 5, 'snow')
    c.poly([(5.5, 11), (0.5, 13), (1.5, 16), (5.5, 15)], 'gold')
    eye(c, 8, 12, 'angry')
    c.poly(near, 'brown')
    for i in range(3):
        c.line(near[0][0] + 2, near[0][1], near[2 + i * 2 if i < 2 else 6][0], near[2 + i * 2 if i < 2 else 6][1],
               0.7, 'tan', shade='flat', sep=False)


@monster('OSTRICH', 'birds', 32)


def ostrich(c):
    idle_squash(c, 0.5)
    k = c.frame
    c.path([(16, 21), (14, 26), (15, 31)], 1.8, 'salmon')
    c.path([(21, 21), (23, 26), (22 + k * 2, 31)], 1.8, 'salmon')
    c.ellipse(19, 16, 9, 6.5, 'night')
    c.poly([(24, 12), (31, 10), (30, 17), (26, 18)], 'snow')
    c.ellipse(20, 17, 5, 3, 'dark', light=-0.3)
    c.path([(12, 15), (9, 9), (9, 3)], 2.6, 'salmon')
    c.circle(8, 3.5, 2.8, 'salmon')
    c.poly([(6, 3), (1.5, 4.5), (6, 5.5)], 'gold')
    eye(c, 7.5, 2.8, 'small')


@monster('GRIFFON', 'birds', 20)


def griffon(c):
    # eagle's head and wings on a lion's body
    idle_bob(c)
    up = c.frame == 0
    wing_feather(c, 19, 13, 13, up, 'white', 1)
    c.path([(26, 20), (30, 16), (31, 12)], 1.5, 'gold')
    c.circle(31, 11.5, 1.4, 'brown')
    for x in (12, 16, 21, 25):
        c.line(x, 21, x, 27, 2.2, 'gold')
    c.ellipse(19, 19, 8, 5, 'gold')
    c.circle(10, 12, 5, 'snow')
    c.poly([(6, 10.5), (1.5, 12.5), (3, 15), (6.5, 14)], 'gold')
    eye(c, 9, 11, 'angry')
    wing_feather(c, 16, 14, 10, up, 'snow', 1)


@monster('HARPY', 'birds', 20)


def harpy(c):
    # a woman with wings for arms and talons for feet
    idle_bob(c)
    up = c.frame == 0
    wing_feather(c, 19, 13, 12, up, 'green', 1)
    c.path([(14, 22), (13, 27)], 1.6, 'gold')
    c.path([(18, 22), (19, 27)], 1.6, 'gold')
    c.ellipse(16, 19, 4.5, 5, 'green')
    c.rect(13.5, 11, 18.5, 17, 'skin')
    c.poly([(11, 6), (15, 2), (21, 3.5), (24, 10), (23, 16), (19, 9), (14, 7)], 'leaf')
    c.circle(15, 7.5, 4.5, 'skin')
    eye(c, 13, 7.5, 'dot')
    eye(c, 16.5, 7.5, 'dot')
    mouth(c, 14.5, 10, 'line', 'c')
    wing_feather(c, 13, 13, 10, up, 'lime', -1)


@monster('PENEM', 'birds', 20)


def penem(c):
    # a little penguin that flies on flapping flippers, a red scarf streaming behind
    idle_bob(c)
    k = c.frame
    fl = [(21, 15), (30, 8), (29, 12), (23, 20)] if k == 0 else [(21, 15), (30, 20), (28, 23), (22, 20)]
    c.poly(fl, 'dark')
    c.path([(21, 19), (27, 21 + k), (31, 19 + k * 2)], 2.4, 'red')
    pid = c.ellipse(16, 17, 8.5, 12, 'dark')
    c.ellipse(13.5, 20, 5.5, 8.5, 'snow', sep=False)
    c.ellipse(11.5, 10, 3.5, 2.5, 'snow', sep=False)
    c.poly([(8, 11), (2.5, 12.5), (8, 14)], 'orange')
    eye(c, 11, 9.5, 'dot', '0')
    c.rect(9, 15.5, 22, 18, 'red')
    fl2 = [(11, 16), (4, 12), (5, 16), (10, 20)] if k == 0 else [(11, 16), (4, 21), (6, 23), (11, 20)]
    c.poly(fl2, 'dark')
    c.ellipse(12, 29.5, 3, 1.5, 'orange')
    c.ellipse(18, 29.5, 3, 1.5, 'orange')
    del pid

