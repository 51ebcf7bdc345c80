/*
 * Implements the window every settings page shares. Create builds it from the page's dialog
 * template through OwnedDialogProc, passing this object as the creation parameter. Afterwards
 * every message goes to Handle, which paints the lazily read background itself and passes all
 * other messages to the page's handler. Show creates the window on demand, and hiding it lets the
 * background go.
 */
#include "page_host/page_frame_win32.h"

#include "page_host/main_window_page.h"
#include "ui/owned_dialog_proc_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_background_win32.h"

bool PageFrame::Create() {
    // Repeat calls do nothing once the window exists.
    if (hwnd_) return true;
    auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent_, GWLP_HINSTANCE));
    CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId_), parent_,
                       &OwnedDialogProc<PageFrame, &PageFrame::hwnd_, &PageFrame::Build, &PageFrame::Handle>,
                       reinterpret_cast<LPARAM>(this));
    PlaceWindow(hwnd_, kPagePlacement, false);
    // Success is judged by hwnd_, the member handed to OwnedDialogProc, not by the return value of
    // CreateDialogParamW.
    return hwnd_ != nullptr;
}

void PageFrame::Show(bool shown) {
    if (shown) Create();
    ShowPlaced(hwnd_, shown, kPagePlacement);
    // A hidden page holds no background (2 MB at 100%, four times that at 200%): the next paint
    // after it shows again reads it.
    if (!shown) background_.Forget();
}

void PageFrame::ForgetBackground() {
    background_.Forget();
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void PageFrame::Destroy() {
    if (!hwnd_) return;
    HWND window = hwnd_;
    // hwnd_ is cleared before DestroyWindow, so a call made during destruction returns at once and
    // Window() already reports null.
    hwnd_ = nullptr;
    if (!IsWindow(window)) return;
    SetWindowLongPtrW(window, DWLP_USER, 0);  // no message reaches a half-gone page
    DestroyWindow(window);
}

void PageFrame::Build() {
    if (build_) build_();
}

INT_PTR PageFrame::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            return PaintSkinBackground(hwnd_, background_.Get());
        case WM_ERASEBKGND:
            return TRUE;
        default:
            return handle_ ? handle_(message, wParam, lParam) : FALSE;
    }
}
