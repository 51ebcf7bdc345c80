// The key page's real dialogs under Wine: built from their templates, driven with the messages a
// user's clicks, typing and key presses produce, checked on the controls, the keyboard hook, the
// simulated mouse's report log and the profile file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "page_host/resource_ids.h"
#include "pages/keys/combo_dlg_win32.h"
#include "pages/keys/fire_key_dlg_win32.h"
#include "pages/keys/key_dlg_win32.h"
#include "pages/keys/key_panels_dlg_win32.h"
#include "store/profile_store.h"
#include "support/key_page_words.h"
#include "support/sim_fixture.h"
#include "support/store_fixture.h"
#include "support/test_window_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

// The fields used here without a declaration (dir, config, words, profile, macros, link, store)
// and the helpers Log and Connect come from the two base fixtures.
class KeyDlgTest : public SimMouseTest, protected StoreRecords {
protected:
    // Words, defaults and the link are all set before Create, so the dialog is built with captions
    // and a connection already in place.
    void SetUp() override {
        // Stored() reads from this folder with the English language, so it must exist before
        // anything is saved.
        dir.MakeFolder("Profile_en");
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(dir.Wide().c_str());  // no skin here: every button in its plain look
        config.language = kEnglish;
        SetKeyPageWords(words, kEnglish);
        RestoreKeyDefaults(profile, words, true);
        // With the link connected, each change the page sends shows up in Log(), where the tests
        // check it.
        Connect(LinkState::Direct);
        dlg.Create();
        dlg.Show(true);
        page = dlg.Window();
        ASSERT_NE(page, nullptr);
        PumpMessages();
    }
    // Puts back the working folder saved in SetUp, so later suites resolve relative paths as
    // before.
    void TearDown() override { SetCurrentDirectoryW(previousFolder); }

    static void SetUpTestSuite() { host = (new TestWindow(1200, 728))->hwnd; }  // kept: Wine is slow to close it

    // Reads the profile back from the file, so a check sees what was saved rather than what the
    // dialog holds in memory.
    ProfileSettings Stored() const { return LoadProfileSettings(dir.Wide(), config.language, config.currprofile); }
    static std::string Long(const std::string& bytes) { return "SET " + Padded(bytes, 65); }

    // Pumping after BM_CLICK lets the messages posted by the click's handler run before the test
    // checks anything.
    void Click(HWND window) {
        ASSERT_NE(window, nullptr);
        SendMessageW(window, BM_CLICK, 0, 0);
        PumpMessages();
    }
    HWND Item(int id) const { return GetDlgItem(page, id); }
    HWND KeyFunction(int id) { return GetDlgItem(dlg.Panels().KeyFunctionWindow(), id); }
    HWND Choice(KeyCategory category, int id) { return GetDlgItem(dlg.Panels().ChoiceWindow(category), id); }

    wchar_t previousFolder[MAX_PATH] = {};
    // Declared before dlg, which takes a reference to it; members are destroyed in reverse order,
    // so dlg goes first.
    KeyCaptureHook hook;
    const UiFontSet fonts;
    // SetUpTestSuite runs before any fixture is built, so `host` already names the suite's window
    // when this member is constructed.
    KeyDlg dlg{{host, fonts, profile, config, words, macros, link, store, hook}};
    static inline HWND host = nullptr;
    HWND page = nullptr;
};

TEST_F(KeyDlgTest, ThePageSitsInThePageAreaWithEveryButtonLabelled) {
    EXPECT_EQ(GetParent(page), host);
    const RECT place = ChildPlace(page);
    EXPECT_EQ(place.left, 108);
    EXPECT_EQ(place.top, 54);
    EXPECT_EQ(place.right, 1091);
    EXPECT_EQ(place.bottom, 625);
    EXPECT_EQ(CaptionOf(Item(IDC_KEY_FUNC_FIRST)), L"Left   Left Click");
    EXPECT_EQ(CaptionOf(Item(IDC_KEY_FUNC_LAST)), L"Extra   Scroll Up");
    EXPECT_EQ(CaptionOf(Item(IDC_KEY_NAME_FIRST + 3)), L"Side 1");
    EXPECT_EQ(CaptionOf(Item(IDC_KEY_REPLY_VALUE)), L"8");
    const RECT name = ChildPlace(Item(IDC_KEY_NAME_FIRST + 2));
    EXPECT_EQ(name.left, 945);
    EXPECT_EQ(name.top, 165);
    const RECT function = ChildPlace(Item(IDC_KEY_FUNC_FIRST + 6));
    // Function buttons are stacked 28 pixels apart from a top of 118, so the seventh button, index
    // 6, is at 118 + 168 = 286.
    EXPECT_EQ(function.top, 118 + 28 * 6);
    EXPECT_FALSE(Shown(dlg.Panels().KeyFunctionWindow()));
    // Creating and showing the page sends nothing to the mouse.
    EXPECT_TRUE(Log().empty());
}

