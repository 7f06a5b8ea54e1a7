#!/usr/bin/env python3
"""Synthesises the game's sound effects and its music loop as WAV files (mono, 16-bit,
22 050 Hz) into assets/sounds/.

    make_sounds.py [OUT_DIR]      OUT_DIR defaults to the project's assets/sounds/

Standard library only. Every sound starts and ends at silence through a short attack and a
smooth release, so none clicks; each is scaled to its own peak level so that the effects sit
together and the music stays under them. The music is rendered on a circle: whatever rings past
the loop's end is added to its start, so the loop plays on without a seam. The output depends
on nothing but this code (the noise is a fixed linear congruential sequence): two runs write the
same bytes.
"""

import math
import struct
import sys
from pathlib import Path

RATE = 22050
TAU = 2.0 * math.pi


def note(name):
    """Frequency of a note name such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2.0 ** (semis / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def envelope(i, n, attack, release):
    """0..1: a raised-cosine attack of `attack` s, an exponential body, a raised-cosine release
    of `release` s at the end of n samples."""
    t = i / RATE
    a = int(attack * RATE)
    r = int(release * RATE)
    gain = 1.0
    if i < a:
        gain *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    if i >= n - r:
        gain *= 0.5 + 0.5 * math.cos(math.pi * (i - (n - r)) / r)
    return gain


def tone(freq, seconds, decay, harmonics=(1.0,), attack=0.004, release=0.02, glide=0.0):
    """A voice of summed harmonics, decaying by e every `decay` seconds; `glide` bends the
    frequency by that many octaves over the sound."""
    n = int(round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * 2.0 ** (glide * i / n)
        phase += TAU * f / RATE
        v = sum(h * math.sin((k + 1) * phase) for k, h in enumerate(harmonics))
        out.append(v * math.exp(-(i / RATE) / decay) * envelope(i, n, attack, release))
    return out


class Noise:
    """White noise from a fixed linear congruential generator, in -1..1."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def band_noise(seconds, low, high, seed, decay, attack=0.003, release=0.03, sweep=1.0):
    """Noise through a one-pole high-pass at `low` and low-pass at `high` Hz (the low-pass
    moving to high * sweep by the end)."""
    n = int(round(seconds * RATE))
    noise = Noise(seed)
    out = []
    lp = hp_in = hp_out = 0.0
    a_hp = 1.0 / (1.0 + TAU * low / RATE)
    for i in range(n):
        cutoff = high * (1.0 + (sweep - 1.0) * i / n)
        a_lp = 1.0 - math.exp(-TAU * cutoff / RATE)
        x = noise.next()
        lp += a_lp * (x - lp)
        hp_out = a_hp * (hp_out + lp - hp_in)
        hp_in = lp
        out.append(hp_out * math.exp(-(i / RATE) / decay) * envelope(i, n, attack, release))
    return out


def mix(*parts):
    """Sums (offset seconds, samples, gain) parts into one sound."""
    length = max(int(round(at * RATE)) + len(s) for at, s, _ in parts)
    out = [0.0] * length
    for at, samples, gain in parts:
        start = int(round(at * RATE))
        for i, v in enumerate(samples):
            out[start + i] += v * gain
    return out


def normalised(samples, peak_db):
    """Scaled so its loudest sample sits at `peak_db` dB below full scale."""
    peak = max(abs(v) for v in samples) or 1.0
    gain = 10.0 ** (peak_db / 20.0) / peak
    return [v * gain for v in samples]


BELL = (1.0, 0.0, 0.35, 0.0, 0.12)
SOFT = (1.0, 0.25, 0.08)


def press():
    # A short wooden tick: a high partial falling fast, over a soft body.
    return mix((0, tone(1320, 0.06, 0.015, SOFT, attack=0.002, release=0.015, glide=-0.5), 1.0),
               (0, tone(660, 0.07, 0.02, (1.0,), attack=0.002, release=0.02), 0.5))


def pickup():
    # Two rising notes: the stick grows.
    return mix((0.00, tone(note("E5"), 0.12, 0.08, SOFT), 1.0),
               (0.07, tone(note("B5"), 0.20, 0.10, SOFT, release=0.06), 1.0))


