// A window with the skinned toolkit in every state, kept as a screenshot for a person to look at:
// bitmap buttons in each text style, image and plain look, hovered and not, English and Chinese
// captions, and an image slider. Saved as build/win/screenshots/ui_toolkit.bmp.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_window_win32.h"
#include "ui/caption_style.h"
#include "ui/ht_button_win32.h"
#include "ui/image_slider_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

// A vertical gradient from `top` to `bottom` with a one-pixel border; the caller owns it.
HBITMAP GradientBitmap(int width, int height, COLORREF top, COLORREF bottom, COLORREF border) {
    HBITMAP bitmap = SolidBitmap(width, height, top);
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    // Pixels are written through bmBits one 32-bit word each, row after row with no padding. This
    // needs SolidBitmap to give a 32-bit DIB section.
    auto* pixels = static_cast<uint32_t*>(info.bmBits);
    // DIB memory keeps blue in the low byte, the reverse of COLORREF.
    auto bgra = [](COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    for (int y = 0; y < height; ++y) {
        // t runs from 0 on the top row to 1 on the bottom. A one-row bitmap uses 0 rather than
        // dividing by zero.
        const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0;
        // The blend is truncated to a byte. For example, red 52 → 30 on row 13 of 26 gives t 0.52
        // and 52 − 11.44 = 40.56, which becomes 40.
        const COLORREF row = RGB(GetRValue(top) + (GetRValue(bottom) - GetRValue(top)) * t,
                                 GetGValue(top) + (GetGValue(bottom) - GetGValue(top)) * t,
                                 GetBValue(top) + (GetBValue(bottom) - GetBValue(top)) * t);
        for (int x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            pixels[y * width + x] = bgra(edge ? border : row);
        }
    }
    return bitmap;
}

// The previous object is reselected before DeleteDC, so the bitmap is not left selected into a DC.
COLORREF PixelOf(HBITMAP image, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, image);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

TEST(UiToolkitScreenshot, EveryButtonStateAndTheSliderInOneWindow) {
    const UiFontSet fonts;
    constexpr int kColumns = 4, kWidth = 190, kHeight = 26, kLeft = 12, kTop = 12, kGap = 8;
    // 816 × 388: four columns of 198, nine rows of 34, and room below for the slider.
    TestWindow window(kLeft * 2 + kColumns * (kWidth + kGap), 12 + 9 * (kHeight + 8) + 70, L"velmora toolkit");

    std::vector<HBITMAP> images;
    const HBITMAP normal = GradientBitmap(kWidth, kHeight, RGB(52, 58, 72), RGB(30, 34, 44), RGB(70, 78, 96));
    const HBITMAP hover = GradientBitmap(kWidth, kHeight, RGB(150, 236, 250), RGB(34, 211, 238), RGB(200, 250, 255));
    images.push_back(normal);
    images.push_back(hover);

    std::vector<std::unique_ptr<CHTButton>> buttons;
    for (int style = 0; style < caption_style::kStyleCount; ++style) {
        for (int column = 0; column < kColumns; ++column) {
            // Columns 0 and 1 use the image look, columns 2 and 3 the plain look; the odd columns
            // are hovered.
            const bool imageLook = column < 2;
            const bool hovered = column % 2 == 1;
            // For example, style 3 in column 2 gets id 2032.
            const int id = 2000 + style * 10 + column;
            HWND control = window.AddButton(id, kLeft + column * (kWidth + kGap), kTop + style * (kHeight + 8), kWidth, kHeight);
            auto button = std::make_unique<CHTButton>();
            ASSERT_TRUE(button->Attach(control));
            if (imageLook) {
                ASSERT_TRUE(button->SetImage(normal));
                button->HoverImage = hover;
            }
            const std::wstring caption = hovered ? L"样式 " + std::to_wstring(style) + L" 确认"
                                                 : L"Style " + std::to_wstring(style) + L" Confirm";
            button->SetCaption(caption.c_str(), style, fonts.Caption20);
            // The pointer is over it until a leave is processed; this test pumps no messages.
            if (hovered) SendMessageW(control, WM_MOUSEMOVE, 0, Point(5, 5));
            buttons.push_back(std::move(button));
        }
    }

    ImageSlider::Options slider;
    slider.id = 3033;
    // The slider top is 12 + 9 × 34 + 20 = 338.
    slider.place = Placement{kLeft, kTop + 9 * (kHeight + 8) + 20, 260, 16};
    slider.images.track = GradientBitmap(260, 16, RGB(40, 44, 56), RGB(40, 44, 56), RGB(70, 78, 96));
    slider.images.fill = GradientBitmap(260, 16, RGB(34, 211, 238), RGB(139, 92, 246), RGB(34, 211, 238));
    slider.images.thumb = GradientBitmap(16, 16, RGB(255, 255, 255), RGB(210, 215, 225), RGB(120, 130, 150));
    // Every bitmap is gathered here so it can be deleted once nothing uses it.
    images.insert(images.end(), {slider.images.track, slider.images.fill, slider.images.thumb});
    slider.minimum = 1;
    slider.maximum = 255;
    slider.value = 160;
    slider.xLimit = 429;
    std::unique_ptr<ImageSlider> bar = ImageSlider::Create(window.hwnd, GetModuleHandleW(nullptr), slider);
    ASSERT_TRUE(bar);

    const ClientPixels shot = ReadClient(window.hwnd);
    EXPECT_TRUE(shot.Contains(RGB(255, 255, 255)));                 // white captions
    EXPECT_TRUE(shot.Contains(caption_style::kDarkGrey));           // dark grey captions
    // Column 1's pixel (213, 13) is the hover image's (3, 1).
    EXPECT_EQ(shot.At(kLeft + kWidth + kGap + 3, kTop + 1), PixelOf(hover, 3, 1));  // hover image
    // y 346 is the slider's row 8. With value 160 of 1 to 255, its left end is filled.
    EXPECT_EQ(shot.At(kLeft + 3, kTop + 9 * (kHeight + 8) + 28), PixelOf(slider.images.fill, 3, 8));  // slider fill
    EXPECT_EQ(shot.At(kLeft + 2 * (kWidth + kGap) + 4, kTop + 3), RGB(255, 255, 255));  // plain look
    const std::wstring path = std::wstring(VELMORA_SCREENSHOT_DIR) + L"/ui_toolkit.bmp";
    EXPECT_TRUE(SaveClientBmp(path, shot));

    // The slider and buttons are destroyed before the bitmaps they draw are deleted.
    bar.reset();
    buttons.clear();
    for (HBITMAP b : images) DeleteObject(b);
}

}  // namespace
