#pragma once
// How a settings page plugs into the main window. The main-window controller holds the navigation
// table and runs the profile and language switches; each page only says what those mean for it.
// A page registers once (MainWindow::RegisterPage) and is then driven through this interface.

#include "ui/placement.h"

// Where every settings page sits in the main window.
constexpr Placement kPagePlacement{108, 54, 1091, 625};

// The five settings pages, in the order the main window creates them.
enum class PageId { Key, Pointer, Macro, Light, System };
constexpr int kPageCount = 5;

class MainWindowPage {
public:
    virtual ~MainWindowPage() = default;

    // Creates the page's window on first need, as a child of the main window, hidden.
    virtual void Create() = 0;
    // Shows the page and places it in the page area, or hides it.
    virtual void Show(bool shown) = 0;
    // Runs after the page was shown by its navigation button (e.g. ask the mouse for its state).
    virtual void OnOpened() {}
    // Runs once at start-up, while every page is shown for the first time.
    virtual void OnCreated() {}

    // Hides the page's floating windows (panels, popups); the page itself stays as it is.
    virtual void HideFloatingWindows() {}
    // Another profile was loaded: show it. Nothing is sent to the mouse.
    virtual void ReloadFromProfile() {}
    // Another language was loaded (words, profile and macro library): images, captions, words.
    virtual void ApplyLanguage() {}
    // The DPI level and report-rate index the mouse reports on its own.
    virtual void ShowDeviceDpiState(int /*level*/, int /*rateIndex*/) {}
};
