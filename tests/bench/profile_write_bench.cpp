// What writing a profile to the simulated mouse costs: a full write to a mouse that holds nothing
// known, and a write after one DPI value changed. The counters give the reports each write sends.
#include <benchmark/benchmark.h>

#include "device/command_set.h"
#include "device/profile_write.h"
#include "device/simulated_mouse.h"

namespace {

// A profile as shipped, with a 26-step macro (two chunks) on button 5.
struct Rig {
    SimulatedMouse sim;
    DeviceLink link{sim};
    ProfileSettings profile;
    MacroLibrary macros;
    Rig() {
        sim.PlugMouse(true);
        link.OpenDeviceLink();
        link.SetState(LinkState::Direct);
        const int dpi[5] = {400, 800, 1600, 3200, 4800};
        std::copy(dpi, dpi + 5, profile.DPIValue);
        profile.DPINum = 5;
        profile.reportRateChoice = 2;
        profile.keyreply = 8;
        for (int k = 0; k < kButtonCount; ++k) profile.FuncIndex[k] = k;
        profile.sensor1 = profile.sensor2 = profile.sensor3 = 1;
        MacroEntry m;
        m.strno = L"Bench000000000000001";
        for (int i = 0; i < 26; ++i) m.events.push_back({L"K", std::to_wstring(4 + i / 2), i % 2 ? L"2" : L"1", 0, 0});
        m.macrokeynum = 26;
        macros.entries.push_back(m);
        profile.FuncType[4] = static_cast<int>(KeyFunctionType::MacroKey);
        profile.MacroNo[4] = m.strno;
    }
};

void BM_FullProfileWrite(benchmark::State& state) {
    Rig rig;
    size_t reports = 0;
    // No paused timing: pausing costs more than what is measured. Forgetting the record and
    // emptying the simulated mouse's log are a few stores each.
    for (auto _ : state) {
        rig.link.Record().Forget();
        rig.sim.ClearReports();
        reports = WriteProfileToMouse(rig.link, rig.profile, rig.macros).transfers;
    }
    state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_FullProfileWrite)->Unit(benchmark::kMicrosecond);

void BM_OneDpiValueProfileWrite(benchmark::State& state) {
    Rig rig;
    WriteProfileToMouse(rig.link, rig.profile, rig.macros);
    size_t reports = 0;
    int step = 0;
    for (auto _ : state) {
        rig.profile.DPIValue[2] = 1600 + 100 * (++step % 2);
        rig.sim.ClearReports();
        reports = WriteProfileToMouse(rig.link, rig.profile, rig.macros).transfers;
    }
    state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_OneDpiValueProfileWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
