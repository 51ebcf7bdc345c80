#!/usr/bin/python3
"""Contact sheets of the generated skin and mock-ups of every screen, for a person to look at.

    /usr/bin/python3 skin/preview_skin.py --dist dist --out build/skin-preview

Mock-ups place each image at its control's rectangle and draw captions the way the program does
(text style insets and colours, white over normal images, dark grey over hover images), with
sample words in place of the language files."""
import argparse
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from velmora_skin import layout as L  # noqa: E402
from velmora_skin import look, manifest  # noqa: E402

INSETS = {0: None, 1: 18, 2: 0, 3: 5, 4: 5, 5: 15, 6: None, 7: 25, 8: None}
WHITE, DARK = (255, 255, 255), look.CAPTION_DARK


class Screen:
    def __init__(self, dist, lang):
        self.dist, self.lang = dist, lang

    def load(self, rel):
        rel = rel.replace("{lang}", self.lang)
        return Image.open(os.path.join(self.dist, *rel.split("\\"))).convert("RGB")

    def background(self, rel, size):
        return self.load(rel).resize(size)

    def place(self, img, rel, rect, caption=None, style=0, font_px=20, hover=False, origin=(0, 0)):
        x, y, w, h = rect
        x, y = x + origin[0], y + origin[1]
        face = self.load(rel)
        canvas = Image.new("RGB", (w, h), (0, 0, 0))
        canvas.paste(face, (0, 0))
        if caption:
            colour = DARK if hover or style in (4, 5) else WHITE
            em = round(font_px * 0.82)
            inset = INSETS[style]
            if inset is None:
                look.text(canvas, (w / 2, h / 2), caption, em, colour, anchor="mm")
            else:
                look.text(canvas, (inset, h / 2), caption, em, colour, anchor="lm")
        img.paste(canvas, (x, y))

    def field(self, img, rect, value, origin=(0, 0), fill=look.FIELD):
        x, y, w, h = rect
        x, y = x + origin[0], y + origin[1]
        img.paste(fill, (x, y, x + w, y + h))
        look.text(img, (x + 3, y + h / 2), value, 12, WHITE, anchor="lm")


def sample(lang, zh, en):
    return zh if lang == "zh" else en


def main_chrome(s, img, online=True):
    lang = s.lang
    s.place(img, r"UI1\index\minbt0.bmp", L.MAIN_MIN)
    s.place(img, r"UI1\index\closebt1.bmp", L.MAIN_CLOSE)
    s.place(img, r"UI1\index\languagebt0.bmp", L.MAIN_LANGUAGE, sample(lang, "中文", "English"), 8, 20)
    s.place(img, r"UI1\index\fwversionbt.bmp", L.MAIN_STATUS,
            sample(lang, "固件版本：V1.0.3  已连接", "Firmware V1.0.3  Connected") if online else
            sample(lang, "未检测到设备", "No device found"), 2, 18)
    s.place(img, r"UI1\index\default0.bmp", L.MAIN_DEFAULT, sample(lang, "默认", "Reset"), 1, 18)
    s.place(img, r"UI1\index\profilebt.bmp", L.MAIN_PROFILE, "Profile1", 5, 18)
    if online:
        s.place(img, r"UI1\index\power5.bmp", L.MAIN_BATTERY)
        s.place(img, r"UI1\{lang}\devstatus1.bmp", L.MAIN_DEVSTATUS)


def nav(s, img, selected):
    for name in ("menu_key", "menu_pointer", "menu_macro", "menu_sysset"):
        s.place(img, rf"UI1\index\{name}{1 if name == selected else 0}.bmp", L.MAIN_NAV[name])


def home(s, online=True):
    img = s.background(r"UI1\index\backgroud.bmp" if online else r"UI1\{lang}\backgroud2.bmp", L.MAIN)
    main_chrome(s, img, online)
    nav(s, img, None)
    return img


def with_page(s, selected, page_bg):
    img = s.background(r"UI1\index\backgroud1.bmp", L.MAIN)
    main_chrome(s, img)
    nav(s, img, selected)
    page = s.background(page_bg, L.PAGE)
    img.paste(page, L.PAGE_AT)
    return img


