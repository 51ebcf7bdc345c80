// The key page and its panels, driven through recording views: what each click shows, what the
// simulated mouse receives, and what the profile file holds afterwards. The fire-key edits report
// their text changes back at once, nested, as edit controls do.
#include <optional>
#include <string>
#include <vector>

#include "pages/keys/key_page.h"
#include "store/profile_store.h"
#include "support/sim_fixture.h"
#include "support/key_page_words.h"
#include "support/store_fixture.h"

namespace {

// Tests the key page by standing one recorder in for all four views the page draws to. Each view
// call stores its arguments in a field, so a test can click through the page and its panels and
// then read back what was shown, what the simulated mouse logged and what the profile file holds.
// SetEditText calls straight back into the page's fire-key panel, as a real edit reports a change,
// so a panel that corrects the text nests another call, and editHistory keeps every text in order.
// The fixture builds the page in SetUp on English words with a direct link, so each test starts
// with no key selected and nothing sent or saved.
class RecordingViews : public KeyPageView, public KeyPanelsView, public FireKeyPanelView, public ComboPanelView {
public:
    // SetEditText reaches the fire-key panel through this pointer, so the fixture sets it before
    // Build.
    KeyPage* page = nullptr;

    // Key page.
    std::wstring functionLabels[kButtonCount];
    bool functionSelected[kButtonCount] = {};
    std::wstring names[kButtonCount];
    bool nameSelected[kButtonCount] = {};
    std::wstring keyResponse;
    // Starts as shown; opening a wide choice list sets it false and closing the list sets it back.
    bool coveredNamesShown = true;
    // Panels.
    bool keyFunctionShown = false;
    std::wstring title;
    std::wstring categoryCaptions[kKeyCategoryCount];
    bool categoryMarked[kKeyCategoryCount] = {};
    std::wstring disableCaption;
    bool choiceShown[kKeyCategoryCount] = {};
    std::wstring listTitles[kKeyCategoryCount];
    std::wstring listEntries[kKeyCategoryCount][11];
    // The page marks -1 when the button's current function is not in that list, so -2 keeps "never
    // called" apart from "nothing marked".
    int listMarked[kKeyCategoryCount] = {-2, -2, -2, -2, -2, -2, -2};  // -2: never marked
    std::vector<std::wstring> macroNames;
    // A filled list with -1 means the button plays none of the listed macros.
    int macroMarked = -2;  // -2: never filled
    // Fire-key panel.
    std::wstring edits[2];
    // Every text each edit was given, in order, including the corrections the panel writes back
    // while a typed value is checked; FireEditRules compares it whole.
    std::vector<std::wstring> editHistory[2];
    std::wstring fireTitle, fireChoiceCaption;
    bool firePopupShown = false;
    std::wstring fireWords[5];
    int firePopupWidth = 0;
    // The page marks -1 when the button has no rapid fire.
    int fireMarked = -2;  // -2: never marked
    // Combination panel.
    std::wstring combination;
    std::wstring modifierCaptions[4];
    bool modifierOn[4] = {};
    bool capturing = false;
    // Counted so that reopening the combination panel can be told apart from a capture that simply
    // kept running.
    int captureStarts = 0;
    // Counted, not flagged, so a test can check that one click hides the picker exactly once.
    int pickerHides = 0;

    void ShowFunctionButton(int key, const std::wstring& label, bool selected) override {
        functionLabels[key] = label;
        functionSelected[key] = selected;
    }
    void ShowNameButton(int key, const std::wstring& name, bool selected) override {
        names[key] = name;
        nameSelected[key] = selected;
    }
    void ShowKeyResponse(const std::wstring& value) override { keyResponse = value; }
    void ShowCoveredNameButtons(bool shown) override { coveredNamesShown = shown; }
    void HideProfilePicker() override { ++pickerHides; }

    void ShowKeyFunctionPanel(bool shown) override { keyFunctionShown = shown; }
    void SetKeyFunctionTitle(const std::wstring& text) override { title = text; }
    // Every per-category array is indexed through At, so each holds kKeyCategoryCount slots in the
    // enum's order.
    void SetCategoryCaption(KeyCategory c, const std::wstring& text) override { categoryCaptions[At(c)] = text; }
    void MarkCategory(KeyCategory c, bool selected) override { categoryMarked[At(c)] = selected; }
    void SetDisableCaption(const std::wstring& text) override { disableCaption = text; }
    void ShowChoicePanel(KeyCategory c, bool shown) override { choiceShown[At(c)] = shown; }
    void SetListTitle(KeyCategory c, const std::wstring& text) override { listTitles[At(c)] = text; }
    void SetListEntry(KeyCategory c, int i, const std::wstring& text) override { listEntries[At(c)][i] = text; }
    // Only the latest index per list is kept, so the field shows the last mark the page gave.
    void MarkListEntry(KeyCategory c, int i) override { listMarked[At(c)] = i; }
    void FillMacroList(const std::vector<std::wstring>& list, int current) override {
        macroNames = list;
        macroMarked = current;
    }

    std::wstring EditText(FireEdit edit) override { return edits[static_cast<int>(edit)]; }
    void SetEditText(FireEdit edit, const std::wstring& text) override {
        edits[static_cast<int>(edit)] = text;
        editHistory[static_cast<int>(edit)].push_back(text);
        // Recording comes before reporting, so when the panel corrects the text from inside
        // OnEditChanged the nested call appends the correction after the text it corrects.
        page->Panels().Fire().OnEditChanged(edit);
    }
    void SetTitle(const std::wstring& text) override { fireTitle = text; }
    void SetChoiceCaption(const std::wstring& text) override { fireChoiceCaption = text; }
    void ShowChoicePopup(bool shown) override { firePopupShown = shown; }
    void SetChoiceWord(int i, const std::wstring& text) override { fireWords[i] = text; }
    void SetChoicePopupWidth(int width) override { firePopupWidth = width; }
    void MarkChoice(int i) override { fireMarked = i; }

