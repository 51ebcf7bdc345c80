"""The pointer page (DPI levels, slider, report rate) and its level-count popup."""

from . import icons, look, panels, widgets
from . import layout as L
from .registry import crop, lang_of, paints
from .texts import tr

POINT_BG = (r"UI1\zh\pointdlgbg.bmp", r"UI1\en\pointdlgbg.bmp")
DPI_CARD = (0, 88, 496, 262)
RATE_CARD = (0, 266, 496, 352)
TIPS_CARD = (516, 88, 1075, 600)
LATENCY_CARD = (0, 372, 496, 600)


@paints(*POINT_BG)
def pointer_page(path):
    lang = lang_of(path)
    img = panels.page_base(tr("point_page", lang), tr("point_page_sub", lang))
    panels.card(img, DPI_CARD, tr("dpi_levels", lang), title_y=111)
    x, y, w, h = L.DPI_SLIDER
    look.text(img, (L.DPI_COUNT[0] - 8, L.DPI_COUNT[1] + 7), tr("level_count", lang), 12, look.TEXT_DIM, anchor="rm")
    for i, (bx, by, bw, bh) in enumerate(L.DPI_BOXES):
        panels.well(img, (bx, by, bw, bh), pad=1, radius=3)
        look.text(img, (bx + bw + 10, by + bh / 2), "DPI", 10, look.TEXT_FAINT, anchor="lm")
    look.text(img, (x, 190), tr("dpi_slider", lang), 12, look.TEXT_DIM, anchor="lm")
    for value, tx in ((100, x + 6), (13000, x + w / 2), (26000, x + w - 6)):
        look.line(img, [(tx, y + 25), (tx, y + 29)], look.TEXT_FAINT, 1)
        look.text(img, (tx, y + 38), f"{value:,}" if lang == "en" else str(value), 10, look.TEXT_FAINT, anchor="mm")
    panels.card(img, RATE_CARD, tr("report_rate", lang), title_y=283)
    sub_x = L.DPI_RATES[2][0] + L.DPI_RATES[2][2] + 18
    lines = look.wrap(tr("report_rate_sub", lang), 11, DPI_CARD[2] - sub_x - 12)
    for i, ln in enumerate(lines):
        look.text(img, (sub_x, 325 - 7 * (len(lines) - 1) + 14 * i), ln, 11, look.TEXT_FAINT, anchor="lm")
    panels.card(img, TIPS_CARD, tr("tips", lang), title_y=111)
    width = TIPS_CARD[2] - TIPS_CARD[0] - 44
    y = panels_paragraph(img, (TIPS_CARD[0] + 22, 136), tr("tip_dpi", lang), width)
    panels_paragraph(img, (TIPS_CARD[0] + 22, y + 12), tr("tip_rate", lang), width)
    _dpi_cycle(img, lang)
    _latency(img, lang)
    return img


def panels_paragraph(img, at, s, width):
    return look.paragraph(img, at, s, 13, look.TEXT_DIM, width, leading=1.7)


def _on_point(rect):
    return crop(POINT_BG[0], rect)


@paints(*[rf"UI1\point\color{n}_{s}.bmp" for n in range(1, 6) for s in (0, 1)])
def level_mark(path):
    name = path.split("\\")[-1]
    n, state = int(name[5]), int(name[7])
    colour = L.DPI_LEVEL_COLOURS[n - 1]
    img = _on_point(L.DPI_MARKS[n - 1])
    if state:
        look.rounded(img, (1, 1, 7, 15), 3, fill=colour)
        look.rounded(img, (2.5, 3, 5.5, 13), 1.5, fill=look.mix(colour, (255, 255, 255), 0.55))
    else:
        look.rounded(img, (2, 3, 6, 13), 2, fill=look.mix(colour, look.PANEL, 0.55))
    return img


@paints(r"UI1\point\dpi3.bmp")
def level_cover(path):
    img = _on_point(L.DPI_COVERS[0])
    look.rounded(img, (0, 0, 53, 16), 4, fill=(17, 19, 23))
    look.rounded(img, (0, 0, 53, 16), 4, outline=(36, 40, 48), width=1)
    look.line(img, [(20, 8), (33, 8)], (58, 64, 76), 1.4)
    return img


@paints(r"UI1\point\dpinum0.bmp", r"UI1\point\dpinum1.bmp")
def level_count(path):
    state = int(path[-5])
    img = widgets.face((60, 14), "accent" if state else "dark", radius=4, bg_image=_on_point(L.DPI_COUNT))
    icons.triangle(img, (48, 3, 56, 11), look.CAPTION_DARK if state else look.TEXT_DIM, "down")
    return img


