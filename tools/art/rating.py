"""The rate-us popup's stars: a gold star for a chosen rating and a hollow one for the rest, and
a heart for the popup's header."""

import shapes as sh
from colors import WHITE, hex_color as c, vertical
from emblems import GOLD, GOLD_INK, GOLD_LIP, GOLD_TOP, sparkle
from sprite_art import SpriteArt, drop_shadow, raised

SIZE = 104  # the atlas has room for no larger; the popup shows them a little larger
MID = SIZE / 2
EMPTY_INK = c("#5B4E86")
EMPTY_LIP = c("#8F84B8")
EMPTY_TOP = c("#DCD6F0")
EMPTY = c("#BDB3DE")


def _star():
    return sh.grow(sh.star(MID, MID + 3, 45, 20, 5), 5)


def draw_star_full(cv):
    star = _star()
    drop_shadow(cv, star, 4, 6, 0.3)
    face = raised(cv, star, 5, 6, GOLD_INK, GOLD_LIP, vertical(14, GOLD_TOP, 86, GOLD), ss=3)
    shine = sh.intersect(face, sh.subtract(sh.circle(MID, MID, 31), sh.circle(MID + 8, MID + 9, 32)))
    cv.paint(shine, WHITE, alpha=0.7, ss=2)
    cv.paint(sparkle(80, 22, 10), WHITE, ss=3)


def draw_star_empty(cv):
    star = _star()
    drop_shadow(cv, star, 4, 6, 0.2)
    raised(cv, star, 5, 6, EMPTY_INK, EMPTY_LIP, vertical(14, EMPTY_TOP, 86, EMPTY), ss=3)


def heart(cx, cy, r):
    lobes = sh.union(sh.circle(cx - r * 0.52, cy - r * 0.2, r * 0.58), sh.circle(cx + r * 0.52, cy - r * 0.2, r * 0.58))
    point = sh.polygon([(cx - r * 1.05, cy + r * 0.02), (cx + r * 1.05, cy + r * 0.02), (cx, cy + r * 1.05)])
    return sh.union(lobes, sh.grow(point, r * 0.04))


def draw_heart(cv):
    shape = heart(50, 46, 38)
    drop_shadow(cv, shape, 4, 6, 0.3)
    face = raised(cv, shape, 5, 6, c("#6E0A2A"), c("#C01E4E"), vertical(8, c("#FF8AA8"), 86, c("#F0325E")), ss=3)
    cv.paint(sh.intersect(face, sh.circle(32, 28, 14)), WHITE, alpha=0.55, ss=2)


SPRITES = [
    SpriteArt("star_full", SIZE, SIZE, draw_star_full),
    SpriteArt("star_empty", SIZE, SIZE, draw_star_empty),
    SpriteArt("heart", 100, 100, draw_heart),
]
