#pragma once
// The thread that listens to the reports the mouse or receiver sends on their own. It owns no
// state: every whole report is handed to `deliver` with the generation of the channel it came
// from (DeviceLink::ChannelGeneration), and `deliver` posts it to the UI thread.
#include <atomic>
#include <functional>
#include <thread>

#include "device/device_link.h"
#include "device/feature_report.h"

class StatusMonitor {
public:
    using Deliver = std::function<void(const report::StatusReport&, uint64_t channelGeneration)>;

    StatusMonitor(DeviceLink& link, Deliver deliver) : link_(link), deliver_(std::move(deliver)) {}
    ~StatusMonitor() { Stop(); }
    StatusMonitor(const StatusMonitor&) = delete;
    StatusMonitor& operator=(const StatusMonitor&) = delete;

    // Starts the thread once; later calls do nothing. It then runs until Stop or destruction.
    void EnsureRunning();
    bool Running() const { return thread_.joinable(); }
    void Stop();

private:
    void Run();

    DeviceLink& link_;
    Deliver deliver_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};
