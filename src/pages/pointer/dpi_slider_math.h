#pragma once
// Where the DPI slider's thumb sits and which value a pointer position picks. The slider works in
// hundreds of DPI; its geometry comes from the skin's track and thumb images.
#include <optional>

#include "ui/image_slider_model.h"

namespace dpi_slider {

constexpr int kMinimum = 1;    // 100 DPI
constexpr int kMaximum = 260;  // 26000 DPI

// A pointer dragged past the slider's left edge can read as a huge x and clamp to this position;
// a low value must not jump to the maximum because of it.
constexpr int kWrappedRightEnd = 305;
constexpr int kWrapGuardBelow = 150;

// The value under pointer position x (client pixels), or nothing when the move is to be ignored
// (also when there are no images to drag along). The thumb is drawn as every image slider draws
// it (ImageSliderModel::ThumbLeft).
std::optional<int> ValueAt(int x, int currentValue, const SliderGeometry& g);

}  // namespace dpi_slider
