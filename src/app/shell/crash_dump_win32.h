#pragma once
// The crash dump: an unhandled exception on any thread writes "orderBookMatchEngine.dmp" into the
// program's folder (whatever folder it was started in), then the process ends.
#include <windows.h>

#include <string>

// The top-level filter. Always answers "execute the handler", which ends the process.
LONG WINAPI CrashFilter(EXCEPTION_POINTERS* exception);

// Installs CrashFilter and locks it, so nothing loaded later (the runtime included) can replace
// it. Also loads the dump writer from the system folder and settles the dump's full path in
// `programFolder` (ending in a backslash) now, while the process is healthy.
void InstallCrashFilter(const std::wstring& programFolder);