KEY_NAMES = {"zh": ["左键", "右键", "中键", "后退", "前进", "DPI+", "DPI-"],
             "en": ["Left", "Right", "Middle", "Back", "Forward", "DPI+", "DPI-"]}


def key_page(s):
    lang, o = s.lang, L.PAGE_AT
    img = with_page(s, "menu_key", r"UI1\{lang}\keydlgbg.bmp")
    for k, rect in enumerate(L.KEY_FUNC):
        sel = k == 1
        s.place(img, rf"UI1\key\keyfunc{int(sel)}.bmp", rect, f"{KEY_NAMES[lang][k]}   {KEY_NAMES[lang][k]}",
                4 if sel else 3, 18, origin=o)
    for k, rect in enumerate(L.KEY_NAMES):
        s.place(img, rf"UI1\key\keybt{int(k == 1)}.bmp", rect, KEY_NAMES[lang][k], 4 if k == 1 else 0,
                18 if lang == "zh" else 15, origin=o)
    s.place(img, r"UI1\key\refreshbt0.bmp", L.KEY_RESET, origin=o)
    s.place(img, r"UI1\key\keyreply1.bmp", L.KEY_REPLY[0], origin=o)
    s.place(img, r"UI1\key\keyreply2.bmp", L.KEY_REPLY[1], "8", 0, 18, origin=o)
    s.place(img, r"UI1\key\keyreply3.bmp", L.KEY_REPLY[2], origin=o)
    # The key-function panel and the mouse-function list open beside it.
    px, py, pw, ph = L.KEYFUNC_PANEL_AT
    po = (o[0] + px, o[1] + py)
    img.paste(s.background(r"UI1\{lang}\keyfuncbg.bmp", (pw, ph)), po)
    s.place(img, r"UI1\keyfunc\titlebt.bmp", L.KEYFUNC_TITLE, sample(lang, "右键:右键", "Right:Right"), 2, 15,
            origin=po)
    s.place(img, r"UI1\keyfunc\refreshbt0.bmp", L.KEYFUNC_RESTORE, origin=po)
    s.place(img, r"UI1\keyfunc\closebt0.bmp", L.KEYFUNC_CLOSE, origin=po)
    words = [sample(lang, "左键", "Left click"), sample(lang, "音量+", "Volume up"), None,
             sample(lang, "屏幕亮度+", "Brightness up"), "DPI+", None, None]
    for i, (rect, word) in enumerate(zip(L.KEYFUNC_CATEGORIES, words)):
        s.place(img, rf"UI1\keyfunc\func_choice{int(i == 0)}.bmp", rect, word, 4 if i == 0 else 3, 20, origin=po)
    s.place(img, r"UI1\keyfunc\func_choice0.bmp", L.KEYFUNC_DISABLE, sample(lang, "禁用按键功能", "Disable"), 0, 20,
            origin=po)
    (cx, cy, cw, ch), rows = L.CHOICE_PANELS["mousefunc"]
    co = (o[0] + cx, o[1] + cy)
    s.place(img, r"UI1\mousefunc\titlebt.bmp", (0, 0, cw, 26), sample(lang, "右键", "Right"), 6, 20, origin=co)
    entries = sample(lang, ["左键", "右键", "中键", "后退", "前进", "DPI 切换", "滚轮上", "滚轮下", "左倾", "右倾"],
                     ["Left click", "Right click", "Middle click", "Back", "Forward", "DPI cycle", "Wheel up",
                      "Wheel down", "Tilt left", "Tilt right"])
    for i, word in enumerate(entries):
        s.place(img, rf"UI1\mousefunc\bt{int(i == 2)}.bmp", (0, 26 + 26 * i, cw, 26), word, 4, 20, hover=i == 2,
                origin=co)
    return img


