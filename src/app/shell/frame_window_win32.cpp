/*
 * Registers the frame window's class from the program's string and icon resources, creates the
 * window and answers its messages. The caller's creation callback rides in through the window's
 * creation parameters and is run from WM_CREATE, so the callback runs before CreateFrameWindow
 * returns. Closing the window goes through DestroyWindow, WM_DESTROY and the quit message, which
 * ends RunMessageLoop. The About box is a modal dialog that ends on OK or Cancel.
 */
#include "app/shell/frame_window_win32.h"

#include "page_host/resource_ids.h"

namespace {

constexpr int kResourceTextChars = 100;

// Power notifications only go to the debugger channel; the program changes nothing on them.
const wchar_t* PowerEventName(WPARAM event) {
    switch (event) {
        case PBT_APMSUSPEND: return L"PBT_APMSUSPEND\n";
        case PBT_APMRESUMESUSPEND: return L"PBT_APMRESUMESUSPEND\n";
        case PBT_APMPOWERSTATUSCHANGE: return L"PBT_APMPOWERSTATUSCHANGE\n";
        case PBT_APMRESUMEAUTOMATIC: return L"PBT_APMRESUMEAUTOMATIC\n";
        default: return nullptr;
    }
}

}  // namespace

LRESULT CALLBACK FrameWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            // The pointer is CreateWindowExW's last argument, the caller's own std::function, so
            // it must still exist during this message; a null parameter skips the call.
            if (const auto* onCreate = static_cast<const std::function<void(HWND)>*>(create->lpCreateParams))
                (*onCreate)(hwnd);
            return 0;
        }
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDM_ABOUT:
                    DialogBoxParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd, GWLP_HINSTANCE)),
                                    MAKEINTRESOURCEW(IDD_INDEX), hwnd, AboutBoxProc, 0);
                    return 0;
                case IDM_EXIT:
                    // DestroyWindow sends WM_DESTROY, whose PostQuitMessage ends the message loop.
                    DestroyWindow(hwnd);
                    return 0;
                default:
                    return DefWindowProcW(hwnd, message, wParam, lParam);
            }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_POWER:
            OutputDebugStringW(L"WM_POWER\n");
            // Both power messages are only logged and answered TRUE; nothing in the program reacts
            // to them.
            return TRUE;
        case WM_POWERBROADCAST:
            if (const wchar_t* name = PowerEventName(wParam)) OutputDebugStringW(name);
            return TRUE;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return TRUE;
            }
            break;
        default:
            break;
    }
    return FALSE;
}

HWND CreateFrameWindow(HINSTANCE instance, const std::function<void(HWND)>& onCreate) {
    // Zeroed so that a string that fails to load leaves an empty text; longer resource strings are
    // cut to 99 characters.
    wchar_t title[kResourceTextChars] = {};
    wchar_t className[kResourceTextChars] = {};
    LoadStringW(instance, IDS_APP_TITLE, title, kResourceTextChars);
    LoadStringW(instance, IDS_WINDOW_CLASS, className, kResourceTextChars);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = FrameWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP_LARGE));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCEW(IDM_FRAME_MENU);
    wc.lpszClassName = className;
    wc.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP_SMALL));
    // The result is not checked: a class that did not register shows as a null window from
    // CreateWindowExW.
    RegisterClassExW(&wc);

    // No WS_VISIBLE and no ShowWindow, so the frame stays hidden. The const_cast only fits the
    // void* parameter; WM_CREATE reads it back through a const pointer.
    return CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                           nullptr, instance, const_cast<std::function<void(HWND)>*>(&onCreate));
}

int RunMessageLoop(HINSTANCE instance) {
    HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDA_FRAME_ACCELERATORS));
    MSG msg{};
    // Stops on WM_QUIT (0) and also on an error (-1).
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A key that matched an accelerator was already sent as WM_COMMAND, so it is neither
        // translated nor dispatched.
        if (TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // After WM_QUIT, wParam is PostQuitMessage's code: 0 when the frame was destroyed.
    return static_cast<int>(msg.wParam);
}
