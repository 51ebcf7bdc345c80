// The light page's decisions, driven through a recording view whose number boxes report their text
// changes back to the page at once, as edit controls do; judged by the simulated mouse's reports
// and the profile file the page's saves write.
#include <optional>
#include <string>
#include <vector>

#include "pages/light/light_page.h"
#include "store/profile_store.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"

namespace {

using light_page::ColourBox;
using light_page::Rgb;
using light_page::Slider;

constexpr int kBrightness = 40, kSpeed = 90;
// The skin's slider: a 260-pixel track and a 12-pixel thumb, so slider x 7..253 spans 1..255.
constexpr SliderGeometry kSkinSlider{260, 16, 12, 16};

// What the colour row of the page holds at page x (any function the test can repeat).
Rgb RowColour(int x) { return {x % 256, (3 * x) % 256, 255 - x % 256}; }

class RecordingView : public LightPageView {
public:
    LightPage* page = nullptr;
    std::vector<std::string> events;  // what the page did to its controls, in order
    std::wstring modeCaption;
    std::wstring effectCaptions[light_page::kModeCount];
    bool effectChoiceShown = false;
    bool presetMarked[light_page::kPresetCount] = {};
    std::wstring boxes[light_page::kColourBoxCount];
    bool rowDrawn = true;

    void Type(ColourBox box, const std::wstring& text) { SetBoxText(box, text); }
    int MarkedPreset() const {
        int marked = -1;
        for (int i = 0; i < light_page::kPresetCount; ++i)
            if (presetMarked[i]) marked = marked == -1 ? i : -2;  // -2: more than one
        return marked;
    }

    void SetModeCaption(const std::wstring& text) override {
        modeCaption = text;
        events.push_back("caption " + WideToUtf8(text));
    }
    void SetEffectCaption(int mode, const std::wstring& text) override { effectCaptions[mode] = text; }
    void ShowEffectChoice(bool shown) override { effectChoiceShown = shown; }
    void MarkPreset(int index, bool selected) override {
        presetMarked[index] = selected;
        events.push_back("preset " + std::to_string(index) + (selected ? " on" : " off"));
    }
    std::wstring BoxText(ColourBox box) override { return boxes[static_cast<int>(box)]; }
    void SetBoxText(ColourBox box, const std::wstring& text) override {
        boxes[static_cast<int>(box)] = text;
        events.push_back("box " + std::string(1, "RGB"[static_cast<int>(box)]) + " " + WideToUtf8(text));
        page->OnBoxChanged(box);
    }
    std::optional<Rgb> PagePixel(int x, int y) override {
        if (!rowDrawn || y != light_page::kColourRowY) return std::nullopt;
        return RowColour(x);
    }
    void RepaintSlider(Slider slider) override { events.push_back("repaint " + std::to_string(static_cast<int>(slider))); }
    void StartSendTimer(int ms) override { timerMs = ms; }
    int timerMs = -1;  // the timer asked for last (-1: none)
};

std::string Report(const std::string& leading) { return "SET " + Padded(leading, 21); }
std::string Hex(int value) { return HexOf({static_cast<uint8_t>(value)}); }

class LightPageTest : public SimMouseTest {
protected:
    void SetUp() override {
        view.page = &page;
        words.SetWord(LanguageSection::ColorDlg, 1, L"Off");
        words.SetWord(LanguageSection::ColorDlg, 2, L"Static");
        words.SetWord(LanguageSection::ColorDlg, 3, L"Breathing");
        words.SetWord(LanguageSection::ColorDlg, 5, L"Rainbow Wave");
        profile.LightMode = 1;
        profile.ColorIndex = 2;
        profile.LightLevel = kBrightness;
        profile.SpeedLevel = kSpeed;
        profile.RGBR = 10;
        profile.RGBG = 20;
        profile.RGBB = 30;
        folder.MakeFolder("Profile_en");
        Connect(LinkState::Direct);
    }

