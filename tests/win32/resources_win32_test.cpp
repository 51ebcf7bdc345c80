// The program's resources as the windows load them: strings, icons, menus, accelerators, and every
// dialog template with the controls its windows look up by id.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "app/shell/frame_window_win32.h"
#include "page_host/resource_ids.h"

namespace {

// Every resource is looked up in the running executable's own module.
HINSTANCE Module() { return GetModuleHandleW(nullptr); }

// LoadStringW copies at most 99 characters plus the terminator; a missing string leaves the zeroed
// buffer, giving an empty string.
std::wstring ResourceString(UINT id) {
    wchar_t text[100] = {};
    LoadStringW(Module(), id, text, 100);
    return text;
}

// At most 63 characters are copied; a position with no item gives an empty string.
std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return text;
}

TEST(Resources, TitleAndClassName) {
    EXPECT_EQ(ResourceString(IDS_APP_TITLE), L"Velmora_driver");
    EXPECT_EQ(ResourceString(IDS_WINDOW_CLASS), L"PRESSWORKSHUB");
}

// The file properties carry the build's version, as numbers and as the text Windows shows.
TEST(Resources, TheFilePropertiesCarryTheBuildsVersion) {
    HRSRC found = FindResourceW(Module(), MAKEINTRESOURCEW(VS_VERSION_INFO), MAKEINTRESOURCEW(16));  // RT_VERSION
    ASSERT_NE(found, nullptr);
    // LockResource gives a read-only pointer into the loaded module, so nothing has to be freed.
    const auto* block = static_cast<const BYTE*>(LockResource(LoadResource(Module(), found)));
    const DWORD size = SizeofResource(Module(), found);
    ASSERT_NE(block, nullptr);

    const VS_FIXEDFILEINFO* fixed = nullptr;
    // The fixed block sits behind a header and a key of varying length, so every 4-byte offset is
    // tried until the signature 0xFEEF04BD turns up; the bound keeps the whole candidate block
    // inside size.
    for (DWORD at = 0; at + sizeof(VS_FIXEDFILEINFO) <= size && !fixed; at += 4) {
        const auto* candidate = reinterpret_cast<const VS_FIXEDFILEINFO*>(block + at);
        if (candidate->dwSignature == 0xFEEF04BD) fixed = candidate;
    }
    ASSERT_NE(fixed, nullptr);
    // The high word holds the major number and the low word the minor, because MAKELONG takes the
    // low word first; major 2, minor 5 gives 0x00020005. The second word pair holds the patch
    // number above a zero.
    EXPECT_EQ(fixed->dwFileVersionMS, DWORD(MAKELONG(VELMORA_VERSION_MINOR, VELMORA_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(0, VELMORA_VERSION_PATCH)));
    // The product version must match the file version.
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);

    // The whole block is read as UTF-16 so the string keys can be found by plain search; a
    // trailing odd byte is dropped.
    const std::wstring text(reinterpret_cast<const wchar_t*>(block), size / sizeof(wchar_t));
    for (const std::wstring& entry : {std::wstring(L"FileVersion"), std::wstring(L"ProductVersion")}) {
        const size_t key = text.find(entry);
        ASSERT_NE(key, std::wstring::npos) << std::string(entry.begin(), entry.end());
        // The value follows its key, aligned to 32 bits.
        size_t value = key + entry.size() + 1;
        while (value < text.size() && text[value] == L'\0') ++value;
        // The expected text must match at the value's start and be followed by a terminator, so a
        // longer version string fails.
        EXPECT_EQ(text.substr(value, std::wcslen(VELMORA_VERSION_TEXT_EXPECTED)), VELMORA_VERSION_TEXT_EXPECTED);
        EXPECT_EQ(text[value + std::wcslen(VELMORA_VERSION_TEXT_EXPECTED)], L'\0');
    }
}

TEST(Resources, EveryIconLoads) {
    for (int id : {IDI_APP_LARGE, IDI_APP_SMALL, IDI_EVENT_DELAY, IDI_EVENT_DELAY_SELECTED, IDI_EVENT_RELEASE,
                   IDI_EVENT_RELEASE_SELECTED, IDI_EVENT_PRESS, IDI_EVENT_PRESS_SELECTED}) {
        // Each icon is loaded at 16 × 16 so a missing or unreadable image gives null; every loaded
        // icon is destroyed.
        HICON icon = static_cast<HICON>(LoadImageW(Module(), MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, 0));
        EXPECT_NE(icon, nullptr) << id;
        if (icon) DestroyIcon(icon);
    }
}

