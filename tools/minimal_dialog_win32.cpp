// The smallest Win32 dialog program: one empty dialog of the main window's size (1200 × 728 at 100%
// display scale) from an in-memory template and a message loop. The start-up measurement compares the real program against it under the same Wine.
#include <windows.h>

namespace {

INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetWindowTextW(dialog, L"MinimalDialog");
        // As large as the program's window on this display (1200 x 728 at 100%), so that the
        // two compare at any display scale.
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
        if (screen) ReleaseDC(nullptr, screen);
        MoveWindow(dialog, 40, 40, MulDiv(1200, dpi, 96), MulDiv(728, dpi, 96), FALSE);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        PostQuitMessage(0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // DLGTEMPLATE followed by empty menu, class and title arrays.
    alignas(4) WORD storage[32] = {};
    auto* tmpl = reinterpret_cast<DLGTEMPLATE*>(storage);
    tmpl->style = WS_POPUP | WS_VISIBLE;
    tmpl->cx = 800;
    tmpl->cy = 485;
    HWND dialog = CreateDialogIndirectParamW(instance, tmpl, nullptr, Proc, 0);
    if (!dialog) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
