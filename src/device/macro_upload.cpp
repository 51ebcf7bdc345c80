/*
 * Turns a stored macro into the mouse's 4-byte events, then into long feature reports for one
 * button, which WriteMacro sends through a DeviceLink. EncodeMacroEvents picks each step's event
 * kind from its flag and may split one delay into several events. EncodeMacroChunks packs 13
 * events per report, with a header in the first. FitsOneUpload and FitsOneUploadClosed apply the
 * same event limit beforehand.
 */
#include "device/macro_upload.h"

#include <algorithm>

#include "device/button_code.h"
#include "model/macro_model.h"
#include "model/text_codec.h"

namespace {

// Chunk 0 carries a 6-byte header before its events; every chunk after it only events.
constexpr size_t kButtonAt = 2;
// Byte layout: id, command, button, a more-follow flag, a little-endian offset in bytes 4 and 5,
// then the length byte. Chunk 0's header fills bytes 7 to 12 and its events start at 13, so 13
// events end exactly at byte 65. Later chunks start their events at 7.
constexpr size_t kMoreFollowAt = 3;
constexpr size_t kOffsetAt = 4;
constexpr size_t kLengthAt = 6;
constexpr size_t kHeaderAt = 7;
constexpr size_t kHeaderLength = 6;
constexpr size_t kRepeatAt = 8;
constexpr size_t kEventCountAt = 12;
constexpr size_t kEventBytes = 4;
constexpr size_t kFullChunkData = kEventBytes * macro_upload::kEventsPerChunk;  // 52

// Event kinds as the mouse plays them (byte 1 of an event).
constexpr uint8_t kKeyDown = 0x81;
constexpr uint8_t kKeyUp = 0x01;
constexpr uint8_t kButtonDown = 0x88;
constexpr uint8_t kButtonUp = 0x08;
constexpr uint8_t kDelay = 0x0F;
constexpr uint8_t kMove = 0x09;

// Repeat modes 0 and 1 have fixed values; mode 2 sends the repeat count.
constexpr unsigned kRepeatModeValues[] = {0x2001, 0x4001};

// The value of a hexadecimal text such as "1e" (blanks and a "0x" before it allowed); a text
// that does not start with a hex digit gives 0.
unsigned HexValue(const std::wstring& text) {
    // Example: ' 0x1E' skips the blank and the prefix and gives 30; '4g' stops at g and gives 4;
    // 'zz' gives 0.
    size_t i = text.find_first_not_of(L" \t");
    if (i == std::wstring::npos) return 0;
    if (text.compare(i, 2, L"0x") == 0 || text.compare(i, 2, L"0X") == 0) i += 2;
    unsigned value = 0;
    for (; i < text.size(); ++i) {
        const wchar_t c = text[i];
        unsigned digit;
        if (c >= L'0' && c <= L'9') digit = static_cast<unsigned>(c - L'0');
        else if (c >= L'a' && c <= L'f') digit = static_cast<unsigned>(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F') digit = static_cast<unsigned>(c - L'A' + 10);
        else break;
        // The mask keeps the last four hex digits: '12345' gives 0x2345.
        value = ((value << 4) | digit) & 0xFFFF;  // only the low byte is sent; keep it bounded
    }
    return value;
}

WireEvent Event(uint8_t kind, unsigned a, unsigned b) {
    return {0x00, kind, static_cast<uint8_t>(a & 0xFF), static_cast<uint8_t>(b & 0xFF)};
}

void AppendDelay(std::vector<WireEvent>& out, const std::wstring& milliseconds) {
    long left = std::clamp<long>(LeadingInt(milliseconds), 0, macro_upload::kLongestDelay);
    // The do-while always emits at least one event, so a delay of zero still takes one step. A
    // delay of two and a half times kLongestDelayEvent becomes two full events and a half one,
    // each written low byte first.
    do {
        const long part = std::min(left, macro_upload::kLongestDelayEvent);
        out.push_back(Event(kDelay, static_cast<unsigned>(part), static_cast<unsigned>(part) >> 8));
        left -= part;
    } while (left > 0);
}

}  // namespace

std::vector<WireEvent> EncodeMacroEvents(const MacroEntry& macro) {
    std::vector<WireEvent> out;
    // Only the first macrokeynum steps are encoded, and a negative count encodes none. The result
    // can still outnumber them because a delay may split into several events.
    const size_t count = std::min(static_cast<size_t>(std::max(macro.macrokeynum, 0)), macro.events.size());
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const MacroEvent& e = macro.events[i];
        switch (LeadingInt(e.flag)) {
            case macro_flag::kKeyDown:
                out.push_back(Event(kKeyDown, HexValue(e.keycode), 0));
                break;
            case macro_flag::kKeyUp:
                out.push_back(Event(kKeyUp, HexValue(e.keycode), 0));
                break;
            case macro_flag::kLeftDown:
            case macro_flag::kMiddleDown:
            case macro_flag::kRightDown:
                out.push_back(Event(kButtonDown, HexValue(e.keycode), 0));
                break;
            case macro_flag::kLeftUp:
            case macro_flag::kMiddleUp:
            case macro_flag::kRightUp:
                out.push_back(Event(kButtonUp, HexValue(e.keycode), 0));
                break;
            case macro_flag::kDelay:
                AppendDelay(out, e.keycode);
                break;
            case macro_flag::kMove:
                // Each offset keeps only its low byte after the cast, so a move of -3 is sent as
                // 0xFD.
                out.push_back(Event(kMove, static_cast<unsigned>(e.ix), static_cast<unsigned>(e.iy)));
                break;
            default:
                out.push_back(WireEvent{});  // the mouse skips an empty step
                break;
        }
    }
    return out;
}

