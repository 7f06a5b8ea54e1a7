#!/usr/bin/env python3
"""Draws the interface's pictures into the sprite atlas assets/textures/ui/Main.png and writes
its description, Main.json, in the form the game's atlas reader takes.

    make_ui_art.py [OUT_DIR]      OUT_DIR defaults to the project's assets/textures/ui/

Every shape is a signed distance with a one-pixel smooth edge (and several samples a pixel where
shapes meet at sharp corners), so edges are anti-aliased at any size the atlas is drawn. The
output depends on nothing but this code: two runs write the same bytes.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # leave no cache folder in the tree
sys.path.insert(0, str(Path(__file__).resolve().parent))

import emblems  # noqa: E402
import frames  # noqa: E402
import icons  # noqa: E402
import rating  # noqa: E402
import quest_icons  # noqa: E402
import shop_icons  # noqa: E402
from atlas import Atlas  # noqa: E402

ATLAS = "Main"


def all_sprites():
    return [*emblems.SPRITES, *frames.SPRITES, *icons.SPRITES, *rating.SPRITES, *quest_icons.SPRITES, *icons.SOUND_SPRITES,
            *shop_icons.SPRITES]


def main(argv):
    out = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[2] / "assets/textures/ui"
    out.mkdir(parents=True, exist_ok=True)
    atlas = Atlas(1024)
    atlas.pack(all_sprites())
    atlas.write(out, ATLAS)
    print(f"{out / ATLAS}.png: {len(atlas.placed)} sprites, {atlas.width} x {atlas.height}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
