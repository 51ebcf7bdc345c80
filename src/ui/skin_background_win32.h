#pragma once
// The background of every skinned window: one image stretched over the whole window with
// halftone smoothing. Windows answer the erase request themselves (TRUE, erasing nothing), so the
// background is only ever drawn by this paint and never flickers through a blank fill.
#include <windows.h>

// Stretches `image` (source rectangle 0, 0, sourceSize) onto `target` over `destination`.
// A null image draws nothing.
void StretchSkinImage(HDC target, HBITMAP image, SIZE sourceSize, const RECT& destination);

// The whole paint message of a skinned window: stretch `image` (its own pixel size) over the
// window. Returns what a dialog procedure answers (TRUE).
INT_PTR PaintSkinBackground(HWND window, HBITMAP image);

// The same with an explicit source size (the main dialog stretches every background from the
// main background's size).
INT_PTR PaintSkinBackground(HWND window, HBITMAP image, SIZE sourceSize);
