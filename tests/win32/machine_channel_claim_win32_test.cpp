// The machine-wide claim on the mouse: a copy that holds it keeps every other out until it lets go
// or ends. Wine has one session, so "another session's copy" is played by another thread (a mutex
// is owned by a thread, as the claim is by the UI thread of each copy).
#include <gtest/gtest.h>
#include <windows.h>

#include <future>
#include <thread>

#include "device/machine_channel_claim_win32.h"

namespace {

TEST(MachineChannelClaim, AnotherCopyIsKeptOutUntilTheHolderLetsGoOrEnds) {
    MachineChannelClaim mine;
    std::promise<void> heldThere, letGo, done;
    std::thread other([&] {
        MachineChannelClaim theirs;
        EXPECT_TRUE(theirs.Hold());
        heldThere.set_value();
        letGo.get_future().wait();
        theirs.LetGo();
        done.get_future().wait();
    });
    heldThere.get_future().wait();
    EXPECT_FALSE(mine.Hold());
    EXPECT_FALSE(mine.Hold());  // asking again never waits and never takes it
    letGo.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(mine.Hold());
    done.set_value();
    other.join();
    mine.LetGo();

    // A copy that ends while holding it (a crash) leaves it abandoned: the next one takes it.
    std::thread crashed([] {
        HANDLE raw = OpenMutexW(SYNCHRONIZE, FALSE, MachineChannelClaim::kName);
        ASSERT_NE(raw, nullptr);  // the claim lives under its global name
        EXPECT_EQ(WaitForSingleObject(raw, 0), static_cast<DWORD>(WAIT_OBJECT_0));
        CloseHandle(raw);  // the thread still owns it, and ends without ReleaseMutex
    });
    crashed.join();
    MachineChannelClaim next;
    EXPECT_TRUE(next.Hold());
}

}  // namespace
