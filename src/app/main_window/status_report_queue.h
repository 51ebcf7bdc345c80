#pragma once
// Reports travel from the status monitor's thread to the UI thread through this queue, whole and
// by value, each with the generation of the channel it was read from; the window message that
// follows only says "look". Nothing that crosses a window message can then point into memory.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "device/feature_report.h"

class StatusReportQueue {
public:
    struct Entry {
        report::StatusReport report;
        uint64_t channelGeneration;
    };

    // Monitor thread. True when the queue was empty: only then is a wake-up due, since the UI
    // thread takes reports until none is left (or asks to be woken again itself).
    bool Push(const report::StatusReport& report, uint64_t channelGeneration);
    // UI thread: at most `most` reports, oldest first.
    std::vector<Entry> Take(size_t most);
    bool Empty();

private:
    std::mutex mutex_;
    std::deque<Entry> reports_;
};
