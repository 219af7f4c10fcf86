#!/usr/bin/env python3
"""Hero bodies, two poses per job (0 stand, 1 step), facing right, plus the
mouth and sweat marks of the hero doll. Writes bodies.pix next to this file.

All jobs share one head and torso so that the mouth mark, the weapon hand and
the shield sit at the same place for every job:
  head rows 4-11 (eyes at columns 9 and 12, rows 7-8), mouth at (11..12, 10),
  front hand at (14, 14-15), feet on the bottom row."""
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixgen import Canvas, write_sheet

BASE = [
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".......SSSSSS........",
    "......SSSSSSSS.......",
    "......SSSSSSSS.......",
    "......SSSESSES.......",
    "......SSSESSES.......",
    "......SSSSSSSs.......",
    "......sSSSSSSs.......",
    ".......ssssss........",
    ".......CCCCCC........",
    "......cCCCCCKK.......",
    "......cCCCCCKKH......",
    "......cCCCCCKHH......",
    "......ccCCCCcc.......",
    ".......PPPPPP........",
]
LEGS = [
    [".......Pp..Pp........",
     ".......BB..BBB.......",
     "....................."],
    ["......Pp....Pp.......",
     ".....BB......BBB.....",
     "....................."],
]

# Each job: colour map for the placeholders and a list of overlays
# (row, column, keys) painted after the base; 'E' stays the eye colour.
JOBS = {}


def job(name, cmap, over=(), back=(), eyes='0', post=None):
    JOBS[name] = (cmap, list(over), list(back), eyes, post)


SKIN = dict(S='9', s='a', H='9')

# The mixed-job record (a run that changed job): a plain adventurer in patched clothes.
job('ZERO', dict(SKIN, C='j', c='i', K='n', P='7', p='6', B='6'),
    over=[(3, 7, '777777'), (4, 6, '77777777'), (5, 6, '78887'), (5, 11, '7'), (6, 6, '77'),
          (7, 6, '7'), (8, 6, '7'), (3, 9, '88'),
          (13, 8, 'ff'), (14, 8, 'ff'), (16, 7, '666666'), (15, 11, 'c')])

job('KNIGHT', dict(SKIN, C='n', c='m', K='4', P='3', p='2', B='2'),
    over=[(0, 9, 'cc'), (1, 8, 'cdc'), (2, 7, '44444'), (3, 6, '4444333'),
          (4, 5, '444333332'), (5, 5, '433333332'), (6, 5, '3322222222'),
          (7, 5, '332'), (8, 5, '332'), (9, 5, '332'), (10, 6, '32'),
          (12, 7, '444444'), (13, 9, 'g'), (14, 9, 'gg'), (15, 9, 'g'), (16, 7, '7777')])

job('MONK', dict(SKIN, C='f', c='e', K='9', P='7', p='6', B='6'),
    over=[(4, 7, 'aSSSSa'), (5, 4, 'cccccccccc'), (6, 3, 'c'), (6, 4, 'b'), (7, 4, 'c'),
          (12, 7, '6.6.6.'), (16, 7, '6666'), (16, 11, '6'), (17, 8, 'e')])

job('SUCCUBUS', dict(S='9', s='a', H='9', C='q', c='1', K='9', P='q', p='1', B='1'),
    over=[(1, 7, '1'), (1, 13, '1'), (2, 7, '2'), (2, 12, '12'), (3, 6, 'rrrrrrr'),
          (4, 5, 'rrrrrrrrr'), (5, 5, 'rrrrrrrsr'), (6, 5, 'rrrr'), (6, 12, 'r'),
          (7, 5, 'rrr'), (8, 5, 'rrr'), (9, 5, 'rrq'), (10, 5, 'rq'), (11, 5, 'rrq'),
          (12, 4, 'rrq'), (13, 4, 'rq'), (14, 5, 'q'),
          (12, 8, 'tt'), (13, 8, 'tt'), (14, 9, 't'),
          (17, 7, 'q'), (18, 13, ''), (16, 3, '1'), (17, 2, '1'), (18, 1, '1r')],
    back=[(8, 1, '1'), (9, 0, '11'), (10, 0, 'q11'), (11, 0, 'qq11'), (12, 0, 'qqq1'),
          (13, 0, 'q1q1'), (14, 0, '1.1')])

