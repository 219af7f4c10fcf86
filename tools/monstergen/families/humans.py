"""Folk who stand on two legs: goblins, knights, the undead, beast-men, casters."""

from registry import monster
from parts import (eye, mouth, idle_squash, sword, spear, staff, axe, club, shield, crown, horn,
                   wing_bat, wing_feather, flame, bolt, cheek)


class G:
    """Geometry of a standing figure, in design units."""

    def __init__(self, H, cx, wide, headr):
        self.H = H
        self.cx = cx
        self.r = H * headr
        self.hx = cx - 1.0
        self.hy = 32 - H + self.r
        self.t0 = self.hy + self.r * 0.75
        self.t1 = 32 - H * 0.22
        self.tw = H * 0.19 * wide
        self.hand = (cx - self.tw - 2.5, self.t0 + H * 0.24)
        self.bhand = (cx + self.tw + 2.0, self.t0 + H * 0.24)


def head_draw(c, g, kind, skin, hair, eyecol, eyestyle):
    hx, hy, r = g.hx, g.hy, g.r
    ex = hx - r * 0.45
    ey = hy - r * 0.05
    gap = r * 0.7
    if kind == 'goblin':
        c.poly([(hx - r * 0.5, hy - r * 0.3), (hx - r * 1.7, hy - r * 0.8), (hx - r * 0.6, hy + r * 0.3)], skin)
        c.poly([(hx + r * 0.5, hy - r * 0.3), (hx + r * 1.6, hy - r * 0.9), (hx + r * 0.6, hy + r * 0.3)], skin)
        c.circle(hx, hy, r, skin)
        c.circle(hx - r * 0.95, hy + r * 0.2, r * 0.38, skin)
        eye(c, ex - r * 0.1, ey - r * 0.15, eyestyle, eyecol)
        eye(c, ex + gap, ey - r * 0.15, eyestyle, eyecol)
        mouth(c, hx - r * 0.25, hy + r * 0.55, 'fang')
    elif kind == 'human':
        c.circle(hx, hy, r, skin)
        if hair:
            c.poly([(hx - r * 1.05, hy - r * 0.1), (hx - r * 0.7, hy - r * 0.85), (hx, hy - r * 1.15),
                    (hx + r * 0.8, hy - r * 0.8), (hx + r * 1.1, hy + r * 0.1), (hx + r * 1.0, hy + r * 1.2),
                    (hx + r * 0.3, hy + r * 0.6), (hx + r * 0.2, hy - r * 0.3), (hx - r * 0.6, hy - r * 0.45)],
                   hair)
        eye(c, ex - r * 0.1, ey, eyestyle, eyecol)
        eye(c, ex + gap * 0.9, ey, eyestyle, eyecol)
        mouth(c, hx - r * 0.3, hy + r * 0.55, 'line')
    elif kind == 'skull':
        c.circle(hx, hy - r * 0.1, r, 'bone')
        c.rect(hx - r * 0.75, hy + r * 0.4, hx + r * 0.5, hy + r * 1.05, 'bone')
        sz = 1 if c.S < 28 else 2
        c.dot(ex - r * 0.15, ey - r * 0.2, '0', sz, sz)
        c.dot(ex + gap, ey - r * 0.2, '0', sz, sz)
        if eyecol != '0':
            c.dot(ex - r * 0.05, ey - r * 0.05, eyecol)
            c.dot(ex + gap + r * 0.1, ey - r * 0.05, eyecol)
        mouth(c, hx - r * 0.15, hy + r * 0.75, 'teeth')
    elif kind == 'helm':
        c.circle(hx, hy, r, skin)
        c.rect(hx - r * 1.0, hy - r * 0.1, hx + r * 0.2, hy + r * 0.25, 'night', shade='flat')
        if eyecol != '0':
            c.dot(ex - r * 0.2, hy, eyecol)
            c.dot(ex + gap * 0.6, hy, eyecol)
        if hair:
            c.path([(hx, hy - r), (hx + r * 0.6, hy - r * 1.5), (hx + r * 1.6, hy - r * 1.3)], r * 0.45, hair)
    elif kind == 'hood':
        c.circle(hx, hy, r * 1.1, hair or 'plum')
        c.poly([(hx + r * 0.5, hy - r * 0.9), (hx + r * 1.6, hy - r * 0.2), (hx + r * 0.8, hy + r * 0.3)],
               hair or 'plum', join=None)
        c.ellipse(hx - r * 0.35, hy + r * 0.15, r * 0.6, r * 0.7, 'night', shade='flat')
        eye(c, ex - r * 0.05, ey + r * 0.1, 'glow', eyecol)
        eye(c, ex + gap * 0.7, ey + r * 0.1, 'glow', eyecol)
    elif kind == 'mummy':
        c.circle(hx, hy, r, 'bone')
        c.rect(hx - r * 0.9, hy - r * 0.4, hx + r * 0.9, hy - r * 0.25, 'tan', shade='flat', sep=False)
        c.rect(hx - r * 0.9, hy + r * 0.35, hx + r * 0.9, hy + r * 0.5, 'tan', shade='flat', sep=False)
        eye(c, ex, ey, 'glow', eyecol, blink=False)
    elif kind == 'cyclops':
        c.circle(hx, hy, r, skin)
        c.circle(hx - r * 0.3, hy - r * 0.15, r * 0.5, 'white', shade='flat')
        c.dot(hx - r * 0.6, hy - r * 0.15, eyecol, 2 if c.S >= 32 else 1, 2 if c.S >= 32 else 1)
        mouth(c, hx - r * 0.3, hy + r * 0.6, 'fang')
    elif kind == 'bull':
        horn(c, hx - r * 0.6, hy - r * 0.5, r * 1.2, r * 0.6, 'bone', lean=-r * 0.7)
        horn(c, hx + r * 0.6, hy - r * 0.5, r * 1.2, r * 0.6, 'bone', lean=r * 0.7)
        c.circle(hx, hy, r, skin)
        c.ellipse(hx - r * 0.8, hy + r * 0.4, r * 0.55, r * 0.45, 'tan')
        c.dot(hx - r * 1.1, hy + r * 0.35, '0')
        eye(c, ex, ey - r * 0.2, 'angry', eyecol)
    elif kind == 'dog':
        c.poly([(hx + r * 0.1, hy - r * 0.5), (hx + r * 0.25, hy - r * 2.0), (hx + r * 0.9, hy - r * 0.3)], skin)
        c.circle(hx + r * 0.2, hy, r * 0.9, skin)
        c.poly([(hx - r * 0.3, hy - r * 0.3), (hx - r * 1.7, hy + r * 0.2), (hx - r * 1.6, hy + r * 0.6),
                (hx - r * 0.2, hy + r * 0.7)], skin, join=None)
        c.dot(hx - r * 1.7, hy + r * 0.15, '0')
        eye(c, hx - r * 0.3, hy - r * 0.15, eyestyle, eyecol)
    elif kind == 'lizard':
        c.circle(hx + r * 0.2, hy, r * 0.9, skin)
        c.ellipse(hx - r * 0.8, hy + r * 0.25, r * 1.0, r * 0.5, skin, join=None)
        c.dot(hx - r * 1.6, hy + r * 0.05, '0')
        mouth(c, hx - r * 0.9, hy + r * 0.55, 'line')
        eye(c, hx - r * 0.1, hy - r * 0.3, 'slit' if c.S >= 20 else 'dot', eyecol)
    elif kind == 'beast':
        c.circle(hx, hy, r, skin)
        c.ellipse(hx - r * 0.75, hy + r * 0.35, r * 0.55, r * 0.45, hair or skin)
        c.dot(hx - r * 1.15, hy + r * 0.2, '0')
        eye(c, ex, ey - r * 0.2, eyestyle, eyecol)
        eye(c, ex + gap, ey - r * 0.2, eyestyle, eyecol)
    elif kind == 'fish':
        c.ellipse(hx - r * 0.1, hy, r * 1.15, r * 0.95, skin)
        c.poly([(hx - r * 0.2, hy - r * 0.8), (hx + r * 0.6, hy - r * 1.7), (hx + r * 1.1, hy - r * 0.5)], hair or skin)
        eye(c, ex, ey - r * 0.2, 'white', eyecol)
        mouth(c, hx - r * 0.8, hy + r * 0.45, 'fang')
    elif kind == 'bird':
        c.circle(hx, hy, r, skin)
        c.poly([(hx - r * 0.7, hy - r * 0.1), (hx - r * 1.9, hy + r * 0.35), (hx - r * 0.7, hy + r * 0.6)], 'gold')
        eye(c, ex + r * 0.1, ey - r * 0.2, eyestyle, eyecol)
    elif kind == 'none':
        pass


