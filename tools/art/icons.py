"""White glyphs for the round buttons, and the hand that shows how to play."""

import math

import shapes as sh
from colors import SHADOW, WHITE, hex_color as c, vertical
from frames import INK
from sprite_art import SpriteArt

SIZE = 112
MID = SIZE / 2


def glyph(shape):
    """Draws `shape` white with a soft shade under it, so it reads on any button colour."""
    def draw(cv):
        cv.paint(sh.moved(shape, 0, 5), SHADOW, soft=3, alpha=0.35, ss=2)
        cv.paint(shape, vertical(20, WHITE, 96, c("#DCE5F5")), ss=2)
    return draw


def gear():
    tooth = sh.rounded_box(MID - 10.5, 9, MID + 10.5, 30, 5)
    teeth = [sh.rotated(tooth, MID, MID, k * 45) for k in range(8)]
    return sh.subtract(sh.union(sh.circle(MID, MID, 34), *teeth), sh.circle(MID, MID, 13))


def envelope():
    body = sh.rounded_box(14, 26, 98, 86, 10)
    flap = sh.polyline([(22, 36), (MID, 62), (90, 36)], 4)
    return sh.subtract(body, flap)


def phone_with_waves():
    phone = sh.subtract(sh.rounded_box(38, 16, 74, 96, 9),
                        sh.union(sh.rounded_box(44, 26, 68, 78, 3), sh.circle(MID, 87, 3.5)))
    waves = []
    for radius, spread in ((30, 0.5), (42, 0.42)):
        waves.append(sh.arc(MID, MID, radius, 3, -spread, spread))
        waves.append(sh.arc(MID, MID, radius, 3, math.pi - spread, math.pi + spread))
    return sh.union(phone, *waves)


def speaker_with_waves():
    box = sh.rounded_box(18, 42, 40, 70, 4)
    cone = sh.grow(sh.polygon([(34, 44), (58, 24), (58, 88), (34, 68)]), 3)
    waves = [sh.arc(58, MID, radius, 4, -0.75, 0.75) for radius in (20, 34)]
    return sh.union(box, cone, *waves)


def circular_arrow():
    r, centre = 30, MID + 2
    start, end = math.radians(-40), math.radians(255)
    ring = sh.arc(MID, centre, r, 6.5, start, end)
    ex, ey = MID + r * math.cos(end), centre + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)   # clockwise along the ring
    nx, ny = math.cos(end), math.sin(end)    # out of the ring
    head = sh.grow(sh.polygon([(ex + nx * 15 - tx * 2, ey + ny * 15 - ty * 2),
                               (ex + tx * 17, ey + ty * 17),
                               (ex - nx * 15 - tx * 2, ey - ny * 15 - ty * 2)]), 2.5)
    return sh.union(ring, head)


def play_triangle():
    return sh.grow(sh.polygon([(42, 30), (84, MID), (42, 82)]), 6)


def hand():
    """A hand pointing up with its index finger, its tip at (92, 22) before the tilt."""
    finger = sh.capsule(92, 42, 92, 118, 19)
    knuckles = [sh.circle(124, 112, 17), sh.circle(151, 120, 15.5), sh.circle(171, 134, 13)]
    palm = sh.rounded_box(72, 108, 178, 198, 34)
    thumb = sh.capsule(80, 164, 48, 132, 17)
    return finger, knuckles, palm, thumb


HAND_TILT = -14
HAND_PIVOT = (100, 130)


def draw_hand(cv):
    finger, knuckles, palm, thumb = hand()
    tilt = lambda s: sh.rotated(s, *HAND_PIVOT, HAND_TILT)
    skin = tilt(sh.union(finger, palm, thumb, *knuckles))
    cuff = tilt(sh.rounded_box(88, 194, 172, 230, 10))
    whole = sh.union(skin, cuff)
    cv.paint(sh.moved(whole, 0, 6), SHADOW, soft=8, alpha=0.3)
    cv.paint(sh.grow(whole, 7), INK, ss=2)
    cv.paint(cuff, vertical(194, c("#7FDBFF"), 230, c("#2F9EF2")), ss=2)
    cv.paint(skin, vertical(40, WHITE, 200, c("#D9E1F2")), ss=2)
    # Where the folded fingers meet each other and the pointing one, and the thumb's fold.
    creases = [sh.capsule(111, 104, 112, 130, 2.6), sh.capsule(137, 105, 139, 124, 2.6),
               sh.capsule(162, 117, 163, 131, 2.4), sh.capsule(78, 144, 88, 154, 2.4)]
    cv.paint(tilt(sh.union(*creases)), INK, ss=2)
    cv.paint(tilt(sh.capsule(84, 56, 84, 84, 4.5)), WHITE, alpha=0.9)


def hand_pivot():
    """The fingertip, as a fraction of the picture from its lower-left corner."""
    a = math.radians(HAND_TILT)
    px, py = 92 - HAND_PIVOT[0], 22 - HAND_PIVOT[1]
    # rotated() turns the picture clockwise by the tilt; a point moves the same way.
    x = HAND_PIVOT[0] + px * math.cos(a) - py * math.sin(a)
    y = HAND_PIVOT[1] + px * math.sin(a) + py * math.cos(a)
    return round(x / 200, 3), round(1 - y / 240, 3)


SPRITES = [
    SpriteArt("icon_settings", SIZE, SIZE, glyph(gear())),
    SpriteArt("icon_mail", SIZE, SIZE, glyph(envelope())),
    SpriteArt("icon_vibration", SIZE, SIZE, glyph(phone_with_waves())),
    SpriteArt("icon_restart", SIZE, SIZE, glyph(circular_arrow())),
    SpriteArt("icon_play", SIZE, SIZE, glyph(play_triangle())),
    SpriteArt("hand_hint", 200, 240, draw_hand, pivot=hand_pivot()),
]

# Added after the first set, so every older sprite keeps its place in the list.
SOUND_SPRITES = [
    SpriteArt("icon_sound", SIZE, SIZE, glyph(speaker_with_waves())),
]