    // English profile 1 of the program's folder; each save notes how many reports went before it.
    void SaveProfile() {
        SaveProfileSettings(folder.Wide(), kEnglish, 0, profile);
        savedAfterReports.push_back(sim.Reports().size());
    }
    ProfileSettings Stored() const { return LoadProfileSettings(folder.Wide(), kEnglish, 0); }

    void Open() {
        page.Build();
        for (Slider s : {Slider::ColourBar, Slider::Brightness, Slider::Speed}) page.SetSliderGeometry(s, kSkinSlider);
        view.events.clear();
        sim.ClearReports();
    }
    void Drag(Slider slider, std::vector<int> xs) {
        SliderDriver& driver = page.Driver(slider);
        driver.OnSliderPressed(xs.front());
        for (size_t i = 1; i < xs.size(); ++i) driver.OnSliderMoved(xs[i]);
        driver.OnSliderReleased();
    }

    static constexpr int kEnglish = 1;
    TempFolder folder;
    LanguageTables words;
    ProfileSettings profile;
    RecordingView view;
    std::vector<size_t> savedAfterReports;
    int64_t now = 0;  // the page's clock, moved by hand
    LightPage page{view, profile, words, link, [this] { SaveProfile(); }, [this] { return now; }};
};

TEST_F(LightPageTest, SetUpShowsTheModeThenThePresetsThenThePresetOrTheColour) {
    page.Build();
    EXPECT_EQ(view.events, (std::vector<std::string>{"caption Static", "preset 0 off", "preset 1 off", "preset 2 off",
                                                     "preset 3 off", "preset 4 off", "preset 5 off", "preset 6 off",
                                                     "preset 2 on"}));
    EXPECT_EQ(page.SliderValue(Slider::ColourBar), 5);
    EXPECT_EQ(page.SliderValue(Slider::Brightness), kBrightness);
    EXPECT_EQ(page.SliderValue(Slider::Speed), kSpeed);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(savedAfterReports.empty());

    // A picked colour: no preset, the three numbers instead, red first.
    RecordingView custom;
    LightPage second{custom, profile, words, link, [] {}, [] { return int64_t{0}; }};
    custom.page = &second;
    profile.ColorIndex = -1;
    second.Build();
    const std::vector<std::string> tail(custom.events.begin() + 8, custom.events.end());
    EXPECT_EQ(custom.events[0], "caption Static");
    EXPECT_EQ(tail, (std::vector<std::string>{"box R 10", "box G 20", "box B 30"}));
    EXPECT_EQ(custom.MarkedPreset(), -1);
}

// What each mode lets through: a preset click, a colour-bar drag, a brightness and a speed drag.
TEST_F(LightPageTest, InertRulesByMode) {
    struct Row {
        int mode;
        bool colour;
        bool levels;
    };
    const Row rows[] = {{0, false, false}, {1, true, true},   {2, true, true},   {3, false, true},
                        {4, false, true},  {5, true, true},   {6, false, true},  {7, false, false},
                        {-1, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode));
        profile = ProfileSettings{};
        profile.LightMode = r.mode;
        profile.ColorIndex = 0;
        profile.LightLevel = kBrightness;
        profile.SpeedLevel = kSpeed;
        Open();
        savedAfterReports.clear();
        const std::string mode = Hex(r.mode);

        page.OnPresetClicked(4);
        Drag(Slider::ColourBar, {100});
        Drag(Slider::Brightness, {253});
        Drag(Slider::Speed, {7});

        std::vector<std::string> expected;
        if (r.colour) {
            expected.insert(expected.end(), {Report("51 24 01 " + mode + " 00"), Report("51 25 01 " + mode + " FF"),
                                             Report("51 26 01 " + mode + " 00")});
            const Rgb picked = RowColour(110);
            expected.insert(expected.end(), {Report("51 24 01 " + mode + " " + Hex(picked.red)),
                                             Report("51 25 01 " + mode + " " + Hex(picked.green)),
                                             Report("51 26 01 " + mode + " " + Hex(picked.blue))});
        }
        if (r.levels) expected.insert(expected.end(), {Report("51 23 01 " + mode + " FF"), Report("51 27 01 " + mode + " 01")});
        EXPECT_EQ(Log(), expected);

        const ProfileSettings stored = Stored();
        if (r.colour || r.levels) {
            EXPECT_EQ(stored.ColorIndex, r.colour ? -1 : 0);
            EXPECT_EQ(stored.LightLevel, r.levels ? 255 : kBrightness);
            EXPECT_EQ(stored.SpeedLevel, r.levels ? 1 : kSpeed);
        } else {
            EXPECT_TRUE(savedAfterReports.empty());
            EXPECT_EQ(profile.ColorIndex, 0);
            EXPECT_EQ(profile.LightLevel, kBrightness);
        }
        EXPECT_EQ(view.MarkedPreset(), r.colour ? -1 : (r.mode == 0 ? -1 : 0));
    }
}

