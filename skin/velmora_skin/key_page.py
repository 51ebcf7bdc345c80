"""The key page, the key-function panel and its choice panels."""
from PIL import Image

from . import icons, look, panels, widgets
from . import layout as L
from .mouse_art import draw_mouse
from .registry import crop, lang_of, paints, render
from .texts import tr

KEY_BG = (r"UI1\zh\keydlgbg.bmp", r"UI1\en\keydlgbg.bmp")
LIST_CARD = (8, 80, 214, 404)   # tall enough for the key response's two lines of help
MOUSE_CX, MOUSE_TOP, MOUSE_W, MOUSE_H = 782, 96, 236, 400
HINT_Y = 84   # above the mouse's top (96): every panel the key page opens lies lower or further left


@paints(*KEY_BG)
def key_page(path):
    lang = lang_of(path)
    img = panels.page_base(tr("key_page", lang), tr("key_page_sub", lang))
    panels.card(img, LIST_CARD, tr("key_list", lang), title_y=101)
    panels.divider(img, LIST_CARD[0] + 1, LIST_CARD[2] - 1, 346)
    look.text(img, (19, 365), tr("key_response", lang), 13, look.TEXT_DIM, anchor="lm")
    look.text(img, (160, 365), "0–20", 11, look.TEXT_FAINT, anchor="lm")
    for y, line in enumerate(look.wrap(tr("key_response_sub", lang), 11, 185)):
        look.text(img, (19, 378 + 14 * y), line, 11, look.TEXT_FAINT, anchor="lt")
    # Stage for the mouse: a ring of light on the floor.
    look.glow(img, lambda lay: lay.draw.ellipse(lay.box((40, 40, 460, 520))), (500, 560),
              (MOUSE_CX - 250, 20), (10, 60, 76), blur=70, strength=0.9)
    anchors = draw_mouse(img, MOUSE_CX, MOUSE_TOP, MOUSE_W, MOUSE_H)
    for key in range(len(L.KEY_NAMES)):
        if key not in L.KEY_CALLOUTS:
            _callout(img, key, anchors)
    # No socket under the name buttons: their faces carry their own frame, and the wide lists hide
    # two of them (the third and fourth); a socket would stay behind as an empty frame.
    # The hint sits over the mouse: the lists, the combination and fire panels and the fire choices
    # all open lower down or left of it, so none ever covers it.
    look.text(img, (MOUSE_CX, HINT_Y), tr("key_mouse_hint", lang), 13, look.TEXT_FAINT, anchor="mm")
    return img


def _callout(img, key, anchors):
    """The line from a name button to its button on the mouse, and the dot there."""
    x, y, w, h = L.KEY_NAMES[key]
    target = anchors[("left", "right", "wheel", "side_l1", "side_l2", "side_r1", "side_r2")[key]]
    left_side = x < MOUSE_CX
    start = (x + w + 3, y + h / 2) if left_side else (x - 3, y + h / 2)
    elbow_x = start[0] + (14 if left_side else -14)
    look.line(img, [start, (elbow_x, start[1]), target], (60, 150, 170), 1.2)
    look.circle(img, target, 3.2, fill=look.ACCENT)
    look.circle(img, target, 6, outline=look.ACCENT, width=1, alpha=110)


@paints(r"UI1\key\callout_side1.bmp", r"UI1\key\callout_side2.bmp")
def covered_callout(path):
    """The callouts of the two names the wide lists hide lie on windows of their own, hidden with
    the names, so that a hidden name leaves no line behind."""
    key = 3 if path.endswith("side1.bmp") else 4
    img = render(KEY_BG[0]).copy()  # the page, whose own callouts leave this one out
    _callout(img, key, draw_mouse(Image.new("RGB", img.size), MOUSE_CX, MOUSE_TOP, MOUSE_W, MOUSE_H))
    x, y, w, h = L.KEY_CALLOUTS[key]
    return img.crop((x, y, x + w, y + h))


def _on_key_page(rect):
    return crop(KEY_BG[0], rect)


