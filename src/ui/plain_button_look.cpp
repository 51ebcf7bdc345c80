/*
 * Pure colour rules for the imageless button, with no drawing. A painter maps each inner row to a
 * step with StepOfRow, colours the row with GradientStep and adds FrameOf's frame.
 */
#include "ui/plain_button_look.h"

#include <algorithm>

namespace plain_look {

namespace {
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
}  // namespace

Rgb GradientStep(int step, bool hot, bool focused) {
    const int i = std::clamp(step, 0, kGradientSteps - 1);
    // Step 63, hot and focused: red and green are 255 - 63/4 = 240, and blue is 255 - 63/3 = 234.
    if (hot) return {Byte(255 - i / 4), Byte(255 - i / 4), Byte(focused ? 255 - i / 3 : 255 - i / 5)};
    return {Byte(255 - i / 3), Byte(255 - i / 3), Byte(focused ? 255 - i / 4 : 255 - i / 5)};
}

int StepOfRow(int row, int innerHeight) {
    if (innerHeight <= 0 || row <= 0) return 0;
    return std::min((kGradientSteps - 1) * row / innerHeight, kGradientSteps - 1);
}

std::optional<Frame> FrameOf(bool hot, bool focused) {
    if (!hot && !focused) return std::nullopt;
    if (hot) return Frame{{250, 196, 88}, {251, 202, 106}, {252, 210, 121}, {229, 151, 0}, false};
    return Frame{{153, 198, 252}, {162, 189, 252}, {162, 201, 255}, {162, 201, 255}, true};
}

}  // namespace plain_look
