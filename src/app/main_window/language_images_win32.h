#pragma once
// The main window's images that hold words, one set per language: the connection type's
// (devstatus0..2) and "Write to mouse"'s (normal, hover). A language switch loads the new set and
// moves the buttons that show the old one over before the old images go.
#include <windows.h>

#include "ui/ht_button_win32.h"

class LanguageImages {
public:
    LanguageImages() = default;
    LanguageImages(const LanguageImages&) = delete;
    LanguageImages& operator=(const LanguageImages&) = delete;

    // The images of `language`; `connection` and `write` (either may be null) take the new ones.
    // A missing new image keeps the old one.
    void Load(int language, CHTButton* connection, CHTButton* write);
    HBITMAP Connection(int number) const { return connection_[number]; }
    HBITMAP Write(int state) const { return write_[state]; }

private:
    HBITMAP connection_[3] = {};
    HBITMAP write_[2] = {};  // normal, hover
};
