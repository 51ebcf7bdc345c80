#pragma once
// The keyboard hook tells its target window about a key as a WM_COPYDATA block of three 32-bit
// words: the virtual-key code, a word nobody reads, and the kind (1 down, 2 up). Any process can
// send that message, so the receiver trusts only a block of exactly this tag and size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace key_event_message {
constexpr uintptr_t kTag = 12;
constexpr size_t kSize = 12;
constexpr int kKeyDown = 1;
constexpr int kKeyUp = 2;
}  // namespace key_event_message

struct KeyEventMessage {
    int virtualKey = 0;
    int kind = 0;  // key_event_message::kKeyDown or kKeyUp
};

// The block the hook sends for one key.
std::array<uint8_t, key_event_message::kSize> PackKeyEventMessage(const KeyEventMessage& event);

// The key a received block reports: only a block with the tag and size above, data present, and
// a kind of down or up; anything else is nothing.
std::optional<KeyEventMessage> ReadKeyEventMessage(uintptr_t tag, size_t size, const void* data);
