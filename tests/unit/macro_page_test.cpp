// The macro page's decisions, driven through a recording view whose lists behave as list boxes and
// whose number boxes report their text changes back to the page at once, nested, as edit controls
// do. Saves go to real library files in a temporary folder.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "device/macro_upload.h"
#include "pages/macro/macro_box_rules.h"
#include "pages/macro/macro_page.h"
#include "pages/macro/new_macro_name.h"
#include "store/macro_files.h"
#include "support/macro_page_words.h"
#include "support/temp_folder.h"

namespace {

constexpr int kLanguage = 1;
constexpr int kVkA = 0x41, kVkB = 0x42, kVkLShift = 0xA0;

class RecordingView : public MacroPageView {
public:
    MacroPage* page = nullptr;

    std::vector<std::wstring> names;
    int nameSelection = -1;
    std::vector<std::wstring> lines;
    int lineSelection = -1;
    std::map<MacroBox, std::wstring> boxes;
    std::map<MacroButton, std::wstring> captions;
    bool recordingShown = false;
    std::wstring recordCaption;
    int delayMarked[3] = {}, cycleMarked[3] = {};
    bool panelShown = false;
    InsertControls insert;
    MoveDirections directions;
    bool capturing = false;
    std::wstring captured;
    std::wstring notice;
    int dialogRuns = 0;
    std::wstring dialogName;  // what the user confirms in the new-macro dialog; empty: cancel

    // What the user does.
    void ClickName(int index) {
        nameSelection = index;
        page->ShowSelectedMacro();
    }
    void Type(MacroBox box, const std::wstring& text) { SetBoxText(box, text); }
    void Direct(bool left, bool down) {
        directions = {left, down};
        page->OnDirectionChanged();
    }

    void ClearEventLines() override {
        lines.clear();
        lineSelection = -1;
    }
    void AppendEventLine(const std::wstring& line) override { lines.push_back(line); }
    void ShowCapturedKey(const std::wstring& name) override { captured = name; }
    void AddMacroName(const std::wstring& name) override { names.push_back(name); }
    void RemoveMacroName(int index) override {
        names.erase(names.begin() + index);
        nameSelection = -1;
    }
    void ClearMacroNames() override {
        names.clear();
        nameSelection = -1;
    }
    void SelectMacroName(int index) override { nameSelection = index; }
    int MacroSelection() override { return nameSelection; }
    void RepaintMacroList() override {}
    void InsertEventLine(int index, const std::wstring& line) override { lines.insert(lines.begin() + index, line); }
    void RemoveEventLine(int index) override {
        lines.erase(lines.begin() + index);
        lineSelection = -1;
    }
    void SelectEventLine(int index) override { lineSelection = index; }
    int EventLineCount() override { return static_cast<int>(lines.size()); }
    int EventSelection() override { return lineSelection; }
    std::wstring BoxText(MacroBox box) override { return boxes[box]; }
    void SetBoxText(MacroBox box, const std::wstring& text) override {
        boxes[box] = text;
        page->OnBoxChanged(box);
    }
    void SetButtonCaption(MacroButton button, const std::wstring& caption) override { captions[button] = caption; }
    void ShowRecordButton(bool recording, const std::wstring& caption) override {
        recordingShown = recording;
        recordCaption = caption;
    }
    void MarkDelayMode(int mode, bool chosen) override { delayMarked[mode] = chosen; }
    void MarkCycleMode(int mode, bool chosen) override { cycleMarked[mode] = chosen; }
    void ShowInsertTypePanel(bool shown) override { panelShown = shown; }
    void ShowInsertControls(const InsertControls& shown) override { insert = shown; }
    MoveDirections Directions() override { return directions; }
    void SetDirections(const MoveDirections& d) override { directions = d; }
    void FocusInsertDelayBox() override {}
    void RepaintInsertArea() override {}
    void StartKeyCapture() override { capturing = true; }
    void StopKeyCapture() override { capturing = false; }
    void ShowNotice(const std::wstring& text) override { notice = text; }
    void RunNewMacroDialog() override {
        ++dialogRuns;
        if (!dialogName.empty()) page->NewMacro(TidyMacroName(dialogName));
    }

