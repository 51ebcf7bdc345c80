#pragma once
// What the Windows mouse settings page shows, in the terms of its dialog. The page decides, the
// dialog draws.

// The page's on/off images: the two lift-off choices, the three sensor switches and the two
// check images of Windows' settings.
enum class PageSwitch { LiftLow, LiftHigh, Sensor1, Sensor2, Sensor3, Precision, ScrollByScreen };

// The two help pictures: lift-off and sensors.
enum class HelpPicture { LiftOff, Sensors };

class SystemSettingsPageView {
public:
    virtual ~SystemSettingsPageView() = default;

    virtual void ShowSwitch(PageSwitch which, bool on) = 0;
    virtual void ShowHelpPicture(HelpPicture picture, bool shown) = 0;

    // Apply step 0..2: its 500 ms timer calls SystemSettingsPage::OnApplyTimer(step) once started.
    virtual void StartApplyTimer(int step) = 0;
    virtual void StopApplyTimer(int step) = 0;
    // The strip of the page that shows the step's setting is drawn again.
    virtual void RepaintApplyStrip(int step) = 0;
};
