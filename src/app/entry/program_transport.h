#pragma once
// The one thing that differs between the two programs: how they reach the mouse. Each program
// links exactly one definition (real HID, or the simulated mouse).
#include <functional>
#include <memory>
#include <string>

#include "device/hid_transport.h"

// `programFolder` is the program's own folder (ending in a backslash), where the simulated mouse's
// steering files live. `devicesChanged` is what the transport calls when devices come or go by
// its own means (Windows tells the main window itself; the simulated mouse calls it).
std::unique_ptr<HidTransport> MakeProgramTransport(const std::wstring& programFolder,
                                                   std::function<void()> devicesChanged);