    static int Marked(const int (&marks)[3]) {
        int marked = -1;
        for (int m = 0; m < 3; ++m)
            if (marks[m]) marked = marked == -1 ? m : -2;
        return marked;
    }
};

class MacroPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.MakeFolder("Profile_en");
        SetMacroPageWords(words, true);
        library = TwoMacroLibrary();
        view.page = &page;
        page.Build();
    }

    void WriteLibrary() {
        ++writes;
        SaveMacroLibrary(folder.Wide(), kLanguage, library);
        SaveMacroNames(folder.Wide(), kLanguage, library);
    }
    std::string MacroFile() const { return folder.Read("Profile_en/macroInfo.json"); }
    std::string NameFile() const { return folder.Read("Profile_en/macroname.ini"); }
    // The library as the files hold it now.
    MacroLibrary Stored() const {
        MacroLibrary stored;
        LoadMacroLibrary(folder.Wide(), kLanguage, stored);
        LoadMacroNames(folder.Wide(), kLanguage, stored);
        return stored;
    }
    static std::vector<std::wstring> Names(const MacroLibrary& lib) {
        std::vector<std::wstring> out;
        for (const MacroEntry& e : lib.entries) out.push_back(e.name);
        return out;
    }
    std::vector<std::wstring> Events() const {
        std::vector<std::wstring> out;
        for (const MacroEvent& e : page.Buffer().events) out.push_back(e.keyname + L"|" + e.keycode + L"|" + e.flag);
        return out;
    }
    // A key through the hook: latched, then told to the page.
    void Key(int vk) {
        if (latches.KeyDown(vk)) page.OnKeyEvent({vk, key_event_message::kKeyDown});
        tick += 30;
        latches.KeyUp(vk);
        page.OnKeyEvent({vk, key_event_message::kKeyUp});
        tick += 30;
    }
    // Keys A, B, A, B, … until `count` were typed or recording stopped, `wait` ms apart.
    int KeysUntilFull(int count, int64_t wait) {
        int typed = 0;
        for (; typed < count && page.Recording(); ++typed) {
            tick += wait;
            Key(typed % 2 ? kVkB : kVkA);
        }
        return typed;
    }
    void Insert(int type) {
        page.OnInsertTypeButton();
        page.ChooseInsertType(type);
    }

    TempFolder folder;
    LanguageTables words;
    MacroLibrary library;
    KeyDownLatches latches;
    int64_t tick = 1000;
    int writes = 0;
    RecordingView view;
    MacroPage page{view, library, words, latches, [this] { return tick; }, [this] { WriteLibrary(); }};
};

TEST(MacroBoxRules, EachBoxHasItsLimitsAndLosesALeadingZero) {
    struct Case {
        MacroBox box;
        const wchar_t* text;
        bool left, down;
        const wchar_t* becomes;  // null: the text stays
    };
    const Case cases[] = {
        {MacroBox::RepeatCount, L"0", true, false, L"1"},
        {MacroBox::RepeatCount, L"", true, false, L"1"},
        {MacroBox::RepeatCount, L"1000", true, false, nullptr},
        {MacroBox::RepeatCount, L"1001", true, false, L"1000"},
        {MacroBox::RepeatCount, L"99999999999", true, false, L"1000"},
        {MacroBox::RepeatCount, L"007", true, false, L"07"},
        {MacroBox::FixedDelay, L"0", true, false, nullptr},  // no lower rule
        {MacroBox::FixedDelay, L"", true, false, nullptr},
        {MacroBox::FixedDelay, L"00", true, false, L"0"},
        {MacroBox::FixedDelay, L"10000", true, false, nullptr},
        {MacroBox::FixedDelay, L"10001", true, false, L"10000"},
        {MacroBox::FixedDelay, L"20ms", true, false, nullptr},
        {MacroBox::InsertDelay, L"0", true, false, L"1"},
        {MacroBox::InsertDelay, L"5000", true, false, L"1000"},
        {MacroBox::InsertDelay, L"1000", true, false, nullptr},
        {MacroBox::XStep, L"128", true, false, nullptr},  // left: 0..128
        {MacroBox::XStep, L"129", true, false, L"128"},
        {MacroBox::XStep, L"128", false, false, L"127"},  // right: 0..127
        {MacroBox::XStep, L"0", false, false, nullptr},
        {MacroBox::YStep, L"128", true, false, nullptr},  // up: 0..128
        {MacroBox::YStep, L"129", true, false, L"128"},
        {MacroBox::YStep, L"128", true, true, L"127"},    // down: 0..127
        {MacroBox::YStep, L"05", true, true, L"5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.box) << " \"" << std::string(c.text, c.text + wcslen(c.text)) << "\"");
        const auto result = ApplyBoxRule(c.box, c.text, MoveDirections{c.left, c.down});
        if (c.becomes) {
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(*result, c.becomes);
        } else {
            EXPECT_FALSE(result.has_value());
        }
    }
}

TEST_F(MacroPageTest, BoxesSettleThroughTheirOwnChangeNotices) {
    view.Type(MacroBox::RepeatCount, L"007");
    EXPECT_EQ(view.boxes[MacroBox::RepeatCount], L"7");
    view.Type(MacroBox::InsertDelay, L"0");
    EXPECT_EQ(view.boxes[MacroBox::InsertDelay], L"1");
    view.Type(MacroBox::InsertDelay, L"5000");
    EXPECT_EQ(view.boxes[MacroBox::InsertDelay], L"1000");
    // A step within the left limit is held to the right one when the direction turns.
    view.Direct(true, false);
    view.Type(MacroBox::XStep, L"128");
    EXPECT_EQ(view.boxes[MacroBox::XStep], L"128");
    view.Direct(false, false);
    EXPECT_EQ(view.boxes[MacroBox::XStep], L"127");
    view.Type(MacroBox::YStep, L"128");
    view.Direct(false, true);
    EXPECT_EQ(view.boxes[MacroBox::YStep], L"127");
}

