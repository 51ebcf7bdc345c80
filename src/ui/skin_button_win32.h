#pragma once
// The usual way a window skins one of its buttons: load the pair "<stem>0.bmp" (normal) and
// "<stem>1.bmp" (hover or selected) from a skin folder, then give the button its normal image and,
// only when it loaded, its hover image. The window keeps the images for the run.
#include <windows.h>

#include <string>

#include "ui/ht_button_win32.h"
#include "ui/placement.h"

struct SkinImagePair {
    HBITMAP normal = nullptr;
    HBITMAP hover = nullptr;
};

// "UI1\<folder>\<stem>0.bmp" and "…1.bmp"; either may be null.
SkinImagePair LoadSkinPair(const std::wstring& folder, const std::wstring& stem);

// SetImage(normal), then HoverImage = hover when there is one. False when the normal image is
// missing (the button then keeps its plain look).
bool ApplySkinPair(CHTButton& button, const SkinImagePair& pair);

// The whole set-up of a template's push button: attach `button` to control `id` of `dialog`, give
// it `pair`, then move it to `place`, which may differ from the image size. False when the control
// is missing.
bool MakeSkinButton(CHTButton& button, HWND dialog, int id, const SkinImagePair& pair, const Placement& place);
