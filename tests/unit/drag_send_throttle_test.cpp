// The rule for sending while a slider is dragged, on a clock the test moves by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/drag_send_throttle.h"

namespace {

// Plays a drag the way the dialog does: moves at given times, the timer when it is due, the
// release; records when something was sent and when the file was written.
class DragPlayer {
public:
    DragPlayer() : throttle_([this] { return now_; }) {}

    void MoveAt(int64_t ms) {
        RunTimerUntil(ms);
        now_ = ms;
        Apply(throttle_.Changed());
    }
    void EndAt(int64_t ms) {
        RunTimerUntil(ms);
        now_ = ms;
        Apply(throttle_.Ended());
    }
    // The dialog's timer, when nothing else happens before it.
    void RunTimerUntil(int64_t ms) {
        while (timerDue_ >= 0 && timerDue_ <= ms) {
            now_ = timerDue_;
            timerDue_ = -1;
            Apply(throttle_.Tick());
        }
    }

    std::vector<int64_t> sends;
    std::vector<int64_t> saves;
    int lastValueSent = -1;
    int shownValue = 0;

private:
    void Apply(const DragSendThrottle::Step& step) {
        if (step.send) {
            sends.push_back(now_);
            lastValueSent = shownValue;
        }
        if (step.timerMs >= 0) timerDue_ = now_ + step.timerMs;
        if (step.save) saves.push_back(now_);
    }

    int64_t now_ = 1000;
    int64_t timerDue_ = -1;
    DragSendThrottle throttle_;
};

TEST(DragSendThrottle, AFastDragSendsAtMostOnePerIntervalAndTheLastValueAtTheRelease) {
    DragPlayer drag;
    // 150 moves, one every 4 ms (a pointer at 250 Hz), each to a new value.
    for (int i = 0; i < 150; ++i) {
        drag.shownValue = i;
        drag.MoveAt(1000 + 4 * i);
    }
    drag.EndAt(1000 + 4 * 149 + 2);  // released before the waiting value's timer

    ASSERT_GE(drag.sends.size(), 2u);
    for (size_t i = 1; i + 1 < drag.sends.size(); ++i)
        EXPECT_GE(drag.sends[i] - drag.sends[i - 1], DragSendThrottle::kIntervalMs) << "send " << i;
    EXPECT_LE(drag.sends.size(), 600 / DragSendThrottle::kIntervalMs + 2u);
    EXPECT_EQ(drag.sends.back(), 1000 + 4 * 149 + 2);  // the final value at the release itself
    EXPECT_EQ(drag.lastValueSent, 149);
    EXPECT_EQ(drag.saves, (std::vector<int64_t>{1000 + 4 * 149 + 2}));  // one write, at the end
}

TEST(DragSendThrottle, AValueHeldStillMidDragGoesOutWhenItsIntervalHasPassed) {
    DragPlayer drag;
    drag.shownValue = 1;
    drag.MoveAt(1000);  // the first value goes out at once
    drag.shownValue = 2;
    drag.MoveAt(1010);  // waits for the timer
    drag.shownValue = 3;
    drag.MoveAt(1020);  // still the same timer: the newest value rides on it
    drag.RunTimerUntil(1200);
    EXPECT_EQ(drag.sends, (std::vector<int64_t>{1000, 1050}));
    EXPECT_EQ(drag.lastValueSent, 3);
    EXPECT_TRUE(drag.saves.empty());  // nothing is written while the button is held

    drag.EndAt(1300);  // nothing new to send; the file gets what was sent
    EXPECT_EQ(drag.sends.size(), 2u);
    EXPECT_EQ(drag.saves, (std::vector<int64_t>{1300}));
}

TEST(DragSendThrottle, EndingTwiceOrWithoutAChangeNeitherSendsNorWrites) {
    DragPlayer drag;
    drag.EndAt(1000);  // a press that moved nothing
    EXPECT_TRUE(drag.sends.empty());
    EXPECT_TRUE(drag.saves.empty());

    drag.MoveAt(1100);
    drag.EndAt(1120);  // the release…
    drag.EndAt(1120);  // …and the capture lost with it
    EXPECT_EQ(drag.sends, (std::vector<int64_t>{1100}));
    EXPECT_EQ(drag.saves, (std::vector<int64_t>{1120}));
}

TEST(DragSendThrottle, ADragCutShortMidWaitSendsAndSavesWhatIsShown) {
    // The capture taken away (another window) while a value waits: it goes out, and the file
    // keeps what the mouse was sent.
    DragPlayer drag;
    drag.shownValue = 5;
    drag.MoveAt(1000);
    drag.shownValue = 6;
    drag.MoveAt(1020);
    drag.EndAt(1030);  // before the timer
    EXPECT_EQ(drag.sends, (std::vector<int64_t>{1000, 1030}));
    EXPECT_EQ(drag.lastValueSent, 6);
    EXPECT_EQ(drag.saves, (std::vector<int64_t>{1030}));
    drag.RunTimerUntil(2000);  // the old timer finds nothing to do
    EXPECT_EQ(drag.sends.size(), 2u);
}

}  // namespace
