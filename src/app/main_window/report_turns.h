#pragma once
// The UI thread's turns at the reports the status monitor queued. While reports keep coming, turns
// come with the ticks of the view's timer, every kGapMs, and take at most kPerTurn reports each;
// a timer's tick waits behind the user's input, so a burst of reports never keeps a click waiting.
// A wake-up between two ticks leaves the reports to the next tick.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/main_window/status_report_queue.h"

class ReportTurns {
public:
    static constexpr int kGapMs = 16;  // a frame at 60 Hz, and the step of a Windows timer
    static constexpr size_t kPerTurn = 64;

    // The view's timer that brings the turns.
    struct Timer {
        std::function<void(int ms)> start;
        std::function<void()> stop;
    };
    explicit ReportTurns(Timer timer) : timer_(std::move(timer)) {}

    // Monitor thread: one report read from the channel of `channelGeneration`. True when a wake-up
    // is due (the queue was empty: a later turn takes what follows).
    bool Queue(const report::StatusReport& report, uint64_t channelGeneration) {
        return reports_.Push(report, channelGeneration);
    }
    // The reports of the turn due at `nowMs`, oldest first; none when the queue is empty, and
    // nothing at all when it is too soon after the last turn (the timer then ticks for them).
    std::optional<std::vector<StatusReportQueue::Entry>> Take(int64_t nowMs);
    // Whether the timer brings turns.
    void SetTicking(bool ticking);

private:
    Timer timer_;
    StatusReportQueue reports_;
    std::optional<int64_t> lastTurnMs_;
    bool ticking_ = false;
};
