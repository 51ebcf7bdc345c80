#include "pages/light/light_page.h"

#include <algorithm>

#include "device/command_set.h"
#include "model/text_codec.h"

using light_page::ColourBox;
using light_page::Rgb;
using light_page::Slider;

namespace light_page {

ModeRules RulesOf(int mode) {
    switch (mode) {
        case 1:
        case 2:
        case 5: return {true, true};
        case 3:
        case 4:
        case 6: return {false, true};
        default: return {false, false};  // 0, lights off, and any mode from a damaged file
    }
}

}  // namespace light_page

namespace {

bool IsPreset(int index) { return index >= 0 && index < light_page::kPresetCount; }
bool IsMode(int mode) { return mode >= 0 && mode < light_page::kModeCount; }

}  // namespace

// ---- One slider

LightPage::SliderRules::SliderRules(LightPage& page, Slider slider)
    : page_(page),
      slider_(slider),
      model_(light_page::kSliderMinimum, light_page::kSliderMaximum,
             slider == Slider::ColourBar ? light_page::kColourBarStart : light_page::kSliderMinimum,
             light_page::kSliderXLimit) {}

void LightPage::SliderRules::SetValue(int value) {
    model_.SetValue(std::clamp(value, light_page::kSliderMinimum, light_page::kSliderMaximum));
}

void LightPage::SliderRules::OnSliderPressed(int x) {
    if (!model_.Press(page_.SliderInert(slider_))) return;
    OnSliderMoved(x);
}

bool LightPage::SliderRules::OnSliderMoved(int x) {
    // A pointer past either end of the track counts as at that end; the bar reads its colour no
    // further right than its row is drawn.
    const int reach = std::clamp(x, 0, light_page::kSliderXLimit - 1);
    if (model_.Move(reach, page_.SliderInert(slider_)) != ImageSliderModel::MoveResult::Changed) return false;
    page_.OnSliderChanged(slider_, model_.Value(), reach);
    return true;
}

// ---- The page

LightPage::LightPage(LightPageView& view, ProfileSettings& profile, const LanguageTables& words, DeviceLink& link,
                     SaveProfileFn saveProfile, DragSendThrottle::Clock clock)
    : view_(view),
      profile_(profile),
      words_(words),
      link_(link),
      saveProfile_(std::move(saveProfile)),
      sliders_{{*this, Slider::ColourBar}, {*this, Slider::Brightness}, {*this, Slider::Speed}},
      dragSends_{DragSendThrottle(clock), DragSendThrottle(clock), DragSendThrottle(clock)} {}

void LightPage::Build() {
    ShowProfile(false);
    sliders_[Index(Slider::ColourBar)].SetValue(light_page::kColourBarStart);
    sliders_[Index(Slider::Brightness)].SetValue(profile_.LightLevel);
    sliders_[Index(Slider::Speed)].SetValue(profile_.SpeedLevel);
    built_ = true;
}

void LightPage::ReloadFromProfile() {
    if (!built_) return;  // the first build reads the profile anyway
    ShowProfile(true);
    // The bar keeps its place: it stores no position, only the colour it picked.
    for (Slider slider : {Slider::Brightness, Slider::Speed}) {
        sliders_[Index(slider)].SetValue(slider == Slider::Brightness ? profile_.LightLevel : profile_.SpeedLevel);
        view_.RepaintSlider(slider);
    }
}

void LightPage::ApplyLanguage() {
    // The mode button and the popup keep the words they were written in: a mode choice rewrites
    // the button, and the popup keeps the language it was first opened in. The new language's
    // profile may hold another mode, though; the button then names that mode, in the new words,
    // rather than one the mouse is not in.
    keepCaptionWords_ = true;
    ReloadFromProfile();
    keepCaptionWords_ = false;
}

void LightPage::OnEffectChoiceCreated() {
    for (int mode = 0; mode < light_page::kModeCount; ++mode) view_.SetEffectCaption(mode, ModeName(mode));
}

void LightPage::OnModeChosen(int mode) {
    if (!IsMode(mode)) return;
    profile_.LightMode = mode;
    ShowModeCaption(mode);
    ShowPresets();
    WriteLightMode(link_, mode);
    saveProfile_();
    view_.ShowEffectChoice(false);
}

void LightPage::OnPresetClicked(int index) {
    if (!IsPreset(index) || !light_page::RulesOf(profile_.LightMode).colour) return;
    for (int i = 0; i < light_page::kPresetCount; ++i) view_.MarkPreset(i, false);
    view_.MarkPreset(index, true);
    profile_.ColorIndex = index;
    // The picked colour and its boxes stay as they were: a preset is kept by its index alone.
    SendColour(light_page::kPresetColours[index]);
    saveProfile_();
}

