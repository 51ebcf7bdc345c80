#pragma once
// The pointer page: five DPI levels with their value boxes and colour marks, the slider of the
// current level, the number of levels in use, the report rate and the two reset buttons. Every
// DPI change goes to the mouse at once and into the profile file; a report-rate choice goes to
// the mouse at once and into the file with the next save.
#include <functional>
#include <string>

#include "device/device_link.h"
#include "pages/pointer/dpi_slider_math.h"
#include "pages/pointer/pointer_page_view.h"
#include "ui/drag_send_throttle.h"
#include "ui/image_slider_model.h"
#include "model/profile_settings.h"

namespace pointer_page {
constexpr int kMaxDpi = kMaxDpiValue;
constexpr int kBoxReadLength = 9;       // characters of a value box that count
constexpr int kRateCaptionLength = 19;  // "<reportRate>HZ"
constexpr int kDefaultDpi[kDpiLevelCount] = {400, 800, 1600, 3200, 4800};
constexpr int kDefaultLevel = 1;
constexpr int kDefaultRate = 1;
}  // namespace pointer_page

class PointerPage : public SliderDriver {
public:
    // Writes the whole profile to its file.
    using SaveProfileFn = std::function<void()>;

    // Notifications of a value box: the text changed, or anything else (focus, update…).
    enum class BoxNotice { Changed, Other };

    // `clock` paces the DPI tables a slider drag sends (DragSendThrottle).
    PointerPage(PointerPageView& view, ProfileSettings& profile, DeviceLink& link, SaveProfileFn saveProfile,
                DragSendThrottle::Clock clock);
    // Told the level the mouse uses whenever the page learns or sets it: after each DPI table it
    // sends (its values may have changed too), after reading the mouse's stage, and with the
    // factory defaults.
    using MouseDpiFn = std::function<void(int level)>;
    void SetMouseDpiListener(MouseDpiFn listener) { mouseDpiListener_ = std::move(listener); }

    // First build of the page's controls from the profile; the dialog has created them.
    void Build();
    // Shown from the main dialog's navigation: rows and count follow the profile's DPINum.
    void OnShown() { ApplyDpiNum(profile_.DPINum); }
    // Asks the mouse for its DPI stage and report rate and shows them.
    void ReadDeviceDpiState();

    void SelectDpiLevel(int level);
    void ApplyDpiNum(int count);
    void RestoreDpiDefaults();
    void ResetReportRate();
    // The level and rate index the mouse reports; neither sends nor saves. A state the page
    // already shows draws nothing.
    void ShowDeviceDpiState(int level, int rate);
    // The DPI part of the factory reset: defaults shown and stored in memory, the middle rate
    // marked; the caller saves and tells the mouse.
    void ApplyFactoryDefaults();
    // After another profile (or language) was loaded: boxes, captions, count, rate and slider
    // show the new profile. Nothing is sent or saved.
    void ReloadFromProfile();

    // Dialog events.
    void OnValueBoxNotified(int level, BoxNotice notice);
    void OnRateButton(int index);
    void OnResetDpiButton();
    void OnResetRateButton();
    void OnCountButton();
    void OnCountChosen(int count);
    void OnPageClicked();
    // Slider events, x in the slider's client pixels. A move answers false when it was ignored
    // (the slider's own handling must not see it either). During a drag the DPI table goes out
    // at most once per DragSendThrottle interval; the release (or the capture lost) sends the
    // last value and writes the profile once.
    void SetSliderGeometry(const SliderGeometry& geometry) { sliderGeometry_ = geometry; }
    void OnSliderPressed(int x) override;
    bool OnSliderMoved(int x) override;
    void OnSliderReleased() override;
    // The timer the page asked for (PointerPageView::StartSendTimer) came.
    void OnSendTimer();

    int CurrentDpiLevel() const { return currentDpiLevel_; }
    int DeviceRateIndex() const { return deviceRateIndex_; }
    int SliderValue() const override { return sliderValue_; }
    bool SliderDragging() const { return dragging_; }
    bool Built() const { return !building_; }

private:
    int BoxValue(int level);
    void SendDpiTable();
    void SendAndSave();
    void ApplyDragStep(const DragSendThrottle::Step& step);
    void MarkRateChoice(int index);
    void ShowRateCaptions();
    static bool ValidLevel(int level) { return level >= 0 && level < kDpiLevelCount; }

    PointerPageView& view_;
    ProfileSettings& profile_;
    DeviceLink& link_;
    SaveProfileFn saveProfile_;
    MouseDpiFn mouseDpiListener_;

    int currentDpiLevel_ = 0;
    int markedLevel_ = -1;    // the level whose colour mark is selected, -1 for none
    int markedRate_ = -1;     // the rate button shown selected, -1 for none
    int deviceRateIndex_ = 0;
    int sliderValue_ = dpi_slider::kMinimum;
    SliderGeometry sliderGeometry_;
    bool dragging_ = false;
    DragSendThrottle dragSends_;
    bool restoring_ = false;  // box changes neither select, send nor save while defaults go in
    bool buildStarted_ = false;
    bool building_ = true;    // box changes neither send nor save before the first build is done
};
