"""Furred and scaled beasts: small pets sitting up, and four-legged animals."""

from registry import monster
from parts import (eye, mouth, cheek, idle_squash, horn, wing_feather, wing_bat, flame, bolt, dome, crown, sword)


def pet(c, mat, ears='cat', tail='thin', belly=None, eyecol='0', muzzle=None, earin='t', hr=8.5, tailmat=None):
    """A small animal sitting up, big head, facing left."""
    idle_squash(c)
    tailmat = tailmat or mat
    # tail behind
    if tail == 'thin':
        c.path([(21, 29), (27, 27), (29, 21), (28, 17 + c.frame * 2)], 2.6, tailmat)
    elif tail == 'fluffy':
        c.ellipse(26, 20, 5, 9, tailmat)
    elif tail == 'curl':
        c.path([(22, 28), (28, 26), (29, 21), (26, 19)], 3, tailmat)
    elif tail == 'bob':
        c.circle(25, 27, 3, tailmat)
    body = dome(c, 17, 32, 9, 13, mat)
    if belly:
        c.ellipse(14, 27, 4, 4.5, belly, sep=False)
    # feet
    c.ellipse(11, 30.5, 3, 2, mat)
    c.ellipse(18, 30.5, 3, 2, mat)
    hx, hy = 13, 14
    if ears == 'cat':
        c.poly([(hx - hr * 0.9, hy - hr * 0.2), (hx - hr * 0.75, hy - hr * 1.35), (hx - hr * 0.1, hy - hr * 0.7)], mat)
        c.poly([(hx + hr * 0.3, hy - hr * 0.7), (hx + hr * 0.95, hy - hr * 1.35), (hx + hr * 1.0, hy - hr * 0.2)], mat)
    elif ears == 'rabbit':
        c.ellipse(hx - hr * 0.35, hy - hr * 1.45, hr * 0.3, hr * 0.9, mat)
        if c.frame == 0:
            c.ellipse(hx + hr * 0.45, hy - hr * 1.45, hr * 0.3, hr * 0.9, mat)
        else:
            c.ellipse(hx + hr * 1.25, hy - hr * 0.85, hr * 0.85, hr * 0.3, mat)
        c.dot(hx - hr * 0.4, hy - hr * 1.7, earin, 1, 2 if c.S < 28 else 4)
    elif ears == 'dog':
        pass
    elif ears == 'round':
        c.circle(hx - hr * 0.6, hy - hr * 0.8, hr * 0.4, mat)
        c.circle(hx + hr * 0.7, hy - hr * 0.8, hr * 0.4, mat)
    head = c.circle(hx, hy, hr, mat)
    if ears == 'dog':
        c.ellipse(hx + hr * 0.75, hy - hr * 0.1, hr * 0.35, hr * 0.75, 'brown' if mat != 'brown' else 'mud')
    if muzzle:
        c.ellipse(hx - hr * 0.45, hy + hr * 0.4, hr * 0.5, hr * 0.35, muzzle, sep=False)
    eye(c, hx - hr * 0.55, hy - hr * 0.05, 'dot', eyecol)
    eye(c, hx + hr * 0.2, hy - hr * 0.05, 'dot', eyecol)
    c.dot(hx - hr * 0.2, hy + hr * 0.3, '0')
    cheek(c, hx - hr * 0.85, hy + hr * 0.35)
    del body, head


@monster('RABBY', 'pets', 16)


def rabby(c):
    pet(c, 'white', ears='rabbit', tail='bob', belly=None, hr=8)


@monster('BABYCAT', 'pets', 16)


def babycat(c):
    pet(c, 'orange', ears='cat', tail='thin', belly='cream')
    # stripes
    c.dot(13, 7, 'e', 1, 1)
    c.dot(15, 7, 'e', 1, 1)


@monster('BABYDOG', 'pets', 16)


def babydog(c):
    pet(c, 'tan', ears='dog', tail='curl', muzzle='bone')


@monster('MONKEY', 'pets', 16)


def monkey(c):
    pet(c, 'brown', ears='round', tail='curl', muzzle='skin', belly='skin')


@monster('BIGTAIL', 'pets', 20)


