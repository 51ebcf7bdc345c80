#pragma once
// MainWindow: the decisions of the main window, portable. The start-up order, what follows
// discovery and a device change, the navigation table, the guards while the mouse cannot be
// talked to, what each status report does to the window, and the profile and language switches
// over every registered page. The dialog (IndexDlg) only draws and forwards.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_profiles/app_profile_switcher.h"
#include "page_host/main_window_page.h"
#include "app/main_window/main_window_rules.h"
#include "app/dpi_indicator/dpi_indicator_presenter.h"
#include "app/main_window/main_window_view.h"
#include "page_host/program_model.h"
#include "app/main_window/status_display.h"
#include "app/start_with_windows/startup_task.h"
#include "app/main_window/report_turns.h"
#include "app/main_window/save_trouble.h"
#include "app/tray/tray_presenter.h"
#include "app/command_line/program_command.h"
#include "app/tray/tray_menu.h"
#include "device/profile_write.h"
#include "device/status_monitor.h"
#include "device/status_transitions.h"
#include "store/profile_transfer.h"

class MainWindow : public ProfileCommandTarget {
public:
    MainWindow(ProgramModel& model, MainWindowView& view);
    // Stops the status monitor before anything it reaches goes away.
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // A page joins the window; pages register before Start. A page never registered is absent:
    // its navigation still selects its button and hides the others.
    void RegisterPage(PageId id, MainWindowPage& page);
    // What the restore-defaults button opens (a modal dialog), while the mouse is reachable.
    void SetRestoreDefaults(std::function<void()> open) { openRestoreDefaults_ = std::move(open); }
    // The start-up task the tray menu's "Start with Windows" turns on and off; without one the
    // item shows unchecked and does nothing.
    void SetStartupTask(StartupTask& task) { startupTask_ = &task; }

    // The dialog's initialisation: settings, images, controls, discovery; what the first paint
    // shows is then settled.
    void Start();
    // The rest of start-up, once the window has been painted for the first time: the pages are
    // created (hidden) and the tray icon added. Nothing of it shows in the window, so the window
    // does not wait for it. Runs once; navigation before it creates its page on demand.
    void FinishStartUp();

    // A command of the main window (minimise, close, navigation, profile, language, restore,
    // the tray's Exit). False for an id it does not handle.
    bool OnCommand(int id);
    // The tray menu is about to open: its "Start with Windows" item shows whether the task is there
    // now (the installer or another copy may have changed it).
    void OnTrayMenuOpening();
    // A press on the window's own surface at (x, y); `cursor` is where the cursor is now, read
    // again as the window reads it.
    void OnPressed(int x, int y, int cursorX, int cursorY);
    // Any device-change notification: discovery again. A change that leaves the open channel
    // where it was (another device) changes nothing; one that removes it or brings a better one
    // (the cable beside the receiver) follows what is found.
    void OnDeviceChange();
    // Monitor thread: one report read from the channel of `channelGeneration` is queued; the view
    // is woken when the queue was empty (a later turn takes what follows).
    void QueueReport(const report::StatusReport& report, uint64_t channelGeneration);
    // The UI thread's turn to apply what the monitor queued: every report's transitions in order,
    // then the display once, for the last state. While reports keep coming, turns come by the
    // view's timer, every kReportTurnGapMs, and take at most kReportsPerTurn each.
    void OnReportsWaiting();
    static constexpr int kReportTurnGapMs = ReportTurns::kGapMs;
    // While another copy on the machine holds the mouse, discovery runs again this often.
    static constexpr int kBusyRetryMs = 2000;
    static constexpr size_t kReportsPerTurn = ReportTurns::kPerTurn;
    // The DPI indicator takes a new level from the turns at most this often (the turns' timer
    // ticks on for a level held back).
    static constexpr int kDpiIndicatorPaceMs = DpiIndicatorPresenter::kPaceMs;
    // One report, applied on the UI thread as a turn of its own.
    void ApplyReport(const report::StatusReport& report);
    // Milliseconds of a steady clock, for the pace of the turns and the application profiles'
    // settling time (tests give their own).
    void SetClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }

    // A page sent the mouse a setting the tray tip tells (the DPI table) or read its stage; the
    // link's record already holds it.
    void OnMouseDpiChanged();

    // The pickers' choices. A profile switch sends nothing to the mouse.
    void SwitchProfile(int index);
    void ApplyLanguage(int language);

    // Puts the current profile on the mouse: what differs from what it holds (see WriteProfileToMouse).
    // The pointer page then shows the level and rate the mouse uses, and the tip its DPI.
    ProfileWriteResult WriteProfile();
    // Switches to profile `index` as the picker does, then writes it (the tray menu and the
    // command line). The switch happens also when the mouse cannot be reached.
    ProfileWriteResult SwitchProfileAndWrite(int index) override;
    // Profile `index` of the current language out to `file`, or replaced from it; a replaced
    // current profile is loaded again and every page shows it.
    ProfileTransferOutcome ExportProfile(int index, const std::wstring& file) override;
    ProfileTransferOutcome ImportProfile(int index, const std::wstring& file) override;
    // ---- A profile per application.
    // Reads the rules of apps.ini (at start-up; the rules dialog hands over its changes).
    void LoadAppRules();
    void SetAppRules(const AppRules& rules);
    const AppRules& AppRulesInUse() const { return appProfiles_.Rules(); }
    // Whether the program in front matters: some rule could give a profile.
    bool FollowsForeground() const;
    // The program in front now (each foreground event); times from the clock below.
    void OnForegroundProgram(const ForegroundProgram& program);
    // The time the view was asked to wake for (WakeForAppProfile) has come.
    void OnAppProfileTimer();

    // The tray menu as it is to be shown now (the current profile checked).
    std::vector<TrayMenuItem> TrayMenu() const { return TrayMenuItems(model_.config.currprofile, model_.config.dpiosd); }

    main_window::Background CurrentBackground() const;
    bool PageShown() const { return model_.pageShown; }

    // Status display operations.
    void ShowDeviceOnline();
    void ShowDeviceOffline();
    void RefreshBatteryIcon();
    void RefreshProfileButton();

    // Stops and joins the status monitor (also done by the destructor).
    void StopMonitor();
    bool MonitorRunning() const { return monitor_ && monitor_->Running(); }

