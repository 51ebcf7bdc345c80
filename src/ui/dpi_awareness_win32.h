#pragma once
// What the system says of display scale. The manifest declares the program aware of each monitor's
// scale; the calls here say it again at run time where the manifest form is not understood, and ask
// the scale of a monitor or window. Functions newer than the oldest supported system are looked up
// at run time and fall back to the screen's scale.
#include <windows.h>

// Per-monitor awareness, version 2 where the system has it, else version 1; failures are ignored
// (the manifest may already have set it, which makes these calls fail).
void DeclarePerMonitorDpiAwareness();

// Dots per inch of the monitor `window` is on (96 at 100%).
int DpiOfWindow(HWND window);

// Dots per inch of the primary monitor, where the main window first shows.
int DpiOfPrimaryMonitor();
