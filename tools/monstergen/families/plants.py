"""Plants, fungi and fruit that walk."""

from registry import monster
from parts import eye, mouth, cheek, idle_squash, dome, crown, sword, shield, flame, horn


def leaf(c, x, y, lx, ly, mat='leaf'):
    """A pointed leaf from (x, y) towards (x + lx, y + ly)."""
    nx, ny = -ly * 0.3, lx * 0.3
    c.poly([(x, y), (x + lx * 0.5 + nx, y + ly * 0.5 + ny), (x + lx, y + ly),
            (x + lx * 0.5 - nx, y + ly * 0.5 - ny)], mat)


def face(c, x, y, gap=6, kind='cute', col='0', m='smile'):
    eye(c, x, y, 'dot' if kind == 'cute' else 'angry', col)
    eye(c, x + gap, y, 'dot' if kind == 'cute' else 'angry', col)
    if m:
        mouth(c, x + gap * 0.5, y + 4, m)


def feet(c, mat='brown', xs=(12, 20)):
    for x in xs:
        c.ellipse(x, 30.5, 3, 2, mat)


@monster('SEEDBOY', 'plants', 16)
def seedboy(c):
    idle_squash(c)
    sway = -2 if c.frame == 1 else 0
    c.line(16, 10, 16 + sway * 0.5, 4, 1.5, 'leaf')
    leaf(c, 16 + sway * 0.5, 5, -7, -2 + sway, 'green')
    leaf(c, 16 + sway * 0.5, 5, 7, -3 - sway, 'green')
    feet(c, 'rust')
    c.ellipse(16, 20, 9, 11, 'tan')
    c.poly([(12, 11), (16, 7.5), (20, 11)], 'tan')
    face(c, 11, 19, 6)
    cheek(c, 9, 22)


@monster('APPLEEYE', 'plants', 16)
def appleeye(c):
    idle_squash(c)
    feet(c, 'blood')
    pid = c.circle(16, 19, 11.5, 'red')
    c.line(17, 8, 18, 3, 1.5, 'brown')
    leaf(c, 18, 4.5, 7, -2, 'green')
    # one big eye
    c.circle(13, 19, 6, 'white', shade='flat')
    if c.frame == 0:
        c.circle(11, 19.5, 3, 'night', shade='flat')
        c.dot(10, 18, '5')
    else:
        c.line(8, 19.5, 18, 19.5, 1.6, 'night', shade='flat', sep=False)
    del pid


@monster('PINKMUSH', 'plants', 16)
def pinkmush(c):
    idle_squash(c)
    feet(c, 'tan', (13, 19))
    c.rect(10, 17, 22, 30, 'bone')
    pid = dome(c, 16, 19, 15, 15, 'pink')
    for x, y in ((9, 11), (17, 8), (23, 13)):
        c.dot(x, y, '5', 2 if c.S >= 28 else 1, 2 if c.S >= 28 else 1)
    face(c, 12, 23, 6)
    cheek(c, 11, 26)
    del pid


@monster('ACORN', 'plants', 16)
def acorn(c):
    idle_squash(c)
    feet(c, 'mud')
    c.ellipse(16, 21, 10, 10, 'tan')
    c.ellipse(16, 12, 12, 5.5, 'brown')
    c.line(16, 7, 18, 3, 2, 'mud')
    for x in (9, 13, 17, 21):
        c.dot(x, 12, '6')
    face(c, 11, 20, 6, 'mean', m='fang')


@monster('STUMPY', 'plants', 16)
def stumpy(c):
    # a tree stump with a sulky face and a sprout
    idle_squash(c)
    c.poly([(4, 32), (8, 26), (24, 26), (29, 32)], 'brown')        # roots
    c.rect(7, 10, 25, 29, 'brown')
    c.ellipse(16, 10, 9, 3.5, 'tan', shade='flat')
    c.ellipse(16, 10, 5, 1.8, 'brown', shade='flat', sep=False)
    c.line(21, 9, 23, 3, 1.4, 'leaf')
    leaf(c, 23, 4, 5 + c.frame * -2, -3, 'green')
    face(c, 10, 18, 7, 'mean', m='line')