job('THIEF', dict(SKIN, C='i', c='1', K='i', P='6', p='1', B='6'),
    over=[(3, 7, 'jjjjjj'), (4, 6, 'jjjjjjjj'), (5, 5, 'jjjjjjjjji'), (6, 5, 'ij'), (6, 7, '77'),
          (7, 4, 'ij'), (8, 3, 'j'), (7, 6, '7'), (8, 6, '7'), (9, 6, '7'),
          (12, 7, 'cccccc'), (13, 6, 'cb'), (14, 5, 'b'),
          (16, 7, '777777'), (15, 7, 'g')])

job('GAMBLER', dict(SKIN, C='c', c='b', K='5', P='1', p='2', B='1'),
    over=[(0, 7, '111111'), (1, 7, '122221'), (2, 7, '111111'), (3, 7, 'cccccc'), (3, 12, 'g'),
          (4, 5, '1111111111'), (5, 6, '66'), (6, 6, '6'), (7, 6, '6'),
          (12, 7, '55cc55'), (13, 9, '5'), (14, 9, '5'), (15, 9, '5'), (13, 11, 'g')])

job('GLADIATOR', dict(S='9', s='a', H='9', C='9', c='a', K='a', P='c', p='b', B='7'),
    over=[(0, 7, 'cccc'), (1, 6, 'ccbcc'), (1, 11, 'c'), (2, 6, 'ffffff'), (3, 6, 'feeeeef'),
          (4, 5, 'feeeeeeee'), (5, 5, 'e66666666e'), (6, 5, 'ee'), (7, 5, 'ee'), (8, 5, 'e6'),
          (9, 5, 'e6'), (6, 13, 'e'), (7, 13, ''),
          (12, 7, '7'), (13, 8, '7'), (14, 9, '7'), (15, 10, '7'), (16, 7, '777777'),
          (17, 7, 'cbcbcb')])

job('GUARDIAN', dict(S='3', s='2', H='4', C='3', c='2', K='4', P='2', p='1', B='1'),
    eyes='3',
    over=[(3, 7, '444444'), (4, 6, '44444443'), (5, 6, '4gggggg3'), (6, 6, '43333333'),
          (7, 8, '000000'), (8, 8, '0o0000'), (9, 10, '2'), (9, 12, '2'), (10, 11, '2'),
          (12, 5, '44'), (13, 5, '43'), (12, 13, '44'), (14, 7, 'n'), (14, 8, 'nnn'),
          (13, 9, 'g'), (16, 7, '1111'), (17, 7, '222222')])

job('WIZARD', dict(SKIN, C='r', c='q', K='r', P='r', p='q', B='7'),
    over=[(0, 3, 'rr'), (1, 4, 'rrr'), (2, 5, 'rrrr'), (3, 6, 'rrrrs'), (3, 11, ''),
          (4, 6, 'rrgrrr'), (2, 7, 'r'), (5, 4, 'qqqqqqqqqqq'), (6, 6, '44'), (7, 6, '4'),
          (8, 6, '4'), (9, 6, '4'),
          (13, 8, 'g'), (14, 8, 'g'), (15, 8, 'g'), (16, 7, 'gggggg'), (17, 6, 'rrrrrrrr'),
          (18, 6, 'q'), (18, 13, 'q')])

job('NINJA', dict(SKIN, C='2', c='1', K='2', P='1', p='2', B='1'),
    over=[(3, 7, '222222'), (4, 6, '22222222'), (5, 5, 'ccccccccc'), (5, 4, 'c'), (6, 3, 'cc'),
          (7, 2, 'c'), (6, 6, '222'), (7, 6, '22'), (8, 6, '22'), (9, 6, '22'), (10, 6, '22'),
          (11, 7, '2'), (12, 6, 'ccccccc'), (13, 4, 'cc'), (14, 3, 'c'),
          (16, 7, '333333')])

