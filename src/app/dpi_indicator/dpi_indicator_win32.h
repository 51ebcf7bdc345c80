#pragma once
// The DPI indicator's window: top-most, layered and click-through, never activated and never
// focused, at the bottom centre of the work area of the monitor under the pointer. It composes
// the skin's parts as dpi_indicator::Layout places them and fades as dpi_indicator::Fade says.
// While hidden it holds no timer, no picture and no skin part; its window is made on the first show.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/dpi_indicator/dpi_indicator.h"
#include "ui/gdi_scope_win32.h"

class DpiIndicatorWindow {
public:
    DpiIndicatorWindow() = default;
    ~DpiIndicatorWindow();
    DpiIndicatorWindow(const DpiIndicatorWindow&) = delete;
    DpiIndicatorWindow& operator=(const DpiIndicatorWindow&) = delete;

    // Shows `content` afresh in the images of `language`, also while it shows (the time starts
    // again; the picture is composed and handed over again only when it differs). Nothing shows
    // when the skin's plate cannot be read.
    void Show(const dpi_indicator::Content& content, int language);
    HWND Window() const { return window_; }
    bool Shown() const { return window_ && IsWindowVisible(window_); }

    static constexpr int kMarginAboveWorkAreaEdge = 48;

    // A skin part's pixels, 32-bit BGRX, top row first.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> px;
    };

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void OnTimer();
    // Hands the composed picture to the window at `alpha` (0..255 of the whole).
    void Present(int alpha);
    void Hide();
    bool Compose(const dpi_indicator::Content& content, int language);

    // The skin's parts in one language, read on the first show of a showing.
    struct Parts {
        int language = 0;
        Pixels plate;
        std::optional<Pixels> coverage, digits[10], dpiWord, levelWord, marks[2];
    };
    static std::optional<Parts> ReadParts(int language);

    HWND window_ = nullptr;
    dpi_indicator::Fade fade_;
    // The composed picture, premultiplied, held only while shown.
    gdi::Owned<HBITMAP> picture_;
    std::optional<dpi_indicator::Content> shownContent_;  // what picture_ shows, in shownLanguage_
    int shownLanguage_ = 0;
    std::optional<Parts> parts_;
    SIZE size_{};
    POINT at_{};
};
