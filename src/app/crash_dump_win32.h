#pragma once
// The crash dump: an unhandled exception on any thread writes "orderBookMatchEngine.dmp" into the
// working folder, then the process ends.
#include <windows.h>

// The top-level filter. Always answers "execute the handler", which ends the process.
LONG WINAPI CrashFilter(EXCEPTION_POINTERS* exception);

// Installs CrashFilter and locks it, so nothing loaded later (the runtime included) can replace
// it. Also loads the dump writer from the system folder now, while the process is healthy.
void InstallCrashFilter();
