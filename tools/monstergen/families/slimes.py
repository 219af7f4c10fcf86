"""Slimes: one blob drawing, dressed per kind."""

from registry import monster
from parts import dome, teardrop, eye, mouth, cheek, idle_squash, crown, sword, flame, bolt, wing_feather, horn, shield


def slime_body(c, mat, cx=16, base=32, rx=13, h=19, tip=True, face='cute', eyecol='0', shine='5'):
    if tip:
        h = h * 1.2
        pid = teardrop(c, cx, base, rx, h, mat, lean=rx * 0.15)
    else:
        pid = dome(c, cx, base, rx, h, mat)
    s = rx / 13.0
    if shine:
        sy = base - (h / 1.2 if tip else h) * 0.72
        c.dot(cx - rx * 0.55, sy, shine, 1, 1)
        if c.S >= 32:
            c.dot(cx - rx * 0.55 + 1, sy - 1, shine, 1, 1)
    fy = base - (h / 1.2 if tip else h) * 0.45
    my = base - (h / 1.2 if tip else h) * 0.2
    if face == 'cute':
        eye(c, cx - 6.5 * s, fy, 'dot', eyecol)
        eye(c, cx + 0.5 * s, fy, 'dot', eyecol)
        mouth(c, cx - 3 * s, my, 'smile')
    elif face == 'mean':
        eye(c, cx - 6.5 * s, fy, 'angry', eyecol)
        eye(c, cx + 0.5 * s, fy, 'angry', eyecol)
        mouth(c, cx - 3 * s, my, 'fang')
    return pid


@monster('SLIME', 'slimes', 20)


def slime(c):
    idle_squash(c)
    slime_body(c, 'blue', rx=13, h=20)


@monster('EARSLIME', 'slimes', 16)


def earslime(c):
    idle_squash(c)
    # long rabbit-like ears, the back one drooping on the idle frame
    c.ellipse(11, 8, 2.6, 7, 'sky')
    if c.frame == 0:
        c.ellipse(19, 8, 2.6, 7, 'sky')
    else:
        c.ellipse(22, 11, 6, 2.6, 'sky')
    slime_body(c, 'sky', h=17, tip=False)
    c.dot(11, 6, 't', 1, 2)


@monster('HEATSLIME', 'slimes', 16)


def heatslime(c):
    idle_squash(c)
    slime_body(c, 'orange', tip=False, h=17, face='mean')
    flame(c, 17, 17, 10, 14, 'red', 'fire', c.frame)


@monster('GREENSLIME', 'slimes', 16)


def greenslime(c):
    idle_squash(c)
    slime_body(c, 'green')
    # leaf sprout on the tip
    c.ellipse(20, 9, 4, 2, 'leaf', shade='flat')


@monster('SHELLSLIME', 'slimes', 16)


def shellslime(c):
    idle_squash(c)
    slime_body(c, 'teal', rx=11, h=16, cx=12, tip=False)
    # spiral shell on its back
    c.circle(22, 19, 8, 'tan')
    c.circle(22.5, 19, 5, 'brown', sep=True)
    c.circle(23, 19, 2.2, 'tan', sep=True)


@monster('PUDDINGSLIME', 'slimes', 20)


def puddingslime(c):
    idle_squash(c)
    c.rect(2, 29, 30, 32, 'white')            # plate
    pid = c.poly([(5, 29), (8, 12), (24, 12), (27, 29)], 'cream')
    c.poly([(7.5, 14), (8, 10), (24, 10), (24.5, 14), (21, 17), (17, 14), (13, 18), (10, 15)], 'brown', sep=True)
    c.circle(16, 6.5, 3, 'red')             # cherry
    c.dot(15, 5, '5')
    eye(c, 11, 21, 'dot')
    eye(c, 18, 21, 'dot')
    mouth(c, 14.5, 25, 'smile')
    del pid


@monster('ICESLIME', 'slimes', 16)


def iceslime(c):
    idle_squash(c)
    slime_body(c, 'ice', tip=False, eyecol='m')
    # ice crystal crown
    for x, y, hgt in ((9, 12, 7), (16, 10, 10), (23, 12, 7)):
        c.poly([(x - 3.5, y), (x + 3.5, y), (x, y - hgt)], 'sky', shade='lit')


@monster('MUDSLIME', 'slimes', 16)


def mudslime(c):
    idle_squash(c)
    slime_body(c, 'brown', rx=14, h=16, tip=False, face='mean', shine='8')
    # drips and lumps
    c.circle(24, 17, 3, 'mud')
    c.circle(9, 18, 2, 'mud')


@monster('POISONSLIME', 'slimes', 20)


def poisonslime(c):
    idle_squash(c)
    slime_body(c, 'purple', face='mean', shine='t')
    # bubbles of poison
    off = 0 if c.frame == 0 else -3
    c.stamp(25, 8 + off, ['.0.', '0k0', '.0.'], anchor='c')
    c.stamp(28, 3 + off, ['0'] if c.S < 28 else ['.0.', '0k0', '.0.'], anchor='c')


@monster('BUBBLESLIME', 'slimes', 20)


def bubbleslime(c):
    idle_squash(c)
    slime_body(c, 'sky', eyecol='m')
    off = 0 if c.frame == 0 else -2
    for x, y, r in ((4, 8, 3), (26, 6, 2.5), (29, 14, 1.6)):
        c.circle(x, y + off, r, 'ice', shade='flat')
        c.dot(x - r * 0.4, y + off - r * 0.4, '5')


