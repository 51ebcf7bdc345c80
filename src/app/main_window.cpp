/*
 * Turns the model's link state, the monitor's status reports and the user's commands into calls on
 * the view, the status display and the registered pages. Start reads the settings, sets up the
 * controls and runs discovery. FinishStartUp comes after the first paint: it creates every page,
 * adds the tray icon and starts watching the foreground. Reports from the monitor thread wait in a
 * queue, and the UI thread applies them in paced turns. Each turn holds the display, applies every
 * report's transitions in order, then shows the last DPI state, the tray tip and any due DPI
 * indicator once. Profile, language and app-rule switches reload from the store and then every
 * registered page.
 */
#include "app/main_window.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/navigation_table.h"
#include "page_host/resource_ids.h"
#include "device/command_set.h"
#include "model/monotonic_clock.h"
#include "store/app_rules.h"
#include "store/app_config.h"

using main_window::Background;

namespace {
// Every loop over all pages walks them in this order, from Key to System.
constexpr PageId kAllPages[] = {PageId::Key, PageId::Pointer, PageId::Macro, PageId::Light, PageId::System};
}  // namespace

// The pace clock starts as the monotonic millisecond clock. The status display draws through the
// same view.
MainWindow::MainWindow(ProgramModel& model, MainWindowView& view)
    : model_(model), view_(view), display_(view), clock_(&MonotonicMilliseconds) {}

// The monitor's callback captures this object, so the monitor is stopped before any member goes
// away.
MainWindow::~MainWindow() { StopMonitor(); }

// The slot is the enum's value, from Key 0 to System 4. Registering the same id again replaces the
// earlier page.
void MainWindow::RegisterPage(PageId id, MainWindowPage& page) { pages_[static_cast<int>(id)] = &page; }

void MainWindow::StopMonitor() {
    // Discovery may never have found a link; then there is no monitor to stop.
    if (monitor_) monitor_->Stop();
}

// ---- Start-up

void MainWindow::Start() {
    // The config is read first because the images and captions below use its language and profile
    // number.
    model_.store.ReadConfig();
    model_.store.LoadProfile();
    // The macro library is emptied before it is loaded, in the same order ApplyLanguage uses.
    model_.macros = MacroLibrary{};
    model_.store.LoadMacroLibrary();
    model_.store.LoadMacroNames();
    LoadAppRules();

    view_.LoadImages(model_.config.language);
    view_.SetUpControls();
    view_.SetLanguageCaption(main_window::LanguageButtonCaption(model_.config.language));
    view_.SetRestoreCaption(model_.words.Word(LanguageSection::IndexDlg, 1));
    RefreshProfileButton();
    view_.ShowNavigationButtons();
    view_.SetUpConnectionIndicator();
    // Discovery comes last, after the controls and the connection indicator it updates are set up.
    RunDiscovery();
}

void MainWindow::FinishStartUp() {
    // A second call, from the first paint or from an early navigation, returns at once.
    if (startUpFinished_) return;
    startUpFinished_ = true;
    // Every page is created once, shown and placed, and then hidden for the run.
    for (PageId id : kAllPages) {
        if (MainWindowPage* page = Page(id)) {
            page->Create();
            page->Show(true);
        }
    }
    // OnCreated runs in a second pass, only once every registered page has been created and shown.
    for (PageId id : kAllPages)
        if (MainWindowPage* page = Page(id)) page->OnCreated();
    for (PageId id : kAllPages)
        if (MainWindowPage* page = Page(id)) page->Show(false);
    // From here on, RefreshTray and WatchBattery no longer return early, since both check
    // trayAdded_.
    view_.AddTrayIcon();
    trayAdded_ = true;
    RefreshTray();
    view_.WatchForeground();
}

