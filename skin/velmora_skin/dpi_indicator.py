"""The DPI indicator shown over everything when the mouse's own button changes the DPI level: a
rounded graphite plate with its own coverage (the program makes the corners see-through from
plate_alpha.bmp), and the parts the program composes on it at run time: ten digits, the "DPI"
word, the level word of each language and the level marks, lit and unlit. Every part is drawn on
the plate's flat inner colour, so a part placed anywhere on it joins without a seam."""

from . import look
from .registry import lang_of, paints
from .texts import tr

PLATE = (232, 96)
RADIUS = 16
INNER = look.PANEL          # the flat colour the parts sit on
DIGIT = (26, 44)
DPI_WORD = (58, 44)
LEVEL_WORDS = {"zh": (56, 44), "en": (96, 44)}  # each as wide as its word
MARK = (28, 6)
DIGIT_SIZE = 40             # the number's font size (display face)
WORD_SIZE = 20


@paints(r"UI1\osd\plate.bmp")
def plate(path):
    img = look.new(PLATE, INNER)
    # A thin accent edge over a darker rim, as the main window's frameless edge.
    look.rounded(img, (0, 0) + PLATE, RADIUS, fill=INNER, outline=look.ACCENT_DEEP, width=2)
    look.line(img, [(RADIUS, 1.5), (PLATE[0] - RADIUS, 1.5)], look.ACCENT, 1)
    return img


@paints(r"UI1\osd\plate_alpha.bmp")
def plate_alpha(path):
    img = look.new(PLATE, (0, 0, 0))
    look.rounded(img, (0, 0) + PLATE, RADIUS, fill=(255, 255, 255))
    # A touch of see-through inside, so the desktop shows faintly at the plate's body.
    inner = look.new(PLATE, (0, 0, 0))
    look.rounded(inner, (3, 3, PLATE[0] - 3, PLATE[1] - 3), RADIUS - 3, fill=(236, 236, 236))
    mask = inner.convert("L").point(lambda v: 255 if v else 0)
    look.paste(img, inner, (0, 0), mask)
    return img


def _glyphs(size, s, px, kind, color, spacing=0):
    img = look.new(size, INNER)
    look.text(img, (size[0] / 2, size[1] / 2 + 1), s, px, color, anchor="mm", kind=kind, spacing=spacing)
    return img


@paints(*[rf"UI1\osd\digit{d}.bmp" for d in range(10)])
def digit(path):
    d = path.rsplit("digit", 1)[1][0]
    return _glyphs(DIGIT, d, DIGIT_SIZE, "display", look.TEXT)


@paints(r"UI1\osd\dpi.bmp")
def dpi_word(path):
    return _glyphs(DPI_WORD, "DPI", WORD_SIZE, "display", look.ACCENT, spacing=2)


@paints(r"UI1\zh\osd_level.bmp", r"UI1\en\osd_level.bmp")
def level_word(path):
    lang = lang_of(path)
    return _glyphs(LEVEL_WORDS[lang], tr("dpi_level", lang), WORD_SIZE, "ui" if lang == "zh" else "display", look.ACCENT,
                   spacing=0 if lang == "zh" else 2)


@paints(r"UI1\osd\mark0.bmp", r"UI1\osd\mark1.bmp")
def mark(path):
    lit = path.endswith("1.bmp")
    img = look.new(MARK, INNER)
    look.rounded(img, (0, 0) + MARK, 3, fill=look.ACCENT if lit else look.LINE_HI)
    return img
