/*
 * Builds one table of words per section of the language file and fills it from a language's INI
 * file. The static section table pairs each section with its file section name, key prefix and
 * word count. The constructor sizes one vector per section from it, and the loader asks the INI
 * reader for every key "prefix + n" in table order and stores each through SetWord. Words are
 * numbered from 1, and a number outside a section reads as empty and is dropped on write.
 */
#include "store/language_tables.h"

#include "store/ini_file.h"
#include "store/store_paths.h"

// Entries sit in enum order because SectionInfo indexes this array by the enum's integer value; an
// entry out of place would hand back another section's name, prefix and count.
const LanguageSectionInfo kLanguageSections[kLanguageSectionCount] = {
    {LanguageSection::IndexDlg, L"IndexDlg", L"IDS_Index_word", 4},
    {LanguageSection::KeyDlg, L"KeyDlg", L"IDS_Key_word", 7},
    {LanguageSection::MouseKeyDlg, L"MouseKeyDlg", L"IDS_MF_word", 11},
    {LanguageSection::MediaDlg, L"MediaDlg", L"IDS_Media_word", 8},
    {LanguageSection::SystemKeyDlg, L"SystemKeyDlg", L"IDS_Syskey_word", 11},
    {LanguageSection::LightcontrollDlg, L"LightcontrollDlg", L"IDS_Lightcon_word", 4},
    {LanguageSection::SensitivityDlg, L"SensitivityDlg", L"IDS_Sensiti_word", 3},
    {LanguageSection::ColorDlg, L"ColorDlg", L"IDS_Color_word", 7},
    {LanguageSection::ComboDlg, L"ComboDlg", L"IDS_Combo_word", 5},
    {LanguageSection::MacroDlg, L"MacroDlg", L"IDS_Macro_word", 9},
    {LanguageSection::InsertypeDlg, L"InsertypeDlg", L"IDS_Insertype_word", 10},
    {LanguageSection::FireKeyDlg, L"FireKeyDlg", L"IDS_Firekey_word", 6},
    {LanguageSection::MouseDefault, L"MouseDefault", L"IDS_MD_word", 7},
    {LanguageSection::WarnDlg, L"WarnDlg", L"IDS_Warn_word", 1},
    {LanguageSection::TrayIcon, L"TrayIcon", L"IDS_Tray_word", 11},
};

const LanguageSectionInfo& SectionInfo(LanguageSection section) {
    return kLanguageSections[static_cast<int>(section)];
}

std::wstring LanguageKey(const LanguageSectionInfo& info, int word) {
    // The number is appended in plain decimal with no padding, so SystemKeyDlg word 10 is
    // "IDS_Syskey_word10".
    return info.keyPrefix + std::to_wstring(word);
}

LanguageTables::LanguageTables() {
    for (const LanguageSectionInfo& info : kLanguageSections)
        words_[static_cast<int>(info.section)].resize(static_cast<size_t>(info.words));
}

const std::wstring& LanguageTables::Word(LanguageSection section, int n) const {
    // A function-local static, so an out-of-range lookup can return a reference that stays valid
    // after the call.
    static const std::wstring kNone;
    const std::vector<std::wstring>& words = Words(section);
    // For example, WarnDlg has one word, so Word(WarnDlg, 0) and Word(WarnDlg, 2) both return the
    // empty kNone.
    return (n >= 1 && n <= static_cast<int>(words.size())) ? words[static_cast<size_t>(n - 1)] : kNone;
}

void LanguageTables::SetWord(LanguageSection section, int n, std::wstring text) {
    std::vector<std::wstring>& words = words_[static_cast<int>(section)];
    // Out-of-range numbers are dropped, so the sizes set by the constructor never change.
    if (n >= 1 && n <= static_cast<int>(words.size())) words[static_cast<size_t>(n - 1)] = std::move(text);
}

const std::vector<std::wstring>& LanguageTables::Words(LanguageSection section) const {
    return words_[static_cast<int>(section)];
}

LanguageTables LoadLanguageTables(const std::wstring& programFolder, int language) {
    LanguageTables tables;
    const std::wstring path = LanguageFilePath(programFolder, language);
    // With no path the tables keep every section at its full size with all words empty.
    if (path.empty()) return tables;
    const IniFile ini = IniFile::Load(path);
    for (const LanguageSectionInfo& info : kLanguageSections)
        for (int n = 1; n <= info.words; ++n) tables.SetWord(info.section, n, ini.GetString(info.name, LanguageKey(info, n)));
    return tables;
}
