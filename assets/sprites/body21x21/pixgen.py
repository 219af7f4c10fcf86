"""Small drawing kit for the unit sheets: a grid of palette keys with a few
primitives (pixels, lines, rectangles, ellipses, polygons, pasted key art),
an automatic dark outline, and a writer for the .pix text format.
Every generator script next to a sheet imports it and writes that sheet's .pix."""
import math

T = '.'


class Canvas:
    def __init__(self, w=21, h=21):
        self.w, self.h = w, h
        self.g = [[T] * w for _ in range(h)]

    def copy(self):
        c = Canvas(self.w, self.h)
        c.g = [r[:] for r in self.g]
        return c

    def p(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.g[y][x] = c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.g[y][x]
        return T

    def rect(self, x0, y0, x1, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.p(x, y, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def line(self, x0, y0, x1, y1, c):
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.p(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def thick(self, x0, y0, x1, y1, c, w=2):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) * 2 + 1
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            self.ell(x, y, w / 2, w / 2, c)

    def _box(self, cx, cy, rx, ry):
        return (range(max(0, int(cy - ry) - 1), min(self.h, int(cy + ry) + 2)),
                range(max(0, int(cx - rx) - 1), min(self.w, int(cx + rx) + 2)))

    def ell(self, cx, cy, rx, ry, c):
        ys, xs = self._box(cx, cy, rx, ry)
        for y in ys:
            for x in xs:
                dx = (x - cx) / max(rx, 0.01)
                dy = (y - cy) / max(ry, 0.01)
                if dx * dx + dy * dy <= 1.0:
                    self.p(x, y, c)

    def ring(self, cx, cy, rx, ry, c, t=1.0):
        ys, xs = self._box(cx, cy, rx, ry)
        for y in ys:
            for x in xs:
                dx = (x - cx) / max(rx, 0.01)
                dy = (y - cy) / max(ry, 0.01)
                d = math.sqrt(dx * dx + dy * dy)
                if 1.0 - t / max(rx, ry) < d <= 1.0:
                    self.p(x, y, c)

    def poly(self, pts, c):
        y0 = max(0, int(min(p[1] for p in pts)) - 1)
        y1 = min(self.h, int(max(p[1] for p in pts)) + 2)
        for y in range(y0, y1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(0, int(xs[i]) - 1), min(self.w, int(xs[i + 1]) + 2)):
                    if xs[i] <= x + 0.5 <= xs[i + 1]:
                        self.p(x, y, c)

    def art(self, x, y, rows, remap=None):
        """Paste key art; '.' leaves the pixel, ' ' too; remap maps placeholder keys."""
        if isinstance(rows, str):
            rows = [r for r in rows.strip('\n').split('\n')]
        for j, r in enumerate(rows):
            for i, ch in enumerate(r):
                if ch in '. ':
                    continue
                if remap and ch in remap:
                    ch = remap[ch]
                self.p(x + i, y + j, ch)

    def replace(self, a, b):
        for r in self.g:
            for i, ch in enumerate(r):
                if ch == a:
                    r[i] = b

    def outline(self, c='0', diag=False, only_below=None):
        add = []
        for y in range(self.h):
            for x in range(self.w):
                if self.g[y][x] != T:
                    continue
                nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
                if diag:
                    nb += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
                for dx, dy in nb:
                    v = self.get(x + dx, y + dy)
                    if v != T and v != c:
                        add.append((x, y))
                        break
        for x, y in add:
            self.p(x, y, c)
        return self

    def paste(self, other, ox=0, oy=0):
        for y in range(other.h):
            for x in range(other.w):
                v = other.g[y][x]
                if v != T:
                    self.p(x + ox, y + oy, v)

    def flipx(self):
        for r in self.g:
            r.reverse()
        return self

    def shift(self, dx, dy):
        n = Canvas(self.w, self.h)
        n.paste(self, dx, dy)
        self.g = n.g
        return self

    def rot90cw(self):
        assert self.w == self.h
        n = self.w
        g = [[T] * n for _ in range(n)]
        for y in range(n):
            for x in range(n):
                g[x][n - 1 - y] = self.g[y][x]
        self.g = g
        return self

    def empty(self):
        return all(ch == T for r in self.g for ch in r)

    def text(self):
        return '\n'.join(''.join(r) for r in self.g)


def write_sheet(path, blocks, header=None, size=None):
    """blocks: list of (key, Canvas)."""
    out = []
    if header:
        for l in header.strip('\n').split('\n'):
            out.append('# ' + l)
    if size:
        out.append('size %dx%d' % size)
    out.append('')
    for key, cv in blocks:
        out.append('= ' + key)
        out.append(cv.text())
        out.append('')
    with open(path, 'w') as f:
        f.write('\n'.join(out))
