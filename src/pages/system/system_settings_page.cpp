/*
 * Turns the dialog's events into changes of the profile, the mouse and Windows' pointer settings,
 * and tells the view what to draw. Lift-off and sensor changes update the profile, redraw their
 * switches, go to the mouse through WriteLiftAndSensors and then save the profile. Windows' values
 * live in the page's fields, filled by LoadFromWindows and changed by the check boxes and the
 * default button. ApplySystemSettings starts the view's timers, and each OnApplyTimer call then
 * starts one worker that writes a copy of those fields.
 */
#include "pages/system/system_settings_page.h"

#include "device/command_set.h"

namespace system_page {

std::optional<bool> PrecisionFromAcceleration(const MouseTriple& triple) {
    // A triple read from Windows becomes a switch state only when it is one of these three; for
    // example, 2, 4, 1 gives nullopt.
    if (triple == MouseTriple{6, 10, 1} || triple == kPrecisionOn) return true;
    if (triple == kPrecisionOff) return false;
    return std::nullopt;
}

}  // namespace system_page

namespace {

constexpr PageSwitch kLiftSwitch[2] = {PageSwitch::LiftLow, PageSwitch::LiftHigh};
constexpr PageSwitch kSensorSwitch[3] = {PageSwitch::Sensor1, PageSwitch::Sensor2, PageSwitch::Sensor3};

}  // namespace

SystemSettingsPage::SystemSettingsPage(SystemSettingsPageView& view, ProfileSettings& profile, DeviceLink& link,
                                       WindowsMouseSettings& windows, SaveProfileFn saveProfile)
    : view_(view), profile_(profile), link_(link), windows_(windows), saveProfile_(std::move(saveProfile)) {}

void SystemSettingsPage::Build() {
    ShowMouseSwitches();
    view_.ShowSwitch(PageSwitch::Precision, precision_);
    view_.ShowSwitch(PageSwitch::ScrollByScreen, scrollByScreen_);
    for (HelpPicture picture : {HelpPicture::LiftOff, HelpPicture::Sensors}) {
        helpShown_[static_cast<int>(picture)] = false;
        view_.ShowHelpPicture(picture, false);
    }
}

void SystemSettingsPage::LoadFromWindows() {
    pointerSpeed_ = windows_.PointerSpeed();

    const int lines = windows_.WheelLines();
    // kOneScreenPerNotch is -1, so a reading of -1 ticks the box and keeps 1 in wheelLines_, while
    // a reading of 5 unticks it and keeps 5.
    const bool oneScreen = lines == WindowsMouseSettings::kOneScreenPerNotch;
    wheelLines_ = oneScreen ? 1 : lines;  // unticking the box later scrolls a single line
    SetScrollByScreen(oneScreen);

    // An unrecognised triple leaves precision_ and its switch as they were.
    if (auto on = system_page::PrecisionFromAcceleration(windows_.Acceleration())) SetPrecision(*on);
}

void SystemSettingsPage::ApplyFactoryDefaults() {
    // Only the profile and the switch images change; unlike OnLiftChoice, nothing is sent or saved
    // here.
    profile_.liftvalue = 0;
    profile_.sensor1 = profile_.sensor2 = profile_.sensor3 = 1;
    ShowMouseSwitches();
}

void SystemSettingsPage::OnLiftChoice(int choice) {
    // Checked before the value indexes kLiftSwitch; the chosen image goes on and the other goes
    // off.
    if (choice != 0 && choice != 1) return;
    profile_.liftvalue = choice;
    view_.ShowSwitch(kLiftSwitch[choice], true);
    view_.ShowSwitch(kLiftSwitch[1 - choice], false);
    SendAndSave();
}

void SystemSettingsPage::OnSensorSwitch(int index) {
    if (index < 0 || index > 2) return;
    int* sensors[3] = {&profile_.sensor1, &profile_.sensor2, &profile_.sensor3};
    int& sensor = *sensors[index];
    // Anything but 1 counts as off and becomes 1, so 1 gives 0, while 0 or 2 gives 1.
    sensor = sensor == 1 ? 0 : 1;
    view_.ShowSwitch(kSensorSwitch[index], sensor == 1);
    SendAndSave();
}

void SystemSettingsPage::OnPrecisionCheck() { SetPrecision(!precision_); }

void SystemSettingsPage::OnScrollByScreenCheck() { SetScrollByScreen(!scrollByScreen_); }

