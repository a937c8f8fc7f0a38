#!/usr/bin/env python3
"""Draws the wizard's pictures and its animation:
- tree.bmp: the tree's state images, three 15 x 15 images (none, adapter, line), 16 colours;
- side-pci-st.bmp, side-pci-u.bmp, side-ondo-st.bmp, side-ondo-u.bmp: the pages' side pictures of
  the four models, 356 x 72, 256 colours;
- status-*-32.bmp: the setup dialog's line-status signs (stop, yield, go, unknown), 32 x 32, and
  status-*-50.bmp: the Diagnostics page's, 50 x 50, 16 colours;
- globe.avi: the pages' animation, a turning globe, 24 frames of 8 bits with a palette
  (uncompressed DIB frames, which every MCI video driver plays), 120 x 122: the pages'
  placeholder of 80 x 75 dialog units in MS Sans Serif 8, so that the frames are not stretched.
Run it again after a change and commit what it writes; the build uses the committed files."""
import math
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "art"))
from pixels import (PALETTE as VGA, Canvas, BLACK, MAROON, GREEN, OLIVE, NAVY, TEAL,  # noqa: E402
                    SILVER, GREY, RED, LIME, YELLOW, CYAN, WHITE)


def ramp(start, end, steps):
    return [tuple(round(a + (b - a) * i / (steps - 1)) for a, b in zip(start, end))
            for i in range(steps)]


# 256-colour palette: VGA, then ramps for the globe and the side pictures' backdrop.
OCEAN, LAND, BACKDROP, GOLD = 16, 48, 80, 144
PALETTE_256 = (VGA + ramp((0, 0, 48), (96, 160, 255), 32) + ramp((16, 40, 0), (150, 220, 90), 32)
               + ramp((0, 0, 96), (0, 128, 160), 64) + ramp((96, 72, 0), (255, 220, 96), 16))
PALETTE_256 += [(0, 0, 0)] * (256 - len(PALETTE_256))


def draw_text(c, x, y, words, colour, scale=1):
    """Writes the words in the small font below; returns the x just after them."""
    for ch in words:
        glyph = FONT[ch]
        for gy, row in enumerate(glyph):
            for gx, bit in enumerate(row):
                if bit == "#":
                    c.box(x + gx * scale, y + gy * scale, x + gx * scale + scale - 1,
                          y + gy * scale + scale - 1, colour)
        x += (len(glyph[0]) + 1) * scale
    return x


def text_width(words, scale=1):
    return sum((len(FONT[ch][0]) + 1) * scale for ch in words) - scale


