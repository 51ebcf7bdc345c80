"""The Windows mouse settings page: lift-off and sensor switches, Windows' pointer settings, the
control-panel link and the two help pictures."""

from . import icons, look, panels, widgets
from . import layout as L
from .registry import crop, lang_of, paints
from .texts import tr

SYS_BG = (r"UI1\zh\sysetdlgbg.bmp", r"UI1\en\sysetdlgbg.bmp")
# Wide enough that the help buttons (right edge x 263) sit inside the card, not on its border.
MOUSE_CARD = (0, 84, 274, 240)
WINDOWS_CARD = (0, 250, 274, 510)
ABOUT_CARD = (756, 84, 1075, 510)   # right of where the help pictures open


@paints(*SYS_BG)
def system_page(path):
    lang = lang_of(path)
    img = panels.page_base(tr("sys_page", lang), tr("sys_page_sub", lang))
    panels.card(img, MOUSE_CARD)
    panels.section(img, (11, 105), tr("lift", lang), 13)
    _lift_choice(img, lang)
    panels.divider(img, MOUSE_CARD[0] + 1, MOUSE_CARD[2] - 1, 160)
    panels.section(img, (11, 186), tr("sensor", lang), 13)
    for (x, y, w, h), key in zip(L.SYS_SENSORS, ("sensor1", "sensor2", "sensor3")):
        look.text(img, (x + 14, y + 5), tr(key, lang), 11, look.TEXT_DIM, anchor="lm")

    panels.card(img, WINDOWS_CARD)
    panels.section(img, (11, 273), tr("windows", lang), 13)
    icons.external(img, (30, 291, 46, 307), look.ACCENT)
    look.text(img, (28, 325), tr("pointer", lang), 11, look.TEXT_FAINT, anchor="lm")
    look.text(img, (28, 351), tr("precision", lang), 12, look.TEXT_DIM, anchor="lm")
    look.text(img, (28, 400), tr("wheel", lang), 11, look.TEXT_FAINT, anchor="lm")
    look.text(img, (28, 426), tr("scroll_screen", lang), 12, look.TEXT_DIM, anchor="lm")
    look.text(img, (28, 462), tr("double_click", lang), 11, look.TEXT_FAINT, anchor="lm")
    look.text(img, (28, 485), tr("double_click_value", lang), 12, look.TEXT_DIM, anchor="lm")

    panels.card(img, ABOUT_CARD, tr("sys_about", lang), title_y=107)
    y = 134
    width = ABOUT_CARD[2] - ABOUT_CARD[0] - 44
    for key, glyph in (("sys_about_mouse", icons.plug), ("sys_about_windows", icons.gear),
                       ("sys_about_apply", icons.check)):
        title, body = tr(key, lang).split("|")
        glyph(img, (ABOUT_CARD[0] + 20, y - 2, ABOUT_CARD[0] + 36, y + 14), look.ACCENT)
        look.text(img, (ABOUT_CARD[0] + 44, y + 6), title, 13, look.TEXT, anchor="lm", bold=True)
        y = look.paragraph(img, (ABOUT_CARD[0] + 44, y + 22), body, 12, look.TEXT_DIM, width - 24, leading=1.6) + 18
    return img


def _lift_choice(img, lang):
    """The two lift-off heights as one two-way choice: both marks inside one segmented frame, so
    the shared check image reads as "this one of the two"."""
    (x0, y0, _, h), (x1, _, _, _) = L.SYS_LIFT
    right = x1 + 16 + look.text_width(tr("lift_high", lang), 12) + 10
    frame = (x0 - 6, y0 - 7, right, y0 + h + 7)
    look.rounded(img, frame, 6, outline=look.LINE_HI, width=1)
    look.line(img, [(x1 - 9.5, frame[1] + 1), (x1 - 9.5, frame[3] - 1)], look.LINE_HI, 1)
    for (x, y, w, h), key in zip(L.SYS_LIFT, ("lift_low", "lift_high")):
        look.text(img, (x + 16, y + 5), tr(key, lang), 12, look.TEXT_DIM, anchor="lm")


def _on_sys(rect):
    return crop(SYS_BG[0], rect)


@paints(r"UI1\syset\radiobt0.bmp", r"UI1\syset\radiobt1.bmp")
def switch(path):
    # The sensors and the two Windows options switch on and off each on its own: check boxes. The
    # lift-off pair shares the image; the page groups it into one two-way choice (system_page).
    return widgets.check((10, 10), int(path[-5]), backdrop=_on_sys(L.SYS_LIFT[0]).getpixel((0, 0)))


