// Recording keys into the macro being edited, on a machine whose clocks the test moves, and the
// message block the keyboard hook delivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/macro/key_event_message.h"
#include "pages/macro/macro_recorder.h"

namespace {

constexpr int kVkA = 0x41, kVkB = 0x42, kVkKeypadEnter = 0x6C, kVkRightWin = 0x5C, kVkF13 = 0x7C;

class RecordingList : public MacroRecorderView {
public:
    std::vector<std::wstring> lines;
    std::wstring captured;
    void ClearEventLines() override { lines.clear(); }
    void AppendEventLine(const std::wstring& line) override { lines.push_back(line); }
    void ShowCapturedKey(const std::wstring& name) override { captured = name; }
};

class MacroRecorderTest : public ::testing::Test {
protected:
    // What the keyboard hook does with a key: latch it, then tell the recorder.
    void Down(int vk) {
        if (latches.KeyDown(vk)) recorder.OnKeyEvent({vk, key_event_message::kKeyDown});
    }
    void Up(int vk) {
        latches.KeyUp(vk);
        recorder.OnKeyEvent({vk, key_event_message::kKeyUp});
    }
    // Time passes: the monotonic tick and the wall clock move together.
    void Wait(long ms) {
        tick += ms;
        wallClock += ms;
    }
    // The system's date and time are set (a time sync, the end of daylight saving): only the wall
    // clock moves.
    void StepWallClock(long ms) { wallClock += ms; }

    // The buffer as "name code flag" lines.
    std::vector<std::wstring> Events() const {
        std::vector<std::wstring> out;
        for (const MacroEvent& e : buffer.events) out.push_back(e.keyname + L" " + e.keycode + L" " + e.flag);
        return out;
    }

    int64_t tick = 7200000;                        // the monotonic clock, two hours after boot
    long wallClock = (9 * 3600L + 30 * 60) * 1000;  // 09:30:00.000 local time

    MacroEditBuffer buffer;
    KeyDownLatches latches;
    RecordingList list;
    MacroRecorder recorder{buffer, latches, [this] { return tick; }, list};
};

TEST_F(MacroRecorderTest, MeasuredDelaysGoBetweenKeysButNotBeforeTheFirst) {
    recorder.StartRecording();
    Down(kVkA);
    Wait(120);
    Up(kVkA);
    Wait(300);
    Down(kVkB);
    Wait(45);
    Up(kVkB);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", L"Time 120 9", L"A 4 2", L"Time 300 9", L"B 5 1",
                                                   L"Time 45 9", L"B 5 2"}));
    EXPECT_EQ(buffer.macrokeynum, 7);
    EXPECT_EQ(list.lines, (std::vector<std::wstring>{L"A", L"120ms", L"A", L"300ms", L"B", L"45ms", L"B"}));
}

TEST_F(MacroRecorderTest, AHeldKeyRepeatingGivesOneKeyDown) {
    recorder.StartRecording();
    Down(kVkA);
    for (int i = 0; i < 60; ++i) {  // two seconds of auto-repeat
        Wait(33);
        Down(kVkA);
    }
    Wait(20);
    Up(kVkA);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", L"Time 2000 9", L"A 4 2"}));
}

TEST_F(MacroRecorderTest, FixedDelayModeRecordsTheBoxValue) {
    buffer.delaymode = macro_recording::kFixedDelay;
    recorder.SetFixedDelayText(L"10ms");  // the box shows the stored delay with its unit
    recorder.StartRecording();
    Down(kVkA);
    Wait(500);
    Up(kVkA);
    Wait(7);
    Down(kVkB);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", L"Time 10 9", L"A 4 2", L"Time 10 9", L"B 5 1"}));
}

TEST_F(MacroRecorderTest, NoDelayModeRecordsKeysOnly) {
    buffer.delaymode = macro_recording::kNoDelay;
    recorder.StartRecording();
    Down(kVkA);
    Wait(80);
    Down(kVkB);
    Wait(80);
    Up(kVkA);
    Up(kVkB);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", L"B 5 1", L"A 4 2", L"B 5 2"}));
}

TEST_F(MacroRecorderTest, ADelayModeFromADamagedFileWaitsZero) {
    buffer.delaymode = 7;
    recorder.StartRecording();
    Down(kVkA);
    Wait(250);
    Up(kVkA);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", L"Time 0 9", L"A 4 2"}));
}

TEST_F(MacroRecorderTest, KeysOutsideTheTableAreNotRecorded) {
    recorder.StartRecording();
    for (int vk : {kVkRightWin, kVkF13, 0xFF}) {
        Down(vk);
        Up(vk);
    }
    EXPECT_TRUE(buffer.events.empty());
    Down(kVkKeypadEnter);
    EXPECT_EQ(Events(), std::vector<std::wstring>{L"Enter 58 1"});
}

TEST_F(MacroRecorderTest, StartingClearsTheMacroBeingEdited) {
    for (int i = 0; i < 30; ++i) buffer.events.push_back(MacroEvent{L"Q", L"14", L"1", 0, 0});
    buffer.macrokeynum = 30;
    list.lines.assign(30, L"Q");
    recorder.StartRecording();
    EXPECT_TRUE(buffer.events.empty());
    EXPECT_EQ(buffer.macrokeynum, 0);
    EXPECT_TRUE(list.lines.empty());
    Down(kVkB);
    EXPECT_EQ(Events(), std::vector<std::wstring>{L"B 5 1"});
}

TEST_F(MacroRecorderTest, AKeyHeldFromBeforeTheStartIsReleasedWithoutADelay) {
    Down(kVkA);  // held while the record button is pressed
    recorder.StartRecording();
    Wait(400);
    Up(kVkA);
    Wait(100);
    Down(kVkA);  // the latches were cleared at the start, and the key is up again anyway
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 2", L"Time 100 9", L"A 4 1"}));
}

