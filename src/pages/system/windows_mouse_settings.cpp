/*
 * Builds the rundll32 command for the mouse control panel from the system folder, adding a
 * separator only when the folder lacks one.
 */
#include "pages/system/windows_mouse_settings.h"

std::optional<ControlPanelLaunch> MouseControlPanelLaunch(const std::wstring& systemFolder) {
    if (systemFolder.empty()) return std::nullopt;
    std::wstring program = systemFolder;
    if (program.back() != L'\\' && program.back() != L'/') program += L'\\';
    program += L"rundll32.exe";
    return ControlPanelLaunch{L"OPEN", program, L"shell32.dll Control_RunDLL main.cpl @0"};
}
