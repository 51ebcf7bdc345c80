// The pointer page's decisions, driven through a recording view whose value boxes report their
// text changes back to the page at once, nested, as edit controls do.
#include <cstdio>
#include <string>
#include <vector>

#include "pages/pointer/pointer_page.h"
#include "store/profile_store.h"
#include "support/pointer_test_data.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"

namespace {

class RecordingView : public PointerPageView {
public:
    PointerPage* page = nullptr;

    std::wstring boxes[kDpiLevelCount];
    bool rowShown[kDpiLevelCount] = {true, true, true, true, true};
    bool coverShown[kDpiLevelCount] = {};
    bool levelMarked[kDpiLevelCount] = {};
    std::wstring countCaption;
    bool countChoiceShown = false;
    std::wstring rateCaptions[kReportRateCount];
    bool rateMarked[kReportRateCount] = {};
    int hiddenClicks = 0;
    int markCalls = 0;  // level marks and rate buttons drawn
    int sliderRepaints = 0;
    int depth = 0;
    int deepestNesting = 0;

    // What the user does: the text changes and the box tells the page.
    void Type(int level, const std::wstring& text) { SetValueBoxText(level, text); }
    void Focus(int level) { page->OnValueBoxNotified(level, PointerPage::BoxNotice::Other); }

    std::wstring ValueBoxText(int level) override { return boxes[level]; }
    void SetValueBoxText(int level, const std::wstring& text) override {
        boxes[level] = text;
        ++depth;
        deepestNesting = std::max(deepestNesting, depth);
        page->OnValueBoxNotified(level, PointerPage::BoxNotice::Changed);
        --depth;
    }
    void ShowLevelRow(int level, bool shown) override { rowShown[level] = shown; }
    void ShowLevelCover(int level, bool shown) override { coverShown[level] = shown; }
    void MarkLevel(int level, bool selected) override {
        levelMarked[level] = selected;
        ++markCalls;
    }
    void SetLevelCountCaption(const std::wstring& text) override { countCaption = text; }
    void ShowLevelCountChoice(bool shown) override { countChoiceShown = shown; }
    void SetRateCaption(int index, const std::wstring& text) override { rateCaptions[index] = text; }
    void MarkRate(int index, bool selected) override {
        rateMarked[index] = selected;
        ++markCalls;
    }
    void RepaintSlider() override { ++sliderRepaints; }
    void ClickHiddenButton() override { ++hiddenClicks; }
    void StartSendTimer(int ms) override { timerMs = ms; }
    int timerMs = -1;  // the timer asked for last, in ms (-1: none)

    int MarkedLevel() const {
        int marked = -1;
        for (int k = 0; k < kDpiLevelCount; ++k)
            if (levelMarked[k]) marked = marked == -1 ? k : -2;  // -2: more than one
        return marked;
    }
    int MarkedRate() const {
        int marked = -1;
        for (int k = 0; k < kReportRateCount; ++k)
            if (rateMarked[k]) marked = marked == -1 ? k : -2;
        return marked;
    }
};

const std::string kDefaultTable = "SET 51 40 01 01 01 90 01 20 03 40 06 80 0C C0 12 05 00 00 00 00 00";

class PointerPageTest : public SimMouseTest {
protected:
    void SetUp() override {
        view.page = &page;
        SetShippedPointerSettings(profile);
        folder.MakeFolder("Profile_en");
        Connect(LinkState::Direct);
    }

    // English profile 1 of the program's folder: what the page's saves write.
    void SaveProfile() {
        SaveProfileSettings(folder.Wide(), kEnglish, 0, profile);
        saves.push_back(LoadProfileSettings(folder.Wide(), kEnglish, 0));
    }
    std::string ProfileFile() const { return folder.Read("Profile_en/Profile1.ini"); }

    // The page as the first navigation to it leaves it, before the mouse's stage is read.
    void Open() {
        page.Build();
        page.OnShown();
        page.SetSliderGeometry(SliderGeometry{312, 36, 12, 36});  // 298 pixels of travel, x 7..305
        sim.ClearReports();
        saves.clear();
    }

    // The DPI table report for the given level, values and count.
    static std::string Table(int level, std::vector<int> dpi, int count) { return DpiTableLine(level, dpi, count); }

    std::vector<int> SavedDpi(size_t save) const {
        return std::vector<int>(std::begin(saves[save].DPIValue), std::end(saves[save].DPIValue));
    }

