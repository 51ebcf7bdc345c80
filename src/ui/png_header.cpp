/*
 * Checks a PNG's signature and its IHDR chunk, reads both sides big-endian, and refuses any size
 * whose padded 24-bit rows exceed the BMP file limit.
 */
#include "ui/png_header.h"

#include "ui/bmp_image.h"

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kHeaderChunkBytes = 13;
// 8 + 8 + 13 = 29 bytes. Shorter input cannot hold the width and height, which are read at offsets
// 16 and 20.
constexpr size_t kHeaderEnd = 8 + 8 + kHeaderChunkBytes;  // signature, chunk length and type, header

uint32_t Be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

}  // namespace

std::optional<PngSize> ReadPngHeader(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kHeaderEnd || size > bmp::kMaxFileBytes) return std::nullopt;
    for (size_t i = 0; i < sizeof(kSignature); ++i) {
        if (data[i] != kSignature[i]) return std::nullopt;
    }
    const uint8_t* chunk = data + sizeof(kSignature);
    // The header chunk must be first and exactly 13 bytes long, so a chunk of any other length is
    // refused rather than read.
    if (Be32(chunk) != kHeaderChunkBytes || chunk[4] != 'I' || chunk[5] != 'H' || chunk[6] != 'D' || chunk[7] != 'R')
        return std::nullopt;
    const uint32_t width = Be32(chunk + 8);
    const uint32_t height = Be32(chunk + 12);
    const uint32_t most = static_cast<uint32_t>(bmp::kMaxSide);
    if (width == 0 || height == 0 || width > most || height > most) return std::nullopt;
    // Rows are padded to four bytes as in a BMP: width 5 gives 15 bytes, rounded up to 16. The
    // 64-bit type keeps the product with height from overflowing.
    const uint64_t stride = (static_cast<uint64_t>(width) * 3 + 3) / 4 * 4;
    if (stride * height > bmp::kMaxFileBytes) return std::nullopt;
    return PngSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}
