// Assigning button functions end to end: profile fields, the label shown, the report the
// simulated mouse receives and the profile file written by the store.
#include <string>
#include <utility>
#include <vector>

#include "pages/keys/key_function_model.h"
#include "store/profile_store.h"
#include "support/sim_fixture.h"
#include "support/store_fixture.h"

namespace {

// The English words the assignments use; MediaDlg word 7 is missing on purpose.
const char* const kEnglishWords =
    "[KeyDlg]\r\n"
    "IDS_Key_word1=Left\r\nIDS_Key_word2=Right\r\nIDS_Key_word3=Middle\r\nIDS_Key_word4=Forward\r\n"
    "IDS_Key_word5=Back\r\nIDS_Key_word6=DPI+\r\nIDS_Key_word7=DPI-\r\n"
    "[MediaDlg]\r\n"
    "IDS_Media_word1=Volume up\r\nIDS_Media_word5=Play/Pause\r\n"
    "[MouseKeyDlg]\r\n"
    "IDS_MF_word1=Left click\r\n"
    "[SystemKeyDlg]\r\n"
    "IDS_Syskey_word8=Switch window\r\n"
    "[FireKeyDlg]\r\n"
    "IDS_Firekey_word3=Middle\r\n"
    "[MouseDefault]\r\n"
    "IDS_MD_word3=Middle click\r\n";

// dir, config, store, words, profile, macros, link, sim, Log and Padded are not declared here;
// they come from the two base fixtures.
class KeyFunctionModelTest : public SimMouseTest, protected StoreRecords {
protected:
    void SetUp() override {
        // The English word file has gaps on purpose. The Chinese file below holds only the first
        // button name.
        dir.Write("lang/Lang_en.ini", kEnglishWords);
        dir.Write("lang/Lang_zh.ini", "[KeyDlg]\r\nIDS_Key_word1=\xE5\xB7\xA6\xE9\x94\xAE\r\n");  // 左键
        // Empty profile folders for both languages give the store somewhere to write.
        dir.MakeFolder("Profile_en");
        dir.MakeFolder("Profile_zh");
        config.language = kLanguageEnglish;
        config.currprofile = 1;
        store.LoadLanguage();
        // Records every (button, label) pair the model shows, so tests can check the exact text
        // and the order of updates.
        model.SetLabelView([this](int key, const std::wstring& label) { shown.emplace_back(key, label); });
        // Connects directly before each test, so assignments reach the simulated mouse and show up
        // in Log.
        Connect(LinkState::Direct);
    }

    // What the store wrote for the current language and profile.
    ProfileSettings Saved() const { return LoadProfileSettings(dir.Wide(), config.language, config.currprofile); }
    // currprofile 1 is saved as Profile2.ini, so either file existing means the store wrote
    // something.
    bool SavedAnything() const { return dir.Exists("Profile_en/Profile2.ini") || dir.Exists("Profile_zh/Profile2.ini"); }

    KeyFunctionModel model{profile, config, words, macros, link, store};
    std::vector<std::pair<int, std::wstring>> shown;
};

TEST_F(KeyFunctionModelTest, MediaFunctionOnTheSecondButtonIsStoredShownSentAndSaved) {
    model.SetCurrentKey(1);
    // Media index 4 gives FuncType 1 and the text of IDS_Media_word5. The label is the button
    // name, three spaces, then the function name. One SET report, padded to 65 bytes, is sent.
    model.SetKeyFunction(KeyFunctionType::MediaKey, 4);

    EXPECT_EQ(profile.FuncType[1], 1);
    EXPECT_EQ(profile.FuncIndex[1], 4);
    EXPECT_EQ(profile.KeyText[1], L"Play/Pause");
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::wstring>>{{1, L"Right   Play/Pause"}}));
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 52 02 00 03 CD 00", 65)});
    const ProfileSettings saved = Saved();
    EXPECT_EQ(saved.FuncType[1], 1);
    EXPECT_EQ(saved.FuncIndex[1], 4);
    EXPECT_EQ(saved.KeyText[1], L"Play/Pause");
}

