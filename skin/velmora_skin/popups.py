"""Small windows of the main dialog: the profile and language pickers and the restore-defaults
confirmation."""

from . import icons, look, panels, widgets
from . import layout as L
from .key_page import entry
from .registry import crop, lang_of, paints
from .texts import tr


@paints(r"UI1\Profile\profilebg.bmp")
def profile_picker(path):
    return panels.popup_base((115, 110), accent_top=False, fill=(150, 158, 170))


@paints(r"UI1\Profile\bt.bmp")
def profile_entry(path):
    # Dark caption (style 4); the same image is the hover image.
    return entry(112, False)


@paints(r"UI1\lang\langbg.bmp")
def language_picker(path):
    return panels.popup_base((85, 52), accent_top=False, fill=(150, 158, 170))


@paints(r"UI1\lang\langbt0.bmp", r"UI1\lang\langbt1.bmp")
def language_entry(path):
    return entry(85, int(path[-5]))


FACTORY_BG = (r"UI1\zh\factorybg.bmp", r"UI1\en\factorybg.bmp")


@paints(*FACTORY_BG)
def factory(path):
    lang = lang_of(path)
    w, h = L.FACTORY
    img = panels.popup_base((w, h))
    look.glow(img, lambda lay: lay.draw.ellipse(lay.box((0, 0, 60, 60))), (60, 60), (2, 8), look.WARN, 14, 0.35)
    icons.warning(img, (18, 20, 44, 44), look.WARN, mark=(20, 22, 27))
    look.text(img, (56, 33), tr("factory_title", lang), 17, look.TEXT, anchor="lm", bold=True)
    look.paragraph(img, (56, 56), tr("factory_body", lang), 12, look.TEXT_DIM, w - 56 - 20, leading=1.6)
    # The buttons sit at y 131; the reassurance goes under them.
    panels.divider(img, 1, w - 1, 166)
    look.fill(img, (1, 167, w - 1, h - 1), (16, 18, 22))
    note = tr("factory_note", lang)
    nw = look.text_width(note, 12) + 20
    icons.check(img, (int(w / 2 - nw / 2) - 2, 183, int(w / 2 - nw / 2) + 14, 199), look.OK)
    look.text(img, (w / 2 + 10, 191), note, 12, look.TEXT_DIM, anchor="mm")
    return img


@paints(r"UI1\factory\bt0.bmp", r"UI1\factory\bt1.bmp")
def factory_button(path):
    state = int(path[-5])
    return widgets.face((63, 18), "accent" if state else "dark", radius=4,
                        bg_image=crop(FACTORY_BG[0], L.FACTORY_BUTTONS[0]))


APP_RULES_BG = (r"UI1\zh\apprulesbg.bmp", r"UI1\en\apprulesbg.bmp")


@paints(*APP_RULES_BG)
def app_rules(path):
    lang = lang_of(path)
    w, h = L.APP_RULES
    img = panels.popup_base((w, h))
    look.text(img, (20, 24), tr("apps_title", lang), 17, look.TEXT, anchor="lm", bold=True)
    panels.divider(img, 1, w - 1, 44)
    panels.section(img, (20, 58), tr("apps_rules", lang))
    panels.section(img, (290, 58), tr("apps_windows", lang))
    look.text(img, (290, 222), tr("apps_typed", lang), 12, look.TEXT_DIM, anchor="lm")
    for rect in (L.APP_RULES_LIST, L.APP_PROGRAMS_LIST, L.APP_NAME_BOX):
        panels.well(img, rect)
    panels.divider(img, 1, w - 1, 290)
    look.text(img, (20, 300), tr("apps_rule_profile", lang), 12, look.TEXT_DIM, anchor="lm")
    look.text(img, (20, 352), tr("apps_desktop", lang), 12, look.TEXT_DIM, anchor="lm")
    look.text(img, (20, 402), tr("apps_note", lang), 11, look.TEXT_DIM, anchor="lm")
    return img


@paints(r"UI1\apprules\bt0.bmp", r"UI1\apprules\bt1.bmp", r"UI1\apprules\sel.bmp")
def app_rules_button(path):
    # Normal (dark) and the chosen profile (soft accent), both under a white caption; hover (accent,
    # dark caption).
    tone = {"bt0.bmp": "dark", "bt1.bmp": "accent", "sel.bmp": "accent_soft"}[path.rsplit("\\", 1)[1]]
    return widgets.face((80, 22), tone, radius=4, backdrop=(20, 22, 27))


@paints(r"UI1\apprules\closebt0.bmp", r"UI1\apprules\closebt1.bmp")
def app_rules_close(path):
    state = int(path[-5])
    img = look.new((21, 21), (20, 22, 27))
    if state:
        look.rounded(img, (0, 0, 21, 21), 5, fill=look.DANGER)
    icons.cross(img, (2, 2, 19, 19), look.TEXT if state else look.TEXT_DIM, width=1.4, inset=0.28)
    return img
