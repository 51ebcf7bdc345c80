/*
 * Holds the wording and decisions the main window's features share: when the mouse is reachable,
 * the labels for profiles and languages, and how a DPI is shown, with WithValue filling a
 * translated word's "%1" mark.
 */
#include "page_host/program_terms.h"

namespace {
constexpr int kDpiLevelWord = 9;  // of the TrayIcon section; "%1" becomes the level, counted from 1
const wchar_t kValueMark[] = L"%1";
}  // namespace

bool MouseReachable(LinkState state) { return state == LinkState::Direct || state == LinkState::ReceiverOnline; }

std::wstring ProfileButtonLabel(int profileIndex) {
    // Index 4, the locked profile, and every index above it share one label.
    if (profileIndex >= 4) return L"Standard";
    return L"Profile" + std::to_wstring(profileIndex + 1);
}

std::wstring LanguageButtonCaption(int language) {
    if (language == 0) return L"\u4E2D\u6587";
    if (language == 1) return L"English";
    return L"";
}

std::wstring WithValue(std::wstring word, const std::wstring& value) {
    const size_t mark = word.find(kValueMark);
    if (mark != std::wstring::npos) return word.replace(mark, std::char_traits<wchar_t>::length(kValueMark), value);
    // A word without the mark gets the value after one space; an empty word gives the value alone.
    return word + (word.empty() ? L"" : L" ") + value;
}

std::wstring DpiText(const std::optional<int>& dpi, int level, const LanguageTables& words) {
    // A known DPI wins. For level 2 with no DPI, TrayIcon word 9 is used with "%1" replaced by
    // "3".
    if (dpi && *dpi > 0) return std::to_wstring(*dpi) + L" DPI";
    return WithValue(words.Word(LanguageSection::TrayIcon, kDpiLevelWord), std::to_wstring(level + 1));
}
