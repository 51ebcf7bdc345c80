#pragma once
// What the pointer page shows, in the terms of its dialog. The page decides, the dialog draws.
#include <string>

class PointerPageView {
public:
    virtual ~PointerPageView() = default;

    // Value box of a DPI level (0..4). Setting its text reports the change back to the page
    // (PointerPage::OnValueBoxNotified) before it returns, as an edit control does.
    virtual std::wstring ValueBoxText(int level) = 0;
    virtual void SetValueBoxText(int level, const std::wstring& text) = 0;

    virtual void ShowLevelRow(int level, bool shown) = 0;    // colour mark and value box
    virtual void ShowLevelCover(int level, bool shown) = 0;  // the plate over a row not in use
    virtual void MarkLevel(int level, bool selected) = 0;    // colour mark image
    virtual void SetLevelCountCaption(const std::wstring& text) = 0;
    virtual void ShowLevelCountChoice(bool shown) = 0;       // the 1..5 popup

    virtual void SetRateCaption(int index, const std::wstring& text) = 0;
    virtual void MarkRate(int index, bool selected) = 0;     // image and caption colour

    // The slider (and the page behind it) shows PointerPage::SliderValue() now, not later.
    virtual void RepaintSlider() = 0;
    // Calls PointerPage::OnSendTimer once, `ms` milliseconds from now (an earlier request not yet
    // due is replaced).
    virtual void StartSendTimer(int ms) = 0;
    // Clicks the page's hidden button, a no-op command that only stirs the dialog.
    virtual void ClickHiddenButton() = 0;
};