    void ShowCombination(const std::wstring& text) override { combination = text; }
    void ShowModifier(int m, const std::wstring& caption, bool on) override {
        modifierCaptions[m] = caption;
        modifierOn[m] = on;
    }
    void StartKeyCapture() override {
        capturing = true;
        ++captureStarts;
    }
    void StopKeyCapture() override { capturing = false; }

    // What the user types: the edit's text replaced, then the edit reports it.
    void Type(FireEdit edit, const std::wstring& text) { SetEditText(edit, text); }
    // Tests expect 0 once a pick, a close or a key switch has shut every list.
    int OpenChoices() const {
        int open = 0;
        for (bool shown : choiceShown) open += shown;
        return open;
    }

    static int At(KeyCategory c) { return static_cast<int>(c); }
};

constexpr int kDown = key_event_message::kKeyDown;
constexpr int kUp = key_event_message::kKeyUp;
// Virtual-key codes fed to the combination panel as if the keyboard hook had reported them.
constexpr int kVkA = 0x41, kVkB = 0x42, kVkC = 0x43, kVkF5 = 0x74, kVkLeftCtrl = 0xA2, kVkEnter = 0x0D,
              kVkKeypadEnter = 0x6C, kVkKeypadPlus = 0x6B, kVkF13 = 0x7C;

// The bases supply the folder, profile, config, words, macros, link, store and the simulated mouse
// whose Log() lists the reports sent.
class KeyPageTest : public SimMouseTest, protected StoreRecords {
protected:
    // Folders, words and factory defaults must all be in place before Build, since Build draws
    // every button and caption from them.
    void SetUp() override {
        dir.MakeFolder("Profile_en");
        dir.MakeFolder("Profile_zh");
        config.language = kEnglish;
        config.currprofile = 0;
        SetKeyPageWords(words, kEnglish);
        // Each test starts from the factory functions, labelled with the English words just set,
        // and a key response of 8.
        RestoreKeyDefaults(profile, words, true);
        // Set before Build so any edit text filled from here on can report back to the page.
        views.page = &page;
        Connect(LinkState::Direct);
        page.Build();
    }

    // The file appears only once something is saved; with currprofile 0 the English folder's
    // Profile1.ini is the one checked.
    bool Saved() const { return dir.Exists("Profile_en/Profile1.ini"); }
    // Reads the settings back from disk, so a check sees what was saved rather than the profile in
    // memory.
    ProfileSettings Stored() const { return LoadProfileSettings(dir.Wide(), config.language, config.currprofile); }
    // Hands the event straight to the combination panel, as the hook would; a key press unless
    // told otherwise.
    void Key(int vk, int kind = kDown) { page.Panels().Combo().OnKeyEvent({vk, kind}); }
    void Category(KeyCategory c) { page.Panels().OnCategory(c); }
    FireKeyPanel& Fire() { return page.Panels().Fire(); }
    ComboPanel& Combo() { return page.Panels().Combo(); }
    // Expected log line for a mouse-function report: the given bytes run through Padded to 65
    // after the "SET " prefix the log uses.
    static std::string Long(const std::string& bytes) { return "SET " + Padded(bytes, 65); }

