// The light page picks a colour by reading its own pixel (x + 10, 360) on the screen, so the
// colour bar of the generated background must reach the screen unchanged through the shared
// background paint.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/test_window_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_image_win32.h"

namespace {

HBITMAP g_page = nullptr;
LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return PaintSkinBackground(hwnd, g_page);
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST(LightPageSkin, TheColourRowReachesTheScreenExactly) {
    g_page = LoadSkinImage(std::wstring(VELMORA_SKIN_DIR) + L"color/colordlgbg.bmp");
    ASSERT_NE(g_page, nullptr) << "the skin is drawn by the build into the product folder";
    const SIZE size = BitmapSize(g_page);
    ASSERT_EQ(size.cx, 1091);
    ASSERT_EQ(size.cy, 625);

    WNDCLASSW wc{};
    wc.lpfnWndProc = PageProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VelmoraLightPageSkinTest";
    RegisterClassW(&wc);
    HWND page = CreateWindowExW(0, wc.lpszClassName, L"light", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy,
                                nullptr, nullptr, wc.hInstance, nullptr);
    UpdateWindow(page);
    PumpMessages();

    HDC screen = GetDC(page);
    HDC file = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(file, g_page);
    int differing = 0;
    // Slider x 0..428 (its x limit) is read at page x 10..438.
    for (int x = 10; x <= 438; ++x)
        if (GetPixel(screen, x, 360) != GetPixel(file, x, 360)) ++differing;
    const COLORREF first = GetPixel(screen, 10, 360), last = GetPixel(screen, 438, 360);
    SelectObject(file, old);
    DeleteDC(file);
    ReleaseDC(page, screen);
    DestroyWindow(page);
    DeleteObject(g_page);

    EXPECT_EQ(differing, 0);
    EXPECT_EQ(GetRValue(first), 255);        // the bar starts in red
    EXPECT_LT(GetGValue(first), 32);
    EXPECT_EQ(GetBValue(first), 0);
    EXPECT_EQ(last, RGB(255, 255, 255));     // and, past its end, reads white
}

}  // namespace