@monster('MANDRAGORA', 'plants', 16)
def mandragora(c):
    # a forked root with a screaming face and a tuft of leaves
    idle_squash(c)
    sway = 2 if c.frame == 1 else 0
    leaf(c, 16, 8, -8 - sway, -6, 'green')
    leaf(c, 16, 8, 0 + sway * 0.5, -8, 'leaf')
    leaf(c, 16, 8, 8 - sway, -5, 'green')
    c.path([(13, 26), (10, 29), (9, 31.5)], 3, 'ivory')
    c.path([(19, 26), (22, 29), (24, 31.5)], 3, 'ivory')
    pid = c.ellipse(16, 18, 8, 10, 'ivory')
    c.path([(9, 17), (5, 20), (4, 24)], 2.2, 'ivory')
    c.path([(23, 17), (27, 20), (28, 23)], 2.2, 'ivory')
    c.line(19, 14, 22, 15, 0.6, 'tan', shade='flat', sep=False)
    c.line(18, 22, 21, 23, 0.6, 'tan', shade='flat', sep=False)
    eye(c, 11, 15, 'angry')
    eye(c, 17, 15, 'angry')
    mouth(c, 14, 21, 'open')
    del pid


@monster('LEAFY', 'plants', 16)
def leafy(c):
    # a big leaf creature on tiny legs
    idle_squash(c)
    c.line(13, 26, 12, 31, 1.5, 'moss')
    c.line(19, 26, 20, 31, 1.5, 'moss')
    tilt = 2 if c.frame == 1 else 0
    c.poly([(16, 2 + tilt), (26, 12), (25, 22), (16, 28), (7, 22), (6, 12)], 'green')
    c.line(16, 4 + tilt, 16, 27, 1, 'leaf', shade='flat', sep=False)
    c.line(16, 14, 22, 10, 0.7, 'leaf', shade='flat', sep=False)
    c.line(16, 19, 23, 16, 0.7, 'leaf', shade='flat', sep=False)
    face(c, 10, 16, 4, m='smile')


@monster('TWIGGY', 'plants', 20)
def twiggy(c):
    # a walking bundle of twigs
    idle_squash(c, 0.6)
    c.path([(14, 20), (11, 26), (9, 31)], 3, 'brown')
    c.path([(17, 20), (20, 26), (22, 31)], 3, 'brown')
    c.path([(15, 23), (15, 8), (17, 3)], 5, 'brown')
    c.path([(15, 12), (9, 8), (6, 9 + c.frame * 2)], 2.8, 'brown')
    c.path([(16, 11), (23, 7), (26, 3 + c.frame * 2)], 2.8, 'brown')
    c.path([(9, 8), (8, 4)], 2, 'brown')
    leaf(c, 26, 4 + c.frame * 2, 3, -3, 'green')
    leaf(c, 17, 3, 4, -2, 'green')
    eye(c, 13, 13, 'glow', 'g')
    eye(c, 16, 13, 'glow', 'g')


@monster('CACTUS', 'plants', 20)
def cactus(c):
    idle_squash(c)
    c.rect(9, 26, 23, 32, 'rust')                  # pot
    c.rect(8, 25, 24, 27.5, 'orange')
    arm = 0 if c.frame == 0 else -2
    c.path([(11, 16), (6, 16), (6, 10 + arm)], 3.2, 'green')
    c.path([(21, 19), (26, 19), (26, 12 - arm)], 3.2, 'green')
    pid = c.rect(11, 6, 21, 25, 'green')
    c.ellipse(16, 6.5, 5, 3.5, 'green', join=pid)
    for x, y in ((12, 10), (19, 13), (13, 19), (20, 22)):
        c.dot(x, y, '5')
    c.circle(17, 3, 1.8, 'pink')
    face(c, 12.5, 13, 5, m='smile')


@monster('CACTUSKING', 'plants', 32)
def cactusking(c):
    idle_squash(c, 0.7)
    arm = 0 if c.frame == 0 else -2
    c.path([(10, 18), (4, 18), (4, 10 + arm)], 4.5, 'green')
    c.path([(22, 21), (28, 21), (28, 13 - arm)], 4.5, 'green')
    pid = c.rect(9, 9, 23, 31, 'green')
    c.ellipse(16, 9.5, 7, 4, 'green', join=pid)
    for x, y in ((11, 14), (20, 12), (12, 24), (21, 27), (16, 19)):
        c.dot(x, y, '5')
        c.dot(x + 1, y + 1, 'l')
    crown(c, 16, 7, 12, 6, 'gold', 'c')
    eye(c, 12, 16, 'angry')
    eye(c, 18, 16, 'angry')
    mouth(c, 15, 21, 'teeth')
    c.path([(12, 24), (10, 26)], 1, 'cream')


