#!/usr/bin/env python3
"""Draws the uninstaller's pictures: the maker's logo (logo.bmp, 86 x 76, 16 colours) and the
application icon (Uninstall.ico, 32 x 32 and 16 x 16, 16 colours). Run it again after a change
and commit what it writes; the build uses the committed files."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "art"))
from pixels import (write_bmp, write_ico, BLACK, NAVY, TEAL, SILVER, GREY, RED, BLUE, CYAN,  # noqa: E402
                    WHITE)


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


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    write_bmp(here / "logo.bmp", logo())
    write_ico(here / "Uninstall.ico", [icon_pixels(32), icon_pixels(16)])
