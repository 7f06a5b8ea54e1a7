#!/usr/bin/env python3
"""Checks every #include "..." under a source tree against the layers of the game.

The layer table is LAYERS below; README.md ("Layers") describes the same table for people, and
the libraries' links in the CMakeLists.txt files follow it. Lowest first: a folder may include
its own headers and those of the folders its row lists, nothing else (a folder it lists does not
lend it what that folder may include). A file in a folder the table does not name is an error, so
a new folder gets its row. Includes in angle brackets are libraries and are not checked.

    check_layers.py [SRC_DIR]      SRC_DIR defaults to the project's src/

Prints "path:LINE: <folder> may not include <other folder> (<rule>)" for every broken rule and
exits with status 1 if there is one.
"""

import os
import re
import sys
from pathlib import Path, PurePosixPath


def engine(*names):
    return [f"engine/{n}" for n in names]


def shared(*names):
    return [f"shared/{n}" for n in names]


ENGINE = engine("core", "scene", "tween", "anim", "di", "physics", "data", "platform", "net", "input",
                "ui", "render", "window", "audio")
# The SDL audio back end is no part of ENGINE: only the window run may include it.
AUDIO_DEVICE = "engine/audio/sdl"
SHARED = shared("save", "profile", "common", "input", "shop", "quest", "rateus")
GAME_BELOW_SESSION = ["game/track", "game/player", "game/scales"]
GAME = GAME_BELOW_SESSION + ["game/session"]
# The remote configuration sits below the other services, which read it (ads, the version check).
SERVICES_ON_CONFIG = ["services/ads", "services/analytics"]
SERVICES = SERVICES_ON_CONFIG + ["services/remote_config"]
UI = ["ui/widgets", "ui/windows", "ui/screens"]
APP_BELOW_COMPOSITION = ["app/support", "app/lifecycle", "app/scenes"]
APP = ["app/cli"] + APP_BELOW_COMPOSITION + ["app/composition", "app/run", "app/headless",
                                             "app/windowed", "app/program"]
BELOW_APP = ENGINE + SHARED + ["visual"] + UI + GAME + ["game/sound"] + SERVICES
BELOW_RUN = BELOW_APP + APP_BELOW_COMPOSITION  # what app/composition may include

# Layers lowest first; the folders of one layer are peers. Each row: (folder, what it may include).
LAYERS = [
    # The engine, in the build order of src/engine/CMakeLists.txt: each module includes the
    # lower modules it links, and nothing of the game.
    [("engine/core", [])],
    [("engine/scene", engine("core"))],
    [("engine/tween", engine("core", "scene"))],
    [("engine/anim", engine("core", "scene"))],
    [("engine/di", engine("core", "scene"))],
    [("engine/physics", engine("core", "scene"))],
    [("engine/data", engine("core", "scene", "anim", "di", "physics"))],
    [("engine/platform", engine("core", "data"))],
    [("engine/net", engine("core"))],
    [("engine/input", engine("core", "scene", "data"))],
    [("engine/ui", engine("core", "scene", "data", "input"))],
    [("engine/render", engine("core", "scene", "data", "input", "ui"))],
    [("engine/window", engine("core", "scene", "input", "render"))],
    [("engine/audio", engine("core"))],
    [(AUDIO_DEVICE, engine("core", "audio"))],
    # The shared module: each folder sits on the engine and the shared folders before it.
    [("shared/save", ENGINE)],
    [("shared/profile", ENGINE + shared("save"))],
    [("shared/common", ENGINE + shared("save", "profile"))],
    [("shared/input", ENGINE + shared("save", "profile", "common"))],
    [("shared/shop", ENGINE + shared("save", "profile", "common", "input"))],
    [("shared/quest", ENGINE + shared("save", "profile", "common", "input", "shop"))],
    [("shared/rateus", ENGINE + shared("save", "profile", "common", "input", "shop", "quest"))],
    [("visual", ENGINE)],
    [("ui/widgets", ENGINE + SHARED)],
    [("game/track", ENGINE + SHARED + ["ui/widgets"])],
    [("game/player", ENGINE + SHARED + ["ui/widgets", "game/track"]),
     ("game/scales", ENGINE + SHARED + ["ui/widgets", "game/track"])],
    [("game/session", ENGINE + SHARED + ["ui/widgets"] + GAME_BELOW_SESSION)],
    # The game's sounds listen to the session, the character and the scales.
    [("game/sound", ENGINE + SHARED + ["ui/widgets"] + GAME)],
    # The remote configuration needs nothing of the game.
    [("services/remote_config", ENGINE + SHARED)],
    # Windows and services sit on the whole game; services never see the UI. Analytics comes
    # first: the ads service reports its shows to it.
    [("services/analytics", ENGINE + SHARED + GAME + ["services/remote_config"])],
    [("ui/windows", ENGINE + SHARED + ["ui/widgets"] + GAME),
     ("services/ads", ENGINE + SHARED + GAME + ["services/remote_config", "services/analytics"])],
    # The version check and the support mail, which the screens use.
    [("app/support", ENGINE + SHARED + GAME + SERVICES)],
    [("ui/screens", ENGINE + SHARED + ["ui/widgets", "ui/windows"] + GAME + ["game/sound"] + SERVICES + ["app/support"])],
    [("app/cli", engine("core")),
     ("app/lifecycle", BELOW_APP + ["app/support"]),
     ("app/scenes", BELOW_APP + ["app/support"])],
    [("app/composition", BELOW_RUN)],
    [("app/run", BELOW_RUN + ["app/composition"])],
    [("app/headless", BELOW_RUN + ["app/composition", "app/run", "app/cli"]),
     ("app/windowed", BELOW_RUN + [AUDIO_DEVICE, "app/composition", "app/run", "app/cli"])],
    # What both programs share; the window run is not in it, so the light program links no window.
    [("app/program", BELOW_RUN + ["app/composition", "app/run", "app/cli", "app/headless"])],
    [("main.cpp", ENGINE + APP), ("window_main.cpp", ENGINE + APP)],
]