private:
    MainWindowPage* Page(PageId id) const { return pages_[static_cast<int>(id)]; }
    // Every registered page, in the order the window creates them.
    void ForEachPage(const std::function<void(MainWindowPage&)>& step);
    void RunDiscovery();
    // When discovery found the mouse held by another copy: the busy text, and a later retry.
    void FollowBusy();
    void EnsureMonitorRunning();
    void Navigate(int command);
    void ToggleStartWithWindows();
    // The key page's panels and the profile picker (HideKeyPanels).
    void HideKeyPanels();
    void HideFloatingOf(PageId id);
    void HideAllFloatingWindows();
    void ClosePages();
    void SetConnectionImage();
    void SetStatusText(const std::wstring& text);
    // One report's link-state transitions, in order; what it shows waits for EndReportTurn.
    void ApplyTransitions(const report::StatusReport& report);
    // `paced`: a turn of the timer's, after which the DPI indicator keeps its pace.
    void EndReportTurn(bool paced);
    // A level change the reports brought, to the DPI indicator: at once, or when its pace allows.
    void ShowDpiLevelChange();
    void SwitchDpiIndicator();
    // The tray icon's tip follows what the mouse and the program now say; a low reading may raise
    // the notice.
    void RefreshTray();
    // The tray menu's export and import of the current profile, through the system's dialogs.
    void ExportThroughDialog();
    void ImportThroughDialog();
    // The low-battery watch takes every reading, also while the notice is switched off.
    void WatchBattery();
    // After every change of the link: a mouse that comes back takes the profile the program in
    // front asks for.
    void FollowReachability();

    ProgramModel& model_;
    MainWindowView& view_;
    std::array<MainWindowPage*, kPageCount> pages_{};
    std::function<void()> openRestoreDefaults_;
    StatusDisplay display_;
    StartupTask* startupTask_ = nullptr;
    ReportTurns turns_;
    struct DpiState {
        int level;
        int rate;
    };
    std::optional<DpiState> turnDpiState_;  // the last the mouse told in this turn
    std::unique_ptr<StatusMonitor> monitor_;
    bool startUpFinished_ = false;
    TrayPresenter tray_;
    SaveTrouble saveTrouble_;
    DpiIndicatorPresenter dpiIndicator_;
    AppProfileSwitcher appProfiles_;
    std::function<int64_t()> clock_;
};
