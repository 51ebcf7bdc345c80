/*
 * Checks that loading a language fills each section's numbered words from the file chosen by
 * config.language: 1 reads Lang_en.ini and 0 reads Lang_zh.ini. A missing key empties only its own
 * word, while a missing file or an unknown language leaves every word empty and drops earlier
 * ones, and a long word is cut to 49 characters.
 */
#include <gtest/gtest.h>

#include "support/store_fixture.h"

namespace {

// A language file holding every word as "<section> <n>".
std::string FullLanguageFile(const LanguageSectionInfo* skipSection = nullptr, int skipWord = 0) {
    std::string text;
    for (const LanguageSectionInfo& info : kLanguageSections) {
        const std::string name = WideToUtf8(info.name);
        text += "[" + name + "]\r\n";
        for (int n = 1; n <= info.words; ++n) {
            // Compares addresses, so the skipped section must be the table's own entry, as the one
            // SectionInfo returns is.
            if (&info == skipSection && n == skipWord) continue;
            // Each value is the section name, a space and the word number, so every word can be
            // checked by rebuilding it.
            text += WideToUtf8(LanguageKey(info, n)) + "=" + name + " " + std::to_string(n) + "\r\n";
        }
    }
    return text;
}

using LanguageTablesTest = StoreTest;

TEST_F(LanguageTablesTest, LoadsEveryWordOfTheCurrentLanguage) {
    dir.Write("lang/Lang_en.ini", FullLanguageFile());
    // This file holds a single word, so the other words of that language must read as empty.
    dir.Write("lang/Lang_zh.ini", "[IndexDlg]\nIDS_Index_word1=\xE6\x81\xA2\xE5\xA4\x8D\n");
    config.language = 1;
    store.LoadLanguage();
    for (const LanguageSectionInfo& info : kLanguageSections) {
        ASSERT_EQ(words.Words(info.section).size(), static_cast<size_t>(info.words));
        for (int n = 1; n <= info.words; ++n)
            EXPECT_EQ(words.Word(info.section, n), std::wstring(info.name) + L" " + std::to_wstring(n));
    }
    // Word 2 of WarnDlg reads empty even with the full file loaded.
    EXPECT_EQ(words.Word(LanguageSection::WarnDlg, 2), L"");
    config.language = 0;
    store.LoadLanguage();
    EXPECT_EQ(words.Word(LanguageSection::IndexDlg, 1), L"\u6062\u590D");
    // Words the Chinese file lacks read empty; nothing lingers from the English load.
    EXPECT_EQ(words.Word(LanguageSection::IndexDlg, 2), L"");
}

TEST_F(LanguageTablesTest, AMissingKeyLeavesOnlyItsWordEmpty) {
    const LanguageSectionInfo& mouse = SectionInfo(LanguageSection::MouseKeyDlg);
    dir.Write("lang/Lang_zh.ini", FullLanguageFile(&mouse, 7));
    store.LoadLanguage();
    EXPECT_EQ(words.Word(LanguageSection::MouseKeyDlg, 7), L"");
    EXPECT_EQ(words.Word(LanguageSection::MouseKeyDlg, 6), L"MouseKeyDlg 6");
    EXPECT_EQ(words.Word(LanguageSection::MouseKeyDlg, 8), L"MouseKeyDlg 8");
}

TEST_F(LanguageTablesTest, NoFileOrAnUnknownLanguageGivesEmptyWords) {
    dir.Write("lang/Lang_zh.ini", FullLanguageFile());
    // Neither 2 nor -1 names a file, and the stale word set just before is cleared rather than
    // kept.
    for (int language : {2, -1}) {
        config.language = language;
        words.SetWord(LanguageSection::KeyDlg, 1, L"stale");
        store.LoadLanguage();
        EXPECT_EQ(words.Word(LanguageSection::KeyDlg, 1), L"");
    }
    // Only the Chinese file exists, so English loads nothing.
    config.language = 1;  // no English file
    store.LoadLanguage();
    EXPECT_EQ(words.Word(LanguageSection::IndexDlg, 1), L"");
}

TEST_F(LanguageTablesTest, LongWordsAreCutTo49Characters) {
    // Sixty characters go in and the first 49 come out.
    dir.Write("lang/Lang_zh.ini", "[KeyDlg]\nIDS_Key_word1=" + std::string(60, 'w') + "\n");
    store.LoadLanguage();
    EXPECT_EQ(words.Word(LanguageSection::KeyDlg, 1), std::wstring(49, L'w'));
}

}  // namespace
