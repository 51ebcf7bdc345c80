#pragma once
// Real windows for tests of the Win32 layer: a top-level parent that records the commands its
// children send, solid-colour bitmaps, pixel reads, the message pump, and what a window shows.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/ht_button_win32.h"

struct ReceivedCommand {
    int id;
    int notification;
};

class TestWindow {
public:
    TestWindow(int clientWidth, int clientHeight, const wchar_t* title = L"velmora test window") {
        static const wchar_t* const kClass = L"VelmoraTestWindow";
        static bool registered = false;
        if (!registered) {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof(wc);
            wc.lpfnWndProc = &TestWindow::Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
            wc.lpszClassName = kClass;
            RegisterClassExW(&wc);
            registered = true;
        }
        RECT r{0, 0, clientWidth, clientHeight};
        AdjustWindowRectEx(&r, WS_POPUP, FALSE, 0);
        hwnd = CreateWindowExW(0, kClass, title, WS_POPUP | WS_CLIPCHILDREN, 20, 20, r.right - r.left,
                               r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        ShowWindow(hwnd, SW_SHOWNOACTIVATE);
        UpdateWindow(hwnd);
    }
    ~TestWindow() { DestroyWindow(hwnd); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND AddButton(int id, int x, int y, int width, int height, const wchar_t* text = L"") {
        return CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, y, width, height, hwnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    }

    HWND hwnd = nullptr;
    std::vector<ReceivedCommand> commands;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_COMMAND && self) {
            self->commands.push_back({LOWORD(wParam), HIWORD(wParam)});
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
};

// Handles every message waiting for this thread.
inline void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A 32-bit top-down bitmap of one colour (0x00BBGGRR); the caller owns it.
inline HBITMAP SolidBitmap(int width, int height, COLORREF colour) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<uint32_t*>(bits);
    const uint32_t bgra = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    for (int i = 0; i < width * height; ++i) pixels[i] = bgra;
    return bitmap;
}

// Paints `window` now and reads its client pixels (0x00BBGGRR), row by row.
struct ClientPixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Contains(COLORREF colour) const {
        for (COLORREF c : pixels)
            if (c == colour) return true;
        return false;
    }
};

inline ClientPixels ReadClient(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    GetClientRect(window, &client);
    ClientPixels out;
    out.width = client.right;
    out.height = client.bottom;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = out.width;
    info.bmiHeader.biHeight = -out.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC source = GetDC(window);
    HDC memory = CreateCompatibleDC(source);
    HGDIOBJ old = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, out.width, out.height, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* bgra = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < out.pixels.size(); ++i)
        out.pixels[i] = RGB((bgra[i] >> 16) & 0xFF, (bgra[i] >> 8) & 0xFF, bgra[i] & 0xFF);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(window, source);
    DeleteObject(copy);
    return out;
}

inline LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// A key going down or up as the keyboard sends it; a keyboard hook runs while this thread takes
// its messages, so they are taken for a little while.
inline void SendKey(WORD vk, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
    for (int i = 0; i < 5; ++i) {
        PumpMessages();
        Sleep(10);
    }
}

// Whether a window is there and has its visible style.
inline bool Shown(HWND window) { return window && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// Where a child sits in its parent's client pixels: left, top, width, height.
inline RECT ChildPlace(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return RECT{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The caption of a skinned button; empty for any other window.
inline std::wstring CaptionOf(HWND window) {
    CHTButton* button = CHTButton::Of(window);
    return button ? button->Caption() : L"";
}

// The whole text of a window (an edit box, a static, a dialog item).
inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

// Writes client pixels as a 24-bit BMP file for a person to look at; false when it cannot.
inline bool SaveClientBmp(const std::wstring& path, const ClientPixels& px) {
    const int stride = (px.width * 3 + 3) & ~3;
    std::vector<uint8_t> file(54 + static_cast<size_t>(stride) * px.height, 0);
    auto put = [&](size_t at, uint32_t v, int n) { for (int i = 0; i < n; ++i) file[at + i] = (v >> (8 * i)) & 0xFF; };
    file[0] = 'B'; file[1] = 'M';
    put(2, static_cast<uint32_t>(file.size()), 4); put(10, 54, 4); put(14, 40, 4);
    put(18, px.width, 4); put(22, px.height, 4); put(26, 1, 2); put(28, 24, 2);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const COLORREF c = px.At(x, y);
            const size_t at = 54 + static_cast<size_t>(px.height - 1 - y) * stride + x * 3;
            file[at] = GetBValue(c); file[at + 1] = GetGValue(c); file[at + 2] = GetRValue(c);
        }
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(f, file.data(), static_cast<DWORD>(file.size()), &written, nullptr) && written == file.size();
    CloseHandle(f);
    return ok;
}
