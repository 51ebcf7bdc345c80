"""The main window: its three backgrounds, the title strip, the navigation rail and the bottom
strip with their buttons and indicators."""

from . import icons, look, widgets
from . import layout as L
from .mouse_art import draw_mouse
from .registry import crop, lang_of, paints
from .texts import tr

HOME = r"UI1\index\backgroud.bmp"


def draw_chrome(img):
    w, h = L.MAIN
    look.paste(img, look.vgradient((w, L.TITLE_H), (16, 17, 21), look.RAIL), (0, 0))
    look.line(img, [(0, L.TITLE_H - 0.5), (w, L.TITLE_H - 0.5)], look.LINE, 1)
    look.fill(img, (0, L.TITLE_H, L.RAIL_W, L.BOTTOM_Y), look.RAIL)
    look.line(img, [(L.RAIL_W - 0.5, L.TITLE_H), (L.RAIL_W - 0.5, L.BOTTOM_Y)], look.LINE, 1)
    look.paste(img, look.vgradient((w, h - L.BOTTOM_Y), look.RAIL, (8, 9, 11)), (0, L.BOTTOM_Y))
    look.line(img, [(0, L.BOTTOM_Y + 0.5), (w, L.BOTTOM_Y + 0.5)], look.LINE, 1)
    # A thin accent line on the top edge gives the frameless window its edge.
    look.paste(img, look.hgradient((w, 2), look.ACCENT_DEEP, look.ACCENT), (0, 0))
    # Brand, centred over the web link.
    look.text(img, (600, 23), "VELMORA", 20, look.TEXT, anchor="mm", kind="display", spacing=5)
    look.rounded(img, (591, 35, 609, 37), 1, fill=look.ACCENT)
    lx, ly, lw, lh = L.MAIN_LINK
    # The link area opens the maker's web site: a globe and the leaves-the-program mark say so in
    # either language, with no address that could read as a placeholder.
    # Both sit above the title strip's bottom line, inside the area's top.
    icons.globe(img, (600 - 11, ly, 600 - 1, ly + 10), look.TEXT_FAINT)
    icons.external(img, (600 + 1, ly - 1, 600 + 12, ly + 10), look.TEXT_FAINT)
    # Separator between the indicators and the brand, and before the window buttons.
    look.line(img, [(1105.5, 17), (1105.5, 37)], look.LINE, 1)


def _main(path):
    img = look.blank(L.MAIN)
    draw_chrome(img)
    return img


@paints(HOME)
def home(path):
    img = _main(path)
    px, py = L.PAGE_AT
    pw, ph = L.PAGE
    cx = px + pw // 2
    # A cyan haze behind the hero.
    look.glow(img, lambda lay: lay.draw.ellipse(lay.box((80, 40, 560, 420))), (640, 460),
              (cx - 320, 150), (10, 70, 90), blur=90, strength=0.9)
    draw_mouse(img, cx, 150, 230, 380)
    look.text(img, (cx, 585), "VELMORA", 34, look.TEXT, anchor="mm", kind="display", spacing=12)
    look.text(img, (cx, 620), "PRECISION  ·  SPEED  ·  CONTROL", 11, look.TEXT_DIM, anchor="mm", spacing=2)
    return img


@paints(r"UI1\index\backgroud1.bmp")
def page_open(path):
    return _main(path)


@paints(r"UI1\zh\backgroud2.bmp", r"UI1\en\backgroud2.bmp")
def no_device(path):
    lang = lang_of(path)
    img = _main(path)
    px, py = L.PAGE_AT
    pw, ph = L.PAGE
    cx = px + pw // 2
    draw_mouse(img, cx, 118, 190, 312, lit=False, dim=True)
    # A dashed ring around the mouse: the place it should come back to.
    for i in range(48):
        if i % 2:
            continue
        import math
        a0, a1 = 2 * math.pi * i / 48, 2 * math.pi * (i + 1) / 48
        r = 205
        look.line(img, [(cx + r * math.cos(a0), 274 + r * math.sin(a0)),
                        (cx + r * math.cos(a1), 274 + r * math.sin(a1))], (40, 46, 56), 2)
    look.text(img, (cx, 520), tr("no_device_title", lang), 30, look.TEXT, anchor="mm", bold=True)
    y = 556
    for ln in look.wrap(tr("no_device_body", lang), 15, 560):
        look.text(img, (cx, y), ln, 15, look.TEXT_DIM, anchor="mm")
        y += 24
    # Two ways to connect.
    y += 16
    for i, (draw_icon, key) in enumerate(((icons.plug, "wired"), (icons.wireless, "wireless"))):
        bx = cx - 130 + i * 150
        look.rounded(img, (bx, y - 16, bx + 110, y + 16), 16, fill=look.PANEL, outline=look.LINE)
        draw_icon(img, (bx + 12, y - 9, bx + 30, y + 9), look.ACCENT)
        look.text(img, (bx + 38, y), tr(key, lang), 14, look.TEXT, anchor="lm")
    return img


