#pragma once
// The two shell calls the program makes (the notification-area icon and opening a page or a
// program), bound on first use. The shell library is large, and under Wine it brings a dozen
// more with it: loaded before the main window, it delays the window's first appearance, while
// nothing needs it until the tray icon, made after the first paint.
#include <windows.h>
#include <shellapi.h>

namespace shell {

// Shell_NotifyIconW; FALSE when the shell library is missing.
BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data);
// ShellExecuteW; false when the shell library is missing or the shell refused.
bool Open(const wchar_t* verb, const wchar_t* file, const wchar_t* parameters, int show);

}  // namespace shell
