/*
 * These tests check how the store reads and writes config.ini in a per-test folder. They also
 * check how language and currprofile pick a profile file, and that user lines and unknown keys
 * survive a rewrite. ReadConfig fills the shared config record, LoadProfile then reads the profile
 * that the record points at, and WriteConfig rewrites only the keys it owns.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "store/app_config.h"
#include "store/store_file.h"
#include "store/store_paths.h"
#include "support/store_fixture.h"

namespace {

using AppConfigTest = StoreTest;

TEST_F(AppConfigTest, AMissingFileStartsInChineseWithTheFirstProfile) {
    // Every field is first set to 7, so the test proves ReadConfig resets them rather than leaving
    // old values.
    config = {7, 7, 7, 7, 7};
    EXPECT_EQ(store.ReadConfig(), 0);
    EXPECT_EQ(config.language, 0);
    EXPECT_EQ(config.ui + config.close + config.autorun + config.currprofile, 0);
}

TEST_F(AppConfigTest, WritesTheFiveKeysInOrderAndReadsThemBack) {
    config = {1, 2, 3, 4, 3};
    store.WriteConfig();
    // With no file to start from, the output uses CRLF endings and holds only these five keys in
    // this order. ReadConfig returns the currprofile it read, 3 here.
    EXPECT_EQ(dir.Read("config.ini"), "[Setting]\r\nlanguage=1\r\nui=2\r\nclose=3\r\nautorun=4\r\ncurrprofile=3\r\n");
    config = {};
    EXPECT_EQ(store.ReadConfig(), 3);
    EXPECT_EQ(config.language, 1);
    EXPECT_EQ(config.autorun, 4);
}

TEST_F(AppConfigTest, LanguageOneAndProfileThreeUseTheFourthEnglishProfile) {
    dir.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=3\n");
    // The currprofile index is zero-based and the file number one-based. The Chinese copy holds a
    // different DPINum, so reading the wrong folder would fail.
    dir.Write("Profile_en/Profile4.ini", "[DPI]\nDPINum=4\n");
    dir.Write("Profile_zh/Profile4.ini", "[DPI]\nDPINum=2\n");
    store.ReadConfig();
    store.LoadProfile();
    EXPECT_EQ(profile.DPINum, 4);
    EXPECT_EQ(ProfilePath(L"C:\\Velmora", 1, 3), JoinPath(L"C:\\Velmora", L"Profile_en/Profile4.ini"));
}

TEST_F(AppConfigTest, AProfileNumberOutsideTheFiveReadsAsTheFirstProfile) {
    dir.Write("Profile_zh/Profile1.ini", "[DPI]\nDPINum=1\n");
    dir.Write("Profile_zh/Profile5.ini", "[DPI]\nDPINum=5\n");
    dir.Write("Profile_zh/Profile6.ini", "[DPI]\nDPINum=6\n");
    dir.Write("Profile_zh/Profile0.ini", "[DPI]\nDPINum=7\n");
    const struct {
        const char* stored;
        int currprofile;
        int dpiNum;
    } cases[] = {{"4", 4, 5}, {"5", 0, 1}, {"-1", 0, 1}, {"2147483647", 0, 1}};
    for (const auto& c : cases) {
        dir.Write("config.ini", std::string("[Setting]\nlanguage=0\ncurrprofile=") + c.stored + "\n");
        store.ReadConfig();
        store.LoadProfile();
        EXPECT_EQ(config.currprofile, c.currprofile) << c.stored;
        EXPECT_EQ(profile.DPINum, c.dpiNum) << c.stored;
    }
    EXPECT_EQ(ProfilePath(L"C:\\Velmora", 0, 5), L"");
    EXPECT_EQ(ProfilePath(L"C:\\Velmora", 0, -1), L"");
}

TEST_F(AppConfigTest, CarriedValuesSurviveALanguageSwitch) {
    dir.Write("config.ini", "; mine\n[Setting]\nlanguage=0\nui=5\nclose=1\nautorun=1\ncurrprofile=2\n");
    dir.Write("Profile_en/Profile3.ini", "[DPI]\nDPINum=3\n");
    store.ReadConfig();
    config.language = 1;
    store.WriteConfig();
    store.LoadLanguage();
    store.LoadProfile();
    EXPECT_EQ(profile.DPINum, 3);
    // The comment line, LF endings and the ui/close/autorun values stay as written; only language
    // changes.
    EXPECT_EQ(dir.Read("config.ini"), "; mine\n[Setting]\nlanguage=1\nui=5\nclose=1\nautorun=1\ncurrprofile=2\n");
    AppConfig before = config;
    store.ReadConfig();
    EXPECT_EQ(config.ui, before.ui);
    EXPECT_EQ(config.close, before.close);
    EXPECT_EQ(config.autorun, before.autorun);
}

TEST_F(AppConfigTest, TheSwitchesAreOffOnlyForZeroAndTheirTextIsNeverRewritten) {
    struct Switch {
        std::string key;
        bool AppConfig::*field;
    };
    const Switch switches[] = {{"batterynotice", &AppConfig::batterynotice}, {"dpiosd", &AppConfig::dpiosd}};
    struct Case {
        const char* value;  // the key's value in [Setting], or nullptr for no key
        bool on;
    };
    // Only a value that is 0 after trimming turns a switch off. A missing key, "off", "2" and an
    // empty value all leave it on.
    const Case cases[] = {{nullptr, true}, {"1", true},    {"0", false}, {" 0 ", false},
                          {"off", true},   {"2", true},    {"", true}};
    for (const Switch& sw : switches) {
        for (const Case& c : cases) {
            const std::string line = c.value ? sw.key + "=" + c.value + "\n" : "";
            SCOPED_TRACE(sw.key + ": " + line);
            dir.Write("config.ini", "[Setting]\nlanguage=1\n" + line);
            config = {};
            // The field starts at the opposite value, so a read that left it untouched would fail.
            config.*sw.field = !c.on;
            store.ReadConfig();
            EXPECT_EQ(config.*sw.field, c.on);
            // A switch of language or profile writes the five keys and leaves this one as the user wrote it.
            config.language = 1;
            store.WriteConfig();
            EXPECT_NE(dir.Read("config.ini").find("\n" + line), std::string::npos);
            // When the key was absent, WriteConfig does not add it.
            EXPECT_EQ(dir.Read("config.ini").find(sw.key) == std::string::npos, line.empty());
        }
    }
}

TEST_F(AppConfigTest, TheDpiIndicatorSwitchWritesItsKeyAloneAndReadsBack) {
    dir.Write("config.ini", "; mine\n[Setting]\nlanguage=1\ndpiosd=yes\nbatterynotice=0\n");
    ASSERT_TRUE(WriteDpiOsd(dir.Wide(), false));
    // WriteDpiOsd replaces the value in place, keeping the comment and the other keys.
    EXPECT_EQ(dir.Read("config.ini"), "; mine\n[Setting]\nlanguage=1\ndpiosd=0\nbatterynotice=0\n");
    EXPECT_FALSE(ReadAppConfig(dir.Wide()).dpiosd);
    ASSERT_TRUE(WriteDpiOsd(dir.Wide(), true));
    EXPECT_TRUE(ReadAppConfig(dir.Wide()).dpiosd);
    // A missing file is made with the key.
    std::filesystem::remove(dir.Path("config.ini"));
    ASSERT_TRUE(WriteDpiOsd(dir.Wide(), false));
    EXPECT_FALSE(ReadAppConfig(dir.Wide()).dpiosd);
}

}  // namespace
