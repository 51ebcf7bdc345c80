// Velmora_driver.exe talks to the mouse through Windows' HID class driver.
#include "app/entry/program_transport.h"
#include "device/hid_transport_win32.h"

std::unique_ptr<HidTransport> MakeProgramTransport(const std::wstring&, std::function<void()>) {
    return std::make_unique<Win32HidTransport>();
}
