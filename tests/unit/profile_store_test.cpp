/*
 * Tests the store that saves a profile to an ini file and loads it back. FullProfile gives every
 * field a distinct value, ExpectSameProfile compares two profiles field by field, and Outline cuts
 * a file down to its section lines and key names so that key order can be pinned. The cases cover
 * the round trip, the written layout, write counting, keeping a hand-edited file, lenient number
 * parsing, label length, a missing file, an unknown language, folder creation and restoring key
 * defaults.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "store/store_file.h"
#include "support/store_fixture.h"

namespace {

// Every field distinct, negative values and Chinese text included.
ProfileSettings FullProfile() {
    ProfileSettings p;
    for (int k = 0; k < kButtonCount; ++k) {
        p.KeyText[k] = L"\u5DE6\u952E " + std::to_wstring(k);
        p.FuncType[k] = k + 1;
        // Button index 3 gets -1 so that a negative value is stored. The file writes it as
        // key4FuncIndex, because file keys count buttons from 1.
        p.FuncIndex[k] = k == 3 ? -1 : 10 + k;
        p.MacroNo[k] = L"Ab3xYz90QwErTy12345" + std::to_wstring(k);
        p.Firetime[k] = 100 + k;
        p.Firecycle[k] = 9990 + k;
        p.MacrocycleMode[k] = k % 3;
    }
    p.keyreply = 8;
    // Each DPI level holds 400 times its number counted from 1, for example 1200 at index 2.
    for (int n = 0; n < kDpiLevelCount; ++n) p.DPIValue[n] = 400 * (n + 1);
    p.DPINum = 5;
    p.reportRate[0] = 125, p.reportRate[1] = 500, p.reportRate[2] = 1000;
    p.ColorIndex = -1, p.LightMode = 3, p.LightLevel = 4, p.SpeedLevel = 2;
    p.liftvalue = 1, p.sensor1 = 1, p.sensor2 = 0, p.sensor3 = 7;
    p.reportRateChoice = 2;
    p.RGBR = 255, p.RGBG = 128, p.RGBB = 1;
    return p;
}

// Fields are compared one by one, so a field added to ProfileSettings is checked by the round-trip
// tests only once it is listed here.
void ExpectSameProfile(const ProfileSettings& a, const ProfileSettings& b) {
    for (int k = 0; k < kButtonCount; ++k) {
        SCOPED_TRACE("button " + std::to_string(k));
        EXPECT_EQ(a.KeyText[k], b.KeyText[k]);
        EXPECT_EQ(a.FuncType[k], b.FuncType[k]);
        EXPECT_EQ(a.FuncIndex[k], b.FuncIndex[k]);
        EXPECT_EQ(a.MacroNo[k], b.MacroNo[k]);
        EXPECT_EQ(a.Firetime[k], b.Firetime[k]);
        EXPECT_EQ(a.Firecycle[k], b.Firecycle[k]);
        EXPECT_EQ(a.MacrocycleMode[k], b.MacrocycleMode[k]);
    }
    for (int n = 0; n < kDpiLevelCount; ++n) EXPECT_EQ(a.DPIValue[n], b.DPIValue[n]);
    for (int n = 0; n < kReportRateCount; ++n) EXPECT_EQ(a.reportRate[n], b.reportRate[n]);
    EXPECT_EQ(a.keyreply, b.keyreply);
    EXPECT_EQ(a.DPINum, b.DPINum);
    EXPECT_EQ(a.ColorIndex, b.ColorIndex);
    EXPECT_EQ(a.LightMode, b.LightMode);
    EXPECT_EQ(a.LightLevel, b.LightLevel);
    EXPECT_EQ(a.SpeedLevel, b.SpeedLevel);
    EXPECT_EQ(a.liftvalue, b.liftvalue);
    EXPECT_EQ(a.sensor1, b.sensor1);
    EXPECT_EQ(a.sensor2, b.sensor2);
    EXPECT_EQ(a.sensor3, b.sensor3);
    EXPECT_EQ(a.reportRateChoice, b.reportRateChoice);
    EXPECT_EQ(a.RGBR, b.RGBR);
    EXPECT_EQ(a.RGBG, b.RGBG);
    EXPECT_EQ(a.RGBB, b.RGBB);
}

// "[Section]" and key names of a file, in file order.
std::vector<std::string> Outline(const std::string& text) {
    std::vector<std::string> outline;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing CR makes a CRLF file outline the same as an LF one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line without '=' stays whole, because find gives npos. An empty line gives an empty
        // entry, since line[0] is then the terminating null.
        outline.push_back(line[0] == '[' ? line : line.substr(0, line.find('=')));
    }
    return outline;
}

class ProfileStoreTest : public StoreTest {
protected:
    void SetUp() override {
        // Both language folders are made up front, because the store creates none (see
        // NoFolderIsCreated).
        dir.MakeFolder("Profile_zh");
        dir.MakeFolder("Profile_en");
    }
};

TEST_F(ProfileStoreTest, ASaveThenALoadRestoresEveryField) {
    // Language 1 writes under Profile_en, as the empty-folder test shows, so nothing may appear in
    // Profile_zh. The profile is cleared before loading, so every field that matches must have
    // come from the file.
    config.language = 1;
    config.currprofile = 2;
    profile = FullProfile();
    store.SaveProfile();
    profile = ProfileSettings();
    store.LoadProfile();
    ExpectSameProfile(profile, FullProfile());
    EXPECT_FALSE(dir.Exists("Profile_zh/Profile3.ini"));
}

TEST_F(ProfileStoreTest, ANewFileHoldsTheFullKeySetInItsOrder) {
    profile = FullProfile();
    store.SaveProfile();
    // Seven buttons with seven keys each, in this order, then keyreply, still inside [KeyFunc].
    std::vector<std::string> expected = {"[KeyFunc]"};
    for (int n = 1; n <= 7; ++n)
        for (const char* suffix : {"", "FuncType", "FuncIndex", "MacroNo", "Firetime", "Firecycle", "MacrocycleMode"})
            expected.push_back("key" + std::to_string(n) + suffix);
    const std::vector<std::string> rest = {
        "keyreply", "[reportRate]", "reportRate1", "reportRate2", "reportRate3", "reportRateChoice",
        "[DPI]", "DPI1Value", "DPI2Value", "DPI3Value", "DPI4Value", "DPI5Value", "DPINum",
        "[Light]", "LightMode", "ColorIndex", "LightLevel", "SpeedLevel", "RGBR", "RGBG", "RGBB",
        "[lift]", "liftvalue", "sensor1", "sensor2", "sensor3"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    const std::string text = dir.Read("Profile_zh/Profile1.ini");
    EXPECT_EQ(Outline(text), expected);
    // Negative values are written with their sign, and these lines end in CRLF.
    EXPECT_NE(text.find("key4FuncIndex=-1\r\n"), std::string::npos);
    EXPECT_NE(text.find("ColorIndex=-1\r\n"), std::string::npos);
}

TEST_F(ProfileStoreTest, OneSaveIsOneWriteAndAnUnchangedProfileWritesNothing) {
    profile = FullProfile();
    // The first save writes once, a second save of the same profile writes nothing, and one
    // changed DPI value writes again.
    const auto before = StoreFilesWritten();
    store.SaveProfile();
    EXPECT_EQ(StoreFilesWritten(), before + 1);
    store.SaveProfile();
    EXPECT_EQ(StoreFilesWritten(), before + 1);
    profile.DPIValue[0] = 500;
    store.SaveProfile();
    EXPECT_EQ(StoreFilesWritten(), before + 2);
}

TEST_F(ProfileStoreTest, ASaveKeepsWhatAHandEditedFileHolds) {
    // The file has a comment, an unknown [App] section, [keyfunc] and KEY1 in another case, and an
    // extra section. All of it must survive the save.
    const std::string original =
        "; my favourite set-up\r\n[App]\r\nRUN=1\r\n[keyfunc]\r\nKEY1=left\r\n[Mine]\r\nnote=keep\r\n";
    dir.Write("Profile_zh/Profile1.ini", original);
    store.LoadProfile();
    EXPECT_EQ(profile.KeyText[0], L"left");
    profile.KeyText[0] = L"right";
    store.SaveProfile();
    const std::string text = dir.Read("Profile_zh/Profile1.ini");
    // rfind at position 0 tests for a prefix: KEY1 keeps its spelling and takes the new value, and
    // the missing key1FuncType is inserted right after it.
    EXPECT_EQ(text.rfind("; my favourite set-up\r\n[App]\r\nRUN=1\r\n[keyfunc]\r\nKEY1=right\r\nkey1FuncType=0\r\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("[Mine]\r\nnote=keep\r\n"), std::string::npos);
    // No doubled LF or CR, so the rewrite added no blank lines and no doubled line endings.
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_EQ(text.find("\r\r"), std::string::npos);
}

struct LoadCase {
    const char* name;
    std::string line;  // one line of section [KeyFunc], [DPI] or [Light]
    // A pointer to an int member lets one test read whichever field a case names.
    int ProfileSettings::*field;
    int value;
};
// Makes gtest print the case name instead of the struct's raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }


class ProfileLoadCaseTest : public ProfileStoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ProfileLoadCaseTest, ReadsIntegersByTheirLeadingDigits) {
    dir.Write("Profile_zh/Profile1.ini", GetParam().line);
    store.LoadProfile();
    // For example "12x" reads as 12 and "abc" as 0, DPINum=99 is kept as read, and section and key
    // names match in any case.
    EXPECT_EQ(profile.*GetParam().field, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProfileLoadCaseTest,
    ::testing::Values(LoadCase{"DpiNumAbc", "[DPI]\nDPINum=abc\n", &ProfileSettings::DPINum, 0},
                      LoadCase{"ColorIndexMinusOne", "[Light]\nColorIndex=-1\n", &ProfileSettings::ColorIndex, -1},
                      LoadCase{"TrailingLetters", "[KeyFunc]\nkeyreply=12x\n", &ProfileSettings::keyreply, 12},
                      LoadCase{"KeyInOtherCase", "[light]\nrgbr=200\n", &ProfileSettings::RGBR, 200},
                      LoadCase{"NoRangeTest", "[DPI]\nDPINum=99\n", &ProfileSettings::DPINum, 99},
                      LoadCase{"ChoiceAfterReportRates", "[reportRate]\nreportRateChoice=1\n",
                               &ProfileSettings::reportRateChoice, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileStoreTest, ALongLabelLoadsAsItsFirst49Characters) {
    const std::string sixty = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
    dir.Write("Profile_zh/Profile1.ini", "[KeyFunc]\nkey3=" + sixty + "\n");
    store.LoadProfile();
    // Sixty characters go in and only the first 49 come back.
    EXPECT_EQ(profile.KeyText[2], Utf8ToWide(sixty.substr(0, 49)));
}

TEST_F(ProfileStoreTest, AnEmptyFolderLoadsZerosAndTheFirstChangeCreatesTheFile) {
    config.language = 1;
    profile = FullProfile();
    store.LoadProfile();
    ExpectSameProfile(profile, ProfileSettings());
    // With no file, loading zeroed the profile. One change then makes the save create the file
    // with the full key set: 76 lines.
    profile.DPIValue[0] = 800;
    store.SaveProfile();
    // [KeyFunc] with 49 + 1 keys, [reportRate] 4, [DPI] 6, [Light] 7, [lift] 4.
    EXPECT_EQ(Outline(dir.Read("Profile_en/Profile1.ini")).size(), 51u + 5 + 7 + 8 + 5);
}

TEST_F(ProfileStoreTest, AnUnknownLanguageNeitherReadsNorWrites) {
    dir.Write("Profile_zh/Profile1.ini", "[DPI]\nDPINum=3\n");
    // Language 2 has no folder: the load still clears the profile, and the save leaves Profile_en
    // empty.
    config.language = 2;
    profile = FullProfile();
    store.LoadProfile();
    ExpectSameProfile(profile, ProfileSettings());
    profile = FullProfile();
    store.SaveProfile();
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"Profile_en", "Profile_zh"}));
    EXPECT_EQ(dir.List("Profile_en"), std::vector<std::string>{});
}

TEST_F(ProfileStoreTest, NoFolderIsCreated) {
    // A folder without the language subfolders: the save must not create them.
    TempFolder bare;
    CReadWrite_ini elsewhere(bare.Wide(), config, words, profile, macros);
    profile = FullProfile();
    elsewhere.SaveProfile();
    EXPECT_EQ(bare.List(), std::vector<std::string>{});
}

TEST_F(ProfileStoreTest, RestoringKeyDefaultsResetsTheButtonsAndWritesNothing) {
    // Button k gets default label k+1, function type 0 and function index k.
    for (int k = 1; k <= 7; ++k) words.SetWord(LanguageSection::MouseDefault, k, L"Default " + std::to_wstring(k));
    for (bool withKeyResponse : {false, true}) {
        SCOPED_TRACE(withKeyResponse);
        profile = FullProfile();
        // Set to 3 so that the 8 written by a restore with key response can be told apart from it.
        profile.keyreply = 3;
        const auto writes = StoreFilesWritten();
        store.RestoreKeyDefaults(withKeyResponse);
        for (int k = 0; k < kButtonCount; ++k) {
            EXPECT_EQ(profile.KeyText[k], L"Default " + std::to_wstring(k + 1));
            EXPECT_EQ(profile.FuncType[k], 0);
            EXPECT_EQ(profile.FuncIndex[k], k);
        }
        // Macro names and DPI values are left as they were, and no file is written.
        EXPECT_EQ(profile.MacroNo[0], FullProfile().MacroNo[0]);
        EXPECT_EQ(profile.DPIValue[0], 400);
        EXPECT_EQ(profile.keyreply, withKeyResponse ? 8 : 3);
        EXPECT_EQ(StoreFilesWritten(), writes);
    }
}

}  // namespace