GROUPS = {"engine/*": ENGINE, "shared/*": SHARED, "game/*": GAME, "services/*": SERVICES}
SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

LEVEL = {folder: level for level, rows in enumerate(LAYERS) for folder, _ in rows}
ALLOWED = {folder: set(allowed) for rows in LAYERS for folder, allowed in rows}


def check_table():
    """The table itself: every listed folder has a row and lies below the row that lists it."""
    for folder, allowed in ALLOWED.items():
        for other in allowed:
            if other not in LEVEL:
                raise SystemExit(f"check_layers: {folder} lists {other}, which has no row")
            if LEVEL[other] >= LEVEL[folder]:
                raise SystemExit(f"check_layers: {folder} lists {other}, which is not below it")


def folder_of(path):
    """The table folder holding a path relative to the source root (a sub-folder belongs to its
    parent's row), or None."""
    parts = PurePosixPath(path).parts
    for n in range(len(parts), 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in LEVEL:
            return candidate
    return None


def describe(folders):
    """A row's list, with whole groups written as engine/*, shared/*, ..."""
    rest = set(folders)
    names = []
    for group, members in GROUPS.items():
        if set(members) <= rest:
            rest -= set(members)
            names.append(group)
    names += sorted(rest, key=lambda f: (LEVEL[f], f))
    return ", ".join(names) if names else "nothing"


def rule(folder, other):
    """Why `folder` may not include `other`, for the message's parentheses."""
    if other not in LEVEL:
        return f"{other} is not in the layer table"
    if folder.startswith("engine/") and not other.startswith("engine/"):
        return "engine code never includes the game"
    if LEVEL[other] > LEVEL[folder]:
        return f"{other} is above {folder}"
    if LEVEL[other] == LEVEL[folder]:
        return f"{other} is a peer of {folder}"
    return f"{folder} may include only {describe(ALLOWED[folder])}"


def included_path(root, source, name):
    """The included file's path relative to root: next to the including file when it is there
    (or the name starts with ./ or ../), otherwise from root, as the include paths resolve it."""
    beside = source.parent / name
    if name.startswith(("./", "../")) or beside.exists():
        return PurePosixPath(os.path.relpath(os.path.normpath(beside), root))
    return PurePosixPath(os.path.normpath(name))


def include_problems(root, source, folder):
    problems = []
    with open(source, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = included_path(root, source, match.group(1))
            other = folder_of(target) or str(target.parent if target.parent.name else target)
            if other != folder and other not in ALLOWED[folder]:
                why = rule(folder, other)
                problems.append((number, f"{folder} may not include {other} ({why})"))
    return problems


def sources(root):
    for directory, subdirs, files in os.walk(root):
        subdirs.sort()
        for name in sorted(files):
            if Path(name).suffix in SOURCE_SUFFIXES:
                yield Path(directory) / name


def check(root):
    """Every problem under root as (display path, line, message), in path order."""
    problems = []
    unknown = set()
    for source in sources(root):
        relative = PurePosixPath(source.relative_to(root).as_posix())
        folder = folder_of(relative)
        display = os.path.relpath(source)
        if folder is None:
            missing = str(relative.parent) if relative.parent.name else str(relative)
            if missing not in unknown:
                unknown.add(missing)
                problems.append((display, 1, f"{missing} is not in the layer table "
                                 f"(give it a row in tools/check_layers/check_layers.py)"))
            continue
        problems += [(display, n, text) for n, text in include_problems(root, source, folder)]
    return problems


def main(argv):
    check_table()
    default = Path(__file__).resolve().parents[2] / "src"
    root = Path(argv[1]) if len(argv) > 1 else default
    if len(argv) > 2 or not root.is_dir():
        print("usage: check_layers.py [SRC_DIR]", file=sys.stderr)
        return 2
    problems = check(root)
    for display, number, text in problems:
        print(f"{display}:{number}: {text}")
    if problems:
        print(f"check_layers: {len(problems)} broken layer rule(s) under {root}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
