// The main window's decisions through a recording view and recording pages: the navigation
// table, the refusals while the mouse cannot be talked to, the status reports, the start-up order
// and the profile and language switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window/main_window.h"
#include "store/app_config.h"
#include "store/profile_store.h"
#include "store/store_file.h"
#include "page_host/resource_ids.h"
#include "model/text_codec.h"
#include "support/machine_claim.h"
#include "support/hex.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"

namespace {

using Log = std::vector<std::string>;

std::string Name(PageId id) {
    static const char* names[] = {"key", "pointer", "macro", "light", "system"};
    return names[static_cast<int>(id)];
}

class RecordingView : public MainWindowView {
public:
    explicit RecordingView(Log& log) : log_(log) {}
    void LoadImages(int language) override { Note("images " + std::to_string(language)); }
    void SetUpControls() override { Note("controls"); }
    void ShowNavigationButtons() override { Note("navigation buttons shown"); }
    void AddTrayIcon() override { Note("tray"); }
    void SetUpConnectionIndicator() override { Note("connection indicator"); }
    void LoadLanguageImages(int language) override { Note("language images " + std::to_string(language)); }
    void SetLanguageCaption(const std::wstring& t) override { Note("language caption " + WideToUtf8(t)); }
    void SetRestoreCaption(const std::wstring& t) override { Note("restore caption " + WideToUtf8(t)); }
    void SetProfileCaption(const std::wstring& t) override { Note("profile caption " + WideToUtf8(t)); }
    void SetStatusText(const std::wstring& t) override { Note("status " + WideToUtf8(t)); }
    void SetConnectionImage(int n) override { Note("devstatus" + std::to_string(n)); }
    void SetBatteryImage(const std::wstring& f) override { Note("battery " + WideToUtf8(f)); }
    void ShowBatteryIndicator(bool shown) override { Note(shown ? "battery shown" : "battery hidden"); }
    void ShowConnectionIndicator() override { Note("connection shown"); }
    void SelectNavigation(PageId p, bool selected) override { Note("nav " + Name(p) + (selected ? " 1" : " 0")); }
    void Redraw() override { Note("redraw"); }
    void ShowProfilePicker() override { Note("profile picker shown"); }
    void HideProfilePicker() override { Note("profile picker hidden"); }
    void ShowLanguagePicker() override { Note("language picker shown"); }
    void Minimise() override { Note("minimised"); }
    void Quit(int code) override { Note("quit " + std::to_string(code)); }
    void StartTitleDrag() override { Note("drag"); }
    void OpenWebSite() override { Note("web site"); }
    std::wstring ProgramTitle() const override { return L"Velmora_driver"; }
    void SetTrayTip(const std::wstring& t) override { Note("tip " + WideToUtf8(t)); }
    void ShowTrayNotice(const std::wstring& title, const std::wstring& text) override {
        Note("notice " + WideToUtf8(title) + " | " + WideToUtf8(text));
    }
    std::optional<std::wstring> AskExportFile(const std::wstring& suggested) override {
        Note("ask export " + WideToUtf8(suggested));
        return fileAnswer;
    }
    std::optional<std::wstring> AskImportFile() override {
        Note("ask import");
        return fileAnswer;
    }
    std::optional<std::wstring> fileAnswer;  // what the user picks in the file dialogs
    void ShowDpiIndicator(const dpi_indicator::Content& c, int language) override {
        Note("indicator " + WideToUtf8(c.title) + " " + std::to_string(c.level + 1) + "/" +
             std::to_string(c.levelCount) + " lang" + std::to_string(language));
    }
    void SetStartWithWindowsItem(const std::wstring& caption, bool checked) override {
        Note("start item " + WideToUtf8(caption) + (checked ? " checked" : " unchecked"));
    }
    void WatchForeground() override { Note("watch foreground"); }
    void WakeForAppProfile(int64_t delayMs) override { Note("wake in " + std::to_string(delayMs)); }
    void RetryDiscoveryIn(int delayMs) override { Note("retry discovery in " + std::to_string(delayMs)); }
    void ShowAppRules() override { Note("app rules shown"); }
    void Trace(const std::wstring& what) override { traces.push_back(WideToUtf8(what)); }
    std::vector<std::string> traces;
    // Called on the monitor thread; the test reads it on its own.
    void WakeForReports() override { ++wakes; }
    void StartReportTurns(int ms) override { turnTimer.push_back("every " + std::to_string(ms)); }
    void StopReportTurns() override { turnTimer.push_back("stop"); }
    std::atomic<int> wakes{0};
    Log turnTimer;  // UI thread only

private:
    void Note(const std::string& line) { log_.push_back(line); }
    Log& log_;
};

class RecordingPage : public MainWindowPage {
public:
    RecordingPage(Log& log, PageId id) : log_(log), name_(Name(id)) {}
    void Create() override { Note("create"); }
    void Show(bool shown) override { Note(shown ? "shown" : "hidden"); }
    void OnOpened() override { Note("opened"); }
    void OnCreated() override { Note("created"); }
    void HideFloatingWindows() override { Note("floating hidden"); }
    void ReloadFromProfile() override { Note("reload"); }
    void ApplyLanguage() override { Note("language"); }
    void ShowDeviceDpiState(int level, int rate) override {
        Note("dpi state " + std::to_string(level) + " " + std::to_string(rate));
    }

private:
    void Note(const std::string& what) { log_.push_back(name_ + ": " + what); }
    Log& log_;
    std::string name_;
};

report::StatusReport Report(const std::string& hex) {
    report::StatusReport r{};
    const std::vector<uint8_t> bytes = BytesOf(hex);
    std::copy(bytes.begin(), bytes.end(), r.begin());
    return r;
}

// The scheduler as the tray menu sees it; `refuses` makes every change fail.
class FakeStartupTask : public StartupTask {
public:
    bool Registered() override { return registered; }
    bool Register() override { return Change(true); }
    bool Remove() override { return Change(false); }
    bool registered = false;
    bool refuses = false;
    int changes = 0;

private:
    bool Change(bool wanted) {
        ++changes;
        if (!refuses) registered = wanted;
        return !refuses;
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=0\n");
        folder.Write("lang/Lang_en.ini", "[IndexDlg]\nIDS_Index_word1=Reset\nIDS_Index_word2=\"FW \"\n"
                                         "IDS_Index_word3=Mouse\nIDS_Index_word4=Busy\n[TrayIcon]\nIDS_Tray_word1=Wired\n"
                                         "IDS_Tray_word2=Wireless\nIDS_Tray_word3=None\nIDS_Tray_word6=Low\n"
                                         "IDS_Tray_word7=At %1\nIDS_Tray_word8=Start with Windows\n"
                                         "IDS_Tray_word9=DPI level %1\nIDS_Tray_word10=Buttons kept\n"
                                         "IDS_Tray_word11=Not saved: %1\n");
        folder.Write("lang/Lang_zh.ini", "[IndexDlg]\nIDS_Index_word1=Chong\nIDS_Index_word2=\"GJ \"\n"
                                         "IDS_Index_word3=Shubiao\n[TrayIcon]\nIDS_Tray_word1=Youxian\n"
                                         "IDS_Tray_word8=Kaiji qidong\n");
        folder.Write("Profile_en/Profile1.ini", "[DPI]\nDPI1Value=400\nDPI2Value=800\nDPI3Value=1600\n");
        folder.Write("Profile_en/Profile2.ini",
                     "[KeyFunc]\nkeyreply=7\n[DPI]\nDPI1Value=400\nDPI2Value=800\nDPI3Value=2400\nDPINum=3\n");
        model.store.ReadConfig();
        model.store.LoadLanguage();
        for (int i = 0; i < kPageCount; ++i) window.RegisterPage(static_cast<PageId>(i), *pages[i]);
    }

