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
        rgba = canvas.to_bytes()
        if self.border:
            self._check_slices(rgba)
        return rgba

    def _check_slices(self, rgba):
        """A sliced image stretches the middle of its sprite, so each middle row must be one
        colour from side to side, and each middle column one colour from top to bottom."""
        left, bottom, right, top = self.border
        w, h = self.width, self.height
        if left + right > w or top + bottom > h:
            raise SystemExit(f"{self.name}: the border {self.border} is wider than the {w} x {h} sprite")
        pixel = lambda x, y: rgba[(y * w + x) * 4:(y * w + x) * 4 + 4]
        for x0, x1, y0, y1, along_x in ((left, w - right, 0, h, True), (0, w, top, h - bottom, False)):
            if x1 - x0 < 1 or y1 - y0 < 1 or (along_x and not (left or right)) or (not along_x and not (top or bottom)):
                continue
            for y in range(y0, y1):
                for x in range(x0, x1):
                    first = pixel(x0, y) if along_x else pixel(x, y0)
                    if max(abs(a - b) for a, b in zip(pixel(x, y), first)) > 1:
                        raise SystemExit(f"{self.name}: the stretched middle is not flat at ({x}, {y}) "
                                         "(pixels from the top-left corner)")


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
