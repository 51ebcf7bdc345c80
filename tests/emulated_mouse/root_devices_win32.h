#pragma once
// Plugs and unplugs the emulated mouse's root devices in Wine's plug and play, the way a device
// installer does: the driver file into the drivers folder, a root device registered under its
// name, its driver installed from the INF; unplugging removes the device (DIF_REMOVE), which the
// HID stack announces to every window registered for HID device changes.
#include <string>

// `name` is the root device's name, e.g. L"VID_248A&PID_FF10&MI_00&COL03", which becomes the
// text of the HID interface path (\\?\hid#vid_248a&pid_ff10&mi_00&col03#…).
bool RootDevicePresent(const std::wstring& name);
// `driverFolder` holds velmora_emulated_hid.sys and velmora_emulated_hid.inf.
bool PlugRootDevice(const std::wstring& name, const std::wstring& driverFolder);
bool UnplugRootDevice(const std::wstring& name);