// Every change is sent first, red, green and blue in that order, and then saved.
TEST_F(LightPageTest, EachChangeIsSentThenSaved) {
    Open();
    page.OnPresetClicked(6);
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 24 01 01 FF"), Report("51 25 01 01 63"), Report("51 26 01 01 47")}));
    EXPECT_EQ(savedAfterReports, (std::vector<size_t>{3}));
    EXPECT_EQ(Stored().ColorIndex, 6);
    EXPECT_EQ(Stored().RGBR, 10);  // a preset leaves the picked colour as it was
    EXPECT_EQ(view.boxes[0], L"");

    sim.ClearReports();
    savedAfterReports.clear();
    Drag(Slider::ColourBar, {57});
    const Rgb picked = RowColour(67);
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 24 01 01 " + Hex(picked.red)),
                                               Report("51 25 01 01 " + Hex(picked.green)),
                                               Report("51 26 01 01 " + Hex(picked.blue))}));
    EXPECT_EQ(savedAfterReports, (std::vector<size_t>{3}));

    sim.ClearReports();
    savedAfterReports.clear();
    page.OnModeChosen(5);
    Drag(Slider::Speed, {130});
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 22 01 05"), Report("51 27 01 05 80")}));
    EXPECT_EQ(savedAfterReports, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(Stored().LightMode, 5);
    EXPECT_EQ(Stored().SpeedLevel, 128);
}

TEST_F(LightPageTest, AColourPickTakesTheRowUnderThePointerAndDropsThePreset) {
    Open();
    ASSERT_EQ(view.MarkedPreset(), 2);
    Drag(Slider::ColourBar, {40, 120});
    const Rgb last = RowColour(130);
    EXPECT_EQ(view.MarkedPreset(), -1);
    EXPECT_EQ(view.boxes[0], std::to_wstring(last.red));
    EXPECT_EQ(view.boxes[1], std::to_wstring(last.green));
    EXPECT_EQ(view.boxes[2], std::to_wstring(last.blue));
    const ProfileSettings stored = Stored();
    EXPECT_EQ(stored.ColorIndex, -1);
    EXPECT_EQ((Rgb{stored.RGBR, stored.RGBG, stored.RGBB}), last);
    EXPECT_EQ(Log().size(), 6u);  // two picks, three reports each

    // Past the left end the pick reads the row's first colour; past the right, no further than
    // the row is drawn.
    sim.ClearReports();
    Drag(Slider::ColourBar, {-60});
    EXPECT_EQ(view.boxes[0], std::to_wstring(RowColour(10).red));
    Drag(Slider::ColourBar, {900});
    EXPECT_EQ(view.boxes[1], std::to_wstring(RowColour(438).green));

    // With no colour row on the page there is nothing to pick.
    view.rowDrawn = false;
    sim.ClearReports();
    Drag(Slider::ColourBar, {60});
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(profile.RGBG, RowColour(438).green);
}