void MainWindow::RunDiscovery() {
    // With no link, the status text reads offline, the state becomes None and no monitor is
    // started.
    if (!model_.link.OpenDeviceLink()) {
        SetStatusText(main_window::OfflineStatusText(model_.words));
        model_.link.SetState(LinkState::None);
        return;
    }
    EnsureMonitorRunning();
    // A direct link shows online at once. A receiver without its mouse (ReceiverOffline) is asked
    // for its link status, and the monitor is already running by then.
    if (model_.link.State() == LinkState::Direct) ShowDeviceOnline();
    if (model_.link.State() == LinkState::ReceiverOffline) QueryLinkStatus(model_.link);
    // If the mouse just became reachable, this may apply an app profile, but only after start-up
    // has finished.
    FollowReachability();
}

void MainWindow::EnsureMonitorRunning() {
    // The monitor is made once and kept across device changes; later calls only ask it to run.
    // Each report it reads carries its channel generation into the queue.
    if (!monitor_) {
        monitor_ = std::make_unique<StatusMonitor>(
            model_.link, [this](const report::StatusReport& r, uint64_t generation) { QueueReport(r, generation); });
    }
    monitor_->EnsureRunning();
}

// ---- The device

void MainWindow::OnDeviceChange() {
    const bool found = model_.link.OpenDeviceLink();
    if (found && model_.link.ChannelKept()) {
        // Another device came or went: the mouse's channel, its state and the open page stay.
        view_.Trace(L"device change: channel kept");
        return;
    }
    // With nothing found, the window goes offline and the pages close. The state becomes None, and
    // the tray and the app-profile follower learn of it.
    if (!found) {
        ShowDeviceOffline();
        model_.link.SetState(LinkState::None);
        RefreshTray();
        FollowReachability();
        return;
    }
    // Both a direct link and a receiver without its mouse keep the monitor running on the newly
    // opened channel. Only the receiver case shows offline and queries the link status.
    if (model_.link.State() == LinkState::Direct) {
        ShowDeviceOnline();
        EnsureMonitorRunning();
    }
    if (model_.link.State() == LinkState::ReceiverOffline) {
        ShowDeviceOffline();
        QueryLinkStatus(model_.link);
        EnsureMonitorRunning();
    }
    RefreshTray();
    FollowReachability();
}

void MainWindow::QueueReport(const report::StatusReport& report, uint64_t channelGeneration) {
    if (reports_.Push(report, channelGeneration)) view_.WakeForReports();
}

void MainWindow::OnReportsWaiting() {
    // While reports keep coming, turns come with the ticks of the view's timer, which wait behind
    // the user's input: a burst of reports never keeps a click waiting. A wake-up between two
    // ticks leaves the reports to the next tick.
    constexpr int64_t kEarlyTickMs = 4;  // a timer may come this much early
    const int64_t now = clock_();
    // Example with a 16 ms gap and 4 ms early: the last turn was at 100. A wake-up at 110 (10 <
    // 12) waits for the timer. One at 113 (13 ≥ 12) takes reports.
    if (lastReportTurnMs_ && now - *lastReportTurnMs_ < kReportTurnGapMs - kEarlyTickMs) {
        SetReportTurnsTicking(true);
        return;
    }
    // At most kReportsPerTurn (64) entries are taken; any more stay queued for the next tick.
    const std::vector<StatusReportQueue::Entry> turn = reports_.Take(kReportsPerTurn);
    // An empty take means the ticks have caught up with the queue. A level change held back by the
    // pace may be due now.
    if (turn.empty()) {
        if (DpiLevelChangeDue()) ShowDpiLevelChange();
        // The burst is over, unless a level change still waits for its time.
        if (!dpiLevelWatch_.Waiting()) SetReportTurnsTicking(false);
        return;
    }
    // Only a turn that took reports sets the pace mark.
    lastReportTurnMs_ = now;
    // Hold keeps each report from drawing on its own; EndReportTurn releases the display once for
    // the whole turn.
    display_.Hold();
    for (const StatusReportQueue::Entry& entry : turn) {
        // A report read from a channel that a device change has since replaced speaks of a
        // device that is gone; applied now, an old link report could bring the mouse online
        // with the old firmware and shadow the fresh one.
        if (entry.channelGeneration != model_.link.ChannelGeneration()) continue;
        ApplyTransitions(entry.report);
    }
    // The turn is paced, so a DPI level change shows only if enough time has passed since the last
    // indicator.
    EndReportTurn(true);
    SetReportTurnsTicking(true);  // the next tick takes what has come meanwhile, or stops
}

