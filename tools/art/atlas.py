"""Packs drawn sprites into one texture and writes it with its JSON description."""

import json

from png import write_png

# Pixels repeated around each sprite, so filtering at its edge never reads a neighbour.
GUTTER = 2
# The texture's height is the least multiple of this that holds every sprite.
HEIGHT_STEP = 8


class Atlas:
    """A texture `width` pixels wide and only as tall as its sprites need: the driver keeps a
    copy of every pixel of it, used or not, for as long as the game runs."""

    def __init__(self, width, max_height=4096):
        self.width, self.max_height = width, max_height
        self.height = 0
        self.rgba = bytearray()
        self.placed = []   # (art, x, y of its top-left corner, top row first)

    def pack(self, arts):
        """Places every sprite in the lowest texture that holds them all, then draws them; the
        description keeps the order given."""
        boxes = [(art.name, art.width + 2 * GUTTER, art.height + 2 * GUTTER) for art in arts]
        for box in boxes:
            if box[1] > self.width:
                raise SystemExit(f"the atlas is too narrow for {box[0]} ({box[1]} x {box[2]})")
        floor = sum(w * h for _, w, h in boxes) // self.width  # not one row can be saved below this
        height = -(-floor // HEIGHT_STEP) * HEIGHT_STEP
        while (spots := _pack_rectangles(boxes, self.width, height)) is None:
            height += HEIGHT_STEP
            if height > self.max_height:
                raise SystemExit(f"the atlas is full: the sprites do not fit {self.width} x {self.max_height}")
        self.height = height
        self.rgba = bytearray(self.width * height * 4)
        for art in arts:
            x, y = spots[art.name]
            self._blit(_with_gutter(art.render(), art.width, art.height), x, y,
                       art.width + 2 * GUTTER, art.height + 2 * GUTTER)
            self.placed.append((art, x + GUTTER, y + GUTTER))

    def write(self, folder, name):
        write_png(folder / f"{name}.png", self.width, self.height, bytes(self.rgba))
        sprites = [self._describe(art, x, y) for art, x, y in self.placed]
        lines = ",\n".join("    " + json.dumps(s) for s in sprites)
        text = (f'{{\n  "texture": "textures/ui/{name}.png",\n  "size": [{self.width}, {self.height}],\n'
                f'  "sprites": [\n{lines}\n  ]\n}}\n')
        (folder / f"{name}.json").write_text(text)

    def _blit(self, rgba, x, y, w, h):
        for row in range(h):
            start = ((y + row) * self.width + x) * 4
            self.rgba[start:start + w * 4] = rgba[row * w * 4:(row + 1) * w * 4]

    def _describe(self, art, x, y):
        # The game counts rows from the bottom of the texture.
        entry = {"name": art.name, "rect": [x, self.height - y - art.height, art.width, art.height]}
        if art.border:
            entry["border"] = list(art.border)
        if art.pivot:
            entry["pivot"] = list(art.pivot)
        return entry


def _pack_rectangles(boxes, width, height):
    """Top-left corners of (name, w, h) boxes in a width x height area, largest first, each in the
    free rectangle it leaves least of (the "maximal rectangles" packer); None when one does not fit."""
    free = [(0, 0, width, height)]  # maximal empty rectangles (x, y, w, h), overlapping
    spots = {}
    for name, w, h in sorted(boxes, key=lambda b: (-b[1] * b[2], b[0])):
        fits = [(fw * fh - w * h, min(fw - w, fh - h), fy, fx) for fx, fy, fw, fh in free if w <= fw and h <= fh]
        if not fits:
            return None
        *_, y, x = min(fits)
        spots[name] = (x, y)
        free = _without(free, (x, y, w, h))
    return spots


def _without(free, used):
    """The maximal free rectangles once `used` is taken out of them."""
    ux, uy, uw, uh = used
    pieces = []
    for fx, fy, fw, fh in free:
        if ux >= fx + fw or ux + uw <= fx or uy >= fy + fh or uy + uh <= fy:
            pieces.append((fx, fy, fw, fh))
            continue
        if ux > fx:
            pieces.append((fx, fy, ux - fx, fh))
        if ux + uw < fx + fw:
            pieces.append((ux + uw, fy, fx + fw - ux - uw, fh))
        if uy > fy:
            pieces.append((fx, fy, fw, uy - fy))
        if uy + uh < fy + fh:
            pieces.append((fx, uy + uh, fw, fy + fh - uy - uh))
    pieces = sorted(set(pieces))
    return [a for a in pieces if not any(b != a and _contains(b, a) for b in pieces)]


def _contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def _with_gutter(rgba, w, h):
    """`rgba` with its edge pixels repeated GUTTER times on every side."""
    out = bytearray()
    rows = [rgba[r * w * 4:(r + 1) * w * 4] for r in range(h)]
    rows = [rows[0]] * GUTTER + rows + [rows[-1]] * GUTTER
    for row in rows:
        out += row[:4] * GUTTER + row + row[-4:] * GUTTER
    return bytes(out)
