#pragma once
// A pointer page view whose value boxes tell the page of each text change at once, as edit
// controls do, and which notes the report rate marked; everything else it draws is left out.
#include <string>

#include "pages/pointer/pointer_page.h"

class PointerBoxesView : public PointerPageView {
public:
    PointerPage* page = nullptr;
    std::wstring boxes[kDpiLevelCount];
    bool rateMarked[kReportRateCount] = {};

    std::wstring ValueBoxText(int level) override { return boxes[level]; }
    void SetValueBoxText(int level, const std::wstring& text) override {
        boxes[level] = text;
        page->OnValueBoxNotified(level, PointerPage::BoxNotice::Changed);
    }
    void ShowLevelRow(int, bool) override {}
    void ShowLevelCover(int, bool) override {}
    void MarkLevel(int, bool) override {}
    void SetLevelCountCaption(const std::wstring&) override {}
    void ShowLevelCountChoice(bool) override {}
    void SetRateCaption(int, const std::wstring&) override {}
    void MarkRate(int index, bool selected) override { rateMarked[index] = selected; }
    void RepaintSlider() override {}
    void StartSendTimer(int) override {}
    void ClickHiddenButton() override {}
};