TEST_F(MacroRecorderTest, StartingClearsTheLatchesOfKeysStillHeld) {
    Down(kVkB);  // captured for an insert, never released
    recorder.StartRecording();
    Down(kVkB);  // a real press now (auto-repeat of the old one would be latched away)
    EXPECT_EQ(Events(), std::vector<std::wstring>{L"B 5 1"});
}

TEST_F(MacroRecorderTest, ADelayIsTheTimeThatPassedWhateverTheWallClockDoes) {
    struct Case {
        const char* what;
        long startOfDay;  // wall clock when A goes down
        long before, step, after;
        const wchar_t* delay;
    };
    const Case cases[] = {
        {"no step", 9 * 3600000L, 120, 0, 0, L"120"},
        {"set back an hour (end of daylight saving)", 2 * 3600000L + 59 * 60000L, 100, -3600000, 150, L"250"},
        {"set forward an hour", 1 * 3600000L + 59 * 60000L, 100, 3600000, 150, L"250"},
        {"a time sync a second back", 12 * 3600000L, 40, -1000, 60, L"100"},
        {"across midnight", 24 * 3600000L - 100, 100, 0, 150, L"250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wallClock = c.startOfDay;
        recorder.StartRecording();
        Down(kVkA);
        Wait(c.before);
        StepWallClock(c.step);
        Wait(c.after);
        Up(kVkA);
        EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", std::wstring(L"Time ") + c.delay + L" 9", L"A 4 2"}));
    }
}

TEST_F(MacroRecorderTest, AClockThatRunsBackwardsRecordsNoWait) {
    recorder.StartRecording();
    Down(kVkA);
    tick -= 500;  // a broken source; never a negative delay
    Up(kVkA);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", L"Time 0 9", L"A 4 2"}));
}

TEST_F(MacroRecorderTest, StoppingKeepsTheEventsAndCapturesAgain) {
    recorder.StartRecording();
    Down(kVkA);
    Up(kVkA);
    recorder.StopRecording();
    EXPECT_FALSE(recorder.Recording());
    Down(kVkB);
    Up(kVkB);
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"A 4 1", L"Time 0 9", L"A 4 2"}));
    EXPECT_EQ(recorder.CapturedKeyName(), L"B");
}

TEST_F(MacroRecorderTest, OutsideRecordingAKeyDownIsCapturedForAnInsert) {
    Down(kVkKeypadEnter);
    EXPECT_EQ(recorder.CapturedKeyName(), L"Enter");
    EXPECT_EQ(recorder.CapturedKeyCode(), L"58");
    EXPECT_EQ(list.captured, L"Enter");
    recorder.OnKeyEvent({kVkA, key_event_message::kKeyUp});  // a key-up is not a pick
    Down(kVkF13);                                            // nor a key outside the table
    EXPECT_EQ(recorder.CapturedKeyName(), L"Enter");
    EXPECT_TRUE(buffer.events.empty());
    recorder.ClearCapturedKey();
    EXPECT_TRUE(recorder.CapturedKeyName().empty());
    EXPECT_TRUE(recorder.CapturedKeyCode().empty());
}

TEST_F(MacroRecorderTest, AddRecordedEventRefusesALeadingDelay) {
    EXPECT_FALSE(recorder.AddRecordedEvent(L"Time", L"50", L"9"));
    EXPECT_TRUE(buffer.events.empty());
    EXPECT_TRUE(recorder.AddRecordedEvent(L"Backspace", L"2a", L"1"));
    EXPECT_TRUE(recorder.AddRecordedEvent(L"Time", L"50", L"9"));
    EXPECT_TRUE(recorder.AddRecordedEvent(L"Left button", L"1", L"3"));
    EXPECT_EQ(buffer.macrokeynum, 3);
    EXPECT_EQ(buffer.events[2].keyname, L"Left button");
    // A line shows at most nine characters of the name, and a delay as every delay line reads.
    EXPECT_EQ(list.lines, (std::vector<std::wstring>{L"Backspace", L"50ms", L"Left butt"}));
}

TEST(KeyEventMessageBlock, RoundTripsThroughItsTwelveBytes) {
    const auto block = PackKeyEventMessage({0x6C, key_event_message::kKeyUp});
    const auto read = ReadKeyEventMessage(12, block.size(), block.data());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->virtualKey, 0x6C);
    EXPECT_EQ(read->kind, key_event_message::kKeyUp);
}

TEST(KeyEventMessageBlock, AnythingButTheHooksBlockIsIgnored) {
    const auto good = PackKeyEventMessage({0x41, key_event_message::kKeyDown});
    uint8_t longer[16] = {};
    std::copy(good.begin(), good.end(), longer);
    EXPECT_FALSE(ReadKeyEventMessage(13, 12, good.data()));     // another sender's tag
    EXPECT_FALSE(ReadKeyEventMessage(0, 12, good.data()));
    EXPECT_FALSE(ReadKeyEventMessage(12, 11, good.data()));     // short block
    EXPECT_FALSE(ReadKeyEventMessage(12, 16, longer));          // long block
    EXPECT_FALSE(ReadKeyEventMessage(12, 12, nullptr));
    const auto badKind = PackKeyEventMessage({0x41, 3});
    EXPECT_FALSE(ReadKeyEventMessage(12, 12, badKind.data()));
    const auto badCode = PackKeyEventMessage({0x1041, 1});
    EXPECT_FALSE(ReadKeyEventMessage(12, 12, badCode.data()));
    EXPECT_TRUE(ReadKeyEventMessage(12, 12, good.data()));
}

}  // namespace
