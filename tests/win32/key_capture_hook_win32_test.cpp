// The keyboard hook under Wine: real key input (SendInput) goes through the installed hook to a
// target window as WM_COPYDATA blocks, and on to the focused window.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <vector>

#include "pages/macro/key_capture_hook_win32.h"
#include "support/test_window_win32.h"

namespace {

// A window that keeps the key events it is told about, and counts the keys typed into it.
class KeyTarget {
public:
    KeyTarget() {
        static bool registered = false;
        if (!registered) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &KeyTarget::Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"VelmoraKeyTarget";
            RegisterClassW(&wc);
            registered = true;
        }
        hwnd = CreateWindowExW(0, L"VelmoraKeyTarget", L"key target", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr,
                               nullptr, GetModuleHandleW(nullptr), this);
    }
    ~KeyTarget() { DestroyWindow(hwnd); }

    HWND hwnd = nullptr;
    std::vector<KeyEventMessage> events;
    int typed = 0;  // WM_KEYDOWN messages that reached the window itself

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<KeyTarget*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && message == WM_COPYDATA) {
            if (auto event = KeyEventFromCopyData(lParam)) self->events.push_back(*event);
            return TRUE;
        }
        if (self && message == WM_KEYDOWN) ++self->typed;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
};

}  // namespace

// What a target was told, comparable in the checks below.
bool operator==(const KeyEventMessage& a, const KeyEventMessage& b) {
    return a.virtualKey == b.virtualKey && a.kind == b.kind;
}

