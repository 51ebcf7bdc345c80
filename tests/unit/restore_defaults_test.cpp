// The restore-defaults confirmation over the real pages, store and simulated mouse: the order of
// its steps, the one save, the one report, and what the profile keeps.
#include <string>
#include <vector>

#include "model/text_codec.h"
#include "pages/pointer/pointer_page.h"
#include "pages/system/restore_defaults.h"
#include "store/profile_store.h"
#include "support/fake_windows_mouse_settings.h"
#include "support/pointer_boxes_view.h"
#include "support/pointer_test_data.h"
#include "support/sim_fixture.h"
#include "support/store_fixture.h"

namespace {

using Steps = std::vector<std::string>;

// Notes the first switch image the system page changes, as one step.
class SystemSwitches : public SystemSettingsPageView {
public:
    // Steps are written into the fixture's vector, so they interleave with the steps the
    // confirmation callbacks push.
    explicit SystemSwitches(Steps& steps) : steps_(steps) {}
    bool sensorsOn[3] = {};
    bool liftLow = false;

    // A step is added only while recording, and only when the last step is not already this one. A
    // run of switch changes therefore counts once, while the current state of each switch is still
    // kept.
    void ShowSwitch(PageSwitch which, bool on) override {
        if (recording && (steps_.empty() || steps_.back() != "lift-off and sensors"))
            steps_.push_back("lift-off and sensors");
        if (which == PageSwitch::LiftLow) liftLow = on;
        // The array index assumes Sensor1 to Sensor3 are consecutive enum values.
        if (which >= PageSwitch::Sensor1 && which <= PageSwitch::Sensor3)
            sensorsOn[static_cast<int>(which) - static_cast<int>(PageSwitch::Sensor1)] = on;
    }
    void ShowHelpPicture(HelpPicture, bool) override {}
    void StartApplyTimer(int) override {}
    void StopApplyTimer(int) override {}
    void RepaintApplyStrip(int) override {}
    // This stays false while SetUp builds the system page, so switch images shown during building
    // add no step.
    bool recording = false;

private:
    Steps& steps_;
};

class RestoreDefaultsTest : public SimMouseTest, protected StoreRecords {
protected:
    void SetUp() override {
        config.language = 1;
        config.currprofile = 0;
        // These are the default labels the restore is expected to put back on every button.
        for (int k = 1; k <= kButtonCount; ++k) words.SetWord(LanguageSection::MouseDefault, k, L"Button " + std::to_wstring(k));
        dir.MakeFolder("Profile_en");

        // A profile the user changed everywhere.
        SetShippedPointerSettings(profile);
        // Every button, the DPI table, rate, lift, sensors and lighting are set away from the
        // factory values. This lets the test tell restored fields from kept ones.
        for (int k = 0; k < kButtonCount; ++k) {
            profile.KeyText[k] = L"Macro";
            profile.FuncType[k] = 6;
            profile.FuncIndex[k] = 2;
        }
        profile.keyreply = 3;
        const int dpi[kDpiLevelCount] = {1000, 2000, 3000, 9000, 12000};
        std::copy(std::begin(dpi), std::end(dpi), profile.DPIValue);
        profile.DPINum = 3;
        profile.reportRateChoice = 0;
        profile.liftvalue = 1;
        profile.sensor1 = 0, profile.sensor2 = 0, profile.sensor3 = 1;
        profile.LightMode = 4, profile.ColorIndex = 5, profile.LightLevel = 77, profile.SpeedLevel = 3;
        profile.RGBR = 10, profile.RGBG = 20, profile.RGBB = 30;
        store.SaveProfile();
        // This snapshot is taken from disk after the save, so later comparisons use the stored
        // values, not the values in memory.
        before = Stored();

        pointerView.page = &pointer;
        pointer.Build();
        pointer.OnShown();
        systemPage.Build();
        Connect(LinkState::Direct);
    }

    // Reads back profile index 0 of language 1, the profile the restore saves.
    ProfileSettings Stored() const { return LoadProfileSettings(dir.Wide(), 1, 0); }

