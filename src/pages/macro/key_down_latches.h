#pragma once
// One latch per key of the key-name table, set while the key is held, so that the keyboard's
// auto-repeat reaches the hook's target as a single key-down. The hook's own thread sets and clears
// them key by key while the UI thread clears them all when a recording starts: each call is whole.
#include <array>
#include <mutex>

#include "model/key_names.h"

class KeyDownLatches {
public:
    // A key went down: true when the target is to hear of it (a key of the table that was not
    // held); the key is then held.
    bool KeyDown(int virtualKey);
    // A key went up: it is no longer held. The target hears every key-up, known key or not.
    void KeyUp(int virtualKey);
    void Clear();
    bool Held(int entry) const;

private:
    mutable std::mutex lock_;
    std::array<bool, kKeyNameCount> held_{};
};
