#pragma once
// Builds PNG files in memory for tests: any of the common kinds, each pixel's colour from a
// function, the image data stored uncompressed (a PNG decoder must read that as any other), and
// every check value right, so that a test damages exactly what it means to.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

enum class PngKind { Rgb, Rgba, Grey, Palette, Rgb16 };

// 0x00RRGGBB of the pixel at x, y (grey takes the red part).
using PngColour = std::function<uint32_t(uint32_t x, uint32_t y)>;

namespace png_builder {

inline uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBe32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBe32(out, Crc32(out.data() + typeAt, 4 + data.size()));
}

// A zlib stream of stored (uncompressed) blocks.
inline std::vector<uint8_t> Stored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(~n));
        out.push_back(static_cast<uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBe32(out, b << 16 | a);
    return out;
}

}  // namespace png_builder

inline std::vector<uint8_t> MakePng(uint32_t width, uint32_t height, PngKind kind, const PngColour& colour) {
    using namespace png_builder;
    const uint8_t colourType = kind == PngKind::Grey ? 0 : kind == PngKind::Palette ? 3 : kind == PngKind::Rgba ? 6 : 2;
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, width);
    PutBe32(header, height);
    header.insert(header.end(), {static_cast<uint8_t>(kind == PngKind::Rgb16 ? 16 : 8), colourType, 0, 0, 0});
    Chunk(out, "IHDR", header);

    std::map<uint32_t, uint8_t> index;  // palette entry of each colour, in order of first use
    std::vector<uint8_t> raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            const uint8_t r = static_cast<uint8_t>(c >> 16), g = static_cast<uint8_t>(c >> 8), b = static_cast<uint8_t>(c);
            switch (kind) {
                case PngKind::Rgb: raw.insert(raw.end(), {r, g, b}); break;
                case PngKind::Rgba: raw.insert(raw.end(), {r, g, b, 0x80}); break;
                case PngKind::Grey: raw.push_back(r); break;
                case PngKind::Rgb16: raw.insert(raw.end(), {r, r, g, g, b, b}); break;
                case PngKind::Palette: {
                    const auto found = index.emplace(c, static_cast<uint8_t>(index.size())).first;
                    raw.push_back(found->second);
                    break;
                }
            }
        }
    }
    if (kind == PngKind::Palette) {
        std::vector<uint8_t> palette(3 * index.size());
        for (const auto& [c, i] : index) {
            palette[3 * i] = static_cast<uint8_t>(c >> 16);
            palette[3 * i + 1] = static_cast<uint8_t>(c >> 8);
            palette[3 * i + 2] = static_cast<uint8_t>(c);
        }
        Chunk(out, "PLTE", palette);
    }
    Chunk(out, "IDAT", Stored(raw));
    Chunk(out, "IEND", {});
    return out;
}

// Gives a built PNG's header another size (its check value made right again), the image data left
// as it is.
inline void SetPngSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
    std::vector<uint8_t> size;
    png_builder::PutBe32(size, width);
    png_builder::PutBe32(size, height);
    std::copy(size.begin(), size.end(), png.begin() + 16);
    std::vector<uint8_t> crc;
    png_builder::PutBe32(crc, png_builder::Crc32(png.data() + 12, 4 + 13));
    std::copy(crc.begin(), crc.end(), png.begin() + 12 + 4 + 13);
}