bool FitsOneUpload(const MacroEntry& macro) {
    return EncodeMacroEvents(macro).size() <= static_cast<size_t>(macro_upload::kMostEvents);
}

bool FitsOneUploadClosed(const MacroEntry& macro, const std::wstring& wait) {
    MacroEntry closed = macro;
    // The copy is trimmed to the counted steps first, so the added steps follow the last one that
    // is played.
    closed.events.resize(std::min(closed.events.size(), static_cast<size_t>(std::max(closed.macrokeynum, 0))));
    for (const MacroEvent& release : ReleasesOwed(closed.events)) {
        // Each owed release comes after a delay carrying the wait text, unless that text is empty.
        if (!wait.empty()) closed.events.push_back(MacroEvent{L"Time", wait, std::to_wstring(macro_flag::kDelay), 0, 0});
        closed.events.push_back(release);
    }
    // Without raising the count, EncodeMacroEvents would drop the added steps.
    closed.macrokeynum = static_cast<int>(closed.events.size());
    return FitsOneUpload(closed);
}

std::vector<report::LongReport> EncodeMacroChunks(const MacroEntry& macro, int key) {
    std::vector<report::LongReport> chunks;
    const int button = ButtonCode(key);
    const std::vector<WireEvent> events = EncodeMacroEvents(macro);
    // A count byte that wrapped would make the mouse play a different macro.
    if (button < 0 || events.empty() || events.size() > static_cast<size_t>(macro_upload::kMostEvents)) return chunks;

    const size_t per = macro_upload::kEventsPerChunk;
    const size_t total = events.size();
    // Example: 30 events make 3 chunks of 13, 13 and 4 events. Chunk 0 has length 58 and count 30,
    // chunk 1 has offset 58, and chunk 2 has offset 110 and length 16.
    const size_t chunkCount = (total + per - 1) / per;
    chunks.reserve(chunkCount);
    for (size_t c = 0; c < chunkCount; ++c) {
        const size_t first = c * per;
        const size_t n = std::min(per, total - first);
        report::LongReport r = report::MakeLong(command::kMacroUpload);
        r[kButtonAt] = static_cast<uint8_t>(button);
        r[kMoreFollowAt] = c + 1 < chunkCount ? 1 : 0;
        size_t at;
        if (c == 0) {
            // The header counts in the length of a lone short chunk; any other first chunk says 58.
            r[kLengthAt] = static_cast<uint8_t>(chunkCount == 1 && n < per ? kHeaderLength + kEventBytes * n
                                                                           : kHeaderLength + kFullChunkData);
            r[kHeaderAt] = 1;
            const int mode = macro.cyclemode;
            // Modes 0 and 1 send a fixed value; any other mode sends cyclenum as the repeat count.
            const unsigned repeat = mode == 0 || mode == 1 ? kRepeatModeValues[mode] : static_cast<unsigned>(macro.cyclenum);
            report::PutLe16(r, kRepeatAt, repeat);
            r[kEventCountAt] = static_cast<uint8_t>(total);
            at = kHeaderAt + kHeaderLength;
        } else {
            // The offset is the header's 6 bytes plus 52 for each earlier chunk; chunk 0 leaves
            // bytes 4 and 5 zero.
            report::PutLe16(r, kOffsetAt, static_cast<unsigned>(kHeaderLength + kFullChunkData * c));
            r[kLengthAt] = static_cast<uint8_t>(kEventBytes * n);
            at = kHeaderAt;
        }
        for (size_t i = 0; i < n; ++i, at += kEventBytes)
            std::copy(events[first + i].begin(), events[first + i].end(), r.begin() + static_cast<std::ptrdiff_t>(at));
        chunks.push_back(r);
    }
    return chunks;
}

bool WriteMacro(DeviceLink& link, const MacroLibrary& macros, const std::wstring& macroNo, int key) {
    const MacroEntry* macro = FindMacro(macros, macroNo);
    if (!macro) return false;
    const std::vector<report::LongReport> chunks = EncodeMacroChunks(*macro, key);
    bool allSent = !chunks.empty();
    // SendFeature runs before the &&, so later chunks are still sent after one fails. The result
    // is true only when there were chunks and all were taken.
    for (const report::LongReport& chunk : chunks) allSent = link.SendFeature(chunk.data(), chunk.size()) && allSent;
    return allSent;
}