void MainWindow::SetReportTurnsTicking(bool ticking) {
    // A repeated call with the same value leaves the view's timer as it is.
    if (ticking == reportTurnsTicking_) return;
    reportTurnsTicking_ = ticking;
    if (ticking) {
        view_.StartReportTurns(kReportTurnGapMs);
    } else {
        view_.StopReportTurns();
    }
}

// This path skips the queue and the generation check. Because it passes false, a DPI level change
// shows at once, whatever the pace.
void MainWindow::ApplyReport(const report::StatusReport& report) {
    display_.Hold();
    ApplyTransitions(report);
    EndReportTurn(false);
}

void MainWindow::ApplyTransitions(const report::StatusReport& report) {
    // The transitions work on a copy of the link state and readings, and the model takes both back
    // afterwards.
    DeviceStatus status{model_.link.State(), model_.readings};
    StatusOutcome outcome = ApplyStatusReport(report, status);
    // Whether the level was known is read before SetState, so that a level lost by this report can
    // be seen by comparing before and after.
    const bool levelKnown = model_.link.Record().MouseLevel().has_value();
    model_.link.SetState(status.link);
    // The mouse left: a change earlier in this turn speaks of a connection that is over.
    if (levelKnown && !model_.link.Record().MouseLevel()) dpiLevelWatch_.OnForgotten();
    model_.readings = status.readings;
    // Effects run in the order the transition produced them.
    for (StatusEffect effect : outcome.effects) {
        switch (effect) {
            case StatusEffect::ShowDeviceOnline: ShowDeviceOnline(); break;
            case StatusEffect::ShowDeviceOffline: ShowDeviceOffline(); break;
            case StatusEffect::ClosePages:
                ClosePages();
                display_.Redraw();
                break;
            case StatusEffect::QueryLinkStatus: QueryLinkStatus(model_.link); break;
            case StatusEffect::ShowDeviceDpiState:
                // The watch gets the level held before the report and the reported one. Only then
                // does the record note the new level and rate.
                dpiLevelWatch_.OnReported(model_.link.Record().MouseLevel(), outcome.dpiLevel);
                model_.link.Record().NoteMouseReports(outcome.dpiLevel, outcome.rateIndex);
                // Only the last DPI state of the turn reaches the pointer page, in EndReportTurn.
                turnDpiState_ = DpiState{outcome.dpiLevel, outcome.rateIndex};
                break;
            case StatusEffect::RefreshBatteryIcon: RefreshBatteryIcon(); break;
        }
    }
    // Runs once per report, so every reading in a turn reaches the battery watch, not just the
    // last one.
    WatchBattery();
}

void MainWindow::EndReportTurn(bool paced) {
    // The pointer page gets one update per turn. Without a pointer page, the state is dropped.
    if (turnDpiState_) {
        if (MainWindowPage* page = Page(PageId::Pointer))
            page->ShowDeviceDpiState(turnDpiState_->level, turnDpiState_->rate);
        turnDpiState_.reset();
    }
    display_.Release();
    // A change that comes too soon waits in the watch, which keeps the latest level.
    if (!paced || DpiLevelChangeDue()) ShowDpiLevelChange();
    RefreshTray();
    FollowReachability();
}

bool MainWindow::DpiLevelChangeDue() const {
    // True before any indicator has been shown, otherwise once kDpiIndicatorPaceMs has passed
    // since the last one.
    return !lastDpiLevelShownMs_ || clock_() - *lastDpiLevelShownMs_ >= kDpiIndicatorPaceMs;
}

