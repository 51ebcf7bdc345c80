/*
 * Push appends each report with its channel generation under the mutex; TakeAll copies the whole
 * backlog out in arrival order and empties it.
 */
#include "app/status_report_queue.h"

void StatusReportQueue::Push(const report::StatusReport& report, uint64_t channelGeneration) {
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back({report, channelGeneration});
}

std::vector<StatusReportQueue::Entry> StatusReportQueue::TakeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Entry> all(reports_.begin(), reports_.end());
    reports_.clear();
    return all;
}
