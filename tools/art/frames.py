"""The stretchable pictures: buttons, the card, its ribbon, bars, the counter's pill, toggles."""

import shapes as sh
from colors import WHITE, hex_color as c, vertical
from sprite_art import SpriteArt, drop_shadow, raised

# Each button colour: the light top of the face, the face, the lip below it and the outline.
BUTTON_COLORS = {
    "green": ("#A6F05E", "#55C52F", "#2F9420", "#1B5A12"),
    "orange": ("#FFD060", "#FF9A1A", "#D8650B", "#7A3506"),
    "blue": ("#7FDBFF", "#2F9EF2", "#1A68C6", "#123C7A"),
}
INK = c("#2B2452")


def _button(colors):
    light, face, lip, ink = (c(v) for v in colors)

    def draw(cv):
        outer = sh.rounded_box(6, 4, 194, 160, 44)
        drop_shadow(cv, outer, 6, 10, 0.35)
        top = raised(cv, outer, 6, 14, ink, lip, vertical(12, light, 58, face))
        cv.paint(sh.intersect(top, sh.rounded_box(22, 14, 178, 48, 17)), WHITE, alpha=0.3)
        cv.paint(sh.capsule(28, 36, 38, 24, 5), WHITE, alpha=0.85)
    return draw


def _round_button(cv):
    light, face, lip, ink = (c(v) for v in BUTTON_COLORS["blue"])
    outer = sh.circle(84, 80, 76)
    drop_shadow(cv, outer, 6, 10, 0.35)
    top = raised(cv, outer, 6, 12, ink, lip, vertical(14, light, 120, face))
    cv.paint(sh.intersect(top, sh.rounded_box(38, 16, 130, 60, 22)), WHITE, alpha=0.28)
    cv.paint(sh.capsule(38, 58, 46, 44, 5.5), WHITE, alpha=0.85)


def _toggle(on):
    track_color = c("#55C52F") if on else c("#AEB6CC")
    track_shade = c("#2F9420") if on else c("#7D869F")
    knob_x = 130 if on else 54

    def draw(cv):
        outer = sh.rounded_box(6, 8, 178, 96, 44)
        drop_shadow(cv, outer, 4, 8, 0.3)
        cv.paint(outer, INK)
        inner = sh.grow(outer, -6)
        cv.paint(inner, track_shade)
        cv.paint(sh.intersect(inner, sh.moved(inner, 0, 7)), track_color)
        knob = sh.circle(knob_x, 50, 38)
        drop_shadow(cv, knob, 4, 6, 0.35)
        top = raised(cv, knob, 5, 7, INK, c("#C9D1E6"), WHITE)
    return draw


def _panel(cv):
    outer = sh.rounded_box(20, 14, 188, 190, 52)
    drop_shadow(cv, outer, 10, 24, 0.35)
    raised(cv, outer, 5, 10, c("#4B4F86"), c("#C7D0EE"), WHITE)


def _panel_header(cv):
    band = sh.rounded_box(76, 16, 436, 124, 14)
    tails = [sh.polygon([(12, 56), (100, 56), (100, 152), (12, 152), (42, 104)]),
             sh.polygon([(500, 56), (412, 56), (412, 152), (500, 152), (470, 104)])]
    folds = [sh.polygon([(76, 124), (100, 124), (100, 152)]),
             sh.polygon([(436, 124), (412, 152), (412, 124)])]
    whole = sh.union(band, *tails, *folds)
    drop_shadow(cv, whole, 6, 10, 0.3)
    cv.paint(sh.grow(whole, 6), c("#6E1028"), ss=3)
    for tail in tails:
        cv.paint(tail, vertical(56, c("#E5485F"), 152, c("#C3304A")), ss=3)
    for fold in folds:
        cv.paint(fold, c("#8A1A33"), ss=3)
    cv.paint(band, c("#C22A47"))
    top = sh.intersect(band, sh.moved(band, 0, -10))
    cv.paint(top, vertical(16, c("#FF8597"), 110, c("#F0435F")))
    cv.paint(sh.intersect(top, sh.rounded_box(90, 26, 422, 58, 12)), WHITE, alpha=0.25)


def _bar_back(cv):
    outer = sh.rounded_box(4, 4, 116, 68, 30)
    drop_shadow(cv, outer, 3, 6, 0.25)
    cv.paint(outer, INK)
    inner = sh.grow(outer, -5)
    cv.paint(inner, c("#241E45"))
    cv.paint(sh.intersect(inner, sh.moved(inner, 0, 6)), c("#3F3672"))


def _bar_fill(cv):
    outer = sh.rounded_box(2, 2, 102, 58, 24)
    top = raised(cv, outer, 3, 6, c("#2B7A12"), c("#48A824"), vertical(6, c("#C2F57A"), 26, c("#7ED63A")))
    cv.paint(sh.intersect(top, sh.rounded_box(14, 9, 90, 22, 6.5)), WHITE, alpha=0.45)


def _hud_pill(cv):
    outer = sh.rounded_box(4, 4, 136, 100, 46)
    cv.paint(outer, c("#140F33"), alpha=0.55)
    cv.paint(sh.subtract(outer, sh.grow(outer, -3)), WHITE, alpha=0.14)


SPRITES = [
    *(SpriteArt(f"button_{name}", 200, 172, _button(colors), border=(56, 70, 56, 56))
      for name, colors in BUTTON_COLORS.items()),
    SpriteArt("button_round", 168, 176, _round_button),
    SpriteArt("toggle_on", 184, 108, _toggle(True)),
    SpriteArt("toggle_off", 184, 108, _toggle(False)),
    SpriteArt("panel", 208, 216, _panel, border=(74, 88, 74, 78)),
    SpriteArt("panel_header", 512, 176, _panel_header, border=(112, 0, 112, 0)),
    SpriteArt("bar_back", 120, 76, _bar_back, border=(36, 0, 36, 0)),
    SpriteArt("bar_fill", 104, 60, _bar_fill, border=(28, 0, 28, 0)),
    SpriteArt("hud_pill", 140, 104, _hud_pill, border=(52, 0, 52, 0)),
]
