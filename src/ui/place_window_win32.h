#pragma once
// Moves a window to its Placement, or shows it there; a null window is left alone.
#include <windows.h>

#include "ui/placement.h"

inline void PlaceWindow(HWND window, const Placement& place, bool repaint = true) {
    if (window) MoveWindow(window, place.x, place.y, place.width, place.height, repaint ? TRUE : FALSE);
}

// Shows the window above its siblings at `place`, or hides it.
inline void ShowPlaced(HWND window, bool shown, const Placement& place) {
    if (!window) return;
    if (!shown) {
        ShowWindow(window, SW_HIDE);
        return;
    }
    SetWindowPos(window, HWND_TOP, place.x, place.y, place.width, place.height, SWP_SHOWWINDOW);
}