    // Starts the window on the given hardware and forgets what start-up did.
    void StartWith(LinkState hardware) {
        sim.PlugMouse(hardware == LinkState::Direct);
        sim.PlugReceiver(hardware == LinkState::ReceiverOffline || hardware == LinkState::ReceiverOnline);
        sim.SetLinked(hardware == LinkState::ReceiverOnline, false);
        window.Start();
        window.FinishStartUp();
        if (hardware == LinkState::ReceiverOnline) model.link.SetState(LinkState::ReceiverOnline);
        log.clear();
        sim.ClearReports();
    }

    bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // The lines in `log` that concern `page` (or the view), in order.
    Log Of(const std::string& prefix) const {
        Log out;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    TempFolder folder;
    SimulatedMouse sim;
    ProgramModel model{sim, folder.Wide()};
    Log log;
    RecordingView view{log};
    std::unique_ptr<RecordingPage> pages[kPageCount] = {
        std::make_unique<RecordingPage>(log, PageId::Key), std::make_unique<RecordingPage>(log, PageId::Pointer),
        std::make_unique<RecordingPage>(log, PageId::Macro), std::make_unique<RecordingPage>(log, PageId::Light),
        std::make_unique<RecordingPage>(log, PageId::System)};
    MainWindow window{model, view};
};

struct NavigationCase {
    int command;
    std::string page;
    Log navigation;      // images set, in order
    Log hiddenPages;
    Log hiddenFloating;  // pages whose floating windows were hidden ("key" also hides the profile picker)
};

TEST_F(MainWindowTest, EveryNavigationCommandFollowsItsRow) {
    const NavigationCase cases[] = {
        {IDC_INDEX_NAV_KEY, "key", {"nav key 1", "nav macro 0", "nav light 0", "nav pointer 0", "nav system 0"},
         {"pointer", "macro", "system", "light"}, {"pointer", "light", "macro"}},
        {IDC_INDEX_NAV_POINTER, "pointer", {"nav pointer 1", "nav key 0", "nav macro 0", "nav system 0"},
         {"key", "macro", "system"}, {"key", "macro", "light"}},
        {IDC_INDEX_NAV_MACRO, "macro", {"nav macro 1", "nav key 0", "nav pointer 0", "nav system 0"},
         {"key", "pointer", "system", "light"}, {"key", "pointer", "macro", "light"}},
        {IDC_INDEX_NAV_LIGHT, "light", {"nav key 0", "nav macro 0", "nav pointer 0", "nav system 0"},
         {"key", "macro", "system", "pointer"}, {"key", "macro"}},
        {IDC_INDEX_NAV_SYSSET, "system", {"nav system 1", "nav key 0", "nav macro 0", "nav pointer 0"},
         {"key", "macro", "pointer", "light"}, {"key", "pointer", "macro", "light"}},
    };
    StartWith(LinkState::Direct);
    for (const NavigationCase& c : cases) {
        log.clear();
        model.pageShown = false;
        EXPECT_TRUE(window.OnCommand(c.command));
        EXPECT_TRUE(window.PageShown()) << c.page;

        Log navigation, hiddenPages, hiddenFloating;
        for (const std::string& line : log) {
            const size_t colon = line.find(": ");
            if (line.rfind("nav ", 0) == 0) navigation.push_back(line);
            if (colon == std::string::npos) continue;
            const std::string page = line.substr(0, colon), what = line.substr(colon + 2);
            if (what == "hidden") hiddenPages.push_back(page);
            if (what == "floating hidden") hiddenFloating.push_back(page);
        }
        EXPECT_EQ(navigation, c.navigation) << c.page;
        EXPECT_EQ(hiddenPages, c.hiddenPages) << c.page;
        EXPECT_EQ(hiddenFloating, c.hiddenFloating) << c.page;
        const bool keyPanels = std::count(c.hiddenFloating.begin(), c.hiddenFloating.end(), "key") > 0;
        EXPECT_EQ(Has("profile picker hidden"), keyPanels) << c.page;
        // The page is created if need be and shown before anything else, and opened last.
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[0], c.page + ": create");
        EXPECT_EQ(log[1], c.page + ": shown");
        EXPECT_EQ(log.back(), c.page + ": opened");
    }
    EXPECT_TRUE(sim.Reports().empty());  // navigation itself sends nothing
}

TEST_F(MainWindowTest, WhileTheMouseCannotBeReachedOnlyCloseMinimiseAndExitAct) {
    for (LinkState hardware : {LinkState::None, LinkState::ReceiverOffline}) {
        StartWith(hardware);
        for (int id : {IDC_INDEX_NAV_KEY, IDC_INDEX_NAV_POINTER, IDC_INDEX_NAV_MACRO, IDC_INDEX_NAV_LIGHT,
                       IDC_INDEX_NAV_SYSSET, IDC_INDEX_PROFILE, IDC_INDEX_LANGUAGE, IDC_INDEX_RESTORE,
                       IDC_INDEX_WRITE_PROFILE}) {
            EXPECT_TRUE(window.OnCommand(id)) << id;
            EXPECT_TRUE(log.empty()) << id << ": " << (log.empty() ? "" : log.front());
        }
        EXPECT_FALSE(window.PageShown());
        window.OnCommand(IDC_INDEX_MINIMIZE);
        EXPECT_EQ(log.back(), "minimised");
        window.OnCommand(IDC_INDEX_CLOSE);
        window.OnCommand(IDM_EXIT);
        EXPECT_EQ(Of("quit"), (Log{"quit 1001", "quit 105"}));
        EXPECT_FALSE(window.OnCommand(2));  // the cancel command is not the window's
    }
}

TEST_F(MainWindowTest, RestoreDefaultsOpensOnlyWhileReachable) {
    int opened = 0;
    window.SetRestoreDefaults([&] { ++opened; });
    StartWith(LinkState::ReceiverOffline);
    window.OnCommand(IDC_INDEX_RESTORE);
    EXPECT_EQ(opened, 0);
    model.link.SetState(LinkState::ReceiverOnline);
    window.OnCommand(IDC_INDEX_RESTORE);
    EXPECT_EQ(opened, 1);
}

TEST_F(MainWindowTest, StartUpRunsItsStepsInOrder) {
    sim.PlugMouse(true);
    window.Start();
    const Log expected = {"images 1", "controls", "language caption English", "restore caption Reset",
                          "profile caption Profile1", "navigation buttons shown", "connection indicator"};
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + static_cast<long>(expected.size())), expected);
    // Then discovery on the cable: the mouse shows as online before the first paint.
    EXPECT_TRUE(Has("status FW V1.0.0  Mouse"));
    EXPECT_TRUE(Has("devstatus0"));
    EXPECT_TRUE(Has("battery charge_status0.bmp"));
    EXPECT_EQ(model.link.State(), LinkState::Direct);
    EXPECT_TRUE(window.MonitorRunning());
    EXPECT_FALSE(Has("key: create"));

    // After the first paint: every page created, shown and hidden, then the tray icon with its
    // tip; once.
    log.clear();
    window.FinishStartUp();
    window.FinishStartUp();
    EXPECT_EQ(log, (Log{"key: create", "key: shown", "pointer: create", "pointer: shown", "macro: create",
                        "macro: shown", "light: create", "light: shown", "system: create", "system: shown",
                        "key: created", "pointer: created", "macro: created", "light: created",
                        "system: created", "key: hidden", "pointer: hidden", "macro: hidden", "light: hidden",
                        "system: hidden", "tray", "tip Velmora_driver · Wired · Profile1", "watch foreground"}));
}

