#!/usr/bin/env python3
"""Windowed memory: the game's window program playing a level replay against the floor a GL driver
sets (bench_triangle_baseline: one triangle in an SDL2 + OpenGL 3.3 window), both under one Xvfb.

For each: the peak resident memory (VmHWM: the kernel's own peak, read when it exits), the peak
of its resident anonymous memory (RssAnon, from /proc/PID/status), and the peak of its own memory:
the anonymous pages of mappings that no file backs (heap, stacks, the driver's buffers), which
leaves out the shared libraries' pages that relocation made private (RssAnon counts those: a GL
driver's relocated tables are megabytes). Sampled every 20 ms while it runs; then the game's
figures less the baseline's. Targets: the game's own memory at most 30 MB, its peak at most the
baseline's + 20 MB; the status is 1 when one is missed.

    bench/window_memory/window_memory.py [BUILD_DIR] [--level N] [--replay FILE]
                                         [--before PROGRAM [--before-assets DIR]]
                                         (default build/release, level 0 and its winning replay)
It starts Xvfb itself (xvfb-run -a -s '-screen 0 1280x1400x24'). --before also plays the replay
with another window program (a copy kept from an earlier build, with the assets folder it read
then), so that a change is measured against what it replaced on the same driver, in the same run.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCREEN = "-screen 0 1280x1400x24"
OWN_TARGET_MB = 30.0
PEAK_OVER_BASELINE_TARGET_MB = 20.0


def status_kb(pid, key):
    """A kB field of /proc/PID/status, or None once the process is gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except (FileNotFoundError, ProcessLookupError):
        return None
    return None


def own_kb(pid):
    """Anonymous kB of the mappings that no file backs (/proc/PID/smaps), or None once it is gone."""
    total, file_backed = 0, False
    try:
        with open(f"/proc/{pid}/smaps") as smaps:
            for line in smaps:
                head = line.split()
                if "-" in head[0] and not head[0].endswith(":"):  # a mapping's first line
                    file_backed = len(head) >= 6 and head[5].startswith("/")
                elif head[0] == "Anonymous:" and not file_backed:
                    total += int(head[1])
    except (FileNotFoundError, ProcessLookupError):
        return None
    return total


def measure(name, argv, env):
    """Runs argv to its end; its peaks in MB and its exit status."""
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    peak_anon = peak_hwm = peak_own = 0
    while True:
        waited, status, usage = os.wait4(process.pid, os.WNOHANG)
        if waited == process.pid:
            break
        anon, hwm = status_kb(process.pid, "RssAnon"), status_kb(process.pid, "VmHWM")
        peak_anon = max(peak_anon, anon or 0)
        peak_hwm = max(peak_hwm, hwm or 0)
        peak_own = max(peak_own, own_kb(process.pid) or 0)
        time.sleep(0.02)
    process.returncode = os.waitstatus_to_exitcode(status)
    errors = process.stderr.read().decode(errors="replace")
    if process.returncode != 0:
        print(f"window_memory: {name} ended with status {process.returncode}:\n{errors}", file=sys.stderr)
    # The kernel's own peak (ru_maxrss, kB) is exact; a sample may miss the last rise.
    return {"peak": max(peak_hwm, usage.ru_maxrss) / 1024.0, "anon": peak_anon / 1024.0, "own": peak_own / 1024.0,
            "status": process.returncode}


def print_difference(label, a, b):
    print(f"{label:<20} {a['peak'] - b['peak']:>+11.1f} MB {a['anon'] - b['anon']:>+11.1f} MB {a['own'] - b['own']:>+11.1f} MB")


def inside(args):
    build = Path(args.build).resolve()
    replay = Path(args.replay or ROOT / "assets" / "replays" / f"level{args.level + 1}-win.json")
    runs = [("baseline", [str(build / "bench" / "window_memory" / "bench_triangle_baseline"), str(args.frames)], {})]
    if args.before:
        assets = {"STICKSTRIDE_ASSETS": str(Path(args.before_assets).resolve())} if args.before_assets else {}
        runs.append(("before", [str(Path(args.before).resolve())], assets))
    runs.append(("stickstride-window", [str(build / "src" / "stickstride-window")], {}))
    results = {}
    for name, argv, extra in runs:
        saves = tempfile.mkdtemp(prefix="stickstride-window-memory-")
        if name != "baseline":  # a window program: the replay, with a data folder of its own
            argv += ["--level", str(args.level), "--replay", str(replay), "--data-dir", saves, "--report", os.devnull]
        try:
            results[name] = measure(name, argv, {**os.environ, **extra})
        finally:
            shutil.rmtree(saves, ignore_errors=True)
    base, game = results["baseline"], results["stickstride-window"]
    print(f"{'program':<20} {'peak (VmHWM)':>14} {'RssAnon peak':>14} {'own peak':>14}")
    for name, r in results.items():
        print(f"{name:<20} {r['peak']:>11.1f} MB {r['anon']:>11.1f} MB {r['own']:>11.1f} MB")
    print_difference("difference", game, base)
    if "before" in results:
        print_difference("before - baseline", results["before"], base)
        print_difference("change", game, results["before"])
    met = game["own"] <= OWN_TARGET_MB and game["peak"] <= base["peak"] + PEAK_OVER_BASELINE_TARGET_MB
    print(f"targets: own <= {OWN_TARGET_MB:.0f} MB, peak <= baseline + {PEAK_OVER_BASELINE_TARGET_MB:.0f} MB: "
          f"{'met' if met else 'MISSED'}")
    return 0 if met and base["status"] == 0 and game["status"] == 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=str(ROOT / "build" / "release"))
    parser.add_argument("--level", type=int, default=0, help="the level to play (0 is the first)")
    parser.add_argument("--replay", help="the replay to play (default: the level's winning one)")
    parser.add_argument("--frames", type=int, default=600, help="frames the baseline draws")
    parser.add_argument("--before", help="another window program to measure in the same run (an earlier build)")
    parser.add_argument("--before-assets", help="the assets folder the --before program reads")
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)  # already under Xvfb
    args = parser.parse_args()
    if args.inside:
        return inside(args)
    command = ["xvfb-run", "-a", "-s", SCREEN, sys.executable, __file__, "--inside", args.build,
               "--level", str(args.level), "--frames", str(args.frames)]
    if args.replay:
        command += ["--replay", args.replay]
    if args.before:
        command += ["--before", args.before] + (["--before-assets", args.before_assets] if args.before_assets else [])
    return subprocess.call(command)


if __name__ == "__main__":
    sys.exit(main())