void SystemSettingsPage::ApplySystemSettings() {
    // Nothing reaches Windows here; each step runs later, when its timer fires and calls
    // OnApplyTimer.
    for (int step = 0; step < system_page::kApplyStepCount; ++step) view_.StartApplyTimer(step);
}

void SystemSettingsPage::OnApplyTimer(int step) {
    if (step < 0 || step >= system_page::kApplyStepCount) return;
    // The timer is stopped first so that the step runs once per start.
    view_.StopApplyTimer(step);
    view_.RepaintApplyStrip(step);
    StartWorker(step);
}

void SystemSettingsPage::OnDefaultButton() {
    // precision_ is left unchanged and goes to Windows together with the defaults.
    pointerSpeed_ = system_page::kDefaultPointerSpeed;
    wheelLines_ = system_page::kDefaultWheelLines;
    SetScrollByScreen(false);
    ApplySystemSettings();
}

void SystemSettingsPage::OnHelpButton(HelpPicture picture) {
    const int index = static_cast<int>(picture);
    // A second press on the same button hides its picture again.
    const bool show = !helpShown_[index];
    // The two pictures open over the same place: one at a time.
    if (show) {
        const int other = 1 - index;
        if (helpShown_[other]) {
            helpShown_[other] = false;
            view_.ShowHelpPicture(static_cast<HelpPicture>(other), false);
        }
    }
    helpShown_[index] = show;
    view_.ShowHelpPicture(picture, show);
}

void SystemSettingsPage::OnPageClicked() {
    for (HelpPicture picture : {HelpPicture::LiftOff, HelpPicture::Sensors}) {
        if (!helpShown_[static_cast<int>(picture)]) continue;
        helpShown_[static_cast<int>(picture)] = false;
        view_.ShowHelpPicture(picture, false);
    }
}

void SystemSettingsPage::ShowMouseSwitches() {
    // Any value but 1 shows the first choice, so exactly one lift-off image is lit.
    const int lift = profile_.liftvalue == 1 ? 1 : 0;
    view_.ShowSwitch(kLiftSwitch[lift], true);
    view_.ShowSwitch(kLiftSwitch[1 - lift], false);
    view_.ShowSwitch(PageSwitch::Sensor1, profile_.sensor1 == 1);
    view_.ShowSwitch(PageSwitch::Sensor2, profile_.sensor2 == 1);
    view_.ShowSwitch(PageSwitch::Sensor3, profile_.sensor3 == 1);
}

void SystemSettingsPage::SetPrecision(bool on) {
    precision_ = on;
    view_.ShowSwitch(PageSwitch::Precision, on);
}

void SystemSettingsPage::SetScrollByScreen(bool on) {
    scrollByScreen_ = on;
    view_.ShowSwitch(PageSwitch::ScrollByScreen, on);
}

void SystemSettingsPage::SendAndSave() {
    WriteLiftAndSensors(link_, profile_.liftvalue, profile_.sensor1, profile_.sensor2, profile_.sensor3);
    saveProfile_();
}

void SystemSettingsPage::StartWorker(int step) {
    // Each worker takes its own copy of the page's values now: the user may change them on the UI
    // thread while it runs.
    WindowsMouseSettings& windows = windows_;
    switch (step) {
        case system_page::kPointerStep: {
            const int speed = pointerSpeed_;
            // Precision is written as one of the two fixed triples, never the one read, so a
            // reading of 6, 10, 1 goes back as 1, 1, 1 when the switch stays on.
            const MouseTriple triple = precision_ ? system_page::kPrecisionOn : system_page::kPrecisionOff;
            workers_.Start(step, [&windows, speed, triple] {
                windows.SetPointerSpeed(speed);
                windows.SetAcceleration(triple);
            });
            break;
        }
        case system_page::kWheelStep: {
            // When ticked, the box sends -1, which SetWheelLines turns into a page scroll.
            const int lines = scrollByScreen_ ? WindowsMouseSettings::kOneScreenPerNotch : wheelLines_;
            workers_.Start(step, [&windows, lines] { windows.SetWheelLines(lines); });
            break;
        }
        case system_page::kDoubleClickStep:
            workers_.Start(step, [&windows] { windows.SetDoubleClickTime(system_page::kDoubleClickTime); });
            break;
        default:
            break;
    }
}