TEST_F(KeyFunctionModelTest, DisablingTheFirstButtonInEnglish) {
    model.SetCurrentKey(0);
    // The "Disable" text is not in the word file, so it is built in.
    model.SetKeyFunction(KeyFunctionType::Disable, key_function::kDisableIndex);
    EXPECT_EQ(profile.FuncType[0], 8);
    EXPECT_EQ(profile.FuncIndex[0], 8);
    EXPECT_EQ(profile.KeyText[0], L"Disable");
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 52 00 00 09", 65)});
    EXPECT_EQ(Saved().KeyText[0], L"Disable");
}

TEST_F(KeyFunctionModelTest, DisablingInChineseUsesTheChineseLabel) {
    // The language changes and the words are reloaded before assigning. The button name comes from
    // Lang_zh.ini, while the Disable text is built in.
    config.language = kLanguageChinese;
    store.LoadLanguage();
    model.SetCurrentKey(0);
    model.SetKeyFunction(KeyFunctionType::Disable, key_function::kDisableIndex);
    EXPECT_EQ(profile.KeyText[0], L"\u7981\u7528");
    EXPECT_EQ(shown.back().second, L"\u5DE6\u952E   \u7981\u7528");
    EXPECT_EQ(Saved().KeyText[0], L"\u7981\u7528");
}

TEST_F(KeyFunctionModelTest, AMissingWordStillAssignsWithAnEmptyName) {
    model.SetCurrentKey(3);
    // Media index 6 would use the missing IDS_Media_word7. The function is still assigned and
    // sent, with empty text, so the label ends in three spaces.
    model.SetKeyFunction(KeyFunctionType::MediaKey, 6);
    EXPECT_EQ(profile.FuncType[3], 1);
    EXPECT_EQ(profile.FuncIndex[3], 6);
    EXPECT_EQ(profile.KeyText[3], L"");
    EXPECT_EQ(shown.back().second, L"Forward   ");
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 52 03 00 03 B5 00", 65)});
    EXPECT_EQ(Saved().FuncIndex[3], 6);
}

TEST_F(KeyFunctionModelTest, NothingHappensBeforeAButtonIsPicked) {
    EXPECT_EQ(model.CurrentKey(), KeyFunctionModel::kNoKey);
    // Index 7 is rejected, so no button is picked. The three calls below send, show and save
    // nothing.
    model.SetCurrentKey(7);  // not a button
    EXPECT_EQ(model.CurrentKey(), KeyFunctionModel::kNoKey);
    model.SetKeyFunction(KeyFunctionType::MediaKey, 0);
    model.AssignCombo(L"Ctrl+A");
    model.RestoreFactoryFunction();
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(SavedAnything());
}