namespace {

constexpr int kDown = key_event_message::kKeyDown;
constexpr int kUp = key_event_message::kKeyUp;

class KeyCaptureHookTest : public ::testing::Test {
protected:
    // Two targets for the suite: a top-level window takes Wine seconds to go, and the process
    // ends right after the suite.
    static void SetUpTestSuite() {
        first = new KeyTarget;
        second = new KeyTarget;
    }
    void SetUp() override {
        first->events.clear();
        second->events.clear();
        first->typed = 0;
    }
    // The keys typed go to the focused window: to this one.
    static void Focus(const KeyTarget& target) {
        SetForegroundWindow(target.hwnd);
        SetFocus(target.hwnd);
    }
    static inline KeyTarget* first = nullptr;
    static inline KeyTarget* second = nullptr;
};

TEST_F(KeyCaptureHookTest, TellsTheTargetEachPressOnceAndEveryReleaseWithoutSwallowingKeys) {
    KeyTarget& target = *first;
    Focus(target);
    KeyCaptureHook hook;
    ASSERT_TRUE(hook.Install(target.hwnd));
    EXPECT_TRUE(hook.Installed());
    EXPECT_EQ(hook.Target(), target.hwnd);

    SendKey('A', true);
    SendKey('A', true);  // the keyboard's auto-repeat
    SendKey('B', true);
    SendKey('B', false);
    SendKey('A', false);
    SendKey(VK_F13, true);  // not in the key-name table: its press is not told, its release is
    SendKey(VK_F13, false);
    EXPECT_EQ(target.events, (std::vector<KeyEventMessage>{
                                 {'A', kDown}, {'B', kDown}, {'B', kUp}, {'A', kUp}, {VK_F13, kUp}}));
    EXPECT_GE(target.typed, 3);  // the keys went on to the focused window

    hook.Remove();
    EXPECT_FALSE(hook.Installed());
    target.events.clear();
    SendKey('C', true);
    SendKey('C', false);
    EXPECT_TRUE(target.events.empty());
}

TEST_F(KeyCaptureHookTest, InstallingAgainKeepsOneHookAndMovesTheEventsToTheNewTarget) {
    KeyCaptureHook hook;
    ASSERT_TRUE(hook.Install(first->hwnd));
    ASSERT_TRUE(hook.Install(second->hwnd));
    ASSERT_TRUE(hook.Install(second->hwnd));
    SendKey('D', true);
    SendKey('D', false);
    EXPECT_TRUE(first->events.empty());
    EXPECT_EQ(second->events, (std::vector<KeyEventMessage>{{'D', kDown}, {'D', kUp}}));  // once: a single hook

    // A window ends only its own capture.
    hook.RemoveFor(first->hwnd);
    EXPECT_TRUE(hook.Installed());
    hook.RemoveFor(second->hwnd);
    EXPECT_FALSE(hook.Installed());
}

TEST_F(KeyCaptureHookTest, AKeyHeldWhileCaptureStoppedCountsAgainAfterTheNextInstall) {
    KeyTarget& target = *first;
    KeyCaptureHook hook;
    ASSERT_TRUE(hook.Install(target.hwnd));
    SendKey('E', true);
    hook.Remove();
    SendKey('E', false);  // released while nobody listened: its latch was left set
    ASSERT_TRUE(hook.Install(target.hwnd));
    SendKey('E', true);
    SendKey('E', false);
    EXPECT_EQ(target.events, (std::vector<KeyEventMessage>{{'E', kDown}, {'E', kDown}, {'E', kUp}}));
}

// The keyboard, typing from a thread of its own as the user does while the program is busy.
DWORD WINAPI TypeKeys(LPVOID keys) {
    for (const WORD* key = static_cast<const WORD*>(keys); *key; ++key) {
        for (bool down : {true, false}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = *key;
            input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
            SendInput(1, &input, sizeof input);
            Sleep(20);
        }
    }
    return 0;
}

// Transfers and file writes keep the UI thread from its messages; the hook answers from its own
// thread meanwhile, and the keys reach the target afterwards, every one and in order.
TEST_F(KeyCaptureHookTest, KeysTypedWhileTheUiThreadIsBusyForASecondAllArriveInOrder) {
    KeyTarget& target = *first;
    Focus(target);
    KeyCaptureHook hook;
    ASSERT_TRUE(hook.Install(target.hwnd));
    EXPECT_NE(hook.ThreadId(), GetCurrentThreadId());

    static const WORD keys[] = {'Q', 'W', 'E', 'R', 'T', 'Y', 0};
    std::vector<KeyEventMessage> expected;
    for (const WORD* key = keys; *key; ++key) expected.insert(expected.end(), {{*key, kDown}, {*key, kUp}});
    HANDLE typist = CreateThread(nullptr, 0, &TypeKeys, const_cast<WORD*>(keys), 0, nullptr);
    ASSERT_NE(typist, nullptr);
    // Busy for a full second: not one message taken.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < until) Sleep(10);
    EXPECT_EQ(WaitForSingleObject(typist, 10000), WAIT_OBJECT_0);
    CloseHandle(typist);
    EXPECT_TRUE(target.events.empty());  // nothing reached the busy thread while it was busy
    for (DWORD start = GetTickCount(); target.events.size() < expected.size() && GetTickCount() - start < 5000;) {
        PumpMessages();
        Sleep(10);
    }
    EXPECT_EQ(target.events, expected);
    EXPECT_TRUE(hook.Installed());
}

TEST_F(KeyCaptureHookTest, ReceiversTakeOnlyTheKeyEventBlock) {
    auto block = PackKeyEventMessage(KeyEventMessage{0x41, kDown});
    COPYDATASTRUCT data{key_event_message::kTag, static_cast<DWORD>(block.size()), block.data()};
    ASSERT_TRUE(KeyEventFromCopyData(reinterpret_cast<LPARAM>(&data)).has_value());
    EXPECT_EQ(KeyEventFromCopyData(reinterpret_cast<LPARAM>(&data))->virtualKey, 0x41);
    data.dwData = 13;
    EXPECT_FALSE(KeyEventFromCopyData(reinterpret_cast<LPARAM>(&data)).has_value());
    data.dwData = key_event_message::kTag;
    data.cbData = 16;
    EXPECT_FALSE(KeyEventFromCopyData(reinterpret_cast<LPARAM>(&data)).has_value());
    EXPECT_FALSE(KeyEventFromCopyData(0).has_value());
}

}  // namespace
