"""The pointer page (DPI levels, slider, report rate) and its level-count popup."""
from PIL import Image

from . import icons, look, panels, widgets
from . import layout as L
from .registry import crop, lang_of, paints
from .texts import tr

POINT_BG = (r"UI1\zh\pointdlgbg.bmp", r"UI1\en\pointdlgbg.bmp")
DPI_CARD = (0, 88, 496, 262)
RATE_CARD = (0, 266, 496, 352)
TIPS_CARD = (516, 88, 900, 352)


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
    y = panels_paragraph(img, (TIPS_CARD[0] + 22, 136), tr("tip_dpi", lang), TIPS_CARD[2] - TIPS_CARD[0] - 44)
    panels_paragraph(img, (TIPS_CARD[0] + 22, y + 12), tr("tip_rate", lang), TIPS_CARD[2] - TIPS_CARD[0] - 44)
    # Level colours as a legend strip in the tips card.
    for i, colour in enumerate(L.DPI_LEVEL_COLOURS):
        cx = TIPS_CARD[0] + 30 + i * 64
        look.rounded(img, (cx - 8, 300, cx + 24, 306), 3, fill=colour)
        look.text(img, (cx + 8, 320), f"DPI {i + 1}" if lang == "en" else f"档位 {i + 1}", 11, look.TEXT_DIM,
                  anchor="mm")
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
    img = Image.new("RGB", (56, 14), (20, 22, 27))
    look.line(img, [(4, 13.5), (52, 13.5)], (34, 38, 46), 1)
    return img
