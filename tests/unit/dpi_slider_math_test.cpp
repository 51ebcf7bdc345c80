// The DPI slider: which value a pointer position picks.
#include <gtest/gtest.h>

#include "pages/pointer/dpi_slider_math.h"

namespace {

struct PositionCase {
    const char* name;
    int trackWidth, thumbWidth;
    int x;
    int current;
    int expected;  // -1: the move is ignored
};

class SliderPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(SliderPosition, PicksTheValueUnderThePointer) {
    const PositionCase& c = GetParam();
    const std::optional<int> value = dpi_slider::ValueAt(c.x, c.current, SliderGeometry{c.trackWidth, 36, c.thumbWidth, 36});
    if (c.expected < 0) {
        EXPECT_FALSE(value.has_value());
    } else {
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
    }
}

// Track 312 wide with a 12-pixel thumb: x runs 7..305 over 298 pixels of travel.
INSTANTIATE_TEST_SUITE_P(
    DpiSlider, SliderPosition,
    ::testing::Values(PositionCase{"LeftEndGivesMinimum", 312, 12, 7, 48, 1},
                      PositionCase{"PastTheLeftEdgeClamps", 312, 12, -40, 48, 1},
                      PositionCase{"RightEndFromAHighValue", 312, 12, 305, 200, 260},
                      PositionCase{"PastTheRightEndFromAHighValue", 312, 12, 900, 150, 260},
                      PositionCase{"RightEndFromALowValueIsIgnored", 312, 12, 305, 149, -1},
                      PositionCase{"WrappedPositionFromALowValueIsIgnored", 312, 12, 65535, 48, -1},
                      PositionCase{"JustShortOfTheRightEndFromALowValue", 312, 12, 304, 48, 259},
                      // (156 - 7) / 298 * 259 + 1 = 130.5, truncated
                      PositionCase{"MiddleTruncates", 312, 12, 156, 48, 130},
                      // An odd thumb overshoots the range at the right end and is clamped back.
                      PositionCase{"OddThumbClampsToMaximum", 312, 13, 305, 200, 260},
                      PositionCase{"NoImagesNoValue", 0, 0, 100, 48, -1}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

}  // namespace
