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

#include "page_host/main_window_page.h"
#include "app/main_window_rules.h"
#include "app/main_window_view.h"
#include "app/program_model.h"
#include "app/status_display.h"
#include "app/startup_task.h"
#include "app/status_report_queue.h"
#include "app/tray_status.h"
#include "device/status_monitor.h"
#include "device/status_transitions.h"

class MainWindow {
public:
    MainWindow(ProgramModel& model, MainWindowView& view);
    // Stops the status monitor before anything it reaches goes away.
    ~MainWindow();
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
    static constexpr int kReportTurnGapMs = 16;  // a frame at 60 Hz, and the step of a Windows timer
    static constexpr size_t kReportsPerTurn = 64;
    // One report, applied on the UI thread as a turn of its own.
    void ApplyReport(const report::StatusReport& report);
    // Milliseconds of a steady clock, for the pace of the turns (tests give their own).
    void SetClock(std::function<int64_t()> nowMs) { nowMs_ = std::move(nowMs); }

    // The pointer page sent the DPI table (which sets the mouse's level) or read the mouse's
    // stage: the mouse now uses `level`, and its DPI may have changed.
    void OnMouseDpiLevel(int level);

    // The pickers' choices.
    void SwitchProfile(int index);
    void ApplyLanguage(int language);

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
    void RunDiscovery();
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
    void EndReportTurn();
    void SetReportTurnsTicking(bool ticking);
    // The tray icon's tip follows what the mouse and the program now say; a low reading may raise
    // the notice.
    void RefreshTray();
    // The low-battery watch takes every reading, also while the notice is switched off.
    void WatchBattery();

    ProgramModel& model_;
    MainWindowView& view_;
    std::array<MainWindowPage*, kPageCount> pages_{};
    std::function<void()> openRestoreDefaults_;
    StatusDisplay display_;
    StartupTask* startupTask_ = nullptr;
    StatusReportQueue reports_;
    std::function<int64_t()> nowMs_;
    std::optional<int64_t> lastReportTurnMs_;
    bool reportTurnsTicking_ = false;
    struct DpiState {
        int level;
        int rate;
    };
    std::optional<DpiState> turnDpiState_;  // the last the mouse told in this turn
    std::unique_ptr<StatusMonitor> monitor_;
    bool startUpFinished_ = false;
    std::optional<int> mouseDpiLevel_;  // the level the mouse uses, once it told or was told
    bool trayAdded_ = false;            // the tray icon has been added (FinishStartUp)
    std::wstring trayTip_;              // what the tip says now
    tray_status::LowBatteryWatch batteryWatch_;
    std::optional<int> noticePercent_;  // a reading of this turn called for the notice
};
