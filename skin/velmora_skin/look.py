"""The look shared by every image: palette, fonts, and anti-aliased drawing helpers.

Shapes are drawn on a layer four times larger and reduced by area averaging, which gives smooth
edges without depending on any renderer's anti-aliasing. Text is drawn at its final size so that
FreeType's hinting keeps small captions crisp; headings get a touch of weight by being drawn at
twice the size with a thin stroke and reduced.

Painters give every place and size in design pixels (the 100% layout); the helpers here draw at
the display scale being drawn (`set_scale`): positions, sizes, line widths and font sizes are
multiplied before anything is drawn, so a 150% image is drawn at 150%, never enlarged.
"""
from functools import lru_cache
import math
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from . import line_breaks

# --- palette ---------------------------------------------------------------------------------
# A near-black base (the program draws static texts on RGB 13,13,13 and fields in RGB 109 grey),
# graphite panels, and one electric cyan accent.
BASE = (13, 14, 17)
RAIL = (10, 11, 13)           # title strip, navigation rail and bottom strip
PANEL = (21, 23, 28)          # cards
PANEL_HI = (29, 32, 39)
LINE = (40, 44, 53)           # hairlines and card borders
LINE_HI = (58, 64, 76)
TEXT = (234, 237, 242)
TEXT_DIM = (146, 153, 166)
TEXT_FAINT = (96, 103, 116)
ACCENT = (34, 211, 238)
ACCENT_DEEP = (6, 136, 170)
ACCENT_DARK = (8, 62, 78)
FIELD = (109, 109, 109)       # the program's edit boxes and lists
STATIC_BG = (13, 13, 13)      # the program's static texts
CAPTION_DARK = (55, 62, 70)   # caption colour over hover and light images
SILVER_TOP = (214, 219, 226)
SILVER_BOTTOM = (184, 191, 201)
DANGER = (240, 68, 82)
WARN = (255, 176, 32)
OK = (64, 220, 128)

SS = 4  # supersampling factor for shapes

# --- display scale -----------------------------------------------------------------------------
SCALES = (100, 125, 150, 200)
PERCENT = 100


def set_scale(percent):
    """Draws from now on at `percent` of the design size."""
    global PERCENT
    if percent not in SCALES:
        raise ValueError(f"no skin scale {percent}")
    PERCENT = percent


def sc(v):
    """A design length or coordinate at the scale being drawn (unchanged, type and all, at 100%)."""
    return v if PERCENT == 100 else v * PERCENT / 100


def px(v):
    """A whole design pixel count at the scale being drawn, rounded as the program rounds it
    (half away from zero), so images and the controls they are drawn on agree."""
    if PERCENT == 100:
        return v
    if isinstance(v, int):
        return scaled_int(v, PERCENT)
    return math.floor(v * PERCENT / 100 + 0.5)


def scaled_int(v, percent):
    v = int(v)
    return (v * percent + 50) // 100 if v >= 0 else -((-v * percent + 50) // 100)


def size_px(size):
    return (px(size[0]), px(size[1]))


def box_px(box):
    """A design box (x0, y0, x1, y1) as whole device pixels: edges where the program puts them."""
    x0, y0, x1, y1 = box
    return (px(x0), px(y0), px(x0) + px(x1 - x0), px(y0) + px(y1 - y0))


def new(size, color=(0, 0, 0), mode="RGB"):
    """A new image of a design size."""
    return Image.new(mode, size_px(size), color)


def fill(img, box, color):
    """Fills a design box (x0, y0, x1, y1) with a flat colour."""
    img.paste(color, box_px(box))


def paste(img, src, at, mask=None):
    """Pastes an image drawn at this scale at a design point."""
    img.paste(src, (px(at[0]), px(at[1])), mask)

# --- fonts -----------------------------------------------------------------------------------
# Each font file with the Debian package that ships it, so that a missing one is named, not traced.
_CJK = ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei")
_LATIN_BOLD = ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core")
_LATIN_COND_BOLD = ("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra")
_FONTS = {"ui": _CJK, "display": _LATIN_COND_BOLD, "bold": _LATIN_BOLD}


class MissingFont(RuntimeError):
    """A font file the skin is drawn with is not on this machine."""


@lru_cache(maxsize=None)
def font(size, kind="ui"):
    if kind not in _FONTS:
        raise ValueError(kind)
    path, package = _FONTS[kind]
    if not os.path.isfile(path):
        raise MissingFont(f"the font {path} is missing; install the Debian package {package} "
                          f"(scripts/setup.sh installs it)")
    return ImageFont.truetype(path, size, index=0)


def font_px(size):
    """The pixel size of a design font size at the scale being drawn."""
    return size if PERCENT == 100 else max(1, round(size * PERCENT / 100))


def _device_width(s, size, kind="ui", bold=False):
    f = font(size * 2 if bold else size, kind)
    w = f.getlength(s)
    return w / 2 if bold else w


