#include "app/shell/velmora_program_win32.h"

#include <dbt.h>

#include <string>
#include <vector>

#include "app/app_profiles/app_rules_dlg_win32.h"
#include "app/command_line/command_line.h"
#include "app/shell/crash_dump_win32.h"
#include "app/shell/frame_window_win32.h"
#include "app/shell/headless_program.h"
#include "app/main_window/index_dlg_win32.h"
#include "app/main_window/main_window.h"
#include "page_host/program_folder_win32.h"
#include "page_host/program_model.h"
#include "app/shell/safe_dll_loading_win32.h"
#include "app/command_line/second_copy_win32.h"
#include "app/start_with_windows/startup_task_win32.h"
#include "model/text_codec.h"
#include "pages/keys/key_dlg_win32.h"
#include "pages/light/color_dlg_win32.h"
#include "pages/macro/key_capture_hook_win32.h"
#include "pages/macro/macro_dlg_win32.h"
#include "model/monotonic_clock.h"
#include "pages/pointer/point_dlg_win32.h"
#include "pages/system/factory_reset_dlg_win32.h"
#include "pages/system/system_settings_dlg_win32.h"
#include "pages/system/windows_mouse_settings_win32.h"
#include "ui/display_rescale_win32.h"
#include "ui/display_scale.h"
#include "ui/dpi_awareness_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {
const wchar_t kMutexName[] = L"Corvane_driver#";
// How long a command given without a running copy waits for the receiver to say its mouse is linked.
constexpr int kLinkWaitMs = 1500;

int Finish(const CommandOutcome& outcome) {
    WriteConsoleLine(outcome.line, outcome.exitCode != exit_code::kDone);
    return outcome.exitCode;
}
}  // namespace

VelmoraProgram::VelmoraProgram(HINSTANCE instance, TransportFactory makeTransport)
    : instance_(instance), makeTransport_(std::move(makeTransport)) {}

VelmoraProgram::~VelmoraProgram() {
    ShutDown();
    if (mutex_) {
        ReleaseMutex(mutex_);  // a copy waiting its turn takes it at once (fails harmlessly when not ours)
        CloseHandle(mutex_);
    }
}

int VelmoraProgram::Run(const std::vector<std::wstring>& args) {
    RestrictDllSearchToSystem();
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) return Finish({exit_code::kBadInput, parsed.error});
    if (parsed.command && parsed.command->kind == CommandKind::Help) return Finish({exit_code::kDone, CommandLineHelp()});
    if (parsed.command && parsed.command->kind == CommandKind::StartWithWindows) {
        // The installer's and the uninstaller's way to the one definition of the task.
        StartupTaskWin32 task;
        return (parsed.command->on ? task.Register() : task.Remove()) ? 0 : 1;
    }
    // A start in the tray is a start of the window.
    startInTray_ = parsed.command && parsed.command->kind == CommandKind::StartInTray;
    if (startInTray_) parsed.command.reset();

    // One copy at a time. A mutex that cannot be made at all does not stop the program. A copy
    // that runs only for a command holds the mutex briefly: its turn over, this copy takes it.
    mutex_ = CreateMutexW(nullptr, TRUE, kMutexName);
    bool anotherRuns = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
    if (anotherRuns) {
        const Turn turn = WaitForTurn(instance_, mutex_);
        if (turn == Turn::NoTurn) return parsed.command ? Finish({exit_code::kBadInput, L"another Velmora_driver did not end"}) : 0;
        anotherRuns = turn == Turn::WindowCopyRuns;
    }
    if (parsed.command) {
        if (!anotherRuns) return RunWithoutWindow(*parsed.command);
        // The copy that runs does the work; this one only carries the command and its answer.
        if (std::optional<CommandOutcome> outcome =
                ForwardToRunningCopy(instance_, WithFullFilePath(args, *parsed.command)))
            return Finish(*outcome);
        return Finish({exit_code::kBadInput, L"the running Velmora_driver did not answer"});
    }
    if (anotherRuns) return 0;

    // Everything the program keeps beside itself is found through its own folder, never the
    // working folder (a shortcut's "Start in" may name any folder).
    folder_ = ProgramFolder();
    SetSkinFolder(folder_);
    transport_ = makeTransport_(folder_, [this] {
        // What Windows does when a device comes or goes: the main dialog hears of a change.
        if (HWND dialog = mainDialog_.load()) PostMessageW(dialog, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    });

    // Before the first window: the manifest says it too, where the system reads that form.
    DeclarePerMonitorDpiAwareness();
    onFrameCreated_ = [this](HWND frame) { OnFrameCreated(frame); };
    if (!CreateFrameWindow(instance_, onFrameCreated_)) return 0;
    const int code = RunMessageLoop(instance_);
    // The loop ended: the program ends. The main window is already off the screen.
    if (indexDlg_) indexDlg_->LeaveWindowForExit();
    ShutDown();
    return code;
}

int VelmoraProgram::RunWithoutWindow(const ProgramCommand& command) {
    folder_ = ProgramFolder();
    transport_ = makeTransport_(folder_, [] {});
    UseSystemCodePageForLegacyText();
    model_ = std::make_unique<ProgramModel>(*transport_, folder_);
    channelClaim_ = std::make_unique<MachineChannelClaim>();
    model_->link.SetClaim(channelClaim_.get());
    HeadlessProgram program(*model_);
    program.Start(kLinkWaitMs);
    return Finish(RunProgramCommand(command, program));
}