    static constexpr int kEnglish = 1;
    TempFolder folder;
    RecordingView view;
    ProfileSettings profile;
    std::vector<ProfileSettings> saves;  // the profile file as read back after each save
    int64_t now = 5000;  // the page's clock, moved by hand
    PointerPage page{view, profile, link, [this] { SaveProfile(); }, [this] { return now; }};
};

TEST_F(PointerPageTest, BuildingShowsTheProfileAndNeitherSendsNorSaves) {
    profile.DPINum = 3;
    page.Build();
    EXPECT_EQ(page.CurrentDpiLevel(), 4);  // every box announced its text; the last one stays current
    EXPECT_EQ(view.boxes[0], L"400");
    EXPECT_EQ(view.boxes[4], L"4800");
    EXPECT_EQ(view.rateCaptions[0], L"125HZ");
    EXPECT_EQ(view.rateCaptions[2], L"1000HZ");
    EXPECT_EQ(view.MarkedRate(), 2);
    EXPECT_EQ(view.countCaption, L"3");
    EXPECT_EQ(page.SliderValue(), 48);

    page.OnShown();
    EXPECT_EQ(page.CurrentDpiLevel(), 2);  // brought down to the last level in use
    EXPECT_EQ(view.MarkedLevel(), 2);
    EXPECT_EQ(page.SliderValue(), 16);
    EXPECT_FALSE(view.rowShown[3]);
    EXPECT_TRUE(view.coverShown[4]);
    EXPECT_TRUE(view.rowShown[2]);
    EXPECT_FALSE(view.coverShown[2]);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());
}

// The mouse may report its stage, and a factory reset may run, before the page was ever opened.
TEST_F(PointerPageTest, BeforeTheBuildNothingIsTakenFromTheEmptyBoxes) {
    view.Type(0, L"");  // an edit control announcing its empty template text
    view.Focus(1);
    page.ShowDeviceDpiState(3, 0);
    EXPECT_EQ(page.CurrentDpiLevel(), 3);
    EXPECT_EQ(std::vector<int>(std::begin(profile.DPIValue), std::end(profile.DPIValue)),
              (std::vector<int>{400, 800, 1600, 3200, 4800}));
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());

    profile.DPIValue[4] = 12000;
    page.ApplyFactoryDefaults();
    EXPECT_EQ(std::vector<int>(std::begin(profile.DPIValue), std::end(profile.DPIValue)),
              (std::vector<int>{400, 800, 1600, 3200, 4800}));
    EXPECT_EQ(page.CurrentDpiLevel(), 1);
}

TEST_F(PointerPageTest, BuildingClampsAnOversizedStoredValueWithoutSending) {
    profile.DPIValue[1] = 99999;
    page.Build();
    EXPECT_EQ(view.boxes[1], L"26000");
    EXPECT_EQ(profile.DPIValue[1], 26000);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());
}

struct TypingCase {
    const char* name;
    std::wstring typed;
    std::wstring shown;
    int stored;
};

class ValueBoxTyping : public PointerPageTest, public ::testing::WithParamInterface<TypingCase> {};