job('BUNNYGIRL', dict(SKIN, C='1', c='2', K='9', P='a', p='8', B='1'),
    over=[(0, 8, '1'), (0, 11, '1'), (1, 7, '1t1'), (1, 11, '1t'), (2, 7, '1t1'), (2, 11, '1t1'),
          (3, 7, 'hgggg'), (3, 12, 'g'), (4, 6, 'hggggggg'), (5, 6, 'gggggggh'), (6, 5, 'ggg'),
          (6, 12, 'g'), (7, 5, 'gg'), (8, 5, 'gg'), (9, 5, 'gg'), (10, 5, 'g'), (11, 5, 'g'),
          (12, 7, '9'), (12, 8, '9cc9'), (12, 12, '9'), (14, 13, '5'), (16, 7, '11'), (16, 11, '11'),
          (13, 4, '5'), (13, 3, '5')])

job('SAMURAI', dict(SKIN, C='n', c='m', K='n', P='2', p='1', B='7'),
    over=[(1, 8, '11'), (2, 7, '1111'), (3, 7, '111111'), (4, 6, '55555555'), (5, 6, '111'),
          (4, 5, '5'), (5, 4, '5'), (6, 6, '11'), (7, 6, '1'), (8, 6, '1'),
          (12, 7, '5'), (12, 12, '5'), (13, 8, '5'), (13, 11, '5'), (16, 7, 'cccccc'),
          (17, 6, '22222222'), (18, 6, '2'), (18, 13, '2')])

job('WEREWOLF', dict(S='3', s='2', H='4', C='3', c='2', K='3', P='7', p='6', B='3'),
    eyes='g',
    over=[(0, 6, '2'), (0, 11, '2'), (1, 6, '32'), (1, 10, '232'), (2, 6, '343'), (2, 10, '3433'),
          (3, 6, '33333333'), (4, 5, '3'), (5, 4, '33'), (6, 4, '3'), (9, 4, '33'), (10, 5, '3'),
          (7, 12, '3'), (8, 12, '33334'), (8, 17, '0'), (9, 12, '444444'), (10, 13, '44'),
          (6, 8, '2'), (6, 11, '2'),
          (12, 7, '4444'), (13, 8, '44'), (14, 15, '5'), (15, 15, '5'),
          (17, 7, '7'), (17, 12, '7'), (16, 7, '676767')])

job('SHAMAN', dict(SKIN, C='7', c='6', K='7', P='6', p='1', B='6'),
    over=[(0, 7, 'j'), (0, 10, 'c'), (0, 12, 'j'), (1, 7, 'j'), (1, 8, 'g'), (1, 10, 'c'), (1, 12, 'j'),
          (2, 7, 'jgjcjj'), (3, 6, 'ffffffff'), (4, 6, 'fbfbfbfb'), (5, 5, '11'), (6, 5, '11'),
          (7, 5, '11'), (8, 5, '11'), (9, 5, '1'), (9, 10, 'c'), (9, 13, 'c'),
          (12, 7, '5.5.5.'), (13, 8, '5'), (14, 8, 'f'), (14, 10, 'f'), (15, 9, 'f'), (16, 7, 'ffffff')])

job('VAMPIRE', dict(S='5', s='4', H='5', C='1', c='2', K='1', P='1', p='2', B='1'),
    eyes='c',
    over=[(3, 7, '111111'), (4, 6, '1111111'), (5, 6, '1111'), (5, 10, '1'), (5, 11, '11'),
          (6, 6, '11'), (7, 6, '1'), (12, 6, 'b'), (11, 5, 'b'), (11, 13, 'b'), (12, 13, 'b'),
          (12, 8, '5555'), (13, 9, 'c')],
    back=[(11, 4, 'b'), (12, 4, '1b'), (13, 3, '1bb'), (14, 3, '1bb'), (15, 2, '1bbb'),
          (16, 2, '1bbb'), (17, 2, '1bbb'), (18, 2, '1111')])

