#pragma once
// Every resource and control identifier of the program, by name. The numbers are fixed: dialog
// templates are loaded by number and several windows share control numbers, so each dialog's
// controls carry the dialog's prefix. Plain macros, because the resource compiler reads this too.

// ---- Strings, icons, menus, accelerators
#define IDS_APP_TITLE 103          // "Velmora_driver"
#define IDS_WINDOW_CLASS 109       // "PRESSWORKSHUB"
#define IDI_APP_LARGE 107
#define IDI_APP_SMALL 108          // also the tray icon
#define IDI_EVENT_DELAY 156        // macro event list: delay, and its selected-line form
#define IDI_EVENT_DELAY_SELECTED 157
#define IDI_EVENT_RELEASE 158
#define IDI_EVENT_RELEASE_SELECTED 159
#define IDI_EVENT_PRESS 160
#define IDI_EVENT_PRESS_SELECTED 161
#define IDM_FRAME_MENU 109
#define IDM_TRAY_MENU 130          // its first submenu is the tray menu
#define IDA_FRAME_ACCELERATORS 109
#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDM_START_WITH_WINDOWS 32800  // tray menu: the start-up task, on or off

// ---- Dialog templates
#define IDD_INDEX 103              // main dialog, also the About box
#define IDD_KEY 140                // key page
#define IDD_MACRO 148              // macro page
#define IDD_SYSSET 149             // Windows mouse settings page
#define IDD_COLOR 150              // light page
#define IDD_POINT 151              // pointer page
#define IDD_MOUSEFUNC 152          // mouse-function list panel
#define IDD_KEYFUNC 154            // key-function panel
#define IDD_MEDIAKEY 157           // media-key list panel
#define IDD_SYSKEY 158             // system-key list panel
#define IDD_SENSITIVITY 159        // sensitivity list panel
#define IDD_COMBO 161              // key-combination panel
#define IDD_PROFILE_PICKER 162
#define IDD_COLOREFFECT 163        // light page's effect popup
#define IDD_FIREKEY 164            // fire-key panel
#define IDD_INSERTYPE 165          // macro insert-type panel
#define IDD_FIREKEY_CHOICE 166     // fire-key choice popup
#define IDD_MACRO_CHOICE 167       // macro list panel of the key page
#define IDD_DPINUM_CHOICE 169      // DPI level count popup
#define IDD_FACTORY 170            // restore-defaults confirmation
#define IDD_LANG_PICKER 171
#define IDD_NEWMACRO 172           // new-macro name dialog

// ---- Main dialog (103)
#define IDC_INDEX_MINIMIZE 1000
#define IDC_INDEX_CLOSE 1001
#define IDC_INDEX_NAV_KEY 1002
#define IDC_INDEX_NAV_POINTER 1003
#define IDC_INDEX_NAV_MACRO 1004
#define IDC_INDEX_NAV_LIGHT 1005
#define IDC_INDEX_NAV_SYSSET 1006
#define IDC_INDEX_STATUS 1027
#define IDC_INDEX_RESTORE 1030
#define IDC_INDEX_PROFILE 1031
#define IDC_INDEX_DEVSTATUS 1498
#define IDC_INDEX_BATTERY 1510
#define IDC_INDEX_LANGUAGE 1519

// ---- Key page (140): function buttons 1007..1013 and name buttons 1021..1027, one per key 0..6
#define IDC_KEY_FUNC_FIRST 1007
#define IDC_KEY_FUNC_LAST 1013
#define IDC_KEY_NAME_FIRST 1021
#define IDC_KEY_NAME_LAST 1027
#define IDC_KEY_REPLY_DOWN 1501
#define IDC_KEY_REPLY_VALUE 1502
#define IDC_KEY_REPLY_UP 1503
#define IDC_KEY_RESET 1510

// ---- Key-function panel (154)
#define IDC_KEYFUNC_MOUSE 1013
#define IDC_KEYFUNC_MEDIA 1014
#define IDC_KEYFUNC_MACRO 1015
#define IDC_KEYFUNC_SYSKEY 1016
#define IDC_KEYFUNC_SENSITIVITY 1017
#define IDC_KEYFUNC_COMBO 1018
#define IDC_KEYFUNC_FIREKEY 1019
#define IDC_KEYFUNC_DISABLE 1020
#define IDC_KEYFUNC_TITLE 1400
#define IDC_KEYFUNC_CLOSE 1401
#define IDC_KEYFUNC_RESTORE 1402

// ---- List panels: a title and one button per entry
#define IDC_MOUSEFUNC_TITLE 1402
#define IDC_MOUSEFUNC_FIRST 1403
#define IDC_MOUSEFUNC_LAST 1412
#define IDC_MEDIAKEY_TITLE 1413
#define IDC_MEDIAKEY_FIRST 1414
#define IDC_MEDIAKEY_LAST 1421
#define IDC_SYSKEY_TITLE 1422
#define IDC_SYSKEY_FIRST 1423
#define IDC_SYSKEY_LAST 1433
#define IDC_SENSITIVITY_TITLE 1456
#define IDC_SENSITIVITY_FIRST 1457
#define IDC_SENSITIVITY_LAST 1459
#define IDC_SENSITIVITY_UNUSED 1460

// ---- Macro list panel of the key page (167)
#define IDC_MACRO_CHOICE_LIST 9997

