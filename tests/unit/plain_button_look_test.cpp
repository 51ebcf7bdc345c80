// The plain look of a bitmap button without an image: gradient steps, rows and frames.
#include <gtest/gtest.h>

#include "ui/plain_button_look.h"

namespace {

using plain_look::Rgb;

TEST(PlainButtonLook, GradientStepsByHoverAndFocus) {
    struct Row { int step; bool hot, focused; Rgb colour; };
    // At step 63, the plain look takes 21 from red and green and 12 from blue; hot uses 15 for red
    // and green, focus changes only blue, and hot plus focused takes 21 from blue. Step 30 lands
    // in between: 10 off red and green, 6 off blue.
    const Row rows[] = {
        {0, false, false, {255, 255, 255}},
        {63, false, false, {234, 234, 243}},  // 255 - 21, 255 - 21, 255 - 12
        {63, false, true, {234, 234, 240}},   // blue 255 - 15
        {63, true, false, {240, 240, 243}},   // 255 - 15, blue 255 - 12
        {63, true, true, {240, 240, 234}},    // blue 255 - 21
        {30, false, false, {245, 245, 249}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(plain_look::GradientStep(r.step, r.hot, r.focused), r.colour)
            << r.step << (r.hot ? " hot" : "") << (r.focused ? " focused" : "");
    }
}

TEST(PlainButtonLook, RowsWalkTheStepsFromTopToBottom) {
    EXPECT_EQ(plain_look::StepOfRow(0, 20), 0);
    // Rows map onto steps 0 to 63 across the inner height: row 10 of 20 gives 31, so the result is
    // cut down, not rounded up; rows past the height stay at 63, and zero height gives step 0.
    EXPECT_EQ(plain_look::StepOfRow(10, 20), 31);
    EXPECT_EQ(plain_look::StepOfRow(20, 20), 63);
    EXPECT_EQ(plain_look::StepOfRow(22, 20), 63);  // the two rows past the inner height
    EXPECT_EQ(plain_look::LastFilledRow(20), 22);
    EXPECT_EQ(plain_look::StepOfRow(5, 0), 0);     // a control with no inner height
}

TEST(PlainButtonLook, FrameWhileHotOrFocused) {
    EXPECT_FALSE(plain_look::FrameOf(false, false));
    for (bool focused : {false, true}) {
        // Hover wins over focus: the same warm frame either way, without a focus rectangle.
        auto hot = plain_look::FrameOf(true, focused);
        ASSERT_TRUE(hot);
        EXPECT_EQ(hot->left, (Rgb{250, 196, 88}));
        EXPECT_EQ(hot->right, (Rgb{251, 202, 106}));
        EXPECT_EQ(hot->top, (Rgb{252, 210, 121}));
        EXPECT_EQ(hot->bottom, (Rgb{229, 151, 0}));
        EXPECT_FALSE(hot->focusRectangle);
    }
    auto focus = plain_look::FrameOf(false, true);
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->left, (Rgb{153, 198, 252}));
    EXPECT_EQ(focus->right, (Rgb{162, 189, 252}));
    EXPECT_EQ(focus->top, (Rgb{162, 201, 255}));
    EXPECT_EQ(focus->bottom, (Rgb{162, 201, 255}));
    EXPECT_TRUE(focus->focusRectangle);
}

}  // namespace