def key_panels(s):
    """The other choice panels, side by side on the key page."""
    lang, o = s.lang, L.PAGE_AT
    img = with_page(s, "menu_key", r"UI1\{lang}\keydlgbg.bmp")
    x = 240
    for folder, count, width in (("mediakey", 8, 179), ("syskey", 11, 200), ("sensiti", 3, 179)):
        bg = {"mediakey": "mediafuncbg", "syskey": "syskeyfuncbg", "sensiti": "sensitibg"}[folder]
        po = (o[0] + x, o[1] + 90)
        img.paste(s.background(rf"UI1\{folder}\{bg}.bmp", (width, 26 * (count + 1))), po)
        s.place(img, rf"UI1\{folder}\titlebt.bmp", (0, 0, width, 26), sample(lang, "侧键 1", "Side 1"), 6, 20,
                origin=po)
        for i in range(count):
            s.place(img, rf"UI1\{folder}\bt{int(i == 1)}.bmp", (0, 26 + 26 * i, width, 26),
                    sample(lang, f"功能 {i + 1}", f"Function {i + 1}"), 4, 20, hover=i == 1, origin=po)
        x += width + 12
    # Macro list, combination and fire-key panels.
    po = (o[0] + 880, o[1] + 90)
    img.paste(s.background(r"UI1\macro_choice\macro_choicebg.bmp", (123, 199)), po)
    for i, name in enumerate(("Rush", "Build", "Reload")):
        r = L.MACRO_CHOICE_LIST
        s.field(img, (r[0], r[1] + 20 * i, r[2], 20), name, origin=po,
                fill=(255, 255, 255) if i == 0 else look.FIELD)
    po = (o[0] + 240, o[1] + 470)
    img.paste(s.background(r"UI1\combo\combobg.bmp", (250, 75)), po)
    s.place(img, r"UI1\combo\combokey.bmp", L.COMBO_DISPLAY, "Ctrl+Alt+F5", 6, 20, origin=po)
    s.place(img, r"UI1\combo\closebt0.bmp", L.COMBO_CONFIRM, origin=po)
    s.place(img, r"UI1\combo\refreshbt0.bmp", L.COMBO_CLEAR, origin=po)
    for i, (rect, word) in enumerate(zip(L.COMBO_MODIFIERS, ("Ctrl", "Win", "Alt", "Shift"))):
        s.place(img, rf"UI1\combo\bt{int(i in (0, 2))}.bmp", rect, word, 4 if i in (0, 2) else 0, 15, origin=po)
    po = (o[0] + 510, o[1] + 470)
    img.paste(s.background(r"UI1\{lang}\firekeybg.bmp", (220, 75)), po)
    s.place(img, r"UI1\firekey\keytype0.bmp", L.FIRE_TITLE, sample(lang, "连发", "Fire"), 6, 20 if lang == "zh" else 15,
            origin=po)
    s.place(img, r"UI1\firekey\keytype1.bmp", L.FIRE_CHOICE, sample(lang, "左键", "Left"), 0, 15, origin=po)
    s.place(img, r"UI1\firekey\closebt0.bmp", L.FIRE_CONFIRM, origin=po)
    s.place(img, r"UI1\firekey\refreshbt0.bmp", L.FIRE_CLEAR, origin=po)
    s.field(img, L.FIRE_COUNT, "9999", origin=po)
    s.field(img, L.FIRE_TIME, "1", origin=po)
    fx, fy, fw, fh = L.FIRE_CHOICE_AT[lang]
    po = (o[0] + 740, o[1] + 470)
    img.paste(s.background(r"UI1\firekey_choice\firekey_choicebg.bmp", (fw, fh)), po)
    for i in range(5):
        s.place(img, rf"UI1\firekey_choice\bt{int(i == 0)}.bmp", (0, 21 * i, fw, 21),
                sample(lang, ["左键", "右键", "中键", "后退", "前进"][i], ["Left", "Right", "Middle", "Back", "Forward"][i]),
                5, 20, hover=i == 0, origin=po)
    return img