@paints(r"UI1\key\keyfunc0.bmp", r"UI1\key\keyfunc1.bmp")
def function_row(path):
    state = int(path[-5])
    img = widgets.face((181, 26), "accent" if state else "dark", radius=5, bg_image=_on_key_page(L.KEY_FUNC[0]))
    icons.chevron(img, (164, 7, 176, 19), look.CAPTION_DARK if state else look.TEXT_FAINT, "right")
    return img


@paints(r"UI1\key\keybt0.bmp", r"UI1\key\keybt1.bmp")
def name_button(path):
    state = int(path[-5])
    if state:
        return widgets.face((45, 20), "accent", radius=10, bg_image=_on_key_page(L.KEY_NAMES[0]))
    img = _on_key_page(L.KEY_NAMES[0])
    look.rounded(img, (0, 0, 45, 20), 10, fill=(22, 48, 58))
    look.rounded(img, (0, 0, 45, 20), 10, outline=look.ACCENT, width=1, alpha=200)
    return img


@paints(r"UI1\key\refreshbt0.bmp", r"UI1\key\refreshbt1.bmp")
def key_reset(path):
    return widgets.icon_button((12, 12), icons.refresh, int(path[-5]), bg_image=_on_key_page(L.KEY_RESET))


@paints(r"UI1\key\keyreply1.bmp", r"UI1\key\keyreply3.bmp")
def reply_step(path):
    rect = L.KEY_REPLY[0] if path.endswith("1.bmp") else L.KEY_REPLY[2]
    img = _on_key_page(rect)
    icons.triangle(img, (0, 2, 11, 14), look.ACCENT, "left" if path.endswith("1.bmp") else "right")
    return img


@paints(r"UI1\key\keyreply2.bmp")
def reply_value(path):
    return widgets.face((38, 16), "field", radius=4, bg_image=_on_key_page(L.KEY_REPLY[1]))


# --- key-function panel --------------------------------------------------------------------------------
KEYFUNC_BG = (r"UI1\zh\keyfuncbg.bmp", r"UI1\en\keyfuncbg.bmp")
CATEGORY_KEYS = ("cat_mouse", "cat_media", "cat_macro", "cat_system", "cat_sensitivity", "cat_combo", "cat_fire")


@paints(*KEYFUNC_BG)
def key_function_panel(path):
    lang = lang_of(path)
    w, h = 220, 530
    img = panels.popup_base((w, h))
    panels.divider(img, 1, w - 1, 34)
    # Each category's heading above its button; the macro, combination and fire-key buttons carry
    # no caption of their own, so their headings name them.
    for key, (x, y, bw, bh) in zip(CATEGORY_KEYS, L.KEYFUNC_CATEGORIES):
        panels.section(img, (x + 1, y - 11), tr(key, lang), 13)
    panels.divider(img, 12, w - 12, 470)
    return img


@paints(r"UI1\keyfunc\titlebt.bmp")
def key_function_title(path):
    return crop(KEYFUNC_BG[0], L.KEYFUNC_TITLE)


@paints(r"UI1\keyfunc\func_choice0.bmp", r"UI1\keyfunc\func_choice1.bmp")
def category(path):
    state = int(path[-5])
    img = widgets.face((179, 26), "accent" if state else "dark", radius=5,
                       bg_image=crop(KEYFUNC_BG[0], L.KEYFUNC_CATEGORIES[0]))
    icons.chevron(img, (162, 7, 174, 19), look.CAPTION_DARK if state else look.TEXT_DIM, "right")
    return img


@paints(r"UI1\keyfunc\closebt0.bmp", r"UI1\keyfunc\closebt1.bmp")
def key_function_close(path):
    state = int(path[-5])
    return widgets.icon_button((15, 15), lambda i, b, c: icons.cross(i, b, c, 1.3, 0.3), state,
                               bg_image=crop(KEYFUNC_BG[0], L.KEYFUNC_CLOSE))


@paints(r"UI1\keyfunc\refreshbt0.bmp", r"UI1\keyfunc\refreshbt1.bmp")
def key_function_restore(path):
    return widgets.icon_button((12, 12), icons.refresh, int(path[-5]), bg_image=crop(KEYFUNC_BG[0], L.KEYFUNC_RESTORE))


