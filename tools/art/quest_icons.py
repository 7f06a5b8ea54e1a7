"""Glyphs of the quests: the daily list, the achievements' trophy and the tick of a claimed task,
drawn like the other button glyphs (white with a soft shade)."""

import shapes as sh
from colors import SHADOW, WHITE, hex_color as c, vertical
from frames import INK
from icons import MID, SIZE, glyph
from sprite_art import SpriteArt


def checklist():
    """A clipboard with three lines, the first two ticked."""
    board = sh.subtract(sh.rounded_box(22, 14, 90, 100, 10), sh.rounded_box(30, 28, 82, 92, 4))
    clip = sh.rounded_box(40, 8, 72, 24, 6)
    lines, ticks = [], []
    for k, y in enumerate((44, 62, 80)):
        lines.append(sh.capsule(56, y, 74, y, 3.5))
        if k < 2:
            ticks.append(sh.polyline([(36, y), (41, y + 5), (49, y - 5)], 3.2))
        else:
            ticks.append(sh.circle(42, y, 4))
    return sh.union(board, clip, *lines, *ticks)


def trophy():
    cup = sh.union(sh.subtract(sh.circle(MID, 34, 30), sh.rounded_box(20, -10, 92, 30, 0)),
                   sh.rounded_box(26, 18, 86, 36, 4))
    handles = [sh.arc(26, 38, 13, 5, 1.6, 4.6), sh.arc(86, 38, 13, 5, -1.5, 1.5)]
    stem = sh.rounded_box(MID - 6, 60, MID + 6, 80, 3)
    base = sh.union(sh.rounded_box(34, 80, 78, 90, 4), sh.rounded_box(28, 88, 84, 100, 5))
    return sh.union(cup, *handles, stem, base)


def draw_tick(cv):
    """A green disc with a white tick, for rows whose reward was taken."""
    disc = sh.circle(MID, MID, 48)
    cv.paint(sh.moved(disc, 0, 4), SHADOW, soft=4, alpha=0.3)
    cv.paint(sh.grow(disc, 5), INK, ss=2)
    cv.paint(disc, vertical(8, c("#7BE36A"), 104, c("#2FA84F")), ss=2)
    cv.paint(sh.polyline([(32, 58), (49, 74), (81, 40)], 8), WHITE, ss=2)


def star_mark():
    return sh.star(MID, MID + 2, 44, 20, 5)


SPRITES = [
    SpriteArt("icon_quests", SIZE, SIZE, glyph(checklist())),
    SpriteArt("icon_trophy", SIZE, SIZE, glyph(trophy())),
    SpriteArt("icon_star", SIZE, SIZE, glyph(star_mark())),
    SpriteArt("check_mark", SIZE, SIZE, draw_tick),
]
