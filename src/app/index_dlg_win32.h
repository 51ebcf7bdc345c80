#pragma once
// IndexDlg: the main dialog, the program's only visible top-level window. A borderless skinned
// dialog of 1200 × 728 pixels from template 103, centred on the screen.
#include <windows.h>

// Creates the main dialog (modeless, the desktop as parent), not yet shown. Null on failure.
HWND CreateIndexDlg(HINSTANCE instance);

INT_PTR CALLBACK IndexDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
