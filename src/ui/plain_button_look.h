#pragma once
// The look of a bitmap button that has no image: a rounded white outline, a 64-step vertical
// gradient from white, and a coloured frame while the pointer is over it or it has the focus.
#include <cstdint>
#include <optional>

namespace plain_look {

constexpr int kGradientSteps = 64;

struct Rgb {
    uint8_t red, green, blue;
    bool operator==(const Rgb& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

// Colour of gradient step 0..63.
Rgb GradientStep(int step, bool hot, bool focused);

// The gradient step of inner row y; rows below the inner height keep the last step.
int StepOfRow(int row, int innerHeight);

// Rows filled, counted from the inner top: 0 .. innerHeight + 2.
inline int LastFilledRow(int innerHeight) { return innerHeight + 2; }

struct Frame {
    Rgb left, right, top, bottom;  // left and right edges 3 px wide, top and bottom 2 px
    bool focusRectangle;           // the platform's focus rectangle over the inner rectangle
};
constexpr int kSideEdgeWidth = 3;
constexpr int kTopBottomEdgeHeight = 2;

// The frame drawn while hot or focused; nothing otherwise. Hot wins over focused.
std::optional<Frame> FrameOf(bool hot, bool focused);

}  // namespace plain_look
