#include "app/status_report_queue.h"

void StatusReportQueue::Push(const report::StatusReport& report) {
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back(report);
}

std::vector<report::StatusReport> StatusReportQueue::TakeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<report::StatusReport> all(reports_.begin(), reports_.end());
    reports_.clear();
    return all;
}