@paints(r"UI1\syset\applybt0.bmp", r"UI1\syset\applybt1.bmp")
def apply(path):
    state = int(path[-5])
    img = _on_sys(L.SYS_APPLY)
    look.circle(img, (6.5, 6.5), 6.5, fill=look.ACCENT if state else look.ACCENT_DARK)
    icons.check(img, (1, 1, 12, 12), look.CAPTION_DARK if state else look.ACCENT, 1.4)
    return img


@paints(r"UI1\syset\refreshbt0.bmp", r"UI1\syset\refreshbt1.bmp")
def default(path):
    return widgets.icon_button((12, 12), icons.refresh, int(path[-5]), bg_image=_on_sys(L.SYS_DEFAULT))


@paints(r"UI1\syset\explain0.bmp", r"UI1\syset\explain1.bmp")
def help_button(path):
    state = int(path[-5])
    img = _on_sys(L.SYS_HELP2)
    if state:
        look.circle(img, (8, 8), 8, fill=look.ACCENT)
    icons.question(img, (0, 0, 16, 16), look.CAPTION_DARK if state else look.TEXT_DIM, ring=not state)
    return img


@paints(*[rf"UI1\{lang}\mousesysbt{s}.bmp" for lang in ("zh", "en") for s in (0, 1)])
def control_panel_link(path):
    lang, state = lang_of(path), int(path[-5])
    img = _on_sys(L.SYS_LINK)
    colour = look.ACCENT if state else (120, 200, 220)
    label = tr("open_windows", lang)
    size = 12
    while look.text_width(label + "  ›", size) > 144 and size > 9:
        size -= 1
    look.text(img, (0, 7), label, size, colour, anchor="lm")
    end = look.text_width(label, size)
    icons.chevron(img, (int(end) + 2, 2, int(end) + 12, 12), colour, "right", 1.2)
    if state:
        look.line(img, [(0, 13.5), (end, 13.5)], colour, 1)
    return img


def _picture(lang, title_key, lines, art):
    w, h = 476, 205
    img = look.new((w, h), (24, 27, 33))
    look.rounded(img, (0, 0, w, h), 0, outline=look.ACCENT_DEEP, width=1)
    look.paste(img, look.hgradient((w, 3), look.ACCENT_DEEP, look.ACCENT), (0, 0))
    art(img)
    panels.section(img, (18, 26), tr(title_key, lang), 15)
    y = 52
    for key in lines:
        y = look.paragraph(img, (18, y), tr(key, lang), 12, look.TEXT_DIM, 290, leading=1.6) + 8
    return img


def _lift_art(img):
    # A mouse raised over a pad, the two heights marked.
    # The height labels end inside the picture's right edge.
    base = 160
    look.rounded(img, (318, base, 430, base + 8), 3, fill=(46, 50, 60))
    look.rounded(img, (334, base - 62, 414, base - 30), 14, fill=(58, 64, 76), outline=look.LINE_HI)
    for dy, label in ((-22, "1 mm"), (-44, "2 mm")):
        y = base + dy
        look.line(img, [(322, y), (426, y)], look.ACCENT if dy == -22 else look.WARN, 1, alpha=200)
        look.text(img, (432, y), label, 10, look.TEXT_DIM, anchor="lm")
    icons.arrow(img, (367, base - 28, 381, base - 2), look.ACCENT, "up")


def _sensor_art(img):
    # A wobbly stroke made straight: angle snap.
    import math
    pts = [(330 + i * 4, 120 + 10 * math.sin(i / 3.0) + (i % 5) * 1.5) for i in range(30)]
    look.line(img, pts, look.TEXT_FAINT, 1.4)
    look.line(img, [(330, 150), (446, 150)], look.ACCENT, 2)
    look.circle(img, (446, 150), 3, fill=look.ACCENT)


@paints(r"UI1\zh\prompt1.bmp", r"UI1\en\prompt1.bmp")
def lift_help(path):
    return _picture(lang_of(path), "help_lift_title", ("help_lift_body",), _lift_art)


@paints(r"UI1\zh\prompt2.bmp", r"UI1\en\prompt2.bmp")
def sensor_help(path):
    return _picture(lang_of(path), "help_sensor_title", ("help_sensor1", "help_sensor2", "help_sensor3"), _sensor_art)
