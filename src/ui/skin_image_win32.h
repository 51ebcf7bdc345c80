#pragma once
// Loading skin images from the working folder. A file that is missing, unreadable or not a
// well-formed BMP gives a null image; nothing is reported.
#include <windows.h>

#include <string>

// The image at `relativePath` (e.g. L"UI1\\index\\backgroud.bmp") as a device-independent bitmap
// at its own size, or null. The caller owns the bitmap.
HBITMAP LoadSkinImage(const std::wstring& relativePath);

// Pixel size of a bitmap; 0 × 0 for null.
SIZE BitmapSize(HBITMAP image);