// ---- Key-combination panel (161)
#define IDC_COMBO_CONFIRM 1454
#define IDC_COMBO_DISPLAY 1456
#define IDC_COMBO_CLEAR 1458
#define IDC_COMBO_CTRL 1519
#define IDC_COMBO_WIN 1520
#define IDC_COMBO_ALT 1521
#define IDC_COMBO_SHIFT 1522

// ---- Fire-key panel (164) and its choice popup (166)
#define IDC_FIREKEY_TITLE 1474
#define IDC_FIREKEY_CHOICE 1476
#define IDC_FIREKEY_CONFIRM 1478
#define IDC_FIREKEY_CLEAR 1487
#define IDC_FIREKEY_CYCLE 1490
#define IDC_FIREKEY_TIME 1500
#define IDC_FIREKEY_CHOICE_FIRST 1526
#define IDC_FIREKEY_CHOICE_LAST 1530

// ---- Macro page (148)
#define IDC_MACRO_LIST 9998
#define IDC_MACRO_EVENTS 9999
#define IDC_MACRO_NEW 1475
#define IDC_MACRO_DELETE 1477
#define IDC_MACRO_SPARE 1479
#define IDC_MACRO_DELETE_EVENT 1488
#define IDC_MACRO_SAVE 1492
#define IDC_MACRO_RECORD 1502
#define IDC_MACRO_DELAY_MODE_FIRST 1523
#define IDC_MACRO_DELAY_MODE_LAST 1525
#define IDC_MACRO_FIXED_DELAY 1494
#define IDC_MACRO_CYCLE_MODE_FIRST 1515
#define IDC_MACRO_CYCLE_MODE_LAST 1517
#define IDC_MACRO_REPEAT_COUNT 1491
#define IDC_MACRO_INSERT_TYPE 1518
#define IDC_MACRO_CAPTURED_KEY 1501
#define IDC_MACRO_INSERT_DELAY 1503
#define IDC_MACRO_INSERT_OK 1504
#define IDC_MACRO_X_LABEL 1510
#define IDC_MACRO_LEFT 1514
#define IDC_MACRO_RIGHT 1520
#define IDC_MACRO_X_STEP 1511
#define IDC_MACRO_Y_LABEL 1513
#define IDC_MACRO_UP 1519
#define IDC_MACRO_DOWN 1521
#define IDC_MACRO_Y_STEP 1512

// ---- Macro insert-type panel (165): one button per insert type 0..9
#define IDC_INSERTYPE_FIRST 1495
#define IDC_INSERTYPE_LAST 1504

// ---- New-macro dialog (172)
#define IDC_NEWMACRO_PROMPT 1519
#define IDC_NEWMACRO_CONFIRM 1520
#define IDC_NEWMACRO_CANCEL 1521
#define IDC_NEWMACRO_NAME 1522

// ---- Pointer page (151) and its level-count popup (169)
#define IDC_POINT_MARK_FIRST 1504
#define IDC_POINT_MARK_LAST 1508
#define IDC_POINT_VALUE_FIRST 1509
#define IDC_POINT_VALUE_LAST 1513
#define IDC_POINT_COVER_FIRST 1462
#define IDC_POINT_COVER_LAST 1466
#define IDC_POINT_DPI_SLIDER 3036
#define IDC_POINT_DPI_COUNT 1503
#define IDC_POINT_RATE_FIRST 1467
#define IDC_POINT_RATE_LAST 1469
#define IDC_POINT_RESET_DPI 1470
#define IDC_POINT_RESET_RATE 1471
#define IDC_POINT_STAGE_SIGNAL 1500
#define IDC_DPINUM_FIRST 1510
#define IDC_DPINUM_LAST 1514

// ---- Light page (150) and its effect popup (163)
#define IDC_COLOR_MODE 1472
#define IDC_COLOR_PRESET_FIRST 1480
#define IDC_COLOR_PRESET_LAST 1486
#define IDC_COLOR_RED 1512
#define IDC_COLOR_GREEN 1513
#define IDC_COLOR_BLUE 1514
#define IDC_COLOR_BAR_SLIDER 3033
#define IDC_COLOR_LEVEL_SLIDER 3034
#define IDC_COLOR_SPEED_SLIDER 3035
#define IDC_COLOREFFECT_FIRST 1505
#define IDC_COLOREFFECT_LAST 1511

// ---- Windows mouse settings page (149)
#define IDC_SYSSET_LIFT_LOW 1458
#define IDC_SYSSET_LIFT_HIGH 1459
#define IDC_SYSSET_SENSOR1 1460
#define IDC_SYSSET_SENSOR2 1461
#define IDC_SYSSET_SENSOR3 1462
#define IDC_SYSSET_PRECISION 1493
#define IDC_SYSSET_SCROLL_SCREEN 1489
#define IDC_SYSSET_APPLY 1473
#define IDC_SYSSET_DEFAULT 1474
#define IDC_SYSSET_CONTROL_PANEL 1510
#define IDC_SYSSET_HELP1 1518
#define IDC_SYSSET_HELP2 1519
#define IDC_SYSSET_PICTURE1 1515
#define IDC_SYSSET_PICTURE2 1516

// ---- Pickers (162, 171) and the restore-defaults dialog (170)
#define IDC_PROFILE_FIRST 1461
#define IDC_PROFILE_LAST 1464
#define IDC_PROFILE_UNUSED 1465
#define IDC_LANG_ZH 1510
#define IDC_LANG_EN 1511
#define IDC_FACTORY_CONFIRM 1510
#define IDC_FACTORY_CANCEL 1511
