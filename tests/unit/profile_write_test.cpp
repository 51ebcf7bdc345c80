// Writing a profile to the mouse: what differs from what the mouse holds, in the fixed order, each
// as the report its page sends; nothing when the mouse holds it all or cannot be reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/command_set.h"
#include "device/profile_write.h"
#include "support/sim_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr ProfileWriteStep Dpi{ProfilePart::DpiTable, -1};
constexpr ProfileWriteStep Rate{ProfilePart::ReportRate, -1};
constexpr ProfileWriteStep Response{ProfilePart::KeyResponse, -1};
constexpr ProfileWriteStep Lift{ProfilePart::LiftAndSensors, -1};
constexpr ProfileWriteStep ButtonStep(int key) { return {ProfilePart::Button, key}; }

const wchar_t kMacroId[] = L"M0000000000000000001";

// The shipped first profile, with a combination on button 2 and a two-step macro on button 5.
ProfileSettings SampleProfile() {
    ProfileSettings p;
    const int dpi[5] = {400, 800, 1600, 3200, 4800};
    std::copy(dpi, dpi + 5, p.DPIValue);
    p.DPINum = 5;
    p.reportRateChoice = 2;
    p.keyreply = 8;
    for (int k = 0; k < kButtonCount; ++k) {
        p.FuncType[k] = 0;
        p.FuncIndex[k] = k;
        p.Firetime[k] = 1;
        p.Firecycle[k] = 9999;
    }
    p.FuncType[1] = static_cast<int>(KeyFunctionType::ComboKey);
    p.FuncIndex[1] = 0;
    p.KeyText[1] = L"Ctrl+Shift+A";
    p.FuncType[4] = static_cast<int>(KeyFunctionType::MacroKey);
    p.FuncIndex[4] = -1;
    p.MacroNo[4] = kMacroId;
    p.liftvalue = 0;
    p.sensor1 = p.sensor2 = p.sensor3 = 1;
    p.LightMode = 4;  // never written
    return p;
}

MacroLibrary SampleMacros() {
    MacroEntry m;
    m.strno = kMacroId;
    m.events = {{L"A", L"4", L"1", 0, 0}, {L"A", L"4", L"2", 0, 0}};
    m.macrokeynum = 2;
    MacroLibrary library;
    library.entries.push_back(m);
    return library;
}

class ProfileWriteTest : public SimMouseTest {
protected:
    ProfileSettings profile = SampleProfile();
    MacroLibrary macros = SampleMacros();
};

TEST_F(ProfileWriteTest, AnEmptyRecordGetsEverySettingInOrderAsItsPageSendsIt) {
    Connect(LinkState::Direct);
    sim.SetStage(0x13);  // the mouse runs at level 4, rate 1
    const ProfileWriteResult result = WriteProfileToMouse(link, profile, macros);
    const Lines expected = {
        "SET " + Padded("51 07", 21),  // the level the mouse uses, so the table keeps it
        "GET " + Padded("51 07", 21),
        "SET " + Padded("51 40 03 03 03 90 01 20 03 40 06 80 0C C0 12 05", 21),
        "SET " + Padded("51 41 02", 21),
        "SET " + Padded("51 43 08", 21),
        "SET " + Padded("52 52 00 00 01 01", 65),
        "SET " + Padded("52 52 02 00 02 03 04", 65),  // Ctrl+Shift+A on button 2
        "SET " + Padded("52 52 01 00 01 04", 65),
        "SET " + Padded("52 52 03 00 01 08", 65),
        "SET " + Padded("52 55 04 00 00 00 0E 01 01 20 00 00 02 00 81 04 00 00 01 04", 65),  // the macro
        "SET " + Padded("52 52 05 00 01 80", 65),
        "SET " + Padded("52 52 06 00 01 00 02", 65),
        "SET " + Padded("51 42 01 01 01 01", 21),
    };
    EXPECT_EQ(Log(), expected);
    EXPECT_TRUE(result.Done());
    EXPECT_EQ(result.transfers, expected.size());
    EXPECT_EQ(result.sent, (std::vector<ProfileWriteStep>{Dpi, Rate, Response, ButtonStep(0), ButtonStep(1),
                                                          ButtonStep(2), ButtonStep(3), ButtonStep(4), ButtonStep(5),
                                                          ButtonStep(6), Lift}));
}

TEST_F(ProfileWriteTest, AgainSendsNothingAndOneChangedDpiValueSendsOneTable) {
    Connect(LinkState::ReceiverOnline);
    WriteProfileToMouse(link, profile, macros);
    sim.ClearReports();
    const ProfileWriteResult again = WriteProfileToMouse(link, profile, macros);
    EXPECT_TRUE(again.Done());
    EXPECT_TRUE(again.sent.empty());
    EXPECT_TRUE(sim.Reports().empty());

    profile.DPIValue[2] = 2000;
    const ProfileWriteResult one = WriteProfileToMouse(link, profile, macros);
    EXPECT_EQ(Log(), Lines{"SET " + Padded("51 40 00 00 00 90 01 20 03 D0 07 80 0C C0 12 05", 21)});
    EXPECT_EQ(one.transfers, 1u);
}

