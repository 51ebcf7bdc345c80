#pragma once
// What the tray icon tells, decided for the window that owns it: the tip follows the connection,
// the battery, the profile and the DPI (handed to the icon only when it changed), and a low
// battery reading through the receiver raises the notice (once, until the battery recovers).
#include <optional>
#include <string>

#include "app/tray/tray_status.h"

// The icon as the presenter drives it.
class TrayView {
public:
    virtual ~TrayView() = default;
    virtual void SetTrayTip(const std::wstring& text) = 0;
    // A balloon notice from the tray icon (the low battery, a profile file refused).
    virtual void ShowTrayNotice(const std::wstring& title, const std::wstring& text) = 0;
};

class TrayPresenter {
public:
    explicit TrayPresenter(TrayView& view) : view_(view) {}

    // The icon is there: from now on the tip and the notice go to it.
    void OnIconAdded() { added_ = true; }
    // The tip for `facts` (the program's title first); a reading that called for the notice
    // shows it now, when `noticesOn`.
    void Refresh(const std::wstring& title, const tray_status::TipFacts& facts, const LanguageTables& words,
                 bool noticesOn);
    // Every battery reading, also while the notice is switched off.
    void WatchBattery(LinkState link, std::optional<int> receiverPercent);

private:
    TrayView& view_;
    bool added_ = false;
    std::wstring tip_;                  // what the tip says now
    tray_status::LowBatteryWatch batteryWatch_;
    std::optional<int> noticePercent_;  // a reading since the last refresh called for the notice
};
