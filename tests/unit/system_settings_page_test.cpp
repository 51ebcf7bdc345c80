// The Windows mouse settings page's decisions, driven through a recording view, with Windows'
// settings played by a fake and the mouse by the simulated one.
#include <map>
#include <string>
#include <vector>

#include "pages/system/system_settings_page.h"
#include "store/profile_store.h"
#include "support/fake_windows_mouse_settings.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"

namespace {

// The view only records what the page asked it to show, so tests can read the page's decisions
// back.
class RecordingView : public SystemSettingsPageView {
public:
    // Switches the page never set are absent; On reads them as off.
    std::map<PageSwitch, bool> switches;
    // Indexed by the HelpPicture value: LiftOff is 0 and Sensors is 1, as the help test reads
    // them.
    bool pictures[2] = {};
    // One flag per apply step, steps 0 to 2; a flag stays true until the page stops that step's
    // timer.
    bool timers[3] = {};
    std::vector<int> repaintedStrips;

    void ShowSwitch(PageSwitch which, bool on) override { switches[which] = on; }
    void ShowHelpPicture(HelpPicture picture, bool shown) override { pictures[static_cast<int>(picture)] = shown; }
    void StartApplyTimer(int step) override { timers[step] = true; }
    void StopApplyTimer(int step) override { timers[step] = false; }
    // Keeps every repaint in order, so repeats and order can be checked.
    void RepaintApplyStrip(int step) override { repaintedStrips.push_back(step); }

    bool On(PageSwitch which) const {
        auto it = switches.find(which);
        return it != switches.end() && it->second;
    }
};

class SystemSettingsPageTest : public SimMouseTest {
protected:
    // Lift 0 and all three sensors on; the English profile folder is made so saves of profile 0
    // have somewhere to go; the mouse sits on a cable.
    void SetUp() override {
        profile.liftvalue = 0;
        profile.sensor1 = profile.sensor2 = profile.sensor3 = 1;
        folder.MakeFolder("Profile_en");
        Connect(LinkState::Direct);
    }

    // The page's save callback writes to the temporary folder; Stored rereads the file, so tests
    // check what reached disk rather than the in-memory profile.
    void SaveProfile() { SaveProfileSettings(folder.Wide(), kEnglish, 0, profile); }
    ProfileSettings Stored() const { return LoadProfileSettings(folder.Wide(), kEnglish, 0); }

    // What the dialog does on a show: the first build, then Windows' values.
    void Open() {
        // A show builds the page first, then reads Windows' current values into it.
        page.Build();
        page.LoadFromWindows();
    }
    // Every timer the apply started fires in turn; each step's worker ends before the next starts,
    // so the order of Windows' changes is fixed.
    void FireApplyTimers() {
        for (int step = 0; step < 3; ++step) {
            // Steps whose timer was not started are left out.
            if (!view.timers[step]) continue;
            page.OnApplyTimer(step);
            page.WaitForWorkers();
        }
    }

    // The language index that selects the "Profile_en" folder.
    static constexpr int kEnglish = 1;
    TempFolder folder;
    RecordingView view;
    FakeWindowsMouseSettings windows;
    ProfileSettings profile;
    // The page keeps references to the view, profile, link and fake settings, all declared above
    // it and so built first.
    SystemSettingsPage page{view, profile, link, windows, [this] { SaveProfile(); }};
};

// Triples {6,10,1} and {1,1,1} turn the flag on and {0,0,0} turns it off; any other triple keeps
// what was shown before, so each case is run from both starting values.
TEST_F(SystemSettingsPageTest, ThePrecisionFlagFollowsTheTriplesWindowsReports) {
    struct Case {
        MouseTriple triple;
        bool before;
        bool after;
    };
    const Case cases[] = {
        {{6, 10, 1}, false, true},  // Windows' own default
        {{1, 1, 1}, false, true},
        {{0, 0, 0}, true, false},
        {{6, 10, 2}, true, true},  // any other triple leaves the flag as it was
        {{6, 10, 2}, false, false},
        {{1, 1, 0}, false, false},
        {{0, 0, 1}, true, true},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.triple[0] << " " << c.triple[1] << " " << c.triple[2] << " from "
                                        << c.before);
        // Loads a known starting state first, asserted below, so the second load shows only the
        // triple's own effect.
        windows.acceleration = c.before ? system_page::kPrecisionOn : system_page::kPrecisionOff;
        page.LoadFromWindows();
        ASSERT_EQ(page.Precision(), c.before);
        windows.acceleration = c.triple;
        page.LoadFromWindows();
        EXPECT_EQ(page.Precision(), c.after);
        EXPECT_EQ(view.On(PageSwitch::Precision), c.after);
    }
}

