#pragma once
// Loading skin images from the program's folder. An image is the BMP of its name or, when there is
// none, the PNG in its place. A file that is missing, unreadable or not a well-formed image gives a
// null image; nothing is reported.
#include <windows.h>

#include <string>

// The folder skin paths are resolved against, ending in a backslash: the program sets its own
// folder once at start, before any image is loaded. Until then (and in tests that build their
// skin in a temporary working folder) paths are taken as they are, against the working folder.
void SetSkinFolder(const std::wstring& folder);

// The image at `relativePath` (e.g. L"UI1\\index\\backgroud.bmp") under the skin folder, as drawn
// at the display scale in use (UI1_150\… at 150%), as a device-independent bitmap at its own
// size, or null. The caller owns the bitmap.
HBITMAP LoadSkinImage(const std::wstring& relativePath);

// Pixel size of a bitmap (as drawn now: see SkinImageNow); 0 × 0 for null.
SIZE BitmapSize(HBITMAP image);

// Lets a skin image go: the bitmap and what was drawn in its place.
void ReleaseSkinImage(HBITMAP image);

// A change of display scale leaves the images already handed out with their owners; each is read
// again at the new scale and drawn in their place. The few places that draw a skin image ask for
// it here: the image itself, or the one read at the scale now in use.
HBITMAP SkinImageNow(HBITMAP image);
// Reads every skin image handed out and not let go again at the display scale now in use.
void RedrawSkinImagesAtCurrentScale();
