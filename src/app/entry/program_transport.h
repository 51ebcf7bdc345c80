#pragma once
// The one thing that differs between the two programs: how they reach the mouse. Each program
// links exactly one definition (real HID, or the simulated mouse).
#include <functional>
#include <memory>

#include "device/hid_transport.h"

// `devicesChanged` is what the transport calls when devices come or go by its own means (Windows
// tells the main window itself; the simulated mouse calls it).
std::unique_ptr<HidTransport> MakeProgramTransport(std::function<void()> devicesChanged);