TEST_F(MainWindowTest, ANavigationBeforeTheFirstPaintFinishesStartUpFirst) {
    sim.PlugMouse(true);
    window.Start();
    log.clear();
    window.OnCommand(IDC_INDEX_NAV_POINTER);
    ASSERT_TRUE(Has("tray"));
    const Log pointer = Of("pointer");
    EXPECT_EQ(pointer.back(), "pointer: opened");
    EXPECT_EQ(pointer[pointer.size() - 2], "pointer: shown");  // the open page is not hidden again
    window.FinishStartUp();
    EXPECT_EQ(Of("tray").size(), 1u);
}

TEST_F(MainWindowTest, DiscoveryAndDeviceChangeByWhatIsFound) {
    sim.PlugMouse(false);
    window.Start();  // nothing plugged
    EXPECT_EQ(Of("status"), (Log{"status Mouse"}));
    EXPECT_FALSE(window.MonitorRunning());
    EXPECT_EQ(window.CurrentBackground(), main_window::Background::NoDevice);

    // The receiver arrives with its mouse off: offline look, one link query, the monitor starts.
    log.clear();
    sim.PlugReceiver(true);
    sim.SetLinked(false, false);
    window.OnDeviceChange();
    EXPECT_EQ(model.link.State(), LinkState::ReceiverOffline);
    EXPECT_EQ(Of("status"), Log{});  // the text already says so: it is not drawn again
    EXPECT_TRUE(Has("battery hidden"));
    EXPECT_TRUE(Has("devstatus1"));
    EXPECT_EQ(sim.Reports().size(), 1u);
    EXPECT_TRUE(window.MonitorRunning());

    // Unplugged: offline, pages closed, state None.
    log.clear();
    sim.PlugReceiver(false);
    window.OnDeviceChange();
    EXPECT_EQ(model.link.State(), LinkState::None);
    EXPECT_FALSE(Has("battery hidden"));  // hidden already
    EXPECT_TRUE(Has("pointer: hidden"));
    EXPECT_FALSE(Has("light: hidden"));  // the light page is left alone
}

TEST_F(MainWindowTest, ADeviceChangeElsewhereKeepsTheLinkAndTheOpenPage) {
    StartWith(LinkState::ReceiverOnline);
    window.OnCommand(IDC_INDEX_NAV_POINTER);
    log.clear();
    // A USB stick arrives: discovery finds the receiver's channel where it was.
    sim.AddInterface({L"\\\\?\\hid#vid_0781&pid_5567#7&1&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}", 0x0781,
                      0x5567, 0x0001, 0x0006},
                     SimulatedMouse::Unit::Other);
    window.OnDeviceChange();
    EXPECT_EQ(model.link.State(), LinkState::ReceiverOnline);
    EXPECT_TRUE(window.PageShown());
    EXPECT_EQ(log, Log{});                  // no "not linked", no page closed, nothing redrawn
    EXPECT_TRUE(sim.Reports().empty());     // and no link query to the receiver

    // The cable is better: the window follows it.
    sim.PlugMouse(true);
    window.OnDeviceChange();
    EXPECT_EQ(model.link.State(), LinkState::Direct);
    EXPECT_TRUE(Has("devstatus0"));
}

TEST_F(MainWindowTest, AMouseAnotherCopyHoldsShowsBusyAndIsTakenOnceItIsLetGo) {
    MachineClaim machine;
    MachineClaim::Copy other(machine, 1), ours(machine, 2);
    ASSERT_TRUE(other.Hold());  // another user's copy has the mouse
    model.link.SetClaim(&ours);
    StartWith(LinkState::Direct);
    EXPECT_EQ(model.link.State(), LinkState::None);
    EXPECT_EQ(sim.OpenChannelCount(), 0);
    window.OnDeviceChange();  // what the retry runs
    EXPECT_EQ(Of("status"), (Log{"status Mouse", "status Busy"}));
    EXPECT_TRUE(Has("retry discovery in " + std::to_string(MainWindow::kBusyRetryMs)));

    other.LetGo();
    log.clear();
    window.OnDeviceChange();
    EXPECT_EQ(model.link.State(), LinkState::Direct);
    EXPECT_TRUE(Has("status FW V1.0.0  Mouse"));
    EXPECT_FALSE(Has("retry discovery in " + std::to_string(MainWindow::kBusyRetryMs)));
    model.link.SetClaim(nullptr);
}