void VelmoraProgram::OnFrameCreated(HWND) {
    // The main window first shows on the primary monitor: its scale sizes the fonts, the windows
    // and the skin read, until the window moves to a monitor of another scale.
    display_scale::SetCurrent(display_scale::PercentForDpi(DpiOfPrimaryMonitor()));
    fonts_ = std::make_unique<UiFontSet>();
    // Files written by older tools in the system code page still load.
    UseSystemCodePageForLegacyText();
    model_ = std::make_unique<ProgramModel>(*transport_, folder_);
    // One copy on the machine talks to the mouse; the window's single-instance mutex counts only
    // this session's copies.
    channelClaim_ = std::make_unique<MachineChannelClaim>();
    model_->link.SetClaim(channelClaim_.get());
    model_->store.ReadConfig();
    model_->store.LoadLanguage();
    InstallCrashFilter(folder_);

    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    indexDlg_ = std::make_unique<IndexDlg>(IndexDlg::Services{
        instance_, *fonts_, screen, [this](HWND dialog) { OnMainDialogCreated(dialog); },
        [this] {
            if (appRules_) appRules_->Show();
        },
        [this](int percent) { ApplyDisplayScale(percent, *fonts_, mainDialog_.load()); }});
    mainWindow_ = std::make_unique<MainWindow>(*model_, *indexDlg_);
    startupTask_ = std::make_unique<StartupTaskWin32>();
    mainWindow_->SetStartupTask(*startupTask_);
    // Started in the tray, the window is never painted until shown: start-up finishes on its
    // fallback timer, and the tray icon follows a second later.
    HWND dialog = indexDlg_->Create(*mainWindow_);
    if (dialog && !startInTray_) ShowWindow(dialog, SW_SHOWNORMAL);
}

void VelmoraProgram::OnMainDialogCreated(HWND dialog) {
    mainDialog_ = dialog;
    ProgramModel& model = *model_;
    keyHook_ = std::make_unique<KeyCaptureHook>();
    keyPage_ = std::make_unique<KeyDlg>(KeyDlg::Services{dialog, *fonts_, model.profile, model.config, model.words,
                                                         model.macros, model.link, model.store, *keyHook_,
                                                         [this] { indexDlg_->HideProfilePicker(); }});
    mainWindow_->RegisterPage(PageId::Key, *keyPage_);
    pointPage_ = std::make_unique<PointDlg>(PointDlg::Services{
        dialog, *fonts_, model.profile, model.link, [&model] { model.store.SaveProfile(); },
        [&model] { return model.config.language; }, &MonotonicMilliseconds});
    mainWindow_->RegisterPage(PageId::Pointer, *pointPage_);
    // The level is in the link's record already; the tray tip follows it.
    pointPage_->Logic()->SetMouseDpiListener([this](int) { mainWindow_->OnMouseDpiChanged(); });
    macroPage_ = std::make_unique<MacroDlg>(MacroDlg::Services{
        dialog, *fonts_, model.config, model.words, model.macros,
        [&model] { model.store.SaveMacroFiles(); },
        *keyHook_, &MonotonicMilliseconds});
    mainWindow_->RegisterPage(PageId::Macro, *macroPage_);
    lightPage_ = std::make_unique<ColorDlg>(ColorDlg::Services{
        dialog, *fonts_, model.profile, model.words, model.link, [&model] { model.store.SaveProfile(); },
        &MonotonicMilliseconds});
    mainWindow_->RegisterPage(PageId::Light, *lightPage_);

    windowsSettings_ = std::make_unique<WindowsMouseSettingsWin32>();
    systemPage_ = std::make_unique<SystemSettingsDlg>(SystemSettingsDlg::Services{
        dialog, model.profile, model.link, *windowsSettings_, [&model] { model.store.SaveProfile(); },
        [&model] { return model.config.language; }});
    mainWindow_->RegisterPage(PageId::System, *systemPage_);

    factoryReset_ = std::make_unique<FactoryResetDlg>(
        RestoreDefaultsParts{model.profile, model.words, [this] { keyPage_->Logic().ShowProfileKeys(); },
                             [this] { pointPage_->ApplyFactoryDefaults(); }, systemPage_->Logic(),
                             [&model] { model.store.SaveProfile(); }, model.link},
        *fonts_, [&model] { return model.config.language; });
    appRules_ = std::make_unique<AppRulesDlg>(AppRulesDlg::Services{
        dialog, *fonts_, folder_, [&model] { return model.config.language; },
        [&model] { return model.config.currprofile + 1; },
        [this](const AppRules& rules) { mainWindow_->SetAppRules(rules); }});
    // The controller opens it only while the mouse is reachable.
    mainWindow_->SetRestoreDefaults([this, dialog] {
        if (factoryReset_) factoryReset_->Run(dialog);
    });
}

void VelmoraProgram::ShutDown() {
    if (mainWindow_) mainWindow_->StopMonitor();
    mainDialog_ = nullptr;
    macroPage_.reset();
    lightPage_.reset();
    factoryReset_.reset();
    appRules_.reset();
    systemPage_.reset();  // waits for its apply workers, which use windowsSettings_
    windowsSettings_.reset();
    pointPage_.reset();
    keyPage_.reset();
    keyHook_.reset();
    indexDlg_.reset();
    mainWindow_.reset();
    startupTask_.reset();
    model_.reset();  // the link lets the claim go
    channelClaim_.reset();
    fonts_.reset();
    transport_.reset();
}
