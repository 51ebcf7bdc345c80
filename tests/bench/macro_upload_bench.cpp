// How fast a long macro goes to the mouse: a 1,000-event macro encoded and sent through the
// simulated mouse, and how much of that time is spent encoding.
#include <benchmark/benchmark.h>

#include <chrono>

#include "device/device_link.h"
#include "device/macro_upload.h"
#include "device/simulated_mouse.h"

namespace {

// With one event added per pass of LongMacro's loop, the macro ends with exactly this many events,
// 200 of each of the five kinds.
constexpr int kEvents = 1000;
const std::wstring kId = L"Bench0000000000000001";

// A typed-text macro: key down, delay, key up, delay, with a move now and then.
MacroLibrary LongMacro() {
    MacroEntry m;
    m.strno = kId;
    m.cyclemode = 2;
    m.cyclenum = 3;
    // The condition tests the event count rather than i, and each case pushes one event, so i runs
    // from 0 to 999.
    for (int i = 0; m.events.size() < kEvents; ++i) {
        // Key codes cycle from 4 to 29; for example, i = 27 gives 4 + 1 = 5.
        const std::wstring code = std::to_wstring(4 + i % 26);
        switch (i % 5) {
            case 0: m.events.push_back({L"K", code, L"1", 0, 0}); break;
            // Delays vary from 10 to 509; for example, i = 501 gives 10 + 1 = 11.
            case 1: m.events.push_back({L"Time", std::to_wstring(10 + i % 500), L"9", 0, 0}); break;
            case 2: m.events.push_back({L"K", code, L"2", 0, 0}); break;
            case 3: m.events.push_back({L"Time", L"35", L"9", 0, 0}); break;
            case 4: m.events.push_back({L"R: 5 Dn: 3", L"5", L"10", 5, 3}); break;
        }
    }
    // The count field matches the events built, 1000.
    m.macrokeynum = static_cast<int>(m.events.size());
    MacroLibrary library;
    library.entries.push_back(m);
    return library;
}

// link is constructed from sim, which is declared first and so already exists. The constructor
// plugs the mouse, opens the link and sets Direct before any write.
struct Rig {
    SimulatedMouse sim;
    DeviceLink link{sim};
    Rig() {
        sim.PlugMouse(true);
        link.OpenDeviceLink();
        link.SetState(LinkState::Direct);
    }
};

void BM_EncodeMacro(benchmark::State& state) {
    const MacroLibrary library = LongMacro();
    size_t chunks = 0;
    for (auto _ : state) {
        // Only encoding is inside the timed loop. chunks sums the reports built, so the rate
        // counter reads reports encoded per second.
        auto encoded = EncodeMacroChunks(library.entries[0], 1);
        chunks += encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    // kIsRate divides the summed count by the elapsed time.
    state.counters["reports/s"] = benchmark::Counter(static_cast<double>(chunks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EncodeMacro);

// WriteMacro as the program runs it.
void BM_WriteMacro(benchmark::State& state) {
    const MacroLibrary library = LongMacro();
    Rig rig;
    size_t chunks = 0;
    for (auto _ : state) {
        WriteMacro(rig.link, library, kId, 1);
        // Counting and clearing the simulated mouse's log run with timing paused, so only
        // WriteMacro is measured. Clearing keeps the log from growing across iterations.
        state.PauseTiming();
        chunks += rig.sim.Reports().size();
        rig.sim.ClearReports();
        state.ResumeTiming();
    }
    state.counters["reports/s"] = benchmark::Counter(static_cast<double>(chunks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteMacro);

// The same three steps as WriteMacro, timed apart: finding and encoding against sending.
void BM_WriteMacroEncodeShare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const MacroLibrary library = LongMacro();
    Rig rig;
    // Kept with a clock of its own, since the benchmark timer gives only one total per iteration
    // and cannot split encoding from sending.
    Clock::duration encoding{}, sending{};
    size_t chunks = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const MacroEntry* macro = FindMacro(library, kId);
        const auto encoded = EncodeMacroChunks(*macro, 1);
        const Clock::time_point encoded_at = Clock::now();
        for (const auto& chunk : encoded) rig.link.SendFeature(chunk.data(), chunk.size());
        const Clock::time_point sent_at = Clock::now();
        encoding += encoded_at - start;
        sending += sent_at - encoded_at;
        chunks += encoded.size();
        // Clearing the log falls between sent_at and the next start, so it is in neither share.
        state.PauseTiming();
        rig.sim.ClearReports();
        state.ResumeTiming();
    }
    const double enc = std::chrono::duration<double>(encoding).count();
    const double snd = std::chrono::duration<double>(sending).count();
    state.counters["reports/s"] = benchmark::Counter(static_cast<double>(chunks), benchmark::Counter::kIsRate);
    // For example, 2 ms encoding and 8 ms sending give 100 × 2 / 10 = 20.
    state.counters["encode_share_%"] = 100.0 * enc / (enc + snd);
}
BENCHMARK(BM_WriteMacroEncodeShare);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
