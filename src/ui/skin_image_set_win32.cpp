/*
 * Keeps every handle that loaded so the destructor frees all still held. Release drops the handle
 * from the list before freeing it, so it is never freed twice.
 */
#include "ui/skin_image_set_win32.h"

#include <algorithm>

#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

SkinImageSet::~SkinImageSet() {
    for (HBITMAP image : images_) ReleaseSkinImage(image);
}

HBITMAP SkinImageSet::Load(const std::wstring& relativePath) {
    HBITMAP image = LoadSkinImage(relativePath);
    if (image) images_.push_back(image);
    return image;
}

SkinImagePair SkinImageSet::LoadPair(const std::wstring& folder, const std::wstring& stem) {
    return {Load(skin::SkinStatePath(folder, stem, 0)), Load(skin::SkinStatePath(folder, stem, 1))};
}

void SkinImageSet::Release(HBITMAP& image) {
    if (!image) return;
    // Removes every copy of the handle from the list.
    images_.erase(std::remove(images_.begin(), images_.end(), image), images_.end());
    ReleaseSkinImage(image);
    image = nullptr;
}
