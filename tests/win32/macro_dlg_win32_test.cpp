// The macro page's real dialogs under Wine: built from their templates, driven with the messages a
// user's clicks, typing and key presses produce, checked on the controls, the keyboard hook and
// the library files.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "page_host/resource_ids.h"
#include "pages/macro/macro_dlg_win32.h"
#include "store/macro_files.h"
#include "support/macro_page_words.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

constexpr int kLanguage = 1;

// One language number serves both the config handed to the dialog and the library files the
// fixture writes and reads back, so the page and Stored() look at the same files.
std::vector<std::wstring> Lines(HWND list) {
    // Reads every line of a list box in order, so a test can compare the whole content in one
    // check; an empty list gives an empty vector.
    std::vector<std::wstring> out;
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[128] = {};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        out.push_back(text);
    }
    return out;
}
// A click on line `index` of a list box, as the mouse gives it.
void ClickLine(HWND list, int index) {
    // With 20-pixel lines (checked in the first test), y = index * 20 + 10 lands mid-line: index 1
    // gives y 30, inside 20..39; x 20 is just inside the left edge.
    const LPARAM at = MAKELPARAM(20, index * 20 + 10);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    // Lets anything the click posted be handled before the caller checks the page.
    PumpMessages();
}
// Typing into a box: one WM_CHAR per character, after the box's text was selected.
void TypeInto(HWND box, const std::wstring& text) {
    // Selecting all first makes the first typed character replace the old text instead of adding
    // to it.
    SendMessageW(box, EM_SETSEL, 0, -1);
    for (wchar_t c : text) SendMessageW(box, WM_CHAR, c, 0);
    PumpMessages();
}
// Runs `step` once the modal dialog's loop takes its messages.
std::function<void()> g_whileModal;
// A thread timer with no window is run by whatever loop is taking messages, which during Click on
// a button that opens a modal dialog is that dialog's loop.
void CALLBACK RunWhileModal(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killed first so the step runs once, even though the modal loop keeps dispatching.
    KillTimer(nullptr, timer);
    if (auto step = std::move(g_whileModal)) step();
}

class MacroDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.MakeFolder("Profile_en");
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(dir.Wide().c_str());  // no skin here: every button in its plain look
        config.language = kLanguage;
        SetMacroPageWords(words, true);
        // The two-macro library is written to the files before the dialog is built, so Stored()
        // starts equal to what the list shows.
        macros = TwoMacroLibrary();
        WriteLibrary();
        // Create builds the page and Show makes it visible; a missing window fails SetUp through
        // the assert below.
        dlg.Create();
        dlg.Show(true);
        page = dlg.Window();
        ASSERT_NE(page, nullptr);
        PumpMessages();
    }
    void TearDown() override { SetCurrentDirectoryW(previousFolder); }
    static void SetUpTestSuite() { host = (new TestWindow(1200, 728))->hwnd; }  // kept: Wine is slow to close it

    void WriteLibrary() {
        SaveMacroLibrary(dir.Wide(), kLanguage, macros);
        SaveMacroNames(dir.Wide(), kLanguage, macros);
    }
    MacroLibrary Stored() const {
        MacroLibrary stored;
        LoadMacroLibrary(dir.Wide(), kLanguage, stored);
        LoadMacroNames(dir.Wide(), kLanguage, stored);
        return stored;
    }
    void Click(HWND window) {
        ASSERT_NE(window, nullptr);
        SendMessageW(window, BM_CLICK, 0, 0);
        PumpMessages();
    }
    HWND Item(int id) const { return GetDlgItem(page, id); }
    HWND Panel(int id) const { return GetDlgItem(dlg.InsertTypePanel(), id); }

    TempFolder dir;
    wchar_t previousFolder[MAX_PATH] = {};
    AppConfig config;
    LanguageTables words;
    MacroLibrary macros;
    KeyCaptureHook hook;
    const UiFontSet fonts;
    int64_t tick = 0;
    // Declared after every member it takes, so config, words, macros, hook, fonts and tick all
    // exist when it is built. `host` is static and set in SetUpTestSuite, before any fixture is
    // constructed. The save callback writes the library files, and the clock returns `tick`, which
    // no test here changes.
    MacroDlg dlg{{host, fonts, config, words, macros, [this] { WriteLibrary(); }, hook, [this] { return tick; }}};
    static inline HWND host = nullptr;
    HWND page = nullptr;
};

