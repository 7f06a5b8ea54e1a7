"""The coin, the key, the multiplier's burst, the runner emblem, the broken stick of a lost level
and the plain white square."""

import math

import shapes as sh
from colors import SHADOW, WHITE, hex_color as c, radial, vertical
from frames import INK
from sprite_art import SpriteArt, drop_shadow, raised

GOLD_INK = c("#7A3F00")
GOLD_LIP = c("#D97F00")
GOLD_TOP = c("#FFEB8A")
GOLD = c("#FFB41C")


def sparkle(cx, cy, size):
    """A four-pointed glint."""
    s, w = size, size * 0.22
    return sh.grow(sh.polygon([(cx, cy - s), (cx + w, cy - w), (cx + s, cy), (cx + w, cy + w),
                               (cx, cy + s), (cx - w, cy + w), (cx - s, cy), (cx - w, cy - w)]), 0.5)


def draw_coin(cv):
    outer = sh.circle(64, 62, 58)
    drop_shadow(cv, outer, 4, 6, 0.3)
    face = raised(cv, outer, 5, 8, GOLD_INK, GOLD_LIP, vertical(10, GOLD_TOP, 104, GOLD))
    cx, cy = 64, 58
    cv.paint(sh.subtract(sh.circle(cx, cy, 41), sh.circle(cx, cy, 35.5)), c("#E99A0E"))
    cv.paint(sh.moved(sh.grow(sh.star(cx, cy, 22, 10, 5), 2), 0, 2), c("#FFE680"), ss=3)
    cv.paint(sh.grow(sh.star(cx, cy, 22, 10, 5), 2), c("#E99A0E"), ss=3)
    shine = sh.intersect(face, sh.subtract(sh.circle(cx, cy, 47), sh.circle(cx + 9, cy + 9, 48)))
    cv.paint(shine, WHITE, alpha=0.75, ss=2)
    cv.paint(sparkle(96, 26, 13), WHITE, ss=3)


def draw_key(cv):
    bow = sh.circle(34, 64, 24)
    shaft = sh.rounded_box(50, 56, 114, 72, 5)
    teeth = sh.union(sh.rounded_box(86, 68, 97, 88, 3), sh.rounded_box(102, 68, 113, 94, 3))
    key = sh.subtract(sh.union(bow, shaft, teeth), sh.circle(34, 64, 10))
    key = sh.moved(sh.rotated(key, 64, 64, 45), 0, -2)
    drop_shadow(cv, key, 4, 6, 0.3)
    cv.paint(sh.grow(key, 5), GOLD_INK, ss=2)
    cv.paint(key, GOLD_LIP, ss=2)
    cv.paint(sh.intersect(key, sh.moved(key, 0, -5)), vertical(14, GOLD_TOP, 100, GOLD), ss=2)
    cv.paint(sh.intersect(key, sh.moved(sh.rotated(sh.capsule(24, 48, 44, 48, 4), 64, 64, 45), 0, -2)),
             WHITE, alpha=0.8)
    cv.paint(sparkle(100, 26, 12), WHITE, ss=3)


def draw_badge(cv):
    """A red burst behind a gold medallion: the multiplier's text goes on the medallion."""
    burst = sh.grow(sh.star(120, 118, 104, 84, 14), 4)
    drop_shadow(cv, burst, 6, 10, 0.3)
    raised(cv, sh.grow(burst, 6), 6, 8, c("#6E0A0A"), c("#B81E1E"),
           radial(120, 110, 110, c("#FF7A4A"), c("#E8322A")), ss=3)
    medal = sh.circle(120, 114, 74)
    drop_shadow(cv, medal, 5, 8, 0.35)
    face = raised(cv, medal, 6, 8, GOLD_INK, GOLD_LIP, vertical(44, GOLD_TOP, 180, GOLD))
    cv.paint(sh.intersect(face, sh.circle(120, -10, 150)), WHITE, alpha=0.25, ss=2)
    cv.paint(sparkle(168, 62, 14), WHITE, ss=3)


POLE = ((188, 226), (352, 131))


def _runner():
    """The runner in mid-stride, carrying the pole forward and up in both hands."""
    torso = sh.capsule(230, 144, 206, 212, 15)
    limbs = [
        [(206, 214), (248, 240), (242, 292)],              # front leg
        [(206, 214), (178, 258), (132, 254)],              # back leg, kicked up behind
        [(226, 156), (236, 196), (262, 184)],              # near arm, hand on the pole
        [(226, 156), (270, 170), (300, 162)],              # far arm, hand further up it
    ]
    return sh.union(sh.circle(244, 104, 27), torso, *(sh.polyline(p, 12) for p in limbs))


