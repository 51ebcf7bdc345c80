#pragma once
// Loading skin images from the program's folder. A file that is missing, unreadable or not a
// well-formed BMP gives a null image; nothing is reported.
#include <windows.h>

#include <string>

// The folder skin paths are resolved against, ending in a backslash: the program sets its own
// folder once at start, before any image is loaded. Until then (and in tests that build their
// skin in a temporary working folder) paths are taken as they are, against the working folder.
void SetSkinFolder(const std::wstring& folder);

// The image at `relativePath` (e.g. L"UI1\\index\\backgroud.bmp") under the skin folder as a
// device-independent bitmap at its own size, or null. The caller owns the bitmap.
HBITMAP LoadSkinImage(const std::wstring& relativePath);

// Pixel size of a bitmap; 0 × 0 for null.
SIZE BitmapSize(HBITMAP image);