TEST_F(MacroDlgTest, ThePageShowsTheLibraryWithEveryControlInPlace) {
    EXPECT_EQ(GetParent(page), host);
    // The page fills the host's area from (108, 54) to (1091, 625), the size of the skin
    // background.
    const RECT place = ChildPlace(page);
    EXPECT_EQ(place.left, 108);
    EXPECT_EQ(place.top, 54);
    EXPECT_EQ(place.right, 1091);
    EXPECT_EQ(place.bottom, 625);
    EXPECT_EQ(Lines(Item(IDC_MACRO_LIST)), (std::vector<std::wstring>{L"First", L"Second"}));
    EXPECT_EQ(SendMessageW(Item(IDC_MACRO_LIST), LB_GETITEMHEIGHT, 0, 0), 20);
    const RECT events = ChildPlace(Item(IDC_MACRO_EVENTS));
    EXPECT_EQ(events.left, 195);
    EXPECT_EQ(events.top, 132);
    const RECT save = ChildPlace(Item(IDC_MACRO_SAVE));
    EXPECT_EQ(save.left, 440);
    EXPECT_EQ(save.top, 400);
    EXPECT_EQ(CaptionOf(Item(IDC_MACRO_NEW)), L"New");
    EXPECT_EQ(CaptionOf(Item(IDC_MACRO_SPARE)), L"Edit");
    EXPECT_EQ(CaptionOf(Item(IDC_MACRO_RECORD)), L"Record");
    EXPECT_EQ(CHTButton::Of(Item(IDC_MACRO_RECORD))->TextStyle, 7);
    EXPECT_EQ(CHTButton::Of(Item(IDC_MACRO_SAVE))->TextStyle, 6);
    for (int id : {IDC_MACRO_CAPTURED_KEY, IDC_MACRO_INSERT_DELAY, IDC_MACRO_INSERT_OK, IDC_MACRO_X_LABEL, IDC_MACRO_LEFT,
                   IDC_MACRO_X_STEP, IDC_MACRO_DOWN, IDC_MACRO_Y_STEP})
        EXPECT_FALSE(Shown(Item(id))) << id;
    EXPECT_EQ(dlg.InsertTypePanel(), nullptr);  // made on first use
}

TEST_F(MacroDlgTest, AClickOnAMacroShowsItsEventsAndTheSelectedLineIsDrawnWhite) {
    ClickLine(Item(IDC_MACRO_LIST), 1);
    EXPECT_EQ(Lines(Item(IDC_MACRO_EVENTS)), (std::vector<std::wstring>{L"B", L"B"}));
    EXPECT_EQ(WindowText(Item(IDC_MACRO_REPEAT_COUNT)), L"7");
    EXPECT_EQ(WindowText(Item(IDC_MACRO_FIXED_DELAY)), L"20");
    ClickLine(Item(IDC_MACRO_LIST), 0);
    EXPECT_EQ(Lines(Item(IDC_MACRO_EVENTS)), (std::vector<std::wstring>{L"A", L"50ms", L"A"}));
    ClickLine(Item(IDC_MACRO_EVENTS), 1);
    const ClientPixels list = ReadClient(Item(IDC_MACRO_EVENTS));
    EXPECT_EQ(list.At(80, 25), RGB(255, 255, 255));  // the selected delay line
    EXPECT_EQ(list.At(80, 5), RGB(109, 109, 109));   // the others grey
    EXPECT_EQ(list.At(80, 45), RGB(109, 109, 109));
    // The press icon sits at the left of the first line.
    bool icon = false;
    // Any non-grey pixel in a 9×18 patch at the left of the first line counts as the icon.
    for (int y = 2; y < 20; ++y)
        for (int x = 2; x < 11; ++x) icon = icon || list.At(x, y) != RGB(109, 109, 109);
    EXPECT_TRUE(icon);
}