void MainWindow::ShowDpiLevelChange() {
    const std::optional<int> level = dpiLevelWatch_.TakeChange();
    // A change the pace held back is old news once the mouse holds another level (the program
    // gave it one) or none (a new connection).
    if (!level || model_.link.Record().MouseLevel() != level) return;
    // The pace counts from this moment even when dpiosd then hides the indicator.
    lastDpiLevelShownMs_ = clock_();
    ShowDpiIndicator(*level);
}

void MainWindow::ShowDpiIndicator(int level) {
    // With the indicator off in the config, nothing shows and nothing is traced.
    if (!model_.config.dpiosd) return;
    const dpi_indicator::Content content = dpi_indicator::ContentFor(level, model_.link.Record(), model_.words);
    view_.ShowDpiIndicator(content, model_.config.language);
    view_.Trace(L"dpi indicator " + content.title);
}

void MainWindow::SwitchDpiIndicator() {
    model_.config.dpiosd = !model_.config.dpiosd;
    // A failed save still leaves the switch changed for this run.
    if (!WriteDpiOsd(model_.store.ProgramFolder(), model_.config.dpiosd))
        view_.Trace(L"dpi indicator switch not saved");
    view_.Trace(std::wstring(L"dpi indicator ") + (model_.config.dpiosd ? L"on" : L"off"));
}

void MainWindow::OnMouseDpiChanged() { RefreshTray(); }

// ---- Status display

void MainWindow::SetStatusText(const std::wstring& text) { display_.SetStatusText(text); }

void MainWindow::SetConnectionImage() {
    // A state with no image number leaves the current connection image.
    if (auto number = main_window::ConnectionImageNumber(model_.link.State())) display_.SetConnectionImage(*number);
}

void MainWindow::ShowDeviceOnline() {
    // Firmware and battery are read only over a direct link. Through a receiver, the readings
    // already in the model are shown.
    if (model_.link.State() == LinkState::Direct) ReadFirmwareVersionAndBattery(model_.link, model_.readings);
    SetStatusText(main_window::OnlineStatusText(model_.words, model_.readings.firmwareVersion));
    RefreshBatteryIcon();
    SetConnectionImage();
    display_.ShowBatteryIndicator(true);
    display_.ShowConnectionIndicator();
    display_.Redraw();
}

void MainWindow::ShowDeviceOffline() {
    SetStatusText(main_window::OfflineStatusText(model_.words));
    SetConnectionImage();
    ClosePages();
    display_.ShowBatteryIndicator(false);
    display_.Redraw();
}

void MainWindow::RefreshBatteryIcon() {
    // No image file for this state and level leaves the battery image as it was.
    if (auto file = main_window::BatteryImageFile(model_.link.State(), model_.readings.batteryLevel))
        display_.SetBatteryImage(*file);
}

void MainWindow::RefreshProfileButton() {
    view_.SetProfileCaption(main_window::ProfileButtonLabel(model_.config.currprofile));
}

void MainWindow::RefreshTray() {
    // Before FinishStartUp there is no tray icon to update, and no notice can be raised.
    if (!trayAdded_) return;
    const LinkState link = model_.link.State();
    const DeviceReadings& readings = model_.readings;
    // The DPI the mouse holds at the level it uses: never a profile's value it was not given.
    const MouseRecord& held = model_.link.Record();
    const tray_status::TipFacts facts{link, readings.batteryLevel, readings.batteryPercent, model_.config.currprofile,
                                      held.DpiInUse(), held.MouseLevel()};
    const std::wstring tip = tray_status::TipText(view_.ProgramTitle(), facts, model_.words);
    // The view is told only when the tip text differs from the last one sent.
    if (tip != trayTip_) {
        trayTip_ = tip;
        view_.SetTrayTip(tip);
    }
    WatchBattery();
    // The pending percent is taken and cleared together, so a reading raises at most one notice.
    // With batterynotice off, it is dropped rather than kept for later.
    const std::optional<int> lowPercent = std::exchange(noticePercent_, std::nullopt);
    if (lowPercent && model_.config.batterynotice) {
        const tray_status::Notice notice = tray_status::LowBatteryNotice(*lowPercent, model_.words);
        view_.ShowTrayNotice(notice.title, notice.text);
    }
}

