#pragma once
// The running program: one object, made by wWinMain, that owns everything the run needs (the way
// to the mouse, the fonts, the settings model, the main window and its controller, the pages) and
// tears it down in an explicit order when the message loop ends.
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/hid_transport.h"
#include "device/machine_channel_claim_win32.h"

class AppRulesDlg;
class ColorDlg;
class FactoryResetDlg;
class IndexDlg;
class KeyCaptureHook;
class KeyDlg;
class MacroDlg;
class MainWindow;
class PointDlg;
class StartupTaskWin32;
class SystemSettingsDlg;
class UiFontSet;
class WindowsMouseSettings;
struct ProgramModel;
struct ProgramCommand;

class VelmoraProgram {
public:
    // Makes the program's transport; `devicesChanged` tells the main window that devices came or
    // went (it may be called on any thread).
    using TransportFactory = std::function<std::unique_ptr<HidTransport>(const std::wstring& programFolder,
                                                                         std::function<void()> devicesChanged)>;

    VelmoraProgram(HINSTANCE instance, TransportFactory makeTransport);
    ~VelmoraProgram();
    VelmoraProgram(const VelmoraProgram&) = delete;
    VelmoraProgram& operator=(const VelmoraProgram&) = delete;

    // The whole run. 0 when another copy runs or the frame window cannot be made, otherwise the
    // exit code of the quit message. Asked only to change the start-up task (the installer does),
    // it does that and ends: 0 when done, 1 when the scheduler refused. `args` is the command line
    // after the program's name; with a command in it, the command's exit code (done by the running
    // copy when there is one, else here without a window).
    int Run(const std::vector<std::wstring>& args = {});

private:
    int RunWithoutWindow(const ProgramCommand& command);
    void OnFrameCreated(HWND frame);
    void OnMainDialogCreated(HWND dialog);
    // Monitor, pages, main window, model, fonts, transport: each goes before what it uses.
    void ShutDown();

    HINSTANCE instance_;
    TransportFactory makeTransport_;
    std::wstring folder_;
    HANDLE mutex_ = nullptr;
    std::atomic<HWND> mainDialog_{nullptr};
    std::function<void(HWND)> onFrameCreated_;
    bool startInTray_ = false;  // --tray: the window waits until the tray icon is used

    std::unique_ptr<HidTransport> transport_;
    std::unique_ptr<UiFontSet> fonts_;
    // The machine-wide claim on the mouse, held by the link while it has a channel; outlives it.
    std::unique_ptr<MachineChannelClaim> channelClaim_;
    std::unique_ptr<ProgramModel> model_;
    std::unique_ptr<IndexDlg> indexDlg_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<StartupTaskWin32> startupTask_;  // the tray menu's "Start with Windows"
    std::unique_ptr<KeyCaptureHook> keyHook_;  // the keyboard hook the key and macro pages share
    std::unique_ptr<KeyDlg> keyPage_;
    std::unique_ptr<PointDlg> pointPage_;
    std::unique_ptr<MacroDlg> macroPage_;
    std::unique_ptr<ColorDlg> lightPage_;
    std::unique_ptr<WindowsMouseSettings> windowsSettings_;  // Windows' own pointer settings
    std::unique_ptr<SystemSettingsDlg> systemPage_;
    std::unique_ptr<FactoryResetDlg> factoryReset_;  // uses both pages above
    std::unique_ptr<AppRulesDlg> appRules_;          // the tray menu's application rules
};