// Whatever the box goes through on the way, the mouse and the file only ever see the final value.
TEST_P(ValueBoxTyping, StoresSendsAndSavesTheBoxValue) {
    const TypingCase& c = GetParam();
    Open();
    view.Type(2, c.typed);

    EXPECT_EQ(view.boxes[2], c.shown);
    EXPECT_EQ(profile.DPIValue[2], c.stored);
    EXPECT_EQ(page.CurrentDpiLevel(), 2);
    EXPECT_EQ(view.MarkedLevel(), 2);
    const std::string expected = Table(2, {400, 800, c.stored, 3200, 4800}, 5);
    ASSERT_FALSE(Log().empty());
    for (const std::string& line : Log()) EXPECT_EQ(line, expected);
    ASSERT_EQ(saves.size(), Log().size());  // every send comes with a save
    for (size_t i = 0; i < saves.size(); ++i) EXPECT_EQ(SavedDpi(i)[2], c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    PointerPage, ValueBoxTyping,
    ::testing::Values(TypingCase{"AboveTheLimit", L"30000", L"26000", 26000},
                      TypingCase{"LeadingZero", L"0800", L"800", 800},
                      TypingCase{"LeadingZeros", L"000800", L"800", 800},
                      TypingCase{"SingleCharacter", L"7", L"7", 7},
                      TypingCase{"Emptied", L"", L"", 0},
                      TypingCase{"OnlyZeros", L"00", L"0", 0},
                      TypingCase{"AtTheLimit", L"26000", L"26000", 26000},
                      // Only nine characters count: 100000000 is over the limit.
                      TypingCase{"TwelveDigits", L"100000000000", L"26000", 26000}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(PointerPageTest, TheLimitAndTheZeroRuleReenterTheBoxRule) {
    Open();
    view.Type(1, L"30000");
    EXPECT_EQ(view.deepestNesting, 2);
    EXPECT_EQ(Log().size(), 2u);  // once from the rewritten "26000", once from the typed text

    view.deepestNesting = 0;
    view.Type(1, L"0050");  // "050", then "50"
    EXPECT_EQ(view.deepestNesting, 3);
    EXPECT_EQ(view.boxes[1], L"50");
    EXPECT_EQ(profile.DPIValue[1], 50);
}

TEST_F(PointerPageTest, PuttingTheCaretIntoABoxSelectsItsLevelWithoutSending) {
    Open();
    view.boxes[1] = L"1200";  // shown but not yet taken
    view.Focus(1);
    EXPECT_EQ(page.CurrentDpiLevel(), 1);
    EXPECT_EQ(view.MarkedLevel(), 1);
    EXPECT_EQ(profile.DPIValue[1], 1200);
    EXPECT_EQ(page.SliderValue(), 12);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());
}

TEST_F(PointerPageTest, DraggingToTheRightEndFromAHighValueGivesTheMaximum) {
    Open();
    view.Type(4, L"20000");
    sim.ClearReports();
    saves.clear();

    page.OnSliderPressed(400);  // clamped to the right end, 305
    EXPECT_EQ(page.SliderValue(), 260);
    EXPECT_EQ(view.boxes[4], L"26000");
    EXPECT_EQ(profile.DPIValue[4], 26000);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), Table(4, {400, 800, 1600, 3200, 26000}, 5));
    page.OnSliderReleased();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(SavedDpi(0)[4], 26000);
}

TEST_F(PointerPageTest, TheRightEndIsIgnoredWhileTheValueIsLow) {
    Open();  // level 5 at 4800: slider value 48
    page.OnSliderPressed(400);
    EXPECT_FALSE(page.OnSliderMoved(65535));  // a pointer dragged past the left edge, read unsigned
    EXPECT_EQ(page.SliderValue(), 48);
    EXPECT_EQ(view.boxes[4], L"4800");
    EXPECT_EQ(profile.DPIValue[4], 4800);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());
}

TEST_F(PointerPageTest, ADragSendsAtMostOneTablePerIntervalAndSavesOnceAtTheEnd) {
    Open();
    view.Focus(1);
    page.OnSliderPressed(0);  // the left end: the first value goes out at once
    EXPECT_EQ(view.boxes[1], L"100");
    now += 10;
    EXPECT_TRUE(page.OnSliderMoved(100));  // 93 / 298 * 259 + 1 = 81.8: too soon, a timer is asked for
    EXPECT_EQ(view.timerMs, 40);
    now += 10;
    EXPECT_TRUE(page.OnSliderMoved(200));  // 193 / 298 * 259 + 1 = 168.7: rides on the same timer
    EXPECT_EQ(Log(), (std::vector<std::string>{Table(1, {400, 100, 1600, 3200, 4800}, 5)}));
    EXPECT_TRUE(saves.empty());  // nothing written while the button is held

    now += 30;
    page.OnSendTimer();  // 50 ms after the first: the newest value
    now += 5;
    EXPECT_TRUE(page.OnSliderMoved(150));  // 143 / 298 * 259 + 1 = 125.3
    now += 5;
    page.OnSliderReleased();  // the last value at once, then one write
    page.OnSliderReleased();  // the capture lost with the release: nothing more
    EXPECT_TRUE(page.OnSliderMoved(300));  // not dragging: nothing

    EXPECT_EQ(view.boxes[1], L"12500");
    EXPECT_EQ(page.SliderValue(), 125);
    const std::vector<std::string> expected = {Table(1, {400, 100, 1600, 3200, 4800}, 5),
                                               Table(1, {400, 16800, 1600, 3200, 4800}, 5),
                                               Table(1, {400, 12500, 1600, 3200, 4800}, 5)};
    EXPECT_EQ(Log(), expected);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(SavedDpi(0)[1], 12500);
}

