#pragma once
// The skin images of one window family, loaded once and released together when their owner goes.
// Buttons and paints only borrow them.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/skin_button_win32.h"

class SkinImageSet {
public:
    SkinImageSet() = default;
    ~SkinImageSet();
    SkinImageSet(const SkinImageSet&) = delete;
    SkinImageSet& operator=(const SkinImageSet&) = delete;

    // The image at a skin path, kept by the set; null when it does not load.
    HBITMAP Load(const std::wstring& relativePath);
    // "UI1\<folder>\<stem>0.bmp" and "…1.bmp", kept by the set.
    SkinImagePair LoadPair(const std::wstring& folder, const std::wstring& stem);
    // Lets one image go before the set does (a background replaced on a language switch); the
    // handle is nulled.
    void Release(HBITMAP& image);

private:
    std::vector<HBITMAP> images_;
};