TEST_F(KeyDlgTest, NameButton1023SelectsTheThirdKeyLikeItsFunctionButton) {
    Click(Item(1023));
    EXPECT_EQ(dlg.Logic().CurrentKey(), 2);
    EXPECT_EQ(CHTButton::Of(Item(1009))->TextStyle, 4);
    EXPECT_EQ(CHTButton::Of(Item(1023))->TextStyle, 4);
    HWND panel = dlg.Panels().KeyFunctionWindow();
    EXPECT_TRUE(Shown(panel));
    const RECT place = ChildPlace(panel);
    EXPECT_EQ(place.left, 232);
    EXPECT_EQ(place.top, 83);
    EXPECT_EQ(place.right, 220);
    EXPECT_EQ(place.bottom, 530);
    EXPECT_EQ(CaptionOf(KeyFunction(IDC_KEYFUNC_TITLE)), L"Wheel:Middle Click");
    EXPECT_EQ(CaptionOf(KeyFunction(IDC_KEYFUNC_DISABLE)), L"Disable");

    // Clicking the function button of the key that is already selected keeps key 2; button 1012
    // then selects key 5, and 1009 goes back to style 3.
    Click(Item(1009));
    EXPECT_EQ(dlg.Logic().CurrentKey(), 2);
    Click(Item(1012));
    EXPECT_EQ(dlg.Logic().CurrentKey(), 5);
    EXPECT_EQ(CHTButton::Of(Item(1009))->TextStyle, 3);
    EXPECT_TRUE(Log().empty());
}

TEST_F(KeyDlgTest, AMediaKeyChosenFromItsListReachesTheMouse) {
    Click(Item(1008));
    Click(KeyFunction(IDC_KEYFUNC_MEDIA));
    HWND list = dlg.Panels().ChoiceWindow(KeyCategory::Media);
    EXPECT_TRUE(Shown(list));
    EXPECT_EQ(ChildPlace(list).top, 193);
    // These two buttons are hidden while the choice list is open and come back once a choice
    // closes it.
    EXPECT_FALSE(Shown(Item(1024)));
    EXPECT_FALSE(Shown(Item(1025)));
    EXPECT_EQ(CaptionOf(Choice(KeyCategory::Media, IDC_MEDIAKEY_TITLE)), L"Right");
    EXPECT_EQ(CaptionOf(Choice(KeyCategory::Media, 1418)), L"Play/Pause");

    Click(Choice(KeyCategory::Media, 1418));
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 02 00 03 CD 00")});
    EXPECT_FALSE(Shown(list));
    EXPECT_FALSE(Shown(dlg.Panels().KeyFunctionWindow()));
    EXPECT_TRUE(Shown(Item(1024)));
    EXPECT_TRUE(Shown(Item(1025)));
    EXPECT_EQ(CaptionOf(Item(1008)), L"Right   Play/Pause");
    // Index 1 is the key behind button 1008, whose caption now names the media key.
    EXPECT_EQ(Stored().FuncIndex[1], 4);
}

