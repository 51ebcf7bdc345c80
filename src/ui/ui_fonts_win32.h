#pragma once
// The four shared fonts of every skinned window. Created once at start-up and never released;
// a font that could not be created stays null and text is then drawn in the DC's current font.
#include <windows.h>

struct UiFontSet {
    HFONT Label18 = nullptr;    // status strip, restore-defaults and profile buttons
    HFONT Caption20 = nullptr;  // most button captions
    HFONT Text18 = nullptr;     // key page name buttons in Chinese
    HFONT Small15 = nullptr;    // key page name buttons and the fire-key title in English
};

// The process-wide fonts (all null until CreateUiFonts runs).
UiFontSet& UiFonts();

// Creates the four fonts, in the order Label18, Caption20, Text18, Small15. Runs once; later
// calls keep the fonts already made.
void CreateUiFonts();