def bigtail(c):
    # a squirrel with an enormous curled tail
    idle_squash(c)
    c.ellipse(24, 15, 7, 13 if c.frame == 0 else 12, 'rust')
    c.ellipse(26, 9, 4, 5, 'orange', sep=False)
    pet_body = dome(c, 14, 32, 8, 13, 'orange')
    c.ellipse(12, 27, 3.5, 4, 'cream', sep=False)
    hx, hy, hr = 11, 14, 7
    c.poly([(hx - hr * 0.7, hy - hr * 0.4), (hx - hr * 0.5, hy - hr * 1.5), (hx, hy - hr * 0.8)], 'orange')
    c.circle(hx, hy, hr, 'orange')
    c.ellipse(hx - 3, hy + 3, 3, 2.5, 'cream', sep=False)
    eye(c, hx - 3, hy - 1, 'dot')
    c.dot(hx - hr + 1, hy + 1, '0')
    c.circle(7, 24, 2.2, 'brown')      # an acorn in its paws
    del pet_body


@monster('BEAVER', 'pets', 20)


def beaver(c):
    idle_squash(c)
    c.ellipse(26, 29, 6, 2.5, 'mud')                # flat tail
    dome(c, 17, 32, 10, 17, 'brown')
    c.ellipse(14, 26, 5, 5, 'tan', sep=False)
    hx, hy, hr = 11, 13, 7.5
    c.circle(hx + 5, hy - 5, 2, 'brown')
    c.circle(hx, hy, hr, 'brown')
    c.ellipse(hx - 3.5, hy + 3, 4, 3, 'tan', sep=False)
    c.dot(hx - 7, hy + 1, '0', 2, 1)
    c.dot(hx - 4.5, hy + 5, '5', 1, 2 if c.S < 28 else 3)     # the big front teeth
    eye(c, hx - 3, hy - 2, 'dot')
    eye(c, hx + 2, hy - 2, 'dot')


@monster('STRONGCAT', 'pets', 20)


def strongcat(c):
    # a muscly alley cat standing on two legs, scar and crossed arms
    idle_squash(c, 0.6)
    c.path([(22, 28), (28, 25), (29, 18), (27, 14 + c.frame * 2)], 2.5, 'stone')
    c.line(12, 24, 12, 30.5, 4.5, 'stone')
    c.line(19, 24, 19, 30.5, 4.5, 'stone')
    c.ellipse(16, 20, 8, 7, 'stone')
    c.ellipse(14, 21, 4, 4, 'white', sep=False)
    hx, hy, hr = 14, 10, 7
    c.poly([(hx - 6, hy - 1), (hx - 5, hy - 9), (hx - 1, hy - 5)], 'stone')
    c.poly([(hx + 2, hy - 5), (hx + 6, hy - 9), (hx + 7, hy - 1)], 'stone')
    c.circle(hx, hy, hr, 'stone')
    c.ellipse(hx - 3, hy + 3, 3, 2, 'white', sep=False)
    eye(c, hx - 4, hy - 1, 'angry')
    eye(c, hx + 1, hy - 1, 'angry')
    c.line(hx + 2, hy - 4, hx + 4, hy + 1, 0.8, 'red', shade='flat', sep=False)   # scar
    c.line(9, 19, 21, 21, 4, 'stone')          # crossed arms
    c.dot(hx - 3, hy + 2, 'c')


@monster('SHEEPY', 'pets', 20)


def sheepy(c):
    idle_squash(c)
    c.line(10, 26, 10, 31, 2.5, 'night')
    c.line(22, 26, 22, 31, 2.5, 'night')
    pid = c.circle(17, 20, 8, 'snow', shade='sphere')
    for x, y in ((11, 17), (16, 13), (22, 14), (25, 20), (22, 25), (12, 24)):
        c.circle(x, y, 4.5, 'snow', join=pid)
    c.ellipse(8, 18, 4.5, 5.5, 'dark')
    c.ellipse(11, 14, 2.5, 1.5, 'dark')
    eye(c, 7, 17, 'dot', '5')
    c.circle(9, 13, 2.2, 'snow')


@monster('ALPACA', 'pets', 20)