def pointer_page(s):
    lang, o = s.lang, L.PAGE_AT
    img = with_page(s, "menu_pointer", r"UI1\{lang}\pointdlgbg.bmp")
    values = ["400", "800", "1600", "3200", "4800"]
    for i in range(5):
        if i < 4:
            s.place(img, rf"UI1\point\color{i + 1}_{int(i == 1)}.bmp", L.DPI_MARKS[i], origin=o)
            s.field(img, L.DPI_BOXES[i], values[i], origin=o)
        else:
            s.place(img, r"UI1\point\dpi3.bmp", L.DPI_COVERS[i], origin=o)
    s.place(img, r"UI1\point\dpinum0.bmp", L.DPI_COUNT, "4", 6, 18, origin=o)
    s.place(img, r"UI1\point\refreshbt0.bmp", L.DPI_RESET, origin=o)
    s.place(img, r"UI1\point\refreshbt0.bmp", L.RATE_RESET, origin=o)
    for i, rate in enumerate(("125", "500", "1000")):
        s.place(img, rf"UI1\point\rr{int(i == 2)}.bmp", L.DPI_RATES[i], rate + "HZ", 4 if i == 2 else 3, 20, origin=o)
    slider(s, img, r"UI1\point", L.DPI_SLIDER, 8, 1, 260, o)
    # The level-count popup, open.
    po = (o[0] + L.DPI_CHOICE_AT[0], o[1] + L.DPI_CHOICE_AT[1])
    img.paste(s.background(r"UI1\dpinumchoice\dpinumchoicebg.bmp", L.DPI_CHOICE_AT[2:]), po)
    for i, rect in enumerate(L.DPI_CHOICE_BUTTONS):
        s.place(img, rf"UI1\dpinumchoice\bt{int(i == 3)}.bmp", rect, str(i + 1), 6, 20, hover=i == 3, origin=po)
    return img


def slider(s, img, folder, rect, value, lo, hi, origin):
    track = s.load(folder + r"\SysMS_Thur00.bmp")
    fill = s.load(folder + r"\SysMS_Thur01.bmp")
    thumb = s.load(folder + r"\sliderbt.bmp")
    W, H = track.size
    T = thumb.size[0]
    p = int((value - lo) / (hi - lo) * (W - T - 2))
    x, y = rect[0] + origin[0], rect[1] + origin[1]
    img.paste(track, (x, y))
    img.paste(fill.crop((0, 0, p + 1, H)), (x, y))
    img.paste(thumb, (x + p + 1, y))


def macro_page(s):
    lang, o = s.lang, L.PAGE_AT
    img = with_page(s, "menu_macro", r"UI1\{lang}\macrodlgbg.bmp")
    for i, name in enumerate(("Rush", "Build", "Reload", "New")):
        r = L.MACRO_LIST
        s.field(img, (r[0], r[1] + 20 * i, r[2], 20), "  " + name, origin=o,
                fill=(255, 255, 255) if i == 1 else look.FIELD)
    for i, name in enumerate(("A", "35ms", "A", "35ms", "B")):
        r = L.EVENT_LIST
        s.field(img, (r[0], r[1] + 20 * i, r[2], 20), "       " + name, origin=o)
    words = sample(lang, ["新建", "删除", "事件", "删除", "保存"], ["New", "Delete", "Events", "Delete", "Save"])
    for (cid, rect), word in zip(L.MACRO_BUTTONS.items(), words):
        s.place(img, r"UI1\macro\bt0.bmp", rect, word, 6, 20, origin=o)
    s.place(img, r"UI1\macro\recordbt0.bmp", L.MACRO_RECORD, sample(lang, "开始录制", "Record"), 7, 20, origin=o)
    for i, rect in enumerate(L.MACRO_DELAY_MODES):
        s.place(img, rf"UI1\macro\radiobt{int(i == 1)}.bmp", rect, origin=o)
    s.field(img, L.MACRO_DELAY_BOX, "10ms", origin=o)
    for i, rect in enumerate(L.MACRO_CYCLE_MODES):
        s.place(img, rf"UI1\macro\radiobt{int(i == 2)}.bmp", rect, origin=o)
    s.field(img, L.MACRO_CYCLE_BOX, "3", origin=o)
    s.place(img, r"UI1\macro\typechoicebt0.bmp", L.MACRO_TYPE_CHOOSER, sample(lang, "按键按下", "Key down"), 6, 20,
            origin=o)
    s.place(img, r"UI1\macro\bts0.bmp", L.MACRO_KEY, "Ctrl", 6, 20, origin=o)
    s.place(img, r"UI1\macro\bt1.bmp", L.MACRO_OK, "Ok", 6, 20, hover=True, origin=o)
    s.place(img, r"UI1\macro\bt0.bmp", L.MACRO_BUTTONS[1492], words[4], 6, 20, origin=o)
    po = (o[0] + L.INSERTYPE_AT[0], o[1] + L.INSERTYPE_AT[1])
    img.paste(s.background(r"UI1\macro_insertype\insertypebg.bmp", L.INSERTYPE_AT[2:]), po)
    names = sample(lang, ["按键按下", "按键松开", "延迟", "左键按下", "左键松开", "右键按下", "右键松开", "中键按下", "中键松开", "移动"],
                   ["Key down", "Key up", "Delay", "Left down", "Left up", "Right down", "Right up", "Mid down",
                    "Mid up", "Move"])
    families = ["btt", "bts", "bt", "btt", "bts", "btt", "bts", "btt", "bts", "bt"]
    for n, (fam, word) in enumerate(zip(families, names)):
        s.place(img, rf"UI1\macro_insertype\{fam}{int(n == 0)}.bmp", (0, 21 * n, 100, 21), word, 5, 20,
                hover=n == 0, origin=po)
    return img


