#pragma once
// The four shared fonts of every skinned window, owned by the program object and handed to each
// window that draws captions. Their heights are design pixels, made at the display scale in use. A font that could not be created stays null and text is then drawn
// in the DC's current font.
#include <windows.h>

class UiFontSet {
public:
    // Creates the four fonts, in the order Label18, Caption20, Text18, Small15.
    UiFontSet();
    // Releases them; every window drawing with them is gone by then.
    ~UiFontSet();
    UiFontSet(const UiFontSet&) = delete;
    UiFontSet& operator=(const UiFontSet&) = delete;

    // Makes the four fonts again at the display scale now in use and hands back the old ones, in
    // the same order, for the caller to swap in every window and then delete.
    struct Handles {
        HFONT fonts[4];
    };
    Handles Remake();

    HFONT Label18 = nullptr;    // status strip, restore-defaults and profile buttons
    HFONT Caption20 = nullptr;  // most button captions
    HFONT Text18 = nullptr;     // key page name buttons in Chinese
    HFONT Small15 = nullptr;    // key page name buttons and the fire-key title in English
};
