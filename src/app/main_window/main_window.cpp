/*
 * Runs the main window's logic: start-up, discovery and device changes, status reports, navigation
 * among registered pages, command dispatch, profile and language switches, and application
 * profiles. Reports come from a monitor thread through QueueReport. ReportTurns groups them into
 * turns, and OnReportsWaiting applies each report's transitions while the display is held.
 * EndReportTurn then shows the turn's last state once. Link state, readings, config and files live
 * in the shared ProgramModel, so after most link changes RefreshTray and FollowReachability run
 * and the tray tip and application profiles follow. Start runs first; FinishStartUp runs after it,
 * once only.
 */
#include "app/main_window/main_window.h"

#include <algorithm>
#include <utility>

#include "app/main_window/navigation_table.h"
#include "app/profiles/profile_actions.h"
#include "page_host/resource_ids.h"
#include "device/command_set.h"
#include "model/monotonic_clock.h"
#include "store/app_config.h"
#include "store/store_paths.h"

using main_window::Background;

namespace {
constexpr int kLockedImportWord = 10;  // of the TrayIcon section: the locked profile kept its buttons
// The fixed order every ForEachPage walk uses, so creation, language changes and profile reloads
// reach the pages in this sequence.
constexpr PageId kAllPages[] = {PageId::Key, PageId::Pointer, PageId::Macro, PageId::Light, PageId::System};
}  // namespace

// The lambdas only capture this, so appProfiles_ reads clock_ at call time. A clock given later
// through SetClock is the one it uses, even though clock_ is initialised last. Its switch callback
// answers with how many items the write sent.
MainWindow::MainWindow(ProgramModel& model, MainWindowView& view)
    : model_(model),
      view_(view),
      display_(view),
      turns_({[this](int ms) { view_.StartReportTurns(ms); }, [this] { view_.StopReportTurns(); }}),
      tray_(view),
      dpiIndicator_(view, [this](const std::wstring& line) { view_.Trace(line); }),
      appProfiles_({[this] { return clock_(); }, [this] { return MouseReachable(model_.link.State()); },
                    [this](int64_t delayMs) { view_.WakeForAppProfile(delayMs); },
                    [this](int index) { return SwitchProfileAndWrite(index).sent.size(); },
                    [this](const std::wstring& line) { view_.Trace(line); }}),
      clock_(&MonotonicMilliseconds) {}

// StopMonitor does nothing when no link was ever opened and so no monitor exists.
MainWindow::~MainWindow() { StopMonitor(); }

// Registering the same id again replaces the earlier page. Slots never registered stay null from
// pages_{}, and Page returns null for them.
void MainWindow::RegisterPage(PageId id, MainWindowPage& page) { pages_[static_cast<int>(id)] = &page; }

void MainWindow::ForEachPage(const std::function<void(MainWindowPage&)>& step) {
    for (PageId id : kAllPages)
        if (MainWindowPage* page = Page(id)) step(*page);
}

void MainWindow::StopMonitor() {
    if (monitor_) monitor_->Stop();
}

// ---- Start-up

void MainWindow::Start() {
    // Set before any file is read or written, so every save from here on reaches the trace, and
    // SaveTrouble decides whether a tray notice is due.
    model_.store.SetSaveListener([this](const std::wstring& file, bool saved) {
        if (!saved) view_.Trace(L"save failed: " + file);
        if (auto notice = saveTrouble_.OnSave(file, saved, model_.words)) view_.ShowTrayNotice(view_.ProgramTitle(), *notice);
    });
    model_.store.ReadConfig();
    model_.store.LoadProfile();
    // A fresh library before loading, so nothing of an earlier load remains. ApplyLanguage repeats
    // this sequence.
    model_.macros = MacroLibrary{};
    model_.store.LoadMacroLibrary();
    model_.store.LoadMacroNames();
    LoadAppRules();

    // Images and captions use the language ReadConfig has just put in the config, so the reads
    // above must come first.
    view_.LoadImages(model_.config.language);
    view_.SetUpControls();
    view_.SetLanguageCaption(LanguageButtonCaption(model_.config.language));
    view_.SetRestoreCaption(model_.words.Word(LanguageSection::IndexDlg, 1));
    RefreshProfileButton();
    view_.ShowNavigationButtons();
    view_.SetUpConnectionIndicator();
    // Discovery comes last, once the status text and connection indicator it writes to are set up.
    RunDiscovery();
}

