/*
 * Builds the tray tip and the low-battery notice from the link, battery, profile and DPI facts,
 * with words from the TrayIcon section of the language tables, and decides when the notice is due.
 * TipText collects the parts, skips the empty ones, joins the rest with a middle dot and fits the
 * result to the tip field. LowBatteryWatch keeps one armed flag across readings, so the notice
 * fires once per low spell.
 */
#include "app/tray/tray_status.h"

#include <vector>

#include "page_host/program_terms.h"
#include "model/text_codec.h"

namespace tray_status {

namespace {

// Words of the TrayIcon section.
constexpr int kWiredWord = 1;
constexpr int kWirelessWord = 2;
constexpr int kNotConnectedWord = 3;
constexpr int kChargingWord = 4;
constexpr int kChargedWord = 5;
constexpr int kNoticeTitleWord = 6;
constexpr int kNoticeTextWord = 7;
constexpr int kStartWithWindowsWord = 8;

constexpr int kChargingCode = 1;
constexpr int kChargedCode = 2;

const wchar_t kSeparator[] = L" \u00B7 ";
const wchar_t kEllipsis = L'\u2026';

const std::wstring& Word(const LanguageTables& words, int n) { return words.Word(LanguageSection::TrayIcon, n); }

bool IsPercent(const std::optional<int>& value) { return value && *value >= 0 && *value <= 100; }

std::wstring PercentText(int percent) { return std::to_wstring(percent) + L"%"; }

// Cut to the field's units; what was cut shows as an ellipsis.
std::wstring Fit(const std::wstring& text, size_t units) {
    // Text that fits passes unchanged. Otherwise one unit is kept free for the ellipsis, so a
    // 130-unit tip becomes at most 126 units plus the ellipsis.
    if (CutToUtf16Units(text, units).size() == text.size()) return text;
    return CutToUtf16Units(text, units - 1) + kEllipsis;
}

}  // namespace

std::wstring TipText(const std::wstring& title, const TipFacts& facts, const LanguageTables& words) {
    std::vector<std::wstring> parts{title};
    // Reachability gates only the DPI part; the connection word depends on the link state alone.
    const bool connected = MouseReachable(facts.link);
    if (facts.link == LinkState::Direct) {
        parts.push_back(Word(words, kWiredWord));
        if (facts.chargeCode == kChargingCode) parts.push_back(Word(words, kChargingWord));
        if (facts.chargeCode == kChargedCode) parts.push_back(Word(words, kChargedWord));
    } else if (facts.link == LinkState::ReceiverOnline) {
        parts.push_back(Word(words, kWirelessWord));
        if (IsPercent(facts.batteryPercent)) parts.push_back(PercentText(*facts.batteryPercent));
    } else {
        parts.push_back(Word(words, kNotConnectedWord));
    }
    parts.push_back(ProfileButtonLabel(facts.profileIndex));
    // A known positive DPI takes precedence over the level; with no DPI, or a DPI of 0, the level
    // is shown if it is known. Neither is shown while the mouse is unreachable.
    if (connected && facts.dpi && *facts.dpi > 0) {
        parts.push_back(DpiText(facts.dpi, 0, words));
    } else if (connected && facts.dpiLevel && *facts.dpiLevel >= 0) {
        parts.push_back(DpiText(std::nullopt, *facts.dpiLevel, words));
    }

    std::wstring text;
    for (const std::wstring& part : parts) {
        // Empty parts, such as a missing translation, are skipped, so no doubled separator
        // appears.
        if (part.empty()) continue;
        if (!text.empty()) text += kSeparator;
        text += part;
    }
    return Fit(text, kTipUnits);
}

Notice LowBatteryNotice(int percent, const LanguageTables& words) {
    const std::wstring text = WithValue(Word(words, kNoticeTextWord), PercentText(percent));
    return {Fit(Word(words, kNoticeTitleWord), kNoticeTitleUnits), Fit(text, kNoticeTextUnits)};
}

bool LowBatteryWatch::OnReading(LinkState link, std::optional<int> receiverPercent) {
    if (link == LinkState::Direct) {
        armed_ = true;  // on the cable the mouse charges: the next low reading is news again
        return false;
    }
    // Any other link state, or a missing or out-of-range percentage, leaves the armed flag
    // unchanged.
    if (link != LinkState::ReceiverOnline || !IsPercent(receiverPercent)) return false;
    // For example, 14% fires the notice and disarms the watch; 12% and 18% stay silent; 21% rearms
    // it; a later 14% fires again. Readings from 16 to 20 neither fire nor rearm.
    if (*receiverPercent > kRearmAbovePercent) {
        armed_ = true;
        return false;
    }
    if (*receiverPercent > kNoticeAtPercent || !armed_) return false;
    armed_ = false;
    return true;
}

std::wstring StartWithWindowsCaption(const LanguageTables& words) { return Word(words, kStartWithWindowsWord); }

}  // namespace tray_status