    void Confirm() {
        systemView.recording = true;
        // Each callback pushes a step before acting, so the steps vector records the order in
        // which the restore calls them.
        RestoreFactoryDefaults({profile, words,
                                [this] {
                                    // What the key page shows when told: the profile as it is then.
                                    steps.push_back("key labels " + WideToUtf8(profile.KeyText[0]));
                                    steps.push_back("key response " + std::to_string(profile.keyreply));
                                },
                                [this] {
                                    steps.push_back("pointer");
                                    pointer.ApplyFactoryDefaults();
                                },
                                systemPage,
                                [this] {
                                    // The count of reports logged at this moment is recorded, so
                                    // "0 reports" shows the save happens before the factory-reset
                                    // report is sent.
                                    steps.push_back("save after " + std::to_string(Log().size()) + " reports");
                                    store.SaveProfile();
                                },
                                link});
    }

    Steps steps;
    ProfileSettings before;
    PointerBoxesView pointerView;
    // This save callback is never expected among the steps, so the pointer page must not save on
    // its own during the restore.
    PointerPage pointer{pointerView, profile, link, [this] { steps.push_back("pointer page saved"); },
                        [] { return int64_t{0}; }};
    SystemSwitches systemView{steps};
    FakeWindowsMouseSettings windows;
    // Likewise the system page's own save must not run; only the confirmation's one save is
    // expected.
    SystemSettingsPage systemPage{systemView, profile, link, windows, [this] { steps.push_back("system page saved"); }};
};

TEST_F(RestoreDefaultsTest, ConfirmRestoresInOrderSavesOnceAndSendsOnlyTheFactoryReset) {
    Confirm();
    EXPECT_EQ(steps, (Steps{"key labels Button 1", "key response 8", "pointer", "lift-off and sensors", "save after 0 reports"}));
    // The single report is the factory-reset command; the restored settings are not sent to the
    // mouse one by one.
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("51 0B AA", 21)});

    const ProfileSettings stored = Stored();
    for (int k = 0; k < kButtonCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(stored.FuncType[k], 0);
        EXPECT_EQ(stored.FuncIndex[k], k);
        EXPECT_EQ(stored.KeyText[k], L"Button " + std::to_wstring(k + 1));
    }
    EXPECT_EQ(stored.keyreply, 8);
    EXPECT_EQ(std::vector<int>(std::begin(stored.DPIValue), std::end(stored.DPIValue)),
              (std::vector<int>{400, 800, 1600, 3200, 4800}));
    EXPECT_EQ(stored.DPINum, 5);
    EXPECT_EQ(stored.liftvalue, 0);
    EXPECT_EQ(stored.sensor1, 1);
    EXPECT_EQ(stored.sensor2, 1);
    EXPECT_EQ(stored.sensor3, 1);

    // Lighting and the report-rate choice stay; the middle rate button is the one marked.
    EXPECT_EQ(stored.LightMode, before.LightMode);
    EXPECT_EQ(stored.ColorIndex, before.ColorIndex);
    EXPECT_EQ(stored.LightLevel, before.LightLevel);
    EXPECT_EQ(stored.SpeedLevel, before.SpeedLevel);
    EXPECT_EQ(stored.RGBR, before.RGBR);
    EXPECT_EQ(stored.RGBG, before.RGBG);
    EXPECT_EQ(stored.RGBB, before.RGBB);
    EXPECT_EQ(stored.reportRateChoice, 0);
    EXPECT_TRUE(pointerView.rateMarked[1]);
    EXPECT_FALSE(pointerView.rateMarked[0]);
    EXPECT_EQ(pointer.CurrentDpiLevel(), 1);
    EXPECT_EQ(pointerView.boxes[4], L"4800");

    // And the pages show it.
    EXPECT_TRUE(systemView.liftLow);
    EXPECT_TRUE(systemView.sensorsOn[0] && systemView.sensorsOn[1] && systemView.sensorsOn[2]);
}

}  // namespace
