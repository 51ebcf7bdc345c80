// A backup restores what the program itself stored: each case sets a profile through the pages as
// a user would (typed and dragged DPI values, every level count, every kind of button function,
// macros), exports it, imports the backup into another profile, and that profile's file is then
// the same as the first one, byte for byte (one writer wrote both).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "model/text_codec.h"
#include "pages/keys/key_function_model.h"
#include "pages/pointer/pointer_page.h"
#include "store/profile_transfer.h"
#include "support/key_page_words.h"
#include "support/pointer_boxes_view.h"
#include "support/sim_fixture.h"
#include "support/store_fixture.h"

namespace {

// The pages as a user meets them, on English profile 1.
struct Pages {
    // The pointer page gets a save callback that calls store.SaveProfile() and a second callback
    // that always returns 0. The key model shares the same profile and store, so edits from either
    // page end up in the one file that the export reads.
    Pages(ProfileSettings& profile, const AppConfig& config, const LanguageTables& words, const MacroLibrary& macros,
          DeviceLink& link, CReadWrite_ini& store)
        : pointer(view, profile, link, [&store] { store.SaveProfile(); }, [] { return int64_t{0}; }),
          keys(profile, config, words, macros, link, store) {
        // Each case runs only after these four steps, so typed values and drags reach a page that
        // is built, shown and has its slider geometry set.
        view.page = &pointer;
        pointer.Build();
        pointer.OnShown();
        pointer.SetSliderGeometry(SliderGeometry{312, 36, 12, 36});
    }
    // Replays one whole press, move and release on the slider, so the release handling runs as it
    // does after a real drag.
    void Drag(int fromX, int toX) {
        pointer.OnSliderPressed(fromX);
        pointer.OnSliderMoved(toX);
        pointer.OnSliderReleased();
    }
    // SetKeyFunction takes no button, so the current key has to be set first.
    void Assign(int key, KeyFunctionType type, int index) {
        keys.SetCurrentKey(key);
        keys.SetKeyFunction(type, index);
    }

    PointerBoxesView view;
    PointerPage pointer;
    KeyFunctionModel keys;
};

struct BackupCase {
    const char* what;
    std::function<void(Pages&)> use;
};

class ProfileBackupTest : public SimMouseTest, protected StoreRecords {
protected:
    // Both profile files start as the shipped English profile 1, with profile index 0 selected.
    // The second macro has a 50-character name for the longest-name case.
    void SetUp() override {
        const std::string shipped = ShippedProfile();
        // A missing or empty shipped file stops the test here, instead of letting every case
        // compare two empty copies.
        ASSERT_FALSE(shipped.empty());
        dir.Write("Profile_en/Profile1.ini", shipped);
        dir.Write("Profile_en/Profile2.ini", shipped);
        config.language = kEnglish;
        config.currprofile = 0;
        SetKeyPageWords(words, kEnglish);
        macros.entries = {MacroOf(L"Open the door", L"Abc0123456789xyzABCD", 4),
                          MacroOf(std::wstring(50, L'm'), L"Zyx9876543210abcWXYZ", 2)};
        store.LoadProfile();
        Connect(LinkState::Direct);
    }

