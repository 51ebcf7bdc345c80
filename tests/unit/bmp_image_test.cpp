// The skin image reader takes well-formed images of every kind the platform draws directly and
// refuses anything else, without reading outside the file.
#include <gtest/gtest.h>

#include <random>

#include "support/bmp_builder.h"
#include "ui/bmp_image.h"

namespace {

// Hands over the whole vector, so each case only has to build its bytes; the truncation test calls
// ParseBmp itself to pass sizes shorter than the buffer.
std::optional<BmpImage> Parse(const std::vector<uint8_t>& bytes) { return ParseBmp(bytes.data(), bytes.size()); }

TEST(BmpImage, ReadsTheSizeAndRowsOfEachAcceptedKind) {
    // palette is the number of entries the parsed image must hold, zero for kinds drawn without
    // one.
    struct Case { BmpShape shape; size_t palette; };
    // Going by the row comments and the checks below, the braces give width, height, bits per
    // pixel, compression, info header size and palette count; omitted trailing fields take the
    // builder's defaults.
    const Case cases[] = {
        {{5, 3, 24}, 0},
        {{5, -3, 24}, 0},                       // top-down
        {{7, 2, 32}, 0},
        {{7, 2, 32, 3}, 0},                     // bit fields after a plain header
        {{7, 2, 16, 3, 108}, 0},                // bit fields inside a V4 header
        {{9, 4, 8, 0, 40, 256}, 256},
        {{9, 4, 8, 0, 40, 16}, 16},             // short palette
        {{9, 4, 4, 0, 124, 16}, 16},            // V5 header
        {{33, 2, 1, 0, 40, 2}, 2},
    };
    for (const Case& c : cases) {
        // Several rows share a bit count, so the trace names both bit count and header size to
        // tell a failing row apart.
        SCOPED_TRACE(testing::Message() << c.shape.bitCount << " bits, header " << c.shape.infoBytes);
        const std::vector<uint8_t> file = MakeBmp(c.shape);
        std::optional<BmpImage> image = Parse(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.shape.width);
        EXPECT_EQ(image->height, c.shape.height);
        // The short-palette row expects 16 entries, the count the file declares, not the 256 an
        // 8-bit image can address.
        EXPECT_EQ(image->palette.size(), c.palette);
        // bitFields must be set exactly when compression is 3, whether the masks follow a 40-byte
        // header or sit inside a 108-byte one.
        EXPECT_EQ(image->bitFields, c.shape.compression == 3);
        // The parsed pixel range must run from pixelOffset to the last byte of the built file.
        EXPECT_EQ(image->pixelOffset + image->pixelBytes, file.size());
    }
}

TEST(BmpImage, StrideIsPaddedToFourBytes) {
    std::optional<BmpImage> image = Parse(MakeBmp({5, 1, 24}));
    ASSERT_TRUE(image);
    // 5 pixels of 24 bits is 120 bits, or 15 bytes, and the next multiple of four is 16.
    EXPECT_EQ(image->Stride(), 16u);  // 15 bytes of pixels, padded
}

TEST(BmpImage, RefusesDamagedOrUnsupportedFiles) {
    const std::vector<uint8_t> good = MakeBmp({4, 3, 24});
    // at is a byte offset in the file, following the BMP layout: 0 signature, 10 pixel offset, 14
    // info header size, 18 width, 22 height, 26 planes, 28 bit count, 30 compression; PutLe writes
    // value there little-endian over bytes bytes.
    struct Damage { const char* what; size_t at; uint32_t value; int bytes; };
    const Damage damages[] = {
        {"not BM", 0, 'X', 1},
        {"unknown header size", 14, 64, 4},
        {"core header", 14, 12, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFF, 4},
        {"huge width", 18, 100000, 4},
        {"zero height", 22, 0, 4},
        {"most negative height", 22, 0x80000000, 4},
        {"huge height", 22, 100000, 4},
        {"two planes", 26, 2, 2},
        {"odd bit count", 28, 7, 2},
        {"RLE", 30, 1, 4},
        {"JPEG inside", 30, 4, 4},
        {"bit fields on 24 bits", 30, 3, 4},
        {"pixels past the end", 10, 60, 4},
        {"offset inside the header", 10, 20, 4},
        {"offset far past the end", 10, 0xFFFFFFF0, 4},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> file = good;
        // Each case starts from a fresh copy of the good file, so exactly one field is wrong when
        // the parser sees it.
        PutLe(file, d.at, d.value, d.bytes);
        EXPECT_FALSE(Parse(file)) << d.what;
    }
}

TEST(BmpImage, RefusesPalettesThatDoNotFit) {
    std::vector<uint8_t> tooMany = MakeBmp({4, 2, 8, 0, 40, 16});
    // Offset 46 is the colours-used field of a 40-byte header (14 + 32); 257 is one more entry
    // than 8 bits can index.
    PutLe(tooMany, 46, 257, 4);
    EXPECT_FALSE(Parse(tooMany));

    std::vector<uint8_t> cut = MakeBmp({4, 2, 8, 0, 40, 256});
    // 256 entries of four bytes need 1024 bytes after the headers; only 100 are kept.
    cut.resize(14 + 40 + 100);
    EXPECT_FALSE(Parse(cut));

    std::vector<uint8_t> noMasks = MakeBmp({4, 2, 32, 3});
    // The three masks sit at 54, 58 and 62, straight after the 40-byte header that starts at 14;
    // all three are zeroed.
    PutLe(noMasks, 54, 0, 4); PutLe(noMasks, 58, 0, 4); PutLe(noMasks, 62, 0, 4);
    EXPECT_FALSE(Parse(noMasks));
}

TEST(BmpImage, RefusesTruncatedFilesAndNothing) {
    const std::vector<uint8_t> good = MakeBmp({4, 3, 24});
    // Every prefix, from no bytes up to one byte short of the whole file, must be refused.
    for (size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(ParseBmp(good.data(), size)) << size;
    EXPECT_FALSE(ParseBmp(nullptr, 100));
}

// Random damage to every header byte: whatever is accepted must describe pixels inside the file.
TEST(BmpImage, AcceptedDamageStillStaysInsideTheFile) {
    // A fixed seed makes every run damage the same bytes, so a failure repeats.
    std::mt19937 random(20240611);
    const std::vector<std::vector<uint8_t>> seeds = {
        MakeBmp({6, 5, 24}), MakeBmp({6, 5, 8, 0, 40, 256}), MakeBmp({6, 5, 32, 3}), MakeBmp({6, -5, 4, 0, 124, 16})};
    for (const std::vector<uint8_t>& seed : seeds) {
        for (int round = 0; round < 3000; ++round) {
            std::vector<uint8_t> file = seed;
            const int flips = 1 + static_cast<int>(random() % 4);
            // Writes land only in the first 138 bytes, the 14-byte file header plus the largest
            // (124-byte) info header, and never past the file's end.
            for (int i = 0; i < flips; ++i) file[random() % std::min<size_t>(file.size(), 14 + 124)] = random() & 0xFF;
            // In about one round of four the file is also cut to a random shorter length.
            if (random() % 4 == 0) file.resize(random() % file.size());
            std::optional<BmpImage> image = Parse(file);
            if (!image) continue;
            // Refusal is always allowed; only what is accepted is checked, and it must stay in the
            // file and keep sane sizes.
            ASSERT_LE(image->pixelOffset + image->pixelBytes, file.size());
            ASSERT_GT(image->width, 0);
            ASSERT_NE(image->height, 0);
            ASSERT_LE(image->palette.size(), 256u);
        }
    }
}

}  // namespace
