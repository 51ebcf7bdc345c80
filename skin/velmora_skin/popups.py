"""Small windows of the main dialog: the profile and language pickers and the restore-defaults
confirmation."""
from PIL import Image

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
    img.paste((16, 18, 22), (1, 167, w - 1, h - 1))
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