TEST_F(MacroDlgTest, TheNewMacroDialogTidiesTheNameAndConfirmAddsIt) {
    ClickLine(Item(IDC_MACRO_LIST), 0);
    std::wstring typed;
    RECT dialogPlace{};
    // The step must be set before the click, because Click does not return until the modal dialog
    // closes, and the step is what closes it through Confirm.
    g_whileModal = [&] {
        HWND dialog = dlg.NewMacroDialog().Window();
        ASSERT_NE(dialog, nullptr);
        GetWindowRect(dialog, &dialogPlace);
        HWND name = GetDlgItem(dialog, IDC_NEWMACRO_NAME);
        TypeInto(name, L"Test#1");
        typed = WindowText(name);
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_NEWMACRO_PROMPT)), L"Please enter a name for the macro");
        EXPECT_EQ(CaptionOf(GetDlgItem(dialog, IDC_NEWMACRO_CONFIRM)), L"Confirm");
        SendMessageW(GetDlgItem(dialog, IDC_NEWMACRO_CONFIRM), BM_CLICK, 0, 0);
    };
    SetTimer(nullptr, 0, 50, &RunWhileModal);
    Click(Item(IDC_MACRO_NEW));
    // Typing "Test#1" leaves "Test1" in the box: the '#' is dropped as it is typed.
    EXPECT_EQ(typed, L"Test1");
    RECT pageOnScreen{};
    GetWindowRect(page, &pageOnScreen);
    // The dialog sits 350 right of and 250 below the page's corner, and is 328 wide.
    EXPECT_EQ(dialogPlace.left - pageOnScreen.left, 350);
    EXPECT_EQ(dialogPlace.top - pageOnScreen.top, 250);
    EXPECT_EQ(dialogPlace.right - dialogPlace.left, 328);
    EXPECT_EQ(Lines(Item(IDC_MACRO_LIST)), (std::vector<std::wstring>{L"First", L"Second", L"Test1"}));
    // The new macro becomes the selected line, with a repeat count of 1.
    EXPECT_EQ(SendMessageW(Item(IDC_MACRO_LIST), LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(WindowText(Item(IDC_MACRO_REPEAT_COUNT)), L"1");
    EXPECT_EQ(Stored().entries.size(), 2u);  // saved only by the save button
    Click(Item(IDC_MACRO_SAVE));
    EXPECT_EQ(Stored().entries.back().name, L"Test1");
}

TEST_F(MacroDlgTest, ALongNameIsCutAndCancelAddsNothing) {
    std::wstring typed;
    g_whileModal = [&] {
        HWND dialog = dlg.NewMacroDialog().Window();
        ASSERT_NE(dialog, nullptr);
        // Sixty characters are typed but the box keeps fifty.
        TypeInto(GetDlgItem(dialog, IDC_NEWMACRO_NAME), std::wstring(60, L'n'));
        typed = WindowText(GetDlgItem(dialog, IDC_NEWMACRO_NAME));
        SendMessageW(GetDlgItem(dialog, IDC_NEWMACRO_CANCEL), BM_CLICK, 0, 0);
    };
    SetTimer(nullptr, 0, 50, &RunWhileModal);
    Click(Item(IDC_MACRO_NEW));
    EXPECT_EQ(typed, std::wstring(50, L'n'));
    EXPECT_EQ(Lines(Item(IDC_MACRO_LIST)).size(), 2u);
}

TEST_F(MacroDlgTest, RecordingTheKeyboardWithFixedDelaysReachesTheFileOnSave) {
    Click(Item(IDC_MACRO_RECORD));  // no macro selected: nothing
    EXPECT_FALSE(hook.Installed());
    ClickLine(Item(IDC_MACRO_LIST), 1);
    // Picking the second delay mode shows a fixed delay of 10 in place of the macro's 20.
    Click(Item(IDC_MACRO_DELAY_MODE_FIRST + 1));
    EXPECT_EQ(WindowText(Item(IDC_MACRO_FIXED_DELAY)), L"10");
    Click(Item(IDC_MACRO_RECORD));
    EXPECT_TRUE(hook.Installed());
    EXPECT_EQ(hook.Target(), page);
    EXPECT_EQ(CaptionOf(Item(IDC_MACRO_RECORD)), L"Stop");
    SendKey('A', true);
    SendKey('A', true);  // auto-repeat
    SendKey('A', false);
    SendKey('B', true);
    SendKey('B', false);
    // Save does nothing while recording, so the file still holds the macro's two old events.
    Click(Item(IDC_MACRO_SAVE));  // guarded while recording
    EXPECT_EQ(Stored().entries[1].events.size(), 2u);
    Click(Item(IDC_MACRO_RECORD));
    EXPECT_FALSE(hook.Installed());
    EXPECT_EQ(CaptionOf(Item(IDC_MACRO_RECORD)), L"Record");
    // Five key messages give four events, because the auto-repeat press is not recorded. A 10 ms
    // delay line goes between each pair: 4 + 3 = 7.
    EXPECT_EQ(Lines(Item(IDC_MACRO_EVENTS)), (std::vector<std::wstring>{L"A", L"10ms", L"A", L"10ms", L"B", L"10ms", L"B"}));
    Click(Item(IDC_MACRO_SAVE));
    const MacroEntry stored = Stored().entries[1];
    ASSERT_EQ(stored.events.size(), 7u);
    // A delay is stored as an event named "Time" whose keycode holds the milliseconds.
    EXPECT_EQ(stored.events[1].keyname + L" " + stored.events[1].keycode, L"Time 10");
    // Event 4 is B's press, stored with flag 1; test below shows a release stored with flag 2.
    EXPECT_EQ(stored.events[4].keyname + L" " + stored.events[4].flag, L"B 1");
    EXPECT_EQ(stored.delaymode, 1);
    EXPECT_EQ(stored.delaytime, 10);
    EXPECT_EQ(stored.strno, L"SecondMacro000000002");
}

// Leaving the page and minimising the window both let go of the keyboard: keys typed elsewhere
// never reach the macro, and what was recorded before stays and is saved.
TEST_F(MacroDlgTest, RecordingEndsWhenThePageIsLeftOrTheWindowMinimised) {
    // Paired hide and show actions, picked by `way`: 0 leaves and reopens the page, 1 minimises
    // and restores the host.
    const std::function<void()> hide[] = {[this] { dlg.Show(false); },
                                          [] { ShowWindow(host, SW_MINIMIZE); }};
    const std::function<void()> show[] = {[this] { dlg.Show(true); }, [] { ShowWindow(host, SW_RESTORE); }};
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way ? "minimised" : "page left");
        // Both passes record the same macro; that each ends with three events shows a new
        // recording starts the events anew.
        ClickLine(Item(IDC_MACRO_LIST), 1);
        Click(Item(IDC_MACRO_RECORD));
        ASSERT_TRUE(hook.Installed());
        SendKey('A', true);
        SendKey('A', false);
        hide[way]();
        PumpMessages();
        SendKey('C', true);  // typed in another program
        SendKey('C', false);
        show[way]();
        PumpMessages();
        EXPECT_FALSE(hook.Installed());
        EXPECT_EQ(CaptionOf(Item(IDC_MACRO_RECORD)), L"Record");
        // The C typed while hidden is absent. The delay is the 20 ms the second macro shows as its
        // fixed delay.
        EXPECT_EQ(Lines(Item(IDC_MACRO_EVENTS)), (std::vector<std::wstring>{L"A", L"20ms", L"A"}));
        Click(Item(IDC_MACRO_SAVE));
        const MacroEntry stored = Stored().entries[1];
        ASSERT_EQ(stored.events.size(), 3u);
        EXPECT_EQ(stored.events[2].keyname + L" " + stored.events[2].flag, L"A 2");
    }
}