def draw_logo(cv):
    disc = sh.circle(200, 196, 188)
    drop_shadow(cv, disc, 8, 14, 0.35)
    cv.paint(disc, INK)
    cv.paint(sh.grow(disc, -9), WHITE)
    sky = sh.grow(disc, -22)
    cv.paint(sky, vertical(30, c("#8FE3FF"), 340, c("#2F86EA")))
    ground = sh.intersect(sky, lambda x, y: 286 - y)
    cv.paint(ground, vertical(286, c("#8EE04E"), 360, c("#3FA82A")))
    cv.paint(sh.intersect(sky, lambda x, y: abs(y - 289) - 3), c("#C9F58C"))
    for y, x0, x1 in ((150, 58, 150), (196, 44, 140), (242, 64, 132)):
        cv.paint(sh.capsule(x0, y, x1, y, 7), WHITE, alpha=0.85)
    body = _runner()
    (ax, ay), (bx, by) = POLE
    pole = sh.capsule(ax, ay, bx, by, 9)
    figure = sh.union(body, pole)
    cv.paint(sh.moved(sh.grow(figure, 8), 0, 6), SHADOW, soft=6, alpha=0.3)
    cv.paint(sh.grow(figure, 8), WHITE, ss=2)
    cv.paint(body, INK, ss=2)
    cv.paint(sh.grow(pole, 4), INK, ss=2)
    cv.paint(pole, vertical(110, c("#FFD54A"), 214, c("#FF9A1A")), ss=2)
    cv.paint(_pole_shine(ax, ay, bx, by), WHITE, alpha=0.6)


def _pole_shine(ax, ay, bx, by):
    """A thin line along the pole's upper side, short of its ends."""
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = uy * 3.5, -ux * 3.5
    return sh.capsule(ax + ux * 14 + nx, ay + uy * 14 + ny, bx - ux * 12 + nx, by - uy * 12 + ny, 2.5)


def _half_pole(ax, ay, bx, by, r, jag):
    """One piece of a snapped pole from (ax, ay) to its broken end (bx, by): the round end at a,
    the broken end cut by splinters `jag` pixels deep."""
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    nx, ny = -uy, ux
    body = sh.capsule(ax, ay, bx - ux * r, by - uy * r, r)
    tips = [(bx - ux * r + nx * r * k + ux * d, by - uy * r + ny * r * k + uy * d)
            for k, d in ((1.0, 0), (0.6, jag), (0.15, jag * 0.35), (-0.3, jag * 1.1), (-0.7, jag * 0.4), (-1.0, 0))]
    return sh.union(body, sh.polygon(tips + [(bx - ux * r * 2, by - uy * r * 2)]))


def draw_broken_stick(cv):
    """A cool blue medallion with the runner's pole snapped in two across it: the lose window.
    Drawn on a 240-pixel grid scaled to the sprite's 200."""
    k = 200 / 240
    disc = sh.circle(120 * k, 116 * k, 104 * k)
    drop_shadow(cv, disc, 5, 9, 0.3)
    face = raised(cv, disc, 5, 7, INK, c("#4E63A8"), vertical(22 * k, c("#CFE0FF"), 214 * k, c("#86A2E8")), ss=2)
    cv.paint(sh.intersect(face, sh.circle(120 * k, -24 * k, 150 * k)), WHITE, alpha=0.3, ss=2)
    left = _half_pole(34 * k, 150 * k, 108 * k, 108 * k, 10, 15)
    right = sh.rotated(_half_pole(206 * k, 150 * k, 132 * k, 108 * k, 10, 15), 132 * k, 108 * k, -8)
    pieces = sh.union(left, right)
    cv.paint(sh.moved(sh.grow(pieces, 4), 0, 5), SHADOW, soft=5, alpha=0.3)
    cv.paint(sh.grow(pieces, 4), INK, ss=3)
    cv.paint(pieces, vertical(96 * k, c("#FFD54A"), 168 * k, c("#FF9A1A")), ss=3)
    for x0, y0, x1, y1 in ((120, 82, 120, 58), (100, 86, 88, 66), (140, 86, 152, 66)):
        cv.paint(sh.capsule(x0 * k, y0 * k, x1 * k, y1 * k, 4), WHITE, ss=2)


def draw_white(cv):
    cv.fill(WHITE)


SPRITES = [
    SpriteArt("coins_icon", 128, 128, draw_coin),
    SpriteArt("keys_icon", 128, 128, draw_key),
    SpriteArt("badge", 240, 240, draw_badge),
    SpriteArt("logo", 400, 400, draw_logo),
    SpriteArt("broken_stick", 200, 200, draw_broken_stick),
    SpriteArt("white", 8, 8, draw_white),
]