TEST_F(PointerPageTest, AHundredAndFiftyMoveDragStaysWithinTheRate) {
    // The pointer moving every 4 ms (a 250 Hz mouse) across the whole slider and back, the page's
    // timer coming when asked: what reaches the mouse and the disk.
    Open();
    view.Focus(2);
    int64_t timerDue = -1;
    const auto runTimerUntil = [&](int64_t t) {
        if (view.timerMs >= 0) timerDue = now + view.timerMs, view.timerMs = -1;
        if (timerDue >= 0 && timerDue <= t) {
            now = timerDue;
            timerDue = -1;
            page.OnSendTimer();
            if (view.timerMs >= 0) timerDue = now + view.timerMs, view.timerMs = -1;
        }
    };
    const int64_t start = now;
    page.OnSliderPressed(7);
    for (int i = 1; i < 150; ++i) {
        runTimerUntil(start + 4 * i);
        now = start + 4 * i;
        EXPECT_TRUE(page.OnSliderMoved(i < 75 ? 7 + 4 * i : 7 + 4 * (150 - i)));
    }
    now += 4;
    page.OnSliderReleased();

    const std::vector<std::string> sent = Log();
    EXPECT_LE(sent.size(), (4 * 150) / 50 + 2u);  // one per 50 ms, and the release
    EXPECT_GE(sent.size(), (4 * 150) / 50u);      // and it keeps up while the drag goes on
    EXPECT_EQ(sent.back(), Table(2, {400, 800, page.SliderValue() * 100, 3200, 4800}, 5));
    EXPECT_EQ(saves.size(), 1u);
    std::printf("150-move drag: %zu DPI tables sent, %zu profile writes\n", sent.size(), saves.size());
}

TEST_F(PointerPageTest, FewerLevelsMoveTheCurrentLevelIntoRange) {
    Open();
    ASSERT_EQ(page.CurrentDpiLevel(), 4);
    page.OnCountButton();
    EXPECT_TRUE(view.countChoiceShown);
    page.OnCountChosen(3);

    EXPECT_EQ(page.CurrentDpiLevel(), 2);
    EXPECT_EQ(view.MarkedLevel(), 2);
    EXPECT_EQ(view.countCaption, L"3");
    EXPECT_FALSE(view.rowShown[3]);
    EXPECT_FALSE(view.rowShown[4]);
    EXPECT_TRUE(view.coverShown[3]);
    EXPECT_TRUE(view.coverShown[4]);
    EXPECT_FALSE(view.coverShown[2]);
    EXPECT_FALSE(view.countChoiceShown);
    EXPECT_EQ(Log(), std::vector<std::string>{Table(2, {400, 800, 1600, 3200, 4800}, 3)});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].DPINum, 3);
}

TEST_F(PointerPageTest, ACountOutsideOneToFiveMovesNoRow) {
    Open();
    page.ApplyDpiNum(0);  // as a damaged profile file can give
    EXPECT_EQ(page.CurrentDpiLevel(), 4);
    for (bool shown : view.rowShown) EXPECT_TRUE(shown);
    for (bool covered : view.coverShown) EXPECT_FALSE(covered);
}

TEST_F(PointerPageTest, AClickOnThePageClosesTheCountChoice) {
    Open();
    page.OnCountButton();
    page.OnPageClicked();
    EXPECT_FALSE(view.countChoiceShown);
    EXPECT_TRUE(Log().empty());
}

TEST_F(PointerPageTest, TheDpiResetSendsOnceAndSavesOnce) {
    Open();
    view.Type(0, L"1234");
    page.OnCountChosen(2);
    sim.ClearReports();
    saves.clear();

    page.OnResetDpiButton();
    EXPECT_EQ(Log(), std::vector<std::string>{kDefaultTable});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(SavedDpi(0), (std::vector<int>{400, 800, 1600, 3200, 4800}));
    EXPECT_EQ(saves[0].DPINum, 5);
    EXPECT_EQ(view.boxes[0], L"400");
    EXPECT_EQ(view.countCaption, L"5");
    EXPECT_EQ(page.CurrentDpiLevel(), 1);
    EXPECT_EQ(view.MarkedLevel(), 1);
    EXPECT_EQ(page.SliderValue(), 8);
    for (int k = 0; k < kDpiLevelCount; ++k) {
        EXPECT_TRUE(view.rowShown[k]);
        EXPECT_FALSE(view.coverShown[k]);
    }
    // The restore flag is gone afterwards: typing sends again.
    view.Type(3, L"5000");
    EXPECT_EQ(Log().size(), 2u);
}

