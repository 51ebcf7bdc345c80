#include "pages/macro/key_down_latches.h"

bool KeyDownLatches::KeyDown(int virtualKey) {
    const int entry = LookupKeyByVirtualKey(virtualKey);
    if (entry < 0 || held_[entry]) return false;
    held_[entry] = true;
    return true;
}

void KeyDownLatches::KeyUp(int virtualKey) {
    const int entry = LookupKeyByVirtualKey(virtualKey);
    if (entry >= 0) held_[entry] = false;
}
