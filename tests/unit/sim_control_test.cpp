// The demo program's outside control of the simulated mouse: settings file, inbox and report log.
#include <gtest/gtest.h>

#include "device/command_set.h"
#include "device/device_link.h"
#include "sim/sim_control.h"
#include "support/hex.h"
#include "support/temp_folder.h"

namespace {

// Each test gets a fresh temporary folder, its own simulated mouse, and a SimControl watching that
// folder; deviceChanges counts the calls of the device-change callback SimControl is given.
class SimControlTest : public ::testing::Test {
protected:
    void StartWith(const std::string& ini) {
        // An empty text writes no settings file, so the control starts from its defaults; files
        // written before this call are the starting state, not a change.
        if (!ini.empty()) folder.Write("sim-mouse.ini", ini);
        // Settings already in the folder apply here with no device change, and inbox lines already
        // there are skipped (see the inbox test below).
        control.Start();
        control.Stop();  // tests step the watcher themselves with Poll
    }

    TempFolder folder;
    SimulatedMouse sim;
    int deviceChanges = 0;
    // Members are built in declaration order, so folder and sim exist before the control takes
    // them, and the lambda only touches deviceChanges, declared above.
    SimControl control{sim, folder.Wide(), [this] { ++deviceChanges; }};
    // The link talks to the same simulated mouse the control drives, so changes made through the
    // folder show up in its reads.
    DeviceLink link{sim};
};

// With no settings file: a cable link, firmware "V1.0.0", battery level 1, and no device-change
// call.
TEST_F(SimControlTest, WithoutAFileTheMouseIsOnItsCableWithTheDefaults) {
    StartWith("");
    ASSERT_TRUE(link.OpenDeviceLink());
    EXPECT_EQ(link.State(), LinkState::Direct);
    DeviceReadings readings;
    ReadFirmwareVersionAndBattery(link, readings);
    EXPECT_EQ(readings.firmwareVersion, L"V1.0.0");
    EXPECT_EQ(readings.batteryLevel, 1);
    EXPECT_EQ(deviceChanges, 0);
}

TEST_F(SimControlTest, TheLogHoldsEveryFeatureReportInOrder) {
    // Text left in the log beforehand must be gone after Start, since the expected log below holds
    // only the four lines of this run.
    folder.Write("sim-reports.log", "left over from an earlier run\n");
    StartWith("[Sim]\nfirmware=V9\n");
    ASSERT_TRUE(link.OpenDeviceLink());
    DeviceReadings readings;
    ReadFirmwareVersionAndBattery(link, readings);
    // Each feature report exchange is logged as a SET line and then a GET line with the report
    // padded to 21 bytes; two reads give four lines.
    EXPECT_EQ(folder.Read("sim-reports.log"),
              "SET " + Padded("51 04", 21) + "\nGET " + Padded("51 04", 21) + "\nSET " + Padded("51 06", 21) +
                  "\nGET " + Padded("51 06", 21) + "\n");
}

TEST_F(SimControlTest, ReceiverSettingsAndALinkChangeAnnouncedByTheReceiver) {
    StartWith("[Sim]\ndevices=receiver\nlinked=0\nbattery=95\nstage=12\n");
    ASSERT_TRUE(link.OpenDeviceLink());
    // linked=0 opens as ReceiverOffline, and no input report is queued at start.
    EXPECT_EQ(link.State(), LinkState::ReceiverOffline);
    uint8_t report[21];
    EXPECT_FALSE(link.ReadInputReport(report, sizeof report, 10));  // nothing said at start

    folder.Write("sim-mouse.ini", "[Sim]\ndevices=receiver\nlinked=1\nbattery=95\nstage=12\n");
    // Poll rereads the changed settings; flipping linked to 1 makes the receiver send one input
    // report.
    control.Poll();
    ASSERT_TRUE(link.ReadInputReport(report, sizeof report, 100));
    EXPECT_EQ(HexOf({report, report + 6}), "54 E3 00 00 00 5F");
    // A link change comes as an input report, not through the device-change callback.
    EXPECT_EQ(deviceChanges, 0);
}

TEST_F(SimControlTest, ANewBatteryOrChargeIsToldInAStatusReportWhileTheMouseIsReachable) {
    uint8_t report[21];
    // Through the linked receiver: the percentage, with the stage's level and rate.
    StartWith("[Sim]\ndevices=receiver\nbattery=80\nstage=12\n");
    ASSERT_TRUE(link.OpenDeviceLink());
    folder.Write("sim-mouse.ini", "[Sim]\ndevices=receiver\nbattery=10\nstage=12\n");
    control.Poll();
    ASSERT_TRUE(link.ReadInputReport(report, sizeof report, 100));
    // The new battery, 10, appears as 0A in the report; the whole 21 bytes are compared, so the
    // padding must be zero.
    EXPECT_EQ(HexOf({report, report + 21}), Padded("54 E2 00 00 01 0A 02 01", 21));
    control.Poll();  // unchanged: nothing more
    EXPECT_FALSE(link.ReadInputReport(report, sizeof report, 10));

    // A receiver without its mouse has nothing to tell.
    folder.Write("sim-mouse.ini", "[Sim]\ndevices=receiver\nlinked=0\nbattery=10\n");
    // Unlinking still produces the receiver's link report, though the battery changed in the same
    // write.
    control.Poll();
    ASSERT_TRUE(link.ReadInputReport(report, sizeof report, 100));
    EXPECT_EQ(HexOf({report, report + 3}), "54 E3 01");  // the link report only
    folder.Write("sim-mouse.ini", "[Sim]\ndevices=receiver\nlinked=0\nbattery=30\n");
    // A battery change while unlinked yields no report at all.
    control.Poll();
    EXPECT_FALSE(link.ReadInputReport(report, sizeof report, 10));
}

TEST_F(SimControlTest, ANewChargeOnTheCableIsToldByTheMouse) {
    uint8_t report[21];
    StartWith("[Sim]\ndevices=cable\ncharge=1\n");
    ASSERT_TRUE(link.OpenDeviceLink());
    folder.Write("sim-mouse.ini", "[Sim]\ndevices=cable\ncharge=2\n");
    control.Poll();
    ASSERT_TRUE(link.ReadInputReport(report, sizeof report, 100));
    // Only the charge changed, 1 to 2, and the mouse on the cable reports it.
    EXPECT_EQ(HexOf({report, report + 6}), "54 E2 00 00 02 50");
}

TEST_F(SimControlTest, ADevicesChangeIsToldAsADeviceChange) {
    StartWith("[Sim]\ndevices=cable\n");
    folder.Write("sim-mouse.ini", "[Sim]\ndevices=none\n");
    control.Poll();
    // Going from cable to none is one device-change call, after which no link opens; an unchanged
    // file on the next Poll adds none.
    EXPECT_EQ(deviceChanges, 1);
    EXPECT_FALSE(link.OpenDeviceLink());
    control.Poll();  // unchanged file: nothing more
    EXPECT_EQ(deviceChanges, 1);
}

TEST_F(SimControlTest, InboxLinesAreDeliveredOnceInOrderAndOldLinesAreSkipped) {
    folder.Write("sim-inbox.txt", "54 E2 09\n");
    StartWith("");
    ASSERT_TRUE(link.OpenDeviceLink());
    // The first line was already there at start and is skipped; "not a report" is dropped; the
    // last line has no newline, so it is not yet complete.
    folder.Write("sim-inbox.txt", "54 E2 09\n54 E2 00 00 01 50 02 01\nnot a report\n54 E3 01\n54 E2 0");
    control.Poll();
    // A second Poll on the same file must not deliver any line again.
    control.Poll();
    uint8_t report[21];
    ASSERT_TRUE(link.ReadInputReport(report, sizeof report, 100));
    EXPECT_EQ(HexOf({report, report + 21}), Padded("54 E2 00 00 01 50 02 01", 21));
    ASSERT_TRUE(link.ReadInputReport(report, sizeof report, 100));
    EXPECT_EQ(HexOf({report, report + 3}), "54 E3 01");
    EXPECT_FALSE(link.ReadInputReport(report, sizeof report, 10));  // the unfinished line waits
}

}  // namespace
