// The data beside the program: every word of both languages and the full default profiles.
#include <gtest/gtest.h>

#include "store/app_config.h"
#include "store/ini_file.h"
#include "store/language_tables.h"
#include "store/profile_store.h"
#include "store/store_file.h"
#include "store/store_paths.h"
#include "support/temp_folder.h"

namespace {

const std::wstring& DataFolder() {
    static const std::wstring folder = JoinPath(Utf8ToWide(VELMORA_SOURCE_DIR), L"data");
    return folder;
}

// Words shown where only so many characters fit: list entries take 19, the category button of the
// media, system-key and DPI panels and each macro event line 9.
size_t ShownLength(LanguageSection section) {
    switch (section) {
    case LanguageSection::MediaDlg:
    case LanguageSection::SystemKeyDlg:
    case LanguageSection::SensitivityDlg:
    case LanguageSection::InsertypeDlg:
        return 9;
    case LanguageSection::KeyDlg:
    case LanguageSection::MouseKeyDlg:
    case LanguageSection::ComboDlg:
    case LanguageSection::FireKeyDlg:
    case LanguageSection::ColorDlg:
        return 19;
    default:
        return IniFile::kValueLength;
    }
}

class ShippedLanguageTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLanguageTest, EverySectionHoldsExactlyItsWordsAndNoneIsEmpty) {
    const int language = GetParam();
    const IniFile file = IniFile::Load(LanguageFilePath(DataFolder(), language));
    const LanguageTables words = LoadLanguageTables(DataFolder(), language);
    for (const LanguageSectionInfo& info : kLanguageSections) {
        SCOPED_TRACE(WideToUtf8(info.name));
        EXPECT_FALSE(file.HasKey(info.name, LanguageKey(info, info.words + 1)));
        for (int n = 1; n <= info.words; ++n) {
            const std::wstring word = file.GetString(info.name, LanguageKey(info, n), 1000);
            EXPECT_FALSE(word.empty()) << "word " << n;
            EXPECT_LE(CharacterCount(word), ShownLength(info.section)) << "word " << n;
            EXPECT_EQ(words.Word(info.section, n), word);
        }
    }
    // The combination text is built from these words and read back by them.
    const std::vector<std::wstring> modifiers(words.Words(LanguageSection::ComboDlg).begin(),
                                              words.Words(LanguageSection::ComboDlg).begin() + 4);
    EXPECT_EQ(modifiers, (std::vector<std::wstring>{L"Ctrl", L"Win", L"Alt", L"Shift"}));
    // The online status line "word 2 + firmware + two spaces + word 3" has room for 199 characters.
    EXPECT_LE(CharacterCount(words.Word(LanguageSection::IndexDlg, 2)) + 9 + 2 +
                  CharacterCount(words.Word(LanguageSection::IndexDlg, 3)),
              199u);
}

TEST_P(ShippedLanguageTest, EveryDefaultProfileHoldsTheFullKeySetAndTheFactorySettings) {
    const int language = GetParam();
    const LanguageTables words = LoadLanguageTables(DataFolder(), language);
    for (int profileIndex = 0; profileIndex < 5; ++profileIndex) {
        SCOPED_TRACE("profile " + std::to_string(profileIndex + 1));
        const ProfileSettings p = LoadProfileSettings(DataFolder(), language, profileIndex);

        // Saving what was loaded into the shipped file changes nothing: every key is there.
        TempFolder copy;
        const std::wstring path = ProfilePath(copy.Wide(), language, profileIndex);
        IniFile shipped = IniFile::Load(ProfilePath(DataFolder(), language, profileIndex));
        copy.MakeFolder(language == 0 ? "Profile_zh" : "Profile_en");
        ASSERT_TRUE(WriteFileAtomically(path, WideToUtf8(shipped.Text())));
        const auto writes = StoreFilesWritten();
        ASSERT_TRUE(SaveProfileSettings(copy.Wide(), language, profileIndex, p));
        EXPECT_EQ(StoreFilesWritten(), writes) << "a key was missing or held a text that does not read back";

        for (int k = 0; k < kButtonCount; ++k) {
            EXPECT_EQ(p.KeyText[k], words.Word(LanguageSection::MouseDefault, k + 1));
            EXPECT_EQ(p.FuncType[k], 0);
            EXPECT_EQ(p.FuncIndex[k], k);
            EXPECT_EQ(p.MacroNo[k], L"");
        }
        EXPECT_EQ(p.keyreply, 8);
        EXPECT_EQ(std::vector<int>(p.DPIValue, p.DPIValue + kDpiLevelCount), (std::vector<int>{400, 800, 1600, 3200, 4800}));
        EXPECT_EQ(p.DPINum, 5);
        EXPECT_EQ(std::vector<int>(p.reportRate, p.reportRate + kReportRateCount), (std::vector<int>{125, 500, 1000}));
        EXPECT_EQ(p.reportRateChoice, 2);
        EXPECT_EQ(p.liftvalue, 0);
        EXPECT_EQ(p.sensor1 + p.sensor2 + p.sensor3, 3);
        EXPECT_TRUE(p.LightMode >= 0 && p.LightMode <= 6);
        EXPECT_TRUE(p.LightLevel >= 1 && p.LightLevel <= 255);
        EXPECT_TRUE(p.SpeedLevel >= 1 && p.SpeedLevel <= 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Chinese" : "English"; });

TEST(ShippedConfigTest, StartsInChineseWithTheFirstProfileAndTheBatteryNoticeOn) {
    const IniFile file = IniFile::Load(ConfigPath(DataFolder()));
    for (const wchar_t* key : {L"language", L"ui", L"close", L"autorun", L"currprofile"}) {
        EXPECT_TRUE(file.HasKey(L"Setting", key));
        EXPECT_EQ(file.GetString(L"Setting", key), L"0");
    }
    // The low-battery notice and the DPI indicator are on, and the file says so where a user would
    // look for the switches.
    EXPECT_EQ(file.GetString(L"Setting", L"batterynotice"), L"1");
    EXPECT_TRUE(ReadAppConfig(DataFolder()).batterynotice);
    EXPECT_EQ(file.GetString(L"Setting", L"dpiosd"), L"1");
    EXPECT_TRUE(ReadAppConfig(DataFolder()).dpiosd);
}

}  // namespace