TEST_F(KeyFunctionModelTest, AnIndexOutsideItsTableAssignsNothing) {
    model.SetCurrentKey(2);
    // SystemKey 11 is outside its table, and SetKeyFunction refuses macros outright.
    model.SetKeyFunction(KeyFunctionType::SystemKey, 11);
    model.SetKeyFunction(KeyFunctionType::MacroKey, 0);  // macros come from the macro list only
    EXPECT_EQ(profile.FuncType[2], 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(SavedAnything());
}

TEST_F(KeyFunctionModelTest, TheLabelKeepsAtMostFortyNineCharacters) {
    model.SetCurrentKey(4);
    // This label is longer than 49 characters and is cut to 49. KeyLabel returns the same cut
    // string.
    model.AssignCombo(L"Ctrl+Win+Alt+Shift+Backspace+CapsLock+Num7+Num8+Num9");
    EXPECT_EQ(shown.back().second, std::wstring(L"Back   Ctrl+Win+Alt+Shift+Backspace+CapsLock+Num7+Num8+Num9").substr(0, 49));
    EXPECT_EQ(KeyLabel(profile, words, 4), shown.back().second);
}

TEST_F(KeyFunctionModelTest, ACombinationIsStoredAsItsTextAndSent) {
    model.SetCurrentKey(5);
    // A combination is stored as FuncType 6 with index 0, and its text is saved as given.
    model.AssignCombo(L"Ctrl+Shift+A");
    EXPECT_EQ(profile.FuncType[5], 6);
    EXPECT_EQ(profile.FuncIndex[5], 0);
    EXPECT_EQ(Saved().KeyText[5], L"Ctrl+Shift+A");
    // The empty combination adds no report, so Log still holds only the first one.
    model.AssignCombo(L"");  // an empty combination assigns nothing
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 52 05 00 02 03 04 00", 65)});
}

TEST_F(KeyFunctionModelTest, AFireKeyStoresItsCountAndTimeWithTimeAtLeastOne) {
    model.SetCurrentKey(6);
    // Index 2 takes IDS_Firekey_word3 as its text. The count of 9999 is kept, and a time of 0 is
    // raised to 1.
    model.AssignFireKey(2, 9999, 0);
    EXPECT_EQ(profile.FuncType[6], 7);
    EXPECT_EQ(profile.FuncIndex[6], 2);
    EXPECT_EQ(profile.KeyText[6], L"Middle");
    const ProfileSettings saved = Saved();
    EXPECT_EQ(saved.Firecycle[6], 9999);
    EXPECT_EQ(saved.Firetime[6], 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 52 06 00 07 01 04 01 00 0F 27 00", 65)});
}

TEST_F(KeyFunctionModelTest, AMacroIsUploadedInsteadOfAssigned) {
    MacroEntry macro;
    macro.name = L"Combo attack";
    macro.strno = L"k3J9aQ0zX8mW2nB7vC4d";
    // macrokeynum matches the three events.
    macro.events = {{L"A", L"4", L"1", 0, 0}, {L"Time", L"300", L"9", 0, 0}, {L"A", L"4", L"2", 0, 0}};
    macro.macrokeynum = 3;
    macros.entries.push_back(macro);
    model.SetCurrentKey(2);
    // A macro is stored as FuncType 2 with FuncIndex -1 and labelled with the macro's name. What
    // is sent is one macro upload, not a function assignment.
    model.AssignMacro(0);
    EXPECT_EQ(profile.FuncType[2], 2);
    EXPECT_EQ(profile.FuncIndex[2], -1);
    EXPECT_EQ(shown.back().second, L"Middle   Combo attack");
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 55 01 00 00 00 12 01 01 20 00 00 03 "
                                                              "00 81 04 00 00 0F 2C 01 00 01 04 00", 65)});
    const ProfileSettings saved = Saved();
    EXPECT_EQ(saved.MacroNo[2], macro.strno);
    EXPECT_EQ(saved.KeyText[2], L"Combo attack");
    // There is no macro at index 1, so nothing more is sent.
    model.AssignMacro(1);  // no such macro
    EXPECT_EQ(Log().size(), 1u);
}

// A macro from a hand-edited file with more events than one upload carries: nothing is sent, and
// the button keeps the function it had.
TEST_F(KeyFunctionModelTest, AMacroTooLongForOneUploadLeavesTheButtonAsItWas) {
    MacroEntry macro;
    macro.name = L"Too long";
    macro.strno = L"k3J9aQ0zX8mW2nB7vC4d";
    for (int i = 0; i < 128; ++i) {
        macro.events.push_back({L"A", L"4", L"1", 0, 0});
        macro.events.push_back({L"A", L"4", L"2", 0, 0});
    }
    macro.macrokeynum = 256;
    macros.entries.push_back(macro);
    model.SetCurrentKey(2);
    // Gives the button a media function first, so there is an earlier state to compare against.
    model.SetKeyFunction(KeyFunctionType::MediaKey, 0);
    const ProfileSettings before = Saved();
    // Clears the media report, so the check below sees only what AssignMacro sent.
    sim.ClearReports();
    model.AssignMacro(0);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(profile.FuncType[2], before.FuncType[2]);
    EXPECT_EQ(profile.MacroNo[2], before.MacroNo[2]);
    EXPECT_EQ(profile.KeyText[2], before.KeyText[2]);
    EXPECT_EQ(Saved().FuncType[2], before.FuncType[2]);
}

TEST_F(KeyFunctionModelTest, RestoringTheFactoryFunctionOfTheThirdButton) {
    model.SetCurrentKey(2);
    model.SetKeyFunction(KeyFunctionType::MediaKey, 0);
    sim.ClearReports();
    // The third button goes back to FuncType 0 and index 2, takes its text from IDS_MD_word3, and
    // sends the short "52 52 01" report.
    model.RestoreFactoryFunction();
    EXPECT_EQ(profile.FuncType[2], 0);
    EXPECT_EQ(profile.FuncIndex[2], 2);
    EXPECT_EQ(profile.KeyText[2], L"Middle click");
    EXPECT_EQ(shown.back(), std::make_pair(2, std::wstring(L"Middle   Middle click")));
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 52 01", 65)});
    EXPECT_EQ(Saved().KeyText[2], L"Middle click");
}

}  // namespace
