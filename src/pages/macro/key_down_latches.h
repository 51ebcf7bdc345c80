#pragma once
// One latch per key of the key-name table, set while the key is held, so that the keyboard's
// auto-repeat reaches the hook's target as a single key-down.
#include <array>

#include "model/key_names.h"

class KeyDownLatches {
public:
    // A key went down: true when the target is to hear of it (a key of the table that was not
    // held); the key is then held.
    bool KeyDown(int virtualKey);
    // A key went up: it is no longer held. The target hears every key-up, known key or not.
    void KeyUp(int virtualKey);
    void Clear() { held_.fill(false); }
    bool Held(int entry) const { return entry >= 0 && entry < kKeyNameCount && held_[entry]; }

private:
    std::array<bool, kKeyNameCount> held_{};
};
