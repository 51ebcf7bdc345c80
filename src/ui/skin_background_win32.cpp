/*
 * Draws a skin image into a target DC through a temporary memory DC. At the image's own size it is
 * a plain copy, otherwise a halftone stretch. PaintSkinBackground wraps this in the paint scope
 * with a destination sized from the window rectangle.
 */
#include "ui/skin_background_win32.h"

#include "ui/gdi_scope_win32.h"
#include "ui/skin_image_win32.h"

void StretchSkinImage(HDC target, HBITMAP image, SIZE sourceSize, const RECT& destination) {
    gdi::MemoryDc memory(target);
    if (!memory) return;
    if (image) {
        // SkinImageNow may select the copy read at the current display scale in place of `image`.
        gdi::Selection chosen(memory.get(), SkinImageNow(image));
        const int width = destination.right - destination.left, height = destination.bottom - destination.top;
        if (width == sourceSize.cx && height == sourceSize.cy) {
            // At its own size the image is copied as it is: a halftone pass would give the same
            // pixels, at a cost.
            BitBlt(target, destination.left, destination.top, width, height, memory.get(), 0, 0, SRCCOPY);
            return;
        }
        SetBkMode(target, TRANSPARENT);
        SetStretchBltMode(target, HALFTONE);
        // In halftone mode the brush origin must be set again after SetStretchBltMode, or the
        // dither pattern is misaligned.
        SetBrushOrgEx(target, 0, 0, nullptr);
        StretchBlt(target, destination.left, destination.top, destination.right - destination.left,
                   destination.bottom - destination.top, memory.get(), 0, 0, sourceSize.cx, sourceSize.cy,
                   SRCCOPY);
    }
}

INT_PTR PaintSkinBackground(HWND window, HBITMAP image) {
    return PaintSkinBackground(window, image, BitmapSize(image));
}

INT_PTR PaintSkinBackground(HWND window, HBITMAP image, SIZE sourceSize) {
    gdi::PaintScope paint(window);
    RECT whole{};
    GetWindowRect(window, &whole);
    // Origin-based size of the whole window: a window 300 by 200 gives destination 0, 0, 300, 200.
    RECT destination{0, 0, whole.right - whole.left, whole.bottom - whole.top};
    StretchSkinImage(paint.dc(), image, sourceSize, destination);
    return TRUE;
}
