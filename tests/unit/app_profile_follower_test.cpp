#include <gtest/gtest.h>

#include "app/app_profiles/app_profile_follower.h"

namespace {

const ForegroundProgram kGame{L"C:\\Games\\game.exe"};
const ForegroundProgram kOtherGame{L"C:\\Games\\other.exe"};
const ForegroundProgram kNotepad{L"C:\\windows\\system32\\notepad.exe"};
const ForegroundProgram kDesktop{L"C:\\windows\\explorer.exe"};
const ForegroundProgram kOwn{L"C:\\Velmora\\Velmora_driver.exe", true};

class FollowerTest : public ::testing::Test {
protected:
    FollowerTest() { follower.SetRules(AppRules{{{L"game.exe", 2}, {L"other.exe", 2}, {L"notepad.exe", 3}}, 1}); }
    AppProfileFollower follower;
};

TEST_F(FollowerTest, AProgramThatStaysInFrontForHalfASecondGetsItsProfileOnce) {
    EXPECT_EQ(follower.OnForeground(kGame, 1000), 1500);
    EXPECT_EQ(follower.Due(1499, true), std::nullopt);  // not yet settled
    EXPECT_EQ(follower.Due(1500, true), 2);
    EXPECT_EQ(follower.Due(1600, true), std::nullopt);  // once
    EXPECT_EQ(follower.PendingUntil(), std::nullopt);
}

TEST_F(FollowerTest, EventsWhileTheSameProgramStaysInFrontChangeNothing) {
    follower.OnForeground(kGame, 1000);
    // Another window of the same program, named in another case, does not restart the wait.
    EXPECT_EQ(follower.OnForeground({L"c:\\games\\GAME.exe"}, 1300), 1500);
    EXPECT_EQ(follower.Due(1500, true), 2);
    EXPECT_EQ(follower.OnForeground(kGame, 1700), std::nullopt);  // settled: nothing pending
    EXPECT_EQ(follower.Due(2500, true), std::nullopt);
}

TEST_F(FollowerTest, AProgramThatLeavesBeforeItSettledNeverSwitches) {
    follower.OnForeground(kGame, 1000);
    EXPECT_EQ(follower.OnForeground(kNotepad, 1400), 1900);
    EXPECT_EQ(follower.Due(1500, true), std::nullopt);  // the game's time has passed, but it left
    EXPECT_EQ(follower.Due(1900, true), 3);
    // Back and forth quicker than the settling time: only the last one counts.
    follower.OnForeground(kDesktop, 2000);
    follower.OnForeground(kGame, 2200);
    follower.OnForeground(kDesktop, 2400);
    EXPECT_EQ(follower.Due(2899, true), std::nullopt);
    EXPECT_EQ(follower.Due(2900, true), 1);
}

TEST_F(FollowerTest, OurOwnWindowsNeverSwitchAndCancelWhatWasPending) {
    follower.OnForeground(kGame, 1000);
    EXPECT_EQ(follower.OnForeground(kOwn, 1200), std::nullopt);
    EXPECT_EQ(follower.Due(5000, true), std::nullopt);
    // Coming back from our window is a new arrival of the game.
    EXPECT_EQ(follower.OnForeground(kGame, 6000), 6500);
    EXPECT_EQ(follower.Due(6500, true), 2);
}

TEST_F(FollowerTest, WithoutADesktopProfileOtherProgramsLeaveTheMouseAlone) {
    follower.SetRules(AppRules{{{L"game.exe", 2}}, kNoDesktopProfile});
    follower.OnForeground(kDesktop, 0);
    EXPECT_EQ(follower.Due(500, true), std::nullopt);
    follower.OnForeground(kGame, 600);
    EXPECT_EQ(follower.Due(1100, true), 2);
}

TEST_F(FollowerTest, NothingSwitchesWhileTheMouseIsAwayAndTheProgramInFrontDecidesWhenItIsBack) {
    EXPECT_EQ(follower.OnMouseBack(), std::nullopt);  // nothing seen in front yet
    follower.OnForeground(kGame, 0);
    EXPECT_EQ(follower.Due(500, false), std::nullopt);
    follower.OnForeground(kNotepad, 700);
    follower.OnForeground(kOwn, 800);  // our window in front of notepad when the mouse comes back
    EXPECT_EQ(follower.OnMouseBack(), 3);
    // New rules count from the next question on.
    follower.SetRules(AppRules{{{L"notepad.exe", 4}}, 0});
    follower.OnForeground(kNotepad, 900);
    EXPECT_EQ(follower.Due(1400, false), std::nullopt);
    EXPECT_EQ(follower.OnMouseBack(), 4);
}

// The mouse sleeps and wakes (or goes and comes back) while the same program stays in front: the
// profile it has stays (one the user picked by hand after the rule applied). Only a program
// that settled in front while the mouse was away is owed its profile, once.
TEST_F(FollowerTest, AMouseBackWithTheSameProgramInFrontKeepsItsProfile) {
    follower.OnForeground(kGame, 0);
    EXPECT_EQ(follower.Due(500, true), 2);
    EXPECT_EQ(follower.OnMouseBack(), std::nullopt);  // woke with the game still in front
    // Notepad comes to the front while the mouse sleeps, and is owed its profile when it wakes.
    follower.OnForeground(kNotepad, 2000);
    EXPECT_EQ(follower.Due(2500, false), std::nullopt);
    EXPECT_EQ(follower.OnMouseBack(), 3);
    EXPECT_EQ(follower.OnMouseBack(), std::nullopt);  // once
    // A program still settling when the mouse wakes decides at its own time.
    follower.OnForeground(kGame, 3000);
    EXPECT_EQ(follower.OnMouseBack(), std::nullopt);
    EXPECT_EQ(follower.Due(3500, true), 2);
}

}  // namespace
