"""The mouse, seen from above: a symmetric shell with two main buttons, a wheel, two side buttons
on each flank and a light bar across the palm. Returns where each button sits so that pages can
point at them."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import look


def _outline(cx, top, width, height, steps=240):
    """Points of the shell: a superellipse, narrower at the front than at the palm."""
    a, b, n = width / 2, height / 2, 2.6
    cy = top + b
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        c, s = math.cos(t), math.sin(t)
        x = a * math.copysign(abs(c) ** (2 / n), c)
        y = b * math.copysign(abs(s) ** (2 / n), s)
        v = (y + b) / (2 * b)                      # 0 front .. 1 back
        taper = 0.80 + 0.28 * math.sin(min(1.0, v * 1.15) * math.pi / 2)
        pts.append((cx + x * min(1.0, taper), cy + y))
    return pts


def _half_width_at(pts, cx, y):
    best = 0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        if (y0 - y) * (y1 - y) <= 0 and y0 != y1:
            x = x0 + (x1 - x0) * (y - y0) / (y1 - y0)
            best = max(best, abs(x - cx))
    return best


def draw_mouse(img, cx, top, width, height, lit=True, accent=look.ACCENT, dim=False):
    """Draws the mouse and returns the anchor points of its buttons (image coordinates):
    left, right, wheel, side_l1, side_l2, side_r1, side_r2."""
    # Drawn on a layer of 4 pixels to each device pixel; k is that layer's pixels per design pixel.
    ss = 4
    k = ss if look.PERCENT == 100 else ss * look.PERCENT / 100
    pad = 40
    ox, oy = int(cx - width / 2 - pad), int(top - pad)
    DW, DH = look.size_px((int(width + 2 * pad), int(height + 2 * pad)))
    LW, LH = DW * ss, DH * ss
    pts = _outline(cx, top, width, height)
    local = [((x - ox) * k, (y - oy) * k) for x, y in pts]

    def to_local(x, y):
        return ((x - ox) * k, (y - oy) * k)

    body_mask = Image.new("L", (LW, LH), 0)
    ImageDraw.Draw(body_mask).polygon(local, fill=255)

    shell_top, shell_bottom = ((44, 48, 57), (20, 22, 27)) if not dim else ((30, 32, 37), (18, 19, 22))
    shade = look._vgradient((LW, LH), shell_top, shell_bottom)
    # A soft highlight on the front left, as if lit from above the screen.
    hl = Image.new("L", (LW, LH), 0)
    hd = ImageDraw.Draw(hl)
    hx, hy = to_local(cx - width * 0.18, top + height * 0.22)
    hd.ellipse((hx - width * 0.30 * k, hy - height * 0.22 * k, hx + width * 0.30 * k, hy + height * 0.22 * k),
               fill=70 if not dim else 30)
    hl = hl.filter(ImageFilter.GaussianBlur(width * 0.12 * k))
    shade.paste(Image.new("RGB", shade.size, (120, 130, 150)), (0, 0), hl)

    layer = Image.new("RGBA", (LW, LH), (0, 0, 0, 0))
    layer.paste(shade, (0, 0), body_mask)
    d = ImageDraw.Draw(layer)

    seam = (8, 9, 11, 255)
    rim = (70, 77, 92, 255) if not dim else (48, 52, 60, 255)
    # Button split: along the centre from the front to the palm line.
    split_y = top + height * 0.43
    d.line([to_local(cx, top + 2), to_local(cx, split_y)], fill=seam, width=int(3 * k // 2))
    # The palm line: a gentle curve from flank to flank behind the buttons.
    curve = []
    hw = _half_width_at(pts, cx, split_y)
    for i in range(41):
        u = -1 + 2 * i / 40
        x = cx + u * (hw + 2)
        y = split_y - 10 * (1 - u * u) + 4
        curve.append(to_local(x, y))
    d.line(curve, fill=seam, width=int(3 * k // 2), joint="curve")

    # Wheel.
    ww, wt, wb = width * 0.11, top + height * 0.11, top + height * 0.29
    d.rounded_rectangle((*to_local(cx - ww / 2 - 3, wt - 3), *to_local(cx + ww / 2 + 3, wb + 3)),
                        radius=ww * k * 0.6, fill=seam)
    wheel_fill = (52, 57, 68, 255) if not dim else (36, 38, 44, 255)
    d.rounded_rectangle((*to_local(cx - ww / 2, wt), *to_local(cx + ww / 2, wb)), radius=ww * k * 0.5,
                        fill=wheel_fill)
    for i in range(1, 9):
        y = wt + (wb - wt) * i / 9
        d.line([to_local(cx - ww / 2 + 2, y), to_local(cx + ww / 2 - 2, y)], fill=(30, 33, 40, 255), width=int(k))

    # Side buttons: two slim keys on each flank.
    sides = {}
    for name, v0, v1 in (("1", 0.50, 0.585), ("2", 0.605, 0.69)):
        for side in (-1, 1):
            y0, y1 = top + height * v0, top + height * v1
            hw0 = _half_width_at(pts, cx, (y0 + y1) / 2)
            x_out = cx + side * (hw0 + 1)
            x_in = cx + side * (hw0 - 9)
            box = (min(x_out, x_in), y0, max(x_out, x_in), y1)
            d.rounded_rectangle((*to_local(box[0], box[1]), *to_local(box[2], box[3])), radius=4 * k,
                                fill=(58, 64, 76, 255) if not dim else (40, 43, 50, 255),
                                outline=seam, width=int(k))
            sides[("l" if side < 0 else "r") + name] = (x_out, (y0 + y1) / 2)

    # Rim light around the shell.
    d.line(local + local[:1], fill=rim, width=int(k * 3 // 2))

    # Palm logo: a chevron "V".
    lx, ly = cx, top + height * 0.70
    s = width * 0.07
    d.line([to_local(lx - s, ly - s * 0.6), to_local(lx, ly + s * 0.6), to_local(lx + s, ly - s * 0.6)],
           fill=(90, 98, 114, 255) if not dim else (55, 59, 68, 255), width=int(2.2 * k), joint="curve")

    result = layer.resize((DW, DH), Image.BOX)

    if lit and not dim:
        # Light bar across the back of the palm and a glow in the wheel well.
        glow = Image.new("L", (LW, LH), 0)
        gd = ImageDraw.Draw(glow)
        by = top + height * 0.86
        bhw = _half_width_at(pts, cx, by) * 0.72
        bar = [to_local(cx + u * bhw, by - 10 * (1 - u * u)) for u in [i / 20 - 1 for i in range(41)]]
        gd.line(bar, fill=255, width=int(5 * k), joint="curve")
        soft = glow.filter(ImageFilter.GaussianBlur(9 * k)).point(lambda v: min(255, v * 3))
        soft = ImageChops.multiply(soft, body_mask.point(lambda v: 255 if v else 90))
        colour_layer = Image.new("RGBA", (LW, LH), accent + (0,))
        colour_layer.putalpha(soft)
        core = Image.new("RGBA", (LW, LH), (190, 250, 255, 0))
        core.putalpha(glow)
        lights = colour_layer.resize((DW, DH), Image.BOX)
        lights.alpha_composite(core.resize((DW, DH), Image.BOX))
        result.alpha_composite(lights)
        wg = Image.new("L", (LW, LH), 0)
        ImageDraw.Draw(wg).rounded_rectangle((*to_local(cx - ww / 2 - 3, wt - 3), *to_local(cx + ww / 2 + 3, wb + 3)),
                                             radius=ww * k * 0.6, outline=255, width=int(2 * k))
        wl = Image.new("RGBA", (LW, LH), accent + (0,))
        wl.putalpha(wg.filter(ImageFilter.GaussianBlur(2 * k)))
        result.alpha_composite(wl.resize((DW, DH), Image.BOX))

    # Shadow under the mouse, then the mouse.
    shadow = Image.new("L", (DW, DH), 0)
    sd = ImageDraw.Draw(shadow)
    sd.polygon([(look.sc(x - ox), look.sc(y - oy + 10)) for x, y in pts], fill=150)
    shadow = shadow.filter(ImageFilter.GaussianBlur(look.sc(14)))
    look.paste_colour(img, (0, 0, 0), shadow, (ox, oy)) if _fits(img, look.px(ox), look.px(oy), DW, DH) else None
    look.overlay(img, result, (ox, oy))

    left = (cx - width * 0.22, top + height * 0.20)
    right = (cx + width * 0.22, top + height * 0.20)
    wheel = (cx + ww / 2 + 1, (wt + wb) / 2)
    return {"left": left, "right": right, "wheel": wheel,
            "side_l1": sides["l1"], "side_l2": sides["l2"], "side_r1": sides["r1"], "side_r2": sides["r2"]}


def _fits(img, ox, oy, w, h):
    return ox >= 0 and oy >= 0 and ox + w <= img.size[0] and oy + h <= img.size[1]