def figure(c, H=30, cx=16, wide=1.0, headr=0.28, skin='leaf', torso='brown', legs_mat=None, head='goblin',
           hair=None, eyecol='0', eyestyle='dot', weapon=None, wmat='metal', shield_mat=None, cape=None,
           robe=False, arms=True, pre=None, post=None, belt=None, idle=True):
    if idle:
        idle_squash(c, 0.6)
    g = G(H, cx, wide, headr)
    legs_mat = legs_mat or torso
    if pre:
        pre(c, g)
    if cape:
        c.poly([(cx - g.tw * 0.6, g.t0), (cx + g.tw * 1.1, g.t0), (cx + g.tw * 2.0, 31.5),
                (cx - g.tw * 0.2, 31.5)], cape)
    if arms:
        c.line(cx + g.tw * 0.8, g.t0 + 1.5, g.bhand[0], g.bhand[1], g.tw * 0.8, skin if not robe else torso)
    if robe:
        c.poly([(cx - g.tw, g.t0), (cx + g.tw, g.t0), (cx + g.tw * 1.5, 32), (cx - g.tw * 1.5, 32)], torso)
    else:
        lw = max(g.tw * 0.8, 2.0)
        c.line(cx - g.tw * 0.45, g.t1 - 1, cx - g.tw * 0.55, 32 - lw / 2, lw, legs_mat)
        c.line(cx + g.tw * 0.45, g.t1 - 1, cx + g.tw * 0.55, 32 - lw / 2, lw, legs_mat)
        c.rect(cx - g.tw, g.t0, cx + g.tw, g.t1, torso)
    if belt:
        c.rect(cx - g.tw, g.t1 - g.H * 0.07, cx + g.tw, g.t1 - g.H * 0.02, belt, shade='flat')
    head_draw(c, g, head, skin, hair, eyecol, eyestyle)
    if shield_mat:
        shield(c, cx + g.tw * 0.6, g.t0 + g.H * 0.2, g.H * 0.32, g.H * 0.38, shield_mat, 'c')
    hx, hy = g.hand
    if weapon == 'sword':
        sword(c, hx, hy, g.H * 0.5, blade=wmat)
    elif weapon == 'spear':
        spear(c, hx, g.hy - g.r * 1.2, 31, tip=wmat)
    elif weapon == 'staff':
        staff(c, hx, g.hy - g.r * 0.8, 31, orb=wmat)
    elif weapon == 'axe':
        axe(c, hx, g.hy - g.r * 0.2, 31, head=wmat)
    elif weapon == 'club':
        club(c, hx, hy - g.H * 0.35, hy + 2)
    elif weapon == 'scythe':
        c.line(hx, g.hy - g.r * 1.5, hx + 2, 31, 1.8, 'brown')
        c.poly([(hx, g.hy - g.r * 1.5), (hx - g.H * 0.45, g.hy - g.r * 0.8), (hx - g.H * 0.55, g.hy + g.r * 0.5),
                (hx - g.H * 0.2, g.hy - g.r * 0.6)], wmat)
    if arms:
        c.line(cx - g.tw * 0.7, g.t0 + 1.5, hx, hy, g.tw * 0.8, skin if not robe else torso)
        c.circle(hx, hy, g.tw * 0.45, skin)
    if post:
        post(c, g)
    return g


