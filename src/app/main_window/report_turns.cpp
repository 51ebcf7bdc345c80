/*
 * Paces the UI thread's reads of the report queue. Take serves at most kPerTurn reports per turn,
 * and only once a gap has passed since the last turn that took any.
 */
#include "app/main_window/report_turns.h"

std::optional<std::vector<StatusReportQueue::Entry>> ReportTurns::Take(int64_t nowMs) {
    constexpr int64_t kEarlyTickMs = 4;  // a timer may come this much early
    // With kGapMs 16, the limit is 12 ms: a last turn at 100 and a call at 110 waits for the
    // timer, while a call at 112 takes a turn. An empty turn leaves lastTurnMs_ unchanged.
    if (lastTurnMs_ && nowMs - *lastTurnMs_ < kGapMs - kEarlyTickMs) {
        SetTicking(true);
        return std::nullopt;
    }
    std::vector<StatusReportQueue::Entry> turn = reports_.Take(kPerTurn);
    if (!turn.empty()) lastTurnMs_ = nowMs;
    return turn;
}

void ReportTurns::SetTicking(bool ticking) {
    if (ticking == ticking_) return;
    ticking_ = ticking;
    if (ticking) {
        timer_.start(kGapMs);
    } else {
        timer_.stop();
    }
}
