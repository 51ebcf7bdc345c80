#pragma once
// Telling the mouse what one of its seven buttons does: one long report per assignment, built
// from the button's settings in the profile. A macro is not assigned by that report: its upload
// binds it to the button instead.
#include <cstdint>
#include <string>

#include "device/button_code.h"
#include "device/device_link.h"
#include "model/key_function_type.h"
#include "model/macro_model.h"
#include "model/profile_settings.h"

namespace command {
constexpr uint8_t kButtonAssignment = 0x52;
}  // namespace command

// The three bytes a combination text ("Ctrl+Shift+A") is sent as. Names are joined by "+"; the
// keypad's "Num+" keeps its own plus ("Ctrl+Num+", "Num++A").
struct ComboBytes {
    uint8_t modifiers = 0;  // Ctrl 1, Shift 2, Alt 4, Win 8
    uint8_t firstKey = 0;   // HID keyboard usages
    uint8_t secondKey = 0;
};
ComboBytes ParseComboText(const std::wstring& text);

// Sends the assignment of `type` and `index` for button `key`, reading the combination text, fire
// time and count, and macro identity of that button from `profile`. For a macro this runs the
// upload from `macros` and sends no assignment report. A key or index outside its table sends
// nothing: the mouse must never get a made-up function.
void WriteKeyFunction(DeviceLink& link, const ProfileSettings& profile, const MacroLibrary& macros, int key,
                      KeyFunctionType type, int index);

// Gives button `key` back its own factory function.
void WriteKeyDefault(DeviceLink& link, int key);