def alpaca(c):
    idle_squash(c)
    c.line(14, 24, 14, 31, 2.5, 'tan')
    c.line(24, 24, 24, 31, 2.5, 'tan')
    pid = c.ellipse(20, 21, 9, 6.5, 'cream')
    c.rect(8, 7, 15, 22, 'cream', join=pid)
    c.circle(11, 6, 4.5, 'cream', join=pid)
    c.ellipse(8, 8.5, 3.5, 2.5, 'cream', join=pid)
    c.ellipse(11, 2, 1.2, 2.5, 'cream')
    c.ellipse(14, 2, 1.2, 2.5, 'cream')
    eye(c, 9.5, 5.5, 'dot')
    c.dot(5.5, 8, '0')
    mouth(c, 7, 10, 'line')
    c.dot(8, 9, 't')


@monster('GIRAFFE', 'pets', 32)


def giraffe(c):
    idle_squash(c, 0.5)
    lean = 0 if c.frame == 0 else 1.5
    for x in (14, 17, 24, 27):
        c.line(x, 22, x, 31, 2.5, 'gold')
    pid = c.ellipse(21, 20, 9, 5.5, 'gold')
    c.poly([(11 - lean, 4), (15 - lean, 4), (17, 20), (12, 21)], 'gold', join=pid)
    c.ellipse(9 - lean, 5, 5.5, 3, 'gold', join=pid)
    c.line(28, 17, 31, 24, 1, 'brown')
    for x, y in ((20, 18), (24, 21), (16, 20), (26, 17), (13, 13), (14, 8), (21, 22)):
        c.dot(x, y, 'e', 2 if c.S >= 28 else 1, 2 if c.S >= 28 else 1)
    c.line(11 - lean, 2.5, 11 - lean, 0.5, 1, 'brown')
    c.line(13 - lean, 2.5, 13 - lean, 0.5, 1, 'brown')
    c.line(12, 8, 15, 20, 0.8, 'rust', shade='flat', sep=False)
    eye(c, 8 - lean, 4, 'dot')
    c.dot(4 - lean, 5, '0')


@monster('CHAMELEON', 'pets', 20)


def chameleon(c):
    c.base = 1.3
    idle_squash(c, 0.5)
    c.path([(26, 22), (30, 24), (30, 28), (27, 29), (26, 27)], 2.2, 'green')
    c.line(10, 25, 9, 31, 2, 'leaf')
    c.line(21, 25, 22, 31, 2, 'leaf')
    pid = c.ellipse(17, 21, 10, 6, 'green')
    c.poly([(6, 23), (5, 17), (9, 14), (13, 17)], 'green', join=pid)
    c.poly([(9, 15), (14, 10), (17, 15)], 'green', join=pid)   # casque
    c.circle(8, 18, 2.8, 'lime')
    c.dot(7, 18, '0')
    # the tongue shoots out on the idle frame
    if c.frame == 1:
        c.line(5, 22, 0.5, 22, 1, 'salmon', shade='flat')
        c.circle(1, 22, 1.2, 'pink')
    for x in (14, 18, 22):
        c.dot(x, 19, 'r')


@monster('HIPPOPOTAMUS', 'bosses', 40)


def hippo(c):
    # boss: a great blue river hippo wading in its pool; on the idle frame it yawns wide,
    # showing a pink mouth and its tusks
    idle_squash(c, 0.4)
    k = c.frame
    c.ellipse(17, 30.5, 16, 2.2, 'sky', shade='flat')
    for x in (12, 17, 24, 28.5):
        c.line(x, 24, x, 30, 4.5, 'blue')
        c.dot(x - 1.5, 30, '5')
    c.path([(30, 17), (31.5, 21)], 1.4, 'blue')
    c.ellipse(20, 18, 11.5, 9.5, 'blue')
    c.ellipse(18, 23, 8, 4, 'sky', sep=False)
    c.dot(22, 12, 'o', 2, 1)
    c.dot(26, 15, 'o', 1, 1)
    # head: skull block with ears and eyes on top
    c.circle(11.5, 9.5, 1.8, 'blue')
    c.circle(16, 9.5, 1.8, 'blue')
    c.ellipse(11, 15, 7.5, 6.5, 'blue')
    if k == 0:
        c.ellipse(6, 20, 6.5, 5, 'blue')
        c.dot(1.5, 17.5, '0', 2, 1)
        c.line(0.5, 22, 10, 23.5, 0.8, 'deep', shade='flat', sep=False)
        c.dot(3, 24, '5')
        eye(c, 9, 12.5, 'angry', '0')
        eye(c, 13.5, 12.5, 'angry', '0')
        c.dot(5, 20.5, 'd')
    else:
        # the yawn: upper jaw thrown back, lower jaw dropped
        c.poly([(11, 16), (7, 6), (1, 7), (0, 12), (6, 18)], 'blue')
        c.poly([(11, 19), (1, 24), (1, 28), (12, 26)], 'blue')
        c.poly([(9.5, 17), (3, 10), (1.5, 13), (2, 24.5), (10, 23)], 'pink', shade='flat')
        c.poly([(3, 13), (4.5, 13), (3.5, 17)], 'snow', shade='flat')
        c.poly([(2.5, 24), (4, 24), (3, 20.5)], 'snow', shade='flat')
        c.poly([(7, 14), (8.5, 15), (7.5, 18)], 'snow', shade='flat')
        c.dot(2, 7.5, '0', 2, 1)
        eye(c, 11.5, 10.5, 'closed', '0', blink=False)
    c.dot(28, 27, 'p')
    c.dot(2, 29, 'p')


