// The unplug soak: cycles of unplug and replug, the mouse linking to and dropping from the
// receiver, and the mouse going to sleep and waking, played by the simulated mouse. The program's
// own main-window controller takes them on this thread, as on the UI thread: device changes run
// discovery, the status monitor hands reports over, the transition function applies them.
// Afterwards one monitor thread, no channel or handle more than before, flat memory, and the state
// of the last event.
//
//   unplug_soak_proof [CYCLES]
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/main_window/main_window.h"
#include "device/simulated_mouse.h"
#include "proof/process_figures.h"

namespace {

// Growth of memory the soak still calls flat: allocator noise, not a leak (a leak of one report,
// some 70 bytes with the allocator's share, per cycle is well above it over 10,000 cycles).
constexpr long kFlatMemoryKb = 256;
constexpr auto kStepDeadline = std::chrono::seconds(5);
// Sanitizers keep freed memory in quarantine, grow shadow memory and start threads of their own:
// there memory and the thread count from the start are printed, not judged.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPlainBuild = false;
#else
constexpr bool kPlainBuild = true;
#endif

std::vector<uint8_t> Report(std::initializer_list<uint8_t> head) { return head; }

// The dialog's part: nothing to draw; a wake-up from the monitor's thread is a flag this thread
// waits on, as a posted message would be.
class QuietView : public MainWindowView {
public:
    void LoadImages(int) override {}
    void SetUpControls() override {}
    void ShowNavigationButtons() override {}
    void AddTrayIcon() override {}
    void SetUpConnectionIndicator() override {}
    void LoadLanguageImages(int) override {}
    void SetLanguageCaption(const std::wstring&) override {}
    void SetRestoreCaption(const std::wstring&) override {}
    void SetProfileCaption(const std::wstring&) override {}
    void SetStatusText(const std::wstring&) override {}
    void SetConnectionImage(int) override {}
    void SetBatteryImage(const std::wstring&) override {}
    void ShowBatteryIndicator(bool) override {}
    void ShowConnectionIndicator() override {}
    void SelectNavigation(PageId, bool) override {}
    void Redraw() override {}
    void ShowProfilePicker() override {}
    void HideProfilePicker() override {}
    void ShowLanguagePicker() override {}
    void Minimise() override {}
    void Quit(int) override {}
    void StartTitleDrag() override {}
    void OpenWebSite() override {}
    std::wstring ProgramTitle() const override { return L"Velmora_driver"; }
    void SetTrayTip(const std::wstring&) override {}
    void ShowTrayNotice(const std::wstring&, const std::wstring&) override {}
    void ShowDpiIndicator(const dpi_indicator::Content&, int) override {}
    std::optional<std::wstring> AskExportFile(const std::wstring&) override { return std::nullopt; }
    std::optional<std::wstring> AskImportFile() override { return std::nullopt; }
    void SetStartWithWindowsItem(const std::wstring&, bool) override {}
    void WatchForeground() override {}
    void WakeForAppProfile(int64_t) override {}
    void RetryDiscoveryIn(int) override {}
    void ShowAppRules() override {}
    void Trace(const std::wstring&) override {}

    void WakeForReports() override {
        std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
        wake_.notify_all();
    }
    // The dialog's timer for the turns: the loop below is woken at each tick.
    void StartReportTurns(int ms) override {
        std::lock_guard<std::mutex> lock(mutex_);
        period_ = std::chrono::milliseconds(ms);
        nextTick_ = std::chrono::steady_clock::now() + period_;
    }
    void StopReportTurns() override {
        std::lock_guard<std::mutex> lock(mutex_);
        nextTick_.reset();
    }
    // The message loop's turn: true when a wake-up (or a tick) came before `deadline`.
    bool WaitForWake(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (woken_) {
                woken_ = false;
                return true;
            }
            if (nextTick_ && std::chrono::steady_clock::now() >= *nextTick_) {
                *nextTick_ += period_;
                return true;
            }
            const auto until = nextTick_ && *nextTick_ < deadline ? *nextTick_ : deadline;
            if (wake_.wait_until(lock, until) == std::cv_status::timeout && until == deadline && !woken_) return false;
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    std::chrono::milliseconds period_{0};
    std::optional<std::chrono::steady_clock::time_point> nextTick_;
};

class Soak {
public:
    explicit Soak(const std::filesystem::path& folder)
        : model_(sim, folder.wstring()), window_(model_, view_) {
        sim.PlugMouse(false);
        sim.PlugReceiver(true);
        sim.SetLinked(true, false);
        window_.Start();  // settings (none in the folder), discovery, the monitor
    }

    // The receiver's answer to the start-up query must be taken before the first cycle: left in
    // the queue, it would bring the first cycle's receiver online with the old firmware.
    bool Begin() { return Expect(LinkState::ReceiverOnline) || Fail(0, "the receiver did not come online at start"); }