TEST_F(LightPageTest, SlidersReachBothEndsAndNeverSendZero) {
    struct Row {
        Slider slider;
        std::vector<int> xs;
        int value;
    };
    const Row rows[] = {
        {Slider::Brightness, {120, 0}, 1},    // the thumb at its left end
        {Slider::Brightness, {120, -40}, 1},  // dragged on past the left edge
        {Slider::Brightness, {120, 600}, 255},
        {Slider::Speed, {200, 3}, 1},
        {Slider::Speed, {30, 70000}, 255},
    };
    for (const Row& r : rows) {
        Open();
        Drag(r.slider, r.xs);
        ASSERT_FALSE(Log().empty());
        const std::string command = r.slider == Slider::Brightness ? "23" : "27";
        EXPECT_EQ(Log().back(), Report("51 " + command + " 01 01 " + Hex(r.value)));
        EXPECT_EQ(r.slider == Slider::Brightness ? Stored().LightLevel : Stored().SpeedLevel, r.value);
        EXPECT_EQ(page.SliderValue(r.slider), r.value);
    }
}

TEST_F(LightPageTest, ADragSendsAtMostOneValuePerIntervalAndSavesOnceAtTheEnd) {
    for (Slider slider : {Slider::ColourBar, Slider::Brightness}) {
        Open();
        savedAfterReports.clear();
        const size_t perValue = slider == Slider::ColourBar ? 3 : 1;  // a colour is three reports
        SliderDriver& driver = page.Driver(slider);
        int64_t timerDue = -1;
        const auto takeTimer = [&] {
            if (view.timerMs >= 0) timerDue = now + view.timerMs;
            view.timerMs = -1;
        };
        now = 1000;
        driver.OnSliderPressed(20);  // the first value goes out at once
        for (int i = 1; i <= 149; ++i) {  // a pointer at 250 Hz: one move every 4 ms
            now = 1000 + 4 * i;
            if (timerDue >= 0 && timerDue <= now) {  // the timer the page asked for, on the next move's tick
                timerDue = -1;
                page.OnSendTimer();
                takeTimer();
            }
            driver.OnSliderMoved(20 + i);
            takeTimer();
        }
        EXPECT_TRUE(savedAfterReports.empty());  // nothing written while the button is held
        now += 4;
        driver.OnSliderReleased();
        // 600 ms of dragging: the press, then at most one value per 50 ms, and the release.
        EXPECT_LE(Log().size(), perValue * (600 / 50 + 2)) << static_cast<int>(slider);
        EXPECT_EQ(savedAfterReports, (std::vector<size_t>{Log().size()}));
        if (slider == Slider::Brightness) {
            EXPECT_EQ(Log().back(), Report("51 23 01 01 " + Hex(page.SliderValue(slider))));
            EXPECT_EQ(Stored().LightLevel, page.SliderValue(slider));
        } else {
            const Rgb last = RowColour(20 + 149 + light_page::kPickOffsetX);
            EXPECT_EQ(Log().back(), Report("51 26 01 01 " + Hex(last.blue)));
            EXPECT_EQ(Stored().RGBB, last.blue);
        }
    }
}

TEST_F(LightPageTest, AStoredLevelOutOfRangeShowsAtAnEndAndStillMoves) {
    profile.LightLevel = -7;
    profile.SpeedLevel = 999;
    Open();
    EXPECT_EQ(page.SliderValue(Slider::Brightness), 1);
    EXPECT_EQ(page.SliderValue(Slider::Speed), 255);
    Drag(Slider::Brightness, {130});
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 23 01 01 80")}));
}

TEST_F(LightPageTest, TypedNumbersAreHeldTo255AndNeitherSentNorStored) {
    Open();
    view.Type(ColourBox::Red, L"300");
    EXPECT_EQ(view.boxes[0], L"255");
    view.Type(ColourBox::Blue, L"1000000000");  // ten digits: the first nine count
    EXPECT_EQ(view.boxes[2], L"255");
    view.Type(ColourBox::Green, L"200");
    EXPECT_EQ(view.boxes[1], L"200");
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(savedAfterReports.empty());
    EXPECT_EQ(profile.RGBR, 10);
    EXPECT_EQ(profile.RGBG, 20);
}

