// The four shared fonts: their face, heights and weights, and their release with their owner.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ui/ui_fonts_win32.h"

namespace {

TEST(UiFonts, FourFontsOfOneFace) {
    const UiFontSet first;
    struct Row { HFONT font; LONG height; LONG weight; };
    const Row rows[] = {{first.Label18, 18, 0}, {first.Caption20, 20, 0}, {first.Text18, 18, 0}, {first.Small15, 15, 500}};
    for (const Row& r : rows) {
        ASSERT_NE(r.font, nullptr);
        LOGFONTW lf{};
        ASSERT_EQ(GetObjectW(r.font, sizeof(lf), &lf), static_cast<int>(sizeof(lf)));
        EXPECT_EQ(lf.lfHeight, r.height);
        EXPECT_EQ(lf.lfWeight, r.weight);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_FALSE(lf.lfItalic || lf.lfUnderline || lf.lfStrikeOut);
        EXPECT_EQ(lf.lfCharSet, 0);
        EXPECT_EQ(std::wstring(lf.lfFaceName), L"微软雅黑");
    }
    EXPECT_NE(first.Label18, first.Text18);  // four separate fonts, even where two look alike
}

TEST(UiFonts, ReleasedWithTheirOwner) {
    HFONT font = nullptr;
    {
        const UiFontSet fonts;
        font = fonts.Caption20;
        LOGFONTW lf{};
        ASSERT_NE(GetObjectW(font, sizeof(lf), &lf), 0);
    }
    LOGFONTW lf{};
    EXPECT_EQ(GetObjectW(font, sizeof(lf), &lf), 0);  // a deleted font answers nothing
}

}  // namespace
