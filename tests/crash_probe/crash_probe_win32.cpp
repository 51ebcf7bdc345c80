// A program that crashes on purpose, for the crash dump tests only (never shipped). It installs the
// program's crash filter the way start-up does (the dump beside the program), tries to replace it,
// then raises an exception that nothing handles.
//   crash_probe [main|thread]   where the exception is raised
// Exit codes before the crash: 3 when replacing the filter reported a previous filter.
#include <windows.h>

#include <cwchar>

#include "app/shell/crash_dump_win32.h"
#include "page_host/program_folder_win32.h"
#include "app/shell/safe_dll_loading_win32.h"

namespace {

constexpr DWORD kProbeException = 0xE0C0FFEE;

// What another component would install; it must never run.
LONG WINAPI IntruderFilter(EXCEPTION_POINTERS*) {
    HANDLE f = CreateFileW(L"intruder_filter_ran.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
    return EXCEPTION_EXECUTE_HANDLER;
}

DWORD WINAPI CrashingThread(LPVOID) {
    RaiseException(kProbeException, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    RestrictDllSearchToSystem();
    InstallCrashFilter(ProgramFolder());
    if (SetUnhandledExceptionFilter(&IntruderFilter) != nullptr) return 3;

    if (argc > 1 && std::wcscmp(argv[1], L"thread") == 0) {
        HANDLE thread = CreateThread(nullptr, 0, &CrashingThread, nullptr, 0, nullptr);
        WaitForSingleObject(thread, 30000);
        return 4;  // not reached: the crash on the thread ends the process
    }
    RaiseException(kProbeException, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 5;
}