    RecordingViews views;
    // Declared after views, so the recorder exists before the page takes it as all four of its
    // views.
    KeyPage page{{views, views, views, views}, profile, config, words, macros, link, store};
};

// A function label is the button name, three spaces, then the function text, as in "Left   Left
// Click".
TEST_F(KeyPageTest, BuildingShowsEveryButtonAndTheKeyResponseAndSendsNothing) {
    EXPECT_EQ(views.functionLabels[0], L"Left   Left Click");
    EXPECT_EQ(views.functionLabels[6], L"Extra   Scroll Up");
    EXPECT_EQ(views.names[3], L"Side 1");
    for (int k = 0; k < kButtonCount; ++k) EXPECT_FALSE(views.functionSelected[k] || views.nameSelected[k]);
    // The 8 left in keyreply by the factory defaults.
    EXPECT_EQ(views.keyResponse, L"8");
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_EQ(views.combination, L"Press up to 2 keys");
    EXPECT_EQ(views.fireTitle, L"Auto Fire");
    // The English popup width; the Chinese one is 120, as TheFireChoicePopupFollowsTheLanguage
    // checks.
    EXPECT_EQ(views.firePopupWidth, 160);
    // -1 means no button is selected yet.
    EXPECT_EQ(page.CurrentKey(), -1);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(Saved());
}

// Selecting marks both the function and the name button of that key alone, and titles the panel
// with the button name, a colon and its function.
TEST_F(KeyPageTest, SelectingAKeyHighlightsItAndOpensTheKeyFunctionPanelForIt) {
    page.SelectKey(2);
    EXPECT_EQ(page.CurrentKey(), 2);
    EXPECT_TRUE(views.functionSelected[2] && views.nameSelected[2]);
    EXPECT_FALSE(views.functionSelected[0] || views.nameSelected[0]);
    EXPECT_TRUE(views.keyFunctionShown);
    EXPECT_EQ(views.title, L"Wheel:Middle Click");
    EXPECT_EQ(views.categoryCaptions[0], L"Mouse function number 1");
    EXPECT_EQ(views.categoryCaptions[1], L"Volume Up");
    EXPECT_EQ(views.categoryCaptions[3], L"System 1");
    EXPECT_EQ(views.categoryCaptions[4], L"DPI step 1");
    EXPECT_EQ(views.disableCaption, L"Disable");

    // Another button while a list is open: the list belonged to the first one.
    Category(KeyCategory::Media);
    // The switch also unmarks the Media category and brings back the name buttons its list had
    // hidden.
    page.SelectKey(5);
    EXPECT_EQ(page.CurrentKey(), 5);
    EXPECT_FALSE(views.functionSelected[2]);
    EXPECT_TRUE(views.functionSelected[5]);
    EXPECT_EQ(views.OpenChoices(), 0);
    EXPECT_FALSE(views.categoryMarked[1]);
    EXPECT_TRUE(views.coveredNamesShown);
    EXPECT_EQ(views.title, L"DPI:DPI Switch");
    // Selecting and opening lists only change the display; nothing is sent.
    EXPECT_TRUE(Log().empty());
}

// Only config.language changes here while the words stay English, so the Chinese caption follows
// the language setting rather than the loaded words.
TEST_F(KeyPageTest, TheChineseDisableButtonSaysSo) {
    config.language = kChinese;
    page.SelectKey(0);
    EXPECT_EQ(views.disableCaption, L"\u7981\u7528\u6309\u952E\u529F\u80FD");
}

// One step of the key response: the starting value, the direction and the value expected after it.
struct KeyResponseCase {
    const char* name;
    int start;
    bool up;
    int expected;  // the value afterwards; equal to start: nothing sent or saved
};

class KeyResponseSteps : public KeyPageTest, public ::testing::WithParamInterface<KeyResponseCase> {};

// A step that changes the value sends one report ending in the new value as two hex digits, shows
// it and saves it; a step at a limit sends and saves nothing.
TEST_P(KeyResponseSteps, MoveWithinZeroToTwenty) {
    const KeyResponseCase& c = GetParam();
    profile.keyreply = c.start;
    // Picks the up or down handler by the case's direction.
    c.up ? page.OnKeyResponseUp() : page.OnKeyResponseDown();
    EXPECT_EQ(profile.keyreply, c.expected);
    if (c.expected == c.start) {
        EXPECT_TRUE(Log().empty());
        EXPECT_FALSE(Saved());
        return;
    }
    char report[16];
    // For example, a step from 19 up to 20 gives "51 43 14", which Padded brings to 21.
    std::snprintf(report, sizeof report, "51 43 %02X", c.expected);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded(report, 21)});
    EXPECT_EQ(views.keyResponse, std::to_wstring(c.expected));
    EXPECT_EQ(Stored().keyreply, c.expected);
}

