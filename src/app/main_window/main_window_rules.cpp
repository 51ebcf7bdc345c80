/*
 * Pure functions that map link state, language words and window coordinates to what the main
 * window shows: the background, status texts cut to fixed lengths, battery and connection images,
 * and hit tests for the title strip and web link.
 */
#include "app/main_window/main_window_rules.h"

namespace main_window {

namespace {
// Online text is cut to 199 characters; offline and busy texts to 49.
constexpr size_t kOnlineTextChars = 199;
constexpr size_t kOfflineTextChars = 49;
constexpr int kTitleStripHeight = 32;
}  // namespace

Background BackgroundFor(LinkState state, bool pageShown) {
    if (!MouseReachable(state)) return Background::NoDevice;
    return pageShown ? Background::Page : Background::Main;
}

std::wstring OnlineStatusText(const LanguageTables& words, const std::wstring& firmware) {
    // For example, word 2 "A", firmware "1.0" and word 3 "B" give "A1.0  B", with two spaces.
    std::wstring text = words.Word(LanguageSection::IndexDlg, 2) + firmware + L"  " +
                        words.Word(LanguageSection::IndexDlg, 3);
    return text.substr(0, kOnlineTextChars);
}

std::wstring OfflineStatusText(const LanguageTables& words) {
    return words.Word(LanguageSection::IndexDlg, 3).substr(0, kOfflineTextChars);
}

std::wstring BusyStatusText(const LanguageTables& words) {
    return words.Word(LanguageSection::IndexDlg, 4).substr(0, kOfflineTextChars);
}

// Direct: only levels 1 and 2 have images. Receiver: 0..7 map to power0.bmp..power7.bmp, so level
// 5 gives power5.bmp. Other states get none.
std::optional<std::wstring> BatteryImageFile(LinkState state, int batteryLevel) {
    if (state == LinkState::Direct) {
        if (batteryLevel == 1) return L"charge_status0.bmp";
        if (batteryLevel == 2) return L"charge_status1.bmp";
        return std::nullopt;
    }
    if (state == LinkState::ReceiverOffline || state == LinkState::ReceiverOnline) {
        if (batteryLevel < 0 || batteryLevel > 7) return std::nullopt;
        return L"power" + std::to_wstring(batteryLevel) + L".bmp";
    }
    return std::nullopt;
}

std::optional<int> ConnectionImageNumber(LinkState state) {
    // 0 for the cable and 1 for either receiver state; other states get no image.
    if (state == LinkState::Direct) return 0;
    if (state == LinkState::ReceiverOffline || state == LinkState::ReceiverOnline) return 1;
    return std::nullopt;
}

// Half-open on both axes; kWidth comes from the header.
bool InTitleStrip(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kTitleStripHeight; }

// Inclusive on all four sides, unlike the title strip.
bool InWebLink(int x, int y) { return x >= 563 && x <= 637 && y >= 43 && y <= 55; }

}  // namespace main_window
