/*
 * Checks a BMP file's bytes and records their layout without decoding any pixels. ParseBmp reads
 * the little-endian file and info headers, then refuses sizes, bit counts and compressions it does
 * not handle. It reads the bit-field masks and the palette when present, and confirms that all
 * pixel rows fit inside the buffer. Any failed check returns nullopt.
 */
#include "ui/bmp_image.h"

#include <cstdlib>

namespace {

// The file header is 14 bytes and holds the pixel data offset at byte 10. The info header follows
// it.
constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;

// Little-endian: the first byte is the lowest.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool KnownInfoHeader(uint32_t bytes) {
    // BITMAPINFOHEADER and its later extensions (with masks, V4, V5). The old 12-byte core
    // header is not used by anything that makes skins today.
    return bytes == 40 || bytes == 52 || bytes == 56 || bytes == 108 || bytes == 124;
}

bool KnownBitCount(uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

std::optional<BmpImage> ParseBmp(const uint8_t* data, size_t size) {
    // The buffer must hold at least the file header plus the 40-byte info header, 54 bytes in all,
    // before any field is read.
    if (data == nullptr || size < kFileHeaderBytes + 40 || size > bmp::kMaxFileBytes) return std::nullopt;
    if (data[0] != 'B' || data[1] != 'M') return std::nullopt;
    const uint32_t pixelOffset = Le32(data + 10);
    const uint8_t* info = data + kFileHeaderBytes;
    const uint32_t infoBytes = Le32(info);
    // The declared info header must lie inside the buffer, so reads within it stay in bounds.
    if (!KnownInfoHeader(infoBytes) || kFileHeaderBytes + infoBytes > size) return std::nullopt;

    BmpImage image;
    image.width = static_cast<int32_t>(Le32(info + 4));
    image.height = static_cast<int32_t>(Le32(info + 8));
    const uint16_t planes = Le16(info + 12);
    image.bitCount = Le16(info + 14);
    const uint32_t compression = Le32(info + 16);
    const uint32_t coloursUsed = Le32(info + 32);

    if (image.width <= 0 || image.width > bmp::kMaxSide) return std::nullopt;
    // A negative height means the rows are stored top-down, so both signs are accepted up to
    // kMaxSide. A zero height is refused.
    if (image.height == 0 || image.height < -bmp::kMaxSide || image.height > bmp::kMaxSide) return std::nullopt;
    if (planes != 1 || !KnownBitCount(image.bitCount)) return std::nullopt;

    size_t tableAt = kFileHeaderBytes + infoBytes;
    if (compression == kCompressionBitFields) {
        if (image.bitCount != 16 && image.bitCount != 32) return std::nullopt;
        // A plain info header keeps the masks right after it; the longer headers hold them inside.
        const uint8_t* masks = info + 40;
        // With the 40-byte header, the three 4-byte masks follow the header, so anything after
        // them starts 12 bytes later. Longer headers hold the masks at offset 40, inside bounds
        // that were already checked.
        if (infoBytes == 40) {
            if (tableAt + 12 > size) return std::nullopt;
            tableAt += 12;
        }
        image.bitFields = true;
        for (int i = 0; i < 3; ++i) image.masks[i] = Le32(masks + 4 * i);
        if (image.masks[0] == 0 && image.masks[1] == 0 && image.masks[2] == 0) return std::nullopt;
    } else if (compression != kCompressionNone) {
        return std::nullopt;
    }

    if (image.bitCount <= 8) {
        // For example, a 4-bit image allows at most 16 entries. A coloursUsed of 0 means all of
        // them.
        const uint32_t most = 1u << image.bitCount;
        const uint32_t entries = coloursUsed == 0 ? most : coloursUsed;
        if (entries > most) return std::nullopt;
        if (tableAt + static_cast<size_t>(entries) * 4 > size) return std::nullopt;
        image.palette.reserve(entries);
        // Each entry's fourth byte is masked off, keeping only its lower three bytes.
        for (uint32_t i = 0; i < entries; ++i) image.palette.push_back(Le32(data + tableAt + 4 * i) & 0xFFFFFF);
    }

    // Rows are counted from |height|, so top-down and bottom-up images need the same number of
    // bytes.
    const size_t rows = static_cast<size_t>(std::abs(static_cast<long long>(image.height)));
    image.pixelBytes = image.Stride() * rows;
    image.pixelOffset = pixelOffset;
    if (pixelOffset < kFileHeaderBytes + infoBytes || pixelOffset > size) return std::nullopt;
    // The check subtracts rather than adds, so it cannot overflow. The line before ensures
    // pixelOffset is at most size.
    if (image.pixelBytes > size - pixelOffset) return std::nullopt;
    return image;
}
