"""Colours as (r, g, b, a) tuples of floats 0..1, and the fills painted with them."""

import math


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def smoothstep(e0, e1, v):
    t = min(max((v - e0) / (e1 - e0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def vertical(y0, top, y1, bottom):
    """A fill from `top` at y0 to `bottom` at y1, held beyond them (so sliced middles stay flat)."""
    return lambda x, y: mix(top, bottom, smoothstep(y0, y1, y))


def radial(cx, cy, r, centre, edge):
    return lambda x, y: mix(centre, edge, math.hypot(x - cx, y - cy) / r)


WHITE = (1.0, 1.0, 1.0, 1.0)
SHADOW = (0.04, 0.04, 0.16, 1.0)
