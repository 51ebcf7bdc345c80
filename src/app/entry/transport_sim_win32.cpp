// Velmora_driver_sim.exe runs on the simulated mouse (plugged in on its cable to start with), so
// the program can be shown and tested without the hardware.
#include "app/entry/program_transport.h"
#include "device/simulated_mouse.h"

std::unique_ptr<HidTransport> MakeProgramTransport() { return std::make_unique<SimulatedMouse>(); }
