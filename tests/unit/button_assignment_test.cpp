// The button assignment report for every kind of function, read off the simulated mouse.
#include <string>
#include <vector>

#include "device/button_assignment.h"
#include "model/key_names.h"
#include "support/sim_fixture.h"

namespace {

// name also becomes the generated test's name through the lambda at the end of the instantiation.
struct AssignCase {
    const char* name;
    // key indexes the profile's per-button arrays; index picks an entry in the table of the given
    // function type.
    int key;
    KeyFunctionType type;
    int index;
    std::wstring keyText;  // the combination, for combo keys
    std::string bytes;     // the leading bytes of the one 65-byte report
};

class Assignments : public SimMouseTest, public ::testing::WithParamInterface<AssignCase> {};

// Each case must produce exactly one SET of 65 bytes: the given leading bytes, then zeros.
TEST_P(Assignments, SendOneLongReport) {
    const AssignCase& c = GetParam();
    Connect(LinkState::Direct);
    ProfileSettings profile;
    // Only combo rows read KeyText; every other row leaves it empty.
    profile.KeyText[c.key] = c.keyText;
    WriteKeyFunction(link, profile, MacroLibrary{}, c.key, c.type, c.index);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded(c.bytes, 65)});
}

using T = KeyFunctionType;
// The modifier byte of the combo rows adds Ctrl 01, Shift 02, Alt 04 and Win 08: Ctrl+Shift+A
// gives 03, Ctrl+Alt+ gives 05, all four give 0F. Unknown names and an empty tail leave a zero in
// their slot, and "ctrl" in lower case adds no modifier bit. B is 05 per the unknown-name row, so
// "Ctrl+A+B+C" ends with C (06) where B would stand.
INSTANTIATE_TEST_SUITE_P(
    ButtonAssignment, Assignments,
    ::testing::Values(
        // Buttons 1 and 2 swap places on the wire; the others keep their number.
        AssignCase{"LeftClickOnButton0", 0, T::MouseFunction, 0, L"", "52 52 00 00 01 01 00 00"},
        AssignCase{"Key1IsSentAsCode2", 1, T::MouseFunction, 1, L"", "52 52 02 00 01 02 00 00"},
        AssignCase{"Key2IsSentAsCode1", 2, T::MouseFunction, 2, L"", "52 52 01 00 01 04 00 00"},
        AssignCase{"Key6KeepsItsNumber", 6, T::MouseFunction, 5, L"", "52 52 06 00 01 80 00 00"},
        AssignCase{"WheelDown", 3, T::MouseFunction, 7, L"", "52 52 03 00 01 00 FE 00"},
        AssignCase{"TiltRight", 4, T::MouseFunction, 9, L"", "52 52 04 00 01 00 00 02"},
        AssignCase{"MediaVolumeUp", 0, T::MediaKey, 0, L"", "52 52 00 00 03 E9 00"},
        AssignCase{"MediaConsumerControl", 5, T::MediaKey, 3, L"", "52 52 05 00 03 83 01"},
        AssignCase{"MediaStop", 2, T::MediaKey, 7, L"", "52 52 01 00 03 B7 00"},
        AssignCase{"SystemCalculator", 0, T::SystemKey, 2, L"", "52 52 00 00 08 0C 92 01"},
        AssignCase{"SystemF5", 0, T::SystemKey, 6, L"", "52 52 00 00 08 07 00 3E"},
        AssignCase{"SystemCtrlV", 0, T::SystemKey, 10, L"", "52 52 00 00 08 07 01 19"},
        AssignCase{"SensitivityFirst", 3, T::Sensitivity, 0, L"", "52 52 03 00 05 01"},
        AssignCase{"SensitivityThird", 3, T::Sensitivity, 2, L"", "52 52 03 00 05 03"},
        AssignCase{"ComboCtrlShiftA", 0, T::ComboKey, 0, L"Ctrl+Shift+A", "52 52 00 00 02 03 04 00"},
        AssignCase{"ComboAltF4", 0, T::ComboKey, 0, L"Alt+F4", "52 52 00 00 02 04 3D 00"},
        AssignCase{"ComboThirdKeyOverwritesSecond", 0, T::ComboKey, 0, L"Ctrl+A+B+C", "52 52 00 00 02 01 04 06"},
        AssignCase{"ComboAllModifiersTwoKeys", 0, T::ComboKey, 0, L"Ctrl+Win+Alt+Shift+F1+F2",
                   "52 52 00 00 02 0F 3A 3B"},
        AssignCase{"ComboEnterIsTheKeypadTwin", 0, T::ComboKey, 0, L"Enter", "52 52 00 00 02 00 58 00"},
        AssignCase{"ComboDelIsTheKeypadTwin", 0, T::ComboKey, 0, L"Shift+Del", "52 52 00 00 02 02 63 00"},
        AssignCase{"ComboTrailingPlusKept", 0, T::ComboKey, 0, L"Ctrl+Alt+", "52 52 00 00 02 05 00 00"},
        AssignCase{"ComboUnknownNameKeepsItsSlot", 0, T::ComboKey, 0, L"Ctrl+Foo+B", "52 52 00 00 02 01 00 05"},
        AssignCase{"ComboModifiersAreCaseSensitive", 0, T::ComboKey, 0, L"ctrl+A", "52 52 00 00 02 00 00 04"},
        AssignCase{"ComboEmptyText", 0, T::ComboKey, 0, L"", "52 52 00 00 02 00 00 00"},
        // The keypad plus carries a "+" in its name: it survives the split, first, second or alone.
        AssignCase{"ComboKeypadPlusAfterAModifier", 0, T::ComboKey, 0, L"Ctrl+Num+", "52 52 00 00 02 01 57 00"},
        AssignCase{"ComboKeypadPlusFirst", 0, T::ComboKey, 0, L"Num++A", "52 52 00 00 02 00 57 04"},
        AssignCase{"ComboKeypadPlusSecond", 0, T::ComboKey, 0, L"Alt+A+Num+", "52 52 00 00 02 04 04 57"},
        AssignCase{"ComboKeypadPlusAlone", 0, T::ComboKey, 0, L"Num+", "52 52 00 00 02 00 57 00"},
        AssignCase{"ComboKeypadPlusTwice", 0, T::ComboKey, 0, L"Num++Num+", "52 52 00 00 02 00 57 57"},
        AssignCase{"Disable", 1, T::Disable, 8, L"", "52 52 02 00 09"}),
    [](const ::testing::TestParamInfo<AssignCase>& info) { return std::string(info.param.name); });

