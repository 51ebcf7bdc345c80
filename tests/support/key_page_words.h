#pragma once
// The words the key page's tests show, in English or Chinese, set in place of a language file, and
// macros of a given length.
#include <string>

#include "model/macro_model.h"
#include "model/profile_settings.h"
#include "store/language_tables.h"

constexpr int kEnglish = 1;
constexpr int kChinese = 0;

// The words of both languages the page shows, set in place of a language file.
inline void SetKeyPageWords(LanguageTables& words, int language) {
    const bool en = language == kEnglish;
    const wchar_t* keys[] = {L"Left", L"Right", L"Wheel", L"Side 1", L"Side 2", L"DPI", L"Extra"};
    const wchar_t* defaults[] = {L"Left Click", L"Right Click", L"Middle Click", L"Back", L"Forward",
                                 L"DPI Switch", L"Scroll Up"};
    for (int k = 0; k < kButtonCount; ++k) {
        words.SetWord(LanguageSection::KeyDlg, k + 1, en ? keys[k] : std::wstring(L"\u952E") + std::to_wstring(k + 1));
        words.SetWord(LanguageSection::MouseDefault, k + 1, defaults[k]);
    }
    for (int i = 1; i <= 10; ++i) words.SetWord(LanguageSection::MouseKeyDlg, i, L"Mouse function number " + std::to_wstring(i));
    const wchar_t* media[] = {L"Volume Up", L"Volume Down", L"Mute", L"Media Player", L"Play/Pause",
                              L"Previous Track", L"Next Track", L"Stop"};
    for (int i = 0; i < 8; ++i) words.SetWord(LanguageSection::MediaDlg, i + 1, media[i]);
    for (int i = 1; i <= 11; ++i) words.SetWord(LanguageSection::SystemKeyDlg, i, L"System " + std::to_wstring(i));
    for (int i = 1; i <= 3; ++i) words.SetWord(LanguageSection::SensitivityDlg, i, L"DPI step " + std::to_wstring(i));
    const wchar_t* combo[] = {L"Ctrl", L"Win", L"Alt", L"Shift", en ? L"Press up to 2 keys" : L"\u6309\u952E"};
    for (int i = 0; i < 5; ++i) words.SetWord(LanguageSection::ComboDlg, i + 1, combo[i]);
    const wchar_t* fire[] = {L"Left", L"Right", L"Middle", L"Back", L"Forward", L"Auto Fire"};
    for (int i = 0; i < 6; ++i) words.SetWord(LanguageSection::FireKeyDlg, i + 1, fire[i]);
}

// A macro of `events` key events (A down, A up, …).
inline MacroEntry MacroOf(const std::wstring& name, const std::wstring& strno, int events) {
    MacroEntry macro;
    macro.name = name;
    macro.strno = strno;
    for (int i = 0; i < events; ++i) macro.events.push_back(MacroEvent{L"A", L"4", i % 2 ? L"2" : L"1", 0, 0});
    macro.macrokeynum = events;
    return macro;
}
