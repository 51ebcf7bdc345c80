#pragma once
// The light page: the effect mode, seven preset colours, a colour picked from the colour bar, the
// brightness and the effect speed. Every change goes to the mouse at once and into the profile
// file; the colour always as red, green, blue.
#include <functional>
#include <string>

#include "device/device_link.h"
#include "model/profile_settings.h"
#include "pages/light/light_page_view.h"
#include "store/language_tables.h"
#include "ui/drag_send_throttle.h"
#include "ui/image_slider_model.h"

namespace light_page {

constexpr int kModeCount = 7;    // 0 is "off"
constexpr int kPresetCount = 7;
constexpr int kBoxReadLength = 9;  // characters of a number box that count
constexpr int kMaxComponent = 255;

constexpr Rgb kPresetColours[kPresetCount] = {
    {255, 0, 0}, {255, 0, 255}, {0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 99, 71},
};

// Every slider runs 1..255; the mouse takes no level 0.
constexpr int kSliderMinimum = 1;
constexpr int kSliderMaximum = 255;
constexpr int kColourBarStart = 5;  // the bar has no stored position
// The colour bar's colours are the page's own pixel row 360, 10 pixels right of the pointer's x in
// the slider; the row is drawn up to slider x 428, so moves reach no further.
constexpr int kSliderXLimit = 429;
constexpr int kPickOffsetX = 10;
constexpr int kColourRowY = 360;

// What works in an effect mode. Lights off (0) takes nothing; the effects that bring their own
// colours (3, 4, 6) take brightness and speed only. A mode the page does not know takes nothing.
struct ModeRules {
    bool colour;  // presets and the colour bar
    bool levels;  // brightness and speed
};
ModeRules RulesOf(int mode);

}  // namespace light_page

class LightPage {
public:
    // Writes the whole profile to its file.
    using SaveProfileFn = std::function<void()>;

    // `clock` paces what a slider drag sends (DragSendThrottle).
    LightPage(LightPageView& view, ProfileSettings& profile, const LanguageTables& words, DeviceLink& link,
              SaveProfileFn saveProfile, DragSendThrottle::Clock clock);
    LightPage(const LightPage&) = delete;
    LightPage& operator=(const LightPage&) = delete;

    // First build of the page's controls from the profile; the dialog has created them. The
    // sliders start at the bar's 5, LightLevel and SpeedLevel.
    void Build();
    // After another profile (or language) was loaded: mode, presets, boxes and sliders show it.
    // Nothing is sent or saved.
    void ReloadFromProfile();
    // After a language switch (the new language's profile is loaded): the profile's values, the
    // mode's name and the popup's entries in the new words.
    void ApplyLanguage();
    // The effect popup was just made: its entries get their names.
    void OnEffectChoiceCreated();

    // Dialog events.
    void OnModeButton() { view_.ShowEffectChoice(true); }
    void OnModeChosen(int mode);
    void OnPresetClicked(int index);
    void OnBoxChanged(light_page::ColourBox box);
    void OnPageClicked() { view_.ShowEffectChoice(false); }
    // The timer the page asked for (LightPageView::StartSendTimer) came.
    void OnSendTimer();

    // The image slider's rules for each of the three sliders, with the page's inert rule and action.
    SliderDriver& Driver(light_page::Slider slider) { return sliders_[Index(slider)]; }
    void SetSliderGeometry(light_page::Slider slider, const SliderGeometry& geometry);
    int SliderValue(light_page::Slider slider) const { return sliders_[Index(slider)].SliderValue(); }

    std::wstring ModeName(int mode) const;
    bool SliderInert(light_page::Slider slider) const;

private:
    // One slider: the shared slider rules (ImageSliderModel) fed with the pointer's x read signed,
    // so a drag past either end of the track ends at that end.
    class SliderRules : public SliderDriver {
    public:
        SliderRules(LightPage& page, light_page::Slider slider);
        void SetGeometry(const SliderGeometry& geometry) { model_.SetGeometry(geometry); }
        // A stored value outside the range shows at the nearest end and still moves.
        void SetValue(int value);
        void OnSliderPressed(int x) override;
        bool OnSliderMoved(int x) override;
        void OnSliderReleased() override;
        int SliderValue() const override { return model_.Value(); }

    private:
        LightPage& page_;
        light_page::Slider slider_;
        ImageSliderModel model_;
    };

    static int Index(light_page::Slider slider) { return static_cast<int>(slider); }
    // A drag moved a slider: the value is shown and stored at once, and goes to the mouse at the
    // pace of the slider's DragSendThrottle; the profile is written when the drag ends.
    void OnSliderChanged(light_page::Slider slider, int value, int x);
    void OnSliderEnded(light_page::Slider slider);
    void ApplyDragStep(light_page::Slider slider, const DragSendThrottle::Step& step);
    void SendSliderValue(light_page::Slider slider);
    // The colour under the bar at x into the boxes and the profile; false when there is none.
    bool PickColour(int x);
    void ShowProfile(bool clearBoxes);
    void ShowModeCaption(int mode);
    void ShowPresets();
    void SendColour(const light_page::Rgb& colour);

    LightPageView& view_;
    ProfileSettings& profile_;
    const LanguageTables& words_;
    DeviceLink& link_;
    SaveProfileFn saveProfile_;
    SliderRules sliders_[light_page::kSliderCount];
    DragSendThrottle dragSends_[light_page::kSliderCount];
    bool built_ = false;
    int captionMode_ = -1;        // the mode the mode button names
    bool keepCaptionWords_ = false;  // during a language switch
};
