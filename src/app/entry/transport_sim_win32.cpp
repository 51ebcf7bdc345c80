// Velmora_driver_sim.exe runs on the simulated mouse, steered by the files beside it (sim-mouse.ini,
// sim-inbox.txt, sim-reports.log), so the program can be shown and tested without the hardware.
// Beside the program, as everything else it keeps: a shortcut's "Start in" folder changes nothing.
#include "app/entry/program_transport.h"
#include "sim/sim_control.h"
#include "device/simulated_mouse.h"

namespace {

class SteeredSimulatedMouse : public SimulatedMouse {
public:
    SteeredSimulatedMouse(const std::wstring& folder, std::function<void()> devicesChanged)
        : control_(*this, folder, std::move(devicesChanged)) {}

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
    SimControl control_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<HidTransport> MakeProgramTransport(const std::wstring& programFolder,
                                                   std::function<void()> devicesChanged) {
    return std::make_unique<SteeredSimulatedMouse>(programFolder, std::move(devicesChanged));
}
