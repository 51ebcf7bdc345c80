// The four shared fonts exist once, with their face, heights and weights.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ui/ui_fonts_win32.h"

namespace {

TEST(UiFonts, FourFontsOfOneFaceCreatedOnce) {
    CreateUiFonts();
    const UiFontSet first = UiFonts();
    CreateUiFonts();
    EXPECT_EQ(UiFonts().Label18, first.Label18);  // a second call keeps the fonts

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

}  // namespace