TEST_F(MacroDlgTest, TheInsertPanelPicksAMoveThatIsHeldToItsDirection) {
    ClickLine(Item(IDC_MACRO_LIST), 0);
    ClickLine(Item(IDC_MACRO_EVENTS), 0);
    Click(Item(IDC_MACRO_INSERT_TYPE));
    HWND panel = dlg.InsertTypePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel));
    // The panel opens at (525, 308) on the page, and its tenth button sits 189 down inside it.
    const RECT place = ChildPlace(panel);
    EXPECT_EQ(place.left, 525);
    EXPECT_EQ(place.top, 308);
    EXPECT_EQ(CaptionOf(Panel(IDC_INSERTYPE_FIRST + 5)), L"Right down");
    EXPECT_EQ(ChildPlace(Panel(IDC_INSERTYPE_FIRST + 9)).top, 189);
    // The last panel button picks a move, whose step box starts at 1 with left checked.
    Click(Panel(IDC_INSERTYPE_LAST));
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(CaptionOf(Item(IDC_MACRO_INSERT_TYPE)), L"Move");
    EXPECT_TRUE(Shown(Item(IDC_MACRO_X_STEP)) && Shown(Item(IDC_MACRO_INSERT_OK)));
    EXPECT_EQ(WindowText(Item(IDC_MACRO_X_STEP)), L"1");
    EXPECT_EQ(IsDlgButtonChecked(page, IDC_MACRO_LEFT), BST_CHECKED);
    TypeInto(Item(IDC_MACRO_X_STEP), L"200");
    // A typed 200 is held to 128 while the direction is left.
    EXPECT_EQ(WindowText(Item(IDC_MACRO_X_STEP)), L"128");
    Click(Item(IDC_MACRO_RIGHT));
    // Turning to the right lowers the held step to 127.
    EXPECT_EQ(WindowText(Item(IDC_MACRO_X_STEP)), L"127");
    Click(Item(IDC_MACRO_INSERT_OK));
    EXPECT_EQ(Lines(Item(IDC_MACRO_EVENTS)), (std::vector<std::wstring>{L"A", L"R: 127 Up: 1", L"50ms", L"A"}));
    EXPECT_FALSE(Shown(Item(IDC_MACRO_X_STEP)) || Shown(Item(IDC_MACRO_INSERT_OK)));
    Click(Item(IDC_MACRO_SAVE));
    const MacroEvent move = Stored().entries[0].events[1];
    EXPECT_EQ(move.ix, 127);
    // The list shows "R: 127 Up: 1" while the file holds ix 127 and iy 255; both forms are pinned
    // here.
    EXPECT_EQ(move.iy, 255);
}

