/*
 * Asks the system for DPI through functions looked up by name at run time, falling back step by
 * step. A window tries GetDpiForWindow first, then GetDpiForMonitor on the nearest monitor, then
 * the screen's LOGPIXELSX, and finally 96. Awareness is declared as version 2, with version 1 as
 * the fallback.
 */
#include "ui/dpi_awareness_win32.h"

#include "model/system_library_win32.h"

namespace {

using SetContextFn = BOOL(WINAPI*)(HANDLE);
using DpiForWindowFn = UINT(WINAPI*)(HWND);
using DpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// DPI_AWARENESS_CONTEXT values (winuser.h of Windows 10; mingw's may lack them).
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
const HANDLE kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3));
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// GetModuleHandleW finds user32 only if it is already loaded, and takes no reference on it.
HMODULE User32() { return GetModuleHandleW(L"user32.dll"); }

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    // No screen DC, or an answer of zero, gives 96, which is 100%.
    return dpi > 0 ? dpi : 96;
}

int MonitorDpi(HMONITOR monitor) {
    // shcore.dll is not a known DLL: loaded from the system folder only.
    static const auto dpiForMonitor =
        SystemFunction<DpiForMonitorFn>(LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
    UINT x = 0, y = 0;
    // Only the horizontal DPI is used. A failed call or a zero value falls back to the screen.
    if (monitor && dpiForMonitor && SUCCEEDED(dpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && x > 0)
        return static_cast<int>(x);
    return ScreenDpi();
}

}  // namespace

void DeclarePerMonitorDpiAwareness() {
    const auto setContext = SystemFunction<SetContextFn>(User32(), "SetProcessDpiAwarenessContext");
    if (!setContext) return;
    // If the system refuses version 2, version 1 is tried once, and its result is ignored.
    if (!setContext(kPerMonitorAwareV2)) setContext(kPerMonitorAware);
}

int DpiOfWindow(HWND window) {
    static const auto dpiForWindow = SystemFunction<DpiForWindowFn>(User32(), "GetDpiForWindow");
    if (window && dpiForWindow) {
        const UINT dpi = dpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    // A null window gives a null monitor, which goes straight to the screen's DPI.
    return MonitorDpi(window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) : nullptr);
}

int DpiOfPrimaryMonitor() { return MonitorDpi(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)); }
