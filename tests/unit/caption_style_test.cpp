// Caption placement and colour of the bitmap button's nine text styles.
#include <gtest/gtest.h>

#include "ui/caption_style.h"

namespace {

using caption_style::Align;

// Passing true to ColourOf gives dark grey for every style, whatever the table's colour.
TEST(CaptionStyle, EachStyleHasItsPlacementAndColour) {
    struct Row { int style; Align align; int inset; uint32_t colour; };
    const Row rows[] = {
        {0, Align::Centre, 0, 0xFFFFFF}, {1, Align::Left, 18, 0xFFFFFF}, {2, Align::Left, 0, 0xFFFFFF},
        {3, Align::Left, 5, 0xFFFFFF},   {4, Align::Left, 5, 0x463E37},  {5, Align::Left, 15, 0x463E37},
        {6, Align::Centre, 0, 0xFFFFFF}, {7, Align::Left, 25, 0xFFFFFF}, {8, Align::Centre, 0, 0xFFFFFF},
    };
    for (const Row& r : rows) {
        const caption_style::Rule rule = caption_style::RuleOf(r.style);
        EXPECT_EQ(rule.align, r.align) << r.style;
        EXPECT_EQ(rule.leftInset, r.inset) << r.style;
        EXPECT_EQ(caption_style::ColourOf(r.style, false), r.colour) << r.style;
        EXPECT_EQ(caption_style::ColourOf(r.style, true), caption_style::kDarkGrey) << r.style;
    }
}

// Red lives in the low byte, so 0x463E37, the colour of styles 4 and 5, is the same dark grey.
TEST(CaptionStyle, DarkGreyIsRed55Green62Blue70) {
    const uint32_t c = caption_style::kDarkGrey;
    EXPECT_EQ(c & 0xFF, 55u);
    EXPECT_EQ((c >> 8) & 0xFF, 62u);
    EXPECT_EQ((c >> 16) & 0xFF, 70u);
}

TEST(CaptionStyle, StylesOutsideTheTableDrawAsStyleZero) {
    // -1, 9 and 1000 fall outside styles 0 to 8 and get style 0's centred white.
    for (int style : {-1, 9, 1000}) {
        EXPECT_EQ(caption_style::RuleOf(style).align, Align::Centre) << style;
        EXPECT_EQ(caption_style::ColourOf(style, false), caption_style::kWhite) << style;
    }
}

}  // namespace
