#pragma once
// Moves a window to its Placement; a null window is left alone.
#include <windows.h>

#include "ui/placement.h"

inline void PlaceWindow(HWND window, const Placement& place, bool repaint = true) {
    if (window) MoveWindow(window, place.x, place.y, place.width, place.height, repaint ? TRUE : FALSE);
}
