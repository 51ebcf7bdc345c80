#pragma once
// Process-wide values of the program's shell, set during start-up and read by every window.
#include <windows.h>

#include <string>

class HidTransport;

struct ShellState {
    HINSTANCE instance = nullptr;     // loads every dialog template, icon and menu
    HWND mainWindow = nullptr;        // the hidden frame window that owns the message loop
    HWND mainDialog = nullptr;        // IndexDlg
    int screenWidth = 0;              // primary screen, used to centre the main dialog
    int screenHeight = 0;
    std::wstring programFolder;       // where the program lives: configuration and language files
    HidTransport* transport = nullptr;  // the one way to the mouse (real HID or the simulation)
};

ShellState& Shell();
