"""Raster core of the monster generator.

A monster is drawn from simple shapes (ellipses, boxes, polygons, thick lines) laid out on a
32-unit design grid and rasterised into the monster's cell (16, 20, 32 or 40 pixels). Every
shape is a "part" with a material (a three-shade ramp of palette keys). After all parts are
placed, the canvas is shaded (light from the top-left), outlined (1 pixel, dark) and then the
overlays (eyes, mouths, small marks) are stamped on top in exact palette keys.

Frame 1 (idle) is drawn by the same code with a squash or a bob transform and whatever pose
changes the monster's drawing function makes when `c.frame == 1`.
"""

import math

# name -> (light, mid, dark, edge) palette keys
MATERIALS = {
    'blue':   ('o', 'n', 'm', 'm'),
    'sky':    ('p', 'o', 'n', 'm'),
    'ice':    ('5', 'p', 'o', 'n'),
    'deep':   ('n', 'm', '1', '0'),
    'red':    ('d', 'c', 'b', 'b'),
    'blood':  ('c', 'b', '6', '0'),
    'salmon': ('t', 'd', 'c', 'b'),
    'orange': ('g', 'f', 'e', 'e'),
    'fire':   ('h', 'g', 'f', 'e'),
    'gold':   ('h', 'g', 'e', 'e'),
    'cream':  ('5', 'h', 'g', 'e'),
    'green':  ('l', 'k', 'j', 'i'),
    'leaf':   ('k', 'j', 'i', 'i'),
    'moss':   ('j', 'i', '1', '0'),
    'teal':   ('o', 'u', 'm', 'm'),
    'purple': ('s', 'r', 'q', 'q'),
    'plum':   ('r', 'q', '1', '0'),
    'lilac':  ('t', 's', 'r', 'q'),
    'pink':   ('5', 't', 's', 'r'),
    'brown':  ('8', '7', '6', '6'),
    'tan':    ('9', '8', '7', '6'),
    'skin':   ('9', 'a', '8', '7'),
    'rust':   ('f', 'e', '6', '6'),
    'mud':    ('7', '6', '1', '0'),
    'stone':  ('4', '3', '2', '1'),
    'metal':  ('5', '4', '3', '2'),
    'white':  ('5', '4', '3', '2'),
    'bone':   ('5', '5', '4', '3'),
    'ivory':  ('5', '9', '8', '7'),
    'dark':   ('3', '2', '1', '0'),
    'night':  ('2', '1', '0', '0'),
    'ink':    ('0', '0', '0', '0'),
    'snow':   ('5', '5', '4', '3'),
    'lemon':  ('h', 'h', 'g', 'e'),
    'lime':   ('l', 'l', 'k', 'j'),
}

PALETTE_KEYS = set('.0123456789abcdefghijklmnopqrstu')


