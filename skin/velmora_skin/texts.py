"""Every word painted into an image, in Chinese and English. Words the program draws itself
(button captions, values) come from the language files and are not here."""

WORDS = {
    # main window
    "tagline": ("专业电竞鼠标驱动", "Gaming mouse control center"),
    "no_device_title": ("请连接您的鼠标", "Connect your mouse"),
    "no_device_body": ("插入数据线，或将无线接收器插入电脑的 USB 接口并打开鼠标。连接成功后即可开始设置。",
                       "Plug in the cable, or insert the wireless receiver into a USB port and switch the "
                       "mouse on. Settings become available once the mouse is connected."),
    "no_device_hint": ("正在等待设备…", "Waiting for a device…"),
    "home_title": ("已准备就绪", "Ready to play"),
    "home_body": ("从左侧选择一个页面，开始调整按键、DPI 与宏。", "Pick a page on the left to tune buttons, DPI and macros."),
    "wired": ("有线", "Wired"),
    "wireless": ("无线", "Wireless"),
    "offline": ("未连接", "Offline"),
    "write_to_mouse": ("写入鼠标", "Write to mouse"),
    "dpi_level": ("档位", "LEVEL"),                 # the DPI indicator, before the level's number
    # key page
    "key_page": ("按键设置", "Buttons"),
    "key_page_sub": ("为鼠标的七个按键分配功能", "Give each of the seven buttons its function"),
    "key_list": ("按键功能", "Button functions"),
    "key_response": ("按键响应", "Response"),
    "key_response_sub": ("数值越小，按键响应越快", "Lower values respond faster"),
    "key_mouse_hint": ("点击按键名称或左侧列表进行设置", "Click a button name or a row on the left"),
    # key-function panel categories
    "cat_mouse": ("鼠标功能", "Mouse functions"),
    "cat_media": ("多媒体", "Media keys"),
    "cat_macro": ("宏", "Macro"),
    "cat_system": ("系统快捷键", "System keys"),
    "cat_sensitivity": ("灵敏度", "Sensitivity"),
    "cat_combo": ("组合键", "Key combination"),
    "cat_fire": ("连发键", "Rapid fire"),
    "cat_disable": ("禁用", "Disable"),
    "fire_count": ("次数", "Count"),
    "fire_interval": ("间隔", "Interval"),
    "ms": ("毫秒", "ms"),
    # pointer page
    "point_page": ("DPI 与回报率", "DPI & polling rate"),
    "point_page_sub": ("最多五个 DPI 档位，用鼠标上的 DPI 键切换", "Up to five DPI levels, switched with the mouse's DPI button"),
    "dpi_levels": ("DPI 档位", "DPI levels"),
    "level_count": ("档位数", "Levels"),
    "dpi_slider": ("拖动滑块调整当前档位", "Drag to set the selected level"),
    "report_rate": ("回报率", "Polling rate"),
    "report_rate_sub": ("每秒向电脑报告位置的次数", "Position reports sent to the computer per second"),
    "tips": ("小贴士", "Tips"),
    "dpi_cycle": ("DPI 键循环切换", "The DPI button cycles the levels"),
    "dpi_cycle_sub": ("出厂默认值；档位数少于 5 时只在启用的档位间切换",
                      "Factory values; with fewer levels only the levels in use are cycled"),
    "latency": ("回报间隔", "Time between reports"),
    "latency_sub": ("间隔越短，指针对手部动作的反应越及时", "Shorter intervals follow your hand more closely"),
    "tip_dpi": ("DPI 越高，指针移动越快。射击游戏常用 400–1600 DPI，办公与高分辨率屏幕可选用更高的数值。",
                "Higher DPI moves the pointer further per inch. Shooters favour 400–1600 DPI; high-resolution "
                "screens and office work suit higher values."),
    "tip_rate": ("回报率越高，延迟越低，但会占用更多处理器资源。", "A higher polling rate lowers latency at a small cost in CPU time."),
    # macro page
    "macro_page": ("宏编辑", "Macros"),
    "macro_page_sub": ("录制按键序列，再在按键设置中分配给鼠标按键", "Record key sequences, then assign them on the Buttons page"),
    "macro_list": ("宏列表", "Macros"),
    "event_list": ("事件列表", "Events"),
    "record": ("录制", "Recording"),
    "delay": ("延迟", "Delays"),
    "delay0": ("记录实际延迟", "As recorded"),
    "delay1": ("固定", "Fixed"),
    "delay2": ("无延迟", "None"),
    "cycle": ("循环方式", "Playback"),
    "cycle0": ("按住时循环", "Loop while held"),
    "cycle1": ("再按一次停止", "Press again to stop"),
    "cycle2": ("循环", "Repeat"),
    "times": ("次", "times"),
    "insert": ("插入事件", "Insert event"),
    "macro_tip": ("录制时，键盘上的每一次按下与松开都会连同间隔时间一起记录。保存后即可在“按键设置”中将宏分配给任意按键。",
                  "While recording, every key press and release is kept with the time between them. After "
                  "saving, assign the macro to any button on the Buttons page."),
    "macro_steps": ("四步完成一个宏", "A macro in four steps"),
    "macro_step1": ("新建|点击“新建”，为宏起一个名字", "New|Click New and give the macro a name"),
    "macro_step2": ("录制|点击录制，在键盘上按下按键序列", "Record|Press Record, then type the key sequence"),
    "macro_step3": ("调整并保存|删除或插入事件，设置循环方式后保存", "Tidy up and save|Remove or insert events, pick playback, Save"),
    "macro_step4": ("分配|在“按键设置”的“宏”分类中选择它", "Assign|On the Buttons page, pick it under Macro"),
    # windows settings page
    "sys_page": ("高级设置", "Advanced"),
    "sys_page_sub": ("鼠标传感器选项与 Windows 指针设置", "Sensor options and Windows pointer settings"),
    "sys_about": ("关于这些设置", "About these settings"),
    "sys_about_mouse": ("保存在鼠标中|抬起高度与传感器选项立即写入鼠标，并随当前配置文件保存。",
                        "Kept in the mouse|Lift-off and sensor options are written to the mouse at once and saved with the profile."),
    "sys_about_windows": ("Windows 设置|指针精确度、滚轮与双击速度属于 Windows，对所有鼠标生效。",
                          "Windows settings|Pointer precision, wheel and double-click belong to Windows and apply to every mouse."),
    "sys_about_apply": ("应用与恢复|点击 ✓ 应用 Windows 设置；点击 ↺ 恢复指针速度与滚轮的默认值。",
                        "Apply and reset|Click ✓ to apply the Windows settings; ↺ restores the default pointer speed and wheel."),
    "lift": ("抬起高度", "Lift-off distance"),
    "lift_low": ("1 mm", "1 mm"),
    "lift_high": ("2 mm", "2 mm"),
    "sensor": ("传感器", "Sensor"),
    "sensor1": ("角度捕捉", "Angle snap"),
    "sensor2": ("波纹控制", "Ripple"),
    "sensor3": ("移动同步", "Motion sync"),
    "windows": ("Windows 鼠标设置", "Windows mouse"),
    "pointer": ("指针", "Pointer"),
    "precision": ("提高指针精确度", "Enhance pointer precision"),
    "wheel": ("滚轮", "Wheel"),
    "scroll_screen": ("一次滚动一个屏幕", "Scroll one screen at a time"),
    "double_click": ("双击速度", "Double-click"),
    "double_click_value": ("应用后设为 700 毫秒", "Set to 700 ms on Apply"),
    "apply_hint": ("应用", "Apply"),
    "open_windows": ("打开 Windows 鼠标设置", "Windows mouse settings"),
    "help_lift_title": ("抬起高度", "Lift-off distance"),
    "help_lift_body": ("鼠标离开桌面多高时传感器停止追踪。1 mm 适合低灵敏度、常提起鼠标的玩家；2 mm 适合布面或较厚的鼠标垫。",
                       "How high the mouse can be lifted before the sensor stops tracking. 1 mm suits low-sensitivity "
                       "players who lift often; 2 mm suits cloth or thick pads."),
    "help_sensor_title": ("传感器选项", "Sensor options"),
    "help_sensor1": ("角度捕捉：把手抖造成的轻微弯曲修正为直线。", "Angle snap: straightens slightly wobbly lines."),
    "help_sensor2": ("波纹控制：在高 DPI 下平滑微小的抖动。", "Ripple control: smooths tiny jitter at high DPI."),
    "help_sensor3": ("移动同步：使位置报告与电脑的轮询对齐，移动更加平稳。",
                     "Motion sync: aligns reports with the computer's polling for steadier motion."),
    # restore defaults
    "factory_title": ("恢复出厂设置", "Restore factory settings"),
    "factory_body": ("按键、按键响应、DPI、抬起高度与传感器设置将恢复为默认值。",
                     "Buttons, key response, DPI, lift-off and sensor settings return to their defaults."),
    "factory_note": ("宏与回报率不受影响。", "Macros and the polling rate are kept."),
    # light page (its image is shared by both languages)
    "light_page": ("灯光效果", "LIGHTING"),
    "light_mode": ("灯效模式", "MODE"),
    "light_presets": ("预设颜色", "PRESETS"),
    "light_custom": ("自定义颜色", "CUSTOM COLOUR"),
    "light_brightness": ("亮度", "BRIGHTNESS"),
    "light_speed": ("速度", "SPEED"),
    "light_white": ("拖到末端为白光", "END: WHITE"),
}


def tr(key, lang):
    zh, en = WORDS[key]
    return zh if lang == "zh" else en


def both(key):
    return WORDS[key]
