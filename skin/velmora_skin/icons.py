"""Small line icons, drawn as vectors in a box so they stay sharp at any size."""
import math

from PIL import Image, ImageDraw

from . import look


def _layer(box):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    scale = 8 if max(w, h) <= 24 else 4
    lay = look.Layer((w, h), scale)
    return lay, w, h


def _done(img, lay, box):
    look.overlay(img, lay.result(), (box[0], box[1]))


def _stroke(lay, pts, color, width, w, h):
    k = lay.scale
    lay.draw.line([(x * w * k, y * h * k) for x, y in pts], fill=look._rgba(color),
                  width=max(1, round(width * k)), joint="curve")
    for x, y in (pts[0], pts[-1]):
        r = width * k / 2
        cx, cy = x * w * k, y * h * k
        lay.draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=look._rgba(color))


def _arc(lay, cx, cy, r, start, end, color, width, w, h, steps=40):
    pts = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    _stroke(lay, pts, color, width, w, h)
    return pts


def _fill(lay, pts, color, w, h):
    k = lay.scale
    lay.draw.polygon([(x * w * k, y * h * k) for x, y in pts], fill=look._rgba(color))


def refresh(img, box, color, width=1.3):
    """A circular arrow: restore or clear."""
    lay, w, h = _layer(box)
    _arc(lay, 0.5, 0.5, 0.34, -60, 230, color, width, w, h)
    a = math.radians(-60)
    tip = (0.5 + 0.34 * math.cos(a), 0.5 + 0.34 * math.sin(a))
    _fill(lay, [(tip[0] + 0.20, tip[1] - 0.02), (tip[0] - 0.10, tip[1] - 0.16), (tip[0] - 0.02, tip[1] + 0.18)],
          color, w, h)
    _done(img, lay, box)


def cross(img, box, color, width=1.4, inset=0.28):
    lay, w, h = _layer(box)
    _stroke(lay, [(inset, inset), (1 - inset, 1 - inset)], color, width, w, h)
    _stroke(lay, [(1 - inset, inset), (inset, 1 - inset)], color, width, w, h)
    _done(img, lay, box)


def check(img, box, color, width=1.5):
    lay, w, h = _layer(box)
    _stroke(lay, [(0.2, 0.52), (0.42, 0.74), (0.8, 0.28)], color, width, w, h)
    _done(img, lay, box)


def minus(img, box, color, width=1.4, inset=0.28):
    lay, w, h = _layer(box)
    _stroke(lay, [(inset, 0.5), (1 - inset, 0.5)], color, width, w, h)
    _done(img, lay, box)


def plus(img, box, color, width=1.4, inset=0.28):
    lay, w, h = _layer(box)
    _stroke(lay, [(inset, 0.5), (1 - inset, 0.5)], color, width, w, h)
    _stroke(lay, [(0.5, inset), (0.5, 1 - inset)], color, width, w, h)
    _done(img, lay, box)


def chevron(img, box, color, direction="down", width=1.4):
    lay, w, h = _layer(box)
    pts = {"down": [(0.25, 0.38), (0.5, 0.62), (0.75, 0.38)],
           "up": [(0.25, 0.62), (0.5, 0.38), (0.75, 0.62)],
           "right": [(0.40, 0.25), (0.62, 0.5), (0.40, 0.75)],
           "left": [(0.60, 0.25), (0.38, 0.5), (0.60, 0.75)]}[direction]
    _stroke(lay, pts, color, width, w, h)
    _done(img, lay, box)


def triangle(img, box, color, direction="left"):
    lay, w, h = _layer(box)
    pts = {"left": [(0.68, 0.22), (0.30, 0.5), (0.68, 0.78)],
           "right": [(0.32, 0.22), (0.70, 0.5), (0.32, 0.78)],
           "up": [(0.2, 0.66), (0.5, 0.30), (0.8, 0.66)],
           "down": [(0.2, 0.34), (0.5, 0.70), (0.8, 0.34)]}[direction]
    _fill(lay, pts, color, w, h)
    _done(img, lay, box)


def arrow(img, box, color, direction="down", width=1.3):
    lay, w, h = _layer(box)
    if direction == "down":
        _stroke(lay, [(0.5, 0.18), (0.5, 0.8)], color, width, w, h)
        _stroke(lay, [(0.25, 0.56), (0.5, 0.82), (0.75, 0.56)], color, width, w, h)
    else:
        _stroke(lay, [(0.5, 0.82), (0.5, 0.2)], color, width, w, h)
        _stroke(lay, [(0.25, 0.44), (0.5, 0.18), (0.75, 0.44)], color, width, w, h)
    _done(img, lay, box)


def dot(img, box, color, radius=0.18):
    lay, w, h = _layer(box)
    k = lay.scale
    r = radius * min(w, h) * k
    cx, cy = 0.5 * w * k, 0.5 * h * k
    lay.draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=look._rgba(color))
    _done(img, lay, box)


def question(img, box, color, ring=True, width=1.2):
    lay, w, h = _layer(box)
    if ring:
        _arc(lay, 0.5, 0.5, 0.42, 0, 360, color, width, w, h, 60)
    _arc(lay, 0.5, 0.39, 0.14, 190, 400, color, width, w, h, 20)
    _stroke(lay, [(0.5 + 0.14 * math.cos(math.radians(40)), 0.39 + 0.14 * math.sin(math.radians(40))),
                  (0.5, 0.58)], color, width, w, h)
    k = lay.scale
    r = width * k * 0.75
    lay.draw.ellipse((0.5 * w * k - r, 0.73 * h * k - r, 0.5 * w * k + r, 0.73 * h * k + r),
                     fill=look._rgba(color))
    _done(img, lay, box)