job('SCIENTIST', dict(SKIN, C='5', c='4', K='5', P='2', p='1', B='1'),
    over=[(2, 6, '4.4.4'), (3, 6, '4444444'), (4, 5, '444444444'), (5, 5, '44'), (5, 13, '4'),
          (6, 5, '44'), (7, 5, '4'), (8, 5, '4'),
          (7, 8, '2'), (7, 9, 'o2'), (7, 11, '2o2'), (8, 8, '2'), (8, 9, 'p2'), (8, 11, '2p2'),
          (9, 8, 'uuuuuu'), (10, 8, 'uu2uuu'), (11, 8, 'uuuu'), (10, 14, '2'),
          (13, 7, '5'), (14, 10, 'k'), (13, 10, 'p'), (17, 6, '55'), (17, 12, '55'), (16, 6, '4')])

job('PIRATE', dict(SKIN, C='c', c='b', K='c', P='5', p='4', B='1'),
    over=[(1, 5, '1'), (1, 13, '1'), (2, 5, '111111111'), (3, 5, '111151111'), (4, 4, '11111111111'),
          (5, 6, 'c'), (6, 5, '66'), (7, 5, '6'), (8, 5, '6'),
          (7, 12, '0'), (8, 12, '0'), (6, 11, '0'), (6, 12, '00'),
          (12, 7, '55'), (13, 8, '5'), (16, 7, 'gggggg'), (17, 7, 'nnnnnn')])

job('DARKKNIGHT', dict(S='2', s='1', H='3', C='2', c='1', K='3', P='1', p='2', B='1'),
    eyes='2',
    over=[(0, 5, '4'), (0, 14, '4'), (1, 5, '4'), (1, 14, '4'), (2, 6, '4'), (2, 13, '4'),
          (3, 7, '333333'), (4, 6, '33222222'), (7, 9, 'cccc'), (7, 13, 'c'), (8, 9, '0000'),
          (10, 10, '1'), (10, 12, '1'), (12, 5, '33'), (12, 13, '33'), (13, 9, 'b'), (14, 8, 'bbb'),
          (15, 9, 'b'), (16, 7, '3333')],
    back=[(12, 3, 'bb'), (13, 3, 'bbb'), (14, 2, 'bbbb'), (15, 2, 'bbbb'), (16, 2, 'bbbb'),
          (17, 2, 'bbbb'), (18, 3, 'bb')])

job('PRIEST', dict(SKIN, C='5', c='4', K='5', P='5', p='4', B='7'),
    over=[(2, 8, '5555'), (3, 6, '55555555'), (4, 5, '5555555555'), (5, 5, '5ggggggg5'),
          (6, 5, '55g'), (7, 5, '55g'), (8, 5, '55g'), (9, 5, '55g'), (10, 5, '55g'), (11, 6, '55'),
          (12, 6, '55'), (13, 9, 'g'), (14, 8, 'ggg'), (15, 9, 'g'), (16, 9, 'g'),
          (17, 6, '55555555'), (18, 6, '4'), (18, 13, '4')])

job('PALADIN', dict(SKIN, C='4', c='3', K='4', P='3', p='2', B='g'),
    over=[(1, 4, '5'), (2, 3, '55'), (3, 4, '5'), (2, 7, 'hhhh'), (3, 6, 'hggggg'), (4, 5, 'gggggggg'),
          (5, 5, 'gffffffff'), (6, 5, 'gf'), (7, 5, 'gf'), (8, 5, 'g'), (9, 5, 'g'),
          (6, 12, 'g'), (2, 11, 'g'),
          (12, 7, 'gggggg'), (13, 9, 'g'), (14, 8, 'ggg'), (15, 9, 'g'), (16, 7, 'gggggg')],
    back=[(12, 4, 'nn'), (13, 4, 'nn'), (14, 3, 'nnn'), (15, 3, 'nnn'), (16, 3, 'mnn'),
          (17, 3, 'mm')])

