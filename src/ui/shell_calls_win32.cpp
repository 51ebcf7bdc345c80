#include "ui/shell_calls_win32.h"

#include "model/system_library_win32.h"

namespace shell {
namespace {

struct Functions {
    decltype(&Shell_NotifyIconW) notifyIcon = nullptr;
    decltype(&ShellExecuteW) execute = nullptr;
};

// Bound once, from whichever thread comes first (the tray icon is also removed on a thread of
// its own); from the system folder only, as every library of this program.
const Functions& Bound() {
    static const Functions functions = [] {
        Functions f;
        const HMODULE library = LoadSystemLibrary(L"shell32.dll");
        f.notifyIcon = SystemFunction<decltype(f.notifyIcon)>(library, "Shell_NotifyIconW");
        f.execute = SystemFunction<decltype(f.execute)>(library, "ShellExecuteW");
        return f;
    }();
    return functions;
}

}  // namespace

BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
    const auto call = Bound().notifyIcon;
    return call ? call(message, data) : FALSE;
}

bool Open(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters, int show) {
    const auto call = Bound().execute;
    // ShellExecute answers a value above 32 on success.
    return call && reinterpret_cast<INT_PTR>(call(nullptr, verb, file, parameters, nullptr, show)) > 32;
}

}  // namespace shell
