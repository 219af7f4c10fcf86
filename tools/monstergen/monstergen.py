#!/usr/bin/env python3
"""Writes the monster picture sources (assets/sprites/monster<S>x<S>/*.pix).

usage: monstergen.py [--root REPO] [--only NAME,NAME] [--out DIR]

Each monster's size class is read from data/MonsterParamMaster.cpp (the packed picture column,
size digit at 10^8), so a monster always lands in the sheet of its size. Drawings live in the
family modules (slimes.py, critters.py, ...); each is a function of a Canvas that draws frame 0
or frame 1 (idle) depending on c.frame.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixcore import Canvas, PALETTE_KEYS  # noqa: E402
import registry  # noqa: E402
import hand  # noqa: E402
import families  # noqa: E402,F401  (registers every drawing)

SIZE_OF_DIGIT = {1: 16, 2: 20, 3: 32, 4: 40}


def read_sizes(root):
    """MonsterId name -> cell size, from the monster table's packed picture column."""
    sizes = {}
    for name in ('MonsterParamMaster.cpp', 'MonsterParamMaster.h'):
        p = os.path.join(root, 'data', name)
        if not os.path.exists(p):
            continue
        text = open(p, encoding='utf-8').read()
        # rows look like  {MonsterId::SLIME, "SLIME", "...", 1'2'002'0'12'02, ...
        for m in re.finditer(r'MonsterId::(\w+)\s*,\s*"[^"]*"\s*,\s*"[^"]*"\s*,\s*(1[\d\']+)', text):
            ident, packed = m.group(1), int(m.group(2).replace("'", ""))
            if ident in ('ZERO', 'NUM'):
                continue
            digit = packed // 100000000 % 10
            if digit in SIZE_OF_DIGIT:
                sizes.setdefault(ident, SIZE_OF_DIGIT[digit])
    return sizes


def draw(name, size, frame):
    if (name, size) in hand.HAND:
        return hand.HAND[(name, size)][frame]
    fn, _family = registry.DRAWINGS[name]
    c = Canvas(size, frame)
    fn(c)
    rows = c.render()
    return rows


def checked(name, size, frame):
    rows = draw(name, size, frame)
    for r in rows:
        bad = set(r) - PALETTE_KEYS
        if bad:
            raise ValueError('%s: keys outside the palette: %s' % (name, ''.join(sorted(bad))))
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
    ap.add_argument('--only', default='')
    ap.add_argument('--out', default='')
    ap.add_argument('--table-root', default='', help='repository whose data/ holds the monster table')
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    sizes = read_sizes(args.table_root or root)
    if not sizes:
        print('monstergen: no monster table found under %s/data; using the fallback sizes' % root)
    only = set(filter(None, args.only.split(',')))
    out_root = args.out or os.path.join(root, 'assets', 'sprites')
    files = {}
    missing = []
    for name in registry.ORDER:
        if only and name not in only:
            continue
        size = sizes.get(name) or registry.FALLBACK_SIZE.get(name)
        if not size:
            missing.append(name)
            continue
        fam = registry.DRAWINGS[name][1]
        key = (size, fam)
        files.setdefault(key, [])
        for frame in (0, 1):
            files[key].append((name, frame, checked(name, size, frame)))
    if not only:
        # start from clean sheets so a monster that moved to another size leaves no copy behind
        for size in SIZE_OF_DIGIT.values():
            d = os.path.join(out_root, 'monster%dx%d' % (size, size))
            if os.path.isdir(d):
                for f in os.listdir(d):
                    if f.endswith('.pix'):
                        os.remove(os.path.join(d, f))
    for (size, fam), blocks in sorted(files.items()):
        d = os.path.join(out_root, 'monster%dx%d' % (size, size))
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, fam + '.pix'), 'w') as fh:
            fh.write('# Monsters of the %s family, %dx%d cells. Written by tools/monstergen; edit the\n'
                     '# drawing code there and run it again rather than editing these grids.\n' % (fam, size, size))
            for name, frame, rows in blocks:
                fh.write('\n= %s %d\n' % (name, frame))
                fh.write('\n'.join(rows) + '\n')
    if missing:
        print('monstergen: no size for: ' + ' '.join(missing))
    print('monstergen: %d pictures written' % sum(len(b) for b in files.values()))


if __name__ == '__main__':
    main()