TEST(NewMacroName, HashesGoAndTheNameIsCutToFifty) {
    EXPECT_EQ(TidyMacroName(L"Test#1"), L"Test1");
    EXPECT_EQ(TidyMacroName(L"#a##b#"), L"ab");
    EXPECT_EQ(TidyMacroName(L"###"), L"");
    EXPECT_EQ(TidyMacroName(std::wstring(60, L'x')), std::wstring(50, L'x'));
    EXPECT_EQ(TidyMacroName(L"\u5B8F#\u4E00"), L"\u5B8F\u4E00");
    EXPECT_EQ(TidyMacroName(L"Short"), L"Short");
}

TEST_F(MacroPageTest, BuildListsTheLibraryWithCaptionsAndNothingChosen) {
    EXPECT_EQ(view.names, (std::vector<std::wstring>{L"First", L"Second"}));
    EXPECT_EQ(view.captions[MacroButton::New], L"New");
    EXPECT_EQ(view.captions[MacroButton::Save], L"Save");
    EXPECT_EQ(view.captions[MacroButton::InsertType], L"");
    EXPECT_EQ(view.recordCaption, L"Record");
    EXPECT_FALSE(view.insert.ok || view.insert.capturedKey || view.insert.delayBox || view.insert.movement);
    EXPECT_EQ(RecordingView::Marked(view.delayMarked), -1);
}

TEST_F(MacroPageTest, SelectingAMacroShowsItsEventsModesAndBoxes) {
    view.ClickName(1);
    EXPECT_EQ(page.Buffer().strno, L"SecondMacro000000002");
    EXPECT_EQ(view.lines, (std::vector<std::wstring>{L"B", L"B"}));
    EXPECT_EQ(RecordingView::Marked(view.delayMarked), 1);
    EXPECT_EQ(RecordingView::Marked(view.cycleMarked), 2);
    EXPECT_EQ(view.boxes[MacroBox::FixedDelay], L"20");
    EXPECT_EQ(view.boxes[MacroBox::RepeatCount], L"7");
    view.ClickName(0);
    EXPECT_EQ(view.lines, (std::vector<std::wstring>{L"A", L"50ms", L"A"}));
    EXPECT_EQ(RecordingView::Marked(view.delayMarked), 0);
    EXPECT_EQ(view.boxes[MacroBox::RepeatCount], L"1");  // its own count, not the one shown before
    EXPECT_EQ(page.EventLineIcon(0), EventIcon::Press);
    EXPECT_EQ(page.EventLineIcon(1), EventIcon::Delay);
    EXPECT_EQ(page.EventLineIcon(2), EventIcon::Release);
    // A notice without a selection drops the events, and no line is drawn.
    view.ClickName(-1);
    EXPECT_FALSE(page.EventLinesShown());
    EXPECT_EQ(page.EventLineIcon(0), EventIcon::None);
}

TEST_F(MacroPageTest, AFixedDelayShownAgainTakesTheDigitsTypedAfterIt) {
    view.ClickName(1);  // fixed delays of 20 ms
    view.Type(MacroBox::FixedDelay, view.boxes[MacroBox::FixedDelay] + L"0");  // a 0 typed at its end
    page.OnRecordButton();
    Key(kVkA);
    page.OnRecordButton();
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A|4|1", L"Time|200|9", L"A|4|2"}));
    page.OnSaveButton();
    EXPECT_EQ(Stored().entries[1].delaytime, 200);
    // A recorded delay's line reads as it does when the macro is shown again.
    const std::vector<std::wstring> recorded = view.lines;
    view.ClickName(1);
    EXPECT_EQ(view.lines, recorded);
    EXPECT_EQ(view.lines[1], L"200ms");
}

TEST_F(MacroPageTest, ADamagedModeMarksNoButton) {
    library.entries[0].delaymode = 5;
    library.entries[0].cyclemode = -1;
    view.ClickName(0);
    EXPECT_EQ(RecordingView::Marked(view.delayMarked), -1);
    EXPECT_EQ(RecordingView::Marked(view.cycleMarked), -1);
}

TEST_F(MacroPageTest, NewMacroAddsTheTidiedNameAtTheEndSelectedAndFresh) {
    view.ClickName(0);  // a macro with events: a new one may follow
    view.dialogName = L"Test#1";
    page.OnNewButton();
    EXPECT_EQ(view.names, (std::vector<std::wstring>{L"First", L"Second", L"Test1"}));
    EXPECT_EQ(view.nameSelection, 2);
    const MacroEditBuffer& b = page.Buffer();
    EXPECT_EQ(b.name, L"Test1");
    EXPECT_TRUE(b.events.empty());
    EXPECT_EQ(b.cyclenum, 1);
    EXPECT_EQ(b.cyclemode, 0);
    EXPECT_EQ(b.delaymode, 0);
    EXPECT_EQ(b.bytenum, 3);  // kept from the macro edited before
    EXPECT_EQ(b.strno.size(), 20u);
    EXPECT_NE(b.strno, library.entries[0].strno);
    EXPECT_EQ(view.boxes[MacroBox::RepeatCount], L"1");
    EXPECT_EQ(view.boxes[MacroBox::FixedDelay], L"");
    EXPECT_EQ(RecordingView::Marked(view.delayMarked), 0);
    EXPECT_EQ(RecordingView::Marked(view.cycleMarked), 0);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(library.entries.size(), 2u);  // nothing saved yet
    EXPECT_EQ(writes, 0);
}

