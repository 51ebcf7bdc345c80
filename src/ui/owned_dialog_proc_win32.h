#pragma once
// The dialog procedure of a window object made with CreateDialogParamW or DialogBoxParamW and
// `this` as the parameter: WM_INITDIALOG carries the object, which is kept in the window, told its
// window and built; every later message goes to its handler. The procedure answers FALSE to
// WM_INITDIALOG, so the dialog manager moves the focus nowhere: a page that appears takes it from
// nobody, and an object that wants the focus sets it while it builds.
//   CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_KEY), parent,
//                      &OwnedDialogProc<KeyDlg, &KeyDlg::page_, &KeyDlg::Build, &KeyDlg::Handle>,
//                      reinterpret_cast<LPARAM>(this));
#include <windows.h>

template <class Owner, HWND Owner::*Window, void (Owner::*Build)(), INT_PTR (Owner::*Handle)(UINT, WPARAM, LPARAM)>
INT_PTR CALLBACK OwnedDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        auto* self = reinterpret_cast<Owner*>(lParam);
        self->*Window = hwnd;
        (self->*Build)();
        return FALSE;
    }
    auto* self = reinterpret_cast<Owner*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self ? (self->*Handle)(message, wParam, lParam) : FALSE;
}
