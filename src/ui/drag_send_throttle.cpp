#include "ui/drag_send_throttle.h"

DragSendThrottle::Step DragSendThrottle::SendNow(int64_t now) {
    waiting_ = false;
    sentInDrag_ = true;
    sentBefore_ = true;
    lastSentMs_ = now;
    Step step;
    step.send = true;
    return step;
}

DragSendThrottle::Step DragSendThrottle::Changed() {
    const int64_t now = now_();
    if (IntervalPassed(now)) return SendNow(now);
    waiting_ = true;
    Step step;
    if (!timerAsked_) {  // one timer at a time: it sends the newest value when it comes
        timerAsked_ = true;
        step.timerMs = static_cast<int>(kIntervalMs - (now - lastSentMs_));
    }
    return step;
}

DragSendThrottle::Step DragSendThrottle::Tick() {
    timerAsked_ = false;
    if (!waiting_) return {};
    const int64_t now = now_();
    if (IntervalPassed(now)) return SendNow(now);
    // A timer that came a little early waits for the rest.
    timerAsked_ = true;
    Step step;
    step.timerMs = static_cast<int>(kIntervalMs - (now - lastSentMs_));
    return step;
}

DragSendThrottle::Step DragSendThrottle::Ended() {
    Step step;
    if (waiting_) step = SendNow(now_());
    step.save = sentInDrag_;
    sentInDrag_ = false;
    return step;
}
