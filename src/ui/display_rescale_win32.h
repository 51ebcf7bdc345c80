#pragma once
// A change of display scale while the windows exist (the main window moved to a monitor of another
// scale): the scale in use changes, every skin image handed out is read again at it, the shared
// fonts are made again at it and swapped in every window of this thread, and every control placed
// through PlaceWindow is placed again. Floating top-level windows (pickers, popups) are hidden; they
// are placed at the new scale when next shown. The caller sizes and places `mainWindow` itself.
#include <windows.h>

class UiFontSet;

// Does nothing when `percent` is the scale in use already (or not a skin scale).
void ApplyDisplayScale(int percent, UiFontSet& fonts, HWND mainWindow);