@monster('POISONMUSH', 'plants', 20)
def poisonmush(c):
    idle_squash(c)
    feet(c, 'night', (13, 19))
    c.rect(11, 17, 21, 30, 'lilac')
    dome(c, 16, 19, 15, 15, 'purple')
    for x, y in ((8, 12), (15, 8), (23, 11), (19, 15)):
        c.dot(x, y, 'l', 2 if c.S >= 20 else 1, 1)
    face(c, 12, 23, 6, 'mean', m='fang')
    off = -3 if c.frame == 1 else 0
    c.circle(27, 24 + off, 1.4, 'green', shade='flat')
    c.circle(4, 22 + off, 1.1, 'green', shade='flat')


@monster('KINGMUSH', 'plants', 32)
def kingmush(c):
    idle_squash(c)
    feet(c, 'tan', (12, 20))
    c.rect(9, 17, 23, 30, 'ivory')
    c.poly([(4, 32), (9, 26), (9, 32)], 'red')          # cape
    dome(c, 16, 19, 16, 14, 'red')
    for x, y in ((7, 14), (14, 9), (22, 10), (26, 16), (17, 15)):
        c.circle(x, y, 1.8, 'snow', shade='flat', sep=False)
    crown(c, 16, 6, 10, 5.5, 'gold', 'o')
    c.rect(7, 18, 25, 19.5, 'tan', shade='flat')
    face(c, 12, 23, 7, 'mean', m='line')
    c.path([(12, 26.5), (16, 28), (20, 26.5)], 1.2, 'ivory')   # beard
    c.line(6, 18, 5, 31, 1.6, 'gold')                     # sceptre
    c.circle(5, 17, 2, 'gold')


@monster('TURNIP', 'plants', 20)
def turnip(c):
    idle_squash(c)
    sway = 2 if c.frame == 1 else 0
    leaf(c, 16, 9, -7 - sway, -7, 'green')
    leaf(c, 16, 9, 1, -9, 'leaf')
    leaf(c, 16, 9, 8 - sway, -6, 'green')
    c.poly([(14, 28), (16, 32), (18, 28)], 'snow')
    c.circle(16, 20, 10, 'snow')
    c.ellipse(16, 12.5, 7, 3, 'lilac', shade='flat', sep=False)
    face(c, 11, 19, 6)
    cheek(c, 9, 23)


@monster('RADISHKNIGHT', 'plants', 32)
def radishknight(c):
    # a white radish in a helmet, with sword and shield
    idle_squash(c, 0.7)
    sway = 2 if c.frame == 1 else 0
    leaf(c, 17, 5, -4 - sway, -5, 'green')
    leaf(c, 17, 5, 5 - sway, -5, 'leaf')
    c.line(13, 26, 12, 31, 2.5, 'stone')
    c.line(19, 26, 20, 31, 2.5, 'stone')
    pid = c.ellipse(16, 17, 8, 11, 'snow')
    c.poly([(12, 26), (16, 31), (20, 26)], 'snow', join=pid)
    c.poly([(8, 13), (9, 6), (16, 3), (23, 6), (24, 13)], 'metal')     # helmet
    c.rect(8, 12, 24, 13.5, 'gold', shade='flat')
    c.rect(9, 19, 23, 21, 'metal', shade='flat')                         # chest band
    eye(c, 11, 16, 'angry')
    eye(c, 16, 16, 'angry')
    from parts import sword, shield
    sword(c, 5, 22 - c.frame, 14)
    c.circle(5, 22 - c.frame, 2, 'snow')
    shield(c, 25, 21, 9, 11, 'green', 'g')


