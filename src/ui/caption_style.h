#pragma once
// How a bitmap button places and colours its caption: the nine text styles. Colours are Windows
// colour values, 0x00BBGGRR.
#include <cstdint>

namespace caption_style {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kDarkGrey = 0x463E37;  // red 55, green 62, blue 70
constexpr int kStyleCount = 9;

enum class Align { Centre, Left };

struct Rule {
    Align align;
    int leftInset;          // pixels from the left edge, for left-aligned styles
    uint32_t normalColour;  // over the normal image
};

// The rule of style 0..8; any other value draws as style 0.
Rule RuleOf(int textStyle);

// The caption's colour: the style's colour over the normal image, dark grey over the hover image.
uint32_t ColourOf(int textStyle, bool overHoverImage);

}  // namespace caption_style
