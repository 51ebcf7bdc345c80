// What one save of a profile costs: time, and how many files it writes (it must be one).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "store/profile_store.h"
#include "store/store_file.h"
#include "model/text_codec.h"

namespace {

// A profile with every field set, labels in Chinese, as a page would save it.
ProfileSettings FullProfile() {
    ProfileSettings p;
    for (int k = 0; k < kButtonCount; ++k) {
        p.KeyText[k] = L"\u5DE6\u952E\u5355\u51FB " + std::to_wstring(k);
        p.FuncType[k] = k % 9;
        p.FuncIndex[k] = k;
        p.MacroNo[k] = L"A1b2C3d4E5f6G7h8I9j" + std::to_wstring(k);
        p.Firetime[k] = 100;
        p.Firecycle[k] = 9999;
        p.MacrocycleMode[k] = 1;
    }
    p.keyreply = 8;
    for (int n = 0; n < kDpiLevelCount; ++n) p.DPIValue[n] = 400 << n;
    p.DPINum = 5;
    p.reportRate[0] = 125, p.reportRate[1] = 500, p.reportRate[2] = 1000;
    p.reportRateChoice = 2;
    p.LightMode = 4, p.ColorIndex = -1, p.LightLevel = 255, p.SpeedLevel = 128;
    p.RGBR = 255, p.RGBG = 99, p.RGBB = 71;
    p.sensor1 = p.sensor2 = p.sensor3 = 1;
    return p;
}

// A program folder with its profile folder, removed afterwards.
class ProgramFolder {
public:
    ProgramFolder() : root_(std::filesystem::temp_directory_path() / "velmora-bench") {
        std::filesystem::create_directories(root_ / "Profile_zh");
    }
    ~ProgramFolder() { std::filesystem::remove_all(root_); }
    std::wstring Wide() const { return Utf8ToWide(root_.string()); }

private:
    std::filesystem::path root_;
};

// One DPI change, then its save: the file exists and one value differs each time.
void BM_SaveProfileAfterAChange(benchmark::State& state) {
    ProgramFolder folder;
    ProfileSettings profile = FullProfile();
    SaveProfileSettings(folder.Wide(), 0, 0, profile);
    const std::uint64_t writesBefore = StoreFilesWritten();
    for (auto _ : state) {
        profile.DPIValue[0] = profile.DPIValue[0] == 400 ? 500 : 400;
        benchmark::DoNotOptimize(SaveProfileSettings(folder.Wide(), 0, 0, profile));
    }
    state.counters["writes_per_save"] =
        static_cast<double>(StoreFilesWritten() - writesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveProfileAfterAChange)->Unit(benchmark::kMicrosecond);

// The first save of a profile into an empty folder: the whole file is built.
void BM_SaveNewProfile(benchmark::State& state) {
    ProgramFolder folder;
    const ProfileSettings profile = FullProfile();
    const std::uint64_t writesBefore = StoreFilesWritten();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(std::filesystem::temp_directory_path() / "velmora-bench" / "Profile_zh" / "Profile1.ini");
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveProfileSettings(folder.Wide(), 0, 0, profile));
    }
    state.counters["writes_per_save"] =
        static_cast<double>(StoreFilesWritten() - writesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveNewProfile)->Unit(benchmark::kMicrosecond);

// A save with nothing changed reads and compares, and writes nothing.
void BM_SaveUnchangedProfile(benchmark::State& state) {
    ProgramFolder folder;
    const ProfileSettings profile = FullProfile();
    SaveProfileSettings(folder.Wide(), 0, 0, profile);
    const std::uint64_t writesBefore = StoreFilesWritten();
    for (auto _ : state) benchmark::DoNotOptimize(SaveProfileSettings(folder.Wide(), 0, 0, profile));
    state.counters["writes_per_save"] =
        static_cast<double>(StoreFilesWritten() - writesBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveUnchangedProfile)->Unit(benchmark::kMicrosecond);

void BM_LoadProfile(benchmark::State& state) {
    ProgramFolder folder;
    SaveProfileSettings(folder.Wide(), 0, 0, FullProfile());
    for (auto _ : state) benchmark::DoNotOptimize(LoadProfileSettings(folder.Wide(), 0, 0));
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
