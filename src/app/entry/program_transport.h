#pragma once
// The one thing that differs between the two programs: how they reach the mouse. Each program
// links exactly one definition (real HID, or the simulated mouse).
#include <memory>

#include "device/hid_transport.h"

std::unique_ptr<HidTransport> MakeProgramTransport();