# --- title strip -----------------------------------------------------------------------------------
def _on_title(rect):
    return crop(HOME, rect)


@paints(r"UI1\index\minbt0.bmp", r"UI1\index\minbt1.bmp")
def minimise(path):
    state = int(path[-5])
    img = _on_title(L.MAIN_MIN)
    if state:
        look.rounded(img, (0, 0, 21, 21), 5, fill=(40, 44, 53))
    icons.minus(img, (2, 2, 19, 19), look.TEXT if state else look.TEXT_DIM, width=1.4, inset=0.26)
    return img


@paints(r"UI1\index\closebt0.bmp", r"UI1\index\closebt1.bmp")
def close(path):
    state = int(path[-5])
    img = _on_title(L.MAIN_CLOSE)
    if state:
        look.rounded(img, (0, 0, 21, 21), 5, fill=look.DANGER)
    icons.cross(img, (2, 2, 19, 19), look.TEXT if state else look.TEXT_DIM, width=1.4, inset=0.28)
    return img


@paints(r"UI1\index\languagebt0.bmp", r"UI1\index\languagebt1.bmp")
def language(path):
    state = int(path[-5])
    # Caption centred in white (style 8); dark grey over the hover image.
    return widgets.face((85, 26), "accent" if state else "dark", radius=13, bg_image=_on_title(L.MAIN_LANGUAGE))


def _battery(img, level_fraction, colour, charging=False, full=False):
    """A battery glyph in the 55 x 25 indicator: body, cap and a segmented fill."""
    bx0, by0, bx1, by1 = 8, 6, 40, 19
    look.rounded(img, (bx0, by0, bx1, by1), 3, outline=(150, 158, 170), width=1.3)
    look.rounded(img, (bx1 + 1, 10, bx1 + 4, 15), 1, fill=(150, 158, 170))
    inner = (bx0 + 2.5, by0 + 2.5, bx1 - 2.5, by1 - 2.5)
    if level_fraction > 0:
        x1 = inner[0] + (inner[2] - inner[0]) * level_fraction
        look.rounded(img, (inner[0], inner[1], max(inner[0] + 2, x1), inner[3]), 1.5, fill=colour)
    if charging:
        icons.bolt(img, (44, 4, 54, 21), look.ACCENT if not full else look.OK)


@paints(*[rf"UI1\index\power{n}.bmp" for n in range(8)])
def power(path):
    level = int(path[-5])
    img = _on_title(L.MAIN_BATTERY)
    colour = look.DANGER if level <= 1 else (look.WARN if level <= 3 else look.OK)
    _battery(img, level / 7, colour)
    return img


@paints(r"UI1\index\charge_status0.bmp", r"UI1\index\charge_status1.bmp")
def charge_status(path):
    full = path[-5] == "1"
    img = _on_title(L.MAIN_BATTERY)
    # Code 1 charging (a partial, lit fill), code 2 charged (full).
    _battery(img, 1.0 if full else 0.55, look.OK if full else look.ACCENT, charging=True, full=full)
    return img


@paints(*[rf"UI1\{lang}\devstatus{n}.bmp" for lang in ("zh", "en") for n in range(3)])
def devstatus(path):
    lang, n = lang_of(path), int(path[-5])
    img = _on_title(L.MAIN_DEVSTATUS)
    draw_icon, key, colour = [(icons.plug, "wired", look.ACCENT), (icons.wireless, "wireless", look.ACCENT),
                              (icons.unlinked, "offline", look.TEXT_FAINT)][n]
    look.rounded(img, (0, 1, 85, 25), 12, fill=(20, 22, 27), outline=look.LINE)
    draw_icon(img, (8, 4, 26, 22), colour)
    look.text(img, (30, 13), tr(key, lang), 13, look.TEXT if n < 2 else look.TEXT_DIM, anchor="lm")
    return img