def system_page(s):
    lang, o = s.lang, L.PAGE_AT
    img = with_page(s, "menu_sysset", r"UI1\{lang}\sysetdlgbg.bmp")
    for i, rect in enumerate(L.SYS_LIFT):
        s.place(img, rf"UI1\syset\radiobt{int(i == 0)}.bmp", rect, origin=o)
    for i, rect in enumerate(L.SYS_SENSORS):
        s.place(img, rf"UI1\syset\radiobt{int(i != 1)}.bmp", rect, origin=o)
    s.place(img, r"UI1\syset\radiobt1.bmp", L.SYS_PRECISION, origin=o)
    s.place(img, r"UI1\syset\radiobt0.bmp", L.SYS_SCROLL, origin=o)
    s.place(img, r"UI1\syset\applybt0.bmp", L.SYS_APPLY, origin=o)
    s.place(img, r"UI1\syset\refreshbt0.bmp", L.SYS_DEFAULT, origin=o)
    s.place(img, r"UI1\{lang}\mousesysbt0.bmp", L.SYS_LINK, origin=o)
    s.place(img, r"UI1\syset\explain0.bmp", L.SYS_HELP1, origin=o)
    s.place(img, r"UI1\syset\explain1.bmp", L.SYS_HELP2, origin=o)
    s.place(img, r"UI1\{lang}\prompt2.bmp", L.SYS_PICTURE2, origin=o)
    return img


def light_page(s):
    lang, o = s.lang, L.PAGE_AT
    img = s.background(r"UI1\index\backgroud1.bmp", L.MAIN)
    main_chrome(s, img)
    nav(s, img, None)
    img.paste(s.background(r"UI1\color\colordlgbg.bmp", L.PAGE), o)
    s.place(img, r"UI1\color\bt0.bmp", L.LIGHT_MODE, sample(lang, "呼吸", "Breathing"), 6, 20, origin=o)
    for i, rect in enumerate(L.LIGHT_PRESETS):
        s.place(img, rf"UI1\color\colorbt{i + 1}_{int(i == 3)}.bmp", rect, origin=o)
    for rect, v in zip(L.LIGHT_RGB_BOXES, ("0", "255", "255")):
        s.field(img, rect, v, origin=o)
    for rect, v in zip(L.LIGHT_SLIDERS, (120, 200, 60)):
        slider(s, img, r"UI1\color", rect, v, 1, 255, o)
    po = (o[0] + L.COLOREFFECT_AT[0], o[1] + L.COLOREFFECT_AT[1])
    img.paste(s.background(r"UI1\coloreffect\coloreffectbg.bmp", L.COLOREFFECT_AT[2:]), po)
    for i, word in enumerate(sample(lang, ["关闭", "常亮", "呼吸", "霓虹", "波浪", "闪烁", "随动"],
                                    ["Off", "Static", "Breathing", "Neon", "Wave", "Flash", "Reactive"])):
        s.place(img, rf"UI1\coloreffect\bt{int(i == 2)}.bmp", (0, 26 * i, 175, 26), word, 6, 20, hover=i == 2,
                origin=po)
    return img


