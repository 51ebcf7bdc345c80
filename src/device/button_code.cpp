/*
 * Maps keys 0..6 to the mouse's button numbers; other keys give -1.
 */
#include "device/button_code.h"

#include "model/profile_settings.h"

namespace {
constexpr int kButtonCodes[kButtonCount] = {0, 2, 1, 3, 4, 5, 6};
}  // namespace

int ButtonCode(int key) { return key >= 0 && key < kButtonCount ? kButtonCodes[key] : -1; }