def text_width(s, size, kind="ui", bold=False):
    """The width of a text in design pixels (measured with the font drawn at this scale)."""
    w = _device_width(s, font_px(size), kind, bold)
    return w if PERCENT == 100 else w * 100 / PERCENT


def text(img, xy, s, size, color, anchor="lm", kind="ui", bold=False, spacing=0):
    """Draws a single line at a design point. `bold` thickens it slightly (headings); `spacing`
    tracks letters."""
    _text(img, (sc(xy[0]), sc(xy[1])), s, font_px(size), color, anchor, kind, bold, sc(spacing))


def _text(img, xy, s, size, color, anchor="lm", kind="ui", bold=False, spacing=0):
    # Device pixels from here on.
    if not s:
        return
    if spacing:
        x, y = xy
        total = sum(_device_width(ch, size, kind, bold) for ch in s) + spacing * (len(s) - 1)
        if anchor[0] == "m":
            x -= total / 2
        elif anchor[0] == "r":
            x -= total
        for ch in s:
            _text(img, (x, y), ch, size, color, "l" + anchor[1], kind, bold)
            x += _device_width(ch, size, kind, bold) + spacing
        return
    if not bold:
        ImageDraw.Draw(img).text(xy, s, font=font(size, kind), fill=color, anchor=anchor)
        return
    f = font(size * 2, kind)
    left, top, right, bottom = f.getbbox(s, anchor=anchor, stroke_width=1)
    pad = 4
    w, h = right - left + 2 * pad, bottom - top + 2 * pad
    layer = Image.new("L", (w, h), 0)
    ImageDraw.Draw(layer).text((pad - left, pad - top), s, font=f, fill=255, anchor=anchor,
                               stroke_width=1, stroke_fill=255)
    # Keep the 2x origin on even pixels so the reduced text lands where a 1x draw would.
    ox, oy = xy[0] * 2 + left - pad, xy[1] * 2 + top - pad
    shift_x, shift_y = ox % 2, oy % 2
    if shift_x or shift_y:
        grown = Image.new("L", (w + 2, h + 2), 0)
        grown.paste(layer, (int(shift_x), int(shift_y)))
        layer, w, h = grown, w + 2, h + 2
        ox, oy = ox - shift_x, oy - shift_y
    w2, h2 = (w + 1) // 2, (h + 1) // 2
    padded = Image.new("L", (w2 * 2, h2 * 2), 0)
    padded.paste(layer, (0, 0))
    mask = padded.resize((w2, h2), Image.BOX)
    _paste_colour(img, color, mask, (int(ox // 2), int(oy // 2)))


def paste_colour(img, color, mask, at):
    """Paints a flat colour through a mask drawn at this scale, at a design point."""
    _paste_colour(img, color, mask, (px(at[0]), px(at[1])))


def _paste_colour(img, color, mask, at):
    solid = Image.new("RGB", mask.size, color)
    img.paste(solid, at, mask)


def wrap(s, size, width, kind="ui"):
    """Breaks a text into lines that fit `width`, by the rules of its language (line_breaks)."""
    return line_breaks.break_lines(s, lambda line: text_width(line, size, kind) <= width)


def paragraph(img, xy, s, size, color, width, leading=1.55):
    x, y = xy
    for line in wrap(s, size, width):
        text(img, (x, y), line, size, color, anchor="lt")
        y += round(size * leading)
    return y


# --- shapes ----------------------------------------------------------------------------------
# Public helpers take design pixels; the ones named with a leading underscore work in the device
# pixels of the image being drawn.
class Layer:
    """A supersampled RGBA drawing surface over a design-sized region of an image: `box` and `s`
    turn design pixels into the layer's pixels, and `result` is the region at this scale."""

    def __init__(self, size, scale=SS, device=False):
        self.scale = scale if device or PERCENT == 100 else scale * PERCENT / 100
        self.size = tuple(size) if device else size_px(size)
        self.img = Image.new("RGBA", (self.size[0] * scale, self.size[1] * scale), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.img)

    def s(self, v):
        return v * self.scale

    def box(self, b):
        x0, y0, x1, y1 = b
        k = self.scale
        return (x0 * k, y0 * k, x1 * k - 1, y1 * k - 1)

    def result(self):
        return self.img.resize(self.size, Image.BOX)


def _rgba(c, a=255):
    return (c[0], c[1], c[2], a) if len(c) == 3 else c


def rounded(img, box, radius, fill=None, outline=None, width=1, alpha=255):
    """An anti-aliased rounded rectangle over `box` (x0, y0, x1, y1; x1/y1 exclusive)."""
    _rounded(img, tuple(sc(v) for v in box), sc(radius), fill, outline, sc(width), alpha)


def _rounded(img, box, radius, fill=None, outline=None, width=1, alpha=255):
    x0, y0, x1, y1 = box
    ox, oy = math.floor(x0), math.floor(y0)
    w, h = math.ceil(x1) - ox, math.ceil(y1) - oy
    lay = Layer((w, h), device=True)
    b = lay.box((x0 - ox, y0 - oy, x1 - ox, y1 - oy))
    r = lay.s(radius)
    if fill is not None:
        lay.draw.rounded_rectangle(b, r, fill=_rgba(fill, alpha))
    if outline is not None:
        lay.draw.rounded_rectangle(b, r, outline=_rgba(outline, alpha), width=max(1, round(lay.s(width))))
    _overlay(img, lay.result(), (ox, oy))


def overlay(img, rgba, at):
    """Lays an RGBA image drawn at this scale over `img` at a design point."""
    _overlay(img, rgba, (px(at[0]), px(at[1])))


def _overlay(img, rgba, at):
    region = img.crop((at[0], at[1], at[0] + rgba.size[0], at[1] + rgba.size[1])).convert("RGBA")
    region.alpha_composite(rgba)
    img.paste(region.convert("RGB"), at)


def mask_rounded(size, radius, inset=0):
    return _mask_rounded(size_px(size), sc(radius), sc(inset))


def _mask_rounded(size, radius, inset=0):
    lay = Layer(size, device=True)
    lay.draw.rounded_rectangle(lay.box((inset, inset, size[0] - inset, size[1] - inset)),
                               lay.s(radius), fill=(255, 255, 255, 255))
    return lay.result().split()[3]


def vgradient(size, top, bottom):
    return _vgradient(size_px(size), top, bottom)


def _vgradient(size, top, bottom):
    w, h = size
    col = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        col.putpixel((0, y), mix(top, bottom, t))
    return col.resize((w, h), Image.NEAREST)


def hgradient(size, left, right):
    w, h = size_px(size)
    row = Image.new("RGB", (w, 1))
    for x in range(w):
        t = x / max(1, w - 1)
        row.putpixel((x, 0), mix(left, right, t))
    return row.resize((w, h), Image.NEAREST)


def gradient_rounded(img, box, radius, top, bottom, outline=None, width=1):
    x0, y0, x1, y1 = box_px(tuple(int(v) for v in box))
    size = (x1 - x0, y1 - y0)
    img.paste(_vgradient(size, top, bottom), (x0, y0), _mask_rounded(size, sc(radius)))
    if outline is not None:
        rounded(img, box, radius, outline=outline, width=width)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def glow(img, shape_fn, size, at, color, blur, strength=1.0):
    """Draws a soft light: `shape_fn(layer)` paints white (in the layer's design pixels, through
    `layer.box` and `layer.s`) into a mask that is blurred."""
    lay = Layer(size)
    shape_fn(lay)
    mask = lay.result().split()[3].filter(ImageFilter.GaussianBlur(sc(blur)))
    if strength != 1.0:
        mask = mask.point(lambda v: min(255, round(v * strength)))
    paste_colour(img, color, mask, at)


def line(img, points, color, width=1.0, alpha=255):
    _line(img, [(sc(x), sc(y)) for x, y in points], color, sc(width), alpha)


def _line(img, points, color, width=1.0, alpha=255):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    pad = width + 2
    ox, oy = math.floor(min(xs) - pad), math.floor(min(ys) - pad)
    w, h = math.ceil(max(xs) + pad) - ox, math.ceil(max(ys) + pad) - oy
    lay = Layer((w, h), device=True)
    pts = [((x - ox) * lay.scale, (y - oy) * lay.scale) for x, y in points]
    lay.draw.line(pts, fill=_rgba(color, alpha), width=max(1, round(width * lay.scale)), joint="curve")
    _overlay(img, lay.result(), (ox, oy))


def circle(img, centre, radius, fill=None, outline=None, width=1.0, alpha=255):
    cx, cy = centre
    rounded(img, (cx - radius, cy - radius, cx + radius, cy + radius), radius, fill, outline, width, alpha)


def polygon(img, points, fill, alpha=255):
    points = [(sc(x), sc(y)) for x, y in points]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    ox, oy = math.floor(min(xs)) - 1, math.floor(min(ys)) - 1
    w, h = math.ceil(max(xs)) - ox + 2, math.ceil(max(ys)) - oy + 2
    lay = Layer((w, h), device=True)
    lay.draw.polygon([((x - ox) * lay.scale, (y - oy) * lay.scale) for x, y in points],
                     fill=_rgba(fill, alpha))
    _overlay(img, lay.result(), (ox, oy))


def blank(size, color=BASE):
    return new(size, color)


def noise_free_vignette(img, strength=0.35):
    """Darkens the corners a little: gives a large background depth without texture noise."""
    w, h = img.size
    small = Image.new("L", (64, 40))
    for y in range(40):
        for x in range(64):
            dx, dy = (x - 31.5) / 32, (y - 19.5) / 20
            d = min(1.0, math.sqrt(dx * dx + dy * dy) / 1.25)
            small.putpixel((x, y), round(255 * strength * d * d))
    mask = small.resize((w, h), Image.BICUBIC)
    img.paste(Image.new("RGB", (w, h), (0, 0, 0)), (0, 0), mask)