@monster('MANEATER', 'plants', 32)
def maneater(c):
    # a flytrap: jaws on a thick stem, leaves at the ground
    sway = 0 if c.frame == 0 else 1.5
    leaf(c, 16, 31, -13, -4, 'leaf')
    leaf(c, 16, 31, 13, -5, 'leaf')
    c.path([(16, 31), (19, 24), (18 + sway, 17)], 4, 'leaf')
    gape = 0 if c.frame == 0 else 3
    c.poly([(22 + sway, 14), (5 + sway, 6 - gape), (3 + sway, 12 - gape * 0.5), (19 + sway, 16)], 'red')
    c.poly([(22 + sway, 14), (5 + sway, 20 + gape), (3 + sway, 15 + gape * 0.5), (19 + sway, 12)], 'red')
    c.poly([(24 + sway, 6), (27 + sway, 14), (22 + sway, 20), (18 + sway, 14)], 'green')
    for i in range(4):
        x = 6 + sway + i * 3.5
        c.dot(x, 12 - gape * 0.5 + i * 0.3, '5')
        c.dot(x, 15 + gape * 0.5 - i * 0.3, '5')
    c.dot(21 + sway, 9, 'g')


@monster('JACKLANTERN', 'plants', 20)
def jacklantern(c):
    # a pumpkin lantern floating with a candle glow and a witch hat
    if c.frame == 1:
        c.shift(0, -1.5)
    pid = c.ellipse(16, 22, 12, 9, 'orange')
    c.ellipse(16, 22, 5, 9, 'orange', join=None)
    c.line(16, 13, 17, 10, 2, 'leaf')
    glow = 'g' if c.frame == 0 else 'h'
    c.stamp(10, 20, ['0.0', '000'] if c.S < 28 else ['00..00', '000000'], anchor='c')
    c.stamp(10, 20, [glow + '.' + glow] if c.S < 28 else [glow * 2 + '..' + glow * 2], anchor='c')
    c.stamp(19, 20, [glow + '.' + glow] if c.S < 28 else [glow * 2 + '..' + glow * 2], anchor='c')
    c.ellipse(14, 26.5, 6, 1.6, 'night', shade='flat', sep=False)
    c.dot(11, 26, glow)
    c.dot(15, 26, glow)
    c.ellipse(16, 12, 9, 1.8, 'night')
    c.poly([(11, 12), (21, 12), (22, 3), (17, 6)], 'night')
    del pid


@monster('MISTERYFRUIT', 'plants', 20)
def misteryfruit(c):
    # a strange swirled fruit on legs, with a question mark leaf
    idle_squash(c)
    feet(c, 'purple', (12, 20))
    c.circle(16, 18, 11, 'purple')
    c.path([(10, 12), (15, 9), (21, 13), (20, 19), (15, 21), (13, 17)], 1.4, 'lilac', shade='flat', sep=False)
    c.line(17, 7, 16, 3, 1.5, 'brown')
    c.path([(18, 3), (22, 1), (25, 3), (22, 6)], 1.6, 'green')
    c.stamp(26, 12, ['00', '.0', '0.', '..', '0.'], anchor='c')
    eye(c, 11, 19, 'white', '0')
    eye(c, 18, 19, 'white', '0')
    mouth(c, 14, 24, 'o')


@monster('TOTEM', 'plants', 20)
def totem(c):
    # a carved totem pole of three faces with wings
    flap = 0 if c.frame == 0 else 3
    c.poly([(10, 7), (2, 3 + flap), (4, 11)], 'red')
    c.poly([(22, 7), (30, 3 + flap), (28, 11)], 'red')
    c.rect(10, 2, 22, 32, 'brown')
    c.rect(10, 11, 22, 12, 'mud', shade='flat')
    c.rect(10, 21, 22, 22, 'mud', shade='flat')
    eye(c, 13, 6, 'white', '0', blink=False)
    eye(c, 18, 6, 'white', '0', blink=False)
    c.dot(12, 9, 'g', 1, 1)
    mouth(c, 15, 9, 'line')
    c.poly([(12, 15), (9, 17), (12, 18)], 'gold')
    eye(c, 14, 15, 'angry')
    eye(c, 18, 15, 'angry')
    mouth(c, 16, 19, 'teeth')
    eye(c, 13, 25, 'dot')
    eye(c, 19, 25, 'dot')
    mouth(c, 16, 29, 'open')
