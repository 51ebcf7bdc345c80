"""The light page and its effect popup. The page's image is shared by both languages, so its
headings carry both. The colour bar is part of the background: the page reads the picked colour
from pixel row 360."""
import colorsys
import math


from . import icons, look, panels, widgets
from . import layout as L
from .mouse_art import draw_mouse
from .registry import crop, paints
from .texts import both

LIGHT_BG = r"UI1\color\colordlgbg.bmp"
CARD = (0, 88, 476, 600)
BAND = (7, 349, 267, 364)          # the visible colour bar, row 360 included
WHITE_FROM = 248                   # the bar ends in white, which LEDs need as much as hues


def spectrum(x):
    """The colour the page reads at page x on row 360."""
    x0, x1 = BAND[0], BAND[2] - 1
    if x <= x0:
        x = x0
    if x >= WHITE_FROM:
        t = min(1.0, (x - WHITE_FROM) / (x1 - WHITE_FROM))
        end = _hue(1.0)
        return look.mix(end, (255, 255, 255), t)
    return _hue((x - x0) / (WHITE_FROM - x0))


def _hue(t):
    # Red through yellow, green, cyan and blue to magenta, stopping short of red again.
    r, g, b = colorsys.hsv_to_rgb(t * 300 / 360, 1.0, 1.0)
    return (round(r * 255), round(g * 255), round(b * 255))


def _heading(img, at, key):
    zh, en = both(key)
    panels.section(img, at, zh, 13)
    look.text(img, (at[0] + 12 + look.text_width(zh, 13, bold=True) + 8, at[1] + 1), en, 10, look.TEXT_FAINT,
              anchor="lm", spacing=1)


@paints(LIGHT_BG)
def light_page(path):
    zh, en = both("light_page")
    img = panels.page_base(zh, en)
    panels.card(img, CARD)
    _heading(img, (11, 116), "light_mode")
    _heading(img, (11, 254), "light_presets")
    _heading(img, (11, 332), "light_custom")
    _heading(img, (11, 454), "light_brightness")
    _heading(img, (11, 520), "light_speed")
    for (x, y, w, h), label in zip(L.LIGHT_RGB_BOXES, "RGB"):
        panels.well(img, (x, y, w, h), pad=1, radius=3)
        look.text(img, (x - 6, y + h / 2), label, 12, look.TEXT_DIM, anchor="rm", kind="bold")
    for (x, y, w, h), ends in zip(L.LIGHT_SLIDERS[1:], (("1", "255"), ("1", "255"))):
        look.text(img, (x + 2, y + h + 9), ends[0], 10, look.TEXT_FAINT, anchor="lm")
        look.text(img, (x + w - 2, y + h + 9), ends[1], 10, look.TEXT_FAINT, anchor="rm")
    # The colour bar, with rounded ends, then the exact pixels of the row the page reads.
    # At another scale the page reads design x at device column px(x): each device column takes
    # the colour of the design x it stands for.
    bx0, by0, bx1, by1 = BAND
    design_x = lambda dx: math.floor(dx * 100 / look.PERCENT + 0.5)
    bar = look.new((bx1 - bx0, by1 - by0))
    for dx in range(bar.size[0]):
        bar.paste(spectrum(design_x(look.px(bx0) + dx)), (dx, 0, dx + 1, bar.size[1]))
    look.paste(img, bar, (bx0, by0), look.mask_rounded((bx1 - bx0, by1 - by0), 4))
    row = L.LIGHT_SPECTRUM_ROW
    for dx in range(look.px(bx0), look.px(bx1)):
        img.putpixel((dx, look.px(row)), spectrum(design_x(dx)))
    # Past the bar's end the pointer can still be dragged (up to the slider's x limit): the row goes
    # on in the bar's last colour, as a fine rail.
    end = L.LIGHT_PICK_X[1] + 2
    look.circle(img, (end, row + 0.5), 2.5, fill=spectrum(bx1 - 1))
    for dx in range(look.px(bx1), look.px(end) + 1):
        img.putpixel((dx, look.px(row)), spectrum(bx1 - 1))
    zh, en = both("light_white")
    look.text(img, (end - 2, row - 9), f"{zh} {en}", 10, look.TEXT_FAINT, anchor="rm")
    # The mouse, lit in the accent colour.
    look.glow(img, lambda lay: lay.draw.ellipse(lay.box((40, 40, 460, 520))), (500, 560), (510, 40),
              (10, 60, 76), blur=70, strength=0.9)
    draw_mouse(img, 760, 110, 220, 380)
    return img


SLIDER_BACKDROP = look.PANEL


@paints(r"UI1\color\bt0.bmp", r"UI1\color\bt1.bmp")
def mode_button(path):
    state = int(path[-5])
    return widgets.chevron_field((175, 26), "accent" if state else "dark", "down",
                                 bg_image=crop(LIGHT_BG, L.LIGHT_MODE))


@paints(*[rf"UI1\color\colorbt{n}_{s}.bmp" for n in range(1, 8) for s in (0, 1)])
def preset(path):
    name = path.split("\\")[-1]
    n, state = int(name[7]), int(name[9])
    colour = L.LIGHT_PRESET_COLOURS[n - 1]
    img = crop(LIGHT_BG, L.LIGHT_PRESETS[n - 1])
    if state:
        look.rounded(img, (0, 0, 28, 28), 8, fill=(255, 255, 255))
        look.rounded(img, (2, 2, 26, 26), 6.5, fill=look.PANEL)
        look.rounded(img, (4, 4, 24, 24), 5, fill=colour)
    else:
        look.rounded(img, (3, 3, 25, 25), 6, fill=colour)
        look.rounded(img, (3, 3, 25, 25), 6, outline=(0, 0, 0), width=1, alpha=70)
    return img


@paints(r"UI1\color\SysMS_Thur00.bmp")
def light_track(path):
    return widgets.slider_track((260, 16), SLIDER_BACKDROP)


@paints(r"UI1\color\SysMS_Thur01.bmp")
def light_fill(path):
    return widgets.slider_fill((260, 16), SLIDER_BACKDROP)


@paints(r"UI1\color\sliderbt.bmp")
def light_thumb(path):
    return widgets.slider_thumb((12, 16), SLIDER_BACKDROP, knob_h=16)


@paints(r"UI1\coloreffect\coloreffectbg.bmp")
def effect_popup(path):
    return panels.popup_base((175, 182), accent_top=False)


@paints(r"UI1\coloreffect\bt0.bmp", r"UI1\coloreffect\bt1.bmp")
def effect_entry(path):
    state = int(path[-5])
    if state:
        img = look.vgradient((175, 26), (88, 228, 247), (24, 196, 226))
    else:
        img = look.new((175, 26), (20, 22, 27))
        look.line(img, [(8, 25.5), (167, 25.5)], (34, 38, 46), 1)
    return img
