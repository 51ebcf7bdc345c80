#include "pages/pointer/dpi_slider_math.h"

#include <algorithm>

namespace dpi_slider {

std::optional<int> ValueAt(int x, int currentValue, const Geometry& g) {
    if (!g.Usable()) return std::nullopt;
    const int half = g.thumbWidth / 2;
    const int clamped = std::min(std::max(x, half + 1), g.trackWidth - half - 1);
    if (currentValue < kWrapGuardBelow && clamped == kWrappedRightEnd) return std::nullopt;
    const double travel = g.trackWidth - g.thumbWidth - 2;
    const int value = static_cast<int>((clamped - half - 1) / travel * (kMaximum - kMinimum) + kMinimum);
    return std::clamp(value, kMinimum, kMaximum);
}

int ThumbLeft(int value, const Geometry& g) {
    if (!g.Usable()) return 0;
    const int travel = g.trackWidth - g.thumbWidth - 2;
    const int p = static_cast<int>(static_cast<double>(value - kMinimum) / (kMaximum - kMinimum) * travel);
    // A value box may hold less than 100 DPI (slider value 0): keep the thumb on the track.
    return std::clamp(p, 0, travel) + 1;
}

}  // namespace dpi_slider
