#pragma once
// What the tray icon tells: its tip (connection, battery, profile and the DPI the mouse uses, in
// the current language) and when the low-battery notice is due. The dialog only hands these texts
// to the notification area.
#include <cstddef>
#include <optional>
#include <string>

#include "device/device_link.h"
#include "store/language_tables.h"

namespace tray_status {

// The notification area's text fields, in UTF-16 units without their terminating zero: the tip
// holds 128, the notice's title 64 and its text 256.
constexpr size_t kTipUnits = 127;
constexpr size_t kNoticeTitleUnits = 63;
constexpr size_t kNoticeTextUnits = 255;

// The notice comes when the receiver reports this percentage or lower, and once more only after
// the battery has risen above kRearmAbovePercent or the mouse was on its cable.
constexpr int kNoticeAtPercent = 15;
constexpr int kRearmAbovePercent = 20;

struct TipFacts {
    LinkState link = LinkState::None;
    int chargeCode = 0;                  // on the cable: 1 charging, 2 charged
    std::optional<int> batteryPercent;   // what the receiver last reported
    int profileIndex = 0;
    std::optional<int> dpi;              // the DPI the mouse holds at the level it uses, once known
    std::optional<int> dpiLevel;         // the level (0..4) the mouse uses, once known
};

// "<title> · <connection> · <battery> · <profile> · <dpi> DPI". Where the mouse's DPI is not known
// but its level is, the level is named instead ("DPI level 3"). The battery and the DPI are left
// out where the mouse cannot tell them, an empty word is left out, and a text too long for the
// tip ends in an ellipsis.
std::wstring TipText(const std::wstring& title, const TipFacts& facts, const LanguageTables& words);


struct Notice {
    std::wstring title;
    std::wstring text;
};
// The low-battery notice: the title word, and the text word with "%1" replaced by the percentage
// (placed after the word when a translation lacks the mark).
Notice LowBatteryNotice(int percent, const LanguageTables& words);

// The tray menu's caption of the "Start with Windows" item.
std::wstring StartWithWindowsCaption(const LanguageTables& words);

// The notice's hysteresis over the readings as they come. Never while on the cable (charging or
// charged); a percentage outside 0..100 is no reading.
class LowBatteryWatch {
public:
    // One reading of the link and the receiver's percentage; true when the notice is due now.
    bool OnReading(LinkState link, std::optional<int> receiverPercent);

private:
    bool armed_ = true;
};

}  // namespace tray_status