void MainWindow::FinishStartUp() {
    if (startUpFinished_) return;
    // Both the first paint's follow-up and Navigate call this, whichever comes first. The flag
    // also tells the application switcher, through FollowReachability, that start-up is over.
    startUpFinished_ = true;
    // Every page is created once, shown and placed, and then hidden for the run.
    ForEachPage([](MainWindowPage& page) {
        page.Create();
        page.Show(true);
    });
    // OnCreated runs only after every page has been created and shown.
    ForEachPage([](MainWindowPage& page) { page.OnCreated(); });
    ForEachPage([](MainWindowPage& page) { page.Show(false); });
    // The icon exists before the presenter is told and before RefreshTray fills in its tip.
    view_.AddTrayIcon();
    tray_.OnIconAdded();
    RefreshTray();
    view_.WatchForeground();
}

void MainWindow::RunDiscovery() {
    // No link: offline text and state None. FollowBusy then replaces the text only if another copy
    // holds the mouse.
    if (!model_.link.OpenDeviceLink()) {
        SetStatusText(main_window::OfflineStatusText(model_.words));
        model_.link.SetState(LinkState::None);
        FollowBusy();
        return;
    }
    // The monitor runs for any opened link, whatever its state. A direct link shows online at
    // once, and a receiver without its mouse is asked for its link status.
    EnsureMonitorRunning();
    if (model_.link.State() == LinkState::Direct) ShowDeviceOnline();
    if (model_.link.State() == LinkState::ReceiverOffline) QueryLinkStatus(model_.link);
    FollowReachability();
}