# A small capital font, 7 rows high, for the words on the pictures.
FONT = {
    " ": ["...", "...", "...", "...", "...", "...", "..."],
    "/": ["....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
}


# --- the tree's state images -----------------------------------------------------------------

def tree_images():
    """Three 15 x 15 images on the tree's white: none, an adapter card, a telephone line."""
    strip = Canvas(45, 15, WHITE)
    # 1: an adapter card, green board with gold fingers and a bracket on the left
    strip.box(15 + 2, 3, 15 + 13, 10, GREEN)
    strip.frame(15 + 2, 3, 15 + 13, 10, BLACK)
    strip.box(15 + 5, 5, 15 + 8, 7, BLACK)
    strip.box(15 + 10, 5, 15 + 11, 6, BLACK)
    for x in range(15 + 4, 15 + 13, 2):
        strip.box(x, 11, x, 12, OLIVE)
    strip.box(15 + 0, 1, 15 + 1, 12, GREY)
    strip.dot(15 + 1, 1, BLACK)
    # 2: a telephone on its line
    o = 30
    strip.box(o + 2, 7, o + 12, 12, MAROON)
    strip.frame(o + 2, 7, o + 12, 12, BLACK)
    strip.box(o + 1, 3, o + 13, 5, MAROON)
    strip.frame(o + 1, 3, o + 13, 5, BLACK)
    strip.box(o + 5, 6, o + 9, 6, BLACK)
    for x in (o + 5, o + 7, o + 9):
        strip.dot(x, 9, WHITE)
        strip.dot(x, 11, WHITE)
    strip.line(o + 12, 13, o + 14, 13, BLACK)
    return strip


# --- the line-status signs ---------------------------------------------------------------------

def polygon_inside(points):
    def inside(x, y):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def scaled(points, k, cx, cy):
    return [(cx + px * k, cy + py * k) for px, py in points]


def octagon(r):
    return [(r * math.cos(math.radians(22.5 + 45 * i)), r * math.sin(math.radians(22.5 + 45 * i)))
            for i in range(8)]


def sign_stop(size):
    c = Canvas(size, size, SILVER)
    m = size / 2
    c.shape(polygon_inside(scaled(octagon(1), m - 0.5, m, m)), BLACK)
    c.shape(polygon_inside(scaled(octagon(1), m - 1.5, m, m)), WHITE)
    c.shape(polygon_inside(scaled(octagon(1), m - 1.5 - size / 16, m, m)), RED)
    word = "STOP"
    # the word, doubled sideways on the larger sign so that it reads bold
    x, y = round(m - text_width(word) / 2), round(m - 3.5)
    for dx in ((0,) if size < 44 else (-1, 0)):
        draw_text(c, x + dx, y, word, WHITE)
    return c


def sign_yield(size):
    c = Canvas(size, size, SILVER)
    top, bottom = size * 0.08, size * 0.94
    tri = [(0.5, top), (size - 0.5, top), (size / 2, bottom)]
    c.shape(polygon_inside(tri), BLACK)
    inner = [(3.5, top + 1.5), (size - 3.5, top + 1.5), (size / 2, bottom - 3.5)]
    c.shape(polygon_inside(inner), RED)
    k = size / 9
    core = [(3.5 + k, top + 1.5 + k * 0.6), (size - 3.5 - k, top + 1.5 + k * 0.6),
            (size / 2, bottom - 3.5 - k * 1.2)]
    c.shape(polygon_inside(core), YELLOW)
    return c


def round_sign(size, fill):
    """A round sign with a black rim on the dialog's grey."""
    c = Canvas(size, size, SILVER)
    m = size / 2
    c.shape(lambda x, y: (x - m) ** 2 + (y - m) ** 2 <= (m - 0.5) ** 2, BLACK)
    c.shape(lambda x, y: (x - m) ** 2 + (y - m) ** 2 <= (m - 1.5) ** 2, fill)
    return c


def sign_go(size):
    c = round_sign(size, GREEN)
    # a white tick
    t = max(2, round(size / 12))
    a, b, e = (size * 0.27, size * 0.52), (size * 0.43, size * 0.68), (size * 0.74, size * 0.33)
    for (x0, y0), (x1, y1) in ((a, b), (b, e)):
        for d in range(t):
            c.line(round(x0), round(y0) + d - t // 2, round(x1), round(y1) + d - t // 2, WHITE)
    return c


def sign_unknown(size):
    c = round_sign(size, NAVY)
    m = size / 2
    glyph = FONT["?"]
    scale = max(1, size // 11)
    gw, gh = len(glyph[0]) * scale, len(glyph) * scale
    x0, y0 = round(m - gw / 2), round(m - gh / 2)
    draw_text(c, x0 + 1, y0 + 1, "?", BLACK, scale)
    draw_text(c, x0, y0, "?", YELLOW, scale)
    return c


# --- the side pictures -------------------------------------------------------------------------

SIDE_W, SIDE_H = 356, 72


def backdrop():
    """The Windows 95 setup banner: a dark blue to teal ramp from left to right."""
    c = Canvas(SIDE_W, SIDE_H, BACKDROP)
    for y in range(SIDE_H):
        for x in range(SIDE_W):
            c.px[y][x] = BACKDROP + min(63, (x * 64) // SIDE_W + ((x + y) & 1 if x % 5 else 0))
    return c


def pci_card(c, ox, oy, jack):
    """A PCI card seen from its component side: board, chips, fingers, bracket and jack."""
    c.box(ox, oy + 6, ox + 92, oy + 46, GREEN)
    c.frame(ox, oy + 6, ox + 92, oy + 46, BLACK)
    for x in range(ox + 12, ox + 86, 3):
        c.box(x, oy + 47, x + 1, oy + 52, GOLD + 12)
    c.box(ox + 40, oy + 47, ox + 42, oy + 52, GREEN)
    c.box(ox + 20, oy + 14, ox + 44, oy + 32, BLACK)
    c.frame(ox + 20, oy + 14, ox + 44, oy + 32, GREY)
    for y in range(oy + 16, oy + 31, 3):
        c.line(ox + 17, y, ox + 19, y, SILVER)
        c.line(ox + 45, y, ox + 47, y, SILVER)
    c.box(ox + 54, oy + 12, ox + 66, oy + 20, BLACK)
    c.box(ox + 54, oy + 26, ox + 66, oy + 34, BLACK)
    c.box(ox + 72, oy + 14, ox + 78, oy + 24, TEAL)
    c.line(ox + 4, oy + 40, ox + 88, oy + 40, OLIVE)
    c.line(ox + 48, oy + 10, ox + 48, oy + 40, OLIVE)
    # the metal bracket on the right and the line jack in it
    c.box(ox + 93, oy, ox + 97, oy + 56, SILVER)
    c.frame(ox + 93, oy, ox + 97, oy + 56, GREY)
    c.box(ox + 86, oy + 22, ox + 95, oy + 34, jack)
    c.frame(ox + 86, oy + 22, ox + 95, oy + 34, BLACK)


def pc_card(c, ox, oy, jack):
    """A PC Card with its label, the connector holes and the line cable's plug."""
    c.box(ox, oy, ox + 84, oy + 54, GREY)
    c.box(ox + 2, oy + 2, ox + 82, oy + 52, SILVER)
    c.frame(ox, oy, ox + 84, oy + 54, BLACK)
    c.box(ox + 10, oy + 8, ox + 74, oy + 40, NAVY)
    c.frame(ox + 10, oy + 8, ox + 74, oy + 40, WHITE)
    draw_text(c, ox + 22, oy + 14, "ONDO", WHITE)
    c.line(ox + 16, oy + 28, ox + 68, oy + 28, CYAN)
    c.line(ox + 16, oy + 32, ox + 54, oy + 32, CYAN)
    for x in range(ox + 4, ox + 82, 4):
        c.dot(x, oy + 49, BLACK)
    # the plug on its cable
    c.box(ox + 85, oy + 20, ox + 92, oy + 34, jack)
    c.frame(ox + 85, oy + 20, ox + 92, oy + 34, BLACK)
    c.line(ox + 93, oy + 27, ox + 104, oy + 27, BLACK)
    c.line(ox + 93, oy + 28, ox + 104, oy + 28, BLACK)


def side_picture(card, name, interface):
    c = backdrop()
    card(c, 8, 8, YELLOW if interface == "S/T" else CYAN)
    x = 126
    draw_text(c, x + 1, 13, "CORVANTA", BLACK, 3)
    draw_text(c, x, 12, "CORVANTA", WHITE, 3)
    draw_text(c, x + 1, 41, name, BLACK, 2)
    draw_text(c, x, 40, name, YELLOW, 2)
    draw_text(c, x, 60, "HALVEX ISDN BASIC RATE", SILVER)
    return c


# --- the globe ---------------------------------------------------------------------------------

# Continents as unions of caps on the sphere: (latitude, longitude, angular radius), degrees.
LAND_CAPS = [
    (48, -100, 22), (60, -115, 14), (35, -90, 14), (20, -100, 9), (67, -45, 10),   # N. America
    (-10, -58, 16), (-30, -64, 10), (5, -70, 8),                                   # S. America
    (50, 15, 13), (60, 35, 14), (45, 80, 26), (60, 100, 20), (30, 105, 16),        # Eurasia
    (20, 78, 10), (35, 45, 9),
    (8, 20, 18), (-15, 25, 14), (20, 5, 12), (-28, 24, 8),                         # Africa
    (-25, 134, 13),                                                                # Australia
]


def is_land(lat, lon):
    for clat, clon, r in LAND_CAPS:
        a, b = math.radians(lat), math.radians(clat)
        d = math.sin(a) * math.sin(b) + math.cos(a) * math.cos(b) * math.cos(math.radians(lon - clon))
        if d >= math.cos(math.radians(r)):
            return True
    return False


GLOBE_WIDTH, GLOBE_HEIGHT, GLOBE_FRAMES = 120, 122, 24


def globe_frame(turn):
    """One frame: the globe turned by `turn` degrees, lit from the upper left."""
    c = Canvas(GLOBE_WIDTH, GLOBE_HEIGHT, SILVER)
    r = min(GLOBE_WIDTH, GLOBE_HEIGHT) / 2 - 4
    mx, my = GLOBE_WIDTH / 2, GLOBE_HEIGHT / 2
    light = (-0.5, -0.55, 0.67)
    for y in range(GLOBE_HEIGHT):
        for x in range(GLOBE_WIDTH):
            nx, ny = (x + 0.5 - mx) / r, (y + 0.5 - my) / r
            d = nx * nx + ny * ny
            if d > 1:
                if d <= (1 + 1.6 / r) ** 2:
                    c.px[y][x] = BLACK
                continue
            nz = math.sqrt(1 - d)
            lat = math.degrees(math.asin(-ny))
            lon = math.degrees(math.atan2(nx, nz)) - turn
            lon = (lon + 180) % 360 - 180
            shade = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
            level = min(31, int(4 + 27 * shade))
            grid = (abs(lat) % 30 < 1.6 or (lon + 180) % 30 < 1.6 / max(0.2, math.cos(math.radians(lat))))
            if is_land(lat, lon):
                c.px[y][x] = LAND + level
            elif grid:
                c.px[y][x] = OCEAN + min(31, level + 6)
            else:
                c.px[y][x] = OCEAN + level
    return c


# --- files -------------------------------------------------------------------------------------

def dib(canvas, bits, palette):
    height, width = canvas.h, canvas.w
    row_bytes = ((width * bits + 31) // 32) * 4
    rows = bytearray()
    for y in reversed(range(height)):
        row = bytearray(row_bytes)
        for x in range(width):
            c = canvas.px[y][x]
            if bits == 4:
                row[x // 2] |= c << (4 if x % 2 == 0 else 0)
            else:
                row[x] = c
        rows += row
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(rows), 0, 0,
                         len(palette), 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    return header, colours, bytes(rows)


def write_bmp(path, canvas, bits=4):
    header, colours, rows = dib(canvas, bits, VGA if bits == 4 else PALETTE_256)
    offset = 14 + len(header) + len(colours)
    Path(path).write_bytes(b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset)
                           + header + colours + rows)


def chunk(tag, data):
    return tag + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def riff_list(kind, tag, data):
    return chunk(kind, tag + data)


def write_avi(path, frames, rate):
    """An uncompressed 8-bit AVI: one video stream of DIB frames sharing one palette, indexed."""
    width, height = frames[0].w, frames[0].h
    header, colours, _ = dib(frames[0], 8, PALETTE_256)
    frame_bytes = len(dib(frames[0], 8, PALETTE_256)[2])
    avih = struct.pack("<IIIIIIIIII4I", 1000000 // rate, frame_bytes * rate, 0, 0x10, len(frames),
                       0, 1, frame_bytes, width, height, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1, rate, 0,
                       len(frames), frame_bytes, 0xFFFFFFFF, 0, 0, 0, width, height)
    strf = header + colours
    hdrl = riff_list(b"LIST", b"hdrl", chunk(b"avih", avih)
                     + riff_list(b"LIST", b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi_data, index, offset = b"", b"", 4
    for f in frames:
        data = dib(f, 8, PALETTE_256)[2]
        index += struct.pack("<4sIII", b"00db", 0x10, offset, len(data))
        movi_data += chunk(b"00db", data)
        offset += 8 + len(data)
    body = hdrl + riff_list(b"LIST", b"movi", movi_data) + chunk(b"idx1", index)
    Path(path).write_bytes(riff_list(b"RIFF", b"AVI ", body))


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    write_bmp(here / "tree.bmp", tree_images())
    for size in (32, 50):
        for name, draw in (("stop", sign_stop), ("yield", sign_yield), ("go", sign_go),
                           ("unknown", sign_unknown)):
            write_bmp(here / f"status-{name}-{size}.bmp", draw(size))
    for file, card, name, interface in (("side-pci-st", pci_card, "PCI 1 S/T", "S/T"),
                                        ("side-pci-u", pci_card, "PCI 1 U", "U"),
                                        ("side-ondo-st", pc_card, "ONDO S/T", "S/T"),
                                        ("side-ondo-u", pc_card, "ONDO U", "U")):
        write_bmp(here / f"{file}.bmp", side_picture(card, name, interface), 8)
    write_avi(here / "globe.avi", [globe_frame(i * 360 / GLOBE_FRAMES) for i in
                                   range(GLOBE_FRAMES)], 8)