@paints(r"UI1\point\rr0.bmp", r"UI1\point\rr1.bmp")
def report_rate(path):
    state = int(path[-5])
    return widgets.face((73, 26), "accent" if state else "dark", radius=6, bg_image=_on_point(L.DPI_RATES[0]))


@paints(r"UI1\point\refreshbt0.bmp", r"UI1\point\refreshbt1.bmp")
def point_reset(path):
    return widgets.icon_button((12, 12), icons.refresh, int(path[-5]), bg_image=_on_point(L.DPI_RESET))


@paints(r"UI1\point\SysMS_Thur00.bmp")
def dpi_track(path):
    return widgets.slider_track((312, 36), look.PANEL)


@paints(r"UI1\point\SysMS_Thur01.bmp")
def dpi_fill(path):
    return widgets.slider_fill((312, 36), look.PANEL)


@paints(r"UI1\point\sliderbt.bmp")
def dpi_thumb(path):
    return widgets.slider_thumb((12, 36), look.PANEL, knob_h=20)


@paints(r"UI1\dpinumchoice\dpinumchoicebg.bmp")
def level_popup(path):
    return panels.popup_base((60, 72), accent_top=False)


@paints(r"UI1\dpinumchoice\bt0.bmp", r"UI1\dpinumchoice\bt1.bmp")
def level_choice(path):
    state = int(path[-5])
    if state:
        return look.vgradient((56, 14), (88, 228, 247), (24, 196, 226))
    img = look.new((56, 14), (20, 22, 27))
    look.line(img, [(4, 13.5), (52, 13.5)], (34, 38, 46), 1)
    return img


def _dpi_cycle(img, lang):
    """The five level colours as the DPI button steps through them, with the factory values."""
    x0, y0, x1, y1 = TIPS_CARD
    panels.divider(img, x0 + 1, x1 - 1, 300)
    panels.section(img, (x0 + 12, 326), tr("dpi_cycle", lang), 13)
    cy = 400
    step = (x1 - x0 - 100) / 4
    for i, (colour, value) in enumerate(zip(L.DPI_LEVEL_COLOURS, (400, 800, 1600, 3200, 4800))):
        cx = x0 + 50 + step * i
        look.glow(img, lambda lay: lay.draw.ellipse(lay.box((20, 20, 60, 60))), (80, 80), (int(cx) - 40, cy - 40),
                  colour, blur=10, strength=0.55)
        look.circle(img, (cx, cy), 17, fill=look.mix(colour, look.PANEL, 0.35))
        look.circle(img, (cx, cy), 17, outline=colour, width=1.5)
        look.text(img, (cx, cy), str(i + 1), 15, look.TEXT, anchor="mm", kind="bold")
        look.text(img, (cx, cy + 36), f"{value}", 13, look.TEXT, anchor="mm")
        look.text(img, (cx, cy + 54), "DPI", 10, look.TEXT_FAINT, anchor="mm")
        if i < 4:
            icons.chevron(img, (int(cx + step / 2 - 7), cy - 7, int(cx + step / 2 + 7), cy + 7), look.TEXT_FAINT,
                          "right", 1.4)
    look.text(img, ((x0 + x1) / 2, 500), tr("dpi_cycle_sub", lang), 12, look.TEXT_FAINT, anchor="mm")


def _latency(img, lang):
    """What each report rate the page offers means in time between reports."""
    panels.card(img, LATENCY_CARD, tr("latency", lang), title_y=395)
    x0, y0, x1, y1 = LATENCY_CARD
    rows = ((125, 8.0), (500, 2.0), (1000, 1.0))
    for i, (rate, ms) in enumerate(rows):
        y = 436 + 46 * i
        look.text(img, (x0 + 22, y), f"{rate} Hz", 13, look.TEXT_DIM, anchor="lm")
        bar_x0, bar_x1 = x0 + 100, x1 - 90
        look.rounded(img, (bar_x0, y - 4, bar_x1, y + 4), 4, fill=(32, 35, 43))
        fill_to = bar_x0 + (bar_x1 - bar_x0) * ms / 8
        grad_size = (int(fill_to - bar_x0), 8)
        grad = look.hgradient(grad_size, look.ACCENT, look.ACCENT_DEEP)
        look.paste(img, grad, (bar_x0, y - 4), look.mask_rounded(grad_size, 4))
        look.text(img, (x1 - 22, y), f"{ms:g} {tr('ms', lang)}", 13, look.TEXT, anchor="rm")
    look.text(img, (x0 + 22, 582), tr("latency_sub", lang), 11, look.TEXT_FAINT, anchor="lm")
