// The DPI indicator's window with the real skin: shown over everything without taking the
// foreground or the focus, passing clicks to the window below, titled with what it shows, and
// gone once its time has run, unless a new change starts the time again.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "app/dpi_indicator/dpi_indicator_win32.h"
#include "support/test_window_win32.h"

namespace {

using Clock = std::chrono::steady_clock;

dpi_indicator::Content Content(int dpi, int level) {
    dpi_indicator::Content content;
    content.dpi = dpi;
    content.level = level;
    content.levelCount = 5;
    content.title = std::to_wstring(dpi) + L" DPI";
    return content;
}

class DpiIndicatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetCurrentDirectoryW(MAX_PATH, previousFolder);
        SetCurrentDirectoryW(VELMORA_PRODUCT_DIR);  // the skin is resolved against the working folder
        // The pointer on the primary monitor, so the indicator goes there.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 3);
    }
    void TearDown() override { SetCurrentDirectoryW(previousFolder); }

    // Pumps messages for `ms` milliseconds, or until `done` holds.
    template <typename Done>
    static void PumpFor(int ms, Done done) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end && !done()) {
            PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    static std::wstring Title(HWND window) {
        wchar_t text[64] = {};
        GetWindowTextW(window, text, 64);
        return text;
    }

    wchar_t previousFolder[MAX_PATH] = {};
    DpiIndicatorWindow indicator;
};

TEST_F(DpiIndicatorWindowTest, ShowsOverEverythingWithoutTakingTheForegroundAndPassesClicksBelow) {
    // The window the user works in, with a button where the indicator will lie.
    TestWindow below(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), L"velmora window below");
    SetWindowPos(below.hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetForegroundWindow(below.hwnd);
    SetFocus(below.hwnd);
    PumpMessages();
    ASSERT_EQ(GetForegroundWindow(), below.hwnd);

    indicator.Show(Content(1600, 2), 1);
    PumpMessages();
    const HWND shown = indicator.Window();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Shown(shown));
    EXPECT_EQ(Title(shown), L"1600 DPI");
    const LONG_PTR exStyle = GetWindowLongPtrW(shown, GWL_EXSTYLE);
    for (LONG_PTR flag : {LONG_PTR{WS_EX_TOPMOST}, LONG_PTR{WS_EX_LAYERED}, LONG_PTR{WS_EX_TRANSPARENT},
                          LONG_PTR{WS_EX_NOACTIVATE}, LONG_PTR{WS_EX_TOOLWINDOW}})
        EXPECT_EQ(exStyle & flag, flag) << std::hex << flag;
    EXPECT_EQ(GetForegroundWindow(), below.hwnd);
    EXPECT_EQ(GetFocus(), below.hwnd);

    // At the bottom centre of the work area.
    RECT place{};
    GetWindowRect(shown, &place);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((place.left + place.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_EQ(place.bottom, work.bottom - DpiIndicatorWindow::kMarginAboveWorkAreaEdge);

    // A real click at its middle reaches the button below it.
    const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    below.AddButton(77, middle.x - 20, middle.y - 10, 40, 20, L"below");
    PumpMessages();
    EXPECT_EQ(WindowFromPoint(middle), GetDlgItem(below.hwnd, 77));
    SetCursorPos(middle.x, middle.y);
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, click, sizeof(INPUT)), 2u);
    PumpFor(1000, [&] { return !below.commands.empty(); });
    ASSERT_EQ(below.commands.size(), 1u);
    EXPECT_EQ(below.commands[0].id, 77);
    EXPECT_EQ(below.commands[0].notification, BN_CLICKED);
    EXPECT_TRUE(Shown(shown));  // the click went through; the indicator stays its time
    EXPECT_EQ(GetForegroundWindow(), below.hwnd);

    // Its time runs out; then it is gone and the foreground is still the user's.
    PumpFor(3000, [&] { return !Shown(shown); });
    EXPECT_FALSE(Shown(shown));
    EXPECT_EQ(GetForegroundWindow(), below.hwnd);
}

TEST_F(DpiIndicatorWindowTest, ANewChangeWhileShownStartsItsTimeAgainWithTheNewValue) {
    const auto start = Clock::now();
    indicator.Show(Content(800, 1), 1);
    const HWND shown = indicator.Window();
    ASSERT_NE(shown, nullptr);
    PumpFor(900, [] { return false; });
    ASSERT_TRUE(Shown(shown));
    indicator.Show(Content(3200, 3), 0);
    EXPECT_EQ(Title(shown), L"3200 DPI");
    const auto restarted = Clock::now();
    // Past the first showing's end it still shows, then goes about its own time after the restart.
    PumpFor(3000, [&] { return !Shown(shown); });
    const auto gone = Clock::now();
    EXPECT_FALSE(Shown(shown));
    using std::chrono::milliseconds;
    EXPECT_GE(gone - restarted, milliseconds(dpi_indicator::kShownMs - 50));
    EXPECT_GT(gone - start, milliseconds(dpi_indicator::kShownMs + 800));
    // Nothing ticks once hidden: its timer is gone.
    EXPECT_FALSE(KillTimer(shown, 1));
}

TEST_F(DpiIndicatorWindowTest, TheSameLevelAgainWhileFadingStartsItsTimeAgain) {
    indicator.Show(Content(800, 1), 1);
    const HWND shown = indicator.Window();
    ASSERT_NE(shown, nullptr);
    PumpFor(dpi_indicator::kHoldMs + 2 * dpi_indicator::kFadeStepMs, [] { return false; });  // fading
    ASSERT_TRUE(Shown(shown));
    indicator.Show(Content(800, 1), 1);  // the picture it already has
    const auto again = Clock::now();
    EXPECT_EQ(Title(shown), L"800 DPI");
    PumpFor(3000, [&] { return !Shown(shown); });
    EXPECT_FALSE(Shown(shown));
    EXPECT_GE(Clock::now() - again, std::chrono::milliseconds(dpi_indicator::kShownMs - 50));
    // Shown again after it hid: the picture is made afresh.
    indicator.Show(Content(1600, 2), 1);
    EXPECT_TRUE(Shown(shown));
    EXPECT_EQ(Title(shown), L"1600 DPI");
}

}  // namespace