TEST_F(PointerPageTest, TheFactoryResetRestoresTheLevelsWithoutSendingOrSaving) {
    Open();
    view.Type(0, L"1234");
    sim.ClearReports();
    saves.clear();

    page.ApplyFactoryDefaults();
    EXPECT_EQ(std::vector<int>(std::begin(profile.DPIValue), std::end(profile.DPIValue)),
              (std::vector<int>{400, 800, 1600, 3200, 4800}));
    EXPECT_EQ(page.CurrentDpiLevel(), 1);
    EXPECT_EQ(view.MarkedRate(), 1);
    EXPECT_EQ(profile.reportRateChoice, 2);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());
}

TEST_F(PointerPageTest, TheRateResetSelectsTheMiddleRateSendsAndSaves) {
    Open();
    page.OnResetRateButton();
    EXPECT_EQ(view.MarkedRate(), 1);
    EXPECT_EQ(profile.reportRateChoice, 1);
    EXPECT_EQ(page.DeviceRateIndex(), 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 41 01", 21)});
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].reportRateChoice, 1);
}

TEST_F(PointerPageTest, ChoosingARateSendsItAndLeavesTheFileForTheNextSave) {
    Open();
    view.Type(0, L"500");  // the file now holds choice 2
    const std::string before = ProfileFile();
    ASSERT_EQ(saves.back().reportRateChoice, 2);
    sim.ClearReports();

    page.OnRateButton(0);
    EXPECT_EQ(view.MarkedRate(), 0);
    EXPECT_EQ(profile.reportRateChoice, 0);
    EXPECT_EQ(page.DeviceRateIndex(), 0);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 41 00", 21)});
    EXPECT_EQ(ProfileFile(), before);

    view.Type(0, L"600");  // the next save of any change carries the choice
    EXPECT_EQ(saves.back().reportRateChoice, 0);
}

TEST_F(PointerPageTest, RatesGoInTheReceiversPlaceThroughTheReceiver) {
    Connect(LinkState::ReceiverOnline);
    Open();
    page.OnRateButton(2);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 41 00 02", 21)});
}

struct StageCase {
    const char* name;
    int level, rate;
    int expectedLevel;
    int expectedMarkedRate;  // -1: no rate button highlighted
};

class DeviceStage : public PointerPageTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(DeviceStage, ShowsTheMousesLevelAndRateWithoutTouchingTheChoice) {
    const StageCase& c = GetParam();
    Open();
    const int clicks = view.hiddenClicks;
    page.ShowDeviceDpiState(c.level, c.rate);

    EXPECT_EQ(page.CurrentDpiLevel(), c.expectedLevel);
    EXPECT_EQ(view.MarkedLevel(), c.expectedLevel);
    EXPECT_EQ(view.MarkedRate(), c.expectedMarkedRate);
    EXPECT_EQ(page.DeviceRateIndex(), c.rate);
    EXPECT_EQ(profile.reportRateChoice, 2);
    EXPECT_EQ(view.hiddenClicks, clicks + 1);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());

    // The mouse repeats its state: nothing is drawn again, nor the dialog stirred.
    const int marks = view.markCalls, repaints = view.sliderRepaints;
    page.ShowDeviceDpiState(c.level, c.rate);
    EXPECT_EQ(view.hiddenClicks, clicks + 1);
    EXPECT_EQ(view.markCalls, marks);
    EXPECT_EQ(view.sliderRepaints, repaints);
    EXPECT_EQ(view.MarkedLevel(), c.expectedLevel);
    EXPECT_EQ(view.MarkedRate(), c.expectedMarkedRate);
}

