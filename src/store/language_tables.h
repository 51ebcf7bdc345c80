#pragma once
// Every word the pages show, from "lang/Lang_zh.ini" or "lang/Lang_en.ini". One table per
// section of the language file, each of a fixed number of words; words are numbered from 1.
#include <string>
#include <vector>

enum class LanguageSection {
    IndexDlg,          // main dialog
    KeyDlg,            // names of the seven buttons
    MouseKeyDlg,       // mouse functions 1..10 (word 11 is kept but not shown)
    MediaDlg,          // media keys
    SystemKeyDlg,      // system keys
    LightcontrollDlg,  // kept; no window shows them
    SensitivityDlg,    // DPI functions
    ColorDlg,          // lighting effects
    ComboDlg,          // modifier buttons 1..4 and the prompt 5 of the combination panel
    MacroDlg,          // macro page
    InsertypeDlg,      // macro insert types
    FireKeyDlg,        // fire-key choices 1..5 and the fire panel's title 6
    MouseDefault,      // factory function names of the seven buttons
    WarnDlg,           // kept; no window shows it
    TrayIcon,          // the tray icon's tip and its low-battery notice
};

struct LanguageSectionInfo {
    LanguageSection section;
    const wchar_t* name;       // section name in the language file
    const wchar_t* keyPrefix;  // key = prefix + word number, e.g. "IDS_Index_word" + "1"
    int words;
};

// The sections in the order they are loaded.
constexpr int kLanguageSectionCount = 15;
extern const LanguageSectionInfo kLanguageSections[kLanguageSectionCount];
const LanguageSectionInfo& SectionInfo(LanguageSection section);
std::wstring LanguageKey(const LanguageSectionInfo& info, int word);

class LanguageTables {
public:
    LanguageTables();  // every word empty

    // Word n (1-based) of a section; empty for a number outside the section.
    const std::wstring& Word(LanguageSection section, int n) const;
    void SetWord(LanguageSection section, int n, std::wstring text);
    const std::vector<std::wstring>& Words(LanguageSection section) const;

private:
    std::vector<std::wstring> words_[kLanguageSectionCount];
};

// Reads every word of the language's file (at most 49 characters each). A missing file, section
// or key gives empty words; a language other than 0 or 1 gives every word empty.
LanguageTables LoadLanguageTables(const std::wstring& programFolder, int language);
