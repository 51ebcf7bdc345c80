#pragma once
// Wire layouts shared by every command: the two feature reports and the status input report.
#include <array>
#include <cstddef>
#include <cstdint>

namespace report {

constexpr uint8_t kShortReportId = 0x51;
constexpr uint8_t kLongReportId = 0x52;
constexpr uint8_t kStatusReportId = 0x54;
constexpr size_t kShortLength = 21;
constexpr size_t kLongLength = 65;
constexpr size_t kStatusLength = 21;

using ShortReport = std::array<uint8_t, kShortLength>;
using LongReport = std::array<uint8_t, kLongLength>;
using StatusReport = std::array<uint8_t, kStatusLength>;

// Zero-filled, with the report id and command in bytes 0 and 1.
inline ShortReport MakeShort(uint8_t command) {
    ShortReport r{};
    r[0] = kShortReportId;
    r[1] = command;
    return r;
}
inline LongReport MakeLong(uint8_t command) {
    LongReport r{};
    r[0] = kLongReportId;
    r[1] = command;
    return r;
}

// Multi-byte values travel low byte first.
template <size_t N>
inline void PutLe16(std::array<uint8_t, N>& r, size_t at, unsigned value) {
    r[at] = static_cast<uint8_t>(value & 0xFF);
    r[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace report
