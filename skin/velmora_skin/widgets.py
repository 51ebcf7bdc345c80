"""Button faces, fields, toggles and slider parts.

The program draws captions over these images: white over normal images (text styles 0-3 and 6-8)
and dark grey (RGB 55,62,70) over hover images and under text styles 4 and 5. So every face comes
in a dark tone (white captions), a silver tone (dark captions on a normal image) and the accent
tone (dark captions: hover and selected states)."""

from . import icons, look

TONES = {
    # fill top, fill bottom, outline, top highlight
    "dark": ((36, 40, 48), (26, 29, 35), (56, 62, 74), (60, 66, 78)),
    "field": ((18, 20, 24), (22, 24, 29), (50, 55, 66), None),
    "silver": (look.SILVER_TOP, look.SILVER_BOTTOM, (150, 158, 170), (236, 239, 243)),
    "accent": ((88, 228, 247), (24, 196, 226), (140, 240, 252), (170, 246, 255)),
    "accent_soft": ((22, 62, 74), (14, 44, 54), (34, 170, 196), None),
    "record": ((120, 28, 36), (92, 20, 27), (200, 60, 72), (150, 50, 60)),
}


def face(size, tone="dark", radius=4, backdrop=look.BASE, bg_image=None):
    """A rounded button face of `size` over its backdrop (a colour, or the image behind it)."""
    w, h = size
    img = bg_image.copy() if bg_image is not None else look.new(size, backdrop)
    top, bottom, outline, highlight = TONES[tone]
    look.gradient_rounded(img, (0, 0, w, h), radius, top, bottom)
    if highlight is not None and h >= 12:
        look.line(img, [(radius, 1.0), (w - radius, 1.0)], highlight, width=1.0, alpha=90)
    look.rounded(img, (0, 0, w, h), radius, outline=outline, width=1)
    return img


def flat_face(size, tone="dark"):
    """A face with square corners and no border on the right and bottom, so that a smaller control
    clipping the image from its top-left corner still looks finished."""
    w, h = size
    top, bottom, outline, highlight = TONES[tone]
    img = look.vgradient(size, top, bottom)
    if highlight is not None:
        look.line(img, [(0, 0.5), (w, 0.5)], highlight, width=1.0, alpha=110)
    return img


def chevron_field(size, tone="dark", direction="down", backdrop=look.BASE, bg_image=None):
    img = face(size, tone, backdrop=backdrop, bg_image=bg_image)
    w, h = size
    colour = look.TEXT_DIM if tone in ("dark", "field") else look.CAPTION_DARK
    s = min(h - 6, 12)
    icons.chevron(img, (w - s - 5, (h - s) // 2, w - 5, (h - s) // 2 + s), colour, direction, width=1.3)
    return img


def icon_button(size, draw_icon, state, backdrop=look.BASE, bg_image=None, colour=None, hover_colour=None):
    """A small square icon button: a bare glyph, and a dark glyph on a lit round plate on hover."""
    w, h = size
    img = bg_image.copy() if bg_image is not None else look.new(size, backdrop)
    if state:
        look.rounded(img, (0, 0, w, h), min(w, h) / 2 if w <= 16 else 5, fill=look.ACCENT)
    c = (hover_colour or look.CAPTION_DARK) if state else (colour or look.TEXT_DIM)
    draw_icon(img, (0, 0, w, h), c)
    return img


def toggle(size, on, backdrop=look.PANEL):
    """A 10 x 10 radio mark: a ring when off, a lit dot in a ring when on."""
    w, h = size
    img = look.new(size, backdrop)
    r = min(w, h) / 2
    if on:
        look.circle(img, (w / 2, h / 2), r, fill=look.ACCENT)
        look.circle(img, (w / 2, h / 2), r * 0.42, fill=(6, 40, 50))
    else:
        look.circle(img, (w / 2, h / 2), r, fill=(18, 20, 24))
        look.circle(img, (w / 2, h / 2), r - 0.2, outline=(110, 118, 132), width=1.1)
    return img


def check(size, on, backdrop=look.PANEL):
    """A 10 x 10 check box for a switch that stands on its own: an empty rounded square when off,
    a lit square holding a tick when on (so several on together read as normal)."""
    w, h = size
    img = look.new(size, backdrop)
    if on:
        look.rounded(img, (0, 0, w, h), 2.2, fill=look.ACCENT)
        look.line(img, [(w * 0.22, h * 0.52), (w * 0.42, h * 0.72), (w * 0.78, h * 0.28)], (6, 40, 50), 1.5)
    else:
        look.rounded(img, (0, 0, w, h), 2.2, fill=(18, 20, 24))
        look.rounded(img, (0.3, 0.3, w - 0.3, h - 0.3), 2.0, outline=(110, 118, 132), width=1.1)
    return img


def slider_track(size, backdrop, groove_h=6):
    w, h = size
    img = look.new(size, backdrop)
    y0 = (h - groove_h) / 2
    look.rounded(img, (1, y0, w - 1, y0 + groove_h), groove_h / 2, fill=(34, 38, 46))
    look.rounded(img, (1, y0, w - 1, y0 + groove_h), groove_h / 2, outline=(48, 53, 64), width=1)
    return img


def slider_fill(size, backdrop, groove_h=6):
    w, h = size
    img = slider_track(size, backdrop, groove_h)
    y0 = (h - groove_h) / 2
    grad = look.hgradient((w - 2, groove_h), look.ACCENT_DEEP, look.ACCENT)
    mask = look.mask_rounded((w - 2, groove_h), groove_h / 2)
    look.paste(img, grad, (1, round(y0)), mask)
    return img


def slider_thumb(size, backdrop, knob_h=None):
    w, h = size
    img = look.new(size, backdrop)
    kh = knob_h or min(h, 18)
    y0 = (h - kh) / 2
    look.rounded(img, (0, y0, w, y0 + kh), w / 2, fill=(236, 240, 245))
    look.rounded(img, (0, y0, w, y0 + kh), w / 2, outline=look.ACCENT, width=1.4)
    look.line(img, [(w / 2, y0 + kh * 0.3), (w / 2, y0 + kh * 0.7)], look.ACCENT_DEEP, width=1.2)
    return img