// Fixture for the cases that are not driven by the table above.
class ButtonAssignmentTest : public SimMouseTest {};

// Whatever the combination panel can store reads back as the keys it was made of.
TEST(ComboText, EveryKeyNameSurvivesAsFirstAndSecondKey) {
    // Walks every entry, including names that themselves contain "+", so the split must keep them
    // whole in either slot.
    for (const KeyNameEntry& key : KeyNameTable) {
        const std::wstring name = key.name;
        // For a name listed twice, the entry's own usage would be wrong for one of the twins, so
        // the expected code comes from what the lookup picks.
        const uint8_t usage = KeyNameTable[LookupKeyByName(name)].usage;  // the later twin for "Enter", "Del"
        const ComboBytes first = ParseComboText(L"Ctrl+" + name);
        // "Alt+Q+" puts the name in the second slot, after Alt (modifier 04) and Q in the first
        // slot (usage 14).
        const ComboBytes second = ParseComboText(L"Alt+Q+" + name);
        EXPECT_EQ(first.modifiers, 0x01);
        EXPECT_EQ(first.firstKey, usage) << "first key " << std::string(name.begin(), name.end());
        EXPECT_EQ(first.secondKey, 0);
        EXPECT_EQ(second.modifiers, 0x04);
        EXPECT_EQ(second.firstKey, 0x14);
        EXPECT_EQ(second.secondKey, usage) << "second key " << std::string(name.begin(), name.end());
    }
}

