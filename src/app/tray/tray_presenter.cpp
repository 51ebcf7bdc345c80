/*
 * Turns the tray facts into tip and notice calls on the view, and does nothing until the icon
 * exists.
 */
#include "app/tray/tray_presenter.h"

#include <utility>

void TrayPresenter::Refresh(const std::wstring& title, const tray_status::TipFacts& facts, const LanguageTables& words,
                            bool noticesOn) {
    if (!added_) return;
    const std::wstring tip = tray_status::TipText(title, facts, words);
    // Only a changed tip reaches the view, which spares the shell a call on every refresh.
    if (tip != tip_) {
        tip_ = tip;
        view_.SetTrayTip(tip);
    }
    WatchBattery(facts.link, facts.batteryPercent);
    // The pending notice is taken and cleared even while notices are off, so it is never shown
    // later.
    const std::optional<int> lowPercent = std::exchange(noticePercent_, std::nullopt);
    if (lowPercent && noticesOn) {
        const tray_status::Notice notice = tray_status::LowBatteryNotice(*lowPercent, words);
        view_.ShowTrayNotice(notice.title, notice.text);
    }
}

void TrayPresenter::WatchBattery(LinkState link, std::optional<int> receiverPercent) {
    if (added_ && batteryWatch_.OnReading(link, receiverPercent)) noticePercent_ = receiverPercent;
}
