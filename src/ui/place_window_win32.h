#pragma once
// Moves a window to its Placement, or shows it there; a null window is left alone. Placements are
// design pixels: this is where they become device pixels at the display scale in use. The window
// remembers its design placement, so a change of scale can place it again (PlaceAgain).
#include <windows.h>

#include "ui/placement.h"

void PlaceWindow(HWND window, const Placement& place, bool repaint = true);

// Shows the window above its siblings at `place`, or hides it.
void ShowPlaced(HWND window, bool shown, const Placement& place);

// A top-level window of design size `size` centred on `area` (device pixels, a screen or its
// owner's rectangle); no repaint.
void CentreWindow(HWND window, const RECT& area, SIZE size);

// The design placement a window was last given through PlaceWindow or ShowPlaced; false when none.
bool DesignPlacementOf(HWND window, Placement& place);

// Places a window given a design placement again, at the display scale now in use; a window
// without one is left alone.
void PlaceAgain(HWND window);