void LightPage::OnBoxChanged(ColourBox box) {
    // The boxes only show a colour: what is typed is held to a component's range, never taken.
    const std::wstring text = view_.BoxText(box).substr(0, light_page::kBoxReadLength);
    if (LeadingInt(text) > light_page::kMaxComponent)
        view_.SetBoxText(box, std::to_wstring(light_page::kMaxComponent));
}

void LightPage::SetSliderGeometry(Slider slider, const SliderGeometry& geometry) {
    sliders_[Index(slider)].SetGeometry(geometry);
}

std::wstring LightPage::ModeName(int mode) const {
    return IsMode(mode) ? words_.Word(LanguageSection::ColorDlg, mode + 1) : std::wstring();
}

bool LightPage::SliderInert(Slider slider) const {
    const light_page::ModeRules rules = light_page::RulesOf(profile_.LightMode);
    return slider == Slider::ColourBar ? !rules.colour : !rules.levels;
}

void LightPage::OnSliderChanged(Slider slider, int value, int x) {
    view_.RepaintSlider(slider);
    switch (slider) {
        case Slider::ColourBar:
            if (!PickColour(x)) return;
            break;
        case Slider::Brightness:
            profile_.LightLevel = value;
            break;
        case Slider::Speed:
            profile_.SpeedLevel = value;
            break;
    }
    ApplyDragStep(slider, dragSends_[Index(slider)].Changed());
}

void LightPage::SliderRules::OnSliderReleased() {
    model_.Release();
    page_.OnSliderEnded(slider_);
}

void LightPage::OnSliderEnded(Slider slider) { ApplyDragStep(slider, dragSends_[Index(slider)].Ended()); }

void LightPage::OnSendTimer() {
    for (Slider slider : {Slider::ColourBar, Slider::Brightness, Slider::Speed})
        ApplyDragStep(slider, dragSends_[Index(slider)].Tick());
}

void LightPage::ApplyDragStep(Slider slider, const DragSendThrottle::Step& step) {
    if (step.send) SendSliderValue(slider);
    if (step.timerMs >= 0) view_.StartSendTimer(step.timerMs);
    if (step.save) saveProfile_();
}

// What the slider shows now, as the mouse takes it.
void LightPage::SendSliderValue(Slider slider) {
    switch (slider) {
        case Slider::ColourBar:
            SendColour(Rgb{profile_.RGBR, profile_.RGBG, profile_.RGBB});
            break;
        case Slider::Brightness:
            WriteLightLevel(link_, profile_.LightMode, profile_.LightLevel);
            break;
        case Slider::Speed:
            WriteLightSpeed(link_, profile_.LightMode, profile_.SpeedLevel);
            break;
    }
}

bool LightPage::PickColour(int x) {
    const std::optional<Rgb> colour = view_.PagePixel(x + light_page::kPickOffsetX, light_page::kColourRowY);
    if (!colour) return false;  // no colour bar on the page to pick from
    for (int i = 0; i < light_page::kPresetCount; ++i) view_.MarkPreset(i, false);
    view_.SetBoxText(ColourBox::Red, std::to_wstring(colour->red));
    view_.SetBoxText(ColourBox::Green, std::to_wstring(colour->green));
    view_.SetBoxText(ColourBox::Blue, std::to_wstring(colour->blue));
    profile_.RGBR = colour->red;
    profile_.RGBG = colour->green;
    profile_.RGBB = colour->blue;
    profile_.ColorIndex = -1;
    return true;
}

// Mode, presets and boxes as the profile holds them. A build finds the boxes empty; a reload
// empties them when the profile keeps a preset, as a fresh start would show it.
void LightPage::ShowModeCaption(int mode) {
    view_.SetModeCaption(ModeName(mode));
    captionMode_ = mode;
}

void LightPage::ShowProfile(bool clearBoxes) {
    if (!keepCaptionWords_ || profile_.LightMode != captionMode_) ShowModeCaption(profile_.LightMode);
    ShowPresets();
    if (IsPreset(profile_.ColorIndex)) {
        if (clearBoxes)
            for (ColourBox box : {ColourBox::Red, ColourBox::Green, ColourBox::Blue}) view_.SetBoxText(box, L"");
        return;
    }
    view_.SetBoxText(ColourBox::Red, std::to_wstring(profile_.RGBR));
    view_.SetBoxText(ColourBox::Green, std::to_wstring(profile_.RGBG));
    view_.SetBoxText(ColourBox::Blue, std::to_wstring(profile_.RGBB));
}

// With the lights off no preset is marked; in every other mode the profile's preset is, so it
// comes back after the lights were off.
void LightPage::ShowPresets() {
    for (int i = 0; i < light_page::kPresetCount; ++i) view_.MarkPreset(i, false);
    if (profile_.LightMode != 0 && IsPreset(profile_.ColorIndex)) view_.MarkPreset(profile_.ColorIndex, true);
}

void LightPage::SendColour(const Rgb& colour) {
    WriteLightColour(link_, profile_.LightMode, colour.red, colour.green, colour.blue);
}