TEST_F(MacroDlgTest, AKeyInsertCatchesAPressedKeyAndADelayInsertIsHeldToAThousand) {
    ClickLine(Item(IDC_MACRO_LIST), 1);
    Click(Item(IDC_MACRO_INSERT_TYPE));
    // The first panel button starts a key insert, which installs the keyboard hook to catch the
    // next press.
    Click(Panel(IDC_INSERTYPE_FIRST));
    EXPECT_TRUE(Shown(Item(IDC_MACRO_CAPTURED_KEY)));
    EXPECT_TRUE(hook.Installed());
    SendKey(VK_SPACE, true);
    SendKey(VK_SPACE, false);
    EXPECT_EQ(CaptionOf(Item(IDC_MACRO_CAPTURED_KEY)), L"Space");
    Click(Item(IDC_MACRO_INSERT_OK));
    // Confirming the insert removes the hook again.
    EXPECT_FALSE(hook.Installed());
    Click(Item(IDC_MACRO_INSERT_TYPE));
    Click(Panel(IDC_INSERTYPE_FIRST + 2));
    EXPECT_EQ(GetFocus(), Item(IDC_MACRO_INSERT_DELAY));
    TypeInto(Item(IDC_MACRO_INSERT_DELAY), L"5000");
    // A delay insert above 1000 is held to 1000 as it is typed.
    EXPECT_EQ(WindowText(Item(IDC_MACRO_INSERT_DELAY)), L"1000");
    Click(Item(IDC_MACRO_INSERT_OK));
    // With no event line selected, both inserts go to the end of the list.
    EXPECT_EQ(Lines(Item(IDC_MACRO_EVENTS)), (std::vector<std::wstring>{L"B", L"B", L"Space", L"1000ms"}));
    // A click on the page's own surface closes the panel.
    Click(Item(IDC_MACRO_INSERT_TYPE));
    // A press on the page's own surface, away from every control, hides the open panel.
    SendMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(700, 500));
    EXPECT_FALSE(Shown(dlg.InsertTypePanel()));
}

TEST_F(MacroDlgTest, DeletingTheSelectedMacroWritesTheFiles) {
    ClickLine(Item(IDC_MACRO_LIST), 0);
    // Unlike a new macro, a deletion is written to the files at once, without the save button.
    Click(Item(IDC_MACRO_DELETE));
    EXPECT_EQ(Lines(Item(IDC_MACRO_LIST)), std::vector<std::wstring>{L"Second"});
    EXPECT_TRUE(Lines(Item(IDC_MACRO_EVENTS)).empty());
    const MacroLibrary stored = Stored();
    ASSERT_EQ(stored.entries.size(), 1u);
    EXPECT_EQ(stored.entries[0].name, L"Second");
}

}  // namespace
