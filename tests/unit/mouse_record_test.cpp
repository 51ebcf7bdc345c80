// What the mouse holds: every setting that went through is noted, a failed send makes it unknown,
// a new connection, the mouse going away and a factory reset empty the record, and a button's
// assignment compares by what its reports carry.
#include <gtest/gtest.h>

#include <functional>

#include "device/button_assignment.h"
#include "device/command_set.h"
#include "model/mouse_record.h"
#include "support/sim_fixture.h"

namespace {

// Five DPI values; the tests send them with level 2, so the value in use is kDpi[2] = 1600, and
// with level 0 it is 400.
const int kDpi[5] = {400, 800, 1600, 3200, 4800};

// Builds a library with one macro whose step count, macrokeynum, is set from its events; the fixed
// display name lets a test rename it to show that the name plays no part in comparisons.
MacroLibrary OneMacro(const std::wstring& strno, std::vector<MacroEvent> events) {
    MacroEntry m;
    m.strno = strno;
    m.name = L"Shown name";
    m.events = std::move(events);
    m.macrokeynum = static_cast<int>(m.events.size());
    MacroLibrary library;
    library.entries.push_back(m);
    return library;
}

class MouseRecordTest : public SimMouseTest {
protected:
    // Every setting sent once, as the pages send them.
    void SendEverything() {
        // Level 2 with four levels in use; the record still holds all five values along with the
        // level and the count.
        WriteDpiTable(link, 2, kDpi, 4);
        WriteReportRate(link, 1);
        WriteKeyResponse(link, 6);
        // Fire time and cycle go into the profile before the write because WriteKeyFunction takes
        // button 3's settings from there; the held firetime of 100 comes from this line.
        profile.Firetime[3] = 100;
        profile.Firecycle[3] = 3;
        WriteKeyFunction(link, profile, macros, 3, KeyFunctionType::FireKey, 2);
        WriteLiftAndSensors(link, 1, 1, 0, 1);
    }
    ProfileSettings profile;
    MacroLibrary macros;
};

TEST_F(MouseRecordTest, NotesEverySettingThatWentThroughAndTheLevelItSets) {
    Connect(LinkState::Direct);
    // A fresh connection starts with an empty record, so everything checked below comes from
    // SendEverything.
    EXPECT_TRUE(link.Record().Empty());
    SendEverything();
    const MouseRecord& r = link.Record();
    ASSERT_TRUE(r.DpiTable());
    EXPECT_EQ(*r.DpiTable(), (HeldDpiTable{2, {400, 800, 1600, 3200, 4800}, 4}));
    EXPECT_EQ(r.MouseLevel(), 2);  // the table sets the level the mouse uses
    // The value in use is read from the held table at the mouse's level: index 2 of {400, 800,
    // 1600, 3200, 4800} is 1600.
    EXPECT_EQ(r.DpiInUse(), 1600);
    EXPECT_EQ(r.ReportRate(), 1);
    EXPECT_EQ(r.KeyResponse(), 6);
    ASSERT_TRUE(r.Button(3));
    EXPECT_EQ(r.Button(3)->type, static_cast<int>(KeyFunctionType::FireKey));
    EXPECT_EQ(r.Button(3)->index, 2);
    EXPECT_EQ(r.Button(3)->firetime, 100);
    // Button 0 was never sent, so it has no held assignment.
    EXPECT_FALSE(r.Button(0));
    ASSERT_TRUE(r.LiftAndSensors());
    EXPECT_EQ(*r.LiftAndSensors(), (HeldLiftAndSensors{1, 1, 0, 1}));
}

TEST_F(MouseRecordTest, TheMouseReportsItsLevelAndRateButNotTheDpiItWasNeverGiven) {
    Connect(LinkState::Direct);
    sim.SetStage(0x23);  // rate 2, level 3
    ReadDpiStageAndRate(link);
    EXPECT_EQ(link.Record().MouseLevel(), 3);
    EXPECT_EQ(link.Record().ReportRate(), 2);
    EXPECT_EQ(link.Record().DpiInUse(), std::nullopt);  // no table was sent: the value is unknown
    // Sending a table gives the record values to look up; after the mouse reports index 0,
    // DpiInUse reads the table's first value, 400.
    WriteDpiTable(link, 3, kDpi, 5);
    link.Record().NoteMouseReports(0, 2);  // then the mouse's own button moves it to level 1
    EXPECT_EQ(link.Record().DpiInUse(), 400);
}

TEST_F(MouseRecordTest, ResetKeysGivesEveryButtonItsOwnFunctionAndAFactoryResetForgetsAll) {
    Connect(LinkState::Direct);
    SendEverything();
    ResetKeys(link);
    // ResetKeys leaves every one of the kButtonCount buttons at FactoryButton(), whatever
    // SendEverything gave button 3.
    for (int key = 0; key < kButtonCount; ++key) EXPECT_EQ(link.Record().Button(key), FactoryButton()) << key;
    EXPECT_EQ(link.Record().KeyResponse(), 6);  // not a button
    FactoryReset(link);
    // Unlike ResetKeys, a factory reset also drops settings that are not buttons, leaving the
    // record empty.
    EXPECT_TRUE(link.Record().Empty());
}

TEST_F(MouseRecordTest, EmptiesWhenTheMouseGoesAwayOrANewConnectionOpens) {
    struct Case {
        const char* what;
        LinkState hardware;
        // Each case connects over its own kind of link, then runs an event that must empty the
        // record.
        std::function<void(SimulatedMouse&, DeviceLink&)> event;
    };
    const Case cases[] = {
        {"unplugged", LinkState::Direct,
         [](SimulatedMouse& s, DeviceLink& l) {
             s.PlugMouse(false);
             // With the mouse gone the reopen fails, and the link is set to None by hand.
             if (!l.OpenDeviceLink()) l.SetState(LinkState::None);
         }},
        {"the receiver swapped for the cable", LinkState::ReceiverOnline,
         [](SimulatedMouse& s, DeviceLink& l) {
             s.PlugReceiver(false);
             s.PlugMouse(true);
             // The cable now carries the mouse: reopening is a new connection, so what was noted
             // over the receiver is dropped.
             l.OpenDeviceLink();
         }},
        {"the mouse leaves the receiver", LinkState::ReceiverOnline,
         [](SimulatedMouse&, DeviceLink& l) { l.SetState(LinkState::ReceiverOffline); }},
    };
    for (const Case& c : cases) {
        Connect(c.hardware);
        SendEverything();
        // Checked first so that an empty record afterwards is due to the event, not to a send that
        // never landed.
        ASSERT_FALSE(link.Record().Empty()) << c.what;
        c.event(sim, link);
        EXPECT_TRUE(link.Record().Empty()) << c.what;
    }
}

TEST_F(MouseRecordTest, AFailedSendMakesThatSettingUnknownAndLeavesTheOthers) {
    Connect(LinkState::Direct);
    SendEverything();
    sim.PlugMouse(false);  // the channel dies; the program has not heard of it yet
    // Both sends fail on the dead channel: the record drops its key response and button 3 instead
    // of keeping 6 or taking the new values, and the report rate sent earlier stays at 1.
    WriteKeyResponse(link, 9);
    WriteKeyFunction(link, profile, macros, 3, KeyFunctionType::Disable, key_function::kDisableIndex);
    EXPECT_FALSE(link.Record().KeyResponse());
    EXPECT_FALSE(link.Record().Button(3));
    EXPECT_EQ(link.Record().ReportRate(), 1);
}

TEST_F(MouseRecordTest, AMacroIsHeldByItsStepsAndAMissingMacroChangesNothing) {
    Connect(LinkState::Direct);
    macros = OneMacro(L"M0000000000000000001", {{L"A", L"4", L"1", 0, 0}, {L"A", L"4", L"2", 0, 0}});
    profile.MacroNo[0] = L"M0000000000000000001";
    // The macro is found through MacroNo[0] in the library; the held button keeps one step per
    // event, two here.
    WriteKeyFunction(link, profile, macros, 0, KeyFunctionType::MacroKey, 0);
    ASSERT_TRUE(link.Record().Button(0));
    EXPECT_EQ(link.Record().Button(0)->macroSteps.size(), 2u);

    profile.MacroNo[1] = L"NotInTheLibrary00000";
    // With the macro number missing from the library nothing is sent, so button 1 stays unknown.
    WriteKeyFunction(link, profile, macros, 1, KeyFunctionType::MacroKey, 0);
    EXPECT_FALSE(link.Record().Button(1));
    EXPECT_EQ(sim.Reports().size(), 1u);  // one chunk, nothing for the missing macro
}

TEST(HeldButtonTest, ComparesByWhatTheReportsCarry) {
    ProfileSettings p;
    MacroLibrary macros = OneMacro(L"M0000000000000000001", {{L"A", L"4", L"1", 0, 0}});
    p.KeyText[0] = L"Left Click";
    // The reference is mouse function 0 labelled Left Click; each case below builds a button from
    // altered copies and compares it with this one.
    const HeldButton mouseLeft = HeldButtonFor(KeyFunctionType::MouseFunction, 0, p, macros, 0);

    struct Case {
        const char* what;
        std::function<void(ProfileSettings&, MacroLibrary&)> change;
        KeyFunctionType type;
        int index;
        bool same;
    };
    const Case cases[] = {
        {"another label, same function", [](ProfileSettings& q, MacroLibrary&) { q.KeyText[0] = L"Primary"; },
         KeyFunctionType::MouseFunction, 0, true},
        {"another fire time on a mouse function", [](ProfileSettings& q, MacroLibrary&) { q.Firetime[0] = 7; },
         KeyFunctionType::MouseFunction, 0, true},
        {"another index", [](ProfileSettings&, MacroLibrary&) {}, KeyFunctionType::MouseFunction, 1, false},
        {"another type", [](ProfileSettings&, MacroLibrary&) {}, KeyFunctionType::MediaKey, 0, false},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case keep one case's change out of the next.
        ProfileSettings q = p;
        MacroLibrary m = macros;
        c.change(q, m);
        EXPECT_EQ(HeldButtonFor(c.type, c.index, q, m, 0) == mouseLeft, c.same) << c.what;
    }

    // A combination is its text; a macro its steps, whatever its name.
    p.KeyText[0] = L"Ctrl+A";
    const HeldButton combo = HeldButtonFor(KeyFunctionType::ComboKey, 0, p, macros, 0);
    ProfileSettings q = p;
    q.KeyText[0] = L"Ctrl+B";
    // For a combination the key text is what is sent, so another text gives another button.
    EXPECT_NE(HeldButtonFor(KeyFunctionType::ComboKey, 0, q, macros, 0), combo);

    p.MacroNo[0] = L"M0000000000000000001";
    // A macro button is built with index -1, and its steps come from the library entry named by
    // MacroNo[0].
    const HeldButton macro = HeldButtonFor(KeyFunctionType::MacroKey, -1, p, macros, 0);
    MacroLibrary renamed = macros;
    renamed.entries[0].name = L"Another name";
    EXPECT_EQ(HeldButtonFor(KeyFunctionType::MacroKey, -1, p, renamed, 0), macro);
    MacroLibrary edited = macros;
    edited.entries[0].events[0].keycode = L"5";
    // Changing one event's key code changes the steps, so the button differs, while the renamed
    // copy above still compares equal.
    EXPECT_NE(HeldButtonFor(KeyFunctionType::MacroKey, -1, p, edited, 0), macro);
    EXPECT_NE(FactoryButton(), mouseLeft);  // the mouse's own function is not assumed to be one of ours
}

}  // namespace