@monster('NAUMANN', 'beasts', 32)


def naumann(c):
    # a woolly mammoth of the ice age: trunk, tusks, shaggy coat
    idle_squash(c, 0.6)
    for x in (11, 16, 23, 27):
        c.line(x, 24, x, 31, 4.5, 'rust')
    pid = c.ellipse(19, 17, 12, 10, 'rust')
    c.circle(9, 13, 7.5, 'rust', join=pid)
    c.ellipse(13, 15, 4, 5, 'brown')           # ear
    trunk = [(5, 15), (3, 21), (3, 27), (5, 29)] if c.frame == 0 else [(5, 15), (2, 20), (1, 25), (0.5, 22)]
    c.path(trunk, 3, 'rust')
    c.path([(6, 19), (4, 24), (7, 27), (10, 26)], 1.8, 'ivory')
    eye(c, 7, 11, 'dot')
    for x in (17, 22, 27):
        c.line(x, 22, x - 1, 27, 0.8, 'mud', shade='flat', sep=False)


@monster('BEHEMOTH', 'beasts', 32)


def behemoth(c):
    # a great horned purple beast on all fours
    idle_squash(c, 0.6)
    c.path([(28, 17), (31, 20), (31, 25)], 2, 'plum')
    for x in (11, 15, 23, 27):
        c.line(x, 24, x, 31, 4, 'plum')
    pid = c.ellipse(20, 18, 11, 8, 'purple')
    c.circle(9, 17, 7, 'purple', join=pid)
    horn(c, 8, 11, 9, 3, 'ivory', lean=-4)
    horn(c, 12, 11, 8, 3, 'ivory', lean=3)
    c.poly([(15, 10), (18, 6), (21, 10), (24, 7), (26, 11)], 'plum')   # mane ridge
    eye(c, 6, 16, 'angry', 'g')
    mouth(c, 5, 21, 'fang')


@monster('NINETAILED', 'beasts', 32)


def ninetailed(c):
    # a nine-tailed fox: tails fanned out behind
    idle_squash(c, 0.6)
    sway = 0 if c.frame == 0 else 1.5
    for i in range(9):
        a = -0.2 + i * 0.19
        import math
        tx = 24 + math.cos(a) * 9 + sway * (i % 2)
        ty = 20 - math.sin(a) * 12
        c.line(23, 22, tx, ty, 3.4, 'fire' if i % 2 else 'orange', shade='sphere')
        c.dot(tx - 0.5, ty - 0.5, '5')
    for x in (10, 14, 20):
        c.line(x, 24, x, 31, 2.5, 'orange')
    c.ellipse(16, 21, 8, 5, 'orange')
    c.poly([(4, 8), (6, 2), (9, 7)], 'orange')
    c.poly([(9, 7), (12, 2), (13, 9)], 'orange')
    c.circle(8, 12, 5, 'orange')
    c.poly([(4, 12), (-0.5, 15), (5, 16.5)], 'orange')
    c.ellipse(7, 15, 3, 2, 'cream', sep=False)
    c.dot(0, 14.5, '0')
    eye(c, 6, 11, 'angry', '0')
    c.dot(8, 7, 'c')


@monster('LIONHEAD', 'beasts', 32)


