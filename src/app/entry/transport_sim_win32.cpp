// Velmora_driver_sim.exe runs on the simulated mouse, steered by the files of its working folder
// (sim-mouse.ini, sim-inbox.txt, sim-reports.log), so the program can be shown and tested without
// the hardware.
#include <windows.h>
#include <dbt.h>

#include "app/entry/program_transport.h"
#include "app/shell_state_win32.h"
#include "sim/sim_control.h"
#include "device/simulated_mouse.h"

namespace {

class SteeredSimulatedMouse : public SimulatedMouse {
public:
    SteeredSimulatedMouse() : control_(*this, L".", [] { TellDeviceChange(); }) {}

    // The files are taken over at the first discovery, so a second copy of the program, which
    // leaves before that, never touches them.
    std::vector<HidInterfaceInfo> Enumerate() override {
        if (!started_) {
            started_ = true;
            control_.Start();
        }
        return SimulatedMouse::Enumerate();
    }

private:
    // What Windows does when a device comes or goes: the main dialog hears of a change.
    static void TellDeviceChange() {
        if (HWND dialog = Shell().mainDialog) PostMessageW(dialog, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    }

    SimControl control_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<HidTransport> MakeProgramTransport() { return std::make_unique<SteeredSimulatedMouse>(); }
