#include "pages/pointer/pointer_page.h"

#include "device/command_set.h"

namespace {

// A value box holds digits; anything else (an empty box, a stray sign) counts as 0.
int LeadingDigits(const std::wstring& text) {
    int value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') break;
        value = value * 10 + (c - L'0');
    }
    return value;
}

bool ValidRate(int index) { return index >= 0 && index < kReportRateCount; }

}  // namespace

PointerPage::PointerPage(PointerPageView& view, ProfileSettings& profile, DeviceLink& link, SaveProfileFn saveProfile,
                         DragSendThrottle::Clock clock)
    : view_(view),
      profile_(profile),
      link_(link),
      saveProfile_(std::move(saveProfile)),
      dragSends_(std::move(clock)) {}

void PointerPage::Build() {
    buildStarted_ = true;
    for (int k = 0; k < kDpiLevelCount; ++k) view_.ShowLevelCover(k, false);
    for (int i = 0; i < kReportRateCount; ++i) view_.MarkRate(i, false);
    ShowRateCaptions();
    MarkRateChoice(profile_.reportRateChoice);
    deviceRateIndex_ = profile_.reportRateChoice;

    // Each box reports its new text, so every level in turn becomes the current one; the last
    // level in use is current until the mouse tells its stage.
    for (int i = 0; i < kDpiLevelCount; ++i) {
        view_.MarkLevel(i, false);
        if (markedLevel_ == i) markedLevel_ = -1;
        view_.SetValueBoxText(i, std::to_wstring(profile_.DPIValue[i]));
    }
    building_ = false;

    view_.SetLevelCountCaption(std::to_wstring(profile_.DPINum));
    sliderValue_ = profile_.DPIValue[currentDpiLevel_] / 100;
    view_.RepaintSlider();
}

void PointerPage::ReadDeviceDpiState() {
    const DpiStageAndRate state = ReadDpiStageAndRate(link_);
    ShowDeviceDpiState(state.level, state.rate);
    if (mouseDpiListener_) mouseDpiListener_(state.level);
}

void PointerPage::SelectDpiLevel(int level) {
    if (!ValidLevel(level)) return;
    currentDpiLevel_ = level;
    if (!buildStarted_) return;  // no boxes yet: nothing to take, the profile keeps its values
    // Only the marks that change are drawn again.
    for (int k = 0; k < kDpiLevelCount; ++k)
        if ((k == level) != (k == markedLevel_)) view_.MarkLevel(k, k == level);
    markedLevel_ = level;
    profile_.DPIValue[level] = BoxValue(level);
    sliderValue_ = profile_.DPIValue[level] / 100;
    view_.RepaintSlider();
}

void PointerPage::ApplyDpiNum(int count) {
    profile_.DPINum = count;
    view_.SetLevelCountCaption(std::to_wstring(count));
    if (count < 1 || count > kDpiLevelCount) return;  // a count from a damaged file moves no row
    for (int k = 0; k < kDpiLevelCount; ++k) {
        const bool inUse = k < count;
        view_.ShowLevelRow(k, inUse);
        view_.ShowLevelCover(k, !inUse);
    }
    if (currentDpiLevel_ > count - 1) SelectDpiLevel(count - 1);
}

void PointerPage::RestoreDpiDefaults() {
    for (int i = 0; i < kDpiLevelCount; ++i) {
        profile_.DPIValue[i] = pointer_page::kDefaultDpi[i];
        view_.SetValueBoxText(i, std::to_wstring(pointer_page::kDefaultDpi[i]));
    }
    currentDpiLevel_ = pointer_page::kDefaultLevel;
    sliderValue_ = pointer_page::kDefaultDpi[pointer_page::kDefaultLevel] / 100;
    SelectDpiLevel(pointer_page::kDefaultLevel);
    profile_.DPINum = kDpiLevelCount;
    view_.SetLevelCountCaption(std::to_wstring(kDpiLevelCount));
    for (int k = 0; k < kDpiLevelCount; ++k) {
        view_.ShowLevelRow(k, true);
        view_.ShowLevelCover(k, false);
    }
}

void PointerPage::ResetReportRate() {
    MarkRateChoice(pointer_page::kDefaultRate);
    profile_.reportRateChoice = pointer_page::kDefaultRate;
    deviceRateIndex_ = pointer_page::kDefaultRate;
    WriteReportRate(link_, pointer_page::kDefaultRate);
}

void PointerPage::ShowDeviceDpiState(int level, int rate) {
    deviceRateIndex_ = rate;
    // The mouse repeats its state often: only a level or rate the page does not show yet stirs
    // the dialog and is drawn.
    const bool newLevel = ValidLevel(level) && level != currentDpiLevel_;
    const bool newRate = (ValidRate(rate) ? rate : -1) != markedRate_;
    if (!newLevel && !newRate) return;
    view_.ClickHiddenButton();
    if (newLevel) {
        currentDpiLevel_ = level;
        SelectDpiLevel(level);
    }
    if (newRate) MarkRateChoice(rate);
}

void PointerPage::ApplyFactoryDefaults() {
    restoring_ = true;
    RestoreDpiDefaults();
    MarkRateChoice(pointer_page::kDefaultRate);
    deviceRateIndex_ = pointer_page::kDefaultRate;
    restoring_ = false;
    // The mouse is about to restore itself to the same defaults.
    if (mouseDpiListener_) mouseDpiListener_(currentDpiLevel_);
}