TEST(Resources, FrameMenuAndTrayMenu) {
    HMENU frame = LoadMenuW(Module(), MAKEINTRESOURCEW(IDM_FRAME_MENU));
    ASSERT_NE(frame, nullptr);
    // Exactly two top-level menus, so a third one fails here before its text is read.
    ASSERT_EQ(GetMenuItemCount(frame), 2);
    EXPECT_EQ(MenuText(frame, 0), L"文件(&F)");
    EXPECT_EQ(MenuText(frame, 1), L"帮助(&H)");
    EXPECT_EQ(MenuText(GetSubMenu(frame, 0), 0), L"退出(&X)");
    // The item ids are the commands the frame window handles.
    EXPECT_EQ(GetMenuItemID(GetSubMenu(frame, 0), 0), static_cast<UINT>(IDM_EXIT));
    EXPECT_EQ(MenuText(GetSubMenu(frame, 1), 0), L"关于(&A) ...");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(frame, 1), 0), static_cast<UINT>(IDM_ABOUT));
    DestroyMenu(frame);

    HMENU tray = LoadMenuW(Module(), MAKEINTRESOURCEW(IDM_TRAY_MENU));
    ASSERT_NE(tray, nullptr);
    HMENU first = GetSubMenu(tray, 0);
    ASSERT_NE(first, nullptr);
    // The tray menu resource only needs a non-empty first submenu.
    EXPECT_GE(GetMenuItemCount(first), 1);
    DestroyMenu(tray);
}

TEST(Resources, AltQuestionMarkAndAltSlashOpenTheAboutBox) {
    HACCEL table = LoadAcceleratorsW(Module(), MAKEINTRESOURCEW(IDA_FRAME_ACCELERATORS));
    ASSERT_NE(table, nullptr);
    ACCEL entries[8] = {};
    // At most 8 entries are copied and the count returned is how many were; the table must hold
    // exactly 2.
    const int count = CopyAcceleratorTableW(table, entries, 8);
    ASSERT_EQ(count, 2);
    std::vector<WORD> keys;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(entries[i].cmd, IDM_ABOUT);
        EXPECT_TRUE(entries[i].fVirt & FALT);
        // Without FVIRTKEY the key is a character code, so '?' and '/' match those typed
        // characters with Alt held.
        EXPECT_FALSE(entries[i].fVirt & FVIRTKEY);
        keys.push_back(entries[i].key);
    }
    EXPECT_EQ(keys, (std::vector<WORD>{'?', '/'}));
    DestroyAcceleratorTable(table);
}

// TRUE only for WM_INITDIALOG lets the dialog set its default focus; every other message is left
// to default handling.
INT_PTR CALLBACK InertProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Pages and panels are child dialogs: they need a parent to be created at all.
HWND Parent() {
    // A function-local static: created on the first call and shared by every dialog made in this
    // file.
    static HWND parent = CreateWindowExW(0, L"Static", L"parent", WS_POPUP, 0, 0, 1200, 728, nullptr, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    return parent;
}

// Null when the template is missing or cannot be created.
HWND MakeDialog(int id, DLGPROC proc = InertProc) {
    return CreateDialogParamW(Module(), MAKEINTRESOURCEW(id), Parent(), proc, 0);
}

// Each template with the ids its window looks up; `hidden` ids start hidden.
struct Template {
    // Resource id of the dialog template.
    int id;
    // Control ids that must exist in it.
    std::vector<int> controls;
    // The subset of controls that must lack WS_VISIBLE; every other listed control must have it.
    std::vector<int> hidden;
};

// Both ends are included, so Range(1000, 1006) gives 7 ids; first greater than last gives none.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Concatenates the parts in order, keeping any duplicates.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(Resources, EveryDialogTemplateHoldsItsControls) {
    // Ids repeat across templates because each dialog has its own id space.
    const Template templates[] = {
        {IDD_INDEX, Join({Range(1000, 1006), {1027, 1030, 1031, 1498, 1510, 1519}}), {1005, 1498, 1510}},
        {IDD_KEY, Join({Range(1007, 1013), Range(1021, 1027), Range(1501, 1503), {1510}}), {}},
        {IDD_MACRO, Join({{9998, 9999, 1475, 1477, 1479, 1488, 1492, 1502}, Range(1523, 1525), {1494},
                          Range(1515, 1517), {1491, 1518, 1501, 1503, 1504, 1514, 1520, 1511, 1513, 1519, 1521, 1512}}),
         {1501, 1503, 1504, 1514, 1520, 1511, 1513, 1519, 1521, 1512}},
        {IDD_SYSSET, Join({Range(1458, 1462), {1493, 1489, 1473, 1474, 1510, 1518, 1519, 1515, 1516}}), {1515, 1516}},
        {IDD_COLOR, Join({{1472}, Range(1480, 1486), Range(1512, 1514)}), {}},
        {IDD_POINT, Join({Range(1504, 1508), Range(1509, 1513), Range(1462, 1466), {1503}, Range(1467, 1471), {1500}}),
         Join({Range(1462, 1466), {1500}})},
        {IDD_MOUSEFUNC, Range(1402, 1412), {}},
        {IDD_KEYFUNC, Join({Range(1013, 1020), Range(1400, 1402)}), {}},
        {IDD_MEDIAKEY, Range(1413, 1421), {}},
        {IDD_SYSKEY, Range(1422, 1433), {}},
        {IDD_SENSITIVITY, Range(1456, 1460), {1460}},
        {IDD_COMBO, Join({{1454, 1456, 1458}, Range(1519, 1522)}), {}},
        {IDD_PROFILE_PICKER, Range(1461, 1465), {1465}},
        {IDD_COLOREFFECT, Range(1505, 1511), {}},
        {IDD_FIREKEY, {1474, 1476, 1478, 1487, 1490, 1500}, {}},
        {IDD_INSERTYPE, Range(1495, 1504), {}},
        {IDD_FIREKEY_CHOICE, Range(1526, 1530), {}},
        {IDD_MACRO_CHOICE, {9997}, {}},
        {IDD_DPINUM_CHOICE, Range(1510, 1514), {}},
        {IDD_FACTORY, {1510, 1511}, {}},
        {IDD_LANG_PICKER, {1510, 1511}, {}},
        {IDD_NEWMACRO, Range(1520, 1522), {}},
    };
    for (const Template& t : templates) {
        SCOPED_TRACE(t.id);
        HWND dialog = MakeDialog(t.id);
        ASSERT_NE(dialog, nullptr);
        for (int control : t.controls) {
            HWND item = GetDlgItem(dialog, control);
            EXPECT_NE(item, nullptr) << control;
            const bool startsHidden = std::find(t.hidden.begin(), t.hidden.end(), control) != t.hidden.end();
            if (item) {
                // Visibility is read from the WS_VISIBLE style bit the template sets, not from the
                // screen, so the parent staying hidden does not matter.
                EXPECT_EQ((GetWindowLongPtrW(item, GWL_STYLE) & WS_VISIBLE) == 0, startsHidden) << control;
            }
        }
        DestroyWindow(dialog);
    }
}

