#pragma once
// The Windows settings page's apply workers: one short-lived thread per kind, at most one of each
// kind at a time. A worker gets everything it needs when it starts and touches nothing of the
// page but its own slot, which it empties when it ends.
#include <atomic>
#include <functional>
#include <thread>

class ApplyWorkers {
public:
    static constexpr int kSlotCount = 3;

    ApplyWorkers() = default;
    // Waits for the workers still running.
    ~ApplyWorkers() { WaitForAll(); }
    ApplyWorkers(const ApplyWorkers&) = delete;
    ApplyWorkers& operator=(const ApplyWorkers&) = delete;

    // Runs `work` on a new thread unless the slot's worker still runs; true when it started.
    bool Start(int slot, std::function<void()> work);
    bool Running(int slot) const;
    void WaitForAll();

private:
    struct Slot {
        std::thread thread;
        std::atomic<bool> busy{false};
    };
    static bool ValidSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

    Slot slots_[kSlotCount];
};
