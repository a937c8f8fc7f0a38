#!/usr/bin/env python3
"""Draws the class library tests' bitmap: a strip of three 15 x 15 images (red, green, blue
squares on a magenta background, the mask colour), written as an uncompressed 24-bit BMP."""
import struct
import sys

WIDTH, HEIGHT, CELL = 45, 15, 15
COLOURS = [(255, 0, 0), (0, 160, 0), (0, 0, 255)]
MAGENTA = (255, 0, 255)


def pixel(x, y):
    cell, cx = divmod(x, CELL)
    inside = 3 <= cx < CELL - 3 and 3 <= y < HEIGHT - 3
    return COLOURS[cell] if inside else MAGENTA


def main(path):
    row_bytes = (WIDTH * 3 + 3) & ~3
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # bottom-up
        row = b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y) for x in range(WIDTH)))
        rows.append(row + b"\0" * (row_bytes - len(row)))
    image = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(image), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + image)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "strip.bmp")
