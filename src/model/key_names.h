#pragma once
// The keyboard keys the program can name, capture, record and send: a display name, the key's
// usage on the HID Keyboard/Keypad page (what the mouse is sent) and its Windows virtual-key code
// (what the keyboard hook reports). The order is fixed: recording latches and stored combinations
// rely on it.
#include <array>
#include <cstdint>
#include <string>

struct KeyNameEntry {
    const wchar_t* name;
    uint8_t usage;       // HID Keyboard/Keypad page
    uint8_t virtualKey;  // kNoVirtualKey when no key reports it
};

constexpr int kKeyNameCount = 98;
// "RWin" carries this code: Windows never names the right Windows key so, and an unmapped key
// that arrives with it must not be taken for "RWin".
constexpr uint8_t kNoVirtualKey = 0xFF;

extern const std::array<KeyNameEntry, kKeyNameCount> KeyNameTable;

// Index of the entry whose virtual-key code is `vk`, or -1. The codes are all different, so a
// code finds at most one entry.
int LookupKeyByVirtualKey(int vk);
// Index of the entry named exactly `name` (case-sensitive), or -1. "Enter" and "Del" occur twice;
// the later entry is the one found.
int LookupKeyByName(const std::wstring& name);
// The usage as the macro files keep it: lower-case hexadecimal without prefix ("1e").
std::wstring UsageText(uint8_t usage);