def clock(img, box, color, width=1.2):
    lay, w, h = _layer(box)
    _arc(lay, 0.5, 0.5, 0.38, 0, 360, color, width, w, h, 60)
    _stroke(lay, [(0.5, 0.28), (0.5, 0.5), (0.66, 0.6)], color, width, w, h)
    _done(img, lay, box)


def move(img, box, color, width=1.2):
    lay, w, h = _layer(box)
    _stroke(lay, [(0.5, 0.15), (0.5, 0.85)], color, width, w, h)
    _stroke(lay, [(0.15, 0.5), (0.85, 0.5)], color, width, w, h)
    for pts in ([(0.38, 0.27), (0.5, 0.15), (0.62, 0.27)], [(0.38, 0.73), (0.5, 0.85), (0.62, 0.73)],
                [(0.27, 0.38), (0.15, 0.5), (0.27, 0.62)], [(0.73, 0.38), (0.85, 0.5), (0.73, 0.62)]):
        _stroke(lay, pts, color, width, w, h)
    _done(img, lay, box)


def external(img, box, color, width=1.2):
    lay, w, h = _layer(box)
    _stroke(lay, [(0.62, 0.2), (0.8, 0.2), (0.8, 0.38)], color, width, w, h)
    _stroke(lay, [(0.8, 0.2), (0.48, 0.52)], color, width, w, h)
    _stroke(lay, [(0.5, 0.26), (0.22, 0.26), (0.22, 0.78), (0.74, 0.78), (0.74, 0.5)], color, width, w, h)
    _done(img, lay, box)


def warning(img, box, color, mark=(13, 14, 17)):
    lay, w, h = _layer(box)
    k = lay.scale
    pts = [(0.5, 0.08), (0.95, 0.88), (0.05, 0.88)]
    lay.draw.polygon([(x * w * k, y * h * k) for x, y in pts], fill=look._rgba(color))
    lay.draw.rounded_rectangle((0.46 * w * k, 0.34 * h * k, 0.54 * w * k, 0.64 * h * k), 0.04 * w * k,
                               fill=look._rgba(mark))
    r = 0.05 * w * k
    lay.draw.ellipse((0.5 * w * k - r, 0.75 * h * k - r, 0.5 * w * k + r, 0.75 * h * k + r),
                     fill=look._rgba(mark))
    _done(img, lay, box)


def plug(img, box, color, width=1.3):
    """A cable plug: wired connection."""
    lay, w, h = _layer(box)
    k = lay.scale
    lay.draw.rounded_rectangle((0.30 * w * k, 0.30 * h * k, 0.70 * w * k, 0.62 * h * k), 0.06 * w * k,
                               fill=look._rgba(color))
    _stroke(lay, [(0.40, 0.12), (0.40, 0.30)], color, width, w, h)
    _stroke(lay, [(0.60, 0.12), (0.60, 0.30)], color, width, w, h)
    _stroke(lay, [(0.5, 0.62), (0.5, 0.74), (0.5, 0.74)], color, width, w, h)
    _arc(lay, 0.66, 0.74, 0.16, 180, 90 + 180, color, width, w, h)
    _done(img, lay, box)


def wireless(img, box, color, width=1.3):
    """Radio waves over a dot: the wireless receiver."""
    lay, w, h = _layer(box)
    k = lay.scale
    r = 0.07 * w * k
    lay.draw.ellipse((0.5 * w * k - r, 0.76 * h * k - r, 0.5 * w * k + r, 0.76 * h * k + r), fill=look._rgba(color))
    for rad in (0.22, 0.40):
        _arc(lay, 0.5, 0.76, rad, 225, 315, color, width, w, h)
    _done(img, lay, box)


def unlinked(img, box, color, width=1.3):
    lay, w, h = _layer(box)
    for rad in (0.22, 0.40):
        _arc(lay, 0.5, 0.76, rad, 225, 315, color, width, w, h)
    _stroke(lay, [(0.2, 0.2), (0.8, 0.8)], color, width, w, h)
    _done(img, lay, box)


def bolt(img, box, color):
    lay, w, h = _layer(box)
    _fill(lay, [(0.58, 0.05), (0.22, 0.56), (0.47, 0.56), (0.40, 0.95), (0.78, 0.42), (0.53, 0.42)], color, w, h)
    _done(img, lay, box)


def globe(img, box, color, width=1.1):
    lay, w, h = _layer(box)
    _arc(lay, 0.5, 0.5, 0.4, 0, 360, color, width, w, h, 60)
    _stroke(lay, [(0.1, 0.5), (0.9, 0.5)], color, width, w, h)
    k = lay.scale
    lay.draw.ellipse((0.32 * w * k, 0.1 * h * k, 0.68 * w * k, 0.9 * h * k), outline=look._rgba(color),
                     width=round(width * k))
    _done(img, lay, box)


def gear(img, box, color, width=1.6):
    lay, w, h = _layer(box)
    k = lay.scale
    cx, cy = 0.5 * w * k, 0.5 * h * k
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / (teeth * 4)
        r = 0.42 if (i % 4) in (1, 2) else 0.33
        pts.append((cx + r * w * k * math.cos(a), cy + r * h * k * math.sin(a)))
    lay.draw.polygon(pts, fill=look._rgba(color))
    r = 0.15 * w * k
    lay.draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(0, 0, 0, 0))
    _done(img, lay, box)


def draw_path_fn(img, box, fn):
    """Runs `fn(draw, w, h, k)` on a supersampled layer over `box`."""
    lay, w, h = _layer(box)
    fn(lay.draw, w, h, lay.scale)
    _done(img, lay, box)