TEST_F(MainWindowTest, StatusReportsReachTheWindowThroughTheQueue) {
    StartWith(LinkState::ReceiverOffline);
    // The receiver's link report, as the monitor thread would deliver it.
    sim.DeliverInput(BytesOf("54 E3 00 00 00 5A 00 00 56 32 2E 30"));
    for (int i = 0; i < 2000 && view.wakes == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(view.wakes, 0);
    EXPECT_TRUE(log.empty());  // nothing happens off the UI thread
    // The receiver's answer to the start-up query may come first; the link report follows it.
    for (int i = 0; i < 2000 && model.link.State() != LinkState::ReceiverOnline; ++i) {
        window.OnReportsWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(model.link.State(), LinkState::ReceiverOnline);
    EXPECT_TRUE(Has("status FW V2.0  Mouse"));
    EXPECT_TRUE(Has("battery power6.bmp"));

    // A page open, then the mouse sleeps: the pages close, the text stays.
    window.OnCommand(IDC_INDEX_NAV_POINTER);
    log.clear();
    window.ApplyReport(Report("54 E2 01 02 00 50 02 01"));
    EXPECT_FALSE(window.PageShown());
    EXPECT_EQ(Of("status"), Log{});
    EXPECT_TRUE(Has("pointer: dpi state 2 1"));
    EXPECT_TRUE(Has("key: floating hidden"));
    EXPECT_FALSE(Has("light: hidden"));
}

TEST_F(MainWindowTest, AReportThatChangesNothingShownDrawsNothing) {
    StartWith(LinkState::ReceiverOnline);
    window.ApplyReport(Report("54 E2 00 00 00 50 02 01"));
    EXPECT_TRUE(Has("battery power6.bmp"));
    EXPECT_EQ(Of("tip").size(), 1u);
    // The receiver repeats it: no image, no text, no redraw, nothing to the shell. The pointer page
    // is told, and draws only what differs (its own tests).
    log.clear();
    window.ApplyReport(Report("54 E2 00 00 00 50 02 01"));
    EXPECT_EQ(log, Log{"pointer: dpi state 2 1"});
}

TEST_F(MainWindowTest, ReportsComeInTurnsThatLeaveTimeForTheUser) {
    int64_t now = 1000;
    window.SetClock([&] { return now; });
    StartWith(LinkState::Direct);
    const uint64_t channel = model.link.ChannelGeneration();
    const int count = static_cast<int>(MainWindow::kReportsPerTurn) + 36;
    for (int i = 0; i < count; ++i)
        window.QueueReport(Report(i + 1 < count ? "54 E2 00 00 01 00 00 00" : "54 E2 00 00 02 00 03 02"), channel);
    EXPECT_EQ(view.wakes, 1);  // one wake-up for the queue that was empty, none for the rest

    const std::string ticking = "every " + std::to_string(MainWindow::kReportTurnGapMs);
    window.OnReportsWaiting();  // the first turn: as many as a turn takes, shown once
    EXPECT_EQ(Of("pointer: dpi state"), Log{"pointer: dpi state 0 0"});
    EXPECT_EQ(view.turnTimer, Log{ticking});
    log.clear();
    now += 4;  // a wake-up between two ticks: the reports wait for the next tick
    window.OnReportsWaiting();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(view.turnTimer, Log{ticking});
    now += MainWindow::kReportTurnGapMs - 4;
    window.OnReportsWaiting();  // the tick: the rest, ending with the last report's state
    EXPECT_EQ(Of("pointer: dpi state"), Log{"pointer: dpi state 3 2"});
    EXPECT_EQ(Of("battery"), Log{"battery charge_status1.bmp"});
    now += MainWindow::kReportTurnGapMs;
    window.OnReportsWaiting();  // nothing left: the timer stops
    EXPECT_EQ(view.turnTimer, (Log{ticking, "stop"}));
}

// The same reports applied one by one, or waiting together and applied in one turn, end in the
// same place: every transition happens in order; a turn only draws once, for the last state.
struct BurstCase {
    std::string name;
    std::vector<std::string> reports;
    LinkState link;
    bool pageShown;
    size_t queries;      // link status queries sent
    std::string tip;     // the last tip handed to the shell
    std::string dpi;     // what the pointer page was told last
    std::wstring firmware;
};

class MainWindowBurstTest : public MainWindowTest, public ::testing::WithParamInterface<std::tuple<BurstCase, bool>> {};

TEST_P(MainWindowBurstTest, EndsAsTheReportsOneByOne) {
    const BurstCase& c = std::get<0>(GetParam());
    const bool oneTurn = std::get<1>(GetParam());
    int64_t now = 0;
    window.SetClock([&] { return now; });
    StartWith(LinkState::ReceiverOnline);
    // The receiver's answer to the start-up query is taken first (and ignored: already online),
    // so that it cannot land in the middle of the burst.
    for (int i = 0; i < 2000 && view.wakes == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.OnReportsWaiting();
    now += MainWindow::kReportTurnGapMs;
    window.OnCommand(IDC_INDEX_NAV_POINTER);
    log.clear();
    sim.ClearReports();
    if (oneTurn) {
        for (const std::string& report : c.reports) window.QueueReport(Report(report), model.link.ChannelGeneration());
        window.OnReportsWaiting();
    } else {
        for (const std::string& report : c.reports) window.ApplyReport(Report(report));
    }
    EXPECT_EQ(model.link.State(), c.link);
    EXPECT_EQ(window.PageShown(), c.pageShown);
    EXPECT_EQ(sim.Reports().size(), c.queries);
    EXPECT_EQ(model.readings.firmwareVersion, c.firmware);
    ASSERT_FALSE(Of("tip").empty());
    EXPECT_EQ(Of("tip").back(), c.tip);
    ASSERT_FALSE(Of("pointer: dpi state").empty());
    EXPECT_EQ(Of("pointer: dpi state").back(), c.dpi);
    if (!c.pageShown) {
        EXPECT_TRUE(Has("pointer: hidden"));
    }
    if (oneTurn) {
        EXPECT_EQ(Of("tip").size(), 1u);
        EXPECT_EQ(Of("pointer: dpi state").size(), 1u);
        EXPECT_LE(Of("redraw").size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, MainWindowBurstTest,
    ::testing::Combine(
        ::testing::Values(
            // The mouse sleeps and wakes: the pages close and the receiver is asked for the link,
            // whose answer comes later.
            BurstCase{"SleepThenWake",
                      {"54 E2 00 00 00 50 01 01", "54 E2 01 02 00 50 01 01", "54 E2 01 01 00 50 02 01"},
                      LinkState::ReceiverOffline, false, 1, "tip Velmora_driver · None · Profile1",
                      "pointer: dpi state 2 1", L""},
            // The link drops and comes back with other firmware: shown online, pages closed.
            BurstCase{"LinkLostAndBack",
                      {"54 E2 00 00 00 50 01 01", "54 E3 01", "54 E3 00 00 00 32 00 00 56 33 2E 30"},
                      LinkState::ReceiverOnline, false, 0, "tip Velmora_driver · Wireless · 50% · Profile1",
                      "pointer: dpi state 1 1", L"V3.0"},
            // The DPI button pressed in a hurry while the battery drains. No DPI table was sent since
            // the mouse was linked: the tip names the level it uses, not a value it may not hold.
            BurstCase{"LevelsAndBattery",
                      {"54 E2 00 00 00 50 00 00", "54 E2 00 00 00 4B 02 02", "54 E2 00 00 00 2A 01 02"},
                      LinkState::ReceiverOnline, true, 0, "tip Velmora_driver · Wireless · 42% · Profile1 · DPI level 2",
                      "pointer: dpi state 1 2", L""}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<MainWindowBurstTest::ParamType>& info) {
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "InOneTurn" : "OneByOne");
    });

TEST_F(MainWindowTest, AReportFromAReplacedChannelIsNotApplied) {
    // A link report waits in the queue when the receiver is pulled and plugged back in: it speaks
    // of the device before the change, and must not bring the new one online with its firmware.
    StartWith(LinkState::ReceiverOffline);
    sim.DeliverInput(BytesOf("54 E3 00 00 00 5A 00 00 4F 4C 44"));  // firmware "OLD"
    for (int i = 0; i < 2000 && view.wakes == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(view.wakes, 0);
    sim.PlugReceiver(false);
    window.OnDeviceChange();
    sim.SetFirmware("NEW");
    sim.SetLinked(true, false);
    sim.PlugReceiver(true);
    window.OnDeviceChange();  // asks the new channel for the link; it answers with "NEW"
    for (int i = 0; i < 2000 && model.link.State() != LinkState::ReceiverOnline; ++i) {
        window.OnReportsWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(model.link.State(), LinkState::ReceiverOnline);
    EXPECT_EQ(model.readings.firmwareVersion, L"NEW");
}

TEST_F(MainWindowTest, AProfileSwitchReloadsEveryPageAndSendsNothing) {
    StartWith(LinkState::Direct);
    window.OnCommand(IDC_INDEX_PROFILE);
    EXPECT_EQ(log.back(), "profile picker shown");
    log.clear();
    window.SwitchProfile(1);
    EXPECT_EQ(log, (Log{"profile picker hidden", "key: reload", "pointer: reload", "macro: reload", "light: reload",
                        "system: reload", "profile caption Profile2", "tip Velmora_driver · Wired · Profile2"}));
    EXPECT_EQ(model.profile.keyreply, 7);
    EXPECT_NE(folder.Read("config.ini").find("currprofile=1"), std::string::npos);
    EXPECT_TRUE(sim.Reports().empty());
}

TEST_F(MainWindowTest, ALanguageSwitchRunsItsStepsOverEveryPage) {
    StartWith(LinkState::Direct);
    window.OnCommand(IDC_INDEX_LANGUAGE);
    EXPECT_EQ(log.back(), "language picker shown");
    log.clear();
    window.ApplyLanguage(0);
    const Log expected = {"pointer: floating hidden", "key: floating hidden", "profile picker hidden",
                          "macro: floating hidden", "light: floating hidden", "language images 0",
                          "language caption 中文", "status GJ V1.0.0  Shubiao", "restore caption Chong", "devstatus0",
                          "key: language", "pointer: language", "macro: language", "light: language",
                          "system: language", "redraw", "tip Velmora_driver · Youxian · Profile1"};
    EXPECT_EQ(log, expected);
    EXPECT_NE(folder.Read("config.ini").find("language=0"), std::string::npos);
    EXPECT_TRUE(sim.Reports().empty());
}

TEST_F(MainWindowTest, TheTrayTipTellsTheDpiTheMouseHoldsNeverAProfilesValueItWasNotGiven) {
    StartWith(LinkState::ReceiverOnline);
    window.ApplyReport(Report("54 E2 00 00 00 50 02 01"));  // 80 %, level 3 in use
    // No DPI table was sent since the mouse was connected: its value is unknown, its level is not.
    EXPECT_EQ(Of("tip"), Log{"tip Velmora_driver · Wireless · 80% · Profile1 · DPI level 3"});
    window.ApplyReport(Report("54 E2 00 00 00 50 02 01"));
    EXPECT_EQ(Of("tip").size(), 1u);  // the same tip is not handed over again

    // A DPI edit on the pointer page sends the table with the level it made current.
    log.clear();
    model.profile.DPIValue[1] = 900;
    WriteDpiTable(model.link, 1, model.profile.DPIValue, 5);
    window.OnMouseDpiChanged();
    EXPECT_EQ(Of("tip"), Log{"tip Velmora_driver · Wireless · 80% · Profile1 · 900 DPI"});

    // The mouse changes level with its own button; then another profile, whose level 3 differs:
    // the mouse still holds the first profile's values until the profile is written.
    log.clear();
    window.ApplyReport(Report("54 E2 00 00 00 4B 02 01"));
    window.SwitchProfile(1);
    EXPECT_EQ(Of("tip"), (Log{"tip Velmora_driver · Wireless · 75% · Profile1 · 1600 DPI",
                              "tip Velmora_driver · Wireless · 75% · Profile2 · 1600 DPI"}));
    log.clear();
    window.OnCommand(IDC_INDEX_WRITE_PROFILE);
    EXPECT_EQ(Of("tip"), Log{"tip Velmora_driver · Wireless · 75% · Profile2 · 2400 DPI"});

    // The mouse leaves the receiver: nothing of it is told, and what it holds is unknown again.
    log.clear();
    window.ApplyReport(Report("54 E3 01"));
    window.ApplyReport(Report("54 E3 00 00 00 50"));
    EXPECT_EQ(Of("tip"), (Log{"tip Velmora_driver · None · Profile2", "tip Velmora_driver · Wireless · 80% · Profile2"}));
    EXPECT_TRUE(model.link.Record().Empty());
    // Unplugged.
    log.clear();
    sim.PlugReceiver(false);
    window.OnDeviceChange();
    EXPECT_EQ(Of("tip"), Log{"tip Velmora_driver · None · Profile2"});
}

TEST_F(MainWindowTest, TheWriteButtonPutsTheCurrentProfileOnTheMouseAndThePickerDoesNot) {
    StartWith(LinkState::Direct);
    window.SwitchProfile(1);
    EXPECT_TRUE(sim.Reports().empty());
    log.clear();
    EXPECT_TRUE(window.OnCommand(IDC_INDEX_WRITE_PROFILE));
    // The mouse's level first (it had not told it), then the profile: all of it but the report
    // rate, which the mouse has just told is the profile's. Its level (0) is kept, and the pointer
    // page shows it.
    ASSERT_GE(sim.Reports().size(), 3u);
    EXPECT_EQ(HexOf(sim.Reports()[2].bytes), Padded("51 40 00 00 00 90 01 20 03 60 09 00 00 00 00 03", 21));
    EXPECT_EQ(HexOf(sim.Reports()[3].bytes), Padded("51 43 07", 21));
    EXPECT_EQ(sim.Reports().size(), 12u);
    EXPECT_TRUE(Has("pointer: dpi state 0 0"));
    EXPECT_TRUE(Has("tip Velmora_driver · Wired · Profile2 · 400 DPI"));
    // Written again: the mouse holds it all.
    sim.ClearReports();
    window.OnCommand(IDC_INDEX_WRITE_PROFILE);
    EXPECT_TRUE(sim.Reports().empty());
}

TEST_F(MainWindowTest, TheTrayMenuOffersTheFourProfilesAndAChoiceSwitchesAndWrites) {
    StartWith(LinkState::Direct);
    std::vector<std::string> texts;
    for (const TrayMenuItem& item : window.TrayMenu())
        texts.push_back(item.command == 0 ? "-" : WideToUtf8(item.text) + (item.checked ? " *" : ""));
    EXPECT_EQ(texts, (std::vector<std::string>{"Profile1 *", "Profile2", "Profile3", "Profile4", "-", "Export profile…",
                                               "Import profile…", "Application profiles…", "-", "Show DPI changes *", "Start with Windows", "-", "Exit"}));
    EXPECT_TRUE(window.OnCommand(IDM_TRAY_PROFILE_1 + 1));
    EXPECT_EQ(model.config.currprofile, 1);
    EXPECT_TRUE(Has("key: reload"));
    EXPECT_EQ(model.link.Record().KeyResponse(), 7);  // written: profile 2's key response
    EXPECT_TRUE(window.TrayMenu()[1].checked);
    EXPECT_FALSE(window.TrayMenu()[0].checked);

    // Without the mouse the choice still switches; nothing is sent.
    StartWith(LinkState::None);
    window.OnCommand(IDM_TRAY_PROFILE_1 + 2);
    EXPECT_EQ(model.config.currprofile, 2);
    EXPECT_TRUE(sim.Reports().empty());
}

TEST_F(MainWindowTest, TheDpiIndicatorShowsALevelChangeTheMouseReportsAfterTheFirstReport) {
    StartWith(LinkState::ReceiverOnline);
    // The first report after the connection only tells the level; a report of the same level
    // (a battery change) is no change.
    window.ApplyReport(Report("54 E2 00 00 00 50 01 01"));
    window.ApplyReport(Report("54 E2 00 00 00 4B 01 01"));
    EXPECT_EQ(Of("indicator"), Log{});
    // The mouse's button: the level's number while the mouse's table is unknown.
    window.ApplyReport(Report("54 E2 00 00 00 4B 02 01"));
    EXPECT_EQ(Of("indicator"), Log{"indicator DPI level 3 3/5 lang1"});
    // Once a table went through (profile 2's, of three levels), its value at the level, and as
    // many marks as it has levels.
    window.OnCommand(IDM_TRAY_PROFILE_1 + 1);
    log.clear();
    window.ApplyReport(Report("54 E2 00 00 00 4B 00 01"));
    window.ApplyReport(Report("54 E2 00 00 00 4B 01 01"));  // again while shown: shown afresh
    EXPECT_EQ(Of("indicator"), (Log{"indicator 400 DPI 1/3 lang1", "indicator 800 DPI 2/3 lang1"}));
    // A level the program itself gave the mouse (the pointer page's table) is no news when reported.
    log.clear();
    WriteDpiTable(model.link, 2, model.profile.DPIValue, 3);
    window.OnMouseDpiChanged();
    window.ApplyReport(Report("54 E2 00 00 00 4B 02 01"));
    EXPECT_EQ(Of("indicator"), Log{});

    // The mouse leaves and comes back: its first report sets the level again, silently.
    window.ApplyReport(Report("54 E3 01"));
    window.ApplyReport(Report("54 E3 00 00 00 50"));
    window.ApplyReport(Report("54 E2 00 00 00 50 03 01"));
    EXPECT_EQ(Of("indicator"), Log{});
    // So does the first after a new connection: the receiver pulled out and plugged back in.
    sim.PlugReceiver(false);
    window.OnDeviceChange();
    sim.PlugReceiver(true);
    window.OnDeviceChange();
    window.ApplyReport(Report("54 E3 00 00 00 50"));
    window.ApplyReport(Report("54 E2 00 00 00 50 04 01"));
    EXPECT_EQ(Of("indicator"), Log{});
}

TEST_F(MainWindowTest, ABurstOfLevelReportsShowsTheIndicatorOnceForTheLast) {
    int64_t now = 0;
    window.SetClock([&] { return now; });
    StartWith(LinkState::Direct);
    window.ApplyReport(Report("54 E2 00 00 01 50 00 01"));
    for (const char* report : {"54 E2 00 00 01 50 01 01", "54 E2 00 00 01 50 02 01", "54 E2 00 00 01 50 01 01"})
        window.QueueReport(Report(report), model.link.ChannelGeneration());
    window.OnReportsWaiting();
    EXPECT_EQ(Of("indicator"), Log{"indicator DPI level 2 2/5 lang1"});

    // A change and then the mouse leaving in one turn: nothing of the gone mouse shows.
    now += MainWindow::kReportTurnGapMs;
    StartWith(LinkState::ReceiverOnline);
    window.ApplyReport(Report("54 E2 00 00 00 50 00 01"));
    log.clear();
    for (const char* report : {"54 E2 00 00 00 50 03 01", "54 E2 01 02 00 50 03 01"})
        window.QueueReport(Report(report), model.link.ChannelGeneration());
    window.OnReportsWaiting();
    EXPECT_EQ(model.link.State(), LinkState::ReceiverOffline);
    EXPECT_EQ(Of("indicator"), Log{});
}

TEST_F(MainWindowTest, TheIndicatorKeepsItsPaceThroughABurstAndShowsTheLevelItEndsWith) {
    int64_t now = 1000;
    window.SetClock([&] { return now; });
    StartWith(LinkState::Direct);
    window.ApplyReport(Report("54 E2 00 00 01 50 00 01"));
    const uint64_t channel = model.link.ChannelGeneration();
    const auto shows = [](int level) {
        return "indicator DPI level " + std::to_string(level + 1) + " " + std::to_string(level + 1) + "/5 lang1";
    };
    // A turn per tick, each with a new level: the first shows at once, the next wait for the
    // pace and then the latest shows.
    static_assert(7 * MainWindow::kReportTurnGapMs >= MainWindow::kDpiIndicatorPaceMs &&
                  6 * MainWindow::kReportTurnGapMs < MainWindow::kDpiIndicatorPaceMs);
    Log expected;
    int level = 0;
    int64_t lastShown = 0;
    for (int turn = 0; turn < 9; ++turn) {
        level = (level + 1) % 5;
        window.QueueReport(Report("54 E2 00 00 01 50 0" + std::to_string(level) + " 01"), channel);
        window.OnReportsWaiting();
        if (turn == 0 || turn == 7) {
            expected.push_back(shows(level));
            lastShown = now;
        }
        EXPECT_EQ(Of("indicator"), expected) << "turn " << turn;
        now += MainWindow::kReportTurnGapMs;
    }
    // The burst is over with a level held back: the ticks go on until its time, then it shows and
    // the ticks stop.
    for (int tick = 0; tick < 20 && view.turnTimer.back() != "stop"; ++tick) {
        window.OnReportsWaiting();
        if (now - lastShown < MainWindow::kDpiIndicatorPaceMs) {
            EXPECT_EQ(Of("indicator"), expected) << "tick " << tick;
        }
        now += MainWindow::kReportTurnGapMs;
    }
    expected.push_back(shows(level));
    EXPECT_EQ(Of("indicator"), expected);
    EXPECT_EQ(view.turnTimer.back(), "stop");

    // A change held back is dropped when the mouse has since been given another level, or when
    // the connection it spoke of is over.
    for (const std::string given : {"program", "gone"}) {
        SCOPED_TRACE(given);
        now += 1000;
        window.QueueReport(Report("54 E2 00 00 01 50 03 01"), channel);
        window.OnReportsWaiting();
        ASSERT_EQ(Of("indicator").back(), shows(3));  // shown at once
        now += MainWindow::kReportTurnGapMs;
        window.QueueReport(Report("54 E2 00 00 01 50 02 01"), channel);
        window.OnReportsWaiting();
        ASSERT_EQ(Of("indicator").back(), shows(3));  // held back
        log.clear();
        if (given == "program") {
            WriteDpiTable(model.link, 1, model.profile.DPIValue, 5);
            window.OnMouseDpiChanged();
        } else {
            model.link.Record().Forget();
        }
        for (int tick = 0; tick < 20 && view.turnTimer.back() != "stop"; ++tick) {
            now += MainWindow::kReportTurnGapMs;
            window.OnReportsWaiting();
        }
        EXPECT_EQ(view.turnTimer.back(), "stop");
        EXPECT_EQ(Of("indicator"), Log{});
    }
}

TEST_F(MainWindowTest, TheDpiIndicatorIsSwitchedByConfigAndTheTrayMenu) {
    folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=0\ndpiosd=0\n");
    StartWith(LinkState::Direct);
    auto indicatorItem = [this] {
        for (const TrayMenuItem& item : window.TrayMenu())
            if (item.command == IDM_TRAY_DPI_INDICATOR) return item;
        ADD_FAILURE() << "no DPI indicator item in the tray menu";
        return TrayMenuItem{};
    };
    window.ApplyReport(Report("54 E2 00 00 01 50 00 01"));
    window.ApplyReport(Report("54 E2 00 00 01 50 01 01"));
    EXPECT_EQ(Of("indicator"), Log{});
    EXPECT_FALSE(indicatorItem().checked);
    // The menu item switches it on and saves the switch.
    EXPECT_TRUE(window.OnCommand(IDM_TRAY_DPI_INDICATOR));
    EXPECT_TRUE(indicatorItem().checked);
    EXPECT_TRUE(ReadAppConfig(folder.Wide()).dpiosd);
    EXPECT_NE(folder.Read("config.ini").find("dpiosd=1"), std::string::npos);
    window.ApplyReport(Report("54 E2 00 00 01 50 02 01"));
    EXPECT_EQ(Of("indicator"), Log{"indicator DPI level 3 3/5 lang1"});
    window.OnCommand(IDM_TRAY_DPI_INDICATOR);
    EXPECT_FALSE(ReadAppConfig(folder.Wide()).dpiosd);
}

// A save the file did not take (another program holds it): one notice in the language's words,
// however often it fails, silence once it works, and a notice again for a new failure. The change
// stays in memory: a profile switch saves it before another profile is loaded over it.
TEST_F(MainWindowTest, AFailedSaveIsToldOnceAndItsChangeIsKept) {
    StartWith(LinkState::Direct);
    const RefusedReplacePause pause = SetRefusedReplacePause([](int) {});
    const std::string before = folder.Read("Profile_en/Profile1.ini");
    folder.MakeFolder("Profile_en/Profile1.ini.saving/held");  // what the save writes first is taken
    model.profile.DPIValue[0] = 1650;
    model.store.SaveProfile();
    model.profile.DPIValue[1] = 1700;
    model.store.SaveProfile();
    EXPECT_EQ(Of("notice"), Log{"notice Velmora_driver | Not saved: Profile1.ini"});
    EXPECT_EQ(folder.Read("Profile_en/Profile1.ini"), before);

    std::filesystem::remove_all(folder.Path("Profile_en/Profile1.ini.saving"));
    log.clear();
    window.SwitchProfileAndWrite(1);
    EXPECT_TRUE(Of("notice").empty());
    const ProfileSettings kept = LoadProfileSettings(folder.Wide(), 1, 0);
    EXPECT_EQ(kept.DPIValue[0], 1650);
    EXPECT_EQ(kept.DPIValue[1], 1700);

    folder.MakeFolder("Profile_en/Profile2.ini.saving/held");
    model.store.SaveProfile();
    SetRefusedReplacePause(pause);
    EXPECT_EQ(Of("notice"), Log{"notice Velmora_driver | Not saved: Profile2.ini"});
}

// Importing into the locked profile through the tray says that it kept its buttons.
TEST_F(MainWindowTest, ATrayImportIntoTheLockedProfileSaysItKeptItsButtons) {
    folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=4\n");
    folder.Write("Profile_en/Profile5.ini", "[DPI]\nDPI1Value=400\n");
    StartWith(LinkState::Direct);
    folder.Write("in.ini", "[KeyFunc]\nkey1FuncType=1\nkey1FuncIndex=0\n[DPI]\nDPI1Value=1650\n");
    view.fileAnswer = folder.Wide() + L"/in.ini";
    window.OnCommand(IDM_TRAY_IMPORT_PROFILE);
    EXPECT_EQ(Of("notice"), Log{"notice Velmora_driver | Buttons kept"});
    EXPECT_EQ(model.profile.DPIValue[0], 1650);
    EXPECT_EQ(model.profile.FuncType[0], 0);
}

TEST_F(MainWindowTest, TheTrayExportsAndImportsTheCurrentProfileThroughTheFileDialogs) {
    StartWith(LinkState::Direct);
    const std::wstring file = folder.Wide() + L"/exported.ini";
    view.fileAnswer = file;
    window.OnCommand(IDM_TRAY_EXPORT_PROFILE);
    EXPECT_TRUE(Has("ask export Profile1.ini"));
    EXPECT_NE(folder.Read("exported.ini").find("DPI3Value=1600"), std::string::npos);

    // A file with one bad value changes nothing and says why.
    folder.Write("bad.ini", "[DPI]\nDPI1Value=500\nDPI2Value=26100\n");
    const std::string before = folder.Read("Profile_en/Profile1.ini");
    view.fileAnswer = folder.Wide() + L"/bad.ini";
    log.clear();
    window.OnCommand(IDM_TRAY_IMPORT_PROFILE);
    EXPECT_EQ(folder.Read("Profile_en/Profile1.ini"), before);
    ASSERT_EQ(Of("notice").size(), 1u);
    EXPECT_NE(Of("notice")[0].find("bad.ini, line 3, DPI2Value: a whole number from 0 to 26000"),
              std::string::npos);
    EXPECT_FALSE(Has("key: reload"));

    // A good one replaces the current profile, and every page shows it; a cancelled dialog does nothing.
    folder.Write("good.ini", "[DPI]\nDPI2Value=1200\n");
    view.fileAnswer = folder.Wide() + L"/good.ini";
    log.clear();
    window.OnCommand(IDM_TRAY_IMPORT_PROFILE);
    EXPECT_EQ(model.profile.DPIValue[1], 1200);
    EXPECT_EQ(model.profile.DPIValue[2], 1600);  // a key the file lacks keeps its value
    EXPECT_TRUE(Has("pointer: reload"));
    view.fileAnswer.reset();
    log.clear();
    window.OnCommand(IDM_TRAY_IMPORT_PROFILE);
    EXPECT_EQ(log, Log{"ask import"});
    EXPECT_TRUE(sim.Reports().empty());
}

TEST_F(MainWindowTest, TheLowBatteryNoticeComesOnceForAFallAndNotAtAllWhenSwitchedOff) {
    StartWith(LinkState::ReceiverOnline);
    for (const char* report : {"54 E2 00 00 00 50", "54 E2 00 00 00 0F", "54 E2 00 00 00 0E", "54 E2 00 00 00 0D"})
        window.ApplyReport(Report(report));
    window.OnMouseDpiChanged();  // nothing new about the battery
    EXPECT_EQ(Of("notice"), Log{"notice Low | At 15%"});

    // The same fall with the notice switched off in config.ini.
    log.clear();
    folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=0\nbatterynotice=0\n");
    window.ApplyReport(Report("54 E2 00 00 00 50"));
    model.store.ReadConfig();
    window.ApplyReport(Report("54 E2 00 00 00 0A"));
    EXPECT_EQ(Of("notice"), Log{});
    EXPECT_TRUE(Has("tip Velmora_driver · Wireless · 10% · Profile1 · DPI level 1"));
}

TEST_F(MainWindowTest, APressDragsInTheTitleStripOpensTheSiteOnTheLinkAndClosesPanels) {
    StartWith(LinkState::Direct);
    window.OnPressed(600, 10, 600, 10);
    EXPECT_EQ(log, (Log{"drag", "key: floating hidden", "profile picker hidden", "pointer: floating hidden"}));
    log.clear();
    window.OnPressed(600, 50, 600, 50);
    EXPECT_EQ(log.back(), "web site");
    EXPECT_FALSE(Has("drag"));
}

// ---- A profile per application

class AppProfileTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        folder.Write("apps.ini", "[Apps]\ngame.exe=2\nother.exe=2\nbad.exe=9\n[Setting]\ndesktop=1\n");
        window.SetClock([this] { return now; });
    }
    // `program` comes to the front and stays there past the settling time; the wake-up the view
    // was asked for comes.
    void Front(const ForegroundProgram& program) {
        window.OnForegroundProgram(program);
        now += AppProfileFollower::kSettleMs;
        window.OnAppProfileTimer();
    }
    int64_t now = 10000;
};

TEST_F(AppProfileTest, RulesAreReadAtStartAndABadLineIsNamedOnceARun) {
    StartWith(LinkState::Direct);
    EXPECT_EQ(window.AppRulesInUse().apps.size(), 2u);
    EXPECT_EQ(window.AppRulesInUse().desktop, 1);
    const auto named = [this] {
        return std::count(view.traces.begin(), view.traces.end(),
                          "app rules: apps.ini line 4: bad.exe=9: the profile is a number 1 to 5");
    };
    EXPECT_EQ(named(), 1);
    window.LoadAppRules();
    EXPECT_EQ(named(), 1);
}

TEST_F(AppProfileTest, TheProgramInFrontGetsItsProfileAndOneWithTheSameProfileSendsNothing) {
    StartWith(LinkState::Direct);
    window.OnForegroundProgram({L"C:\\Games\\Game.EXE"});
    EXPECT_TRUE(Has("wake in 500"));
    now += 499;
    window.OnAppProfileTimer();  // woken early: nothing yet, the rest is waited for
    EXPECT_TRUE(Has("wake in 1"));
    EXPECT_EQ(model.config.currprofile, 0);
    now += 1;
    window.OnAppProfileTimer();
    EXPECT_EQ(model.config.currprofile, 1);
    EXPECT_EQ(model.link.Record().KeyResponse(), 7);  // profile 2 is on the mouse
    EXPECT_FALSE(sim.Reports().empty());

    // Another program with the same profile: switched to it, nothing to send.
    sim.ClearReports();
    Front({L"C:\\Games\\other.exe"});
    EXPECT_EQ(model.config.currprofile, 1);
    EXPECT_TRUE(sim.Reports().empty());
    EXPECT_NE(std::find(view.traces.begin(), view.traces.end(),
                        "app profile 2: 0 settings sent in 0 ms, woken 0 ms after the settling time"),
              view.traces.end());

    // The desktop: every other program takes profile 1 back.
    Front({L"C:\\windows\\explorer.exe"});
    EXPECT_EQ(model.config.currprofile, 0);
    EXPECT_FALSE(sim.Reports().empty());
}

TEST_F(AppProfileTest, OurOwnWindowNeverSwitchesAndNothingHappensWhileTheMouseIsAway) {
    StartWith(LinkState::Direct);
    Front({L"C:\\Velmora\\Velmora_driver.exe", true});
    EXPECT_EQ(model.config.currprofile, 0);
    EXPECT_FALSE(Has("wake in 500"));

    sim.PlugMouse(false);
    window.OnDeviceChange();
    sim.ClearReports();
    Front({L"C:\\Games\\game.exe"});
    EXPECT_EQ(model.config.currprofile, 0);  // the mouse cannot be reached: no switch
    EXPECT_TRUE(sim.Reports().empty());

    // It comes back: the program in front (the game) decides.
    sim.PlugMouse(true);
    window.OnDeviceChange();
    EXPECT_EQ(model.config.currprofile, 1);
    EXPECT_EQ(model.link.Record().KeyResponse(), 7);
}

// The mouse sleeps and wakes (a sleep report, then a link report) while the same program stays
// in front: the profile picked by hand stays, and nothing but the link question goes to the mouse,
// which kept its settings, and the record of them. A program that came to the front while it
// slept is owed its profile when it wakes; a mouse that left the receiver is unknown again.
TEST_F(AppProfileTest, AWakeKeepsTheProfilePickedByHand) {
    StartWith(LinkState::ReceiverOnline);
    Front({L"C:\\Games\\game.exe"});
    ASSERT_EQ(model.config.currprofile, 1);
    window.SwitchProfileAndWrite(0);  // picked by hand
    ASSERT_FALSE(model.link.Record().Empty());
    const auto sleepAndWake = [this] {
        sim.ClearReports();
        window.ApplyReport(Report("54 E2 01 02 00 50 01 01"));  // asleep
        EXPECT_EQ(model.link.State(), LinkState::ReceiverOffline);
        EXPECT_FALSE(model.link.Record().Empty());
        window.ApplyReport(Report("54 E2 01 01 00 50 01 01"));  // awake: the receiver is asked
        window.ApplyReport(Report("54 E3 00 00 00 50"));        // linked
        EXPECT_EQ(model.link.State(), LinkState::ReceiverOnline);
    };
    sleepAndWake();
    EXPECT_EQ(model.config.currprofile, 0);
    for (const auto& report : sim.Reports()) EXPECT_EQ(report.bytes[1], command::kQueryLink) << HexOf(report.bytes);

    window.ApplyReport(Report("54 E2 01 02 00 50 01 01"));
    Front({L"C:\\Games\\other.exe"});  // settles while the mouse sleeps
    window.ApplyReport(Report("54 E3 00 00 00 50"));
    EXPECT_EQ(model.config.currprofile, 1);

    window.ApplyReport(Report("54 E3 01"));  // gone from the receiver
    EXPECT_TRUE(model.link.Record().Empty());
}

TEST_F(AppProfileTest, TheRulesDialogsChangesCountForTheNextProgramInFront) {
    StartWith(LinkState::Direct);
    EXPECT_TRUE(window.OnCommand(IDM_TRAY_APP_RULES));
    EXPECT_TRUE(Has("app rules shown"));
    window.SetAppRules(AppRules{{{L"notepad.exe", 2}}, kNoDesktopProfile});
    Front({L"C:\\windows\\explorer.exe"});
    EXPECT_EQ(model.config.currprofile, 0);  // no desktop profile now: the mouse is left alone
    EXPECT_TRUE(sim.Reports().empty());
    Front({L"C:\\windows\\system32\\NOTEPAD.EXE"});
    EXPECT_EQ(model.config.currprofile, 1);
}

TEST(MainWindowTeardown, StopsItsMonitorWithPagesAttached) {
    // Built and torn down in the program's order: the window (and its monitor) before the model.
    TempFolder folder;
    SimulatedMouse sim;
    sim.PlugMouse(true);
    auto model = std::make_unique<ProgramModel>(sim, folder.Wide());
    Log log;
    RecordingView view(log);
    RecordingPage pointer(log, PageId::Pointer);
    auto window = std::make_unique<MainWindow>(*model, view);
    window->RegisterPage(PageId::Pointer, pointer);
    window->Start();
    ASSERT_TRUE(window->MonitorRunning());
    sim.DeliverInput(BytesOf("54 E2 00 00 01 50 02 01"));
    window.reset();
    model.reset();
    EXPECT_EQ(sim.OpenChannelCount(), 0);
}

}  // namespace

TEST_F(MainWindowTest, StartWithWindowsTurnsTheTaskOnAndOffAndTheCheckMarkFollowsTheScheduler) {
    FakeStartupTask task;
    StartWith(LinkState::None);  // the tray menu works without a mouse
    window.OnTrayMenuOpening();
    EXPECT_EQ(log, Log{"start item Start with Windows unchecked"}) << "no task yet, no task object";

    window.SetStartupTask(task);
    task.registered = true;  // e.g. the installer registered it
    log.clear();
    window.OnTrayMenuOpening();
    EXPECT_EQ(log, Log{"start item Start with Windows checked"});

    log.clear();
    EXPECT_TRUE(window.OnCommand(IDM_START_WITH_WINDOWS));
    EXPECT_FALSE(task.registered);
    EXPECT_EQ(log, Log{"start item Start with Windows unchecked"});
    EXPECT_TRUE(window.OnCommand(IDM_START_WITH_WINDOWS));
    EXPECT_TRUE(task.registered);
    EXPECT_EQ(log.back(), "start item Start with Windows checked");

    // A refused change leaves the mark as the scheduler has it.
    task.refuses = true;
    log.clear();
    EXPECT_TRUE(window.OnCommand(IDM_START_WITH_WINDOWS));
    EXPECT_EQ(task.changes, 3);
    EXPECT_EQ(log, Log{"start item Start with Windows checked"});

    // The caption follows the language.
    window.ApplyLanguage(0);
    log.clear();
    window.OnTrayMenuOpening();
    EXPECT_EQ(log, Log{"start item Kaiji qidong checked"});
}
