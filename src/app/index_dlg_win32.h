#pragma once
// IndexDlg: the main dialog, the program's only visible top-level window. A borderless skinned
// dialog of 1200 × 728 pixels from template 103, centred on the screen. It runs discovery at start
// and on every device change, starts the status monitor, shows connection, battery and firmware,
// opens the pages, and owns the tray icon.
#include <windows.h>

// Creates the main dialog (modeless, the desktop as parent), not yet shown. Null on failure.
HWND CreateIndexDlg(HINSTANCE instance);

INT_PTR CALLBACK IndexDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Ends what the main dialog started (the status monitor, the tray icon) once the message loop
// has ended, before the device link goes away.
void ShutDownIndexDlg();

// Status display operations (UI thread).
void ShowDeviceOnline();
void ShowDeviceOffline();
void RefreshBatteryIcon();
void RefreshProfileButton();

// The five settings pages, in the order the main dialog creates them.
enum class PageId { Key, Pointer, Macro, Light, System };
// A page's window; null while the page does not exist.
HWND PageWindow(PageId page);