# --- navigation rail ---------------------------------------------------------------------------------
def _nav_icon(name):
    def draw(img, box, colour):
        x0, y0, x1, y1 = box
        if name == "menu_key":
            # A mouse outline with its left button lit.
            def fn(d, w, h, k):
                d.rounded_rectangle((0.28 * w * k, 0.12 * h * k, 0.72 * w * k, 0.88 * h * k), 0.22 * w * k,
                                    outline=look._rgba(colour), width=round(1.6 * k))
                d.line([(0.5 * w * k, 0.12 * h * k), (0.5 * w * k, 0.42 * h * k)], fill=look._rgba(colour),
                       width=round(1.6 * k))
                d.line([(0.28 * w * k, 0.42 * h * k), (0.72 * w * k, 0.42 * h * k)], fill=look._rgba(colour),
                       width=round(1.6 * k))
                d.pieslice((0.28 * w * k, 0.12 * h * k, 0.72 * w * k, 0.56 * h * k), 180, 270,
                           fill=look._rgba(colour))
            icons.draw_path_fn(img, box, fn)
        elif name == "menu_pointer":
            # A gauge: DPI.
            def fn(d, w, h, k):
                d.arc((0.14 * w * k, 0.2 * h * k, 0.86 * w * k, 0.92 * h * k), 150, 390,
                      fill=look._rgba(colour), width=round(1.6 * k))
                d.line([(0.5 * w * k, 0.56 * h * k), (0.7 * w * k, 0.36 * h * k)], fill=look._rgba(colour),
                       width=round(1.8 * k))
                r = 0.06 * w * k
                d.ellipse((0.5 * w * k - r, 0.56 * h * k - r, 0.5 * w * k + r, 0.56 * h * k + r),
                          fill=look._rgba(colour))
            icons.draw_path_fn(img, box, fn)
        elif name == "menu_macro":
            # A key cap with a record dot: macros.
            def fn(d, w, h, k):
                d.rounded_rectangle((0.14 * w * k, 0.2 * h * k, 0.86 * w * k, 0.8 * h * k), 0.12 * w * k,
                                    outline=look._rgba(colour), width=round(1.6 * k))
                for i, x in enumerate((0.3, 0.44, 0.58)):
                    d.rounded_rectangle((x * w * k, 0.36 * h * k, (x + 0.08) * w * k, 0.44 * h * k), 0.02 * w * k,
                                        fill=look._rgba(colour))
                d.rounded_rectangle((0.3 * w * k, 0.56 * h * k, 0.62 * w * k, 0.64 * h * k), 0.02 * w * k,
                                    fill=look._rgba(colour))
                r = 0.07 * w * k
                d.ellipse((0.74 * w * k - r, 0.4 * h * k - r, 0.74 * w * k + r, 0.4 * h * k + r),
                          fill=look._rgba(look.DANGER))
            icons.draw_path_fn(img, box, fn)
        elif name == "menu_color":
            # Three overlapping rings: light.
            def fn(d, w, h, k):
                for cx, cy in ((0.5, 0.36), (0.36, 0.6), (0.64, 0.6)):
                    r = 0.22 * w * k
                    d.ellipse((cx * w * k - r, cy * h * k - r, cx * w * k + r, cy * h * k + r),
                              outline=look._rgba(colour), width=round(1.5 * k))
            icons.draw_path_fn(img, box, fn)
        else:
            icons.gear(img, box, colour)
    return draw


@paints(*[rf"UI1\index\{m}{s}.bmp" for m in L.MAIN_NAV for s in (0, 1)])
def navigation(path):
    name, state = path.split("\\")[-1][:-5], int(path[-5])
    rect = L.MAIN_NAV[name]
    img = crop(HOME, rect)
    w, h = rect[2], rect[3]
    if state:
        look.gradient_rounded(img, (2, 2, w - 2, h - 2), 12, (22, 64, 76), (12, 36, 44))
        look.rounded(img, (2, 2, w - 2, h - 2), 12, outline=look.ACCENT, width=1.2)
        look.glow(img, lambda lay: lay.draw.rounded_rectangle(lay.box((14, 14, 45, 45)), lay.s(8)), (w, h), (0, 0),
                  look.ACCENT, blur=8, strength=0.35)
    _nav_icon(name)(img, (16, 16, 43, 43), look.ACCENT if state else (122, 129, 142))
    return img


# --- bottom strip ----------------------------------------------------------------------------------
@paints(r"UI1\index\fwversionbt.bmp")
def status_strip(path):
    # The status text is drawn from the left edge (style 2): the strip stays plain.
    return crop(HOME, L.MAIN_STATUS)


@paints(r"UI1\index\profilebt.bmp")
def profile_button(path):
    # Dark caption, inset 15 (style 5): a silver chip that opens the picker above it.
    img = widgets.face((115, 26), "silver", radius=6, bg_image=crop(HOME, L.MAIN_PROFILE))
    icons.chevron(img, (95, 7, 107, 19), look.CAPTION_DARK, "up", width=1.4)
    return img


@paints(*[rf"UI1\{lang}\writebt{s}.bmp" for lang in ("zh", "en") for s in (0, 1)])
def write_profile(path):
    lang, state = lang_of(path), int(path[-5])
    # The words are in the image (the program draws no caption on it): dark with white words,
    # the accent on hover with dark words. An arrow into the mouse says "to the mouse".
    img = widgets.face((115, 26), "accent" if state else "dark", radius=6, bg_image=crop(HOME, L.MAIN_WRITE))
    colour = look.CAPTION_DARK if state else look.TEXT
    icons.arrow(img, (5, 6, 19, 20), look.CAPTION_DARK if state else look.ACCENT, "down", width=1.4)
    look.text(img, (66, 13), tr("write_to_mouse", lang), 13, colour, anchor="mm")
    return img


@paints(r"UI1\index\default0.bmp", r"UI1\index\default1.bmp")
def restore_defaults(path):
    state = int(path[-5])
    # Caption inset 18 (style 1): a reset glyph fills the inset.
    img = widgets.face((70, 20), "accent" if state else "dark", radius=5, bg_image=crop(HOME, L.MAIN_DEFAULT))
    icons.refresh(img, (3, 3, 17, 17), look.CAPTION_DARK if state else look.ACCENT, width=1.3)
    return img