def cut():
    # A chop: a bright noise burst closing down, and a low thump under it.
    return mix((0, band_noise(0.16, 900, 6000, seed=7, decay=0.04, sweep=0.25), 1.0),
               (0, tone(150, 0.12, 0.04, (1.0, 0.3), attack=0.002, release=0.04, glide=-0.6), 0.8))


def coin():
    # The classic two-step chime.
    return mix((0.00, tone(note("B5"), 0.07, 0.2, BELL, release=0.01), 0.8),
               (0.06, tone(note("E6"), 0.28, 0.09, BELL, release=0.08), 1.0))


def vault():
    # A rising whoosh for the pole's swing.
    return mix((0, band_noise(0.34, 300, 900, seed=11, decay=0.25, attack=0.05, release=0.12, sweep=3.5), 1.0),
               (0.02, tone(260, 0.30, 0.2, SOFT, attack=0.04, release=0.1, glide=1.2), 0.35))


def count():
    # One bell ping; the game raises its pitch coin after coin.
    return tone(note("C6"), 0.16, 0.06, BELL, attack=0.002, release=0.05)


def victory():
    # A bright major arpeggio ending on a held chord.
    notes = ["C5", "E5", "G5"]
    parts = [(0.11 * k, tone(note(n), 0.35, 0.15, SOFT), 0.8) for k, n in enumerate(notes)]
    for n in ("C6", "G5", "E5"):
        parts.append((0.33, tone(note(n), 0.9, 0.35, SOFT, release=0.3), 0.55))
    return mix(*parts)


def loss():
    # A soft descending figure that sinks and fades.
    parts = [(0.16 * k, tone(note(n), 0.32, 0.2, SOFT, release=0.08), 0.8)
             for k, n in enumerate(["G4", "E4", "C4"])]
    parts.append((0.48, tone(note("B3"), 0.75, 0.35, SOFT, release=0.3, glide=-0.08), 0.8))
    return mix(*parts)


def music():
    """Eight seconds at 120 beats a minute: a soft pad on C, A minor, F and G, and a quiet
    plucked arpeggio over it, rendered on a circle so that the loop has no seam."""
    beat = 0.5
    length = int(round(16 * beat * RATE))
    out = [0.0] * length
    chords = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    pluck_order = [0, 1, 2, 1]

    def add(at, samples, gain):
        start = int(round(at * RATE))
        for i, v in enumerate(samples):
            out[(start + i) % length] += v * gain

    for c, chord in enumerate(chords):
        at = c * 4 * beat
        for name in chord:  # pads overlap the next chord a little and fade in and out slowly
            add(at, tone(note(name), 4 * beat + 0.4, 6.0, (1.0, 0.12), attack=0.35, release=0.6), 0.22)
        for b in range(4):
            name = chord[pluck_order[b]]
            freq = note(name) * 2.0
            add(at + b * beat, tone(freq, 0.45, 0.18, BELL, attack=0.005, release=0.12), 0.18)
            add(at + b * beat + beat / 2, tone(freq * 1.5, 0.3, 0.12, BELL, attack=0.005, release=0.1), 0.08)
    return out


# File name, sound, peak level (dB below full scale). The effects sit near -6 dB, the quick
# UI tick and the repeated count a little lower, the music well under everything.
SOUNDS = [
    ("press.wav", press, -10.0),
    ("pickup.wav", pickup, -7.0),
    ("cut.wav", cut, -7.0),
    ("coin.wav", coin, -8.0),
    ("vault.wav", vault, -8.0),
    ("count.wav", count, -9.0),
    ("victory.wav", victory, -6.0),
    ("loss.wav", loss, -7.0),
    ("music_loop.wav", music, -14.0),
]


def wav_bytes(samples):
    pcm = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0))))) for v in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(pcm))
    return header + pcm


def main(argv):
    out = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[2] / "assets/sounds"
    out.mkdir(parents=True, exist_ok=True)
    for name, make, peak_db in SOUNDS:
        samples = normalised(make(), peak_db)
        (out / name).write_bytes(wav_bytes(samples))
        print(f"{out / name}: {len(samples) / RATE:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
