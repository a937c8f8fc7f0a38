"""Pixel drawing for the programs' picture generators (their res/make_art.py): the 16-colour VGA
palette with its colours' names, a canvas of palette indexes with the few shapes they draw, and
the writers of 16-colour bitmaps and icons from rows of palette indexes (None: transparent)."""
import struct
from pathlib import Path

# The 16-colour VGA palette (index: R, G, B).
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GREY = range(9)
RED, LIME, YELLOW, BLUE, FUCHSIA, CYAN, WHITE = range(9, 16)


class Canvas:
    def __init__(self, width, height, fill):
        self.w, self.h = width, height
        self.px = [[fill] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def box(self, x0, y0, x1, y1, c):
        """Filled, both corners inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.dot(x, y0, c)
            self.dot(x, y1, c)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, c)
            self.dot(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                self.dot(ox + x, oy + y, other.px[y][x])

    def shape(self, inside, c):
        """Every pixel whose centre the predicate takes, in pixel-centre coordinates."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = c


def write_dib(px, with_mask):
    height, width = len(px), len(px[0])
    row_bytes = ((width * 4 + 31) // 32) * 4
    mask_row = ((width + 31) // 32) * 4
    rows = b""
    for y in reversed(range(height)):
        row = bytearray(row_bytes)
        for x in range(width):
            c = px[y][x]
            row[x // 2] |= (0 if c is None else c) << (4 if x % 2 == 0 else 0)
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
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2 if with_mask else height, 1, 4, 0,
                         len(rows) + len(mask), 0, 0, 16, 0)
    return header + palette + rows + mask


def write_bmp(path, px):
    dib = write_dib(px, False)
    Path(path).write_bytes(b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, 14 + 40 + 64) + dib)


def write_ico(path, images):
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for px in images:
        dib = write_dib(px, True)
        size = len(px)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(dib), offset)
        blobs += dib
        offset += len(dib)
    Path(path).write_bytes(struct.pack("<HHH", 0, 1, len(images)) + entries + blobs)