void MainWindow::WatchBattery() {
    // The watch decides which reading calls for a notice. Its percent waits in noticePercent_
    // until RefreshTray takes it.
    if (trayAdded_ && batteryWatch_.OnReading(model_.link.State(), model_.readings.batteryPercent))
        noticePercent_ = model_.readings.batteryPercent;
}

Background MainWindow::CurrentBackground() const {
    // The background depends only on the link state and whether a page is open.
    return main_window::BackgroundFor(model_.link.State(), model_.pageShown);
}

// ---- Pages and floating windows

void MainWindow::HideKeyPanels() {
    if (MainWindowPage* page = Page(PageId::Key)) page->HideFloatingWindows();
    view_.HideProfilePicker();
}

void MainWindow::HideFloatingOf(PageId id) {
    // Key goes through HideKeyPanels so the profile picker hides with it.
    if (id == PageId::Key) {
        HideKeyPanels();
    } else if (MainWindowPage* page = Page(id)) {
        page->HideFloatingWindows();
    }
}

// The System page's floating windows are not hidden here.
void MainWindow::HideAllFloatingWindows() {
    HideFloatingOf(PageId::Pointer);
    HideKeyPanels();
    HideFloatingOf(PageId::Macro);
    HideFloatingOf(PageId::Light);
}

// The mouse went away: its pages close. The light page and its popup are left as they are.
void MainWindow::ClosePages() {
    for (PageId id : {PageId::Pointer, PageId::Macro, PageId::System, PageId::Key})
        if (MainWindowPage* page = Page(id)) page->Show(false);
    HideFloatingOf(PageId::Macro);
    HideKeyPanels();
    HideFloatingOf(PageId::Pointer);
    // From here on the background is the one for no open page.
    model_.pageShown = false;
    view_.Trace(L"pages closed");
}

void MainWindow::Navigate(int command) {
    // An unknown command or an unreachable mouse opens nothing and changes no selection.
    const NavigationRow* row = FindNavigationRow(command);
    if (!row || !main_window::MouseReachable(model_.link.State())) return;
    FinishStartUp();  // a click that came before the first paint's follow-up
    model_.pageShown = true;
    view_.Trace(L"page opened " + std::to_wstring(command));
    if (MainWindowPage* page = Page(row->page)) {
        page->Create();
        page->Show(true);
    }
    // The navigation row decides which buttons are selected and which pages and floating windows
    // hide. OnOpened comes last, after the others are hidden.
    if (row->selected) view_.SelectNavigation(*row->selected, true);
    for (PageId other : row->normal) view_.SelectNavigation(other, false);
    view_.Redraw();
    for (PageId hidden : row->hiddenPages)
        if (MainWindowPage* page = Page(hidden)) page->Show(false);
    for (PageId owner : row->hiddenFloating) HideFloatingOf(owner);
    if (MainWindowPage* page = Page(row->page)) page->OnOpened();
}

// ---- Commands

