"""The macro page, its insert-type panel and the new-macro dialog."""

from . import icons, look, panels, widgets
from . import layout as L
from .key_page import entry
from .registry import crop, lang_of, paints
from .texts import tr

MACRO_BG = (r"UI1\zh\macrodlgbg.bmp", r"UI1\en\macrodlgbg.bmp")
LIST_CARD = (8, 88, 326, 376)
EDIT_CARD = (336, 88, 506, 440)
TIPS_CARD = (524, 88, 1075, 300)
STEPS_CARD = (644, 320, 1075, 600)   # right of where the insert-type panel opens
INSERT_AREA = (342, 351, 437, 431)


@paints(*MACRO_BG)
def macro_page(path):
    lang = lang_of(path)
    img = panels.page_base(tr("macro_page", lang), tr("macro_page_sub", lang))
    panels.card(img, LIST_CARD)
    panels.section(img, (L.MACRO_LIST[0], 112), tr("macro_list", lang), 13)
    panels.section(img, (L.EVENT_LIST[0], 112), tr("event_list", lang), 13)
    for rect in (L.MACRO_LIST, L.EVENT_LIST):
        panels.well(img, rect, pad=4, radius=6)
    icons.chevron(img, (150, 222, 176, 248), look.TEXT_FAINT, "right", width=1.6)

    panels.card(img, EDIT_CARD)
    panels.section(img, (345, 112), tr("record", lang), 13)
    panels.section(img, (345, 164), tr("delay", lang), 13)
    for (x, y, w, h), key in zip(L.MACRO_DELAY_MODES, ("delay0", "delay1", "delay2")):
        look.text(img, (x + 16, y + 5), tr(key, lang), 12, look.TEXT_DIM, anchor="lm")
    panels.well(img, L.MACRO_DELAY_BOX, pad=1, radius=3)
    bx, by, bw, bh = L.MACRO_DELAY_BOX
    look.text(img, (bx + bw + 4, by + bh / 2), tr("ms", lang), 11, look.TEXT_FAINT, anchor="lm")
    panels.section(img, (345, 238), tr("cycle", lang), 13)
    for (x, y, w, h), key in zip(L.MACRO_CYCLE_MODES, ("cycle0", "cycle1", "cycle2")):
        look.text(img, (x + 16, y + 5), tr(key, lang), 12, look.TEXT_DIM, anchor="lm")
    panels.well(img, L.MACRO_CYCLE_BOX, pad=1, radius=3)
    bx, by, bw, bh = L.MACRO_CYCLE_BOX
    look.text(img, (bx + bw + 4, by + bh / 2), tr("times", lang), 11, look.TEXT_FAINT, anchor="lm")
    panels.section(img, (345, 311), tr("insert", lang), 13)
    # The insert controls (key, delay box, movement) appear here; the program draws their texts on
    # RGB 13, so the area is that colour.
    look.rounded(img, INSERT_AREA, 6, fill=look.STATIC_BG)
    look.fill(img, (INSERT_AREA[0] + 4, INSERT_AREA[1] + 2, INSERT_AREA[2] - 4, INSERT_AREA[3] - 2), look.STATIC_BG)

    panels.card(img, TIPS_CARD, tr("tips", lang), title_y=111)
    look.paragraph(img, (TIPS_CARD[0] + 22, 136), tr("macro_tip", lang), 13, look.TEXT_DIM,
                   TIPS_CARD[2] - TIPS_CARD[0] - 44, leading=1.7)
    # A strip of key caps: a recorded sequence.
    x = TIPS_CARD[0] + 22
    for i, (label, kind) in enumerate((("Ctrl", "down"), ("C", "down"), (f"35 {tr('ms', lang)}", "delay"), ("C", "up"),
                                       ("Ctrl", "up"))):
        w = max(40, int(look.text_width(label, 12)) + 30)
        look.rounded(img, (x, 250, x + w, 276), 6, fill=(30, 33, 40), outline=look.LINE_HI)
        glyph = {"down": icons.arrow, "up": icons.arrow, "delay": icons.clock}[kind]
        if kind == "delay":
            glyph(img, (x + 5, 255, x + 21, 271), look.TEXT_DIM)
        else:
            glyph(img, (x + 5, 255, x + 21, 271), look.ACCENT if kind == "down" else look.WARN, kind)
        look.text(img, (x + 22, 263), label, 12, look.TEXT, anchor="lm")
        x += w + 8
    panels.card(img, STEPS_CARD, tr("macro_steps", lang), title_y=343)
    for i, key in enumerate(("macro_step1", "macro_step2", "macro_step3", "macro_step4")):
        y = 384 + 52 * i
        cx = STEPS_CARD[0] + 34
        look.circle(img, (cx, y), 13, fill=look.ACCENT_DARK, outline=look.ACCENT, width=1.2)
        look.text(img, (cx, y), str(i + 1), 13, look.ACCENT, anchor="mm", kind="bold")
        if i < 3:
            look.line(img, [(cx, y + 15), (cx, y + 37)], look.LINE_HI, 1)
        title, body = tr(key, lang).split("|")
        look.text(img, (cx + 26, y - 8), title, 14, look.TEXT, anchor="lm", bold=True)
        look.text(img, (cx + 26, y + 11), body, 12, look.TEXT_DIM, anchor="lm")
    return img


