// Any bytes as a skin image: the reader refuses what it cannot vouch for, and an image it accepts
// lies wholly inside the file, with the sizes and tables the Win32 loader copies from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/bmp_image.h"
#include "fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A buffer of exactly the file's size, so a read one byte past the end is a finding.
    const std::vector<uint8_t> file(data, data + size);
    const std::optional<BmpImage> image = ParseBmp(file.data(), file.size());
    if (!image) return 0;

    const int64_t rows = image->height < 0 ? -static_cast<int64_t>(image->height) : image->height;
    REQUIRE(image->width >= 1 && image->width <= bmp::kMaxSide);
    REQUIRE(rows >= 1 && rows <= bmp::kMaxSide);
    const uint16_t bits = image->bitCount;
    REQUIRE(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
    REQUIRE(image->Stride() % 4 == 0 && image->Stride() * 8 >= static_cast<size_t>(image->width) * bits);
    REQUIRE(image->pixelBytes == image->Stride() * static_cast<size_t>(rows));
    REQUIRE(image->pixelOffset >= 14 + 40 && image->pixelOffset <= file.size());
    REQUIRE(image->pixelBytes <= file.size() - image->pixelOffset);
    if (bits <= 8) {
        REQUIRE(!image->palette.empty() && image->palette.size() <= (size_t{1} << bits));
        for (uint32_t entry : image->palette) REQUIRE(entry <= 0xFFFFFF);
    } else {
        REQUIRE(image->palette.empty());
    }
    if (image->bitFields) {
        REQUIRE(bits == 16 || bits == 32);
        REQUIRE(image->masks[0] != 0 || image->masks[1] != 0 || image->masks[2] != 0);
    }

    // Every pixel byte the loader copies into its bitmap is read here, so ASan sees the whole range.
    unsigned sum = 0;
    for (size_t i = 0; i < image->pixelBytes; ++i) sum += file[image->pixelOffset + i];
    volatile unsigned keep = sum;
    (void)keep;
    return 0;
}