bool MainWindow::OnCommand(int id) {
    // Reachability is read once. The restore, profile, language and write-profile commands do
    // nothing while the mouse cannot be reached.
    const bool reachable = main_window::MouseReachable(model_.link.State());
    switch (id) {
        case IDC_INDEX_NAV_KEY:
        case IDC_INDEX_NAV_POINTER:
        case IDC_INDEX_NAV_MACRO:
        case IDC_INDEX_NAV_LIGHT:
        case IDC_INDEX_NAV_SYSSET:
            Navigate(id);
            return true;
        case IDC_INDEX_MINIMIZE:
            HideAllFloatingWindows();
            view_.Minimise();
            return true;
        case IDC_INDEX_CLOSE:
        case IDM_EXIT:
            view_.Quit(id);
            return true;
        case IDM_START_WITH_WINDOWS:
            ToggleStartWithWindows();
            return true;
        case IDC_INDEX_RESTORE:
            // Needs both a reachable mouse and a restore-defaults action set by
            // SetRestoreDefaults.
            if (reachable && openRestoreDefaults_) {
                openRestoreDefaults_();
                RefreshTray();  // a factory reset leaves nothing known of what the mouse holds
            }
            return true;
        case IDC_INDEX_PROFILE:
            if (!reachable) return true;
            HideAllFloatingWindows();
            view_.ShowProfilePicker();
            return true;
        case IDC_INDEX_LANGUAGE:
            if (reachable) view_.ShowLanguagePicker();
            return true;
        case IDC_INDEX_WRITE_PROFILE:
            if (reachable) WriteProfile();
            return true;
        case IDM_TRAY_EXPORT_PROFILE:
            ExportThroughDialog();
            return true;
        case IDM_TRAY_IMPORT_PROFILE:
            ImportThroughDialog();
            return true;
        case IDM_TRAY_APP_RULES:
            view_.ShowAppRules();
            return true;
        case IDM_TRAY_DPI_INDICATOR:
            SwitchDpiIndicator();
            return true;
        default:
            // Any other id may be one of the tray's profile items. Choosing one switches the
            // profile and writes it to the mouse.
            if (const std::optional<int> profile = TrayProfileChoice(id)) {
                SwitchProfileAndWrite(*profile);
                return true;
            }
            // False lets the caller handle the id itself.
            return false;
    }
}

// ---- "Start with Windows"

void MainWindow::OnTrayMenuOpening() {
    // Without a task the item is unchecked.
    const bool on = startupTask_ && startupTask_->Registered();
    view_.SetStartWithWindowsItem(tray_status::StartWithWindowsCaption(model_.words), on);
}

void MainWindow::ToggleStartWithWindows() {
    if (!startupTask_) return;
    const bool wasOn = startupTask_->Registered();
    // Removes the task when it is registered, registers it when not. The result is only traced.
    const bool done = wasOn ? startupTask_->Remove() : startupTask_->Register();
    view_.Trace(std::wstring(L"start with Windows ") + (wasOn ? L"off" : L"on") + (done ? L"" : L" failed"));
    // The check mark tells what the scheduler now holds, not what was asked for.
    OnTrayMenuOpening();
}

void MainWindow::OnPressed(int x, int y, int cursorX, int cursorY) {
    // A press in the title strip starts a drag. Any press hides the key panels and the pointer
    // page's floating windows. A cursor over the web link opens the site.
    if (main_window::InTitleStrip(x, y)) view_.StartTitleDrag();
    HideKeyPanels();
    HideFloatingOf(PageId::Pointer);
    if (main_window::InWebLink(cursorX, cursorY)) view_.OpenWebSite();
}

// ---- The pickers' choices. Neither sends anything to the mouse; writing a profile does.

void MainWindow::SwitchProfile(int index) {
    // The index starts at 0; ApplyAppProfile converts its 1-based rule number before calling here.
    model_.config.currprofile = index;
    model_.store.LoadProfile();
    view_.HideProfilePicker();
    for (PageId id : kAllPages)
        if (MainWindowPage* page = Page(id)) page->ReloadFromProfile();
    // The config is written after the pages have reloaded the new profile.
    model_.store.WriteConfig();
    RefreshProfileButton();
    view_.Trace(L"profile " + std::to_wstring(index));
    RefreshTray();
}

