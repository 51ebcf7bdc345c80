#include "app/shell/safe_dll_loading_win32.h"

#include <windows.h>

void RestrictDllSearchToSystem() {
    // Looked up rather than imported: systems without the update that added it still start.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (setDefault) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Either way, take the working folder out of the search order of plain LoadLibrary calls.
    SetDllDirectoryW(L"");
}
