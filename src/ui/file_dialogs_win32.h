#pragma once
// The system's open and save dialogs. The common-dialog library is bound on first use (from the
// system folder only), so starting the program does not load it.
#include <windows.h>
#include <commdlg.h>

namespace file_dialogs {
// GetSaveFileNameW and GetOpenFileNameW; FALSE when the library is missing or the user cancelled.
BOOL Save(OPENFILENAMEW* request);
BOOL Open(OPENFILENAMEW* request);
}  // namespace file_dialogs
