#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <vector>

#include "proof/process_figures.h"

// Wine answers GetProcessHandleCount with 0 whatever the process holds; the system's handle table
// (NtQuerySystemInformation, SystemHandleInformation) lists every handle with its owner, on
// Windows and under Wine alike.
const char* const kHandleWord = "handles (system handle table)";
// The thread library makes a condition variable's two semaphores on its first wait and a mutex's
// event on its first contention, whenever those come; the soak's three condition variables and
// mutexes can add that many, once. A leak per cycle shows as hundreds.
const long kLateHandles = 6;

namespace {

constexpr ULONG kSystemHandleInformation = 16;
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

struct HandleEntry {
    ULONG ownerProcessId;
    UCHAR objectType;
    UCHAR flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};

long HandlesOfThisProcess() {
    std::vector<unsigned char> buffer(1 << 20);
    for (;;) {
        ULONG needed = 0;
        const NTSTATUS status = NtQuerySystemInformation(static_cast<SYSTEM_INFORMATION_CLASS>(kSystemHandleInformation),
                                                         buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == kInfoLengthMismatch && buffer.size() < (64u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (status < 0) break;
        const ULONG count = *reinterpret_cast<const ULONG*>(buffer.data());
        const auto* entries = reinterpret_cast<const HandleEntry*>(buffer.data() + sizeof(ULONG_PTR));
        long mine = 0;
        for (ULONG i = 0; i < count; ++i) mine += entries[i].ownerProcessId == GetCurrentProcessId();
        return mine;
    }
    DWORD handles = 0;
    GetProcessHandleCount(GetCurrentProcess(), &handles);
    return static_cast<long>(handles);
}

}  // namespace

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