TEST_F(KeyDlgTest, ACombinationCaughtFromTheKeyboardIsAssignedAndTheHookGoes) {
    Click(Item(1010));
    Click(KeyFunction(IDC_KEYFUNC_COMBO));
    HWND combo = dlg.ComboPanel().Window();
    EXPECT_TRUE(Shown(combo));
    // Opening the combination panel installs the keyboard hook with that panel as its target.
    EXPECT_TRUE(hook.Installed());
    EXPECT_EQ(hook.Target(), combo);
    EXPECT_EQ(CaptionOf(GetDlgItem(combo, IDC_COMBO_DISPLAY)), L"Press up to 2 keys");

    Click(GetDlgItem(combo, IDC_COMBO_CTRL));
    SendKey(VK_LCONTROL, true);  // the keyboard's own Ctrl adds nothing
    SendKey(VK_LCONTROL, false);
    SendKey('A', true);
    SendKey('A', false);
    // Only the Ctrl button adds the modifier, so the caught keys read as Ctrl+A.
    EXPECT_EQ(CaptionOf(GetDlgItem(combo, IDC_COMBO_DISPLAY)), L"Ctrl+A");
    EXPECT_EQ(CHTButton::Of(GetDlgItem(combo, IDC_COMBO_CTRL))->TextStyle, 4);

    Click(GetDlgItem(combo, IDC_COMBO_CONFIRM));
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 03 00 02 01 04 00")});
    // Confirming sends one report, removes the hook and hides the panel; the file then holds the
    // text and type for index 3, the key behind button 1010.
    EXPECT_FALSE(hook.Installed());
    EXPECT_FALSE(Shown(combo));
    EXPECT_EQ(Stored().KeyText[3], L"Ctrl+A");
    EXPECT_EQ(Stored().FuncType[3], 6);
}

TEST_F(KeyDlgTest, AClickOnThePageEndsTheCaptureAndReopeningShowsWhatWasCaught) {
    Click(Item(1007));
    Click(KeyFunction(IDC_KEYFUNC_COMBO));
    HWND combo = dlg.ComboPanel().Window();
    SendKey('Q', true);
    SendKey('Q', false);
    // A press on an empty part of the page closes every panel and removes the hook, though nothing
    // was confirmed.
    SendMessageW(page, WM_LBUTTONDOWN, MK_LBUTTON, Point(700, 600));
    PumpMessages();
    EXPECT_FALSE(hook.Installed());
    EXPECT_FALSE(Shown(combo));
    EXPECT_FALSE(Shown(dlg.Panels().KeyFunctionWindow()));
    SendKey('W', true);  // typed elsewhere: nobody listens
    SendKey('W', false);

    Click(Item(1007));
    Click(KeyFunction(IDC_KEYFUNC_COMBO));
    EXPECT_TRUE(hook.Installed());
    // The Q caught before the panel closed is still shown when the panel opens again.
    EXPECT_EQ(CaptionOf(GetDlgItem(combo, IDC_COMBO_DISPLAY)), L"Q");
    dlg.HideKeyPanels();
    // HideKeyPanels also removes the hook; nothing was confirmed, so no report was sent.
    EXPECT_FALSE(hook.Installed());
    EXPECT_TRUE(Log().empty());
}

