#!/usr/bin/env python3
"""Plays a winning replay again and again on one data folder and stops the program at random
moments: SIGKILL, and SIGTERM, SIGINT, SIGHUP, SIGQUIT. After every stop each save file must
parse whole (and none be set aside as corrupt), and the wallet must never go down.

  tools/soak/kill_round.py [--program build/release/src/stickstride] [--kills 500] [--signals 200]

Prints one line of figures; exits 1 when a file was unreadable or the wallet went down."""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OTHER_SIGNALS = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT]


def wallet(saves):
    path = os.path.join(saves, "UserInventory.sav")
    if not os.path.exists(path):
        return 0.0
    with open(path, encoding="utf-8") as f:
        return float(json.load(f)["_inventoryItems"].get("coins", 0.0))


def unreadable(saves):
    bad = []
    for name in sorted(os.listdir(saves)) if os.path.isdir(saves) else []:
        path = os.path.join(saves, name)
        if ".corrupt" in name:
            bad.append(name)
        elif name.endswith(".sav"):
            try:
                with open(path, encoding="utf-8") as f:
                    json.load(f)
            except (ValueError, UnicodeDecodeError):
                bad.append(name)
    return bad


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", default=os.path.join(ROOT, "build/release/src/stickstride"))
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--signals", type=int, default=200)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    replay = os.path.join(ROOT, "assets/replays/level1-win.json")
    stops = [signal.SIGKILL] * args.kills + [rng.choice(OTHER_SIGNALS) for _ in range(args.signals)]
    rng.shuffle(stops)

    with tempfile.TemporaryDirectory(prefix="stickstride-soak-") as data:
        saves = os.path.join(data, "Saves")
        command = [args.program, "--headless", "--data-dir", data, "--level", "0", "--replay", replay,
                   "--report", os.devnull]
        # How long one whole run takes here, so the stops fall anywhere in it.
        start = time.monotonic()
        subprocess.run(command, stderr=subprocess.DEVNULL, check=True)
        whole = time.monotonic() - start
        faults, drops, finished, before = 0, 0, 0, wallet(saves)
        statuses = {}
        for sig in stops:
            child = subprocess.Popen(command, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0.0, whole * 1.1))
            child.send_signal(sig)
            status = child.wait()
            finished += 1 if status == 0 else 0
            statuses[status] = statuses.get(status, 0) + 1
            bad = unreadable(saves)
            if bad:
                faults += 1
                print(f"unreadable after {signal.Signals(sig).name}: {bad}", file=sys.stderr)
                break
            now = wallet(saves)
            if now < before:
                drops += 1
                print(f"wallet went down after {signal.Signals(sig).name}: {before} -> {now}", file=sys.stderr)
            before = now
    print(f"seed {args.seed}: {args.kills} SIGKILL and {args.signals} other signals over a {whole:.2f} s run; "
          f"{finished} runs had finished first; exit statuses {dict(sorted(statuses.items()))}; "
          f"unreadable files {faults}; wallet went down {drops} times; final wallet {before:.0f}")
    return 1 if faults or drops else 0


if __name__ == "__main__":
    sys.exit(main())
