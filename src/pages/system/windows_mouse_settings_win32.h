#pragma once
// Windows' pointer settings through SystemParametersInfoW, SetDoubleClickTime and the shell: the
// one implementation that talks to Windows. Results are not examined; a call that fails changes
// nothing and reports nothing.
#include "pages/system/windows_mouse_settings.h"

class WindowsMouseSettingsWin32 : public WindowsMouseSettings {
public:
    int PointerSpeed() override;
    void SetPointerSpeed(int speed) override;
    MouseTriple Acceleration() override;
    void SetAcceleration(const MouseTriple& triple) override;
    int WheelLines() override;
    void SetWheelLines(int lines) override;
    void SetDoubleClickTime(int milliseconds) override;
    void OpenMouseControlPanel() override;
};