TEST_F(ProfileWriteTest, TheTableKeepsTheMousesLevelWithinTheProfilesCount) {
    Connect(LinkState::Direct);
    WriteProfileToMouse(link, profile, macros);
    link.Record().NoteMouseReports(4, 2);  // the user pressed the DPI button up to level 5
    profile.DPINum = 3;
    sim.ClearReports();
    WriteProfileToMouse(link, profile, macros);
    EXPECT_EQ(Log(), Lines{"SET " + Padded("51 40 02 02 02 90 01 20 03 40 06 80 0C C0 12 03", 21)});
    EXPECT_EQ(link.Record().MouseLevel(), 2);

    // The mouse moved to another level it has: the values are the same, so nothing is sent.
    link.Record().NoteMouseReports(1, 2);
    sim.ClearReports();
    WriteProfileToMouse(link, profile, macros);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ProfileWriteTest, OnlyWhatDiffersIsPlannedInTheFixedOrder) {
    struct Case {
        const char* what;
        void (*change)(ProfileSettings&, MacroLibrary&);
        std::vector<ProfileWriteStep> steps;
    };
    const Case cases[] = {
        {"nothing", [](ProfileSettings&, MacroLibrary&) {}, {}},
        {"lift and rate", [](ProfileSettings& p, MacroLibrary&) { p.liftvalue = 1; p.reportRateChoice = 0; },
         {Rate, Lift}},
        {"a sensor and the key response", [](ProfileSettings& p, MacroLibrary&) { p.sensor2 = 0; p.keyreply = 3; },
         {Response, Lift}},
        {"buttons 7 and 1", [](ProfileSettings& p, MacroLibrary&) { p.FuncIndex[6] = 7; p.FuncType[0] = 8; },
         {ButtonStep(0), ButtonStep(6)}},
        {"the macro's steps", [](ProfileSettings&, MacroLibrary& m) { m.entries[0].events[0].keycode = L"5"; },
         {ButtonStep(4)}},
        {"the level count", [](ProfileSettings& p, MacroLibrary&) { p.DPINum = 2; }, {Dpi}},
        {"the light only", [](ProfileSettings& p, MacroLibrary&) { p.LightMode = 1; p.RGBR = 3; }, {}},
        {"a button's label only", [](ProfileSettings& p, MacroLibrary&) { p.KeyText[3] = L"Other"; }, {}},
    };
    Connect(LinkState::Direct);
    WriteProfileToMouse(link, profile, macros);
    for (const Case& c : cases) {
        ProfileSettings p = profile;
        MacroLibrary m = macros;
        c.change(p, m);
        const ProfileWritePlan plan = PlanProfileWrite(p, m, link.Record());
        EXPECT_EQ(plan.steps, c.steps) << c.what;
        EXPECT_TRUE(plan.skipped.empty()) << c.what;
    }
}

TEST_F(ProfileWriteTest, AMacroTheLibraryLacksIsSkippedAndTheRestIsWritten) {
    Connect(LinkState::Direct);
    macros.entries.clear();
    const ProfileWriteResult result = WriteProfileToMouse(link, profile, macros);
    EXPECT_EQ(result.skipped, std::vector<ProfileWriteStep>{ButtonStep(4)});
    EXPECT_TRUE(result.Done());
    for (const auto& line : Log()) EXPECT_NE(line.substr(0, 9), "SET 52 55") << line;
    EXPECT_EQ(Log().size(), 12u);  // read (2), table, rate, response, six buttons, lift
}

TEST_F(ProfileWriteTest, AMouseThatCannotBeReachedGetsNothingAndAFailedSendIsReported) {
    Connect(LinkState::ReceiverOffline);
    const ProfileWriteResult offline = WriteProfileToMouse(link, profile, macros);
    EXPECT_FALSE(offline.reachable);
    EXPECT_FALSE(offline.Done());
    EXPECT_TRUE(sim.Reports().empty());

    Connect(LinkState::Direct);
    sim.PlugMouse(false);  // gone; the program has not heard of it yet
    const ProfileWriteResult lost = WriteProfileToMouse(link, profile, macros);
    EXPECT_TRUE(lost.reachable);
    EXPECT_FALSE(lost.Done());
    EXPECT_EQ(lost.unsent.size(), 11u);
}

TEST_F(ProfileWriteTest, ReportsACollectionTooShortForTheButtonReportsAsUnsent) {
    // A collection declaring only 21-byte feature reports: a button's 65-byte report does not fit,
    // is not cut to fit but refused, and the write says which settings the mouse did not get.
    sim.SetDeclaredLengths({report::kStatusLength, report::kShortLength});
    Connect(LinkState::Direct);
    const ProfileWriteResult result = WriteProfileToMouse(link, profile, macros);
    std::vector<ProfileWriteStep> buttons;
    for (const ProfileWriteStep& step : PlanProfileWrite(profile, macros, MouseRecord{}).steps)
        if (step.part == ProfilePart::Button) buttons.push_back(step);
    EXPECT_FALSE(result.Done());
    EXPECT_EQ(result.unsent, buttons);
    for (const auto& line : Log()) EXPECT_EQ(line.substr(4, 2), "51") << line;  // no button report went out
}

}  // namespace