// The last case starts outside 0 to 20 and a step down lands on 20, so an out-of-range value is
// pulled to the top rather than moved by one.
INSTANTIATE_TEST_SUITE_P(KeyPage, KeyResponseSteps,
                         ::testing::Values(KeyResponseCase{"UpFromEight", 8, true, 9},
                                           KeyResponseCase{"DownFromEight", 8, false, 7},
                                           KeyResponseCase{"UpToTheTop", 19, true, 20},
                                           KeyResponseCase{"UpAtTheTop", 20, true, 20},
                                           KeyResponseCase{"DownToTheBottom", 1, false, 0},
                                           KeyResponseCase{"DownAtTheBottom", 0, false, 0},
                                           KeyResponseCase{"DamagedValueStepsToTheTop", 35, false, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyPageTest, ResetAllRestoresTheFactoryFunctionsKeepsTheKeyResponseAndTellsTheMouse) {
    // Moves the key response from 8 to 9, so the reset can be seen to keep it.
    page.OnKeyResponseUp();
    page.SelectKey(1);
    Category(KeyCategory::Media);
    page.Panels().OnListEntry(KeyCategory::Media, 4);
    // The pick closed the panel; selecting again reopens it so the reset can be seen to close it
    // and unmark every button.
    page.SelectKey(1);
    // Drops the step's and the pick's reports so only the reset's own report is compared.
    sim.ClearReports();

    page.OnResetAll();
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 0B 01 01", 21)});
    EXPECT_FALSE(views.keyFunctionShown);
    for (int k = 0; k < kButtonCount; ++k) EXPECT_FALSE(views.functionSelected[k]);
    EXPECT_EQ(views.functionLabels[1], L"Right   Right Click");
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.keyreply, 9);
    // The right button goes back to type 0, mouse function 1, with its factory text.
    EXPECT_EQ(stored.FuncType[1], 0);
    EXPECT_EQ(stored.FuncIndex[1], 1);
    EXPECT_EQ(stored.KeyText[1], L"Right Click");
}

// With the locked profile current, selecting, stepping and resetting are all refused: no
// selection, no change, no report and no file.
TEST_F(KeyPageTest, TheStandardProfileIsLocked) {
    config.currprofile = key_page::kLockedProfile;
    page.SelectKey(0);
    page.OnKeyResponseUp();
    page.OnKeyResponseDown();
    page.OnResetAll();
    EXPECT_EQ(page.CurrentKey(), -1);
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_FALSE(views.functionSelected[0]);
    // The panels open only through a selection: nothing to choose from either.
    Category(KeyCategory::Media);
    page.Panels().OnListEntry(KeyCategory::Media, 0);
    page.Panels().OnDisable();
    EXPECT_EQ(views.OpenChoices(), 0);
    // Still the factory 8 after both steps.
    EXPECT_EQ(profile.keyreply, 8);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(dir.Exists("Profile_en/Profile5.ini"));
}

// Picking from the Media list sends and saves the choice, relabels the button and the category
// caption, and then closes the list and the key function panel together.
TEST_F(KeyPageTest, AMediaKeyFromItsListIsAssignedAndEveryPanelCloses) {
    page.SelectKey(1);
    Category(KeyCategory::Media);
    EXPECT_TRUE(views.choiceShown[1]);
    EXPECT_TRUE(views.categoryMarked[1]);
    EXPECT_FALSE(views.categoryMarked[0]);
    // The Media list is wide enough to cover the name buttons, so they are hidden while it is
    // open.
    EXPECT_FALSE(views.coveredNamesShown);
    EXPECT_EQ(views.listTitles[1], L"Right");
    EXPECT_EQ(views.listEntries[1][4], L"Play/Pause");

    page.Panels().OnListEntry(KeyCategory::Media, 4);
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 02 00 03 CD 00")});
    EXPECT_EQ(views.categoryCaptions[1], L"Play/Paus");  // cut to nine characters
    EXPECT_EQ(views.functionLabels[1], L"Right   Play/Pause");
    EXPECT_TRUE(views.coveredNamesShown);
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_EQ(views.OpenChoices(), 0);
    const ProfileSettings stored = Stored();
    // Media is type 1, and the index is the entry's position in the list.
    EXPECT_EQ(stored.FuncType[1], 1);
    EXPECT_EQ(stored.FuncIndex[1], 4);
    EXPECT_EQ(stored.KeyText[1], L"Play/Pause");
}

// A list marks the button's function only when its type matches that list; any other list gets -1.
TEST_F(KeyPageTest, EachListMarksTheButtonsCurrentFunctionAndOnlyThere) {
    page.SelectKey(1);  // the right button does mouse function 1 from the factory
    Category(KeyCategory::Mouse);
    EXPECT_EQ(views.listMarked[0], 1);
    Category(KeyCategory::Media);
    EXPECT_EQ(views.listMarked[1], -1);
    // Right button now plays Media entry 4, so the Mouse list must lose its mark.
    page.Panels().OnListEntry(KeyCategory::Media, 4);

    page.SelectKey(1);
    Category(KeyCategory::Media);
    EXPECT_EQ(views.listMarked[1], 4);
    Category(KeyCategory::Mouse);
    EXPECT_EQ(views.listMarked[0], -1);
    page.SelectKey(2);  // another button, another function
    Category(KeyCategory::Media);
    EXPECT_EQ(views.listMarked[1], -1);
    Category(KeyCategory::Mouse);
    EXPECT_EQ(views.listMarked[0], 2);
}

// A mark needs the type of the list and an index inside it; the system list holds entries 0 to 10,
// which is also the second size of listEntries.
TEST(CurrentListEntry, FollowsTheTypeAndKeepsIndexesInTheList) {
    ProfileSettings profile;
    profile.FuncType[3] = static_cast<int>(KeyFunctionType::SystemKey);
    const struct {
        int key, index;
        KeyCategory list;
        int expected;
    } cases[] = {
        {3, 10, KeyCategory::System, 10},      // the last system key
        {3, 11, KeyCategory::System, -1},      // past the list: nothing marked
        {3, -1, KeyCategory::System, -1},
        {3, 2, KeyCategory::Sensitivity, -1},  // same index, other type
        {-1, 2, KeyCategory::System, -1},      // no button picked
        {3, 0, KeyCategory::Macro, -1},        // not a list of functions
    };
    // One profile is reused, so only FuncIndex changes between cases and the type stays SystemKey.
    for (const auto& c : cases) {
        profile.FuncIndex[3] = c.index;
        // The streamed key and index name the failing case.
        EXPECT_EQ(CurrentListEntry(profile, c.key, c.list), c.expected) << c.key << " " << c.index;
    }
}

// System entries are cut to 19 characters and that list hides the name buttons, while the
// Sensitivity list does not; a picked entry's caption keeps up to 49 characters.
TEST_F(KeyPageTest, ListsCutTheirWordsAndOnlyTheWideOnesHideTheNameButtons) {
    // Word 2 of the system words shows as entry 1, since words are numbered from 1 and entries
    // from 0.
    words.SetWord(LanguageSection::SystemKeyDlg, 2, L"A system function with a long name");
    page.SelectKey(0);
    Category(KeyCategory::System);
    EXPECT_EQ(views.listEntries[3][1], L"A system function w");  // 19 characters
    EXPECT_FALSE(views.coveredNamesShown);
    Category(KeyCategory::Sensitivity);
    EXPECT_TRUE(views.coveredNamesShown);
    // Opening another category closes the list that was open.
    EXPECT_FALSE(views.choiceShown[3]);
    EXPECT_TRUE(views.choiceShown[4]);
    Category(KeyCategory::Mouse);
    page.Panels().OnListEntry(KeyCategory::Mouse, 9);
    EXPECT_EQ(views.categoryCaptions[0], L"Mouse function number 10");  // up to 49 characters
    // Entry 9 of the Mouse list, mouse function number 10, is what the one report carries.
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 00 00 01 00 00 02")});
    // An entry of a list that is not open is no click of the user.
    page.Panels().OnListEntry(KeyCategory::Sensitivity, 0);
    EXPECT_EQ(Log().size(), 1u);
}

// Disable stores type 8 and index 8; restore puts back the factory function, here mouse function 2
// for the wheel. Each closes the panel, so the second button is selected before restoring.
TEST_F(KeyPageTest, DisableAndRestoreThisButton) {
    page.SelectKey(0);
    page.Panels().OnDisable();
    page.SelectKey(2);
    page.Panels().OnRestore();
    EXPECT_EQ(Log(), (std::vector<std::string>{Long("52 52 00 00 09"), Long("52 52 01 00 00")}));
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_EQ(views.functionLabels[0], L"Left   Disable");
    EXPECT_EQ(views.functionLabels[2], L"Wheel   Middle Click");
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.FuncType[0], 8);
    EXPECT_EQ(stored.FuncIndex[0], 8);
    EXPECT_EQ(stored.FuncType[2], 0);
    EXPECT_EQ(stored.FuncIndex[2], 2);
    EXPECT_EQ(stored.KeyText[2], L"Middle Click");
}