void MainWindow::ApplyLanguage(int language) {
    HideAllFloatingWindows();
    // The new language is saved before the language, profile and macros are reloaded in it.
    model_.config.language = language;
    model_.store.WriteConfig();
    model_.store.LoadLanguage();
    model_.store.LoadProfile();
    model_.macros = MacroLibrary{};
    model_.store.LoadMacroLibrary();
    model_.store.LoadMacroNames();
    view_.LoadLanguageImages(language);
    // The connection image is forgotten so that SetConnectionImage below sets it again from the
    // new language's images.
    display_.ForgetConnectionImage();

    view_.SetLanguageCaption(main_window::LanguageButtonCaption(language));
    // The online form of the status text, whatever the link state.
    SetStatusText(main_window::OnlineStatusText(model_.words, model_.readings.firmwareVersion));
    view_.SetRestoreCaption(model_.words.Word(LanguageSection::IndexDlg, 1));
    SetConnectionImage();
    for (PageId id : kAllPages)
        if (MainWindowPage* page = Page(id)) page->ApplyLanguage();
    view_.Trace(L"language " + std::to_wstring(language));
    view_.Redraw();
    RefreshTray();
}

// ---- Profiles on the mouse and in files

ProfileWriteResult MainWindow::WriteProfile() {
    HideAllFloatingWindows();
    // The write is timed in microseconds for the trace only.
    const auto started = std::chrono::steady_clock::now();
    const ProfileWriteResult result = WriteProfileToMouse(model_.link, model_.profile, model_.macros);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const MouseRecord& held = model_.link.Record();
    // The pointer page is updated only if, after the write, the record holds both a level and a
    // report rate.
    if (held.MouseLevel() && held.ReportRate())
        if (MainWindowPage* page = Page(PageId::Pointer)) page->ShowDeviceDpiState(*held.MouseLevel(), *held.ReportRate());
    view_.Trace(L"profile written: " + std::to_wstring(result.sent.size()) + L" settings, " +
                std::to_wstring(result.transfers) + L" reports in " + std::to_wstring(took.count()) + L" us" +
                (result.Done() ? L"" : L", not all held"));
    RefreshTray();
    return result;
}

ProfileWriteResult MainWindow::SwitchProfileAndWrite(int index) {
    SwitchProfile(index);
    // When the mouse cannot be reached, the switch still stands. The empty result means nothing
    // was sent.
    if (!main_window::MouseReachable(model_.link.State())) return ProfileWriteResult{};
    return WriteProfile();
}

ProfileTransferOutcome MainWindow::ExportProfile(int index, const std::wstring& file) {
    // The :: prefix calls the free function of the same name, not this method.
    const ProfileTransferOutcome outcome = ::ExportProfile(model_.store.ProgramFolder(), model_.config.language, index, file);
    view_.Trace(L"profile export " + std::to_wstring(index) + (outcome.done ? L" done" : L": " + outcome.error));
    return outcome;
}

ProfileTransferOutcome MainWindow::ImportProfile(int index, const std::wstring& file) {
    const ProfileTransferOutcome outcome = ::ImportProfile(model_.store.ProgramFolder(), model_.config.language, index, file);
    view_.Trace(L"profile import " + std::to_wstring(index) + (outcome.done ? L" done" : L": " + outcome.error));
    // Only a successful import into the profile in use reloads the pages and the tray tip.
    if (outcome.done && index == model_.config.currprofile) {
        model_.store.LoadProfile();
        for (PageId id : kAllPages)
            if (MainWindowPage* page = Page(id)) page->ReloadFromProfile();
        RefreshTray();
    }
    return outcome;
}

void MainWindow::ExportThroughDialog() {
    const int index = model_.config.currprofile;
    // The suggested file name is the profile's button label plus .ini.
    const std::optional<std::wstring> file = view_.AskExportFile(main_window::ProfileButtonLabel(index) + L".ini");
    if (!file) return;
    const ProfileTransferOutcome outcome = ExportProfile(index, *file);
    // A failed export is reported as a tray notice headed with the program title.
    if (!outcome.done) view_.ShowTrayNotice(view_.ProgramTitle(), outcome.error);
}

