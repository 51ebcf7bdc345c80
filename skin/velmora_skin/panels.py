"""Building blocks of page and popup backgrounds: the page header, cards, section headings and
the wells behind the program's edit boxes and lists."""

from . import look
from . import layout as L


def page_base(title, subtitle):
    """A settings page: its heading on top, a faint glow in the far corner."""
    img = look.blank(L.PAGE)
    look.glow(img, lambda lay: lay.draw.ellipse(lay.box((0, 0, 700, 500))), (700, 500), (560, -260),
              (8, 44, 56), blur=120, strength=0.8)
    look.rounded(img, (20, 24, 24, 50), 2, fill=look.ACCENT)
    look.text(img, (36, 30), title, 22, look.TEXT, anchor="lm", bold=True)
    look.text(img, (36, 54), subtitle, 13, look.TEXT_DIM, anchor="lm")
    return img


def card(img, box, title=None, title_y=None, size=14):
    """A rounded panel of one flat colour (controls drawn on it crop it seamlessly); its title sits
    inside at the top left."""
    x0, y0, x1, y1 = box
    look.rounded(img, box, 10, fill=look.PANEL)
    look.rounded(img, box, 10, outline=look.LINE, width=1)
    if title:
        section(img, (x0 + 12, title_y if title_y is not None else y0 + 20), title, size)


def section(img, at, title, size=14, colour=look.TEXT):
    x, y = at
    look.rounded(img, (x, y - 6, x + 3, y + 6), 1.5, fill=look.ACCENT)
    look.text(img, (x + 9, y), title, size, colour, anchor="lm", bold=True)


def divider(img, x0, x1, y):
    look.line(img, [(x0, y + 0.5), (x1, y + 0.5)], look.LINE, 1)


def well(img, rect, pad=3, radius=5, fill=look.FIELD):
    """A rounded frame around an edit box or list of the program (they paint RGB 109 grey)."""
    x, y, w, h = rect
    look.rounded(img, (x - pad, y - pad, x + w + pad, y + h + pad), radius, fill=fill)
    look.rounded(img, (x - pad, y - pad, x + w + pad, y + h + pad), radius, outline=(138, 138, 138), width=1,
                 alpha=120)
    look.fill(img, (x, y, x + w, y + h), fill)


def spot(img, rect, pad=2):
    """A soft socket under a button the program places there."""
    x, y, w, h = rect
    look.rounded(img, (x - pad, y - pad, x + w + pad, y + h + pad), 6, fill=(16, 18, 22))
    look.rounded(img, (x - pad, y - pad, x + w + pad, y + h + pad), 6, outline=look.LINE, width=1)


def popup_base(size, accent_top=True, fill=(20, 22, 27)):
    """A floating panel: a solid face with a thin border."""
    w, h = size
    img = look.new(size, fill)
    look.rounded(img, (0, 0, w, h), 0, outline=look.LINE_HI, width=1)
    if accent_top:
        look.paste(img, look.hgradient((w, 2), look.ACCENT_DEEP, look.ACCENT), (0, 0))
    return img