job('MINSTREL', dict(SKIN, C='u', c='i', K='u', P='8', p='7', B='7'),
    over=[(0, 2, 'd'), (1, 3, 'cd'), (2, 4, 'cd'), (3, 4, 'jjjjjjjjj'), (4, 5, 'kjjjjjjjjj'),
          (5, 6, '777'), (6, 5, '77'), (5, 13, '7'), (7, 5, '77'), (8, 5, '7'), (9, 5, '7'),
          (12, 7, 'gggggg'), (16, 7, 'gggggg'), (13, 8, 'g'), (14, 8, 'g')],
    back=[(9, 2, '6'), (10, 2, '6'), (11, 2, '87'), (12, 1, '8877'), (13, 1, '8077'),
          (14, 1, '8877'), (15, 2, '77')])


def body(name, pose):
    cmap, over, back, eyes, post = JOBS[name]
    cv = Canvas()
    rows = BASE + LEGS[pose]
    for y, r in enumerate(rows):
        for x, ch in enumerate(r):
            if ch == '.':
                continue
            if ch == 'E':
                ch = eyes
            else:
                ch = cmap.get(ch, ch)
            cv.p(x, y, ch)
    for y, x, s in back:
        for i, ch in enumerate(s):
            if ch != '.' and cv.get(x + i, y) == '.':
                cv.p(x + i, y, cmap.get(ch, ch))
    for y, x, s in over:
        for i, ch in enumerate(s):
            if ch != '.':
                cv.p(x + i, y, cmap.get(ch, ch))
    if post:
        post(cv, pose)
    cv.outline('0')
    return cv


ORDER = ['ZERO', 'KNIGHT', 'MONK', 'SUCCUBUS', 'THIEF', 'GAMBLER', 'GLADIATOR', 'GUARDIAN', 'WIZARD',
         'NINJA', 'BUNNYGIRL', 'SAMURAI', 'WEREWOLF', 'SHAMAN', 'VAMPIRE', 'SCIENTIST', 'PIRATE',
         'DARKKNIGHT', 'PRIEST', 'PALADIN', 'MINSTREL']


def marks():
    """MOUTH (cell 42) is the open mouth and SWEAT (43) the first sweat pose; cell 44 is the
    closed mouth and cell 45 the second sweat pose, for the doll's two poses."""
    mouth = Canvas()
    mouth.p(11, 10, '0'); mouth.p(12, 10, '0')
    mouth.p(11, 11, 'b'); mouth.p(12, 11, '0')
    closed = Canvas()
    closed.p(11, 10, '0'); closed.p(12, 10, '0')
    sweat = Canvas()
    for x, y, c in [(4, 2, 'p'), (3, 3, 'o'), (4, 3, 'o'), (3, 4, 'n'),
                    (1, 6, 'p'), (1, 7, 'o'), (16, 1, 'p'), (16, 2, 'o')]:
        sweat.p(x, y, c)
    sweat2 = Canvas()
    for x, y, c in [(3, 1, 'p'), (2, 2, 'o'), (3, 2, 'o'), (2, 3, 'n'),
                    (0, 5, 'p'), (0, 6, 'o'), (17, 0, 'p'), (17, 1, 'o')]:
        sweat2.p(x, y, c)
    return [('MOUTH', mouth), ('SWEAT', sweat), ('44', closed), ('45', sweat2)]


def main():
    blocks = []
    for n in ORDER:
        blocks.append(('%s 0' % n, body(n, 0)))
        blocks.append(('%s 1' % n, body(n, 1)))
    blocks += marks()
    here = os.path.dirname(os.path.abspath(__file__))
    write_sheet(os.path.join(here, 'bodies.pix'), blocks,
                header='Hero bodies: frame 0 stand, frame 1 step; facing right.\n'
                       'Generated by bodies.py (edit that, then run it).')


if __name__ == '__main__':
    main()
