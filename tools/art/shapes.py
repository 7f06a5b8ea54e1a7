"""Signed-distance shapes: each is a function (x, y) -> distance in pixels, negative inside.

Coordinates are picture pixels, x right and y down, pixel centres at half-integers.
"""

import math


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rounded_box(x0, y0, x1, y1, r):
    """The box from (x0, y0) to (x1, y1) with corners rounded by r."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hw, hh = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return d


def capsule(ax, ay, bx, by, r):
    """The segment from a to b, thickened by r."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def d(x, y):
        px, py = x - ax, y - ay
        t = min(max((px * dx + py * dy) / length2, 0.0), 1.0)
        return math.hypot(px - dx * t, py - dy * t) - r
    return d


def polyline(points, r):
    return union(*(capsule(*a, *b, r) for a, b in zip(points, points[1:])))


def polygon(points):
    """Exact distance to a simple polygon given by its corners."""
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]

    def d(x, y):
        best = float("inf")
        inside = False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = min(max((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0), 1.0)
            best = min(best, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -math.sqrt(best) if inside else math.sqrt(best)
    return d


def star(cx, cy, outer, inner, points, turn=0.0):
    corners = []
    for i in range(points * 2):
        a = turn + math.pi * i / points - math.pi / 2
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def arc(cx, cy, radius, width, start, end):
    """A ring of half-thickness `width` from angle `start` to `end` (radians, clockwise on screen)
    with round ends."""
    span = (end - start) % (2 * math.pi)
    ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (start, end)]

    def d(x, y):
        a = (math.atan2(y - cy, x - cx) - start) % (2 * math.pi)
        if a <= span:
            return abs(math.hypot(x - cx, y - cy) - radius) - width
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def grow(shape, amount):
    """The shape's outline pushed out by `amount` (negative: pulled in)."""
    return lambda x, y: shape(x, y) - amount


def moved(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def rotated(shape, cx, cy, degrees):
    """The shape turned clockwise on screen by `degrees` about (cx, cy)."""
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def d(x, y):
        px, py = x - cx, y - cy
        return shape(cx + px * c + py * s, cy - px * s + py * c)
    return d