TEST_F(ButtonAssignmentTest, FireKeySendsTargetTimeAndCountLowByteFirst) {
    Connect(LinkState::ReceiverOnline);
    ProfileSettings profile;
    // Times and counts go low byte first: 100 becomes 64 00 and 3 becomes 03 00; for button 1,
    // 1000 (0x03E8) becomes E8 03 and 9999 (0x270F) becomes 0F 27.
    profile.Firetime[4] = 100;
    profile.Firecycle[4] = 3;
    WriteKeyFunction(link, profile, MacroLibrary{}, 4, KeyFunctionType::FireKey, 2);
    profile.Firetime[1] = 1000;
    profile.Firecycle[1] = 9999;
    WriteKeyFunction(link, profile, MacroLibrary{}, 1, KeyFunctionType::FireKey, 4);
    // Button 1 shows as 02 in the second report, the same swap of buttons 1 and 2 as in the
    // mouse-function rows.
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("52 52 04 00 07 01 04 64 00 03 00 00", 65),
                                               "SET " + Padded("52 52 02 00 07 01 10 E8 03 0F 27 00", 65)}));
}

TEST_F(ButtonAssignmentTest, FactoryDefaultIsClassZeroWithNothingAfterIt) {
    Connect(LinkState::Direct);
    // Button 2 goes out as 01, and the report carries nothing after the button byte.
    WriteKeyDefault(link, 2);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 52 01", 65)});
}

TEST_F(ButtonAssignmentTest, MacroAssignmentSendsOnlyTheUploadChunks) {
    Connect(LinkState::Direct);
    MacroLibrary macros;
    MacroEntry macro;
    macro.strno = L"abcdefghij0123456789";
    macro.events = {{L"A", L"4", L"1", 0, 0}, {L"A", L"4", L"2", 0, 0}};
    // The expected chunk shows 02 at its fifth byte, matching macrokeynum.
    macro.macrokeynum = 2;
    macros.entries.push_back(macro);
    ProfileSettings profile;
    // The button names its macro by strno, and the assignment looks that string up in the library
    // passed in.
    profile.MacroNo[1] = macro.strno;
    WriteKeyFunction(link, profile, macros, 1, KeyFunctionType::MacroKey, 0);
    // The log holds one 0x52 0x55 chunk and no 0x52 0x52 assignment report after it.
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded("52 55 02 00 00 00 0E 01 01 20 00 00 02 00 81 04 00 00 01 04 00", 65)});

    // A button whose macro is gone sends nothing at all, not even an assignment.
    sim.ClearReports();
    // No entry in the library has this strno.
    profile.MacroNo[1] = L"nosuchmacro000000000";
    WriteKeyFunction(link, profile, macros, 1, KeyFunctionType::MacroKey, 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ButtonAssignmentTest, NothingIsSentForAKeyOrIndexOutsideItsTable) {
    Connect(LinkState::Direct);
    const ProfileSettings profile;
    const MacroLibrary macros;
    // The rows above accept keys 0 to 6, mouse functions to 9, system keys to 10, sensitivity to 2
    // and fire keys to 4; every call here is one step past such a bound, or below zero.
    WriteKeyFunction(link, profile, macros, -1, KeyFunctionType::Disable, 8);
    WriteKeyFunction(link, profile, macros, 7, KeyFunctionType::Disable, 8);
    WriteKeyFunction(link, profile, macros, 0, KeyFunctionType::MouseFunction, 10);
    WriteKeyFunction(link, profile, macros, 0, KeyFunctionType::MediaKey, -1);
    WriteKeyFunction(link, profile, macros, 0, KeyFunctionType::SystemKey, 11);
    WriteKeyFunction(link, profile, macros, 0, KeyFunctionType::Sensitivity, 3);
    WriteKeyFunction(link, profile, macros, 0, KeyFunctionType::FireKey, 5);
    WriteKeyFunction(link, profile, macros, 0, static_cast<KeyFunctionType>(5), 0);
    WriteKeyDefault(link, -1);
    EXPECT_TRUE(Log().empty());
}

}  // namespace
