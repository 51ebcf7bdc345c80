"""Where the program places its windows and controls (x, y, width, height in client pixels).
Backgrounds draw their labels and wells around these rectangles, and the preview composes
mock-ups of every screen from them."""

MAIN = (1200, 728)
PAGE = (1091, 625)
PAGE_AT = (108, 54)

# Main window
MAIN_BATTERY = (27, 16, 55, 25)
MAIN_DEVSTATUS = (103, 15, 85, 26)
MAIN_LANGUAGE = (900, 15, 85, 26)
MAIN_MIN = (1124, 14, 21, 21)
MAIN_CLOSE = (1154, 16, 21, 21)
MAIN_NAV = {"menu_key": (28, 81, 59, 59), "menu_pointer": (28, 141, 59, 59), "menu_macro": (28, 201, 59, 59),
            "menu_color": (28, 261, 59, 59), "menu_sysset": (28, 261, 59, 59)}
MAIN_STATUS = (500, 691, 350, 20)
MAIN_DEFAULT = (1107, 691, 70, 20)
MAIN_PROFILE = (27, 689, 115, 26)
MAIN_WRITE = (150, 689, 115, 26)    # "Write to mouse", beside the profile button
MAIN_LINK = (563, 43, 75, 13)        # 563 <= x <= 637, 43 <= y <= 55 opens the web site
TITLE_H = 54                          # pages start below the title strip
RAIL_W = 108
BOTTOM_Y = 679

PROFILE_PICKER_AT = (27, 576, 115, 110)
PROFILE_BUTTONS = [(0, 28 * i, 112, 26) for i in range(4)]
LANG_BUTTONS = [(0, 0, 85, 26), (0, 26, 85, 26)]

# Restore-defaults dialog
FACTORY = (328, 215)
FACTORY_BUTTONS = [(94, 131, 63, 18), (172, 131, 63, 18)]

# Key page
KEY_FUNC = [(19, 118 + 28 * k, 181, 26) for k in range(7)]
KEY_NAMES = [(574, 118, 45, 20), (945, 117, 45, 20), (945, 165, 45, 20), (573, 254, 45, 20),
             (573, 321, 45, 20), (945, 243, 45, 20), (945, 288, 45, 20)]
# The callouts of the side names 1 and 2 (the wide lists hide those names), on windows of their own.
KEY_CALLOUTS = {3: (618, 257, 56, 64), 4: (618, 324, 56, 40)}
KEY_RESET = (189, 95, 12, 12)
KEY_REPLY = [(86, 357, 11, 16), (102, 357, 38, 16), (144, 357, 11, 16)]
KEYFUNC_PANEL_AT = (232, 83, 220, 530)
KEYFUNC_TITLE = (14, 10, 150, 16)
KEYFUNC_CLOSE = (195, 10, 15, 15)
KEYFUNC_RESTORE = (175, 11, 12, 12)
KEYFUNC_CATEGORIES = [(16, y, 179, 26) for y in (56, 110, 172, 232, 296, 358, 426)]
KEYFUNC_DISABLE = (14, 492, 179, 26)
CHOICE_PANELS = {"mousefunc": ((464, 139, 179, 286), 10), "mediakey": ((464, 193, 179, 234), 8),
                 "syskey": ((464, 315, 200, 312), 11), "sensiti": ((464, 378, 179, 104), 3)}
MACRO_CHOICE_AT = (464, 229, 123, 199)
MACRO_CHOICE_LIST = (6, 5, 111, 200)
COMBO_AT = (464, 440, 250, 75)
COMBO_DISPLAY = (8, 10, 179, 26)
COMBO_CONFIRM = (234, 8, 12, 12)
COMBO_CLEAR = (213, 8, 12, 12)
COMBO_MODIFIERS = [(8 + 41 * i, 44, 38, 19) for i in range(4)]
FIRE_AT = (464, 500, 220, 75)
FIRE_TITLE = (8, 14, 67, 19)
FIRE_CHOICE = (117, 14, 67, 19)
FIRE_CONFIRM = (204, 8, 12, 12)
FIRE_CLEAR = (190, 8, 12, 12)
FIRE_COUNT = (38, 43, 38, 19)
FIRE_TIME = (117, 43, 50, 19)
FIRE_CHOICE_AT = {"zh": (694, 500, 120, 105), "en": (694, 500, 160, 105)}

