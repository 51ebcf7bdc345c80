// Takes the front from the program in front, for the end-to-end tests of the application profiles
// only (never shipped).
//   foreground_taker window    opens a window of its own with a text box, puts it in front and
//                              gives the box the keyboard focus; stays until it is ended
//   foreground_taker desktop   puts the desktop window in front and tells the window-event hooks
//                              so (EVENT_SYSTEM_FOREGROUND), as Windows does when the user clicks
//                              the desktop; Wine 8.0 moves the foreground but tells nobody
// Prints what is in front afterwards; exit code 0 when the window asked for is in front, 1 when
// not, 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr int kDesktopWaitMs = 5000;
constexpr int kPollMs = 10;

LRESULT CALLBACK TakerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int Report(HWND wanted) {
    HWND front = GetForegroundWindow();
    std::printf("wanted %p, in front %p\n", static_cast<void*>(wanted), static_cast<void*>(front));
    std::fflush(stdout);
    return front == wanted ? 0 : 1;
}

int TakeWithOwnWindow() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW type = {};
    type.lpfnWndProc = TakerProc;
    type.hInstance = instance;
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    type.lpszClassName = L"ForegroundTaker";
    RegisterClassW(&type);
    // In the screen's bottom-right corner, away from where the other test windows open.
    HWND window = CreateWindowW(L"ForegroundTaker", L"Foreground taker", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                GetSystemMetrics(SM_CXSCREEN) - 260, GetSystemMetrics(SM_CYSCREEN) - 140, 240, 120,
                                nullptr, nullptr, instance, nullptr);
    HWND box = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, window, nullptr,
                             instance, nullptr);
    if (!window || !box) return 1;
    SetForegroundWindow(window);
    // The focus moving to the box is what Wine 8.0 tells other programs' hooks (EVENT_OBJECT_FOCUS),
    // now that the foreground is this window.
    SetFocus(box);
    const int inFront = Report(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return inFront;
}

int PutDesktopInFront() {
    HWND desktop = GetDesktopWindow();
    SetForegroundWindow(desktop);
    // The desktop's thread (in another process) takes the activation when it gets to it; until
    // then no window is in front. Windows tells the hooks once the change is done, so the event
    // waits for it too.
    for (int waited = 0; GetForegroundWindow() != desktop && waited < kDesktopWaitMs; waited += kPollMs) Sleep(kPollMs);
    NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, desktop, OBJID_WINDOW, CHILDID_SELF);
    return Report(desktop);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"window") == 0) return TakeWithOwnWindow();
    if (argc == 2 && std::wcscmp(argv[1], L"desktop") == 0) return PutDesktopInFront();
    std::fputs("usage: foreground_taker window|desktop\n", stderr);
    return 2;
}
