"""A picture being drawn: premultiplied float RGBA, painted shape by shape with anti-aliased edges."""

import math


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rgba = [0.0] * (width * height * 4)

    def paint(self, shape, color, soft=1.0, alpha=1.0, ss=1, box=None):
        """Lays `color` (a tuple or a function of x, y) over the pixels inside `shape`.

        soft: the width of the edge in pixels (1: a crisp anti-aliased edge; more: a blur, used for
        shadows). ss > 1 samples ss x ss points in each edge pixel, for corners the distance of a
        combined shape gets wrong. box: (x0, y0, x1, y1), the only pixels to visit.
        """
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        x0, y0 = max(int(x0), 0), max(int(y0), 0)
        x1, y1 = min(int(math.ceil(x1)), self.width), min(int(math.ceil(y1)), self.height)
        reach = soft * 0.5 + (1.0 if ss > 1 else 0.0)
        flat = None if callable(color) else color
        px = self.rgba
        for y in range(y0, y1):
            cy = y + 0.5
            x = x0
            while x < x1:
                cx = x + 0.5
                d = shape(cx, cy)
                if d >= reach:
                    # No shape's distance is more than the true one, so the next d - reach
                    # pixels of the row are outside too.
                    x += 1 + int(d - reach)
                    continue
                i = (y * self.width + x) * 4
                x += 1
                if ss > 1 and d > -reach:
                    cover = _sampled(shape, cx, cy, ss)
                else:
                    cover = _edge(d, soft)
                if cover <= 0.0:
                    continue
                r, g, b, a = flat or color(cx, cy)
                a *= cover * alpha
                keep = 1.0 - a
                px[i] = r * a + px[i] * keep
                px[i + 1] = g * a + px[i + 1] * keep
                px[i + 2] = b * a + px[i + 2] * keep
                px[i + 3] = a + px[i + 3] * keep

    def fill(self, color):
        self.paint(lambda x, y: -1.0, color)

    def to_bytes(self):
        """Straight-alpha RGBA bytes, top row first. Fully clear pixels take the colour of their
        painted neighbours, so a filtered edge fades out in its own colour, not in black."""
        w, h = self.width, self.height
        colors = [None] * (w * h)
        alphas = bytearray(w * h)
        px = self.rgba
        for i in range(w * h):
            a = px[i * 4 + 3]
            alphas[i] = _byte(a)
            if alphas[i]:
                colors[i] = tuple(px[i * 4 + c] / a for c in range(3))
        _bleed(colors, w, h, passes=3)
        out = bytearray(w * h * 4)
        for i in range(w * h):
            c = colors[i] or (0.0, 0.0, 0.0)
            out[i * 4:i * 4 + 3] = bytes(_byte(v) for v in c)
            out[i * 4 + 3] = alphas[i]
        return bytes(out)


def _edge(d, soft):
    t = min(max(0.5 - d / soft, 0.0), 1.0)
    return t if soft <= 1.0 else t * t * (3 - 2 * t)


def _sampled(shape, cx, cy, n):
    total = 0.0
    step = 1.0 / n
    for j in range(n):
        for i in range(n):
            d = shape(cx - 0.5 + (i + 0.5) * step, cy - 0.5 + (j + 0.5) * step)
            total += min(max(0.5 - d * n, 0.0), 1.0)
    return total / (n * n)


def _byte(v):
    return min(max(int(v * 255 + 0.5), 0), 255)


def _bleed(colors, w, h, passes):
    for _ in range(passes):
        grown = list(colors)
        for y in range(h):
            for x in range(w):
                if colors[y * w + x] is not None:
                    continue
                near = [colors[ny * w + nx] for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
                        if 0 <= nx < w and 0 <= ny < h and colors[ny * w + nx] is not None]
                if near:
                    grown[y * w + x] = tuple(sum(c[k] for c in near) / len(near) for k in range(3))
        colors[:] = grown
