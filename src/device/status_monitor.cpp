#include "device/status_monitor.h"

#include <chrono>

namespace {
// A read waits this long before the loop looks again at which channel is current.
constexpr int kReadWaitMs = 1000;
// With no usable channel the thread sleeps until a rescan brings one (or this long passes).
constexpr int kNoChannelWaitMs = 1000;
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
    std::shared_ptr<HidChannel> dead;  // the channel that failed last, so we wait for another
    while (!stop_) {
        std::shared_ptr<HidChannel> channel = link_.CurrentChannel();
        if (!channel || channel == dead || !channel->IsUsable()) {
            dead = channel;
            link_.WaitForNewChannel(channel, kNoChannelWaitMs);
            continue;
        }
        report::StatusReport buffer{};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!channel->ReadInput(buffer.data(), buffer.size(), kReadWaitMs)) {
            if (!channel->IsUsable()) dead = channel;
            continue;
        }
        if (buffer[0] != report::kStatusReportId) continue;
        deliver_(buffer);
    }
}