void PointerPage::ReloadFromProfile() {
    if (building_) return;  // the first build reads the profile anyway
    const int level = currentDpiLevel_;
    restoring_ = true;
    for (int i = 0; i < kDpiLevelCount; ++i) view_.SetValueBoxText(i, std::to_wstring(profile_.DPIValue[i]));
    restoring_ = false;
    ShowRateCaptions();
    MarkRateChoice(profile_.reportRateChoice);
    deviceRateIndex_ = profile_.reportRateChoice;
    // The mouse keeps its stage: stay on the same level unless the new profile has fewer.
    currentDpiLevel_ = level;
    ApplyDpiNum(profile_.DPINum);
    SelectDpiLevel(currentDpiLevel_);
}

void PointerPage::OnValueBoxNotified(int level, BoxNotice notice) {
    // An edit control may speak while the dialog is still being created: its empty text is not
    // a value to take into the profile.
    if (!ValidLevel(level) || !buildStarted_) return;
    // Any notification, the caret arriving included, makes the box's level the current one.
    currentDpiLevel_ = level;
    if (!restoring_) SelectDpiLevel(level);
    if (notice != BoxNotice::Changed) return;

    std::wstring text = view_.ValueBoxText(level).substr(0, pointer_page::kBoxReadLength);
    if (LeadingDigits(text) > pointer_page::kMaxDpi) {
        view_.SetValueBoxText(level, std::to_wstring(pointer_page::kMaxDpi));  // re-enters with the limit
        text = view_.ValueBoxText(level).substr(0, pointer_page::kBoxReadLength);
    }
    // A single character was already taken by the selection above.
    if (text.size() >= 2) {
        if (text[0] == L'0') view_.SetValueBoxText(level, text.substr(1));  // re-enters: strips every zero
        profile_.DPIValue[level] = LeadingDigits(text);
    }
    // A drag sends and saves by its own pace.
    if (!restoring_ && !building_ && !dragging_) SendAndSave();
}

void PointerPage::OnRateButton(int index) {
    if (!ValidRate(index)) return;
    MarkRateChoice(index);
    profile_.reportRateChoice = index;
    deviceRateIndex_ = index;
    WriteReportRate(link_, index);  // the file gets the choice with the next save of any page
}

void PointerPage::OnResetDpiButton() {
    restoring_ = true;
    RestoreDpiDefaults();
    saveProfile_();
    SendDpiTable();
    restoring_ = false;
}

void PointerPage::OnResetRateButton() {
    ResetReportRate();
    saveProfile_();
}

void PointerPage::OnCountButton() { view_.ShowLevelCountChoice(true); }

void PointerPage::OnCountChosen(int count) {
    ApplyDpiNum(count);
    SendDpiTable();
    saveProfile_();
    view_.ShowLevelCountChoice(false);
}

void PointerPage::OnPageClicked() { view_.ShowLevelCountChoice(false); }

void PointerPage::OnSliderPressed(int x) {
    dragging_ = true;
    OnSliderMoved(x);
}

bool PointerPage::OnSliderMoved(int x) {
    if (!dragging_) return true;
    const std::optional<int> value = dpi_slider::ValueAt(x, sliderValue_, sliderGeometry_);
    if (!value) return false;
    sliderValue_ = *value;
    view_.RepaintSlider();

    const int dpi = *value * 100;
    const bool changed = profile_.DPIValue[currentDpiLevel_] != dpi;
    view_.SetValueBoxText(currentDpiLevel_, std::to_wstring(dpi));  // the box's own rule stores it
    profile_.DPIValue[currentDpiLevel_] = dpi;
    if (changed) ApplyDragStep(dragSends_.Changed());
    view_.RepaintSlider();
    return true;
}

void PointerPage::OnSliderReleased() {
    dragging_ = false;
    ApplyDragStep(dragSends_.Ended());
}

void PointerPage::OnSendTimer() { ApplyDragStep(dragSends_.Tick()); }

void PointerPage::ApplyDragStep(const DragSendThrottle::Step& step) {
    if (step.send) SendDpiTable();
    if (step.timerMs >= 0) view_.StartSendTimer(step.timerMs);
    if (step.save) saveProfile_();
}

// The table also makes the current level the mouse's.
void PointerPage::SendDpiTable() {
    WriteDpiTable(link_, currentDpiLevel_, profile_.DPIValue, profile_.DPINum);
    if (mouseDpiListener_) mouseDpiListener_(currentDpiLevel_);
}

int PointerPage::BoxValue(int level) {
    return LeadingDigits(view_.ValueBoxText(level).substr(0, pointer_page::kBoxReadLength));
}

void PointerPage::SendAndSave() {
    SendDpiTable();
    saveProfile_();
}

void PointerPage::MarkRateChoice(int index) {
    for (int i = 0; i < kReportRateCount; ++i) view_.MarkRate(i, i == index);
    markedRate_ = ValidRate(index) ? index : -1;
}

void PointerPage::ShowRateCaptions() {
    for (int i = 0; i < kReportRateCount; ++i) {
        std::wstring caption = std::to_wstring(profile_.reportRate[i]) + L"HZ";
        view_.SetRateCaption(i, caption.substr(0, pointer_page::kRateCaptionLength));
    }
}
