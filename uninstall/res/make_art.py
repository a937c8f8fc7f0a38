#!/usr/bin/env python3
"""Draws the uninstaller's pictures: the maker's logo (logo.bmp, 86 x 76, 16 colours) and the
application icon (Uninstall.ico, 32 x 32 and 16 x 16, 16 colours). Run it again after a change
and commit what it writes; the build uses the committed files."""
import math
import struct
from pathlib import Path

# The 16-colour VGA palette (index: R, G, B).
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, NAVY, TEAL, SILVER, GREY, RED, BLUE, CYAN, WHITE = 0, 4, 6, 7, 8, 9, 12, 14, 15


def logo(width=86, height=76):
    """A navy badge with a white H crossed by a cyan line signal, on the dialog's grey."""
    px = [[SILVER] * width for _ in range(height)]
    for y in range(4, height - 4):
        for x in range(4, width - 4):
            corner = min(x - 4, width - 5 - x, y - 4, height - 5 - y)
            px[y][x] = NAVY if corner >= 0 else SILVER
    # rounded corners
    for cy, cx in ((4, 4), (4, width - 5), (height - 5, 4), (height - 5, width - 5)):
        for dy in range(3):
            for dx in range(3 - dy):
                px[cy + (dy if cy == 4 else -dy)][cx + (dx if cx == 4 else -dx)] = SILVER
    # the H
    for y in range(14, 50):
        for x in list(range(22, 32)) + list(range(54, 64)):
            px[y][x] = WHITE
    for y in range(28, 36):
        for x in range(32, 54):
            px[y][x] = WHITE
    # the line signal under it: a square wave
    for x in range(10, width - 10):
        high = ((x - 10) // 8) % 2 == 0
        y = 58 if high else 64
        px[y][x] = px[y + 1][x] = CYAN
        if (x - 10) % 8 == 0:
            for yy in range(58, 66):
                px[yy][x] = CYAN
    # a grey shadow along the right and bottom edges
    for y in range(6, height - 2):
        px[y][width - 4] = GREY
    for x in range(6, width - 3):
        px[height - 4][x] = GREY
    return px


def icon_pixels(size):
    """The badge at icon size with a red cross: the uninstaller."""
    px = [[None] * size for _ in range(size)]  # None: transparent
    s = size / 32
    for y in range(size):
        for x in range(size):
            if 2 * s <= x < 30 * s and 2 * s <= y < 30 * s:
                px[y][x] = NAVY
    def box(x0, y0, x1, y1, c):
        for y in range(int(y0 * s), int(y1 * s)):
            for x in range(int(x0 * s), int(x1 * s)):
                px[y][x] = c
    box(7, 6, 12, 26, WHITE)
    box(20, 6, 25, 26, WHITE)
    box(12, 14, 20, 18, WHITE)
    # red cross in the lower right corner
    for i in range(int(12 * s)):
        for t in range(max(1, int(2 * s))):
            for (x, y) in ((int(18 * s) + i + t, int(18 * s) + i), (int(29 * s) - i + t, int(18 * s) + i)):
                if 0 <= x < size and 0 <= y < size:
                    px[y][x] = RED
    return px


def dib_4bpp(px, with_mask):
    height, width = len(px), len(px[0])
    row_bytes = ((width * 4 + 31) // 32) * 4
    mask_row = ((width + 31) // 32) * 4
    rows = b""
    for y in reversed(range(height)):
        row = bytearray(row_bytes)
        for x in range(width):
            c = px[y][x]
            c = 0 if c is None else c
            row[x // 2] |= c << (4 if x % 2 == 0 else 0)
        rows += bytes(row)
    mask = b""
    if with_mask:
        for y in reversed(range(height)):
            row = bytearray(mask_row)
            for x in range(width):
                if px[y][x] is None:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += bytes(row)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    header_height = height * 2 if with_mask else height
    header = struct.pack("<IiiHHIIiiII", 40, width, header_height, 1, 4, 0, len(rows) + len(mask),
                         0, 0, 16, 0)
    return header + palette + rows + mask


def write_bmp(path, px):
    dib = dib_4bpp(px, False)
    offset = 14 + 40 + 64
    Path(path).write_bytes(b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, offset) + dib)


def write_ico(path, images):
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for px in images:
        dib = dib_4bpp(px, True)
        size = len(px)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(dib), offset)
        blobs += dib
        offset += len(dib)
    Path(path).write_bytes(struct.pack("<HHH", 0, 1, len(images)) + entries + blobs)


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    write_bmp(here / "logo.bmp", logo())
    write_ico(here / "Uninstall.ico", [icon_pixels(32), icon_pixels(16)])
