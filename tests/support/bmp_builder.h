#pragma once
// Builds BMP files in memory for tests: well-formed ones of each accepted kind, to be damaged on
// purpose by the tests that check the reader.
#include <cstdint>
#include <vector>

struct BmpShape {
    int32_t width = 4;
    int32_t height = 3;        // negative: top-down rows
    uint16_t bitCount = 24;
    uint32_t compression = 0;  // 0 plain, 3 bit fields
    uint32_t infoBytes = 40;
    uint32_t paletteEntries = 0;  // written after the header (and masks), for 1/4/8-bit images
    uint32_t fill = 0x000000;     // 0x00RRGGBB every pixel gets (24/32 bits; palette index 0 otherwise)
};

inline void PutLe(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline std::vector<uint8_t> MakeBmp(const BmpShape& s) {
    const bool fields = s.compression == 3;
    const size_t masks = fields && s.infoBytes == 40 ? 12 : 0;
    const size_t table = s.paletteEntries * 4;
    const size_t headers = 14 + s.infoBytes + masks + table;
    const size_t stride = ((static_cast<size_t>(s.width) * s.bitCount + 31) / 32) * 4;
    const size_t rows = static_cast<size_t>(s.height < 0 ? -s.height : s.height);
    std::vector<uint8_t> out(headers + stride * rows, 0);
    out[0] = 'B';
    out[1] = 'M';
    PutLe(out, 2, static_cast<uint32_t>(out.size()), 4);
    PutLe(out, 10, static_cast<uint32_t>(headers), 4);
    PutLe(out, 14, s.infoBytes, 4);
    PutLe(out, 18, static_cast<uint32_t>(s.width), 4);
    PutLe(out, 22, static_cast<uint32_t>(s.height), 4);
    PutLe(out, 26, 1, 2);
    PutLe(out, 28, s.bitCount, 2);
    PutLe(out, 30, s.compression, 4);
    PutLe(out, 34, static_cast<uint32_t>(stride * rows), 4);
    PutLe(out, 46, s.paletteEntries, 4);
    if (fields) {
        const size_t at = 14 + 40;
        if (s.bitCount == 16) {
            PutLe(out, at, 0xF800, 4); PutLe(out, at + 4, 0x07E0, 4); PutLe(out, at + 8, 0x001F, 4);
        } else {
            PutLe(out, at, 0xFF0000, 4); PutLe(out, at + 4, 0x00FF00, 4); PutLe(out, at + 8, 0x0000FF, 4);
        }
    }
    for (uint32_t i = 0; i < s.paletteEntries; ++i) PutLe(out, 14 + s.infoBytes + masks + 4 * i, i == 0 ? s.fill : 0, 4);
    if (s.bitCount == 24 || s.bitCount == 32) {
        const int bytes = s.bitCount / 8;
        for (size_t y = 0; y < rows; ++y)
            for (int32_t x = 0; x < s.width; ++x) PutLe(out, headers + y * stride + x * bytes, s.fill, 3);
    }
    return out;
}
