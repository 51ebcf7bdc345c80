#pragma once
// A .png skin file decoded by the system's imaging component into the bitmap a 24-bit BMP of the
// same picture gives: a bottom-up 24-bit DIB section of the image's own size.
#include <windows.h>

#include <cstdint>
#include <vector>

// Null when the bytes are no PNG, claim a size no skin image may have, or do not decode. UI thread
// only: the imaging component is bound to that thread at the first call.
HBITMAP DecodePngImage(const std::vector<uint8_t>& bytes);
