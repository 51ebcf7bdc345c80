// The first look at a PNG skin file: its size comes from the header chunk, and a file that is no
// PNG, or claims a size no skin image may have, is refused before anything is decoded.
#include <gtest/gtest.h>

#include <vector>

#include "ui/bmp_image.h"
#include "ui/png_header.h"

namespace {

// The start of a PNG file: signature, then a header chunk for width × height, 8-bit RGB.
std::vector<uint8_t> PngStart(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
    bytes.insert(bytes.end(), {8, 2, 0, 0, 0});  // depth, colour type, compression, filter, interlace
    bytes.insert(bytes.end(), {0, 0, 0, 0});     // the chunk's check value, which the decoder checks
    return bytes;
}

std::optional<PngSize> Read(const std::vector<uint8_t>& bytes) { return ReadPngHeader(bytes.data(), bytes.size()); }

TEST(PngHeader, GivesTheSizeOfAnImageASkinMayHave) {
    const uint32_t most = bmp::kMaxSide;
    struct Case { uint32_t width, height; };
    for (const Case c : {Case{30, 12}, Case{2400, 1456}, Case{most, 1}, Case{1, most}}) {
        const std::optional<PngSize> size = Read(PngStart(c.width, c.height));
        ASSERT_TRUE(size) << c.width << " x " << c.height;
        EXPECT_EQ(size->width, static_cast<int32_t>(c.width));
        EXPECT_EQ(size->height, static_cast<int32_t>(c.height));
    }
}

TEST(PngHeader, RefusesWhatIsNoPngOrTooLarge) {
    const uint32_t most = bmp::kMaxSide;
    // The widest rows that fit the byte limit, one row more than fits.
    const uint32_t rowsThatFit = static_cast<uint32_t>(bmp::kMaxFileBytes / (most * 3));
    struct Case { const char* what; std::vector<uint8_t> bytes; };
    std::vector<Case> cases = {
        {"zero width", PngStart(0, 12)},
        {"zero height", PngStart(30, 0)},
        {"too wide", PngStart(most + 1, 12)},
        {"too high", PngStart(30, most + 1)},
        {"a side beyond 31 bits", PngStart(0x80000000u, 12)},
        {"more pixels than a skin file may hold", PngStart(most, rowsThatFit + 1)},
        {"cut inside the header", PngStart(30, 12)},
        {"a BMP", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty", {}},
    };
    cases[6].bytes.resize(20);
    std::vector<uint8_t> signature = PngStart(30, 12);
    signature[1] = 'J';
    cases.push_back({"another signature", signature});
    std::vector<uint8_t> firstChunk = PngStart(30, 12);
    firstChunk[12] = 'X';
    cases.push_back({"first chunk not the header", firstChunk});
    std::vector<uint8_t> length = PngStart(30, 12);
    length[11] = 14;
    cases.push_back({"header of another length", length});

    for (const Case& c : cases) EXPECT_FALSE(Read(c.bytes)) << c.what;
    EXPECT_TRUE(Read(PngStart(most, rowsThatFit)));
    EXPECT_FALSE(ReadPngHeader(nullptr, 40));
}

}  // namespace
