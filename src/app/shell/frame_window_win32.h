#pragma once
// The program's hidden frame window: registered under the program's class name, created once and
// never shown. Its creation builds everything the user sees; the message loop runs for it.
#include <windows.h>

#include <functional>

// Registers the class and creates the frame window; `onCreate` runs in its creation handler and
// must outlive the call. Null when the window cannot be made.
HWND CreateFrameWindow(HINSTANCE instance, const std::function<void(HWND)>& onCreate);

// Runs the message loop (with the frame's accelerators) until the quit message; its exit code.
int RunMessageLoop(HINSTANCE instance);

// The frame window's procedure and the About box's (exposed for tests).
LRESULT CALLBACK FrameWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