def small_windows(s):
    lang = s.lang
    img = Image.new("RGB", (820, 260), (60, 60, 60))
    fo = (10, 10)
    img.paste(s.background(r"UI1\{lang}\factorybg.bmp", L.FACTORY), fo)
    for rect, word, hov in zip(L.FACTORY_BUTTONS, sample(lang, ["确认", "取消"], ["Confirm", "Cancel"]), (True, False)):
        s.place(img, rf"UI1\factory\bt{int(hov)}.bmp", rect, word, 6, 20, hover=hov, origin=fo)
    no = (350, 10)
    img.paste(s.background(r"UI1\newmacro\newmarcrobg.bmp", L.NEWMACRO), no)
    x, y, w, h = L.NEWMACRO_PROMPT
    look.text(img, (no[0] + x, no[1] + y + h / 2), sample(lang, "请输入宏的名称", "Please enter a name for the macro"),
              12, WHITE, anchor="lm")
    x, y, w, h = L.NEWMACRO_NAME
    look.text(img, (no[0] + x + 2, no[1] + y + h / 2), "Reload", 12, (255, 255, 255), anchor="lm")  # the name box draws white
    for rect, word in zip(L.NEWMACRO_BUTTONS, sample(lang, ["确认", "取消"], ["Confirm", "Cancel"])):
        s.place(img, r"UI1\newmacro\bt0.bmp", rect, word, 6, 20, origin=no)
    po = (690, 10)
    img.paste(s.background(r"UI1\Profile\profilebg.bmp", (115, 110)), po)
    for i, rect in enumerate(L.PROFILE_BUTTONS):
        s.place(img, r"UI1\Profile\bt.bmp", rect, f"Profile{i + 1}", 4, 20, origin=po)
    lo = (690, 140)
    img.paste(s.background(r"UI1\lang\langbg.bmp", (85, 52)), lo)
    s.place(img, r"UI1\lang\langbt0.bmp", L.LANG_BUTTONS[0], "中文", 4, 20, origin=lo)
    s.place(img, r"UI1\lang\langbt1.bmp", L.LANG_BUTTONS[1], "English", 4, 20, hover=True, origin=lo)
    return img


def contact_sheets(dist, out_dir):
    entries = manifest.load()
    groups = {}
    for e in entries:
        groups.setdefault(e.path.split("\\")[1], []).append(e)
    small = [f for f in groups if all(e.width < 600 for e in groups[f])]
    sheets = []
    for chunk_start in range(0, len(small), 6):
        folders = small[chunk_start:chunk_start + 6]
        tiles = []
        for folder in folders:
            for e in groups[folder]:
                img = Image.open(e.file_in(dist)).convert("RGB")
                scale = 3 if max(img.size) <= 30 else (2 if max(img.size) <= 100 else 1)
                tiles.append((e.path[4:], img.resize((img.size[0] * scale, img.size[1] * scale), Image.NEAREST)))
        sheet = _tile(tiles, 1500)
        name = f"sheet-{chunk_start // 6 + 1}.png"
        sheet.save(os.path.join(out_dir, name))
        sheets.append(name)
    return sheets


def _tile(tiles, width):
    x = y = 10
    row_h = 0
    placed = []
    for label, img in tiles:
        w, h = img.size[0], img.size[1] + 16
        if x + max(w, 120) > width:
            x, y, row_h = 10, y + row_h + 10, 0
        placed.append((label, img, x, y))
        x += max(w, 120) + 12
        row_h = max(row_h, h)
    sheet = Image.new("RGB", (width, y + row_h + 10), (70, 72, 78))
    d = ImageDraw.Draw(sheet)
    for label, img, x, y in placed:
        d.text((x, y), label, fill=(230, 230, 230), font=look.font(10))
        sheet.paste(img, (x, y + 14))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dist", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    written = contact_sheets(args.dist, args.out)
    for lang in ("zh", "en"):
        s = Screen(args.dist, lang)
        for name, fn in (("home", lambda s: home(s)), ("nodevice", lambda s: home(s, False)), ("keys", key_page),
                         ("keypanels", key_panels), ("pointer", pointer_page), ("macro", macro_page),
                         ("system", system_page), ("light", light_page), ("small", small_windows)):
            fname = f"{name}-{lang}.png"
            fn(s).save(os.path.join(args.out, fname))
            written.append(fname)
    print("\n".join(os.path.join(args.out, w) for w in written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