@monster('ANGELSLIME', 'slimes', 20)


def angelslime(c):
    # a pale slime with feathered wings and a golden halo
    idle_squash(c)
    up = c.frame == 0
    wing_feather(c, 25, 20, 8, up=up, mat='snow', side=1)
    wing_feather(c, 7, 20, 8, up=up, mat='snow', side=-1)
    slime_body(c, 'ice', rx=11, h=15, eyecol='n')
    if c.S < 28:
        c.stamp(16, 4 + c.frame, ['.hhhh.', 'g....g', '.gggg.'], anchor='c')
    else:
        c.stamp(16, 4 + c.frame, ['..hhhh..', '.h....g.', 'g......g', '.gggggg.'], anchor='c')


@monster('TWINSLIME', 'slimes', 20)


def twinslime(c):
    if c.frame == 1:
        c.squash(1.06, 0.92)
    slime_body(c, 'blue', cx=22, rx=9, h=14, base=30)
    slime_body(c, 'salmon', cx=10, rx=9, h=14, base=32)


@monster('ELECSLIME', 'slimes', 16)


def elecslime(c):
    idle_squash(c)
    slime_body(c, 'gold', tip=False, face='mean', eyecol='0')
    # lightning antenna
    c.line(18, 14, 20, 6, 1.5, 'dark')
    bolt(c, 21, 0 if c.frame == 0 else 1, 8, 'lemon')


@monster('STICKSLIME', 'slimes', 20)


def stickslime(c):
    # a tall slime stretched along the stick it carries like a staff
    idle_squash(c)
    pid = dome(c, 17, 32, 10, 25, 'lime')
    eye(c, 12, 15, 'dot')
    eye(c, 18, 15, 'dot')
    mouth(c, 15, 20, 'smile')
    c.dot(12, 10, '5')
    c.line(5, 3, 7, 32, 2.4, 'brown')
    c.circle(5, 3, 2, 'brown')
    c.ellipse(8.5, 21, 3.5, 2.5, 'lime')          # a gooey arm round the stick
    del pid


def stickslime(c):
    idle_squash(c)
    # a slime pulled tall on a stick it clutches
    c.line(5, 4, 8, 32, 2, 'brown')
    pid = dome(c, 17, 32, 10, 25, 'lime')
    eye(c, 12, 15, 'dot')
    eye(c, 18, 15, 'dot')
    mouth(c, 15, 20, 'smile')
    c.ellipse(8, 20, 3, 2, 'lime')          # arm round the stick
    del pid


@monster('VENOMSLIME', 'slimes', 32)


def venomslime(c):
    idle_squash(c)
    slime_body(c, 'moss', rx=14, h=20, face='mean', eyecol='c', shine='k')
    # dripping venom
    d = 2 if c.frame == 1 else 0
    c.line(12, 27, 12, 31 + d, 1.5, 'lime')
    c.dot(20, 4, 'l')


@monster('SLIMEKNIGHT', 'slimes', 32)


def slimeknight(c):
    idle_squash(c)
    # a slime wearing a helmet, with sword and shield
    slime_body(c, 'blue', rx=12, h=17, cx=17, tip=False, face='none')
    c.poly([(7, 17), (8, 10), (13, 6), (21, 6), (26, 10), (27, 17)], 'metal')
    c.rect(7, 15, 27, 17.5, 'metal')
    c.line(17, 6, 20, 1, 2, 'red')
    eye(c, 12, 21, 'dot')
    eye(c, 18, 21, 'dot')
    mouth(c, 14.5, 26, 'smile')
    sword(c, 4, 26 if c.frame == 0 else 24, 14)
    shield(c, 27, 25, 8, 10, 'metal', 'c')


@monster('SLIMEKING', 'slimes', 32)


def slimeking(c):
    idle_squash(c)
    slime_body(c, 'blue', rx=15.5, h=24, tip=False)
    crown(c, 16, 10, 14, 8, 'gold', 'c')
    c.dot(11, 26, 'n', 1, 1)


@monster('OOZE', 'slimes', 32)


def ooze(c):
    if c.frame == 1:
        c.squash(1.1, 0.85)
    # a shapeless puddle of dark goo with several eyes
    pid = dome(c, 16, 32, 15, 14, 'plum')
    c.circle(9, 17, 5, 'plum', join=pid)
    c.circle(22, 14, 6, 'plum', join=pid)
    c.circle(26, 22, 4, 'plum', join=pid)
    eye(c, 9, 17, 'white', 'c')
    eye(c, 20, 14, 'white', 'c')
    eye(c, 14, 24, 'glow', 'g')
    mouth(c, 7, 26, 'fang')


@monster('GELMAN', 'slimes', 32)


def gelman(c):
    idle_squash(c)
    # a man made of jelly: body, head and arms of green gel
    pid = dome(c, 16, 32, 10, 14, 'sky')
    c.circle(15, 10, 7, 'sky', join=pid)
    c.rect(11, 14, 20, 20, 'sky', join=pid)
    arm = 0 if c.frame == 0 else 2
    c.path([(8, 18), (4, 24 - arm), (5, 29)], 3.2, 'sky', join=pid)
    c.path([(23, 18), (27, 24 - arm), (26, 29)], 3.2, 'sky', join=pid)
    eye(c, 11, 9, 'dot')
    eye(c, 16, 9, 'dot')
    mouth(c, 13, 14, 'open')
    c.dot(11, 5, '5')
