/*
 * Loads on the first Get and marks read_ before loading, so a failed load is not retried until
 * Forget clears it.
 */
#include "ui/lazy_skin_image_win32.h"

#include "ui/skin_image_win32.h"

HBITMAP LazySkinImage::Get() {
    if (!read_) {
        read_ = true;
        if (std::optional<std::wstring> path = path_()) image_ = LoadSkinImage(*path);
    }
    return image_;
}

void LazySkinImage::Forget() {
    ReleaseSkinImage(image_);
    image_ = nullptr;
    read_ = false;
}