TEST_F(MacroPageTest, NewMacroIsRefusedWhileOneWaitsOrTheEditedMacroIsEmpty) {
    view.ClickName(0);
    ASSERT_TRUE(page.NewMacro(L"One"));
    EXPECT_FALSE(page.NewMacro(L"Two"));  // "One" is not saved yet
    EXPECT_EQ(view.names.size(), 3u);

    library.entries[1].events.clear();
    view.ClickName(1);  // an empty macro of a library that holds macros
    EXPECT_FALSE(page.NewMacro(L"Three"));

    MacroLibrary empty;
    library = empty;  // with an empty library the first macro is always allowed
    page.ReloadMacroPage();
    EXPECT_TRUE(page.NewMacro(L"Four"));
    EXPECT_EQ(view.names, std::vector<std::wstring>{L"Four"});
}

TEST_F(MacroPageTest, SavingANewMacroAppendsItAndWritesBothFiles) {
    view.ClickName(0);
    page.NewMacro(L"Test1");
    page.OnRecordButton();
    Key(kVkA);
    page.OnRecordButton();
    view.Type(MacroBox::RepeatCount, L"12");
    page.OnSaveButton();
    const MacroLibrary stored = Stored();
    EXPECT_EQ(Names(stored), (std::vector<std::wstring>{L"First", L"Second", L"Test1"}));
    EXPECT_EQ(stored.entries[2].strno, page.Buffer().strno);
    EXPECT_EQ(stored.entries[2].cyclenum, 12);
    EXPECT_EQ(stored.entries[2].macrokeynum, 3);
    EXPECT_EQ(stored.macrosn, 5);
    // Saved again: now a replacement in place, no second entry.
    page.OnSaveButton();
    EXPECT_EQ(Stored().entries.size(), 3u);
}

TEST_F(MacroPageTest, SavingAnExistingMacroReplacesItInPlace) {
    view.ClickName(0);
    page.OnCycleModeButton(1);
    page.OnDelayModeButton(1);
    view.lineSelection = 1;
    page.DeleteSelectedEvent();
    page.OnSaveButton();
    const MacroLibrary stored = Stored();
    EXPECT_EQ(Names(stored), (std::vector<std::wstring>{L"First", L"Second"}));
    EXPECT_EQ(stored.entries[0].strno, L"FirstMacro0000000001");
    EXPECT_EQ(stored.entries[0].cyclemode, 1);
    EXPECT_EQ(stored.entries[0].delaymode, 1);
    EXPECT_EQ(stored.entries[0].delaytime, 10);
    EXPECT_EQ(stored.entries[0].macrokeynum, 2);
    EXPECT_EQ(stored.entries[0].events[1].flag, L"2");
    EXPECT_EQ(stored.entries[1].strno, L"SecondMacro000000002");
}

TEST_F(MacroPageTest, SaveWithoutASelectionWritesNothing) {
    page.OnSaveButton();
    EXPECT_EQ(writes, 0);
}

TEST_F(MacroPageTest, DeletingTheUnsavedNameLeavesTheFilesAsTheyWere) {
    WriteLibrary();
    const std::string macros = MacroFile(), names = NameFile();
    view.ClickName(1);
    page.NewMacro(L"Unsaved");
    page.DeleteSelectedMacro();
    EXPECT_EQ(view.names, (std::vector<std::wstring>{L"First", L"Second"}));
    EXPECT_EQ(writes, 2);  // written again,
    EXPECT_EQ(MacroFile(), macros);  // with the same content
    EXPECT_EQ(NameFile(), names);
}

TEST_F(MacroPageTest, DeletingMacrosRemovesEntriesAndTheLastResetsTheCounter) {
    view.ClickName(0);
    page.DeleteSelectedMacro();
    EXPECT_EQ(view.names, std::vector<std::wstring>{L"Second"});
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(Names(Stored()), std::vector<std::wstring>{L"Second"});
    EXPECT_EQ(Stored().macrosn, 5);
    page.DeleteSelectedMacro();  // nothing selected: nothing removed, the files written all the same
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(library.entries.size(), 1u);
    view.ClickName(0);
    page.DeleteSelectedMacro();
    EXPECT_TRUE(Stored().entries.empty());
    EXPECT_EQ(Stored().macrosn, 0);
}

