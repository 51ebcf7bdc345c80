// A command given when no copy of the program runs: it is done without a window, on the mouse
// found then (through the receiver once it says the mouse is linked), and says how it ended.
#include <gtest/gtest.h>

#include "app/shell/headless_program.h"
#include "model/text_codec.h"
#include "support/sim_fixture.h"
#include "support/temp_folder.h"

namespace {

// Each test gets a fresh folder holding config.ini and two profiles, and an unplugged simulated
// mouse, so each test decides for itself what is connected.
class HeadlessProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("config.ini", "[Setting]\nlanguage=1\ncurrprofile=0\n");
        // Profile1 and Profile3 share this DPI block and differ only in the first DPI value and
        // Profile3's keyreply=4. The read-backs can therefore tell which profile reached the
        // mouse.
        const std::string dpi = "DPI2Value=800\nDPI3Value=1600\nDPI4Value=3200\nDPI5Value=4800\nDPINum=1\n";
        folder.Write("Profile_en/Profile1.ini", "[DPI]\nDPI1Value=400\n" + dpi);
        folder.Write("Profile_en/Profile3.ini", "[KeyFunc]\nkeyreply=4\n[DPI]\nDPI1Value=1200\n" + dpi);
        sim.PlugMouse(false);  // the desk starts empty
    }
    TempFolder folder;
    SimulatedMouse sim;
    // Members are built in declaration order, so folder and sim exist before the model is built
    // from them, and the model exists before the program is built on it.
    ProgramModel model{sim, folder.Wide()};
    HeadlessProgram program{model};
};

TEST_F(HeadlessProgramTest, SwitchesAndWritesThroughTheReceiverOnceItSaysTheMouseIsLinked) {
    sim.PlugReceiver(true);
    sim.SetLinked(true, false);
    // Start comes after the receiver is plugged in and linked, so the state check below sees
    // ReceiverOnline rather than an empty desk.
    program.Start(2000);
    EXPECT_EQ(model.link.State(), LinkState::ReceiverOnline);
    // Drops the reports sent during Start, so only what the command does is left.
    sim.ClearReports();
    // The command's index 2 is stored as currprofile=2, but the message counts from one and says
    // profile 3.
    const CommandOutcome outcome = RunProgramCommand({CommandKind::SwitchProfile, 2, L""}, program);
    EXPECT_EQ(outcome.exitCode, exit_code::kDone) << WideToUtf8(outcome.line);
    EXPECT_EQ(WideToUtf8(outcome.line).rfind("profile 3 written to the mouse", 0), 0u) << WideToUtf8(outcome.line);
    EXPECT_NE(folder.Read("config.ini").find("currprofile=2"), std::string::npos);
    // Only Profile3.ini has keyreply=4 and a first DPI of 1200, so these values show that the
    // third profile's content reached the mouse.
    EXPECT_EQ(model.link.Record().KeyResponse(), 4);
    EXPECT_EQ(model.link.Record().DpiInUse(), 1200);
}

TEST_F(HeadlessProgramTest, WithoutTheMouseTheSwitchStillHappensAndTheCodeSaysSo) {
    program.Start(100);
    const CommandOutcome outcome = RunProgramCommand({CommandKind::SwitchProfile, 2, L""}, program);
    EXPECT_EQ(outcome.exitCode, exit_code::kMouseUnreachable);
    EXPECT_EQ(WideToUtf8(outcome.line), "switched to profile 3; the mouse cannot be reached");
    // The profile switch is saved to config.ini even though the mouse could not be reached.
    EXPECT_NE(folder.Read("config.ini").find("currprofile=2"), std::string::npos);

    // The receiver whose mouse stays away answers with no link: the same.
    sim.PlugReceiver(true);
    sim.SetLinked(false, false);
    // Start runs again after the receiver is plugged in, so the second command goes through a
    // receiver that reports no link.
    program.Start(300);
    EXPECT_EQ(RunProgramCommand({CommandKind::SwitchProfile, 0, L""}, program).exitCode, exit_code::kMouseUnreachable);
}

TEST_F(HeadlessProgramTest, ExportAndImportNameTheFileAndABadOneEndsWithCodeOne) {
    program.Start(100);
    const std::wstring out = folder.Wide() + L"/p3.ini";
    const CommandOutcome exported = RunProgramCommand({CommandKind::ExportProfile, 2, out}, program);
    EXPECT_EQ(exported.exitCode, exit_code::kDone);
    EXPECT_NE(folder.Read("p3.ini").find("keyreply=4"), std::string::npos);
    // Importing into index 0 overwrites Profile1.ini, so keyreply=4 appearing there proves the
    // exported file was read back in.
    const CommandOutcome imported = RunProgramCommand({CommandKind::ImportProfile, 0, out}, program);
    EXPECT_EQ(imported.exitCode, exit_code::kDone) << WideToUtf8(imported.line);
    EXPECT_NE(folder.Read("Profile_en/Profile1.ini").find("keyreply=4"), std::string::npos);

    folder.Write("bad.ini", "[KeyFunc]\nkeyreply=99\n");
    const CommandOutcome bad = RunProgramCommand({CommandKind::ImportProfile, 0, folder.Wide() + L"/bad.ini"}, program);
    EXPECT_EQ(bad.exitCode, exit_code::kBadInput);
    EXPECT_NE(WideToUtf8(bad.line).find("bad.ini, line 2, keyreply: a whole number from 0 to 20"), std::string::npos);
}

}  // namespace