TEST_F(LightPageTest, AModeChoiceNamesTheModeSendsItAndClosesThePopup) {
    Open();
    page.OnModeButton();
    EXPECT_TRUE(view.effectChoiceShown);
    page.OnModeChosen(2);
    EXPECT_EQ(view.modeCaption, L"Breathing");
    EXPECT_FALSE(view.effectChoiceShown);
    EXPECT_EQ(Stored().LightMode, 2);
    EXPECT_EQ(view.MarkedPreset(), 2);

    // Lights off unmarks the presets; a mode with colour marks the profile's preset again.
    page.OnModeChosen(0);
    EXPECT_EQ(view.MarkedPreset(), -1);
    EXPECT_EQ(view.modeCaption, L"Off");
    page.OnModeChosen(4);
    EXPECT_EQ(view.MarkedPreset(), 2);
    EXPECT_EQ(Log(), (std::vector<std::string>{Report("51 22 01 02"), Report("51 22 01 00"), Report("51 22 01 04")}));
    EXPECT_EQ(savedAfterReports, (std::vector<size_t>{1, 2, 3}));

    sim.ClearReports();
    page.OnModeChosen(7);
    page.OnModeChosen(-1);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(profile.LightMode, 4);
}

TEST_F(LightPageTest, ANewProfileIsShownWithoutSendingOrSaving) {
    ProfileSettings other = profile;
    other.LightMode = 4;
    other.ColorIndex = -1;
    other.RGBR = 1, other.RGBG = 2, other.RGBB = 3;
    other.LightLevel = 200;
    other.SpeedLevel = 7;

    page.ReloadFromProfile();  // before the page is built: nothing to show yet
    EXPECT_TRUE(view.events.empty());

    Open();
    Drag(Slider::ColourBar, {150});
    sim.ClearReports();
    savedAfterReports.clear();
    const int barBefore = page.SliderValue(Slider::ColourBar);

    profile = other;
    page.ReloadFromProfile();
    EXPECT_EQ(view.modeCaption, L"Rainbow Wave");
    EXPECT_EQ(view.MarkedPreset(), -1);
    EXPECT_EQ(view.boxes[0], L"1");
    EXPECT_EQ(view.boxes[2], L"3");
    EXPECT_EQ(page.SliderValue(Slider::Brightness), 200);
    EXPECT_EQ(page.SliderValue(Slider::Speed), 7);
    EXPECT_EQ(page.SliderValue(Slider::ColourBar), barBefore);

    // Back to a profile that keeps a preset: the boxes are empty, as a fresh start shows them.
    profile.LightMode = 1;
    profile.ColorIndex = 3;
    page.ReloadFromProfile();
    EXPECT_EQ(view.MarkedPreset(), 3);
    EXPECT_EQ(view.boxes[0], L"");
    EXPECT_EQ(view.modeCaption, L"Static");
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(savedAfterReports.empty());
}

TEST_F(LightPageTest, ALanguageSwitchKeepsTheWordsShownUnlessTheNewProfileHoldsAnotherMode) {
    Open();
    page.OnEffectChoiceCreated();
    EXPECT_EQ(view.modeCaption, L"Static");
    EXPECT_EQ(view.effectCaptions[4], L"Rainbow Wave");

    words.SetWord(LanguageSection::ColorDlg, 2, L"\u5e38\u4eae");
    words.SetWord(LanguageSection::ColorDlg, 5, L"\u5f69\u8679\u6ce2\u6d6a");
    page.ApplyLanguage();  // the same mode: the button and the popup keep their words
    EXPECT_EQ(view.modeCaption, L"Static");
    EXPECT_EQ(view.effectCaptions[4], L"Rainbow Wave");

    profile.LightMode = 4;  // the other language's profile holds another mode
    page.ApplyLanguage();
    EXPECT_EQ(view.modeCaption, L"\u5f69\u8679\u6ce2\u6d6a");
    EXPECT_EQ(view.effectCaptions[4], L"Rainbow Wave");
    page.OnModeChosen(1);  // a mode choice writes the button in the language now in force
    EXPECT_EQ(view.modeCaption, L"\u5e38\u4eae");
    EXPECT_FALSE(Log().empty());
}

}  // namespace
