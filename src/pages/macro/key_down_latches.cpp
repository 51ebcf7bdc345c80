/*
 * Tracks which keys of the key-name table are held, so a repeated key-down passes only once. Each
 * method takes lock_ for its whole body, and a virtual key that the lookup maps to a negative
 * entry is never latched.
 */
#include "pages/macro/key_down_latches.h"

bool KeyDownLatches::KeyDown(int virtualKey) {
    const int entry = LookupKeyByVirtualKey(virtualKey);
    std::lock_guard<std::mutex> hold(lock_);
    if (entry < 0 || held_[entry]) return false;
    held_[entry] = true;
    return true;
}

void KeyDownLatches::KeyUp(int virtualKey) {
    const int entry = LookupKeyByVirtualKey(virtualKey);
    std::lock_guard<std::mutex> hold(lock_);
    if (entry >= 0) held_[entry] = false;
}

void KeyDownLatches::Clear() {
    std::lock_guard<std::mutex> hold(lock_);
    held_.fill(false);
}

bool KeyDownLatches::Held(int entry) const {
    std::lock_guard<std::mutex> hold(lock_);
    return entry >= 0 && entry < kKeyNameCount && held_[entry];
}
