// The display scale: which skin scale a monitor gets, and the one step between design and device
// pixels.
#include <gtest/gtest.h>

#include <vector>

#include "ui/display_scale.h"
#include "ui/skin_paths.h"

namespace {

TEST(DisplayScale, AMonitorGetsTheSmallestSkinScaleAtOrAboveIts) {
    const struct {
        int dpi;
        int percent;
    } cases[] = {{72, 100}, {96, 100}, {97, 125}, {120, 125}, {121, 150}, {144, 150},
                 {168, 200},  // 175%: drawn a little large rather than blurred
                 {192, 200}, {240, 200}, {0, 100}};
    for (const auto& c : cases) EXPECT_EQ(display_scale::PercentForDpi(c.dpi), c.percent) << c.dpi;
}

TEST(DisplayScale, DesignPixelsScaleHalfUpAsTheSkinIsDrawn) {
    // The skin's sizes: 115 x 26 at 125% is 143.75 x 32.5 -> 144 x 33; 1200 x 728 at 150%.
    EXPECT_EQ(display_scale::ToDevice(115, 125), 144);
    EXPECT_EQ(display_scale::ToDevice(26, 125), 33);
    EXPECT_EQ(display_scale::ToDevice(728, 150), 1092);
    EXPECT_EQ(display_scale::ToDevice(-5, 150), -8);  // symmetric: a place left of the parent
    for (int percent : display_scale::kScales) EXPECT_EQ(display_scale::ToDevice(0, percent), 0);
    const Placement p = display_scale::ToDevice(Placement{113, 210, 312, 36}, 125);
    EXPECT_EQ((std::vector<int>{p.x, p.y, p.width, p.height}), (std::vector<int>{141, 263, 390, 45}));
    const Placement same = display_scale::ToDevice(Placement{113, 210, 312, 36}, 100);
    EXPECT_EQ((std::vector<int>{same.x, same.y, same.width, same.height}), (std::vector<int>{113, 210, 312, 36}));
}

TEST(DisplayScale, EveryDesignPixelComesBackFromItsDevicePixel) {
    // A click on the device pixel a design pixel was drawn at reads as that design pixel, so the
    // page rules (a slider's stop at x 305, the colour row's columns) hold at every scale.
    for (int percent : display_scale::kScales)
        for (int x = -50; x <= 1300; ++x)
            ASSERT_EQ(display_scale::ToDesign(display_scale::ToDevice(x, percent), percent), x) << percent;
    EXPECT_EQ(display_scale::ToDesign(457, 150), 305);
    EXPECT_EQ(display_scale::ToDesign(458, 150), 305);
}

TEST(DisplayScale, OnlyASkinScaleCanBeInUse) {
    EXPECT_EQ(display_scale::Current(), 100);
    display_scale::SetCurrent(175);
    EXPECT_EQ(display_scale::Current(), 100);
    display_scale::SetCurrent(150);
    EXPECT_EQ(display_scale::Current(), 150);
    EXPECT_EQ(display_scale::ToDevice(100), 150);
    display_scale::SetCurrent(100);
}

TEST(DisplayScale, EachScaleReadsItsOwnSkinFolder) {
    const std::wstring path = skin::SkinPath(L"index", L"backgroud.bmp");
    EXPECT_EQ(skin::ScaledSkinPath(path, 100), L"UI1\\index\\backgroud.bmp");
    EXPECT_EQ(skin::ScaledSkinPath(path, 125), L"UI1_125\\index\\backgroud.bmp");
    EXPECT_EQ(skin::ScaledSkinPath(*skin::LanguageSkinPath(1, L"keydlgbg.bmp"), 200), L"UI1_200\\en\\keydlgbg.bmp");
    EXPECT_EQ(skin::ScaledSkinPath(L"UI10\\x.bmp", 150), L"UI10\\x.bmp");
}

}  // namespace
