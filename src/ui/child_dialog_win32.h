#pragma once
// A skinned modeless child dialog made from a template: created hidden, its background image
// stretched over it, every other message handed to its owner. Panels and popups of the pages are
// made of these; the dialog is destroyed with the object.
#include <windows.h>

#include <functional>

#include "ui/placement.h"

class ChildDialog {
public:
    // Answers a message the way a dialog procedure does: FALSE when not handled.
    using Handler = std::function<INT_PTR(UINT message, WPARAM wParam, LPARAM lParam)>;

    ChildDialog() = default;
    ~ChildDialog();
    ChildDialog(const ChildDialog&) = delete;
    ChildDialog& operator=(const ChildDialog&) = delete;

    // Creates the dialog from template `templateId` as a hidden child of `parent`. The handler
    // sees WM_INITDIALOG too, after the window is known.
    bool Create(int templateId, HWND parent, Handler handler);
    HWND Window() const { return hwnd_; }
    HWND Item(int id) const { return hwnd_ ? GetDlgItem(hwnd_, id) : nullptr; }

    // The image painted stretched over the whole dialog; null paints nothing.
    void SetBackground(HBITMAP image);
    // Shows the dialog above its siblings at `place`, or hides it.
    void Show(bool shown, const Placement& place);
    bool Shown() const { return hwnd_ && IsWindowVisible(hwnd_); }

private:
    static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    HBITMAP background_ = nullptr;
    Handler handler_;
};
