#pragma once
// Where the DPI slider's thumb sits and which value a pointer position picks. The slider works in
// hundreds of DPI; its geometry comes from the skin's track and thumb images.
#include <optional>

namespace dpi_slider {

constexpr int kMinimum = 1;    // 100 DPI
constexpr int kMaximum = 260;  // 26000 DPI

// A pointer dragged past the slider's left edge can read as a huge x and clamp to this position;
// a low value must not jump to the maximum because of it.
constexpr int kWrappedRightEnd = 305;
constexpr int kWrapGuardBelow = 150;

struct Geometry {
    int trackWidth = 0;  // W, from the track image
    int thumbWidth = 0;  // T, from the thumb image
    // Without images (or with a thumb as wide as the track) there is nothing to drag along.
    bool Usable() const { return trackWidth - thumbWidth - 2 > 0; }
};

// The value under pointer position x (client pixels), or nothing when the move is to be ignored.
std::optional<int> ValueAt(int x, int currentValue, const Geometry& g);

// Left edge of the thumb, which is also the width of the filled part of the track (p + 1).
int ThumbLeft(int value, const Geometry& g);

}  // namespace dpi_slider
