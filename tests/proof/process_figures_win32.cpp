#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include "proof/process_figures.h"
#include "support/process_handles_win32.h"

const char* const kHandleWord = "handles (system handle table)";
// The thread library makes a condition variable's two semaphores on its first wait and a mutex's
// event on its first contention, whenever those come; the soak's three condition variables and
// mutexes can add that many, once. A leak per cycle shows as hundreds.
const long kLateHandles = 6;


ProcessFigures MeasureProcess() {
    ProcessFigures figures;
    figures.handles = HandlesOfThisProcess();
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot != INVALID_HANDLE_VALUE) {
        THREADENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
            if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++figures.threads;
        CloseHandle(snapshot);
    }
    PROCESS_MEMORY_COUNTERS memory{};
    // PagefileUsage is the committed private memory (Wine leaves PrivateUsage at 0).
    if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
        figures.memoryKb = static_cast<long>(memory.PagefileUsage / 1024);
    return figures;
}
