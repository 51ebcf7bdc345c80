/*
 * Packs and checks the hook's WM_COPYDATA key block. The code goes in bytes 0–3 and the kind in
 * bytes 8–11, copied with memcpy in the machine's own byte order. Bytes 4–7 stay zero because the
 * array is value-initialised.
 */
#include "pages/macro/key_event_message.h"

#include <cstring>

namespace {
constexpr size_t kCodeAt = 0;
constexpr size_t kKindAt = 8;  // the word at 4 is not read
}  // namespace

std::array<uint8_t, key_event_message::kSize> PackKeyEventMessage(const KeyEventMessage& event) {
    std::array<uint8_t, key_event_message::kSize> block{};
    const uint32_t code = static_cast<uint32_t>(event.virtualKey);
    const uint32_t kind = static_cast<uint32_t>(event.kind);
    std::memcpy(block.data() + kCodeAt, &code, sizeof code);
    std::memcpy(block.data() + kKindAt, &kind, sizeof kind);
    return block;
}

std::optional<KeyEventMessage> ReadKeyEventMessage(uintptr_t tag, size_t size, const void* data) {
    if (tag != key_event_message::kTag || size != key_event_message::kSize || data == nullptr) return std::nullopt;
    uint32_t code = 0, kind = 0;
    std::memcpy(&code, static_cast<const uint8_t*>(data) + kCodeAt, sizeof code);
    std::memcpy(&kind, static_cast<const uint8_t*>(data) + kKindAt, sizeof kind);
    // The kind is checked before the code, and any code above one byte is refused. For example, a
    // block with kind 1 and code 300 yields nothing.
    if (kind != key_event_message::kKeyDown && kind != key_event_message::kKeyUp) return std::nullopt;
    if (code > 0xFF) return std::nullopt;  // virtual-key codes are one byte
    return KeyEventMessage{static_cast<int>(code), static_cast<int>(kind)};
}