# ---- goblins -------------------------------------------------------------------------------

@monster('GOBLIN', 'goblins', 16)
def goblin(c):
    figure(c, skin='leaf', torso='brown', head='goblin', weapon='club')


@monster('GOBLINKNIGHT', 'goblins', 20)
def goblinknight(c):
    def post(c, g):
        c.poly([(g.hx - g.r, g.hy - g.r * 0.1), (g.hx - g.r * 0.9, g.hy - g.r * 0.8), (g.hx, g.hy - g.r * 1.15),
                (g.hx + g.r, g.hy - g.r * 0.7), (g.hx + g.r * 1.05, g.hy)], 'metal')
    figure(c, skin='leaf', torso='metal', legs_mat='dark', head='goblin', weapon='sword', post=post)


@monster('GOBLINMAGE', 'goblins', 20)
def goblinmage(c):
    def post(c, g):
        c.poly([(g.hx - g.r * 1.5, g.hy - g.r * 0.4), (g.hx + g.r * 1.4, g.hy - g.r * 0.4),
                (g.hx + g.r * 0.9, g.hy - g.r * 2.6), (g.hx + g.r * 1.8, g.hy - g.r * 3.0)], 'purple')
        c.dot(g.hx + g.r * 0.3, g.hy - g.r * 1.2, 'g')
    figure(c, H=25, skin='leaf', torso='purple', head='goblin', weapon='staff', wmat='red', robe=True,
           headr=0.24, post=post)


