#pragma once
// The first look at a .png skin file, before the system's decoder is asked: a PNG signature and the
// size its header gives. Skin files sit in a folder any user may write to and the program runs
// elevated, so a file that claims a size no skin has is refused here, as the BMP reader refuses it,
// before anything is decoded or allocated for it.
#include <cstddef>
#include <cstdint>
#include <optional>

struct PngSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The image's size, or nothing when `data` does not start as a PNG does (signature, then the header
// chunk) or the size lies outside what a skin image may have: each side at most bmp::kMaxSide and
// its pixels as 24-bit rows no more than a BMP file may hold (bmp::kMaxFileBytes).
std::optional<PngSize> ReadPngHeader(const uint8_t* data, size_t size);
