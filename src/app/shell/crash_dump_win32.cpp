#include "app/shell/crash_dump_win32.h"

#include <dbghelp.h>

#include <string>

#include "app/shell/crash_dump_rules.h"
#include "model/system_library_win32.h"

namespace {

using MiniDumpWriteDumpFn = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE, PMINIDUMP_EXCEPTION_INFORMATION,
                                          PMINIDUMP_USER_STREAM_INFORMATION, PMINIDUMP_CALLBACK_INFORMATION);

MiniDumpWriteDumpFn g_writeDump = nullptr;
// Made at installation: the filter allocates nothing.
std::wstring g_dumpPath;

MiniDumpWriteDumpFn DumpWriter() {
    if (!g_writeDump) {
        // dbghelp is not a known library: a copy in the working or program folder must never load.
        g_writeDump = SystemFunction<MiniDumpWriteDumpFn>(LoadSystemLibrary(L"dbghelp.dll"), "MiniDumpWriteDump");
    }
    return g_writeDump;
}

BOOL CALLBACK DumpCallback(PVOID, const PMINIDUMP_CALLBACK_INPUT input, PMINIDUMP_CALLBACK_OUTPUT output) {
    if (!input || !output) return FALSE;
    if (input->CallbackType == ModuleCallback) {
        if (output->ModuleWriteFlags & ModuleWriteDataSeg) {
            const wchar_t* path = input->Module.FullPath;
            if (!path || !crash_dump::KeepsDataSegments(path))
                output->ModuleWriteFlags &= ~static_cast<ULONG>(ModuleWriteDataSeg);
        }
        return TRUE;
    }
    return crash_dump::AnswersCallback(input->CallbackType) ? TRUE : FALSE;
}

void LockFilter() {
#if defined(__i386__) || defined(_M_IX86)
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    void* target = kernel ? reinterpret_cast<void*>(GetProcAddress(kernel, "SetUnhandledExceptionFilter")) : nullptr;
    if (!target) return;
    const SIZE_T size = sizeof(crash_dump::kFilterLockPatch);
    DWORD old = 0;
    if (!VirtualProtect(target, size, PAGE_EXECUTE_READWRITE, &old)) return;
    SIZE_T written = 0;
    WriteProcessMemory(GetCurrentProcess(), target, crash_dump::kFilterLockPatch, size, &written);
    DWORD ignored = 0;
    VirtualProtect(target, size, old, &ignored);
    FlushInstructionCache(GetCurrentProcess(), target, size);
#endif
}

}  // namespace

LONG WINAPI CrashFilter(EXCEPTION_POINTERS* exception) {
    if (g_dumpPath.empty()) return EXCEPTION_EXECUTE_HANDLER;
    // The elevated process must not write through a link someone left under the dump's name: the
    // old dump (or the link itself, never its target) goes first, and only a new file is made. A
    // dump another program holds open stays as it is.
    DeleteFileW(g_dumpPath.c_str());
    HANDLE file = CreateFileW(g_dumpPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == nullptr || file == INVALID_HANDLE_VALUE) return EXCEPTION_EXECUTE_HANDLER;

    MINIDUMP_EXCEPTION_INFORMATION info{};
    info.ThreadId = GetCurrentThreadId();
    info.ExceptionPointers = exception;
    info.ClientPointers = FALSE;
    MINIDUMP_CALLBACK_INFORMATION callback{};
    callback.CallbackRoutine = &DumpCallback;
    callback.CallbackParam = nullptr;

    if (MiniDumpWriteDumpFn write = DumpWriter()) {
        write(GetCurrentProcess(), GetCurrentProcessId(), file, static_cast<MINIDUMP_TYPE>(crash_dump::kDumpKind),
              exception ? &info : nullptr, nullptr, &callback);
    }
    CloseHandle(file);
    return EXCEPTION_EXECUTE_HANDLER;
}

void InstallCrashFilter(const std::wstring& programFolder) {
    g_dumpPath = programFolder + crash_dump::kDumpFileName;
    SetUnhandledExceptionFilter(&CrashFilter);
    DumpWriter();
    LockFilter();
}