TEST(Resources, TheMainDialogHasNoCaptionOrBorder) {
    HWND dialog = MakeDialog(IDD_INDEX);
    ASSERT_NE(dialog, nullptr);
    // A popup with no caption, no sizing frame and no thin border.
    const LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_BORDER);
    DestroyWindow(dialog);
}

TEST(Resources, ValueBoxesTakeDigitsOnly) {
    struct Box { int dialog; int id; };
    const Box boxes[] = {{IDD_POINT, 1509}, {IDD_POINT, 1513}, {IDD_COLOR, 1512}, {IDD_FIREKEY, 1490},
                         {IDD_FIREKEY, 1500}, {IDD_MACRO, 1491}, {IDD_MACRO, 1494}, {IDD_MACRO, 1503},
                         {IDD_MACRO, 1511}, {IDD_MACRO, 1512}};
    for (const Box& b : boxes) {
        HWND dialog = MakeDialog(b.dialog);
        ASSERT_NE(dialog, nullptr);
        // ES_NUMBER makes the edit refuse typed non-digits; a missing control gives a zero style,
        // so the check fails rather than crashes.
        EXPECT_TRUE(GetWindowLongPtrW(GetDlgItem(dialog, b.id), GWL_STYLE) & ES_NUMBER) << b.dialog << "/" << b.id;
        DestroyWindow(dialog);
    }
}

TEST(FrameWindow, PowerNotificationsAreAnsweredTrueAndChangeNothing) {
    // The events are raw values, including 0 and 99; the procedure is called directly with a null
    // window and must answer TRUE to each.
    for (WPARAM event : {WPARAM(4), WPARAM(7), WPARAM(10), WPARAM(18), WPARAM(0), WPARAM(99)})
        EXPECT_EQ(FrameWindowProc(nullptr, WM_POWERBROADCAST, event, 0), TRUE) << event;
    EXPECT_EQ(FrameWindowProc(nullptr, WM_POWER, 0, 0), TRUE);
}

TEST(FrameWindow, TheAboutBoxClosesOnOkAndCancelOnly) {
    for (int command : {IDOK, IDCANCEL}) {
        // The main dialog's template hosts the about box here; a fresh box is made for each
        // command.
        HWND box = MakeDialog(IDD_INDEX, AboutBoxProc);
        ASSERT_NE(box, nullptr);
        // 1031 is a control of that template, so a command from it must not be taken.
        EXPECT_EQ(AboutBoxProc(box, WM_COMMAND, 1031, 0), FALSE);
        EXPECT_EQ(AboutBoxProc(box, WM_COMMAND, command, 0), TRUE);
        DestroyWindow(box);
    }
}

}  // namespace