TEST_F(KeyDlgTest, TheCombinationPanelTakesOnlyTheHooksBlock) {
    Click(Item(1007));
    Click(KeyFunction(IDC_KEYFUNC_COMBO));
    HWND combo = dlg.ComboPanel().Window();
    auto block = PackKeyEventMessage(KeyEventMessage{'Z', key_event_message::kKeyDown});
    COPYDATASTRUCT data{key_event_message::kTag, 16, block.data()};  // a size of another kind of block
    SendMessageW(combo, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    // A block with the right tag but the wrong size is ignored, and the prompt is unchanged.
    EXPECT_EQ(CaptionOf(GetDlgItem(combo, IDC_COMBO_DISPLAY)), L"Press up to 2 keys");
    data.cbData = key_event_message::kSize;
    SendMessageW(combo, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    EXPECT_EQ(CaptionOf(GetDlgItem(combo, IDC_COMBO_DISPLAY)), L"Z");
}

TEST_F(KeyDlgTest, AFireKeyTypedAndChosenInTheFireKeyPanel) {
    Click(Item(1009));
    Click(KeyFunction(IDC_KEYFUNC_FIREKEY));
    HWND fire = dlg.FirePanel().Window();
    EXPECT_TRUE(Shown(fire));
    HWND count = GetDlgItem(fire, IDC_FIREKEY_CYCLE);
    EXPECT_EQ(WindowText(count), L"9999");
    EXPECT_EQ(WindowText(GetDlgItem(fire, IDC_FIREKEY_TIME)), L"1");
    SetFocus(count);
    SendMessageW(count, EM_SETSEL, 0, -1);
    for (wchar_t c : std::wstring(L"12345")) SendMessageW(count, WM_CHAR, c, 0);
    // The edit starts at 9999; typing 12345 over the selection leaves it unchanged, while 0042 is
    // kept as 42.
    EXPECT_EQ(WindowText(count), L"9999");
    SendMessageW(count, EM_SETSEL, 0, -1);
    for (wchar_t c : std::wstring(L"0042")) SendMessageW(count, WM_CHAR, c, 0);
    EXPECT_EQ(WindowText(count), L"42");

    Click(GetDlgItem(fire, IDC_FIREKEY_CHOICE));
    HWND popup = dlg.FirePanel().PopupWindow();
    EXPECT_TRUE(Shown(popup));
    const RECT place = ChildPlace(popup);
    EXPECT_EQ(place.left, 694);
    EXPECT_EQ(place.right, 160);  // English words
    // Picking item 1528 closes the popup and names the target on the choice button.
    Click(GetDlgItem(popup, 1528));
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(CaptionOf(GetDlgItem(fire, IDC_FIREKEY_CHOICE)), L"Middle");

    Click(GetDlgItem(fire, IDC_FIREKEY_CONFIRM));
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 01 00 07 01 04 01 00 2A 00 00")});
    EXPECT_FALSE(Shown(fire));
    // Index 2 is the key behind button 1009, and the file keeps the typed count of 42.
    EXPECT_EQ(Stored().Firecycle[2], 42);
}

TEST_F(KeyDlgTest, AMacroPickedFromTheOwnerDrawnListIsUploaded) {
    macros.entries.push_back(MacroOf(L"Fourteen", L"BBBBBBBBBBBBBBBBBBBB", 14));
    macros.entries.push_back(MacroOf(L"Other", L"CCCCCCCCCCCCCCCCCCCC", 2));
    Click(Item(1011));
    Click(KeyFunction(IDC_KEYFUNC_MACRO));
    HWND panel = dlg.Panels().ChoiceWindow(KeyCategory::Macro);
    HWND list = GetDlgItem(panel, IDC_MACRO_CHOICE_LIST);
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), 20);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    const ClientPixels before = ReadClient(list);
    EXPECT_EQ(before.At(3, 10), RGB(109, 109, 109));   // an item not selected: grey
    // With two items of 20 pixels each, the items end at y 40, so y 10 falls on the first item and
    // y 100 on the empty area below them.
    EXPECT_EQ(before.At(3, 100), RGB(109, 109, 109));  // below the items: the list's own grey

    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, Point(30, 10));  // the first item
    SendMessageW(list, WM_LBUTTONUP, 0, Point(30, 10));
    PumpMessages();
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 2u);  // two chunks, no assignment report
    // The first 27 characters are "SET " plus the first eight bytes, each written as two digits
    // with a space between them.
    EXPECT_EQ(log[0].substr(0, 27), "SET 52 55 04 01 00 00 3A 01");
    EXPECT_EQ(log[1].substr(0, 27), "SET 52 55 04 00 3A 00 04 00");
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(CaptionOf(Item(1011)), L"Side 2   Fourteen");
    // Index 4 is the key behind button 1011, and the file keeps the picked macro's string.
    EXPECT_EQ(Stored().MacroNo[4], L"BBBBBBBBBBBBBBBBBBBB");
}

TEST_F(KeyDlgTest, TheMacroCategoryWithAnEmptyLibraryOpensNothing) {
    Click(Item(1011));
    Click(KeyFunction(IDC_KEYFUNC_MACRO));
    // With no macros the choice panel stays closed, and the key-function panel stays open.
    EXPECT_FALSE(Shown(dlg.Panels().ChoiceWindow(KeyCategory::Macro)));
    EXPECT_TRUE(Shown(dlg.Panels().KeyFunctionWindow()));
}

TEST_F(KeyDlgTest, KeyResponseAndResetAll) {
    Click(Item(IDC_KEY_REPLY_UP));
    EXPECT_EQ(CaptionOf(Item(IDC_KEY_REPLY_VALUE)), L"9");
    Click(Item(IDC_KEY_RESET));
    // The two reset reports are padded to 21 rather than 65, and the file keeps the value 9 set
    // just before the reset.
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 43 09", 21), "SET " + Padded("51 0B 01 01", 21)}));
    EXPECT_EQ(Stored().keyreply, 9);
}

}  // namespace
