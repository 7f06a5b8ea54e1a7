"""One picture of the atlas: its name, size, nine-slice border and how it is drawn."""

from dataclasses import dataclass
from typing import Callable, Optional, Tuple

import shapes as sh
from canvas import Canvas
from colors import SHADOW


@dataclass(frozen=True)
class SpriteArt:
    name: str
    width: int
    height: int
    draw: Callable[[Canvas], None]
    border: Optional[Tuple[int, int, int, int]] = None  # left, bottom, right, top (the engine's order)
    pivot: Optional[Tuple[float, float]] = None           # a fraction of the rect from its lower-left corner

    def render(self):
        canvas = Canvas(self.width, self.height)
        self.draw(canvas)
        return canvas.to_bytes()


def drop_shadow(canvas, shape, offset, blur, strength):
    canvas.paint(sh.moved(shape, 0, offset), SHADOW, soft=blur, alpha=strength)


def raised(canvas, outer, outline, depth, ink, lip, face, ss=1):
    """A chunky shape: a dark outline `outline` thick, then a darker lip showing `depth` pixels at
    the bottom, under the face. Returns the face's shape for details laid on it."""
    body = sh.grow(outer, -outline)
    top = sh.intersect(body, sh.moved(body, 0, -depth))
    canvas.paint(outer, ink, ss=ss)
    canvas.paint(body, lip, ss=ss)
    canvas.paint(top, face, ss=ss)
    return top
