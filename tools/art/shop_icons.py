"""Pictures of the shop: its button glyph, the cells (tile, selection ring, padlock), the
advertisement glyph, the page dots, and an icon for every look the shop sells (a runner in the
look's colours, a stick in its colour and thickness). Coordinates grow downwards."""

import shapes as sh
from colors import SHADOW, WHITE, hex_color as c, mix, vertical
from frames import INK
from icons import MID, SIZE, glyph
from sprite_art import SpriteArt, drop_shadow, raised

CELL = 160


def bag():
    """A shopping bag with two handles."""
    body = sh.rounded_box(20, 40, 92, 100, 10)
    handle = sh.arc(MID, 40, 20, 5, 3.2, 6.2)
    notch = sh.union(sh.circle(40, 52, 4.5), sh.circle(72, 52, 4.5))
    return sh.subtract(sh.union(body, handle), notch)


def back_arrow():
    """An arrow pointing left: back to the screen below."""
    head = sh.polygon([(16, MID), (52, 24), (52, 88)])
    shaft = sh.rounded_box(44, MID - 12, 96, MID + 12, 8)
    return sh.union(head, shaft)


def tv_play():
    """A screen with a play mark: a rewarded advertisement."""
    screen = sh.subtract(sh.rounded_box(12, 24, 100, 88, 12), sh.rounded_box(22, 34, 90, 78, 6))
    play = sh.polygon([(48, 42), (48, 70), (72, 56)])
    feet = sh.union(sh.capsule(36, 94, 44, 100, 3), sh.capsule(76, 94, 68, 100, 3))
    return sh.union(screen, play, feet)


def draw_cell(cv):
    outer = sh.rounded_box(6, 4, 154, 150, 30)
    drop_shadow(cv, outer, 5, 8, 0.3)
    raised(cv, outer, 5, 9, c("#4B4F86"), c("#B7C2E6"), vertical(10, WHITE, 140, c("#E4EAF9")))


def draw_frame(cv):
    ring = sh.subtract(sh.rounded_box(2, 2, 158, 158, 34), sh.rounded_box(12, 12, 148, 148, 26))
    cv.paint(ring, vertical(0, c("#FFE46B"), 160, c("#FF9A1A")), ss=2)


def draw_lock(cv):
    shackle = sh.arc(32, 30, 15, 6, 3.14, 6.28)
    body = sh.rounded_box(10, 28, 54, 60, 8)
    keyhole = sh.union(sh.circle(32, 40, 5), sh.rounded_box(29.5, 40, 34.5, 52, 2))
    shape = sh.subtract(sh.union(shackle, body), keyhole)
    cv.paint(sh.moved(shape, 0, 3), SHADOW, soft=3, alpha=0.35, ss=2)
    cv.paint(sh.grow(shape, 3), INK, ss=2)
    cv.paint(shape, vertical(10, c("#FFE46B"), 60, c("#E0A21A")), ss=2)


def draw_dot(cv):
    cv.paint(sh.circle(16, 16, 14), WHITE, ss=2)


def runner_icon(body, skin="#F2C39B"):
    """A runner standing with its stick, in the look's colours."""
    def draw(cv):
        dark = mix(c(body), (0, 0, 0, 1), 0.35)
        figure = sh.union(sh.capsule(56, 66, 56, 100, 16), sh.capsule(46, 100, 44, 126, 7), sh.capsule(66, 100, 68, 126, 7))
        head = sh.circle(56, 40, 17)
        stick = sh.capsule(14, 78, 98, 78, 4.5)
        cv.paint(sh.moved(sh.union(figure, head), 0, 5), SHADOW, soft=5, alpha=0.25)
        cv.paint(sh.grow(figure, 4), INK, ss=2)
        cv.paint(sh.grow(head, 4), INK, ss=2)
        cv.paint(figure, vertical(50, c(body), 126, dark), ss=2)
        cv.paint(head, vertical(22, c(skin), 58, mix(c(skin), (0, 0, 0, 1), 0.15)), ss=2)
        cv.paint(sh.grow(stick, 3), INK, ss=2)
        cv.paint(stick, c("#C8863C"), ss=2)
        cv.paint(sh.capsule(46, 60, 50, 54, 3), WHITE, alpha=0.6, ss=2)
    return draw


def stick_icon(color, thickness):
    """A stick across the tile, in the look's colour and thickness."""
    def draw(cv):
        stick = sh.capsule(24, 112, 112, 24, thickness)
        cv.paint(sh.moved(stick, 0, 5), SHADOW, soft=5, alpha=0.25)
        cv.paint(sh.grow(stick, 4), INK, ss=2)
        cv.paint(stick, vertical(24, c(color), 112, mix(c(color), (0, 0, 0, 1), 0.35)), ss=2)
        cv.paint(sh.capsule(36, 96, 92, 40, max(thickness * 0.3, 1.5)), WHITE, alpha=0.45, ss=2)
    return draw


# The looks the shop sells (their icons; the designer data names them).
RUNNER_LOOKS = [("runner_blue", "#3D8BFF"), ("runner_red", "#FF4D5E"), ("runner_green", "#3CC46A"),
                ("runner_orange", "#FF9A1A"), ("runner_purple", "#9B5CFF"), ("runner_black", "#3A3A4A"),
                ("runner_pink", "#FF7BC8"), ("runner_gold", "#FFC928"), ("runner_silver", "#C9D1E6"),
                ("runner_ghost", "#E9F4FF"), ("runner_neon", "#7CFF4F")]
STICK_LOOKS = [("stick_wood", "#C8863C", 8), ("stick_steel", "#9AA7BC", 6), ("stick_candy", "#FF5A8A", 10),
               ("stick_neon", "#4FF0FF", 7), ("stick_gold", "#FFC928", 12)]

SPRITES = [
    SpriteArt("icon_shop", SIZE, SIZE, glyph(bag())),
    SpriteArt("icon_ad", SIZE, SIZE, glyph(tv_play())),
    SpriteArt("icon_back", SIZE, SIZE, glyph(back_arrow())),
    SpriteArt("shop_cell", CELL, CELL, draw_cell),
    SpriteArt("shop_cell_frame", CELL, CELL, draw_frame),
    SpriteArt("shop_lock", 64, 64, draw_lock),
    SpriteArt("page_dot", 32, 32, draw_dot),
    *[SpriteArt(f"look_{name}", 112, 136, runner_icon(color)) for name, color in RUNNER_LOOKS],
    *[SpriteArt(f"look_{name}", 136, 136, stick_icon(color, t)) for name, color, t in STICK_LOOKS],
]
