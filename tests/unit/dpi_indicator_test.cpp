// The DPI indicator's decisions: what it shows from what the mouse holds, when a reported level is
// a change, its fade, and where its parts and the window go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dpi_indicator/dpi_indicator.h"
#include "model/text_codec.h"

namespace {

using namespace dpi_indicator;

LanguageTables Words(const wchar_t* levelWord) {
    LanguageTables words;
    words.SetWord(LanguageSection::TrayIcon, 9, levelWord);  // the tray tip's word for the level
    return words;
}

TEST(DpiIndicatorTest, ShowsTheValueTheMouseHoldsAtTheLevelOrTheLevelWhenUnknown) {
    const LanguageTables en = Words(L"DPI level %1");
    const LanguageTables zh = Words(L"DPI \u6863\u4F4D %1");
    MouseRecord none;
    MouseRecord five;
    five.NoteDpiTable({0, {400, 800, 1600, 3200, 6400}, 5});
    MouseRecord three;
    three.NoteDpiTable({0, {400, 0, 1600, 3200, 6400}, 3});
    struct Case {
        const MouseRecord* held;
        const LanguageTables* words;
        int level;
        std::optional<int> dpi;
        int count;
        std::wstring title;
    };
    const Case cases[] = {
        {&five, &en, 2, 1600, 5, L"1600 DPI"},
        {&five, &zh, 4, 6400, 5, L"6400 DPI"},
        {&none, &en, 2, std::nullopt, 5, L"DPI level 3"},
        {&none, &zh, 0, std::nullopt, 5, L"DPI \u6863\u4F4D 1"},
        {&three, &en, 1, std::nullopt, 3, L"DPI level 2"},  // a value of 0 is no value
        {&three, &en, 4, 6400, 5, L"6400 DPI"},            // a level past the count still shows lit
        {&five, &en, 9, 6400, 5, L"6400 DPI"},             // out of range: the last level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.title));
        const Content content = ContentFor(c.level, *c.held, *c.words);
        EXPECT_EQ(content.dpi, c.dpi);
        EXPECT_EQ(content.levelCount, c.count);
        EXPECT_EQ(content.title, c.title);
        EXPECT_LT(content.level, content.levelCount);
    }
}

TEST(DpiIndicatorTest, ALevelIsAChangeOnlyAfterOneWasKnownAndATurnShowsItsLast) {
    LevelChangeWatch watch;
    watch.OnReported(std::nullopt, 2);  // the first report after a connection
    EXPECT_EQ(watch.TakeChange(), std::nullopt);
    watch.OnReported(2, 2);
    EXPECT_EQ(watch.TakeChange(), std::nullopt);
    watch.OnReported(2, 3);
    EXPECT_EQ(watch.TakeChange(), 3);
    EXPECT_EQ(watch.TakeChange(), std::nullopt);  // taken once
    // A burst in one turn: the last level, once, also when it comes back to where it started.
    watch.OnReported(3, 4);
    watch.OnReported(4, 0);
    watch.OnReported(0, 3);
    EXPECT_EQ(watch.TakeChange(), 3);
    // A change and then the connection forgotten in the same turn: nothing.
    watch.OnReported(3, 1);
    watch.OnForgotten();
    watch.OnReported(std::nullopt, 1);
    EXPECT_EQ(watch.TakeChange(), std::nullopt);
}

TEST(DpiIndicatorTest, ItHoldsThenFadesInStepsToTheEndAndARestartBeginsAgain) {
    Fade fade;
    EXPECT_FALSE(fade.Running());
    EXPECT_EQ(fade.Tick().nextMs, 0);  // nothing ticks before it is shown
    FadeStep step = fade.Start();
    EXPECT_EQ(step.alpha, 255);
    EXPECT_FALSE(fade.Fading());  // held at full strength
    int shownMs = step.nextMs;
    int lastAlpha = step.alpha;
    int steps = 0;
    while ((step = fade.Tick()).nextMs != 0) {
        EXPECT_TRUE(fade.Fading());
        EXPECT_LT(step.alpha, lastAlpha);
        EXPECT_GT(step.alpha, 0);
        lastAlpha = step.alpha;
        shownMs += step.nextMs;
        ASSERT_LT(++steps, 100);
    }
    EXPECT_EQ(shownMs, kShownMs);
    EXPECT_EQ(steps, kFadeSteps);
    EXPECT_FALSE(fade.Running());
    EXPECT_FALSE(fade.Fading());

    // A new change half-way through the fade: fully drawn again, for the whole time.
    fade.Start();
    fade.Tick();
    fade.Tick();
    EXPECT_TRUE(fade.Fading());
    step = fade.Start();
    EXPECT_EQ(step.alpha, 255);
    EXPECT_EQ(step.nextMs, kHoldMs);
    EXPECT_TRUE(fade.Running());
    EXPECT_FALSE(fade.Fading());
}

PartSizes Sizes() {
    PartSizes s;
    s.plateWidth = 200;
    s.plateHeight = 80;
    s.digitWidth = 20;
    s.digitHeight = 30;
    s.dpiWordWidth = 40;
    s.levelWordWidth = 60;
    s.markWidth = 20;
    s.markHeight = 4;
    s.gap = 6;
    s.lineTop = 12;
    s.marksTop = 60;
    return s;
}

TEST(DpiIndicatorTest, TheNumberAndItsWordAreCentredOverTheMarks) {
    Content dpi;
    dpi.dpi = 1600;
    dpi.level = 2;
    dpi.levelCount = 5;
    // 4 digits (80) + gap (6) + word (40) = 126 wide: from 37. Marks: 5 * 20 + 4 * 6 = 124: from 38.
    EXPECT_EQ(Layout(dpi, Sizes()),
              (std::vector<PlacedPart>{{PartKind::Plate, 0, 0, 0},        {PartKind::Digit, 1, 37, 12},
                                       {PartKind::Digit, 6, 57, 12},       {PartKind::Digit, 0, 77, 12},
                                       {PartKind::Digit, 0, 97, 12},       {PartKind::DpiWord, 0, 123, 12},
                                       {PartKind::MarkLit, 0, 38, 60},     {PartKind::MarkLit, 0, 64, 60},
                                       {PartKind::MarkLit, 0, 90, 60},     {PartKind::MarkUnlit, 0, 116, 60},
                                       {PartKind::MarkUnlit, 0, 142, 60}}));
    // Unknown value: the level word, then the level's number; two levels, the second lit.
    Content level;
    level.level = 1;
    level.levelCount = 2;
    // word (60) + gap (6) + one digit (20) = 86: from 57. Marks: 2 * 20 + 6 = 46: from 77.
    EXPECT_EQ(Layout(level, Sizes()),
              (std::vector<PlacedPart>{{PartKind::Plate, 0, 0, 0},
                                       {PartKind::LevelWord, 0, 57, 12},
                                       {PartKind::Digit, 2, 123, 12},
                                       {PartKind::MarkLit, 0, 77, 60},
                                       {PartKind::MarkLit, 0, 103, 60}}));
}

TEST(DpiIndicatorTest, ItSitsAtTheBottomCentreOfTheWorkArea) {
    // A primary monitor with the task bar at the bottom, and a second monitor left of it.
    EXPECT_EQ(PlaceOnWorkArea({0, 0, 1920, 1040}, 200, 80, 48).x, 860);
    EXPECT_EQ(PlaceOnWorkArea({0, 0, 1920, 1040}, 200, 80, 48).y, 912);
    EXPECT_EQ(PlaceOnWorkArea({-1280, 0, 0, 1024}, 200, 80, 48).x, -740);
    EXPECT_EQ(PlaceOnWorkArea({-1280, 0, 0, 1024}, 200, 80, 48).y, 896);
    // A work area lower than the window: its top, never above.
    EXPECT_EQ(PlaceOnWorkArea({0, 100, 300, 150}, 200, 80, 48).y, 100);
}

}  // namespace
