// The main dialog as the program makes it, on the simulated mouse: reports from the monitor thread
// reach it through the controller's queue, and a window message from anyone else carries nothing
// it would follow; its tray icon comes back when the shell starts again.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "app/main_window/index_dlg_win32.h"
#include "app/main_window/main_window.h"
#include "page_host/program_model.h"
#include "device/simulated_mouse.h"
#include "support/hex.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/shell_calls_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

class IndexDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=0\n");
        sim.PlugMouse(false);
        sim.PlugReceiver(true);
        sim.SetLinked(false, false);
        dialog = indexDlg.Create(window);
        ASSERT_NE(dialog, nullptr);
        PumpMessages();
        ASSERT_EQ(model.link.State(), LinkState::ReceiverOffline);
    }
    void TearDown() override { window.StopMonitor(); }

    // Pumps until the link state is `wanted` or two seconds passed.
    bool PumpUntil(LinkState wanted) {
        for (int i = 0; i < 200 && model.link.State() != wanted; ++i) {
            PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return model.link.State() == wanted;
    }

    TempFolder folder;
    SimulatedMouse sim;
    ProgramModel model{sim, folder.Wide()};
    const UiFontSet fonts;
    IndexDlg indexDlg{{GetModuleHandleW(nullptr), fonts, SIZE{1280, 1024}, nullptr}};
    MainWindow window{model, indexDlg};
    HWND dialog = nullptr;
};

TEST_F(IndexDlgTest, AReportFromTheMouseReachesTheWindowThroughTheQueue) {
    sim.DeliverInput(BytesOf("54 E3 00 00 00 5A 00 00 56 32 2E 30"));
    EXPECT_TRUE(PumpUntil(LinkState::ReceiverOnline));
    EXPECT_EQ(model.readings.firmwareVersion, L"V2.0");
}

TEST_F(IndexDlgTest, APostedWakeUpFromAnyoneCarriesNothingTheWindowFollows) {
    // Another process can post the wake-up message with any parameters; once, a report pointer
    // travelled in lParam and the window would have read and freed this address.
    for (LPARAM junk : {LPARAM{0x1234}, LPARAM{-1}, reinterpret_cast<LPARAM>(&model)})
        PostMessageW(dialog, WM_APP + 1, 0x5678, junk);
    PumpMessages();
    EXPECT_EQ(model.link.State(), LinkState::ReceiverOffline);
    EXPECT_TRUE(IsWindow(dialog));
    // The queue still works afterwards.
    sim.DeliverInput(BytesOf("54 E3 00 00 00 5A 00 00 56 32 2E 30"));
    EXPECT_TRUE(PumpUntil(LinkState::ReceiverOnline));
}

}  // namespace

namespace {

// Whether the notification area holds the main dialog's icon: only an icon that is there takes a
// change of its tip.
bool TrayHoldsIcon(HWND dialog) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof(icon);
    icon.hWnd = dialog;
    icon.uID = 2130;
    icon.uFlags = NIF_TIP;
    return shell::NotifyIcon(NIM_MODIFY, &icon) != FALSE;
}

TEST_F(IndexDlgTest, TheTrayIconComesBackWhenTheShellStartsAgain) {
    window.FinishStartUp();  // adds the icon
    ASSERT_TRUE(TrayHoldsIcon(dialog));

    // The shell restarts: it forgets every icon, then tells every top-level window.
    NOTIFYICONDATAW lost{};
    lost.cbSize = sizeof(lost);
    lost.hWnd = dialog;
    lost.uID = 2130;
    ASSERT_TRUE(shell::NotifyIcon(NIM_DELETE, &lost));
    ASSERT_FALSE(TrayHoldsIcon(dialog));
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG, 2000,
                        &answer);
    PumpMessages();
    EXPECT_TRUE(TrayHoldsIcon(dialog));

    // A broadcast while the icon is still there leaves it as it is.
    SendMessageTimeoutW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_ABORTIFHUNG, 2000,
                        &answer);
    PumpMessages();
    EXPECT_TRUE(TrayHoldsIcon(dialog));
}

}  // namespace
