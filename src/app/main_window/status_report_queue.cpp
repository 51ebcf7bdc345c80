/*
 * Passes reports from the monitor thread to the UI thread. One mutex guards the deque for every
 * push, take and emptiness check.
 */
#include "app/main_window/status_report_queue.h"

#include <algorithm>

bool StatusReportQueue::Push(const report::StatusReport& report, uint64_t channelGeneration) {
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back({report, channelGeneration});
    // A size of exactly 1 means this push found the queue empty, so only the first report of a
    // burst asks for a wake-up.
    return reports_.size() == 1;
}

std::vector<StatusReportQueue::Entry> StatusReportQueue::Take(size_t most) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes min(most, size) entries: with 70 queued and most 64, it returns 64 and leaves 6.
    const auto end = reports_.begin() + static_cast<std::ptrdiff_t>(std::min(most, reports_.size()));
    std::vector<Entry> taken(reports_.begin(), end);
    reports_.erase(reports_.begin(), end);
    return taken;
}

bool StatusReportQueue::Empty() {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_.empty();
}
