#pragma once
// How often a slider's value goes to the mouse while it is dragged. Many mice keep each setting in
// flash memory, which wears with every write, and a drag moves the pointer a hundred times a
// second: during a drag at most one value goes out per interval (the newest, once the interval
// has passed), the value shown when the drag ends goes out at once, and the profile file is
// written once, when the drag ends. Portable: the clock is handed in, and the dialog supplies the
// timer the answer asks for.
#include <cstdint>
#include <functional>

class DragSendThrottle {
public:
    // Milliseconds from a clock that never goes back.
    using Clock = std::function<int64_t()>;
    static constexpr int kIntervalMs = 50;

    // What the page does now.
    struct Step {
        bool send = false;  // send the value the slider shows now
        int timerMs = -1;   // call Tick after this many milliseconds (-1: no timer wanted)
        bool save = false;  // the drag has ended and something was sent: write the profile once
    };

    explicit DragSendThrottle(Clock now) : now_(std::move(now)) {}

    // The dragged slider shows a new value.
    Step Changed();
    // The timer an earlier step asked for came.
    Step Tick();
    // The drag ended: released, or the mouse was taken away mid-drag. Safe to call again (a
    // release also loses the capture); only the first call after a change does anything.
    Step Ended();

    bool Waiting() const { return waiting_; }

private:
    bool IntervalPassed(int64_t now) const { return !sentBefore_ || now - lastSentMs_ >= kIntervalMs; }
    Step SendNow(int64_t now);

    Clock now_;
    bool waiting_ = false;     // a value is shown that has not gone out yet
    bool timerAsked_ = false;  // a Tick is due
    bool sentInDrag_ = false;  // something went out since the drag began: the file wants it
    bool sentBefore_ = false;
    int64_t lastSentMs_ = 0;
};