TEST_F(KeyPageTest, TheMacroListOpensOnlyWithAMacroAndUploadsTheChosenOneOnce) {
    page.SelectKey(4);
    Category(KeyCategory::Macro);
    // With an empty library the Macro click neither opens a list nor marks the category.
    EXPECT_EQ(views.OpenChoices(), 0);
    EXPECT_FALSE(views.categoryMarked[2]);

    macros.entries.push_back(MacroOf(L"Short", L"AAAAAAAAAAAAAAAAAAAA", 2));
    macros.entries.push_back(MacroOf(L"Fourteen", L"BBBBBBBBBBBBBBBBBBBB", 14));
    Category(KeyCategory::Macro);
    EXPECT_TRUE(views.choiceShown[2]);
    EXPECT_FALSE(views.coveredNamesShown);
    EXPECT_EQ(views.macroNames, (std::vector<std::wstring>{L"Short", L"Fourteen"}));
    page.Panels().OnMacroListNotified(-1);  // the list took the focus, nothing selected yet
    EXPECT_TRUE(Log().empty());

    page.Panels().OnMacroListNotified(1);
    page.Panels().OnMacroListNotified(1);  // the list speaks again as it loses the focus
    const std::vector<std::string> log = Log();
    // One pick gives two reports; the repeated notification added none.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 27), "SET 52 55 04 01 00 00 3A 01");
    EXPECT_EQ(log[1].substr(0, 27), "SET 52 55 04 00 3A 00 04 00");
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_TRUE(views.coveredNamesShown);
    EXPECT_EQ(views.functionLabels[4], L"Side 2   Fourteen");
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.FuncType[4], 2);
    // A macro button stores index -1 and keeps the macro by its identity in MacroNo, labelled with
    // the macro's name.
    EXPECT_EQ(stored.FuncIndex[4], -1);
    EXPECT_EQ(stored.MacroNo[4], L"BBBBBBBBBBBBBBBBBBBB");
    EXPECT_EQ(stored.KeyText[4], L"Fourteen");
}

// The macro list marks by identity: after button 4 plays the second macro its list marks 1, while
// button 3 gets -1.
TEST_F(KeyPageTest, TheMacroListMarksTheMacroTheButtonPlays) {
    macros.entries.push_back(MacroOf(L"Short", L"AAAAAAAAAAAAAAAAAAAA", 2));
    macros.entries.push_back(MacroOf(L"Fourteen", L"BBBBBBBBBBBBBBBBBBBB", 14));
    page.SelectKey(4);
    Category(KeyCategory::Macro);
    EXPECT_EQ(views.macroMarked, -1);  // the button plays no macro yet
    page.Panels().OnMacroListNotified(1);

    page.SelectKey(4);
    Category(KeyCategory::Macro);
    EXPECT_EQ(views.macroMarked, 1);
    // The reopened panel is closed before another button is picked.
    page.Panels().OnClose();
    page.SelectKey(3);  // another button
    Category(KeyCategory::Macro);
    EXPECT_EQ(views.macroMarked, -1);
}

// The mark is the library entry whose strno matches the button's MacroNo, and only while the
// button's type is a macro.
TEST(CurrentMacroEntry, MarksTheEntryTheUploadTakes) {
    MacroLibrary macros;
    for (const wchar_t* id : {L"AAAAAAAAAAAAAAAAAAAA", L"BBBBBBBBBBBBBBBBBBBB", L"AAAAAAAAAAAAAAAAAAAA"}) {
        MacroEntry entry;
        entry.strno = id;
        macros.entries.push_back(entry);
    }
    ProfileSettings profile;
    profile.FuncType[2] = static_cast<int>(KeyFunctionType::MacroKey);
    profile.MacroNo[2] = L"AAAAAAAAAAAAAAAAAAAA";  // a file that holds the identity twice: the last one plays
    // Of the two entries with that identity, the later one, 2, is marked.
    EXPECT_EQ(CurrentMacroEntry(profile, 2, macros), 2);
    profile.MacroNo[2] = L"CCCCCCCCCCCCCCCCCCCC";  // a macro no longer in the library
    EXPECT_EQ(CurrentMacroEntry(profile, 2, macros), -1);
    profile.MacroNo[2] = L"BBBBBBBBBBBBBBBBBBBB";
    EXPECT_EQ(CurrentMacroEntry(profile, 2, macros), 1);
    profile.FuncType[2] = static_cast<int>(KeyFunctionType::MouseFunction);  // an old identity, another function
    EXPECT_EQ(CurrentMacroEntry(profile, 2, macros), -1);
    EXPECT_EQ(CurrentMacroEntry(profile, 7, macros), -1);
}

// One typed text and the chain of texts the panel corrects it through.
struct FireEditCase {
    const char* name;
    FireEdit edit;
    std::wstring typed;
    std::vector<std::wstring> texts;  // what the edit holds after each change, the typed text first
};