void MainWindow::EnsureMonitorRunning() {
    if (!monitor_) {
        // Made once and kept across device changes. Its callback tags each report with the channel
        // generation it was read from, and OnReportsWaiting compares that tag.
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
    // FollowBusy comes last, so the busy text replaces the offline text when another copy holds
    // the mouse.
    if (!found) {
        ShowDeviceOffline();
        model_.link.SetState(LinkState::None);
        RefreshTray();
        FollowReachability();
        FollowBusy();
        return;
    }
    // A new or better channel. Direct shows online, and a receiver without its mouse shows offline
    // and asks for status; both make sure the monitor runs. Any other state only refreshes the
    // tray and reachability.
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

void MainWindow::FollowBusy() {
    if (!model_.link.Busy()) return;
    // Another copy on the machine (another user's session) has the mouse: say so, and look again
    // now and then until it lets go. No device notice tells of that.
    SetStatusText(main_window::BusyStatusText(model_.words));
    view_.Trace(L"mouse busy: another copy holds it");
    // The view runs discovery again after kBusyRetryMs (2000 ms), and FollowBusy runs again if the
    // mouse is still held.
    view_.RetryDiscoveryIn(kBusyRetryMs);
}

void MainWindow::QueueReport(const report::StatusReport& report, uint64_t channelGeneration) {
    // Monitor thread: only the queue is touched here. The view is woken only when Queue says so,
    // so a burst of reports costs a single wake.
    if (turns_.Queue(report, channelGeneration)) view_.WakeForReports();
}

void MainWindow::OnReportsWaiting() {
    // Empty optional: the gap since the last turn is too short. Empty list: nothing is queued.
    // Otherwise at most kReportsPerTurn reports, in the order they came.
    const std::optional<std::vector<StatusReportQueue::Entry>> turn = turns_.Take(clock_());
    if (!turn) return;  // too soon: the next tick takes them
    if (turn->empty()) {
        // Even a tick with no reports lets a held-back DPI level out once its pace is due.
        if (dpiIndicator_.Due(clock_())) ShowDpiLevelChange();
        // The burst is over, unless a level change still waits for its time.
        if (!dpiIndicator_.Waiting()) turns_.SetTicking(false);
        return;
    }
    // Held for the whole turn, so several reports change the display once, at the Release in
    // EndReportTurn.
    display_.Hold();
    for (const StatusReportQueue::Entry& entry : *turn) {
        // A report read from a channel that a device change has since replaced speaks of a
        // device that is gone; applied now, an old link report could bring the mouse online
        // with the old firmware and shadow the fresh one.
        if (entry.channelGeneration != model_.link.ChannelGeneration()) continue;
        ApplyTransitions(entry.report);
    }
    // paced=true: the DPI change shows only when its pace allows; otherwise the watch keeps the
    // level for a later tick.
    EndReportTurn(true);
    turns_.SetTicking(true);  // the next tick takes what has come meanwhile, or stops
}

void MainWindow::ApplyReport(const report::StatusReport& report) {
    // An unpaced turn of one report: its DPI change shows at once.
    display_.Hold();
    ApplyTransitions(report);
    EndReportTurn(false);
}

void MainWindow::ApplyTransitions(const report::StatusReport& report) {
    // ApplyStatusReport works on this copy of the link state and readings and returns the effects
    // to run. The model takes the copy's results afterwards.
    DeviceStatus status{model_.link.State(), model_.readings};
    StatusOutcome outcome = ApplyStatusReport(report, status);
    // Read before the report is applied, so a level this report clears can be told from one that
    // was never known.
    const bool levelKnown = model_.link.Record().MouseLevel().has_value();
    // When the outcome says asleep, status.link is not taken; the link only hears NoteAsleep.
    if (outcome.asleep) model_.link.NoteAsleep();
    else model_.link.SetState(status.link);
    // The mouse left: a change earlier in this turn speaks of a connection that is over.
    if (levelKnown && !model_.link.Record().MouseLevel()) dpiIndicator_.OnForgotten();
    model_.readings = status.readings;
    // Effects run in the order ApplyStatusReport listed them, after state and readings are stored,
    // so ShowDeviceOnline and the battery icon read the new values.
    for (StatusEffect effect : outcome.effects) {
        switch (effect) {
            case StatusEffect::ShowDeviceOnline: ShowDeviceOnline(); break;
            case StatusEffect::ShowDeviceOffline: ShowDeviceOffline(); break;
            // Closing pages clears pageShown, which BackgroundFor uses, hence the redraw.
            case StatusEffect::ClosePages:
                ClosePages();
                display_.Redraw();
                break;
            case StatusEffect::QueryLinkStatus: QueryLinkStatus(model_.link); break;
            case StatusEffect::ShowDeviceDpiState:
                // OnReported must see the level held before this report, so it comes before
                // NoteMouseReports writes the new one into the record.
                dpiIndicator_.OnReported(model_.link.Record().MouseLevel(), outcome.dpiLevel);
                model_.link.Record().NoteMouseReports(outcome.dpiLevel, outcome.rateIndex);
                // Only the last report of the turn counts; the pointer page gets it in
                // EndReportTurn.
                turnDpiState_ = DpiState{outcome.dpiLevel, outcome.rateIndex};
                break;
            case StatusEffect::RefreshBatteryIcon: RefreshBatteryIcon(); break;
        }
    }
    // Every report goes to the battery watch, whatever its effects.
    WatchBattery();
}

void MainWindow::EndReportTurn(bool paced) {
    // The pointer page is told once per turn, with the turn's last state. For example, three
    // reports with levels 1, 2 and 3 show level 3 once.
    if (turnDpiState_) {
        if (MainWindowPage* page = Page(PageId::Pointer))
            page->ShowDeviceDpiState(turnDpiState_->level, turnDpiState_->rate);
        turnDpiState_.reset();
    }
    // Released after the page update, so everything changed since Hold is drawn together.
    display_.Release();
    // A change that comes too soon waits in the watch, which keeps the latest level.
    if (!paced || dpiIndicator_.Due(clock_())) ShowDpiLevelChange();
    RefreshTray();
    FollowReachability();
}

void MainWindow::ShowDpiLevelChange() {
    // The dpiosd setting goes along to the indicator and is not checked here, so the watch follows
    // levels even while the indicator is off.
    dpiIndicator_.ShowChange(clock_(), model_.link.Record(), model_.words, model_.config.dpiosd, model_.config.language);
}

void MainWindow::SwitchDpiIndicator() {
    // The setting flips in memory even when writing it fails; only the trace tells of the failure.
    model_.config.dpiosd = !model_.config.dpiosd;
    if (!WriteDpiOsd(model_.store.ProgramFolder(), model_.config.dpiosd))
        view_.Trace(L"dpi indicator switch not saved");
    view_.Trace(std::wstring(L"dpi indicator ") + (model_.config.dpiosd ? L"on" : L"off"));
}

void MainWindow::OnMouseDpiChanged() { RefreshTray(); }

// ---- Status display

void MainWindow::SetStatusText(const std::wstring& text) { display_.SetStatusText(text); }

void MainWindow::SetConnectionImage() {
    // A state with no connection image, such as None, leaves the current image as it is.
    if (auto number = main_window::ConnectionImageNumber(model_.link.State())) display_.SetConnectionImage(*number);
}

void MainWindow::ShowDeviceOnline() {
    // Only a direct link reads firmware and battery here; over a receiver the readings already in
    // the model are used.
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
    // No file, as for a direct level of 0 or a receiver level outside 0..7, leaves the battery
    // image as it is.
    if (auto file = main_window::BatteryImageFile(model_.link.State(), model_.readings.batteryLevel))
        display_.SetBatteryImage(*file);
}

void MainWindow::RefreshProfileButton() {
    view_.SetProfileCaption(ProfileButtonLabel(model_.config.currprofile));
}

void MainWindow::RefreshTray() {
    // The DPI the mouse holds at the level it uses: never a profile's value it was not given.
    const MouseRecord& held = model_.link.Record();
    const tray_status::TipFacts facts{model_.link.State(), model_.readings.batteryLevel, model_.readings.batteryPercent,
                                      model_.config.currprofile, held.DpiInUse(), held.MouseLevel()};
    tray_.Refresh(view_.ProgramTitle(), facts, model_.words, model_.config.batterynotice);
}

void MainWindow::WatchBattery() { tray_.WatchBattery(model_.link.State(), model_.readings.batteryPercent); }

Background MainWindow::CurrentBackground() const {
    return main_window::BackgroundFor(model_.link.State(), model_.pageShown);
}

// ---- Pages and floating windows

void MainWindow::HideKeyPanels() {
    if (MainWindowPage* page = Page(PageId::Key)) page->HideFloatingWindows();
    view_.HideProfilePicker();
}

void MainWindow::HideFloatingOf(PageId id) {
    // The key page's panels include the profile picker, which the view owns, so Key goes through
    // HideKeyPanels.
    if (id == PageId::Key) {
        HideKeyPanels();
    } else if (MainWindowPage* page = Page(id)) {
        page->HideFloatingWindows();
    }
}

// Pointer, Key, Macro and Light are asked; System is not.
void MainWindow::HideAllFloatingWindows() {
    HideFloatingOf(PageId::Pointer);
    HideKeyPanels();
    HideFloatingOf(PageId::Macro);
    HideFloatingOf(PageId::Light);
}

// The mouse went away: its pages close. The light page and its popup are left as they are.
void MainWindow::ClosePages() {
    // System is hidden but has no floating windows to hide here; Light is left alone.
    for (PageId id : {PageId::Pointer, PageId::Macro, PageId::System, PageId::Key})
        if (MainWindowPage* page = Page(id)) page->Show(false);
    HideFloatingOf(PageId::Macro);
    HideKeyPanels();
    HideFloatingOf(PageId::Pointer);
    // With pageShown false, BackgroundFor no longer picks the page background.
    model_.pageShown = false;
    view_.Trace(L"pages closed");
}

void MainWindow::Navigate(int command) {
    const NavigationRow* row = FindNavigationRow(command);
    // An unknown command or an unreachable mouse opens nothing.
    if (!row || !MouseReachable(model_.link.State())) return;
    FinishStartUp();  // a click that came before the first paint's follow-up
    model_.pageShown = true;
    view_.Trace(L"page opened " + std::to_wstring(command));
    if (MainWindowPage* page = Page(row->page)) {
        page->Create();
        page->Show(true);
    }
    // Buttons change and the window redraws before the other pages hide, and OnOpened comes last,
    // after all of it.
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
    // Read once, so every guarded case below uses the state as it was when the command came.
    const bool reachable = MouseReachable(model_.link.State());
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
            if (reachable && openRestoreDefaults_) {
                openRestoreDefaults_();
                RefreshTray();  // a factory reset leaves nothing known of what the mouse holds
            }
            return true;
        case IDC_INDEX_PROFILE:
            // Unreachable: the command still counts as handled and is swallowed. The same holds
            // for language and write below.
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
            // Tray profile items map to a profile index. Any other id returns false for the caller
            // to handle.
            if (const std::optional<int> profile = TrayProfileChoice(id)) {
                SwitchProfileAndWrite(*profile);
                return true;
            }
            return false;
    }
}

// ---- "Start with Windows"

void MainWindow::OnTrayMenuOpening() {
    // Unchecked whenever no task was set.
    view_.SetStartWithWindowsItem(tray_status::StartWithWindowsCaption(model_.words),
                                  startupTask_ && startupTask_->Registered());
}

void MainWindow::ToggleStartWithWindows() {
    if (!startupTask_) return;
    view_.Trace(TurnOverStartupTask(*startupTask_));
    // The check mark tells what the scheduler now holds, not what was asked for.
    OnTrayMenuOpening();
}

void MainWindow::OnPressed(int x, int y, int cursorX, int cursorY) {
    // The drag starts before the panels hide. The web-link test uses the cursor's position, not
    // (x, y).
    if (main_window::InTitleStrip(x, y)) view_.StartTitleDrag();
    HideKeyPanels();
    HideFloatingOf(PageId::Pointer);
    if (main_window::InWebLink(cursorX, cursorY)) view_.OpenWebSite();
}

// ---- The pickers' choices. Neither sends anything to the mouse; writing a profile does.

void MainWindow::SwitchProfile(int index) {
    // A change the file did not take is lost once another profile is loaded: one more try first.
    if (saveTrouble_.Unsaved(ProfilePath(model_.store.ProgramFolder(), model_.config.language, model_.config.currprofile)))
        model_.store.SaveProfile();
    // Changed only after the retry save, because the path checked above is built from the current
    // index.
    model_.config.currprofile = index;
    model_.store.LoadProfile();
    view_.HideProfilePicker();
    // Pages reload only after the new profile is in the model. WriteConfig then keeps the new
    // index for the next run.
    ForEachPage([](MainWindowPage& page) { page.ReloadFromProfile(); });
    model_.store.WriteConfig();
    RefreshProfileButton();
    view_.Trace(L"profile " + std::to_wstring(index));
    RefreshTray();
}

void MainWindow::ApplyLanguage(int language) {
    HideAllFloatingWindows();
    // The loads below take no language, so they follow model_.config.language as set here.
    model_.config.language = language;
    model_.store.WriteConfig();
    model_.store.LoadLanguage();
    model_.store.LoadProfile();
    model_.macros = MacroLibrary{};
    model_.store.LoadMacroLibrary();
    model_.store.LoadMacroNames();
    view_.LoadLanguageImages(language);
    // Forgetting the shown image makes the SetConnectionImage below set it again from the new
    // language's set, even when the number is unchanged.
    display_.ForgetConnectionImage();

    view_.SetLanguageCaption(LanguageButtonCaption(language));
    // The online form of the status text, whatever the link state.
    SetStatusText(main_window::OnlineStatusText(model_.words, model_.readings.firmwareVersion));
    view_.SetRestoreCaption(model_.words.Word(LanguageSection::IndexDlg, 1));
    SetConnectionImage();
    ForEachPage([](MainWindowPage& page) { page.ApplyLanguage(); });
    view_.Trace(L"language " + std::to_wstring(language));
    view_.Redraw();
    RefreshTray();
}

// ---- Profiles on the mouse and in files

ProfileWriteResult MainWindow::WriteProfile() {
    HideAllFloatingWindows();
    const RecordedProfileWrite write = WriteProfileRecorded(model_.link, model_.profile, model_.macros);
    const MouseRecord& held = model_.link.Record();
    // The pointer page updates only when the record knows both level and rate.
    if (held.MouseLevel() && held.ReportRate())
        if (MainWindowPage* page = Page(PageId::Pointer)) page->ShowDeviceDpiState(*held.MouseLevel(), *held.ReportRate());
    view_.Trace(write.line);
    RefreshTray();
    return write.result;
}

ProfileWriteResult MainWindow::SwitchProfileAndWrite(int index) {
    SwitchProfile(index);
    // The switch always happens. An unreachable mouse gives an empty result, so the application
    // switcher's callback counts 0 items sent.
    if (!MouseReachable(model_.link.State())) return ProfileWriteResult{};
    return WriteProfile();
}

ProfileTransferOutcome MainWindow::ExportProfile(int index, const std::wstring& file) {
    RecordedTransfer transfer = ExportProfileRecorded(model_.store.ProgramFolder(), model_.config.language, index, file);
    view_.Trace(transfer.line);
    return transfer.outcome;
}

ProfileTransferOutcome MainWindow::ImportProfile(int index, const std::wstring& file) {
    RecordedTransfer transfer = ImportProfileRecorded(model_.store.ProgramFolder(), model_.config.language, index, file);
    view_.Trace(transfer.line);
    const ProfileTransferOutcome& outcome = transfer.outcome;
    // Only the current profile is loaded again; importing into another index only changes its
    // file.
    if (outcome.done && index == model_.config.currprofile) {
        model_.store.LoadProfile();
        ForEachPage([](MainWindowPage& page) { page.ReloadFromProfile(); });
        RefreshTray();
    }
    return outcome;
}

void MainWindow::ExportThroughDialog() {
    const int index = model_.config.currprofile;
    // The suggested name is the profile's button label plus ".ini".
    const std::optional<std::wstring> file = view_.AskExportFile(ProfileButtonLabel(index) + L".ini");
    if (!file) return;
    const ProfileTransferOutcome outcome = ExportProfile(index, *file);
    if (!outcome.done) view_.ShowTrayNotice(view_.ProgramTitle(), outcome.error);
}

void MainWindow::ImportThroughDialog() {
    const std::optional<std::wstring> file = view_.AskImportFile();
    if (!file) return;
    const ProfileTransferOutcome outcome = ImportProfile(model_.config.currprofile, *file);
    // A failed transfer shows its error. A successful import that kept the locked profile's keys
    // shows the TrayIcon word instead.
    if (!outcome.done) view_.ShowTrayNotice(view_.ProgramTitle(), outcome.error);
    else if (outcome.keptLockedKeys)
        view_.ShowTrayNotice(view_.ProgramTitle(), model_.words.Word(LanguageSection::TrayIcon, kLockedImportWord));
}

// ---- A profile per application

void MainWindow::LoadAppRules() { appProfiles_.Load(model_.store.ProgramFolder()); }

void MainWindow::SetAppRules(const AppRules& rules) { appProfiles_.SetRules(rules); }

bool MainWindow::FollowsForeground() const { return appProfiles_.FollowsForeground(); }

void MainWindow::OnForegroundProgram(const ForegroundProgram& program) { appProfiles_.OnForegroundProgram(program); }

void MainWindow::OnAppProfileTimer() { appProfiles_.OnTimer(); }

void MainWindow::FollowReachability() {
    // Called after discovery, device changes and every report turn, so the switcher sees each
    // change of reachability together with whether start-up is over.
    appProfiles_.OnReachability(MouseReachable(model_.link.State()), startUpFinished_);
}
