#pragma once
// The display scale the windows are drawn at. Every place, size and font of the program is given
// in design pixels, the layout at 100%; this is the one step that turns them into the device pixels
// of the scale in use, and turns device pixels the system reports (a click) back. The skin is
// drawn at 100, 125, 150 and 200%: a monitor between two of them takes the larger, so it is drawn a
// little large rather than blurred by the system.
#include "ui/placement.h"

namespace display_scale {

constexpr int kDesignDpi = 96;  // 100%
constexpr int kScales[] = {100, 125, 150, 200};

// The skin's scale for a monitor of `dpi` dots per inch: the smallest at or above it (120 → 125,
// 168 → 200); 100 below 96 and 200 above 192.
int PercentForDpi(int dpi);

// Design pixels at `percent`, rounded half away from zero (as the skin generator rounds its images'
// sizes, so a control and the image drawn for it agree).
int ToDevice(int design, int percent);
// Each of x, y, width and height scaled on its own: a control keeps its image's size wherever it
// sits.
Placement ToDevice(const Placement& design, int percent);
// Device pixels back to design pixels, rounded to the nearest.
int ToDesign(int device, int percent);

// The scale the user interface is drawn at now (100 until the program sets it). Read and set on
// the user-interface thread only.
int Current();
void SetCurrent(int percent);

// The same three steps at the current scale.
inline int ToDevice(int design) { return ToDevice(design, Current()); }
inline Placement ToDevice(const Placement& design) { return ToDevice(design, Current()); }
inline int ToDesign(int device) { return ToDesign(device, Current()); }

}  // namespace display_scale