def lionhead(c):
    idle_squash(c, 0.6)
    c.path([(27, 20), (31, 18), (31, 13)], 1.5, 'gold')
    c.circle(31, 12, 1.6, 'brown')
    for x in (14, 18, 24, 28):
        c.line(x, 23, x, 31, 3, 'gold')
    c.ellipse(21, 20, 9, 6, 'gold')
    # big mane, bigger on the idle frame as it shakes
    mr = 10 if c.frame == 0 else 10.8
    pid = c.circle(10, 15, mr, 'rust')
    for i in range(8):
        import math
        a = i * math.pi / 4
        c.circle(10 + math.cos(a) * mr * 0.85, 15 + math.sin(a) * mr * 0.85, 3, 'rust', join=pid)
    c.circle(9, 16, 6, 'gold')
    c.ellipse(6, 19, 3, 2.2, 'cream', sep=False)
    c.dot(4, 17, '0', 2, 1)
    eye(c, 6, 14, 'angry')
    eye(c, 11, 14, 'angry')
    mouth(c, 6, 21, 'fang')


@monster('BLADEHORSE', 'beasts', 32)


def bladehorse(c):
    # a steel-grey horse with a blade for a horn and blade fins along its back
    idle_squash(c, 0.5)
    lift = 0 if c.frame == 0 else 2
    c.path([(27, 16), (31, 20), (30, 27)], 2.5, 'dark')
    c.line(11, 23, 9, 31 - lift, 2.5, 'stone')
    c.line(15, 23, 15, 31, 2.5, 'stone')
    c.line(23, 23, 23, 31, 2.5, 'stone')
    c.line(27, 23, 28, 31, 2.5, 'stone')
    pid = c.ellipse(19, 19, 10, 6, 'stone')
    c.poly([(9, 20), (6, 9), (11, 6), (15, 17)], 'stone', join=pid)
    c.ellipse(5, 10, 4.5, 3, 'stone', join=pid)
    c.poly([(6, 7.5), (0.5, 1), (8, 6)], 'ice', shade='lit')          # blade horn
    for x in (13, 18, 23):
        c.poly([(x - 2, 14), (x + 1, 8.5), (x + 2, 14)], 'ice', shade='lit')
    c.path([(10, 6), (14, 10), (16, 15)], 2, 'blue')                   # mane
    eye(c, 6, 9, 'angry', 'c')
    c.dot(1.5, 11, '0')


@monster('WHALE', 'beasts', 32)


def whale(c):
    # a whale hovering in the air, spout on the idle frame
    if c.frame == 1:
        c.shift(0, -1.5)
    pid = c.ellipse(16, 20, 14, 8, 'blue')
    c.poly([(27, 18), (32, 12), (31, 19), (32, 26), (27, 22)], 'blue', join=pid)
    c.ellipse(13, 25, 10, 3.2, 'sky', sep=False)
    for x in (6, 9, 12, 15):
        c.line(x, 23.5, x + 0.5, 27, 0.7, 'blue', shade='flat', sep=False)
    c.poly([(16, 24), (22, 29), (18, 24)], 'deep')
    eye(c, 7, 19, 'dot')
    c.line(3, 23, 9, 23.5, 0.8, 'deep', shade='flat', sep=False)
    if c.frame == 1:
        c.path([(12, 11), (12, 6)], 1.5, 'ice')
        c.circle(10, 4.5, 1.8, 'ice', shade='flat')
        c.circle(14, 4.5, 1.8, 'ice', shade='flat')
    else:
        c.dot(12, 11, 'm')


@monster('BOSSGORILLA', 'beasts', 32)


def bossgorilla(c):
    idle_squash(c, 0.7)
    c.line(12, 24, 11, 31, 4, 'dark')
    c.line(20, 24, 21, 31, 4, 'dark')
    c.ellipse(17, 18, 10, 9, 'dark')
    c.ellipse(14, 19, 5, 6, 'stone', sep=False)
    pid = c.circle(12, 9, 6.5, 'dark')
    c.ellipse(10, 11, 4.5, 3.5, 'stone')
    eye(c, 9, 7.5, 'angry', '0')
    eye(c, 13, 7.5, 'angry', '0')
    c.rect(7, 5.5, 16, 6.5, 'night', shade='flat', sep=False)
    mouth(c, 9.5, 12, 'teeth')
    # arms, beating the chest on the idle frame
    if c.frame == 0:
        c.path([(9, 16), (4, 23), (5, 30)], 4.5, 'dark')
        c.circle(5, 29.5, 2.8, 'stone')
    else:
        c.path([(9, 16), (5, 20), (10, 20)], 4.5, 'dark')
        c.circle(11, 20, 2.8, 'stone')
    c.path([(24, 15), (28, 22), (28, 29)], 4.5, 'dark')
    crown(c, 12, 3.5, 7, 3.5, 'gold', 'c')
    del pid


