#pragma once
// The Windows mouse settings page. Two groups of settings share it: the mouse's own lift-off
// distance and sensor switches (sent at once, then stored in the profile), and Windows' pointer
// precision, pointer speed, wheel lines and double-click time (read from Windows on every show,
// applied by three short workers a moment after the user asks).
#include <functional>
#include <optional>

#include "device/device_link.h"
#include "model/profile_settings.h"
#include "pages/system/apply_workers.h"
#include "pages/system/system_settings_page_view.h"
#include "pages/system/windows_mouse_settings.h"

namespace system_page {
constexpr int kDefaultPointerSpeed = 10;
constexpr int kDefaultWheelLines = 3;
constexpr int kDoubleClickTime = 700;  // milliseconds, set by every apply
constexpr int kApplyDelay = 500;       // milliseconds from the click to each apply step
constexpr int kApplyStepCount = ApplyWorkers::kSlotCount;
// Apply steps, each with its own worker: speed and precision, wheel, double-click time.
constexpr int kPointerStep = 0, kWheelStep = 1, kDoubleClickStep = 2;
constexpr MouseTriple kPrecisionOn{1, 1, 1};
constexpr MouseTriple kPrecisionOff{0, 0, 0};

// What Windows' thresholds and acceleration say about "enhance pointer precision": on for 6, 10, 1
// (Windows' own default) and 1, 1, 1, off for 0, 0, 0, and nothing to say for any other triple.
std::optional<bool> PrecisionFromAcceleration(const MouseTriple& triple);
}  // namespace system_page

class SystemSettingsPage {
public:
    // Writes the whole profile to its file.
    using SaveProfileFn = std::function<void()>;

    SystemSettingsPage(SystemSettingsPageView& view, ProfileSettings& profile, DeviceLink& link,
                       WindowsMouseSettings& windows, SaveProfileFn saveProfile);

    // First build: the profile's lift-off and sensors, the check images off, the pictures hidden.
    void Build();
    // Every show: Windows' values of the moment.
    void LoadFromWindows();
    // After another profile (or language) was loaded. Nothing is sent or saved.
    void ReloadFromProfile() { ShowMouseSwitches(); }
    // The lift-off and sensor part of the factory reset: first lift-off choice, every sensor on,
    // shown and kept in the profile; the caller saves and tells the mouse.
    void ApplyFactoryDefaults();

    // Dialog events.
    void OnLiftChoice(int choice);   // 0 or 1
    void OnSensorSwitch(int index);  // 0..2
    void OnPrecisionCheck();
    void OnScrollByScreenCheck();
    // ApplySystemSettings: starts the three apply timers.
    void ApplySystemSettings();
    void OnApplyTimer(int step);
    void OnDefaultButton();
    void OnControlPanelLink() { windows_.OpenMouseControlPanel(); }
    void OnHelpButton(HelpPicture picture);
    // A click on the page's own surface (or on a picture) puts the help pictures away.
    void OnPageClicked();

    int PointerSpeed() const { return pointerSpeed_; }
    int WheelLines() const { return wheelLines_; }
    bool Precision() const { return precision_; }
    bool ScrollByScreen() const { return scrollByScreen_; }
    bool HelpShown(HelpPicture picture) const { return helpShown_[static_cast<int>(picture)]; }
    bool WorkerRunning(int step) const { return workers_.Running(step); }
    // Waits for every apply worker still running (tests, and the end of the run).
    void WaitForWorkers() { workers_.WaitForAll(); }

private:
    void ShowMouseSwitches();
    void SetPrecision(bool on);
    void SetScrollByScreen(bool on);
    void SendAndSave();
    void StartWorker(int step);

    SystemSettingsPageView& view_;
    ProfileSettings& profile_;
    DeviceLink& link_;
    WindowsMouseSettings& windows_;
    SaveProfileFn saveProfile_;

    int pointerSpeed_ = system_page::kDefaultPointerSpeed;
    int wheelLines_ = system_page::kDefaultWheelLines;
    bool precision_ = false;
    bool scrollByScreen_ = false;
    bool helpShown_[2] = {};
    // Last: its destructor waits for the workers, which use windows_.
    ApplyWorkers workers_;
};
