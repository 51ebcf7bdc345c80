#!/usr/bin/env python3
"""Draws the program's icons and writes them as .ico files (32-bit BMP entries, no PNG, so every
Windows version and Wine read them). Pure Python and deterministic: the build runs it and the
resource compiler picks the files up; nothing generated is kept in git.

    make_icons.py OUTPUT_DIR
"""
import math
import os
import struct
import sys

SAMPLES = 4  # supersampling per axis, for smooth edges

# Colours (red, green, blue).
INK = (21, 24, 30)          # the dark body of the program's look
ACCENT = (34, 211, 238)     # cyan
ACCENT2 = (139, 92, 246)    # violet
WHITE = (255, 255, 255)
DARK = (12, 12, 12)         # the macro list's text colour on a selected (white) line


def rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and left <= x <= right and top <= y <= bottom


def ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def render(size, paint):
    """paint(u, v) -> (r, g, b, a) or None for unit coordinates 0..1; returns rows of RGBA, top first."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    u = (px + (sx + 0.5) / SAMPLES) / size
                    v = (py + (sy + 0.5) / SAMPLES) / size
                    c = paint(u, v)
                    if c is not None:
                        a = c[3] / 255.0
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [round(acc[i] / acc[3]) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row.append((rgb[0], rgb[1], rgb[2], round(alpha * 255)))
        rows.append(row)
    return rows


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def app_icon(u, v):
    """A mouse seen from above on a dark rounded tile, with a glowing wheel and a split line."""
    if not rounded_rect(u, v, 0.02, 0.02, 0.98, 0.98, 0.2):
        return None
    colour = INK
    if ellipse(u, v, 0.5, 0.53, 0.27, 0.38):
        inner = ellipse(u, v, 0.5, 0.53, 0.23, 0.34)
        colour = mix(ACCENT, ACCENT2, v) if not inner else (44, 49, 60)
        if inner and abs(u - 0.5) < 0.018 and v < 0.45:
            colour = mix(ACCENT, ACCENT2, v)
        if inner and rounded_rect(u, v, 0.46, 0.24, 0.54, 0.38, 0.04):
            colour = ACCENT
    return colour + (255,)


def arrow(down, colour):
    """A stem and a head pointing down (press) or up (release)."""
    def paint(u, v):
        y = v if down else 1.0 - v
        stem = abs(u - 0.5) <= 0.09 and 0.08 <= y <= 0.62
        head = 0.5 <= y <= 0.92 and abs(u - 0.5) <= (0.92 - y) * 0.9
        return colour + (255,) if stem or head else None
    return paint


def delay(colour):
    """A small clock: a ring with two hands."""
    def paint(u, v):
        r = math.hypot(u - 0.5, v - 0.5)
        ring = 0.33 <= r <= 0.45
        hand = (abs(u - 0.5) <= 0.06 and 0.2 <= v <= 0.5) or (abs(v - 0.5) <= 0.06 and 0.5 <= u <= 0.72)
        return colour + (255,) if ring or hand else None
    return paint


def bmp_entry(rows):
    """One icon image: BITMAPINFOHEADER (double height), bottom-up BGRA pixels, then the AND mask."""
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(pixels) + bytes(mask)


def write_ico(path, paint, sizes):
    images = [bmp_entry(render(s, paint)) for s in sizes]
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for s, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, 'wb') as f:
        f.write(out)


ICONS = {
    'app_large.ico': (app_icon, [48, 32, 16]),
    'app_small.ico': (app_icon, [16, 32]),
    # Lines of the macro event list: white on the grey lines, near-black on the selected white line.
    'event_press.ico': (arrow(True, WHITE), [16]),
    'event_press_selected.ico': (arrow(True, DARK), [16]),
    'event_release.ico': (arrow(False, WHITE), [16]),
    'event_release_selected.ico': (arrow(False, DARK), [16]),
    'event_delay.ico': (delay(WHITE), [16]),
    'event_delay_selected.ico': (delay(DARK), [16]),
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for name, (paint, sizes) in ICONS.items():
        write_ico(os.path.join(out_dir, name), paint, sizes)


if __name__ == '__main__':
    main()