@monster('CENTAUR', 'beasts', 32)


def centaur(c):
    idle_squash(c, 0.5)
    c.path([(27, 18), (31, 22), (30, 28)], 2.5, 'mud')
    for x in (13, 16, 23, 27):
        c.line(x, 22, x, 31, 2.6, 'brown')
    c.ellipse(20, 19, 9, 5.5, 'brown')
    # the man's half
    c.rect(9, 8, 15, 19, 'skin')
    c.circle(11.5, 5.5, 3.6, 'skin')
    c.poly([(9, 4), (12, 1.5), (16, 4), (15, 8), (13, 5)], 'brown')
    eye(c, 9.5, 5.5, 'dot')
    # bow drawn on the idle frame
    pull = 0 if c.frame == 0 else 2
    c.path([(6, 6), (4, 12), (6, 18)], 1.2, 'brown')
    c.line(6, 6, 6 + pull, 12, 0.6, 'stone', shade='flat')
    c.line(6 + pull, 12, 6, 18, 0.6, 'stone', shade='flat')
    c.line(10, 11, 5, 12, 2, 'skin')
    c.rect(9, 14, 15, 15.5, 'gold', shade='flat')


@monster('CERBERUS', 'bosses', 40)


def cerberus(c):
    # boss: the three-headed hound of the underworld: soot-black fur, spiked collars, ember eyes,
    # a flame at its tail tip; the heads rear and snarl in turn, fire in the middle mouth
    idle_squash(c, 0.4)
    k = c.frame
    c.path([(26, 19), (30, 15), (31, 10)], 2.6, 'dark')
    flame(c, 31, 10, 3.5, 6, 'red', 'fire', k)
    for x in (12, 16, 23, 27.5):
        c.line(x, 23, x, 30.5, 4, 'night' if x in (16, 27.5) else 'dark')
        c.poly([(x - 2, 31.5), (x - 1.2, 30), (x - 0.4, 31.5)], 'bone')
    c.ellipse(20, 19, 9.5, 6.5, 'dark')
    c.ellipse(17, 22, 6.5, 2.5, 'stone', sep=False)
    heads = [(23, 6.5, 4.2, -k), (15, 5, 4.5, k), (7.5, 12, 4.8, -k)]
    for hx, hy, hr, lift in heads:
        c.line(hx + 1, hy + lift + 2, 18, 17, hr * 1.2, 'dark')
    c.rect(12, 14, 22, 16, 'gold', shade='flat')
    for i, (hx, hy, hr, lift) in enumerate(heads):
        hy += lift
        c.poly([(hx + hr * 0.1, hy - hr * 0.5), (hx + hr * 0.5, hy - hr * 1.7), (hx + hr * 1.0, hy - hr * 0.3)], 'stone')
        c.circle(hx, hy, hr, 'stone')
        c.poly([(hx - hr * 0.3, hy - hr * 0.35), (hx - hr * 2.0, hy + hr * 0.05), (hx - hr * 1.95, hy + hr * 0.75),
                (hx - hr * 0.3, hy + hr * 0.9)], 'stone')
        c.dot(hx - hr * 2.0, hy, '0', 2, 1)
        eye(c, hx - hr * 0.35, hy - hr * 0.3, 'glow', 'c')
        c.line(hx - hr * 1.9, hy + hr * 0.55, hx - hr * 0.4, hy + hr * 0.6, 0.8, 'blood', shade='flat', sep=False)
        c.dot(hx - hr * 1.4, hy + hr * 0.7, '5')
        if i == 1 and k == 1:
            c.poly([(hx - hr * 1.8, hy + hr * 0.4), (hx - hr * 3.0, hy - hr * 0.2), (hx - hr * 3.1, hy + hr * 1.2)],
                   'fire', shade='flat')