TEST_F(MacroPageTest, DeletingAnEventTakesItsLineAndItsEvent) {
    view.ClickName(0);
    page.DeleteSelectedEvent();  // no line selected
    EXPECT_EQ(page.Buffer().events.size(), 3u);
    view.lineSelection = 0;
    page.DeleteSelectedEvent();
    EXPECT_EQ(view.lines, (std::vector<std::wstring>{L"50ms", L"A"}));
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"Time|50|9", L"A|4|2"}));
    EXPECT_EQ(page.Buffer().macrokeynum, 2);
    EXPECT_EQ(writes, 0);
}

TEST_F(MacroPageTest, RecordingWithTheFixedDelayMode) {
    page.OnRecordButton();  // no macro selected: nothing
    EXPECT_FALSE(page.Recording());
    view.ClickName(1);
    page.OnDelayModeButton(1);
    EXPECT_EQ(view.boxes[MacroBox::FixedDelay], L"10");
    page.OnRecordButton();
    EXPECT_TRUE(page.Recording() && view.capturing && view.recordingShown);
    EXPECT_EQ(view.recordCaption, L"Stop");
    Key(kVkA);
    Key(kVkB);
    page.OnRecordButton();
    EXPECT_FALSE(page.Recording() || view.capturing || view.recordingShown);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A|4|1", L"Time|10|9", L"A|4|2", L"Time|10|9", L"B|5|1",
                                                   L"Time|10|9", L"B|5|2"}));
    EXPECT_EQ(page.Buffer().delaymode, 1);
}

TEST_F(MacroPageTest, WhileRecordingTheGuardedButtonsDoNothing) {
    WriteLibrary();
    const std::string before = MacroFile();
    view.ClickName(0);
    page.OnRecordButton();
    Key(kVkB);
    page.OnNewButton();
    page.OnSaveButton();
    page.DeleteSelectedMacro();
    view.lineSelection = 0;
    page.DeleteSelectedEvent();
    page.OnInsertTypeButton();
    page.ChooseInsertType(3);
    page.InsertEvent();
    EXPECT_EQ(view.dialogRuns, 0);
    EXPECT_FALSE(view.panelShown);
    EXPECT_EQ(view.names.size(), 2u);
    // Nothing deleted or inserted.
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"B|5|1", L"Time|30|9", L"B|5|2"}));
    EXPECT_EQ(MacroFile(), before);
    EXPECT_EQ(writes, 1);
    // The mode buttons still work.
    page.OnCycleModeButton(2);
    EXPECT_EQ(page.Buffer().cyclemode, 2);
}

TEST_F(MacroPageTest, ClickingIntoTheListBeforeSavingDropsTheRecording) {
    view.ClickName(0);
    page.OnRecordButton();
    Key(kVkB);
    page.OnRecordButton();
    page.ShowSelectedMacro();  // the list takes the focus: a notice with the same selection
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A|4|1", L"Time|50|9", L"A|4|2"}));
    EXPECT_EQ(view.lines, (std::vector<std::wstring>{L"A", L"50ms", L"A"}));
}

TEST_F(MacroPageTest, InsertedEventsGoRightAfterTheSelectedLine) {
    view.ClickName(0);
    view.lineSelection = 0;  // A down
    Insert(3);
    page.InsertEvent();
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A|4|1", L"Left down|1|3", L"Time|50|9", L"A|4|2"}));
    EXPECT_EQ(view.lines, (std::vector<std::wstring>{L"A", L"Left down", L"50ms", L"A"}));
    EXPECT_EQ(page.Buffer().macrokeynum, 4);
    // The new line is selected, so a second insert follows it.
    Insert(4);
    page.InsertEvent();
    EXPECT_EQ(view.lines, (std::vector<std::wstring>{L"A", L"Left down", L"Left up", L"50ms", L"A"}));
    // With no line selected, at the end.
    view.lineSelection = -1;
    Insert(2);
    view.Type(MacroBox::InsertDelay, L"5000");
    page.InsertEvent();
    EXPECT_EQ(Events().back(), L"Time|1000|9");
    EXPECT_EQ(view.lines.back(), L"1000ms");
    EXPECT_EQ(writes, 0);
    // Into a fresh macro with no lines: the first line.
    page.NewMacro(L"Fresh");
    Insert(8);
    page.InsertEvent();
    EXPECT_EQ(view.lines, std::vector<std::wstring>{L"Middle up"});
}