# Pointer page
DPI_ROWS_Y = (135, 155, 175, 195, 215)
DPI_MARKS = [(12, y, 8, 16) for y in DPI_ROWS_Y]
DPI_BOXES = [(20, y, 45, 16) for y in DPI_ROWS_Y]
DPI_COVERS = [(12, y, 53, 16) for y in DPI_ROWS_Y]
DPI_SLIDER = (113, 210, 312, 36)
DPI_COUNT = (394, 104, 60, 14)
DPI_RATES = [(19, 312, 73, 26), (120, 312, 73, 26), (222, 312, 73, 26)]
DPI_RESET = (472, 106, 12, 12)
RATE_RESET = (472, 277, 12, 12)
DPI_CHOICE_AT = (394, 118, 60, 72)
DPI_CHOICE_BUTTONS = [(2, 14 * i, 56, 14) for i in range(5)]
DPI_LEVEL_COLOURS = [(255, 70, 86), (56, 132, 255), (52, 214, 120), (255, 196, 40), (190, 92, 255)]

# Macro page
MACRO_LIST = (24, 132, 111, 200)
EVENT_LIST = (195, 132, 111, 200)
MACRO_BUTTONS = {1475: (18, 336, 55, 26), 1477: (87, 336, 55, 26), 1479: (189, 336, 55, 26),
                 1488: (258, 336, 55, 26), 1492: (440, 400, 55, 26)}
MACRO_RECORD = (345, 127, 89, 26)
MACRO_DELAY_MODES = [(345, 178, 10, 10), (345, 195, 10, 10), (345, 212, 10, 10)]
MACRO_DELAY_BOX = (435, 191, 41, 15)
MACRO_CYCLE_MODES = [(345, 252, 10, 10), (345, 269, 10, 10), (345, 286, 10, 10)]
MACRO_CYCLE_BOX = (415, 282, 41, 15)
MACRO_TYPE_CHOOSER = (346, 325, 89, 21)
MACRO_KEY = (346, 355, 89, 21)
MACRO_INSERT_DELAY = (346, 355, 41, 15)
MACRO_OK = (440, 355, 42, 21)
MACRO_MOVE_STATICS = [(346, 348, 10, 18), (346, 390, 10, 18)]
MACRO_MOVE_RADIOS = [(360, 348, 30, 18), (398, 348, 30, 18), (360, 390, 30, 18), (398, 390, 30, 18)]
MACRO_MOVE_BOXES = [(380, 370, 41, 15), (380, 412, 41, 15)]
INSERTYPE_AT = (525, 308, 100, 210)
NEWMACRO = (328, 150)
NEWMACRO_PROMPT = (30, 30, 270, 18)     # from the dialog template
NEWMACRO_NAME = (30, 60, 270, 18)       # from the dialog template
NEWMACRO_BUTTONS = [(94, 100, 63, 18), (172, 100, 63, 18)]

# Light page
LIGHT_MODE = (11, 138, 175, 26)
LIGHT_PRESETS = [(9 + 38 * i, 275, 28, 28) for i in range(7)]
LIGHT_PRESET_COLOURS = [(255, 0, 0), (255, 0, 255), (0, 0, 255), (0, 255, 255), (0, 255, 0), (255, 255, 0),
                        (255, 99, 71)]
LIGHT_RGB_BOXES = [(27, 384, 41, 17), (115, 384, 41, 17), (198, 384, 41, 17)]
LIGHT_SLIDERS = [(7, 366, 260, 16), (7, 475, 260, 16), (7, 541, 260, 16)]
LIGHT_SPECTRUM_ROW = 360               # the page reads the picked colour from this row
LIGHT_PICK_X = (10, 438)               # slider x 0..428 (its x limit) is read at page x + 10
COLOREFFECT_AT = (280, 138, 175, 182)

# Windows settings page
SYS_LIFT = [(11, 129, 10, 10), (83, 129, 10, 10)]
SYS_SENSORS = [(11, 210, 10, 10), (85, 210, 10, 10), (161, 210, 10, 10)]
SYS_PRECISION = (12, 346, 10, 10)
SYS_SCROLL = (12, 421, 10, 10)
SYS_APPLY = (210, 267, 13, 13)
SYS_DEFAULT = (228, 267, 12, 12)
SYS_LINK = (49, 292, 146, 14)
SYS_HELP2 = (247, 178, 16, 16)
SYS_HELP1 = (247, 97, 16, 16)          # not fixed by the page: placed on the lift-off heading row
SYS_PICTURE2 = (263, 133, 476, 205)
SYS_PICTURE1 = (263, 84, 476, 205)     # not fixed by the page: level with the cards, below the heading
SYS_STRIPS = [(28, 333, 233, 349), (28, 406, 240, 422), (28, 476, 240, 494)]  # repainted on apply

# The application rules dialog and its controls (src/app/app_rules_dlg_win32.cpp).
APP_RULES = (560, 420)
APP_RULES_LIST = (20, 70, 250, 180)
APP_PROGRAMS_LIST = (290, 70, 250, 140)
APP_NAME_BOX = (290, 234, 162, 22)
APP_CLOSE = (526, 12, 21, 21)
