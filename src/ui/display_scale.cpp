/*
 * Holds the current scale and converts between design and device pixels. Negative values are
 * converted by their magnitude and the sign put back, so rounding is symmetric about zero.
 */
#include "ui/display_scale.h"

namespace display_scale {

namespace {
int current = 100;

bool IsScale(int percent) {
    for (int s : kScales)
        if (s == percent) return true;
    return false;
}
}  // namespace

int PercentForDpi(int dpi) {
    for (int s : kScales)
        if (dpi * 100 <= s * kDesignDpi) return s;
    return kScales[sizeof(kScales) / sizeof(kScales[0]) - 1];
}

int ToDevice(int design, int percent) {
    if (design < 0) return -ToDevice(-design, percent);
    return (design * percent + 50) / 100;
}

Placement ToDevice(const Placement& design, int percent) {
    return {ToDevice(design.x, percent), ToDevice(design.y, percent), ToDevice(design.width, percent),
            ToDevice(design.height, percent)};
}

int ToDesign(int device, int percent) {
    if (device < 0) return -ToDesign(-device, percent);
    // Rounds to the nearest value. For example, 113 device pixels at 150% give (11300 + 75) / 150
    // = 75.
    return (device * 100 + percent / 2) / percent;
}

int Current() { return current; }

void SetCurrent(int percent) {
    // Any other value leaves the current scale as it is.
    if (IsScale(percent)) current = percent;
}

}  // namespace display_scale