    bool Cycle(long n, bool withCable) {
        const std::string firmware = "S" + std::to_string(n % 100000000);
        sim.SetFirmware(firmware);
        sim.ClearReports();  // the sim's log of feature reports is not the program's memory
        sim.PlugReceiver(false);
        window_.OnDeviceChange();
        if (!Expect(LinkState::None)) return Fail(n, "unplugged receiver: state not None");
        sim.PlugReceiver(true);
        window_.OnDeviceChange();  // receiver offline, asks for the link; the link report brings it online
        if (!Expect(LinkState::ReceiverOnline)) return Fail(n, "replugged receiver did not come online");
        if (model_.readings.firmwareVersion != std::wstring(firmware.begin(), firmware.end()))
            return Fail(n, "firmware of the link report not taken");
        sim.SetLinked(false);
        if (!Expect(LinkState::ReceiverOffline)) return Fail(n, "unlink not seen");
        sim.SetLinked(true);
        if (!Expect(LinkState::ReceiverOnline)) return Fail(n, "link not seen");
        if (withCable) {
            sim.PlugMouse(true);
            window_.OnDeviceChange();
            if (!Expect(LinkState::Direct)) return Fail(n, "cable not preferred");
            sim.PlugMouse(false);
            window_.OnDeviceChange();
            if (!Expect(LinkState::ReceiverOnline)) return Fail(n, "back on the receiver: not online");
        }
        sim.DeliverInput(Report({0x54, 0xE2, 0x01, 0x02, 0x00, 0x30}));  // the mouse sleeps
        if (!Expect(LinkState::ReceiverOffline)) return Fail(n, "sleep not seen");
        sim.DeliverInput(Report({0x54, 0xE2, 0x01, 0x01, 0x00, 0x30}));  // …and wakes: the link is asked for
        if (!Expect(LinkState::ReceiverOnline)) return Fail(n, "wake not seen");
        return true;
    }

    // Takes whatever still arrives for `forMs`: the state must not move after the last event.
    void Settle(int forMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(forMs);
        while (view_.WaitForWake(deadline)) window_.OnReportsWaiting();
    }

    int OpenChannels() const { return sim.OpenChannelCount(); }
    bool MonitorRunning() const { return window_.MonitorRunning(); }
    LinkState State() const { return model_.link.State(); }

private:
    // Takes the reports the monitor hands over, as the UI thread does on each wake-up, until the
    // state is `wanted`. False when it never got there.
    bool Expect(LinkState wanted) {
        const auto deadline = std::chrono::steady_clock::now() + kStepDeadline;
        while (model_.link.State() != wanted) {
            if (!view_.WaitForWake(deadline)) return false;
            window_.OnReportsWaiting();
        }
        return true;
    }

    bool Fail(long n, const char* what) {
        std::printf("unplug soak FAILED in cycle %ld: %s\n", n, what);
        return false;
    }

    SimulatedMouse sim;
    QuietView view_;
    ProgramModel model_;
    MainWindow window_;
};

// The figures with the monitor thread at rest: the least of a few samples, since a thread caught in
// the middle of a wait holds a handle or two of the thread library for that moment.
ProcessFigures Settled() {
    ProcessFigures least = MeasureProcess();
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const ProcessFigures f = MeasureProcess();
        least.handles = std::min(least.handles, f.handles);
        least.threads = std::min(least.threads, f.threads);
        least.memoryKb = std::min(least.memoryKb, f.memoryKb);
    }
    return least;
}

void Print(const char* when, const ProcessFigures& f) {
    std::printf("  %-7s %ld %s, %ld threads, %ld KB memory\n", when, f.handles, kHandleWord, f.threads, f.memoryKb);
}

}  // namespace

int main(int argc, char** argv) {
    const long cycles = argc > 1 ? std::atol(argv[1]) : 10000;
    // First allocations, the monitor thread, and handles the thread library makes on first need.
    const long warmUp = std::min(cycles, std::max(50L, cycles / 10));
    const ProcessFigures atStart = MeasureProcess();
    const auto start = std::chrono::steady_clock::now();

    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() /
                            ("velmora-soak-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(folder);
    auto soak = std::make_unique<Soak>(folder);
    if (!soak->Begin()) return 1;
    ProcessFigures before;
    for (long n = 1; n <= cycles; ++n) {
        if (!soak->Cycle(n, n % 10 == 0)) return 1;
        if (n == warmUp) before = Settled();
    }
    soak->Settle(100);
    const ProcessFigures after = Settled();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("unplug soak: %ld cycles in %.1f s; final state %d (receiver online, as the last event left it)\n",
                cycles, seconds, static_cast<int>(soak->State()));
    Print("start", atStart);
    Print("before", before);
    Print("after", after);
    bool ok = soak->State() == LinkState::ReceiverOnline && soak->MonitorRunning();
    if (soak->OpenChannels() != 1) ok = false, std::printf("  %d channels open, not 1\n", soak->OpenChannels());
    if (after.handles - before.handles > kLateHandles)
        ok = false, std::printf("  handles not flat\n");
    if (after.threads != before.threads || (kPlainBuild && after.threads != atStart.threads + 1))
        ok = false, std::printf("  not exactly one monitor thread\n");
    if (kPlainBuild && after.memoryKb - before.memoryKb > kFlatMemoryKb) ok = false, std::printf("  memory grew\n");
    soak.reset();
    fs::remove_all(folder);
    std::printf("unplug soak %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}
