"""A minimal PNG writer (8-bit RGBA, no interlace) on zlib and struct alone."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _up_filtered(rgba, width, height):
    """Rows with the "Up" filter (each byte minus the one above): cheap and good on gradients."""
    stride = width * 4
    out = bytearray()
    previous = bytes(stride)
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        out.append(2)
        out += bytes((a - b) & 0xFF for a, b in zip(row, previous))
        previous = row
    return bytes(out)


def write_png(path, width, height, rgba):
    """Writes `rgba` (bytes, top row first, 4 per pixel) to `path`; the same input gives the same file."""
    assert len(rgba) == width * height * 4
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = zlib.compress(_up_filtered(rgba, width, height), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"IDAT", data))
        f.write(_chunk(b"IEND", b""))
