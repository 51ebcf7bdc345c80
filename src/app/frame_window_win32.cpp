/*
 * Runs the program from start to exit. It narrows the DLL search and keeps to one running copy
 * through a named mutex. It then registers the frame window class from resource strings, fills the
 * shared shell state and creates a frame window that is never shown. That window's WM_CREATE
 * handler finishes set-up and creates the modeless main dialog. The frame's message loop then
 * serves every window of the thread until a quit message ends it.
 */
#include "app/frame_window_win32.h"

#include "app/crash_dump_win32.h"
#include "app/index_dlg_win32.h"
#include "app/program_folder_win32.h"
#include "app/resource_ids.h"
#include "app/safe_dll_loading_win32.h"
#include "app/shell_state_win32.h"
#include "app/startup_settings_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

const wchar_t kMutexName[] = L"Corvane_driver#";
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

LRESULT OnCreate(HWND hwnd) {
    // Runs inside CreateWindowExW in RunProgram. By then the shell state already holds the
    // instance and program folder that the settings load and the dialog creation read.
    ShellState& shell = Shell();
    shell.mainWindow = hwnd;
    CreateUiFonts();
    shell.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    shell.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    LoadStartupSettings(shell.programFolder);
    InstallCrashFilter();
    shell.mainDialog = CreateIndexDlg(shell.instance);
    if (shell.mainDialog) ShowWindow(shell.mainDialog, SW_SHOWNORMAL);
    return 0;
}

}  // namespace

LRESULT CALLBACK FrameWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(hwnd);
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDM_ABOUT:
                    DialogBoxParamW(Shell().instance, MAKEINTRESOURCEW(IDD_INDEX), hwnd, AboutBoxProc, 0);
                    return 0;
                case IDM_EXIT:
                    DestroyWindow(hwnd);
                    return 0;
                default:
                    return DefWindowProcW(hwnd, message, wParam, lParam);
            }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint and EndPaint validate the update region so WM_PAINT is not sent again;
            // nothing is drawn.
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DESTROY:
            // The Exit command destroys the frame and ends here, posting the quit code 0 that
            // RunProgram returns.
            PostQuitMessage(0);
            return 0;
        case WM_POWER:
            OutputDebugStringW(L"WM_POWER\n");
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
            // OK and Cancel both close the box and pass the button id as the result. Other
            // commands return FALSE so default dialog handling applies.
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

int RunProgram(HINSTANCE instance, HidTransport& transport) {
    RestrictDllSearchToSystem();

    // One copy at a time. A mutex that cannot be made at all does not stop the program.
    HANDLE mutex = CreateMutexW(nullptr, TRUE, kMutexName);
    // Initial ownership is requested, and the handle stays open for the whole run so the name
    // stays taken.
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) return 0;

    wchar_t title[kResourceTextChars] = {};
    wchar_t className[kResourceTextChars] = {};
    // Each string is cut to 99 characters and stays empty if its resource is missing.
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
    // A failed registration shows up as a failed CreateWindowExW below, which ends the run with 0.
    RegisterClassExW(&wc);

    ShellState& shell = Shell();
    shell.instance = instance;
    // Stored by address, so the caller's transport must outlive the run.
    shell.transport = &transport;
    shell.programFolder = ProgramFolder();

    // Created and never shown: its creation builds the main dialog, and it owns the message loop.
    HWND frame = CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                 nullptr, nullptr, instance, nullptr);
    if (!frame) return 0;

    HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDA_FRAME_ACCELERATORS));
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Accelerator keys become WM_COMMAND messages for the target window and skip normal
        // translation.
        if (TranslateAcceleratorW(msg.hwnd, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // After WM_QUIT, wParam holds the code given to PostQuitMessage.
    return static_cast<int>(msg.wParam);
}
