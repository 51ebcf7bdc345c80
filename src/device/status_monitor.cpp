#include "device/status_monitor.h"

#include <algorithm>
#include <vector>

namespace {
// A read waits this long before the loop looks again at which channel is current and whether it
// must stop: closing the program waits for at most this much of the monitor.
constexpr int kReadWaitMs = 200;
// With no channel the thread sleeps until a rescan brings one (or this long passes).
constexpr int kNoChannelWaitMs = 1000;
// While reads keep failing the loop goes on, waiting 1 ms after the first failure and twice as
// long after each further one, up to a second: no spinning on a dead handle, and a device that
// recovers is heard again within a second.
constexpr int kFirstBackOffMs = 1;
constexpr int kLongestBackOffMs = 1000;
}  // namespace

void StatusMonitor::EnsureRunning() {
    if (thread_.joinable()) return;
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
}

void StatusMonitor::Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    link_.NotifyWaiters();
    thread_.join();
}

void StatusMonitor::Run() {
    int backOffMs = 0;  // 0 while reads succeed or time out
    while (!stop_) {
        const auto [channel, generation] = link_.CurrentChannelAndGeneration();
        if (!channel) {
            backOffMs = 0;
            link_.WaitForNewChannel(channel, kNoChannelWaitMs, &stop_);
            continue;
        }
        // A rescan that brings another channel ends the wait at once, and the new channel starts
        // without a back-off.
        if (backOffMs > 0 && link_.WaitForNewChannel(channel, backOffMs, &stop_) != channel) {
            backOffMs = 0;
            continue;
        }
        if (stop_) break;
        // The read itself is the wait: no pause before it. A pause of 1 ms lasts a whole timer
        // tick on Windows (about 15.6 ms unless the resolution was raised), which would drain
        // about 64 reports a second and let a burst overflow the driver's ring.
        // One read is one report: the buffer is the collection's InputReportByteLength.
        std::vector<uint8_t> input(channel->Lengths().input, 0);
        const InputRead read = input.empty() ? InputRead::Failed
                                             : channel->ReadInput(input.data(), input.size(), kReadWaitMs);
        if (read == InputRead::Failed) {
            link_.NoteChannelFailed(generation);
            backOffMs = backOffMs == 0 ? kFirstBackOffMs : std::min(backOffMs * 2, kLongestBackOffMs);
            continue;
        }
        backOffMs = 0;
        if (read == InputRead::Nothing || input[0] != report::kStatusReportId) continue;
        report::StatusReport status{};  // a shorter report than ours is zero-filled
        std::copy_n(input.begin(), std::min(input.size(), status.size()), status.begin());
        deliver_(status, generation);
    }
}