def _on_macro(rect):
    return crop(MACRO_BG[0], rect)


@paints(r"UI1\macro\bt0.bmp", r"UI1\macro\bt1.bmp")
def macro_button(path):
    # Also drawn as the 42 x 21 Ok button, which shows the top-left part: square corners keep it whole.
    return widgets.flat_face((55, 26), "accent" if int(path[-5]) else "dark")


@paints(r"UI1\macro\recordbt0.bmp", r"UI1\macro\recordbt1.bmp")
def record_button(path):
    recording = int(path[-5])
    img = widgets.face((89, 26), "record" if recording else "dark", radius=6, bg_image=_on_macro(L.MACRO_RECORD))
    if recording:
        look.glow(img, lambda lay: lay.draw.ellipse(lay.box((8, 7, 20, 19))), (89, 26), (0, 0), look.DANGER, 4, 0.9)
        look.rounded(img, (9.5, 8.5, 18.5, 17.5), 1.5, fill=(255, 255, 255))
    else:
        look.circle(img, (14, 13), 5, fill=look.DANGER)
    return img


@paints(r"UI1\macro\radiobt0.bmp", r"UI1\macro\radiobt1.bmp")
def macro_radio(path):
    return widgets.toggle((10, 10), int(path[-5]), backdrop=_on_macro(L.MACRO_DELAY_MODES[0]).getpixel((0, 0)))


@paints(r"UI1\macro\bts0.bmp", r"UI1\macro\bts1.bmp")
def captured_key(path):
    state = int(path[-5])
    return widgets.face((89, 21), "accent" if state else "field", radius=4, bg_image=_on_macro(L.MACRO_KEY))


@paints(r"UI1\macro\typechoicebt0.bmp", r"UI1\macro\typechoicebt1.bmp")
def type_chooser(path):
    state = int(path[-5])
    return widgets.chevron_field((89, 21), "accent" if state else "dark", "right",
                                 bg_image=_on_macro(L.MACRO_TYPE_CHOOSER))


@paints(r"UI1\macro\typechoicebts0.bmp", r"UI1\macro\typechoicebts1.bmp")
def type_chooser_open(path):
    # The chooser while its panel is open: lit border, the chevron turned down.
    state = int(path[-5])
    img = widgets.chevron_field((89, 21), "accent" if state else "accent_soft", "down",
                                bg_image=_on_macro(L.MACRO_TYPE_CHOOSER))
    return img


@paints(r"UI1\macro_insertype\insertypebg.bmp")
def insert_panel(path):
    return panels.popup_base((100, 210), accent_top=False)


def _insert_entry(state):
    # Caption inset 15 (style 5): a small bullet lives in the inset. The words themselves say press
    # or release ("Key ↓", "按键按下"), so the inset carries no arrow of its own.
    img = entry(100, state, 21)
    icons.dot(img, (4, 4, 16, 17), look.CAPTION_DARK, 0.2)
    return img


@paints(r"UI1\macro_insertype\btt0.bmp", r"UI1\macro_insertype\btt1.bmp", r"UI1\macro_insertype\bts0.bmp",
        r"UI1\macro_insertype\bts1.bmp")
def insert_press_or_release(path):
    return _insert_entry(int(path[-5]))


@paints(r"UI1\macro_insertype\bt0.bmp", r"UI1\macro_insertype\bt1.bmp")
def insert_other(path):
    return _insert_entry(int(path[-5]))


# --- new-macro dialog ----------------------------------------------------------------------------------
NEWMACRO_BG = r"UI1\newmacro\newmarcrobg.bmp"
NEWMACRO_BOX = (20, 22, 26)


@paints(NEWMACRO_BG)
def new_macro(path):
    w, h = L.NEWMACRO
    # The prompt is a static text drawn on RGB 13: the dialog is that colour.
    img = panels.popup_base((w, h), fill=look.STATIC_BG)
    x, y, fw, fh = L.NEWMACRO_NAME
    # The name box paints itself RGB 20, 22, 26 with white text, as dark as the key page's fields.
    look.rounded(img, (x - 6, y - 4, x + fw + 6, y + fh + 4), 5, fill=NEWMACRO_BOX, outline=look.ACCENT_DEEP, width=1)
    look.fill(img, (x, y, x + fw, y + fh), NEWMACRO_BOX)
    return img


@paints(r"UI1\newmacro\bt0.bmp", r"UI1\newmacro\bt1.bmp")
def new_macro_button(path):
    state = int(path[-5])
    return widgets.face((63, 18), "accent" if state else "dark", radius=4,
                        bg_image=crop(NEWMACRO_BG, L.NEWMACRO_BUTTONS[0]))
