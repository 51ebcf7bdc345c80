/*
 * Maps a pointer x to a DPI value by clamping x inside the thumb's travel and scaling it linearly
 * from kMinimum to kMaximum.
 */
#include "pages/pointer/dpi_slider_math.h"

#include <algorithm>

namespace dpi_slider {

std::optional<int> ValueAt(int x, int currentValue, const SliderGeometry& g) {
    if (g.Travel() <= 0) return std::nullopt;
    const int half = g.thumbWidth / 2;
    const int clamped = std::min(std::max(x, half + 1), g.trackWidth - half - 1);
    // Ignores the position a wrapped pointer clamps to while the current value is low.
    if (currentValue < kWrapGuardBelow && clamped == kWrappedRightEnd) return std::nullopt;
    const double travel = g.Travel();
    const int value = static_cast<int>((clamped - half - 1) / travel * (kMaximum - kMinimum) + kMinimum);
    return std::clamp(value, kMinimum, kMaximum);
}

}  // namespace dpi_slider