@monster('GOBLINGUARD', 'goblins', 16)
def goblinguard(c):
    def post(c, g):
        c.poly([(g.hx - g.r, g.hy - g.r * 0.2), (g.hx - g.r * 0.8, g.hy - g.r * 0.9), (g.hx + g.r * 0.9, g.hy - g.r * 0.9),
                (g.hx + g.r * 1.05, g.hy - g.r * 0.2)], 'rust')
    figure(c, skin='leaf', torso='rust', head='goblin', weapon='spear', shield_mat='brown',
           post=post)


@monster('GOBLINROAD', 'goblins', 32)
def goblinroad(c):
    def post(c, g):
        crown(c, g.hx, g.hy - g.r * 0.7, g.r * 1.6, g.r * 0.9, 'gold', 'c')
    figure(c, H=30, wide=1.25, skin='leaf', torso='red', legs_mat='brown', cape='plum', head='goblin',
           weapon='axe', headr=0.2, belt='gold', post=post)


@monster('GOBLINCLOWN', 'goblins', 20)
def goblinclown(c):
    def post(c, g):
        # jester cap with two bells, red nose, juggling ball
        c.poly([(g.hx - g.r, g.hy - g.r * 0.4), (g.hx - g.r * 1.9, g.hy - g.r * 1.4), (g.hx, g.hy - g.r * 1.0),
                (g.hx + g.r * 1.8, g.hy - g.r * 1.6), (g.hx + g.r, g.hy - g.r * 0.4)], 'red')
        c.circle(g.hx - g.r * 1.9, g.hy - g.r * 1.4, 1.3, 'gold')
        c.circle(g.hx + g.r * 1.8, g.hy - g.r * 1.6, 1.3, 'gold')
        c.circle(g.hx - g.r * 0.95, g.hy + g.r * 0.2, g.r * 0.35, 'red')
        by = 6 if c.frame == 0 else 3
        c.circle(5, by, 2, 'blue')
    figure(c, skin='green', torso='gold', legs_mat='purple', head='goblin', post=post)


# ---- the undead ------------------------------------------------------------------------------

@monster('SKELETON', 'undead', 16)
def skeleton(c):
    def pre(c, g):
        pass

    def post(c, g):
        # ribs
        for i in range(3):
            y = g.t0 + 1.5 + i * (g.t1 - g.t0) / 3.5
            c.line(g.cx - g.tw, y, g.cx + g.tw, y, 1.2, 'bone', sep=False)
    g = figure(c, wide=0.75, skin='bone', torso='dark', legs_mat='bone', head='skull', weapon='sword',
               wmat='stone', post=post)
    del g