    static std::string ShippedProfile() {
        // Binary mode keeps the line endings byte for byte, and a file that cannot be opened gives
        // an empty string.
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/Profile_en/Profile1.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ProfileBackupTest, WhatThePagesStoreComesBackFromItsBackup) {
    // Each case changes one thing: DPI boxes 0 to 4 get valid, empty, oversized or zero-padded
    // text, the slider is dragged, each level count is chosen, and every kind of button function
    // is assigned.
    const BackupCase cases[] = {
        {"a typed DPI of 1650", [](Pages& p) { p.view.SetValueBoxText(2, L"1650"); }},
        {"a typed DPI of one digit", [](Pages& p) { p.view.SetValueBoxText(0, L"7"); }},
        {"an emptied DPI box", [](Pages& p) { p.view.SetValueBoxText(1, L""); }},
        {"a typed DPI above the limit", [](Pages& p) { p.view.SetValueBoxText(4, L"30000"); }},
        {"a typed DPI with a leading zero", [](Pages& p) { p.view.SetValueBoxText(3, L"0850"); }},
        {"a DPI dragged to the left end", [](Pages& p) { p.Drag(200, 0); }},
        {"a DPI dragged to the middle", [](Pages& p) { p.Drag(7, 150); }},
        {"one level", [](Pages& p) { p.pointer.OnCountChosen(1); }},
        {"two levels", [](Pages& p) { p.pointer.OnCountChosen(2); }},
        {"three levels", [](Pages& p) { p.pointer.OnCountChosen(3); }},
        {"four levels", [](Pages& p) { p.pointer.OnCountChosen(4); }},
        {"five levels after the DPI reset", [](Pages& p) { p.pointer.OnResetDpiButton(); }},
        {"a mouse function", [](Pages& p) { p.Assign(0, KeyFunctionType::MouseFunction, 9); }},
        {"a media key", [](Pages& p) { p.Assign(1, KeyFunctionType::MediaKey, 7); }},
        {"a system key", [](Pages& p) { p.Assign(2, KeyFunctionType::SystemKey, 10); }},
        {"a DPI function", [](Pages& p) { p.Assign(3, KeyFunctionType::Sensitivity, 2); }},
        {"a disabled button", [](Pages& p) { p.Assign(4, KeyFunctionType::Disable, key_function::kDisableIndex); }},
        {"a key combination",
         [](Pages& p) {
             p.keys.SetCurrentKey(5);
             p.keys.AssignCombo(L"Ctrl+Shift+A");
         }},
        {"a fire key at its limits",
         [](Pages& p) {
             p.keys.SetCurrentKey(6);
             p.keys.AssignFireKey(4, 9999, 1000);
         }},
        {"a fire key with empty boxes",
         [](Pages& p) {
             p.keys.SetCurrentKey(0);
             p.keys.AssignFireKey(0, 0, 0);
         }},
        {"a macro",
         [](Pages& p) {
             p.keys.SetCurrentKey(3);
             p.keys.AssignMacro(0);
         }},
        {"a macro with the longest name",
         [](Pages& p) {
             p.keys.SetCurrentKey(4);
             p.keys.AssignMacro(1);
         }},
        {"a button back to its own function",
         [](Pages& p) {
             // The button is first moved off its own function, so that RestoreFactoryFunction has
             // a change to undo.
             p.Assign(2, KeyFunctionType::MediaKey, 0);
             p.keys.RestoreFactoryFunction();
         }},
    };
    const std::string shipped = ShippedProfile();
    for (const BackupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files and the loaded profile are reset on each pass, so every case starts from the
        // shipped state and not from the previous case's edits.
        dir.Write("Profile_en/Profile1.ini", shipped);
        dir.Write("Profile_en/Profile2.ini", shipped);
        store.LoadProfile();
        {
            Pages pages(profile, config, words, macros, link, store);
            c.use(pages);
        }
        const std::wstring backup = dir.Wide() + L"/backup.ini";
        // Export from index 0 (Profile1) must succeed, or the import would have nothing to read.
        // The import into index 1 (Profile2) uses EXPECT, so the comparison below still reports.
        const ProfileTransferOutcome out = ExportProfile(dir.Wide(), kEnglish, 0, backup);
        ASSERT_TRUE(out.done) << WideToUtf8(out.error);
        const ProfileTransferOutcome in = ImportProfile(dir.Wide(), kEnglish, 1, backup);
        EXPECT_TRUE(in.done) << WideToUtf8(in.error);
        // Any value that the backup drops or changes shows up here as a byte difference between
        // the two files.
        EXPECT_EQ(dir.Read("Profile_en/Profile2.ini"), dir.Read("Profile_en/Profile1.ini"));
    }
}

}  // namespace
