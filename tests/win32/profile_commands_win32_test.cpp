// The main dialog's profile commands as Windows delivers them: the tray menu built from its table
// (the current profile checked), a tray choice that switches and writes, and the copied-data
// message a second copy sends, which the dialog takes only in its exact form.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/command_line/forwarded_command.h"
#include "app/main_window/index_dlg_win32.h"
#include "app/main_window/main_window.h"
#include "page_host/program_model.h"
#include "page_host/resource_ids.h"
#include "app/command_line/second_copy_win32.h"
#include "device/simulated_mouse.h"
#include "model/text_codec.h"
#include "support/temp_folder.h"
#include "support/test_window_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

// The message id and icon id the dialog takes as tray-icon notifications; the test sends them
// straight to the dialog, so no real tray icon has to be clicked.
constexpr UINT kTrayCallback = 2128;
constexpr WPARAM kTrayIconId = 2130;

// What the open tray menu showed, read from inside its own loop and then closed.
std::vector<std::string> g_menuSeen;

// Runs as a one-shot thread timer while the SendMessageW that opened the menu is still blocked in
// the menu's own loop, which is the only time the popup can be read; the timer is killed first so
// it fires once.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    // "#32768" is the system class of popup menu windows, and MN_GETHMENU asks that window for the
    // menu it shows; with no popup open nothing is recorded.
    HWND popup = FindWindowW(L"#32768", nullptr);
    HMENU menu = popup ? reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0)) : nullptr;
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        // Each row becomes "-" for a separator, otherwise its text with " *" added when checked,
        // e.g. "Profile1 *".
        g_menuSeen.push_back((state & MF_SEPARATOR) ? "-" : WideToUtf8(text) + ((state & MF_CHECKED) ? " *" : ""));
    }
    // Closing the menu lets the blocked SendMessageW return, so the test can go on to compare
    // g_menuSeen.
    EndMenu();
}

class ProfileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only two profile files exist, with keyreply 8 and 3, so the key response on the mouse
        // tells which profile was written; currprofile starts at 0, the first profile.
        folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=0\n");
        folder.Write("Profile_en/Profile1.ini", "[KeyFunc]\nkeyreply=8\n");
        folder.Write("Profile_en/Profile2.ini", "[KeyFunc]\nkeyreply=3\n");
        sim.PlugMouse(true);
        dialog = indexDlg.Create(window);
        ASSERT_NE(dialog, nullptr);
        window.FinishStartUp();
        PumpMessages();
        // Start-up traffic is cleared so later checks of sim.Reports() see only what the commands
        // sent.
        sim.ClearReports();
    }
    void TearDown() override { window.StopMonitor(); }

    // Sends a raw WM_COPYDATA with any tag, pointer and size, including malformed ones; the
    // const_cast is needed only because COPYDATASTRUCT holds a non-const pointer. Returns the
    // dialog's answer.
    LRESULT SendCopyData(ULONG_PTR tag, const void* data, DWORD size) {
        COPYDATASTRUCT copy{tag, size, const_cast<void*>(data)};
        return SendMessageW(dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }

    TempFolder folder;
    SimulatedMouse sim;
    // Members are built in declaration order, so folder and sim exist before model, and model and
    // indexDlg before window.
    ProgramModel model{sim, folder.Wide()};
    const UiFontSet fonts;
    IndexDlg indexDlg{{GetModuleHandleW(nullptr), fonts, SIZE{1280, 1024}, nullptr}};
    MainWindow window{model, indexDlg};
    HWND dialog = nullptr;
};

TEST_F(ProfileCommandsTest, TheTrayMenuListsTheProfilesAboveExitAndAChoiceSwitchesAndWrites) {
    g_menuSeen.clear();
    // The timer must be set before the blocking send, because nothing else runs on this thread
    // until the menu closes.
    SetTimer(nullptr, 0, 200, ReadAndCloseMenu);
    SendMessageW(dialog, kTrayCallback, kTrayIconId, WM_RBUTTONUP);
    // The start-up task's row (its caption from the language file) sits between the last separators.
    ASSERT_EQ(g_menuSeen.size(), 13u);
    // Row 10's caption depends on the language file, so it is replaced before the whole list is
    // compared.
    g_menuSeen[10] = "start";
    EXPECT_EQ(g_menuSeen, (std::vector<std::string>{"Profile1 *", "Profile2", "Profile3", "Profile4", "-",
                                                    "Export profile…", "Import profile…", "Application profiles…", "-",
                                                    "Show DPI changes *", "start", "-", "Exit"}));

    // IDM_TRAY_PROFILE_1 + 1 chooses the second row; currprofile is zero-based, so it becomes 1.
    SendMessageW(dialog, WM_COMMAND, IDM_TRAY_PROFILE_1 + 1, 0);
    EXPECT_EQ(model.config.currprofile, 1);
    EXPECT_EQ(model.link.Record().KeyResponse(), 3);  // profile 2 is on the mouse
    // A switch writes to the mouse, unlike the refused copied data in the last test.
    EXPECT_FALSE(sim.Reports().empty());

    g_menuSeen.clear();
    SetTimer(nullptr, 0, 200, ReadAndCloseMenu);
    // Reading the menu again shows that the check mark moved with the switch.
    SendMessageW(dialog, kTrayCallback, kTrayIconId, WM_RBUTTONUP);
    ASSERT_GE(g_menuSeen.size(), 2u);
    EXPECT_EQ(g_menuSeen[0], "Profile1");
    EXPECT_EQ(g_menuSeen[1], "Profile2 *");
}

