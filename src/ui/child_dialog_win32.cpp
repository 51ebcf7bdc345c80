/*
 * Create passes `this` as the dialog's creation parameter. At WM_INITDIALOG, Proc stores it in
 * DWLP_USER and records the window handle, and every later message finds the object there. Paint
 * and erase are answered here and every other message goes to the handler, so the owner never
 * draws the background.
 */
#include "ui/child_dialog_win32.h"

#include "ui/place_window_win32.h"
#include "ui/skin_background_win32.h"

ChildDialog::~ChildDialog() {
    if (hwnd_ && IsWindow(hwnd_)) {
        SetWindowLongPtrW(hwnd_, DWLP_USER, 0);  // no message reaches a half-gone owner
        DestroyWindow(hwnd_);
    }
}

bool ChildDialog::Create(int templateId, HWND parent, Handler handler) {
    // A second Create keeps the first dialog and its handler and reports success.
    if (hwnd_) return true;
    handler_ = std::move(handler);
    CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), parent, &ChildDialog::Proc,
                       reinterpret_cast<LPARAM>(this));
    // hwnd_ is set only inside Proc at WM_INITDIALOG, so null here means the template could not
    // make a dialog.
    return hwnd_ != nullptr;
}

void ChildDialog::SetBackground(HBITMAP image) {
    background_ = image;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void ChildDialog::Show(bool shown, const Placement& place) {
    ShowPlaced(hwnd_, shown, place);
}

INT_PTR CALLBACK ChildDialog::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        reinterpret_cast<ChildDialog*>(lParam)->hwnd_ = hwnd;
    }
    // Messages that come before WM_INITDIALOG find no pointer yet, get FALSE and never reach the
    // handler.
    auto* self = reinterpret_cast<ChildDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (!self) return FALSE;
    switch (message) {
        case WM_PAINT:
            return PaintSkinBackground(hwnd, self->background_);
        case WM_ERASEBKGND:
            return TRUE;  // the paint covers everything
        default:
            return self->handler_ ? self->handler_(message, wParam, lParam) : FALSE;
    }
}
