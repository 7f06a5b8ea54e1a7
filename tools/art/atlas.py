"""Packs drawn sprites into one texture and writes it with its JSON description."""

import json

from png import write_png

# Pixels repeated around each sprite, so filtering at its edge never reads a neighbour.
GUTTER = 2


class Atlas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rgba = bytearray(width * height * 4)
        self.placed = []   # (art, x, y of its top-left corner, top row first)
        self._shelves = []  # [y, height, next free x]

    def pack(self, arts):
        """Draws every sprite, tallest first, onto the first shelf with room (a new one below when
        none has); the description keeps the order given."""
        for art in sorted(arts, key=lambda a: (-a.height, -a.width, a.name)):
            self._add(art)
        order = {art.name: i for i, art in enumerate(arts)}
        self.placed.sort(key=lambda p: order[p[0].name])

    def _add(self, art):
        w, h = art.width + 2 * GUTTER, art.height + 2 * GUTTER
        x, y = self._place(w, h, art.name)
        self._blit(_with_gutter(art.render(), art.width, art.height), x, y, w, h)
        self.placed.append((art, x + GUTTER, y + GUTTER))

    def write(self, folder, name):
        write_png(folder / f"{name}.png", self.width, self.height, bytes(self.rgba))
        sprites = [self._describe(art, x, y) for art, x, y in self.placed]
        lines = ",\n".join("    " + json.dumps(s) for s in sprites)
        text = (f'{{\n  "texture": "textures/ui/{name}.png",\n  "size": [{self.width}, {self.height}],\n'
                f'  "sprites": [\n{lines}\n  ]\n}}\n')
        (folder / f"{name}.json").write_text(text)

    def _place(self, w, h, name):
        for shelf in self._shelves:
            if h <= shelf[1] and shelf[2] + w <= self.width:
                shelf[2] += w
                return shelf[2] - w, shelf[0]
        y = sum(s[1] for s in self._shelves)
        if y + h > self.height or w > self.width:
            raise SystemExit(f"the atlas is full: no room for {name} ({w} x {h})")
        self._shelves.append([y, h, w])
        return 0, y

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


def _with_gutter(rgba, w, h):
    """`rgba` with its edge pixels repeated GUTTER times on every side."""
    out = bytearray()
    rows = [rgba[r * w * 4:(r + 1) * w * 4] for r in range(h)]
    rows = [rows[0]] * GUTTER + rows + [rows[-1]] * GUTTER
    for row in rows:
        out += row[:4] * GUTTER + row + row[-4:] * GUTTER
    return bytes(out)
