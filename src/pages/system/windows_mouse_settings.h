#pragma once
// Windows' own pointer settings, as the Windows mouse settings page reads and changes them. The
// page decides; this only asks and tells the operating system. Calls may come from the page's
// apply workers, each on its own thread, as well as from the UI thread.
#include <array>
#include <optional>
#include <string>

// SPI_GETMOUSE / SPI_SETMOUSE: the two pointer thresholds and the acceleration.
using MouseTriple = std::array<int, 3>;

class WindowsMouseSettings {
public:
    virtual ~WindowsMouseSettings() = default;

    // Pointer speed, 1..20.
    virtual int PointerSpeed() = 0;
    // Stored in the user profile and broadcast to every window.
    virtual void SetPointerSpeed(int speed) = 0;

    virtual MouseTriple Acceleration() = 0;
    // For this session only: neither stored nor broadcast.
    virtual void SetAcceleration(const MouseTriple& triple) = 0;

    // Lines per wheel notch; kOneScreenPerNotch scrolls a whole screen.
    virtual int WheelLines() = 0;
    // Stored in the user profile, not broadcast.
    virtual void SetWheelLines(int lines) = 0;

    virtual void SetDoubleClickTime(int milliseconds) = 0;

    // Opens Windows' own mouse control panel.
    virtual void OpenMouseControlPanel() = 0;

    static constexpr int kOneScreenPerNotch = -1;
};

// How the mouse control panel is started: the program by its full path in `systemFolder` (so no
// copy of it beside our program, which runs elevated, can be picked up by a search), its
// parameters and the shell verb. Nothing when the system folder is unknown: a bare name is never
// started.
struct ControlPanelLaunch {
    std::wstring verb;
    std::wstring program;
    std::wstring parameters;
};
std::optional<ControlPanelLaunch> MouseControlPanelLaunch(const std::wstring& systemFolder);
