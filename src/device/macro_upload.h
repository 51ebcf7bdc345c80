#pragma once
// Storing a macro in the mouse and binding it to a button: its events, four bytes each, in long
// reports of at most 13 events, sent back to back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/device_link.h"
#include "device/feature_report.h"
#include "model/macro_model.h"

namespace command {
constexpr uint8_t kMacroUpload = 0x55;
}  // namespace command

namespace macro_upload {
constexpr int kEventsPerChunk = 13;
// A delay event carries 16 bits of milliseconds; a longer wait goes as several delay events.
constexpr long kLongestDelayEvent = 65535;
// Nothing records a longer delay than a day; a larger value can only come from a damaged file.
constexpr long kLongestDelay = 24L * 60 * 60 * 1000;
// The first chunk tells the mouse the number of events in one byte: one upload carries at most 255.
constexpr int kMostEvents = 255;
}  // namespace macro_upload

using WireEvent = std::array<uint8_t, 4>;

// The events as the mouse plays them. A delay longer than one delay event can carry becomes
// several delay events (65535 ms each, then the rest), so a long wait keeps its length.
std::vector<WireEvent> EncodeMacroEvents(const MacroEntry& macro);
// Whether the events of `macro`, long waits split as the upload splits them, fit in one upload.
bool FitsOneUpload(const MacroEntry& macro);
// Whether `macro` still fits once it releases everything it holds (ReleasesOwed), each release
// after a delay event of `wait` milliseconds when a wait is given: the room recording and
// inserting keep, so that a macro never has to end with a key or button down.
bool FitsOneUploadClosed(const MacroEntry& macro, const std::wstring& wait = {});
// Every chunk of the upload of `macro` to button `key` (0..6), in sending order; none when the
// macro has no events, more than one upload carries, or the key is not a button.
std::vector<report::LongReport> EncodeMacroChunks(const MacroEntry& macro, int key);

// Uploads the macro `macroNo` to button `key`. Nothing is sent when no macro has that identity, it
// has no events or it has more than one upload carries. True when every chunk went through (false
// when nothing was sent).
bool WriteMacro(DeviceLink& link, const MacroLibrary& macros, const std::wstring& macroNo, int key);
