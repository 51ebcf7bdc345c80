#pragma once
// Reports travel from the status monitor's thread to the UI thread through this queue, whole and
// by value; the window message that follows only says "look". Nothing that crosses a window
// message can then point into memory.
#include <deque>
#include <mutex>
#include <vector>

#include "device/feature_report.h"

class StatusReportQueue {
public:
    // Monitor thread.
    void Push(const report::StatusReport& report);
    // UI thread: every report waiting, oldest first.
    std::vector<report::StatusReport> TakeAll();

private:
    std::mutex mutex_;
    std::deque<report::StatusReport> reports_;
};