# --- list panels (mouse functions, media keys, system keys, sensitivity) ------------------------------
def _list_panel_bg(width, rows):
    img = panels.popup_base((width, 26 * rows), accent_top=False)
    return img


@paints(r"UI1\mediakey\mediafuncbg.bmp")
def media_bg(path):
    return _list_panel_bg(179, 9)


@paints(r"UI1\syskey\syskeyfuncbg.bmp")
def syskey_bg(path):
    return _list_panel_bg(200, 12)


@paints(r"UI1\sensiti\sensitibg.bmp")
def sensitivity_bg(path):
    return _list_panel_bg(179, 4)


def _title_bar(width):
    img = Image.new("RGB", (width, 26), (14, 40, 50))
    img.paste(look.vgradient((width, 26), (18, 58, 70), (12, 36, 44)), (0, 0))
    img.paste(look.hgradient((width, 2), look.ACCENT_DEEP, look.ACCENT), (0, 0))
    look.line(img, [(0, 25.5), (width, 25.5)], look.ACCENT_DEEP, 1)
    return img


@paints(r"UI1\mousefunc\titlebt.bmp", r"UI1\mediakey\titlebt.bmp", r"UI1\sensiti\titlebt.bmp")
def list_title(path):
    return _title_bar(179)


@paints(r"UI1\syskey\titlebt.bmp")
def list_title_wide(path):
    return _title_bar(200)


LIST_FRAME = (20, 22, 27)            # the floating panels' face (panels.popup_base)
LIST_TINT = ((196, 203, 212), (184, 192, 202))     # pale steel: the dark captions stay readable
LIST_LIT = ((150, 226, 240), (118, 212, 232))      # the pointer's entry and the current function


def entry(width, state, height=26):
    """A list entry with a dark caption (styles 4 and 5): a pale tint inset in the dark panel's
    frame, so the list reads as one well in the dark theme; the accent tint for the entry under
    the pointer and for the button's current function, with an accent bar at its left."""
    img = Image.new("RGB", (width, height), LIST_FRAME)
    img.paste(look.LINE_HI, (0, 0, 1, height))
    img.paste(look.LINE_HI, (width - 1, 0, width, height))
    top, bottom = LIST_LIT if state else LIST_TINT
    img.paste(look.vgradient((width - 6, height - 1), top, bottom), (3, 0))
    look.line(img, [(3, height - 0.5), (width - 3, height - 0.5)], (158, 166, 178) if not state else (70, 180, 205), 1)
    if state:
        img.paste(look.ACCENT_DEEP, (3, 0, 6, height - 1))
    return img


@paints(r"UI1\mousefunc\bt0.bmp", r"UI1\mousefunc\bt1.bmp", r"UI1\mediakey\bt0.bmp", r"UI1\mediakey\bt1.bmp",
        r"UI1\sensiti\bt0.bmp", r"UI1\sensiti\bt1.bmp")
def list_entry(path):
    return entry(179, int(path[-5]))


@paints(r"UI1\syskey\bt0.bmp", r"UI1\syskey\bt1.bmp")
def list_entry_wide(path):
    return entry(200, int(path[-5]))


@paints(r"UI1\macro_choice\macro_choicebg.bmp")
def macro_choice(path):
    img = panels.popup_base((123, 199), accent_top=False)
    x, y, w, h = L.MACRO_CHOICE_LIST
    # The list box paints its rows and, below them, the rows' frame colour from (6, 5) down past
    # the bottom edge.
    look.rounded(img, (x - 3, y - 3, x + w + 3, 199 + 8), 5, fill=LIST_FRAME)
    img.paste(look.LINE_HI, (0, 198, 123, 199))
    return img


@paints(r"UI1\macro_choice\bt0.bmp", r"UI1\macro_choice\bt1.bmp")
def macro_choice_entry(path):
    """The macro choice's rows, the face of the lists beside it at the list box's row height."""
    return entry(L.MACRO_CHOICE_LIST[2], int(path[-5]), height=20)


# --- key combination panel -----------------------------------------------------------------------------
COMBO_BG = r"UI1\combo\combobg.bmp"


