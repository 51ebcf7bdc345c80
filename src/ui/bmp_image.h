#pragma once
// Reading a .bmp file that nobody vouches for. Skin files sit in a folder any user may write to,
// and the program runs elevated: a damaged or hostile file must give "no image", never a read
// outside the file or a huge allocation. Only what the platform draws directly is accepted:
// uncompressed 1/4/8/16/24/32-bit images and bit-field masks for 16/32 bits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct BmpImage {
    int32_t width = 0;
    int32_t height = 0;         // positive: rows stored bottom-up; negative: top-down
    uint16_t bitCount = 0;
    bool bitFields = false;     // colour masks given (16 and 32 bits only)
    uint32_t masks[3] = {};     // red, green, blue, when bitFields
    std::vector<uint32_t> palette;  // 0x00RRGGBB entries as stored (blue first in memory)
    size_t pixelOffset = 0;     // where the rows start in the file
    size_t pixelBytes = 0;      // stride × |height|
    size_t Stride() const { return ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4; }
};

namespace bmp {
constexpr int32_t kMaxSide = 16384;
constexpr size_t kMaxFileBytes = 64u << 20;
}  // namespace bmp

// The layout of the image in `data`, or nothing when the file is not a well-formed BMP of an
// accepted kind. Every offset in the result lies inside `data`.
std::optional<BmpImage> ParseBmp(const uint8_t* data, size_t size);