TEST_F(SystemSettingsPageTest, OneScreenPerNotchIsKeptByApplyAndUntickingItScrollsOneLine) {
    windows.wheelLines = WindowsMouseSettings::kOneScreenPerNotch;
    Open();
    EXPECT_TRUE(page.ScrollByScreen());
    EXPECT_TRUE(view.On(PageSwitch::ScrollByScreen));
    // While one screen per notch is shown, the lines value reads 1; unticking keeps that 1, so
    // apply then writes "wheel 1".
    EXPECT_EQ(page.WheelLines(), 1);

    page.ApplySystemSettings();
    FireApplyTimers();
    // Index 2 is the wheel change: after speed and acceleration, before double-click.
    EXPECT_EQ(windows.Changes()[2], "wheel -1");

    windows.ClearChanges();
    page.OnScrollByScreenCheck();
    EXPECT_FALSE(view.On(PageSwitch::ScrollByScreen));
    page.ApplySystemSettings();
    FireApplyTimers();
    EXPECT_EQ(windows.Changes()[2], "wheel 1");

    // Lines per notch from Windows, and the box ticked by hand.
    windows.wheelLines = 5;
    page.LoadFromWindows();
    EXPECT_FALSE(page.ScrollByScreen());
    windows.ClearChanges();
    page.ApplySystemSettings();
    FireApplyTimers();
    EXPECT_EQ(windows.Changes()[2], "wheel 5");
    page.OnScrollByScreenCheck();
    windows.ClearChanges();
    page.ApplySystemSettings();
    FireApplyTimers();
    // Ticking by hand after lines came from Windows writes the one-screen value, -1, again.
    EXPECT_EQ(windows.Changes()[2], "wheel -1");
}

TEST_F(SystemSettingsPageTest, ApplyRunsThreeTimedStepsThatSetWhatThePageShows) {
    windows.speed = 14;
    windows.acceleration = {1, 1, 1};
    windows.wheelLines = 7;
    Open();
    page.ApplySystemSettings();
    // Apply only starts the three timers; Windows is untouched until they fire.
    EXPECT_TRUE(view.timers[0] && view.timers[1] && view.timers[2]);
    EXPECT_TRUE(windows.Changes().empty());  // nothing before the timers fire

    FireApplyTimers();
    EXPECT_EQ(windows.Changes(),
              (std::vector<std::string>{"speed 14", "acceleration 1 1 1", "wheel 7", "double-click 700"}));
    EXPECT_FALSE(view.timers[0] || view.timers[1] || view.timers[2]);  // each timer fires once
    // Each step stops its own timer and repaints its own strip once, in step order.
    EXPECT_EQ(view.repaintedStrips, (std::vector<int>{0, 1, 2}));

    page.OnPrecisionCheck();
    EXPECT_FALSE(view.On(PageSwitch::Precision));
    windows.ClearChanges();
    page.ApplySystemSettings();
    FireApplyTimers();
    EXPECT_EQ(windows.Changes()[1], "acceleration 0 0 0");
    // The Windows settings go to Windows only; no feature report is sent to the mouse.
    EXPECT_TRUE(Log().empty());  // Windows' settings are not the mouse's
}

TEST_F(SystemSettingsPageTest, DefaultSetsSpeedTenAndThreeLinesAndKeepsThePrecisionShown) {
    windows.speed = 3;
    windows.acceleration = {0, 0, 0};
    windows.wheelLines = WindowsMouseSettings::kOneScreenPerNotch;
    Open();
    // Default unticks one screen per notch and starts the apply itself, since no
    // ApplySystemSettings call follows; the precision flag, off from {0,0,0}, stays off.
    page.OnDefaultButton();
    EXPECT_FALSE(page.ScrollByScreen());
    EXPECT_FALSE(view.On(PageSwitch::ScrollByScreen));
    FireApplyTimers();
    EXPECT_EQ(windows.Changes(),
              (std::vector<std::string>{"speed 10", "acceleration 0 0 0", "wheel 3", "double-click 700"}));
}

// A worker takes the page's values when it starts; while it runs, a second apply starts no second
// worker of its kind, and once it ended the next apply starts it again with the values of then.
TEST_F(SystemSettingsPageTest, AWorkerStillRunningIsNotStartedTwiceAndKeepsItsOwnValues) {
    windows.speed = 12;
    windows.acceleration = {1, 1, 1};
    Open();
    // The closed gate holds the step 0 worker inside its speed call until OpenGate.
    windows.CloseGate();
    page.ApplySystemSettings();
    page.OnApplyTimer(0);
    // Waits until the worker has reached that call, so it has already taken its values.
    windows.WaitForSpeedCalls(1);
    EXPECT_TRUE(page.WorkerRunning(0));

    page.OnPrecisionCheck();  // the user changes the page while the worker runs
    page.OnDefaultButton();   // speed 10 and a second apply
    // The timer fires again while the worker runs and starts no second one.
    page.OnApplyTimer(0);
    EXPECT_TRUE(page.WorkerRunning(0));
    page.OnApplyTimer(1);
    page.OnApplyTimer(2);
    windows.OpenGate();
    page.WaitForWorkers();
    EXPECT_FALSE(page.WorkerRunning(0));

    std::vector<std::string> changes = windows.Changes();
    std::vector<std::string> pointer;
    for (const std::string& c : changes)
        if (c.rfind("speed", 0) == 0 || c.rfind("acceleration", 0) == 0) pointer.push_back(c);
    // Speed and acceleration appear once, with the values the step 0 worker took when it started
    // (12 and 1 1 1), not those set while it was blocked.
    EXPECT_EQ(pointer, (std::vector<std::string>{"speed 12", "acceleration 1 1 1"}));
    EXPECT_EQ(changes.size(), 4u);  // and the wheel and double-click steps, once each

    windows.ClearChanges();
    page.ApplySystemSettings();
    FireApplyTimers();
    EXPECT_EQ(windows.Changes()[0], "speed 10");
    // Once the worker has ended, the next apply takes the page's present values: speed 10 and
    // precision off.
    EXPECT_EQ(windows.Changes()[1], "acceleration 0 0 0");
}