TEST_F(ProfileCommandsTest, ASecondCopysCommandIsDoneAndAnsweredWithItsLine) {
    // The answer line must quote this full path.
    const std::wstring file = folder.Wide() + L"\\out.ini";
    // The whole road a second copy takes: its answer window, the message, the answer.
    const std::optional<CommandOutcome> outcome =
        ForwardToRunningCopy(GetModuleHandleW(nullptr), {L"--export-profile", L"2", file});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->exitCode, exit_code::kDone);
    EXPECT_EQ(WideToUtf8(outcome->line), "profile 2 copied to " + WideToUtf8(file));
    EXPECT_NE(folder.Read("out.ini").find("keyreply=3"), std::string::npos);

    // Profile 2 is chosen again: the zero-based currprofile stays 1 and profile 2's keyreply 3
    // stays on the mouse.
    const std::optional<CommandOutcome> switched = ForwardToRunningCopy(GetModuleHandleW(nullptr), {L"--profile", L"2"});
    ASSERT_TRUE(switched);
    // On a wrong exit code the answer's line is printed to explain it.
    EXPECT_EQ(switched->exitCode, exit_code::kDone) << WideToUtf8(switched->line);
    EXPECT_EQ(model.config.currprofile, 1);
    EXPECT_EQ(model.link.Record().KeyResponse(), 3);
}

TEST_F(ProfileCommandsTest, JunkInTheCopiedDataIsRefusedAndChangesNothing) {
    const std::vector<uint8_t> good = EncodeForwardedCommand(0, {L"--profile", L"3"});
    // The valid encoding without its last byte.
    const std::vector<uint8_t> unterminated(good.begin(), good.end() - 1);
    // One byte more than the largest payload the dialog accepts.
    std::vector<uint8_t> bigger(forwarded_command::kLargestPayload + 1, 'x');
    const std::string text = "--profile 3";
    struct Junk {
        const char* what;
        ULONG_PTR tag;
        const void* data;
        DWORD size;
    };
    // Each entry breaks one rule: a foreign tag, the answer's tag used for a command, no data,
    // unencoded text, a cut-short encoding and an oversized one.
    const Junk junk[] = {
        {"another tag", 0x1234, good.data(), static_cast<DWORD>(good.size())},
        {"the answer's tag", forwarded_command::kAnswerTag, good.data(), static_cast<DWORD>(good.size())},
        {"no data", forwarded_command::kCommandTag, nullptr, 0},
        {"plain text", forwarded_command::kCommandTag, text.data(), static_cast<DWORD>(text.size())},
        {"cut short", forwarded_command::kCommandTag, unterminated.data(), static_cast<DWORD>(unterminated.size())},
        {"too large", forwarded_command::kCommandTag, bigger.data(), static_cast<DWORD>(bigger.size())},
    };
    // The dialog answers 0 to each refused message.
    for (const Junk& j : junk) EXPECT_EQ(SendCopyData(j.tag, j.data, j.size), 0) << j.what;
    // The profile did not change, nothing reached the mouse and the dialog still exists.
    EXPECT_EQ(model.config.currprofile, 0);
    EXPECT_TRUE(sim.Reports().empty());
    EXPECT_TRUE(IsWindow(dialog));

    // A command whose answer window is no answer window (here the dialog itself): done, and
    // nothing is sent to that window.
    const std::vector<uint8_t> aimed = EncodeForwardedCommand(reinterpret_cast<uintptr_t>(dialog), {L"--profile", L"2"});
    // A taken command answers kAnsweredBase plus its exit code, here kDone.
    EXPECT_EQ(SendCopyData(forwarded_command::kCommandTag, aimed.data(), static_cast<DWORD>(aimed.size())),
              forwarded_command::kAnsweredBase + exit_code::kDone);
    EXPECT_EQ(model.config.currprofile, 1);
    EXPECT_EQ(model.link.Record().KeyResponse(), 3);
}

}  // namespace