TEST_F(PointerPageTest, AnotherLevelFromTheMouseRedrawsOnlyTheTwoMarks) {
    Open();
    page.ShowDeviceDpiState(0, 1);
    const int marks = view.markCalls;
    page.ShowDeviceDpiState(3, 1);
    EXPECT_EQ(view.markCalls, marks + 2);  // level 1's mark off, level 4's on; the rate stays
    EXPECT_EQ(view.MarkedLevel(), 3);
    EXPECT_EQ(view.MarkedRate(), 1);
}

INSTANTIATE_TEST_SUITE_P(PointerPage, DeviceStage,
                         ::testing::Values(StageCase{"LevelThreeFirstRate", 2, 0, 2, 0},
                                           StageCase{"SameLevel", 4, 1, 4, 1},
                                           StageCase{"LevelOutOfRangeKeepsTheLevel", 7, 1, 4, 1},
                                           StageCase{"RateOutOfRangeMarksNoRate", 0, 5, 0, -1}),
                         [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

TEST_F(PointerPageTest, TheStageIsReadFromTheMouse) {
    sim.SetStage(0x12);
    Open();
    page.ReadDeviceDpiState();
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 07", 21), "GET " + Padded("51 07", 21)}));
    EXPECT_EQ(page.CurrentDpiLevel(), 2);
    EXPECT_EQ(view.MarkedRate(), 1);
    EXPECT_EQ(page.SliderValue(), 16);
}

TEST_F(PointerPageTest, TheMouseLevelIsToldAfterEveryTableSentAndEveryStageRead) {
    struct Heard {
        int level;
        int dpi;            // the level's value when told
        size_t tablesSent;  // DPI tables in the log by then
    };
    std::vector<Heard> heard;
    auto tables = [this] {
        size_t n = 0;
        for (const std::string& line : Log()) n += line.rfind("SET 51 40", 0) == 0;
        return n;
    };
    page.SetMouseDpiListener([&](int level) { heard.push_back({level, profile.DPIValue[level], tables()}); });
    sim.SetStage(0x03);
    Open();
    EXPECT_TRUE(heard.empty());  // building sends nothing and tells nothing

    page.ReadDeviceDpiState();  // the mouse uses index 3
    view.Type(3, L"5000");
    page.OnCountChosen(2);      // the current level moves into range
    page.ApplyFactoryDefaults();  // sends nothing itself: the mouse restores its own defaults
    view.Type(2, L"2500");
    page.OnResetDpiButton();
    const std::vector<std::vector<int>> told = {  // level, its DPI, tables sent by then
        {3, 3200, 0}, {3, 5000, 1}, {1, 800, 2}, {1, 800, 2}, {2, 2500, 3}, {1, 800, 4}};
    ASSERT_EQ(heard.size(), told.size());
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(heard[i].level, told[i][0]) << i;
        EXPECT_EQ(heard[i].dpi, told[i][1]) << i;
        EXPECT_EQ(heard[i].tablesSent, static_cast<size_t>(told[i][2])) << "told before its table went out: " << i;
    }
    EXPECT_EQ(tables(), 4u);
}

TEST_F(PointerPageTest, AnotherProfileIsShownWithoutSendingOrSaving) {
    Open();
    view.Focus(3);
    ProfileSettings other = profile;
    const int dpi[kDpiLevelCount] = {1000, 2000, 3000, 4000, 5000};
    std::copy(std::begin(dpi), std::end(dpi), other.DPIValue);
    other.DPINum = 2;
    other.reportRate[0] = 250;
    other.reportRateChoice = 0;
    profile = other;

    page.ReloadFromProfile();
    EXPECT_EQ(view.boxes[0], L"1000");
    EXPECT_EQ(view.boxes[4], L"5000");
    EXPECT_EQ(view.rateCaptions[0], L"250HZ");
    EXPECT_EQ(view.MarkedRate(), 0);
    EXPECT_EQ(view.countCaption, L"2");
    EXPECT_FALSE(view.rowShown[2]);
    EXPECT_EQ(page.CurrentDpiLevel(), 1);  // level 4 is not in use in this profile
    EXPECT_EQ(view.MarkedLevel(), 1);
    EXPECT_EQ(page.SliderValue(), 20);
    EXPECT_EQ(std::vector<int>(std::begin(profile.DPIValue), std::end(profile.DPIValue)),
              (std::vector<int>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(saves.empty());

    // Selecting a level afterwards takes the new profile's value, not the old one.
    view.Focus(0);
    EXPECT_EQ(profile.DPIValue[0], 1000);
}

}  // namespace