class FireEditRules : public KeyPageTest, public ::testing::WithParamInterface<FireEditCase> {};

// Clearing the history after opening drops the defaults the panel wrote on opening, so only the
// typed text and its corrections are compared.
TEST_P(FireEditRules, KeepTheTextInRange) {
    const FireEditCase& c = GetParam();
    page.SelectKey(0);
    Category(KeyCategory::Fire);
    std::vector<std::wstring>& history = views.editHistory[static_cast<int>(c.edit)];
    history.clear();
    views.Type(c.edit, c.typed);
    EXPECT_EQ(history, c.texts);
}

// Count is held to 9999 and loses leading zeros one per change, 007 to 07 to 7, while a lone 0
// stays. Time is held to 1000 and a lone 0 empties it. The long time text loses one zero per
// change until nine characters remain, 000001234, and then goes straight to 1000.
INSTANTIATE_TEST_SUITE_P(
    KeyPage, FireEditRules,
    ::testing::Values(FireEditCase{"CountAboveTheLimit", FireEdit::Count, L"12345", {L"12345", L"9999"}},
                      FireEditCase{"CountLeadingZeros", FireEdit::Count, L"007", {L"007", L"07", L"7"}},
                      FireEditCase{"CountZeroAloneStays", FireEdit::Count, L"0", {L"0"}},
                      FireEditCase{"CountAtTheLimit", FireEdit::Count, L"9999", {L"9999"}},
                      FireEditCase{"TimeAboveTheLimit", FireEdit::Time, L"1001", {L"1001", L"1000"}},
                      FireEditCase{"TimeZeroIsEmptied", FireEdit::Time, L"0", {L"0", L""}},
                      FireEditCase{"TimeLeadingZero", FireEdit::Time, L"050", {L"050", L"50"}},
                      FireEditCase{"TimeOnlyNineCharactersCount", FireEdit::Time, L"0000000001234",
                                   {L"0000000001234", L"000000001234", L"00000001234", L"0000001234", L"000001234",
                                    L"1000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyPageTest, FireKeyWithTheDefaultsOnTheThirdTarget) {
    page.SelectKey(2);
    Category(KeyCategory::Fire);
    // Opening the fire panel fills count 9999 and time 1 and leaves the choice caption empty.
    EXPECT_EQ(views.edits[0], L"9999");
    EXPECT_EQ(views.edits[1], L"1");
    EXPECT_EQ(views.fireChoiceCaption, L"");
    Fire().OnChoiceButton();
    EXPECT_TRUE(views.firePopupShown);
    // Choosing closes the popup and captions the button with the chosen word.
    Fire().OnChoice(2);
    EXPECT_FALSE(views.firePopupShown);
    EXPECT_EQ(views.fireChoiceCaption, L"Middle");

    // One report; the button is saved as type 7 with the choice as its index and the two edit
    // values.
    page.Panels().OnFireConfirm();
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 01 00 07 01 04 01 00 0F 27 00")});
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_FALSE(views.choiceShown[6]);
    // The label takes the choice word, not a function name.
    EXPECT_EQ(views.functionLabels[2], L"Wheel   Middle");
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.FuncType[2], 7);
    EXPECT_EQ(stored.FuncIndex[2], 2);
    EXPECT_EQ(stored.Firecycle[2], 9999);
    EXPECT_EQ(stored.Firetime[2], 1);
}

// The mark follows the button's stored rapid fire until a pending pick replaces it; Clear drops
// the pick and goes back to the stored one.
TEST_F(KeyPageTest, TheFireChoicesMarkTheButtonsRapidFireThenThePick) {
    page.SelectKey(2);
    Category(KeyCategory::Fire);
    EXPECT_EQ(views.fireMarked, -1);  // the wheel does a mouse function, no rapid fire
    Fire().OnChoice(3);
    EXPECT_EQ(views.fireMarked, 3);
    page.Panels().OnFireConfirm();

    page.SelectKey(2);
    Category(KeyCategory::Fire);
    EXPECT_EQ(views.fireMarked, 3);  // its rapid fire now
    Fire().OnChoice(0);
    EXPECT_EQ(views.fireMarked, 0);
    Fire().OnClear();
    // Entry 3 again, stored by the first confirm.
    EXPECT_EQ(views.fireMarked, 3);  // back to what the button does
    page.SelectKey(1);
    Category(KeyCategory::Fire);
    EXPECT_EQ(views.fireMarked, -1);
}

// A time emptied by the zero rule is saved as 1, while the count goes in as typed.
TEST_F(KeyPageTest, AnEmptiedFireTimeIsStoredAsOne) {
    page.SelectKey(3);
    Category(KeyCategory::Fire);
    views.Type(FireEdit::Count, L"25");
    views.Type(FireEdit::Time, L"0");
    EXPECT_EQ(views.edits[1], L"");
    Fire().OnChoice(0);
    page.Panels().OnFireConfirm();
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 03 00 07 01 01 01 00 19 00 00")});
    EXPECT_EQ(Stored().Firetime[3], 1);
    EXPECT_EQ(Stored().Firecycle[3], 25);
}

// Without a pending choice, Confirm sends and saves nothing and shuts only the fire list; the key
// function panel stays open.
TEST_F(KeyPageTest, ConfirmingTheFireKeyPanelWithoutAChoiceOnlyClosesIt) {
    page.SelectKey(1);
    Category(KeyCategory::Fire);
    Fire().OnChoice(4);
    Fire().OnClear();
    EXPECT_EQ(views.fireChoiceCaption, L"");
    page.Panels().OnFireConfirm();
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(views.choiceShown[6]);
    EXPECT_TRUE(views.keyFunctionShown);
    // Opening it again starts from the defaults.
    views.Type(FireEdit::Count, L"5");
    // Reopening rewrites the edits and drops the pending choice, so the 5 typed just before is
    // lost.
    Category(KeyCategory::Fire);
    EXPECT_EQ(views.edits[0], L"9999");
    EXPECT_EQ(Fire().PendingChoice(), -1);
}

// ApplyLanguage redraws the popup width, the name buttons and the combination prompt from the new
// words.
TEST_F(KeyPageTest, TheFireChoicePopupFollowsTheLanguage) {
    config.language = kChinese;
    SetKeyPageWords(words, kChinese);
    page.ApplyLanguage();
    EXPECT_EQ(views.firePopupWidth, 120);
    EXPECT_EQ(views.names[0], L"\u952E1");
    EXPECT_EQ(views.combination, L"\u6309\u952E");
}

// Modifier button toggles and hook events, then the text the panel should build from them.
struct ComboCase {
    const char* name;
    std::vector<int> modifiers;                // buttons toggled, 0 Ctrl .. 3 Shift
    std::vector<std::pair<int, int>> keys;     // virtual-key code and kind, as the hook reports them
    std::wstring text;
};

class ComboRules : public KeyPageTest, public ::testing::WithParamInterface<ComboCase> {};

// The only case with an empty text changes nothing, so the prompt is still on display.
TEST_P(ComboRules, BuildTheCombinationText) {
    const ComboCase& c = GetParam();
    page.SelectKey(0);
    Category(KeyCategory::Combo);
    for (int m : c.modifiers) Combo().OnModifier(m);
    for (auto [vk, kind] : c.keys) Key(vk, kind);
    EXPECT_EQ(Combo().Text(), c.text);
    EXPECT_EQ(views.combination, c.text.empty() ? L"Press up to 2 keys" : c.text);
}

// At most two keys are kept, in press order; a key already caught is not added again, and the
// Enter after keypad Enter adds nothing. Key releases and keys without a name add nothing and take
// no slot. Modifiers come only from the buttons, never from a Ctrl key press, and always lead in
// index order: Ctrl, Win, Alt, Shift.
INSTANTIATE_TEST_SUITE_P(
    KeyPage, ComboRules,
    ::testing::Values(
        ComboCase{"TwoKeysThenAThirdIgnored", {}, {{kVkA, kDown}, {kVkB, kDown}, {kVkC, kDown}}, L"A+B"},
        ComboCase{"TheSameKeyTwice", {}, {{kVkA, kDown}, {kVkA, kUp}, {kVkA, kDown}}, L"A"},
        ComboCase{"KeypadEnterThenEnter", {}, {{kVkKeypadEnter, kDown}, {kVkEnter, kDown}}, L"Enter"},
        ComboCase{"ModifierButtonsNotModifierKeys", {0, 2}, {{kVkLeftCtrl, kDown}, {kVkF5, kDown}}, L"Ctrl+Alt+F5"},
        ComboCase{"ModifiersInTheirOwnOrder", {3, 1, 0}, {{kVkA, kDown}}, L"Ctrl+Win+Shift+A"},
        ComboCase{"AModifierToggledTwiceIsOff", {0, 0}, {{kVkA, kDown}}, L"A"},
        ComboCase{"ModifiersAlone", {2}, {}, L"Alt"},
        ComboCase{"ReleasesAddNothing", {}, {{kVkA, kUp}}, L""},
        ComboCase{"AKeyOutsideTheTable", {}, {{kVkF13, kDown}, {kVkB, kDown}}, L"B"},
        ComboCase{"TheKeypadPlus", {0}, {{kVkKeypadPlus, kDown}}, L"Ctrl+Num+"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyPageTest, ConfirmingACombinationAssignsItAndEndsTheCapture) {
    page.SelectKey(3);
    Category(KeyCategory::Combo);
    // Opening the Combo category starts the keyboard capture.
    EXPECT_TRUE(views.capturing);
    Combo().OnModifier(0);
    EXPECT_TRUE(views.modifierOn[0]);
    Key(kVkA);
    page.Panels().OnComboConfirm();
    // One report, then type 6 with index 0 and the combination as its text, the capture stopped
    // and the panels closed.
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 03 00 02 01 04 00")});
    EXPECT_FALSE(views.capturing);
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_FALSE(views.choiceShown[5]);
    EXPECT_EQ(views.functionLabels[3], L"Side 1   Ctrl+A");
    EXPECT_EQ(views.combination, L"");  // cleared for the next time: the prompt was for the first change only
    // The Ctrl button is reset with the text.
    EXPECT_FALSE(views.modifierOn[0]);
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.FuncType[3], 6);
    EXPECT_EQ(stored.FuncIndex[3], 0);
    EXPECT_EQ(stored.KeyText[3], L"Ctrl+A");
    Key(kVkB);  // a key event that arrives after the end changes nothing
    EXPECT_EQ(Combo().Text(), L"");
}

// The keypad plus, named "Num+", goes to the mouse under its own code and is saved by that name.
TEST_F(KeyPageTest, TheKeypadPlusReachesTheMouse) {
    page.SelectKey(0);
    Category(KeyCategory::Combo);
    Combo().OnModifier(0);
    Key(kVkKeypadPlus);
    page.Panels().OnComboConfirm();
    EXPECT_EQ(Log(), std::vector<std::string>{Long("52 52 00 00 02 01 57 00")});
    EXPECT_EQ(Stored().KeyText[0], L"Ctrl+Num+");
}

// Confirming with nothing caught still stops the hook and closes everything, but sends and saves
// nothing.
TEST_F(KeyPageTest, AnEmptyCombinationAssignsNothingButClosesAndEndsTheCapture) {
    page.SelectKey(3);
    Category(KeyCategory::Combo);
    page.Panels().OnComboConfirm();
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(views.capturing);
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_EQ(views.OpenChoices(), 0);
}

// However the combination panel goes away, the system-wide hook goes with it; what was caught
// stays for the next opening.
struct HidingCase {
    const char* name;
    // Each case hides the panel its own way; the test expects the same result from any of them.
    void (*hide)(KeyPage& page);
};

class CaptureEndsWithThePanel : public KeyPageTest, public ::testing::WithParamInterface<HidingCase> {};

TEST_P(CaptureEndsWithThePanel, AndKeepsWhatWasCaught) {
    page.SelectKey(3);
    Category(KeyCategory::Combo);
    Combo().OnModifier(0);
    Key(kVkA);
    // Key 3 with Ctrl+A caught, then the panel goes away by this case's route.
    GetParam().hide(page);
    EXPECT_FALSE(views.capturing);
    EXPECT_FALSE(views.choiceShown[5]);
    Key(kVkB);  // nobody listens any more
    EXPECT_EQ(Combo().Text(), L"Ctrl+A");

    page.SelectKey(3);
    Category(KeyCategory::Combo);
    EXPECT_TRUE(views.capturing);
    // A second start shows that reopening began a fresh capture.
    EXPECT_EQ(views.captureStarts, 2);
    // The kept text shows at once instead of the prompt.
    EXPECT_EQ(views.combination, L"Ctrl+A");
    EXPECT_TRUE(views.modifierOn[0]);
    EXPECT_TRUE(Log().empty());
}

// Six ways out: hiding the panels, a background click, the close button, another category, another
// button and a profile reload.
INSTANTIATE_TEST_SUITE_P(
    KeyPage, CaptureEndsWithThePanel,
    ::testing::Values(HidingCase{"HideKeyPanels", [](KeyPage& p) { p.HideKeyPanels(); }},
                      HidingCase{"PageBackgroundClick", [](KeyPage& p) { p.OnPageClicked(); }},
                      HidingCase{"CloseButton", [](KeyPage& p) { p.Panels().OnClose(); }},
                      HidingCase{"AnotherCategory", [](KeyPage& p) { p.Panels().OnCategory(KeyCategory::Fire); }},
                      HidingCase{"AnotherButtonPicked", [](KeyPage& p) { p.SelectKey(1); }},
                      HidingCase{"ProfileSwitch", [](KeyPage& p) { p.ReloadFromProfile(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The fire-key panel's confirm (1478) is a stop-capture button too: used while the combination
// panel still captures (the fire-key panel was never opened), the hook goes.
TEST_F(KeyPageTest, TheFireKeyConfirmEndsACombinationCaptureStillRunning) {
    page.SelectKey(3);
    Category(KeyCategory::Combo);
    Key(kVkA);
    ASSERT_TRUE(views.capturing);
    // The fire panel was never opened, so there is no choice to assign; the confirm only stops the
    // hook.
    page.Panels().OnFireConfirm();
    EXPECT_FALSE(views.capturing);
    Key(kVkB);  // nobody listens any more
    EXPECT_EQ(Combo().Text(), L"A");
    EXPECT_TRUE(Log().empty());
}

// A click on the page's background runs HideKeyPanels, which closes the profile picker as well.
TEST_F(KeyPageTest, ABackgroundClickHidesThePanelsAndTheProfilePicker) {
    page.SelectKey(2);
    page.OnPageClicked();
    EXPECT_FALSE(views.keyFunctionShown);
    // One hide for the one click.
    EXPECT_EQ(views.pickerHides, 1);
}

// The prompt shows until the first change; a combination that becomes empty again, or a clear,
// leaves the display empty.
TEST_F(KeyPageTest, TheCombinationPromptShowsOnlyUntilTheFirstChange) {
    page.SelectKey(0);
    Category(KeyCategory::Combo);
    EXPECT_EQ(views.combination, L"Press up to 2 keys");
    Combo().OnModifier(0);
    EXPECT_EQ(views.combination, L"Ctrl");
    Combo().OnModifier(0);
    // Toggling Ctrl off empties the text, and the prompt does not come back.
    EXPECT_EQ(views.combination, L"");
    Key(kVkA);
    // Clear empties the A just caught, and the display stays empty rather than showing the prompt.
    Combo().Clear();
    EXPECT_EQ(views.combination, L"");
    Combo().ShowTexts();  // a language switch
    EXPECT_EQ(views.combination, L"");
}

// ReloadFromProfile redraws from the profile in memory, closes the panel and unmarks the button
// but keeps CurrentKey; it neither sends nor saves.
TEST_F(KeyPageTest, AProfileSwitchShowsTheNewProfileAndSendsNothing) {
    page.SelectKey(0);
    profile.KeyText[0] = L"Volume Up";
    profile.keyreply = 3;
    page.ReloadFromProfile();
    EXPECT_EQ(views.functionLabels[0], L"Left   Volume Up");
    EXPECT_FALSE(views.functionSelected[0]);
    EXPECT_EQ(views.keyResponse, L"3");
    EXPECT_FALSE(views.keyFunctionShown);
    EXPECT_EQ(page.CurrentKey(), 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(Saved());
}

}  // namespace