TEST_F(MacroPageTest, EachInsertTypeMakesItsEventAndItsLineReadsTheSameWhenShownAgain) {
    struct Case {
        int type;
        const wchar_t* event;  // keyname|keycode|flag
        const wchar_t* line;
    };
    const Case cases[] = {
        {0, L"B|5|1", L"B"},
        {1, L"B|5|2", L"B"},
        {2, L"Time|250|9", L"250ms"},
        {3, L"Left down|1|3", L"Left down"},
        {4, L"Left up|1|4", L"Left up"},
        {5, L"Right down|2|7", L"Right down"},
        {6, L"Right up|2|8", L"Right up"},
        {7, L"Middle down|4|5", L"Middle down"},
        {8, L"Middle up|4|6", L"Middle up"},
        {9, L"L: 1 Up: 1|5|10", L"L: 1 Up: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        view.ClickName(1);
        view.lineSelection = -1;
        Insert(c.type);
        EXPECT_EQ(view.captions[MacroButton::InsertType], InsertTypeWord(words, c.type));
        EXPECT_TRUE(view.insert.ok);
        if (c.type <= 1) {
            EXPECT_TRUE(view.insert.capturedKey && view.capturing);
            page.OnKeyEvent({kVkB, key_event_message::kKeyDown});
            EXPECT_EQ(view.captured, L"B");
        }
        if (c.type == 2) view.Type(MacroBox::InsertDelay, L"250");
        page.InsertEvent();
        EXPECT_FALSE(view.insert.ok || view.capturing);
        ASSERT_EQ(Events().size(), 3u);
        EXPECT_EQ(Events().back(), c.event);
        EXPECT_EQ(view.lines.back(), c.line);
        page.OnSaveButton();
        view.ClickName(1);  // shown again, from the library
        EXPECT_EQ(view.lines.back(), c.line);
        library.entries[1].events.pop_back();
        library.entries[1].macrokeynum = 2;
    }
}

TEST_F(MacroPageTest, MovesAreEncodedAsSignedBytesByDirection) {
    struct Case {
        bool left, down;
        const wchar_t *x, *y;
        const wchar_t* line;
        int ix, iy;
    };
    const Case cases[] = {
        {true, false, L"128", L"3", L"L: 128 Up: 3", 128, 253},
        {false, true, L"5", L"127", L"R: 5 Dn: 127", 5, 127},
        {true, true, L"", L"", L"L: 0 Dn: 0", 0, 0},  // empty boxes are 0, and a step of 0 left is 0
        {false, false, L"128", L"128", L"R: 127 Up: 128", 127, 128},
    };
    view.ClickName(0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        Insert(9);
        EXPECT_TRUE(view.insert.movement);
        EXPECT_EQ(view.boxes[MacroBox::XStep], L"1");
        EXPECT_TRUE(view.directions.left && !view.directions.down);
        view.Type(MacroBox::XStep, c.x);
        view.Type(MacroBox::YStep, c.y);
        view.Direct(c.left, c.down);
        page.InsertEvent();
        const MacroEvent& e = page.Buffer().events[view.lineSelection];
        EXPECT_EQ(e.keyname, c.line);
        EXPECT_EQ(e.keycode, L"5");
        EXPECT_EQ(e.flag, L"10");
        EXPECT_EQ(e.ix, c.ix);
        EXPECT_EQ(e.iy, c.iy);
        EXPECT_EQ(view.boxes[MacroBox::XStep], L"");
        EXPECT_EQ(page.EventLineIcon(view.lineSelection), EventIcon::None);
    }
}

TEST_F(MacroPageTest, AnInsertWithoutInputChangesNothing) {
    view.ClickName(0);
    Insert(0);  // no key pressed
    page.InsertEvent();
    Insert(2);  // the delay box left empty
    view.boxes[MacroBox::InsertDelay].clear();
    page.InsertEvent();
    page.InsertEvent();  // OK again without a new choice
    EXPECT_EQ(Events().size(), 3u);
    EXPECT_EQ(view.lines.size(), 3u);
    EXPECT_FALSE(view.insert.ok);
}

TEST_F(MacroPageTest, TheInsertPanelOpensOnlyWithAMacroAndAPageClickHidesIt) {
    page.OnInsertTypeButton();
    EXPECT_FALSE(view.panelShown);
    view.ClickName(0);
    page.OnInsertTypeButton();
    EXPECT_TRUE(view.panelShown);
    page.OnPageClicked();
    EXPECT_FALSE(view.panelShown);
}

TEST_F(MacroPageTest, AKeyInsertKeepsTheKeyboardAfterARecordingStops) {
    view.ClickName(0);
    Insert(0);
    page.OnRecordButton();
    Key(kVkA);
    page.OnRecordButton();
    EXPECT_TRUE(view.capturing);  // still waiting for the key of the insert
    page.OnKeyEvent({kVkB, key_event_message::kKeyDown});
    page.InsertEvent();
    EXPECT_EQ(Events().back(), L"B|5|1");
    EXPECT_FALSE(view.capturing);
}

TEST_F(MacroPageTest, ALanguageSwitchShowsTheOtherLibraryAndWords) {
    view.ClickName(0);
    page.NewMacro(L"Unsaved");
    page.ChooseInsertType(3);
    SetMacroPageWords(words, false);
    MacroLibrary other;
    MacroEntry only;
    only.name = L"\u4E2D\u6587";
    other.entries = {only};
    library = other;
    page.ReloadMacroPage();
    EXPECT_EQ(view.names, std::vector<std::wstring>{L"\u4E2D\u6587"});
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(view.captions[MacroButton::New], L"\u65B0\u5EFA");
    EXPECT_EQ(view.recordCaption, L"\u5F55\u5236");
    EXPECT_EQ(view.captions[MacroButton::InsertType], L"");
    // The unsaved name went with the other language's list: a new macro may be made here.
    view.ClickName(0);
    EXPECT_FALSE(page.NewMacro(L"Next"));  // its macro has no events
    page.OnRecordButton();
    Key(kVkA);
    page.OnRecordButton();
    EXPECT_TRUE(page.NewMacro(L"Next"));
}

// The new macro C, then a look at the stored macro "Second", then C again: C keeps its own
// identity, events and modes, and its save leaves "Second" the only macro with Second's identity.
TEST_F(MacroPageTest, ANewMacroKeepsItsOwnIdentityWhileAnotherMacroIsLookedAt) {
    view.ClickName(1);
    ASSERT_TRUE(page.NewMacro(L"C"));
    const std::wstring ownId = page.Buffer().strno;
    page.OnRecordButton();
    Key(kVkA);
    page.OnRecordButton();
    page.OnCycleModeButton(1);

    view.ClickName(1);  // look at "Second"
    EXPECT_EQ(page.Buffer().strno, L"SecondMacro000000002");
    view.ClickName(2);  // C again: exactly as it was left
    EXPECT_EQ(page.Buffer().strno, ownId);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A|4|1", L"Time|30|9", L"A|4|2"}));
    EXPECT_EQ(view.lines, (std::vector<std::wstring>{L"A", L"30ms", L"A"}));
    EXPECT_EQ(RecordingView::Marked(view.cycleMarked), 1);
    EXPECT_EQ(RecordingView::Marked(view.delayMarked), 0);

    page.OnRecordButton();  // edit: record again
    Key(kVkB);
    page.OnRecordButton();
    page.OnSaveButton();
    const MacroLibrary stored = Stored();
    ASSERT_EQ(Names(stored), (std::vector<std::wstring>{L"First", L"Second", L"C"}));
    EXPECT_EQ(stored.entries[2].strno, ownId);
    EXPECT_NE(stored.entries[2].strno, stored.entries[1].strno);
    EXPECT_EQ(stored.entries[2].cyclemode, 1);
    EXPECT_EQ(stored.entries[2].cyclenum, 1);
    EXPECT_EQ(stored.entries[2].delaymode, 0);
    EXPECT_EQ(stored.entries[2].macrokeynum, 3);  // B down, wait, B up
    // A button bound to "Second" still gets "Second".
    EXPECT_EQ(FindMacro(stored, L"SecondMacro000000002")->name, L"Second");
    EXPECT_EQ(stored.entries[1].cyclemode, 2);
    EXPECT_EQ(stored.entries[1].events.size(), 2u);
}

// A library file that repeats an identity loads and saves as it is: the page does not guess which
// macro a button bound to it meant. Only an identity taken from another macro is replaced.
TEST_F(MacroPageTest, AnIdentityARepeatedFileHoldsStaysButASaveNeverCopiesOne) {
    library.entries[1].strno = library.entries[0].strno;
    page.ReloadMacroPage();
    view.ClickName(1);
    page.OnSaveButton();
    MacroLibrary stored = Stored();
    EXPECT_EQ(stored.entries[0].strno, L"FirstMacro0000000001");
    EXPECT_EQ(stored.entries[1].strno, L"FirstMacro0000000001");
}

TEST_F(MacroPageTest, RecordingStopsAtTheMostEventsOneUploadCarriesAndSaysWhy) {
    struct Case {
        const char* what;
        int delayMode;
        int64_t wait;  // between keys
    };
    const Case cases[] = {
        {"no delays", 2, 30},
        {"short measured delays", 0, 30},
        {"waits longer than one delay event, split on upload", 0, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.ClickName(0);
        page.OnDelayModeButton(c.delayMode);
        page.OnRecordButton();
        ASSERT_TRUE(page.Recording());
        KeysUntilFull(400, c.wait);
        EXPECT_FALSE(page.Recording());
        EXPECT_FALSE(view.recordingShown);
        EXPECT_EQ(view.recordCaption, L"Record");
        EXPECT_FALSE(view.capturing);
        EXPECT_EQ(view.notice, page.Word(8));
        const size_t wire = EncodeMacroEvents(page.Buffer()).size();
        EXPECT_LE(wire, static_cast<size_t>(macro_upload::kMostEvents));
        EXPECT_GT(wire, static_cast<size_t>(macro_upload::kMostEvents) - 6);
        EXPECT_EQ(page.Buffer().events.back().flag, L"2");  // no key left held down
        EXPECT_EQ(view.lines.size(), page.Buffer().events.size());
        // Saved, the macro uploads whole: the mouse is told the count it gets.
        page.OnSaveButton();
        const std::vector<report::LongReport> chunks = EncodeMacroChunks(Stored().entries[0], 0);
        ASSERT_FALSE(chunks.empty());
        EXPECT_EQ(static_cast<size_t>(chunks[0][12]), wire);
        library = TwoMacroLibrary();
        page.ReloadMacroPage();
        EXPECT_EQ(view.notice, L"");
    }
}

// A key held through the whole recording (Shift while A and B are typed until the limit): the
// room for its release is kept from the start, and the macro ends with it released, in every
// delay mode.
TEST_F(MacroPageTest, RecordingAtTheLimitReleasesEveryKeyStillHeld) {
    const struct {
        const char* what;
        int delayMode;
        const wchar_t* fixedDelay;
        int64_t wait;
    } cases[] = {
        {"no delays", 2, L"", 30},
        {"measured delays", 0, L"", 30},
        {"measured waits split on upload", 0, L"", 70000},
        {"the longest fixed delay", 1, L"10000", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        library = TwoMacroLibrary();
        page.ReloadMacroPage();
        view.ClickName(0);
        page.OnDelayModeButton(c.delayMode);
        view.SetBoxText(MacroBox::FixedDelay, c.fixedDelay);
        page.OnRecordButton();
        ASSERT_TRUE(page.Recording());
        if (latches.KeyDown(kVkLShift)) page.OnKeyEvent({kVkLShift, key_event_message::kKeyDown});
        KeysUntilFull(400, c.wait);
        ASSERT_FALSE(page.Recording());
        const std::vector<MacroEvent>& events = page.Buffer().events;
        EXPECT_TRUE(ReleasesOwed(events).empty());
        EXPECT_EQ(events.back().keyname, events.front().keyname);  // Shift, pressed first, released last
        EXPECT_EQ(events.back().flag, L"2");
        EXPECT_LE(EncodeMacroEvents(page.Buffer()).size(), static_cast<size_t>(macro_upload::kMostEvents));
        EXPECT_EQ(view.lines.size(), events.size());
        latches.KeyUp(kVkLShift);
    }
}

// Inserting keeps the same room: a press is refused when the macro could not release it (and
// whatever else it holds) within one upload; a release, or a press with room, is taken.
TEST_F(MacroPageTest, AnInsertThatCouldNotBeReleasedIsRefusedAndSaysWhy) {
    view.ClickName(0);
    page.OnDelayModeButton(2);
    page.OnRecordButton();
    KeysUntilFull(126, 30);
    page.OnRecordButton();
    ASSERT_FALSE(page.Recording());
    ASSERT_EQ(page.Buffer().events.size(), 252u);
    const struct {
        int type;
        bool taken;
    } steps[] = {
        {3, true},   // left button down: room for it and its release
        {7, false},  // right button down: no room for both releases
        {4, true},   // left button up
        {7, false},  // right button down: no room for its release
        {8, true},   // right button up, owed by nothing: it holds nothing
    };
    for (const auto& step : steps) {
        SCOPED_TRACE("insert type " + std::to_string(step.type));
        const size_t before = page.Buffer().events.size();
        view.notice.clear();
        Insert(step.type);
        page.InsertEvent();
        EXPECT_EQ(page.Buffer().events.size(), before + (step.taken ? 1 : 0));
        EXPECT_EQ(view.notice, step.taken ? L"" : page.Word(9));
        EXPECT_EQ(view.lines.size(), page.Buffer().events.size());
        EXPECT_FALSE(view.insert.ok);
    }
    EXPECT_TRUE(ReleasesOwed(page.Buffer().events).empty());
    EXPECT_LE(EncodeMacroEvents(page.Buffer()).size(), static_cast<size_t>(macro_upload::kMostEvents));
}

// Leaving the page, minimising, the mouse going away and a language switch all reach the page as
// "no longer shown"; the language switch is driven here through its own reload.
TEST_F(MacroPageTest, RecordingEndsWhenThePageIsNoLongerShownAndKeepsWhatItHad) {
    const std::function<void()> hides[] = {[this] { page.OnPageHidden(); }, [this] { page.ReloadMacroPage(); }};
    for (const auto& hide : hides) {
        library = TwoMacroLibrary();
        page.ReloadMacroPage();
        view.ClickName(0);
        page.OnRecordButton();
        Key(kVkA);
        hide();
        EXPECT_FALSE(page.Recording());
        EXPECT_FALSE(view.capturing);
        EXPECT_FALSE(view.recordingShown);
        Key(kVkB);  // typed in another program
        EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A|4|1", L"Time|30|9", L"A|4|2"}));
    }
}

TEST_F(MacroPageTest, AKeyInsertWaitingForItsKeyEndsWhenThePageIsNoLongerShown) {
    view.ClickName(0);
    Insert(insert_type::kKeyDown);
    ASSERT_TRUE(view.capturing);
    page.OnPageHidden();
    EXPECT_FALSE(view.capturing);
    EXPECT_FALSE(view.insert.ok || view.insert.capturedKey);
    Key(kVkB);
    page.InsertEvent();  // nothing waits any more
    EXPECT_EQ(page.Buffer().events.size(), 3u);
}

}  // namespace