void MainWindow::ImportThroughDialog() {
    const std::optional<std::wstring> file = view_.AskImportFile();
    if (!file) return;
    const ProfileTransferOutcome outcome = ImportProfile(model_.config.currprofile, *file);
    if (!outcome.done) view_.ShowTrayNotice(view_.ProgramTitle(), outcome.error);
}

// ---- A profile per application

void MainWindow::LoadAppRules() {
    const AppRulesRead read = ReadAppRules(model_.store.ProgramFolder());
    // Each line left out is named once in a run, however often the file is read.
    for (const std::wstring& refusal : read.refused) {
        // The search is linear over the refusals already named in this run.
        if (std::find(namedRefusals_.begin(), namedRefusals_.end(), refusal) != namedRefusals_.end()) continue;
        namedRefusals_.push_back(refusal);
        view_.Trace(L"app rules: " + refusal);
    }
    // The rules that were read are applied even if some lines were refused.
    SetAppRules(read.rules);
}

void MainWindow::SetAppRules(const AppRules& rules) {
    follower_.SetRules(rules);
    view_.Trace(L"app rules: " + std::to_wstring(rules.apps.size()) + L" programs, desktop " +
                std::to_wstring(rules.desktop));
}

bool MainWindow::FollowsForeground() const {
    const AppRules& rules = follower_.Rules();
    // Following is on when any program has a rule or a desktop profile is set.
    return !rules.apps.empty() || rules.desktop != kNoDesktopProfile;
}

void MainWindow::OnForegroundProgram(const ForegroundProgram& program) {
    if (follower_.InFront(program)) return;  // the same program stayed in front: nothing to do
    const int64_t now = clock_();
    // OnForeground may return the time at which a switch becomes due. Example: with now 1000 and
    // due 1500, the view is woken in 500 ms.
    const std::optional<int64_t> due = follower_.OnForeground(program, now);
    view_.Trace(L"foreground " + (program.own ? std::wstring(L"(own window)") : FileNameOf(program.path)));
    if (due && FollowsForeground()) view_.WakeForAppProfile(*due - now);
}

void MainWindow::OnAppProfileTimer() {
    // With no switch pending, a stale wake-up does nothing.
    const std::optional<int64_t> dueAt = follower_.PendingUntil();
    if (!dueAt) return;
    const int64_t now = clock_();
    if (now < *dueAt) {  // woken early: wait for the rest
        view_.WakeForAppProfile(*dueAt - now);
        return;
    }
    // Due is told whether the mouse is reachable and may return a 1-based profile number to apply.
    if (const std::optional<int> number = follower_.Due(now, main_window::MouseReachable(model_.link.State())))
        ApplyAppProfile(*number, *dueAt);
}

void MainWindow::FollowReachability() {
    const bool reachable = main_window::MouseReachable(model_.link.State());
    // cameBack is true only on the step from unreachable to reachable.
    const bool cameBack = reachable && !mouseWasReachable_;
    mouseWasReachable_ = reachable;
    // Before start-up finishes, the state is still recorded, so an early return is not replayed
    // later.
    if (!cameBack || !startUpFinished_) return;
    // Applied with the current time as its due time, so the traced lateness stays near 0.
    if (const std::optional<int> number = follower_.OnMouseBack()) ApplyAppProfile(*number, clock_());
}

void MainWindow::ApplyAppProfile(int number, int64_t dueAt) {
    const int64_t started = clock_();
    // Rule numbers start at 1 and profile indexes at 0, hence number - 1.
    const ProfileWriteResult result = SwitchProfileAndWrite(number - 1);
    // The switch's own time, and how late the wake-up came (the system's timer, a busy machine).
    view_.Trace(L"app profile " + std::to_wstring(number) + L": " + std::to_wstring(result.sent.size()) +
                L" settings sent in " + std::to_wstring(clock_() - started) + L" ms, woken " +
                std::to_wstring(started - dueAt) + L" ms after the settling time");
}
