#!/usr/bin/env python3
"""Draws the viewer's pictures: the tool bar's buttons (toolbar.bmp, seven 16 x 15 images), the
application icon (Lumaro.ico, 32 x 32 and 16 x 16) and the About box's picture (about.bmp,
48 x 48), all 16 colours. Run it again after a change and commit what it writes; the build uses
the committed files."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "art"))
from pixels import (Canvas, write_bmp, write_ico, BLACK, MAROON, GREEN, OLIVE, NAVY, TEAL, SILVER, GREY,  # noqa: E402
                    RED, LIME, YELLOW, BLUE, CYAN, WHITE)


def button(draw):
    c = Canvas(16, 15, SILVER)  # light grey: the system's button face
    draw(c)
    return c


def open_folder(c):
    c.box(1, 4, 12, 12, YELLOW)
    c.frame(1, 4, 12, 12, BLACK)
    c.box(2, 3, 5, 3, BLACK)
    c.line(4, 12, 7, 7, BLACK)
    c.line(7, 7, 15, 7, BLACK)
    c.line(15, 7, 12, 12, BLACK)
    c.box(6, 8, 13, 8, OLIVE)
    c.line(10, 1, 13, 1, BLACK)
    c.dot(14, 2, BLACK)
    c.dot(13, 3, BLACK)
    c.dot(15, 3, BLACK)


def save_disk(c):
    c.box(1, 1, 14, 14, NAVY)
    c.box(4, 2, 11, 7, WHITE)
    c.box(4, 10, 11, 14, GREY)
    c.box(9, 11, 10, 13, NAVY)
    c.frame(1, 1, 14, 14, BLACK)


def cut(c):
    c.line(5, 1, 9, 8, BLACK)
    c.line(10, 1, 6, 8, BLACK)
    for ox in (3, 9):
        c.frame(ox, 9, ox + 3, 12, NAVY)


def copy_pages(c):
    for ox, oy in ((1, 1), (6, 5)):
        c.box(ox, oy, ox + 7, oy + 8, WHITE)
        c.frame(ox, oy, ox + 7, oy + 8, BLACK)
        for y in range(oy + 2, oy + 7, 2):
            c.line(ox + 2, y, ox + 5, y, NAVY)


def paste_board(c):
    c.box(1, 2, 10, 13, OLIVE)
    c.frame(1, 2, 10, 13, BLACK)
    c.box(4, 1, 7, 3, GREY)
    c.frame(4, 1, 7, 3, BLACK)
    c.box(7, 6, 14, 14, WHITE)
    c.frame(7, 6, 14, 14, BLACK)
    for y in (8, 10, 12):
        c.line(9, y, 12, y, NAVY)


def printer(c):
    c.box(4, 1, 11, 6, WHITE)
    c.frame(4, 1, 11, 6, BLACK)
    c.box(1, 6, 14, 11, GREY)
    c.frame(1, 6, 14, 11, BLACK)
    c.box(3, 12, 12, 13, BLACK)
    c.dot(12, 8, LIME)


def about(c):
    c.box(3, 1, 12, 13, YELLOW)
    c.frame(3, 1, 12, 13, BLACK)
    for x, y in ((6, 4), (7, 3), (8, 3), (9, 4), (9, 5), (8, 6), (7, 7), (7, 8), (7, 10), (7, 11)):
        c.dot(x, y, NAVY)
        c.dot(x + 1 if (x, y) in ((7, 10), (7, 11)) else x, y, NAVY)


def tool_bar():
    images = [open_folder, save_disk, cut, copy_pages, paste_board, printer, about]
    strip = Canvas(16 * len(images), 15, SILVER)
    for i, draw in enumerate(images):
        strip.paste(button(draw), 16 * i, 0)
    return strip.px


def scope(size, fill):
    """A monitor showing a D-channel trace: a square wave over a teal screen."""
    c = Canvas(size, size, fill)
    s = size / 32
    def S(v):
        return int(round(v * s))
    c.box(S(2), S(3), S(29), S(24), GREY)
    c.frame(S(2), S(3), S(29), S(24), BLACK)
    c.box(S(5), S(6), S(26), S(21), TEAL)
    level, x = S(10), S(6)
    period = max(2, S(5))
    while x <= S(25):
        for dx in range(period):
            if x + dx <= S(25):
                c.dot(x + dx, level, YELLOW)
        nxt = S(17) if level == S(10) else S(10)
        if x + period <= S(25):
            c.line(x + period, level, x + period, nxt, YELLOW)
        level, x = nxt, x + period
    c.box(S(12), S(25), S(19), S(27), GREY)
    c.box(S(8), S(28), S(23), S(29), BLACK)
    return c.px


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    write_bmp(here / "toolbar.bmp", tool_bar())
    write_ico(here / "Lumaro.ico", [scope(32, None), scope(16, None)])
    write_bmp(here / "about.bmp", scope(48, SILVER))