@monster('SKULLKNIGHT', 'undead', 32)
def skullknight(c):
    def post(c, g):
        c.poly([(g.hx - g.r * 1.05, g.hy - g.r * 0.2), (g.hx - g.r * 0.9, g.hy - g.r * 1.0), (g.hx + g.r * 0.8, g.hy - g.r * 1.2),
                (g.hx + g.r * 1.1, g.hy - g.r * 0.1)], 'dark')
        horn(c, g.hx + g.r * 0.4, g.hy - g.r * 1.0, g.r * 0.9, g.r * 0.5, 'bone', lean=g.r * 0.4)
    figure(c, H=29, wide=1.2, skin='bone', torso='dark', legs_mat='night', head='skull', eyecol='c', weapon='sword',
           wmat='stone', shield_mat='plum', cape='blood', post=post)


@monster('NECROMANCER', 'undead', 20)
def necromancer(c):
    def post(c, g):
        c.circle(g.hand[0], g.hy - g.r * 1.2, 2.2, 'bone')
        c.dot(g.hand[0] - 1, g.hy - g.r * 1.3, '0')
    figure(c, skin='bone', torso='night', hair='night', head='hood', eyecol='k', robe=True,
           weapon='staff', wmat='green', post=post)


@monster('ZOMBIE', 'undead', 20)
def zombie(c):
    def post(c, g):
        c.dot(g.cx + 1, g.t0 + 3, '6', 1, 1)
    # arms reaching forward
    if c.frame == 1:
        c.squash(1.0, 0.96)
    g = figure(c, skin='lime', torso='blue', legs_mat='brown', head='human', hair='moss', eyecol='b',
               eyestyle='dot', arms=False, post=post, idle=False)
    c.line(g.cx - g.tw * 0.5, g.t0 + 1.5, g.cx - g.tw - 6, g.t0 + 2.5 + c.frame, 2.4, 'lime')
    c.line(g.cx + g.tw * 0.5, g.t0 + 3, g.cx - g.tw - 5, g.t0 + 5.5 + c.frame, 2.4, 'lime')


@monster('MUMMY', 'undead', 20)
def mummy(c):
    def post(c, g):
        for i in range(4):
            y = g.t0 + 1 + i * (32 - g.t0) / 4.5
            c.line(g.cx - g.tw, y, g.cx + g.tw, y + 1.5, 0.8, 'tan', shade='flat', sep=False)
    figure(c, skin='bone', torso='bone', head='mummy', eyecol='c', post=post)


@monster('WITCH', 'casters', 20)
def witch(c):
    def post(c, g):
        c.ellipse(g.hx, g.hy - g.r * 0.6, g.r * 1.9, g.r * 0.35, 'night')
        c.poly([(g.hx - g.r * 0.8, g.hy - g.r * 0.7), (g.hx + g.r * 0.9, g.hy - g.r * 0.7),
                (g.hx + g.r * 1.6, g.hy - g.r * 2.9), (g.hx + g.r * 0.2, g.hy - g.r * 1.9)], 'night')
        c.rect(g.hx - g.r * 0.7, g.hy - g.r * 1.0, g.hx + g.r * 0.8, g.hy - g.r * 0.75, 'purple', shade='flat', sep=False)
    figure(c, H=23, skin='skin', torso='plum', hair='purple', head='human', robe=True, weapon='staff',
           wmat='gold', post=post)


@monster('SNOWGIRL', 'casters', 20)
def snowgirl(c):
    def post(c, g):
        c.dot(g.hx - g.r * 0.4, g.hy + g.r * 0.35, 't')
        off = c.frame * 2
        for x, y in ((5, 6 + off), (27, 4 + off), (24, 14 - off)):
            c.dot(x, y, '5')
    figure(c, skin='snow', torso='ice', hair='sky', head='human', robe=True, eyecol='m', arms=True, post=post)
