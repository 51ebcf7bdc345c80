#pragma once
// The program's entry and its hidden frame window: single instance, class registration, the
// frame window whose creation builds everything the user sees, and the message loop.
#include <windows.h>

class HidTransport;

// The whole run of the program. Returns 0 when another copy runs or the frame window cannot be
// made, otherwise the exit code of the quit message.
int RunProgram(HINSTANCE instance, HidTransport& transport);

// The frame window's procedure and the About box's (exposed for tests).
LRESULT CALLBACK FrameWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
