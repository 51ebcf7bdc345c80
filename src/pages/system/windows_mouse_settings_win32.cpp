/*
 * Each getter reads into a zeroed variable and each setter passes its value straight to Windows,
 * translating only the screen-per-notch value and the control panel's path.
 */
#include "pages/system/windows_mouse_settings_win32.h"

#include <windows.h>

#include <string>

#include "ui/shell_calls_win32.h"

int WindowsMouseSettingsWin32::PointerSpeed() {
    // If the call fails, speed stays 0 and is returned as it is.
    int speed = 0;
    SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0);
    return speed;
}

void WindowsMouseSettingsWin32::SetPointerSpeed(int speed) {
    // Windows reads the speed from pvParam (the value itself, not a pointer); Wine reads uiParam.
    // Given in both, the call works on either.
    SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed),
                          reinterpret_cast<PVOID>(static_cast<INT_PTR>(speed)), SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

MouseTriple WindowsMouseSettingsWin32::Acceleration() {
    // Zeroed, so a failed call yields 0, 0, 0, which PrecisionFromAcceleration reads as off.
    int values[3] = {};
    SystemParametersInfoW(SPI_GETMOUSE, 0, values, 0);
    return {values[0], values[1], values[2]};
}

void WindowsMouseSettingsWin32::SetAcceleration(const MouseTriple& triple) {
    int values[3] = {triple[0], triple[1], triple[2]};
    SystemParametersInfoW(SPI_SETMOUSE, 0, values, 0);
}

int WindowsMouseSettingsWin32::WheelLines() {
    UINT lines = 0;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // WHEEL_PAGESCROLL is the largest UINT, so it is mapped before the cast to int; any other
    // count passes through unchanged.
    return lines == WHEEL_PAGESCROLL ? kOneScreenPerNotch : static_cast<int>(lines);
}

void WindowsMouseSettingsWin32::SetWheelLines(int lines) {
    const UINT value = lines == kOneScreenPerNotch ? WHEEL_PAGESCROLL : static_cast<UINT>(lines);
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, value, nullptr, SPIF_UPDATEINIFILE);
}

void WindowsMouseSettingsWin32::SetDoubleClickTime(int milliseconds) {
    ::SetDoubleClickTime(static_cast<UINT>(milliseconds));
}

void WindowsMouseSettingsWin32::OpenMouseControlPanel() {
    wchar_t folder[MAX_PATH] = {};
    // A result of 0 means failure, and a result of MAX_PATH or more means the buffer was too
    // small; both give an empty folder, so nothing is launched.
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    const auto launch = MouseControlPanelLaunch(length > 0 && length < MAX_PATH ? std::wstring(folder, length)
                                                                                : std::wstring());
    if (!launch) return;
    shell::Open(launch->verb.c_str(), launch->program.c_str(), launch->parameters.c_str(), SW_SHOWNORMAL);
}