@paints(COMBO_BG)
def combo_bg(path):
    img = panels.popup_base((250, 75))
    panels.divider(img, 8, 242, 38)
    return img


@paints(r"UI1\combo\combokey.bmp")
def combo_display(path):
    img = widgets.face((179, 26), "field", radius=5, bg_image=crop(COMBO_BG, L.COMBO_DISPLAY))
    look.rounded(img, (0, 0, 179, 26), 5, outline=look.ACCENT_DEEP, width=1)
    return img


@paints(r"UI1\combo\bt0.bmp", r"UI1\combo\bt1.bmp")
def combo_modifier(path):
    state = int(path[-5])
    return widgets.face((38, 19), "accent" if state else "dark", radius=4, bg_image=crop(COMBO_BG, L.COMBO_MODIFIERS[0]))


def _confirm_icon(img, box, colour):
    icons.check(img, box, colour, 1.4)


@paints(r"UI1\combo\closebt0.bmp", r"UI1\combo\closebt1.bmp")
def combo_confirm(path):
    return widgets.icon_button((12, 12), _confirm_icon, int(path[-5]), bg_image=crop(COMBO_BG, L.COMBO_CONFIRM),
                               colour=look.ACCENT)


@paints(r"UI1\combo\refreshbt0.bmp", r"UI1\combo\refreshbt1.bmp")
def combo_clear(path):
    return widgets.icon_button((12, 12), icons.refresh, int(path[-5]), bg_image=crop(COMBO_BG, L.COMBO_CLEAR))


# --- fire-key panel ------------------------------------------------------------------------------------
FIRE_BG = (r"UI1\zh\firekeybg.bmp", r"UI1\en\firekeybg.bmp")


@paints(*FIRE_BG)
def fire_bg(path):
    lang = lang_of(path)
    img = panels.popup_base((220, 75))
    icons.chevron(img, (86, 16, 104, 34), look.TEXT_FAINT, "right")
    panels.divider(img, 8, 212, 38)
    for rect in (L.FIRE_COUNT, L.FIRE_TIME):
        panels.well(img, rect, pad=1, radius=3)
    # Each label ends 3 pixels before its box and starts clear of what stands left of it.
    for key, right, room in (("fire_count", 35, 31), ("fire_interval", 114, 36)):
        label, size = tr(key, lang), 11
        while look.text_width(label, size) > room and size > 8:
            size -= 1
        look.text(img, (right, 52.5), label, size, look.TEXT_DIM, anchor="rm")
    look.text(img, (171, 52.5), tr("ms", lang), 11, look.TEXT_DIM, anchor="lm")
    return img


@paints(r"UI1\firekey\keytype0.bmp", r"UI1\firekey\keytype1.bmp")
def fire_keytype(path):
    # Both faces carry white captions: the title (0) plain, the choice (1) as a field.
    if path.endswith("0.bmp"):
        return widgets.face((67, 19), "accent_soft", radius=4, bg_image=crop(FIRE_BG[0], L.FIRE_TITLE))
    return widgets.chevron_field((67, 19), "field", "down", bg_image=crop(FIRE_BG[0], L.FIRE_CHOICE))


@paints(r"UI1\firekey\closebt0.bmp", r"UI1\firekey\closebt1.bmp")
def fire_confirm(path):
    return widgets.icon_button((12, 12), _confirm_icon, int(path[-5]), bg_image=crop(FIRE_BG[0], L.FIRE_CONFIRM),
                               colour=look.ACCENT)


@paints(r"UI1\firekey\refreshbt0.bmp", r"UI1\firekey\refreshbt1.bmp")
def fire_clear(path):
    return widgets.icon_button((12, 12), icons.refresh, int(path[-5]), bg_image=crop(FIRE_BG[0], L.FIRE_CLEAR))


@paints(r"UI1\firekey_choice\firekey_choicebg.bmp")
def fire_choice_bg(path):
    return panels.popup_base((120, 105), accent_top=False)


@paints(r"UI1\firekey_choice\bt0.bmp", r"UI1\firekey_choice\bt1.bmp")
def fire_choice(path):
    # 160 wide for the English panel; the Chinese one shows its left 120 pixels.
    return entry(160, int(path[-5]), 21)
