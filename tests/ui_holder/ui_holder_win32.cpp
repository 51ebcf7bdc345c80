// Holds the program's UI thread for a while, for the burst proof only (never shipped): the thread
// that owns the window titled "Velmora_driver" is suspended, so that it takes no message at all,
// as if a long piece of work kept it busy, and then let go.
//   ui_holder MILLISECONDS     prints "held" once the thread is suspended and "released" after
// Exit code 0 when the thread was held for the whole time, 1 when no such window or thread was
// found, 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const DWORD holdMs = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
    HWND window = FindWindowW(nullptr, L"Velmora_driver");
    if (!window) {
        std::printf("no window titled Velmora_driver\n");
        return 1;
    }
    const DWORD threadId = GetWindowThreadProcessId(window, nullptr);
    HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, threadId);
    if (!thread || SuspendThread(thread) == static_cast<DWORD>(-1)) {
        std::printf("the UI thread %lu could not be suspended (error %lu)\n", threadId, GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(holdMs);
    ResumeThread(thread);
    CloseHandle(thread);
    std::printf("released\n");
    std::fflush(stdout);
    return 0;
}
