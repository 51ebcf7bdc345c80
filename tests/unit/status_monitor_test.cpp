// The listening thread: whole reports reach the UI side once each, in order; with no device it
// sleeps instead of spinning, through read errors it keeps listening while backing off, and it
// follows the channel a rescan opens at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "device/status_monitor.h"
#include "support/sim_fixture.h"

namespace {

class Received {
public:
    void Add(const report::StatusReport& r) {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(HexOf({r.begin(), r.end()}));
        arrived_.notify_all();
    }
    std::vector<std::string> WaitFor(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return reports_.size() >= count; });
        return reports_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> reports_;
};

class StatusMonitorTest : public SimMouseTest {
protected:
    Received received;
    StatusMonitor monitor{link, [this](const report::StatusReport& r, uint64_t) { received.Add(r); }};
};

TEST_F(StatusMonitorTest, DeliversOurReportsWholeAndInOrderAndSkipsOthers) {
    Connect(LinkState::Direct);
    monitor.EnsureRunning();
    monitor.EnsureRunning();  // at most one thread
    sim.DeliverInput(BytesOf("54 E2 00 00 01 50 02 01"));
    sim.DeliverInput(BytesOf("33 E2 00"));
    sim.DeliverInput(BytesOf("54 E3 01"));
    std::vector<std::string> got = received.WaitFor(2);
    EXPECT_EQ(got, (std::vector<std::string>{Padded("54 E2 00 00 01 50 02 01", 21), Padded("54 E3 01", 21)}));
}

// A status report that says which of a burst it is (bytes 4-5, low byte first).
std::vector<uint8_t> Numbered(int n) {
    return {0x54, 0xE2, 0x00, 0x00, static_cast<uint8_t>(n & 0xFF), static_cast<uint8_t>(n >> 8)};
}

TEST_F(StatusMonitorTest, AStalledHandOnLosesNothingAndTheBacklogDrainsWithoutPauses) {
    // The first report's hand-on is held for longer than the burst takes to come; the reports
    // meanwhile wait in the driver's ring of the channel, which must hold them all (the system's
    // own ring holds 32), and once let go the monitor reads them back to back.
    constexpr int kBurst = 400;
    std::mutex held;
    std::unique_lock<std::mutex> hold(held);
    std::atomic<bool> first{true};
    std::vector<std::string> got;
    std::mutex gotMutex;
    std::chrono::steady_clock::time_point lastAt;
    StatusMonitor stalled(link, [&](const report::StatusReport& r, uint64_t) {
        if (first.exchange(false)) std::lock_guard<std::mutex> wait(held);
        std::lock_guard<std::mutex> lock(gotMutex);
        got.push_back(HexOf({r.begin(), r.end()}));
        lastAt = std::chrono::steady_clock::now();
    });
    Connect(LinkState::Direct);
    stalled.EnsureRunning();
    for (int i = 0; i < kBurst; ++i) sim.DeliverInput(Numbered(i));
    std::this_thread::sleep_for(std::chrono::milliseconds(kBurst + 300));  // all have come by now
    const auto released = std::chrono::steady_clock::now();
    hold.unlock();
    for (int waited = 0; waited < 5000; waited += 5) {
        {
            std::lock_guard<std::mutex> lock(gotMutex);
            if (got.size() >= kBurst) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stalled.Stop();

    std::vector<std::string> expected;
    for (int i = 0; i < kBurst; ++i) expected.push_back(Padded(HexOf(Numbered(i)), 21));
    std::lock_guard<std::mutex> lock(gotMutex);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(sim.LostInputReports(), 0);
    // A pause of even 1 ms before each read would take longer than this for the backlog.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(lastAt - released).count(), kBurst / 2);
}

TEST_F(StatusMonitorTest, SleepsWithoutADeviceAndFollowsTheRescannedChannel) {
    sim.PlugMouse(false);
    link.OpenDeviceLink();
    monitor.EnsureRunning();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(sim.ReadAttempts(), 0);

    sim.PlugReceiver(true);
    ASSERT_TRUE(link.OpenDeviceLink());
    sim.DeliverInput(BytesOf("54 E2 00 00 00 40"));
    EXPECT_EQ(received.WaitFor(1).size(), 1u);

    // Unplugged: reads fail; the thread backs off rather than retry every millisecond.
    sim.PlugReceiver(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int attempts = sim.ReadAttempts();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LE(sim.ReadAttempts() - attempts, 3);
}

TEST_F(StatusMonitorTest, KeepsListeningThroughReadErrorsWithoutSpinning) {
    Connect(LinkState::Direct);
    monitor.EnsureRunning();
    sim.DeliverInput(BytesOf("54 E2 00 00 01"));
    ASSERT_EQ(received.WaitFor(1).size(), 1u);

    sim.FailInputReads(1000000);  // the line fails for a while; the device stays
    const int before = sim.ReadAttempts();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int during = sim.ReadAttempts() - before;
    EXPECT_GE(during, 8);   // it keeps trying…
    EXPECT_LE(during, 16);  // …waiting 1, 2, 4 … 512 ms, then a second, between tries

    sim.FailInputReads(0);
    sim.DeliverInput(BytesOf("54 E2 00 00 02"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(received.WaitFor(2).size(), 2u);  // heard again without a rescan
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST_F(StatusMonitorTest, ARescanEndsTheBackOffAtOnce) {
    Connect(LinkState::Direct);
    monitor.EnsureRunning();
    sim.FailInputReads(1000000);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // now waiting a whole second
    sim.FailInputReads(0);
    ASSERT_TRUE(link.OpenDeviceLink());
    sim.DeliverInput(BytesOf("54 E2 00 00 01"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(received.WaitFor(1).size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(StatusMonitorTest, StopsPromptlyEvenWhileWaitingForADevice) {
    sim.PlugMouse(false);
    link.OpenDeviceLink();
    // Again and again: a stop that comes just before the thread starts to wait is not missed.
    for (int i = 0; i < 20; ++i) {
        monitor.EnsureRunning();
        auto start = std::chrono::steady_clock::now();
        monitor.Stop();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << "stop " << i;
        EXPECT_FALSE(monitor.Running());
    }
}

TEST_F(StatusMonitorTest, StopsPromptlyWhileAReadIsWaiting) {
    // Closing the program waits for this: a read on a quiet mouse must not hold it for long.
    Connect(LinkState::Direct);
    monitor.EnsureRunning();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the thread is in its read now
    const auto start = std::chrono::steady_clock::now();
    monitor.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

}  // namespace