class Canvas:
    def __init__(self, size, frame=0):
        self.S = size
        self.frame = frame
        self.k = size / 32.0           # design units -> pixels
        self.sx = 1.0                  # squash about the bottom centre
        self.sy = 1.0
        self.dx = 0.0                  # shift in design units
        self.dy = 0.0
        self.flip = False
        self.base = 1.0                # overall scale about the bottom centre
        self.cells = [[None] * size for _ in range(size)]   # (part, mat, shade mode, value)
        self.parts = []                # part index -> dict(sep=..., z=...)
        self.overlay = []              # (px, py, key) stamped after shading
        self.post = []                 # callables run after the outline pass

    # ---- transforms -------------------------------------------------------------------
    def squash(self, sx, sy):
        self.sx, self.sy = sx, sy

    def shift(self, dx, dy):
        self.dx, self.dy = dx, dy

    def to_px(self, x, y):
        """Design point -> pixel coordinate (float)."""
        x += self.dx
        y += self.dy
        x = 16.0 + (x - 16.0) * self.sx * self.base
        y = 32.0 - (32.0 - y) * self.sy * self.base
        return x * self.k, y * self.k

    def to_design(self, px, py):
        x = px / self.k
        y = py / self.k
        x = 16.0 + (x - 16.0) / (self.sx * self.base)
        y = 32.0 - (32.0 - y) / (self.sy * self.base)
        return x - self.dx, y - self.dy

    # ---- parts ---------------------------------------------------------------------------
    def _new_part(self, sep, shade):
        self.parts.append({'sep': sep, 'shade': shade})
        return len(self.parts) - 1

    def _fill(self, inside, mat, shade='rim', sep=True, value=None, bbox=None, join=None):
        """inside(x, y) in design units -> bool; value(x, y) -> float for sphere shading.
        join: the id of an earlier part this shape merges into (no edge between them)."""
        pid = self._new_part(sep, shade) if join is None else join
        S = self.S
        x0, y0, x1, y1 = 0, 0, S, S
        if bbox is not None:
            ax, ay = self.to_px(bbox[0], bbox[1])
            bx, by = self.to_px(bbox[2], bbox[3])
            x0 = max(0, int(math.floor(min(ax, bx))) - 1)
            x1 = min(S, int(math.ceil(max(ax, bx))) + 1)
            y0 = max(0, int(math.floor(min(ay, by))) - 1)
            y1 = min(S, int(math.ceil(max(ay, by))) + 1)
        for py in range(y0, y1):
            for px in range(x0, x1):
                x, y = self.to_design(px + 0.5, py + 0.5)
                if inside(x, y):
                    if mat is None:
                        self.cells[py][px] = None
                    else:
                        v = value(x, y) if value else 0.0
                        self.cells[py][px] = (pid, mat, shade, v)
        return pid

    def ellipse(self, cx, cy, rx, ry, mat, shade='sphere', sep=True, light=0.0, join=None):
        def inside(x, y):
            return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0

        def value(x, y):
            nx = (x - cx) / rx
            ny = (y - cy) / ry
            return -(0.6 * nx + 0.8 * ny) + light
        return self._fill(inside, mat, shade, sep, value, (cx - rx, cy - ry, cx + rx, cy + ry), join)

    def circle(self, cx, cy, r, mat, **kw):
        return self.ellipse(cx, cy, r, r, mat, **kw)

    def rect(self, x0, y0, x1, y1, mat, shade='rim', sep=True, join=None):
        def inside(x, y):
            return x0 <= x <= x1 and y0 <= y <= y1
        return self._fill(inside, mat, shade, sep, None, (x0, y0, x1, y1), join)

    def poly(self, pts, mat, shade='rim', sep=True, join=None):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(x, y):
            n = len(pts)
            c = False
            j = n - 1
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y):
                    xc = (xj - xi) * (y - yi) / (yj - yi) + xi
                    if x < xc:
                        c = not c
                j = i
            return c
        return self._fill(inside, mat, shade, sep, None, (min(xs), min(ys), max(xs), max(ys)), join)

    def line(self, x0, y0, x1, y1, w, mat, shade='rim', sep=True, join=None):
        dx, dy = x1 - x0, y1 - y0
        L2 = dx * dx + dy * dy or 1e-9
        r = w / 2.0

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / L2))
            qx, qy = x0 + t * dx - x, y0 + t * dy - y
            return qx * qx + qy * qy <= r * r
        return self._fill(inside, mat, shade, sep, None,
                          (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r), join)

    def path(self, pts, w, mat, shade='rim', sep=True, join=None):
        """A thick poly-line drawn as one part."""
        pid = join
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            pid = self.line(ax, ay, bx, by, w, mat, shade, sep, pid)
        return pid

    def erase_ellipse(self, cx, cy, rx, ry):
        self.ellipse(cx, cy, rx, ry, None)

    def erase_rect(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, None)

    # ---- overlays (exact keys) --------------------------------------------------------------
    def dot(self, x, y, key, w=1, h=1):
        """A block of w x h pixels whose top-left pixel is the one under design point (x, y)."""
        px, py = self.to_px(x, y)
        px, py = int(math.floor(px)), int(math.floor(py))
        self._check(key)
        for j in range(h):
            for i in range(w):
                self.overlay.append((px + i, py + j, key))

    def _check(self, key):
        if len(key) != 1 or (key not in PALETTE_KEYS and key != '_'):
            raise ValueError('not a palette key: %r' % key)

    def pix(self, px, py, key):
        self.overlay.append((px, py, key))

    def stamp(self, x, y, rows, anchor='tl'):
        """Stamp a little picture (list of strings, '.' skipped) at design point (x, y).
        anchor 'c' centres it on the point."""
        px, py = self.to_px(x, y)
        h = len(rows)
        w = max(len(r) for r in rows)
        if anchor == 'c':
            px -= w / 2.0
            py -= h / 2.0
        px, py = int(round(px)), int(round(py))
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != '.':
                    self.overlay.append((px + i, py + j, ch))

    # ---- finishing ---------------------------------------------------------------------------
    def render(self):
        S = self.S
        cells = self.cells
        out = [['.'] * S for _ in range(S)]
        r = 1 if S < 28 else 2

        def part_at(x, y):
            if 0 <= x < S and 0 <= y < S and cells[y][x] is not None:
                return cells[y][x][0]
            return -1

        for y in range(S):
            for x in range(S):
                c = cells[y][x]
                if c is None:
                    continue
                pid, mat, mode, v = c
                light, mid, dark, edge = MATERIALS[mat]
                # silhouette outline
                if any(part_at(x + ox, y + oy) == -1 for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out[y][x] = '0'
                    continue
                # edge against a part drawn behind this one
                if self.parts[pid]['sep'] and any(
                        0 <= part_at(x + ox, y + oy) < pid and (
                            S >= 28 or cells[y + oy][x + ox][1] == mat or
                            MATERIALS[cells[y + oy][x + ox][1]][1] == mid)
                        for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out[y][x] = edge
                    continue
                if mode == 'flat':
                    out[y][x] = mid
                elif mode == 'sphere':
                    out[y][x] = light if v > 0.55 else dark if v < -0.72 else mid
                elif mode == 'lit':
                    out[y][x] = light
                elif mode == 'dark':
                    out[y][x] = dark
                else:  # rim
                    up = any(part_at(x, y - d) != pid for d in range(1, r + 2)) or \
                        any(part_at(x - d, y) != pid for d in range(1, r + 1))
                    down = any(part_at(x, y + d) != pid for d in range(1, r + 2)) or \
                        any(part_at(x + d, y) != pid for d in range(1, r + 1))
                    if up and not down:
                        out[y][x] = light
                    elif down and not up:
                        out[y][x] = dark
                    else:
                        out[y][x] = mid
        for px, py, key in self.overlay:
            if 0 <= px < S and 0 <= py < S:
                if key == '_':          # erase to transparent
                    out[py][px] = '.'
                else:
                    out[py][px] = key
        for fn in self.post:
            fn(out)
        if self.flip:
            out = [row[::-1] for row in out]
        return [''.join(row) for row in out]
