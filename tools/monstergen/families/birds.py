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
    c.ellipse(cx + r * 0.4, base - r * 0.75, r * 0.42, r * 0.3, mat, light=-0.3)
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
    # a great bird of prey, wings spread wide
    idle_bob(c)
    up = c.frame == 0
    wing_feather(c, 19, 14, 13, up, 'brown', 1)
    c.poly([(22, 20), (30, 24), (27, 26)], 'brown')
    c.ellipse(17, 18, 8, 6, 'tan')
    c.circle(10, 12, 5, 'bone')
    c.poly([(6, 11), (1, 13), (3, 15), (7, 14)], 'gold')
    eye(c, 9, 11, 'angry')
    c.path([(15, 23), (14, 27)], 1.5, 'gold')
    c.path([(19, 23), (20, 27)], 1.5, 'gold')
    wing_feather(c, 15, 15, 12, up, 'tan', 1)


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
    # a little penguin that flies on stubby wings, a scarf streaming behind
    idle_bob(c)
    k = c.frame
    c.poly([(20, 14), (29, 8 + k * 4), (27, 16)], 'dark')
    pid = c.ellipse(16, 18, 8, 10, 'dark')
    c.ellipse(14, 20, 5, 7.5, 'snow', sep=False)
    c.poly([(8, 15), (3, 16), (8, 17.5)], 'gold')
    eye(c, 11, 13, 'dot', '5')
    eye(c, 15, 13, 'dot', '0')
    c.rect(10, 23, 20, 25, 'red')
    c.path([(20, 24), (26, 25 + k), (30, 23 + k * 2)], 1.8, 'red')
    c.ellipse(13, 28.5, 2.5, 1.2, 'orange')
    c.ellipse(18, 28.5, 2.5, 1.2, 'orange')
    del pid