TEST_F(SystemSettingsPageTest, LiftOffAndSensorsAreShownSentWholeAndStored) {
    Open();
    EXPECT_TRUE(view.On(PageSwitch::LiftLow));
    EXPECT_FALSE(view.On(PageSwitch::LiftHigh));
    EXPECT_TRUE(view.On(PageSwitch::Sensor2));

    page.OnLiftChoice(1);
    // One click sends exactly one SET report and saves the profile at once; the switches then show
    // the new choice.
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 42 02 01 01 01", 21)});
    EXPECT_EQ(Stored().liftvalue, 1);
    EXPECT_TRUE(view.On(PageSwitch::LiftHigh));
    EXPECT_FALSE(view.On(PageSwitch::LiftLow));

    struct Step {
        int sensor;
        std::string report;
        int stored;
    };
    const Step steps[] = {
        {1, "51 42 02 01 02 01", 0},  // sensor 2 off
        {1, "51 42 02 01 01 01", 1},  // and on again
        {2, "51 42 02 01 01 02", 0},  // sensor 3 off
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.report);
        sim.ClearReports();
        page.OnSensorSwitch(s.sensor);
        EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded(s.report, 21)});
        const ProfileSettings stored = Stored();
        // Indexed by sensor number, so sensor 1 is the profile's sensor2.
        const int values[3] = {stored.sensor1, stored.sensor2, stored.sensor3};
        EXPECT_EQ(values[s.sensor], s.stored);
        EXPECT_EQ(view.On(s.sensor == 1 ? PageSwitch::Sensor2 : PageSwitch::Sensor3), s.stored == 1);
    }

    sim.ClearReports();
    page.OnLiftChoice(0);
    // With sensor 3 still off, going back to lift 0 gives a report that differs from the opening
    // one in more than one byte.
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 42 01 01 01 02", 21)});
    EXPECT_TRUE(view.On(PageSwitch::LiftLow));
}

TEST_F(SystemSettingsPageTest, AProfileSwitchShowsTheNewProfileWithoutSending) {
    Open();
    profile.liftvalue = 1;
    profile.sensor1 = 0;
    // A reload takes the profile's values into the switches only: no report is sent and no profile
    // file is written.
    page.ReloadFromProfile();
    EXPECT_TRUE(view.On(PageSwitch::LiftHigh));
    EXPECT_FALSE(view.On(PageSwitch::LiftLow));
    EXPECT_FALSE(view.On(PageSwitch::Sensor1));
    EXPECT_TRUE(view.On(PageSwitch::Sensor3));
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(folder.Exists("Profile_en/Profile1.ini"));
}

TEST_F(SystemSettingsPageTest, HelpPicturesOpenOneAtATimeAndAClickPutsThemAway) {
    Open();
    page.OnHelpButton(HelpPicture::Sensors);
    EXPECT_TRUE(view.pictures[1]);
    // A second press of the same help button hides its picture again.
    page.OnHelpButton(HelpPicture::Sensors);
    EXPECT_FALSE(view.pictures[1]);

    page.OnHelpButton(HelpPicture::Sensors);
    // Opening another picture hides the one shown, so only one is shown at a time.
    page.OnHelpButton(HelpPicture::LiftOff);
    EXPECT_TRUE(view.pictures[0]);
    EXPECT_FALSE(view.pictures[1]);

    // A click anywhere on the page hides the open picture and clears the page's own record of it.
    page.OnPageClicked();
    EXPECT_FALSE(view.pictures[0]);
    EXPECT_FALSE(page.HelpShown(HelpPicture::LiftOff));
}

TEST(MouseControlPanelLaunchTest, StartsTheProgramOfTheSystemFolderByItsFullPath) {
    // A trailing backslash on the system folder must not double the separator in the program's
    // path.
    for (const std::wstring folder : {L"C:\\windows\\system32", L"C:\\windows\\system32\\"}) {
        const auto launch = MouseControlPanelLaunch(folder);
        ASSERT_TRUE(launch.has_value());
        EXPECT_EQ(launch->program, L"C:\\windows\\system32\\rundll32.exe");
        EXPECT_EQ(launch->parameters, L"shell32.dll Control_RunDLL main.cpl @0");
        EXPECT_EQ(launch->verb, L"OPEN");
    }
    EXPECT_FALSE(MouseControlPanelLaunch(L"").has_value());  // never the bare name
}

}  // namespace
