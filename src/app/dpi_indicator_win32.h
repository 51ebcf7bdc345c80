#pragma once
// The DPI indicator's window: top-most, layered and click-through, never activated and never
// focused, at the bottom centre of the work area of the monitor under the pointer. It composes
// the skin's parts as dpi_indicator::Layout places them and fades as dpi_indicator::Fade says.
// While hidden it holds no timer and no picture; its window is made on the first show.
#include <windows.h>

#include <optional>
#include <string>

#include "app/dpi_indicator.h"
#include "ui/gdi_scope_win32.h"

class DpiIndicatorWindow {
public:
    DpiIndicatorWindow() = default;
    ~DpiIndicatorWindow();
    DpiIndicatorWindow(const DpiIndicatorWindow&) = delete;
    DpiIndicatorWindow& operator=(const DpiIndicatorWindow&) = delete;

    // Shows `content` afresh in the images of `language`, also while it shows (the time starts
    // again). Nothing shows when the skin's plate cannot be read.
    void Show(const dpi_indicator::Content& content, int language);
    HWND Window() const { return window_; }
    bool Shown() const { return window_ && IsWindowVisible(window_); }

    static constexpr int kMarginAboveWorkAreaEdge = 48;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnTimer();
    // Hands the composed picture to the window at `alpha` (0..255 of the whole).
    void Present(int alpha);
    void Hide();
    bool Compose(const dpi_indicator::Content& content, int language);

    HWND window_ = nullptr;
    dpi_indicator::Fade fade_;
    // The composed picture, premultiplied, held only while shown.
    gdi::Owned<HBITMAP> picture_;
    SIZE size_{};
    POINT at_{};
};
