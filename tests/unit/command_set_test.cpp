// Every command's bytes on the wire, and the decoding of the three reads.
#include <functional>

#include "device/command_set.h"
#include "support/sim_fixture.h"

namespace {

// write makes one command on the link; length is the whole report the mouse gets, 21 for every
// 0x51 report here.
struct WriteCase {
    const char* name;
    LinkState state;
    std::function<void(DeviceLink&)> write;
    std::string bytes;  // leading bytes; the rest of the report is zero
    size_t length;
};

class Writes : public SimMouseTest, public ::testing::WithParamInterface<WriteCase> {};

// Each row must reach the mouse as exactly one SET and nothing else.
TEST_P(Writes, SendExactlyOneReport) {
    const WriteCase& c = GetParam();
    Connect(c.state);
    c.write(link);
    EXPECT_EQ(Log(), std::vector<std::string>{"SET " + Padded(c.bytes, c.length)});
}

// Five stages in rising order; the DpiTable row below shows how they are packed.
const int kDefaultDpi[5] = {400, 800, 1600, 3200, 4800};

// Each DPI value takes two bytes, low byte first, and the count of stages comes last: 400 (0x0190)
// gives 90 01, 4800 (0x12C0) gives C0 12, then 05; in the largest row 26000 (0x6590) gives 90 65.
// The report-rate rows put the rate in the third byte on the cable, in the fourth through an
// online receiver, and nowhere while the receiver is offline. A key response of 20 shows as 14.
INSTANTIATE_TEST_SUITE_P(
    CommandSet, Writes,
    ::testing::Values(
        WriteCase{"LightMode", LinkState::Direct, [](DeviceLink& l) { WriteLightMode(l, 6); }, "51 22 01 06", 21},
        WriteCase{"LightLevel", LinkState::Direct,
                  [](DeviceLink& l) { int level = 3; WriteLightLevel(l, 2, level); }, "51 23 01 02 03", 21},
        WriteCase{"LightRed", LinkState::Direct, [](DeviceLink& l) { WriteLightRed(l, 1, 255); }, "51 24 01 01 FF", 21},
        WriteCase{"LightGreen", LinkState::Direct, [](DeviceLink& l) { WriteLightGreen(l, 1, 128); }, "51 25 01 01 80", 21},
        WriteCase{"LightBlue", LinkState::ReceiverOnline, [](DeviceLink& l) { WriteLightBlue(l, 0, 7); }, "51 26 01 00 07", 21},
        WriteCase{"LightSpeed", LinkState::Direct,
                  [](DeviceLink& l) { int speed = 4; WriteLightSpeed(l, 5, speed); }, "51 27 01 05 04", 21},
        WriteCase{"DpiTable", LinkState::Direct, [](DeviceLink& l) { WriteDpiTable(l, 1, kDefaultDpi, 5); },
                  "51 40 01 01 01 90 01 20 03 40 06 80 0C C0 12 05 00 00 00 00 00", 21},
        WriteCase{"DpiTableLargest", LinkState::Direct,
                  [](DeviceLink& l) { const int v[5] = {26000, 100, 0, 0, 0}; WriteDpiTable(l, 4, v, 2); },
                  "51 40 04 04 04 90 65 64 00 00 00 00 00 00 00 02", 21},
        WriteCase{"ReportRateDirect", LinkState::Direct, [](DeviceLink& l) { WriteReportRate(l, 2); }, "51 41 02 00", 21},
        WriteCase{"ReportRateReceiver", LinkState::ReceiverOnline, [](DeviceLink& l) { WriteReportRate(l, 2); }, "51 41 00 02", 21},
        WriteCase{"ReportRateReceiverOffline", LinkState::ReceiverOffline, [](DeviceLink& l) { WriteReportRate(l, 2); }, "51 41", 21},
        WriteCase{"LiftAndSensors", LinkState::Direct, [](DeviceLink& l) { WriteLiftAndSensors(l, 0, 1, 0, 1); }, "51 42 01 01 02 01", 21},
        WriteCase{"LiftHighSensorsOff", LinkState::Direct, [](DeviceLink& l) { WriteLiftAndSensors(l, 1, 0, 2, 1); }, "51 42 02 02 02 01", 21},
        WriteCase{"KeyResponse", LinkState::Direct, [](DeviceLink& l) { WriteKeyResponse(l, 20); }, "51 43 14", 21},
        WriteCase{"FactoryReset", LinkState::Direct, [](DeviceLink& l) { FactoryReset(l); }, "51 0B AA", 21},
        // Sent in a long buffer, as every report is now; the mouse reads a 0x51 report's 21 bytes.
        WriteCase{"ResetKeys", LinkState::Direct, [](DeviceLink& l) { ResetKeys(l); }, "51 0B 01 01", 21},
        WriteCase{"QueryLinkStatus", LinkState::ReceiverOffline, [](DeviceLink& l) { QueryLinkStatus(l); }, "51 0C 02", 21}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

class CommandSetTest : public SimMouseTest {};

TEST_F(CommandSetTest, ZeroLevelsAreRaisedToOneInTheReportAndTheSetting) {
    Connect(LinkState::Direct);
    // Level and speed go by reference: a zero is sent as 1 and the caller's variable is raised to
    // 1 too, so the setting matches what the mouse got.
    int level = 0, speed = 0;
    WriteLightLevel(link, 3, level);
    WriteLightSpeed(link, 3, speed);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(speed, 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 23 01 03 01", 21), "SET " + Padded("51 27 01 03 01", 21)}));
}

TEST_F(CommandSetTest, ColourGoesRedGreenBlueWithTheMode) {
    Connect(LinkState::Direct);
    // Three reports in the order red, green, blue, each carrying mode 4: 10, 20 and 30 go out as
    // 0A, 14 and 1E.
    WriteLightColour(link, 4, 10, 20, 30);
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 24 01 04 0A", 21), "SET " + Padded("51 25 01 04 14", 21),
                                               "SET " + Padded("51 26 01 04 1E", 21)}));
}

TEST_F(CommandSetTest, FirmwareAndBatteryOnTheCable) {
    // Each reading is a SET of the request followed by a GET of the answer: 51 04 for firmware,
    // then 51 06 for the charge.
    sim.SetFirmware("V2.3.4");
    sim.SetCharge(2);
    Connect(LinkState::Direct);
    DeviceReadings readings;
    ReadFirmwareVersionAndBattery(link, readings);
    EXPECT_EQ(readings.firmwareVersion, L"V2.3.4");
    EXPECT_EQ(readings.batteryLevel, 2);
    EXPECT_EQ(readings.batteryPercent, std::nullopt);  // the cable reports no percentage
    EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 04", 21), "GET " + Padded("51 04", 21),
                                               "SET " + Padded("51 06", 21), "GET " + Padded("51 06", 21)}));
}

TEST_F(CommandSetTest, FirmwareWithoutZeroByteKeepsExactlyNineCharacters) {
    // Twelve characters with no terminating zero must still give exactly the first nine.
    sim.SetFirmware("ABCDEFGHIJKL");
    Connect(LinkState::Direct);
    DeviceReadings readings;
    ReadFirmwareVersionAndBattery(link, readings);
    EXPECT_EQ(readings.firmwareVersion, L"ABCDEFGHI");
}

struct BatteryCase {
    int percent;
    int level;
};

class ReceiverBattery : public SimMouseTest, public ::testing::WithParamInterface<BatteryCase> {};

TEST_P(ReceiverBattery, PercentBecomesLevel) {
    // The percentage is only reported through the receiver, so this suite connects through an
    // online receiver.
    sim.SetBattery(GetParam().percent);
    Connect(LinkState::ReceiverOnline);
    DeviceReadings readings;
    ReadFirmwareVersionAndBattery(link, readings);
    EXPECT_EQ(readings.batteryLevel, GetParam().level);
    EXPECT_EQ(readings.batteryPercent, GetParam().percent);  // kept as it came, for the tray's tip
    EXPECT_EQ(BatteryLevelFromPercent(GetParam().percent), GetParam().level);
}

// The cases pin each boundary from both sides: 0–2 give 0, 3 gives 1, 4–10 give 2, 11–25 give 3,
// 26–50 give 4, 51–75 give 5, 76–90 give 6 and 91–100 give 7.
INSTANTIATE_TEST_SUITE_P(Table, ReceiverBattery,
                         ::testing::Values(BatteryCase{0, 0}, BatteryCase{2, 0}, BatteryCase{3, 1}, BatteryCase{4, 2},
                                           BatteryCase{10, 2}, BatteryCase{11, 3}, BatteryCase{25, 3},
                                           BatteryCase{26, 4}, BatteryCase{50, 4}, BatteryCase{51, 5},
                                           BatteryCase{75, 5}, BatteryCase{76, 6}, BatteryCase{90, 6},
                                           BatteryCase{91, 7}, BatteryCase{100, 7}));

struct StageCase {
    uint8_t status;
    int level;
    int rate;
};

class StageByte : public SimMouseTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageByte, DecodesByTheDigitRuleWhereverTheLinkPutsIt) {
    sim.SetStage(GetParam().status);
    // The same status byte must decode the same over the cable and through the receiver.
    for (LinkState state : {LinkState::Direct, LinkState::ReceiverOnline}) {
        Connect(state);
        DpiStageAndRate got = ReadDpiStageAndRate(link);
        EXPECT_EQ(got.level, GetParam().level);
        EXPECT_EQ(got.rate, GetParam().rate);
        // Each pass must log only its own SET and GET, one pair per connection.
        EXPECT_EQ(Log(), (std::vector<std::string>{"SET " + Padded("51 07", 21), "GET " + Padded("51 07", 21)}));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StageByte,
                         ::testing::Values(StageCase{0x12, 2, 1}, StageCase{0x07, 4, 0}, StageCase{0x3A, 0, 2},
                                           StageCase{0x00, 0, 0}, StageCase{0xF4, 4, 0}, StageCase{0x21, 1, 2}));

TEST_F(CommandSetTest, StageIsNotDecodedWhileTheReceiverIsOffline) {
    sim.SetStage(0x12);
    Connect(LinkState::ReceiverOffline);
    DpiStageAndRate got = ReadDpiStageAndRate(link);
    // The simulated byte 0x12 gives level 2 and rate 1 on a live link; offline both stay zero.
    EXPECT_EQ(got.level, 0);
    EXPECT_EQ(got.rate, 0);
}

TEST_F(CommandSetTest, FailedReadsDecodeZerosAndSendNothingWithoutAChannel) {
    Connect(LinkState::Direct);
    // Unplugging after Connect leaves the link open but without a channel to the mouse.
    sim.PlugMouse(false);  // unplugged before the notification arrives
    // The readings start non-empty so the check shows they are overwritten with empty and zero,
    // not kept.
    DeviceReadings readings{L"old", 5, std::nullopt};
    ReadFirmwareVersionAndBattery(link, readings);
    EXPECT_EQ(readings.firmwareVersion, L"");
    EXPECT_EQ(readings.batteryLevel, 0);
    EXPECT_TRUE(Log().empty());
}

// A plain TEST: it builds its own simulated mouse and link instead of using the fixture.
TEST(ShortTransfers, SimulatedChannelNeverWritesPastTheCallersBuffer) {
    // An input report longer than the caller's buffer is cut; a GET on a short buffer goes out in
    // the collection's length and gives back only as many bytes as the caller has.
    SimulatedMouse sim;
    DeviceLink link(sim);
    ASSERT_TRUE(link.OpenDeviceLink());
    // Forty bytes of input meet a four-byte buffer; only the first four are copied.
    sim.DeliverInput(std::vector<uint8_t>(40, 0xAB));
    uint8_t small[4] = {0, 0, 0, 0};
    ASSERT_TRUE(link.ReadInputReport(small, sizeof small, 100));
    EXPECT_EQ(HexOf({small, small + 4}), "AB AB AB AB");
    uint8_t request[4] = {0x51, 0x04, 0x00, 0xEE};  // the firmware's text would start at byte 3
    // The length given is 3, one less than the buffer, so byte 3 must keep its 0xEE.
    EXPECT_TRUE(link.GetFeature(request, 3));
    EXPECT_EQ(HexOf({request, request + 4}), "51 04 00 EE");
}

// Windows' HID class driver, as the simulated mouse keeps it: a feature transfer or a read in a
// buffer of any length but the collection's declared one (feature 65, input 21) is refused, as is
// a report id the collection does not declare; nothing refused reaches the device.
struct TransferCase {
    // bytes is the report in hex text; length is the size of the buffer handed to the channel.
    const char* bytes;
    size_t length;
    bool reachesTheDevice;
};

TEST_F(CommandSetTest, FeatureTransfersFollowTheDeclaredReportLengths) {
    // Opens the channel directly, without DeviceLink, so the refusals come from the channel
    // itself.
    std::unique_ptr<HidChannel> channel = sim.Open(SimulatedMouse::MousePath(3));
    ASSERT_TRUE(channel);
    // Only 65-byte buffers reach the mouse, and only with ids 51 and 52: a 0x51 report in its own
    // 21 bytes is refused like 64 or 66 bytes, and ids 53 and 54 are refused even at 65.
    const TransferCase cases[] = {{"51 04", 21, false}, {"51 04", 64, false}, {"51 04", 65, true},
                                  {"51 04", 66, false}, {"52 52", 65, true},  {"53 04", 65, false},
                                  {"54 E2", 65, false}, {"", 0, false}};
    std::vector<std::string> expected;
    for (const TransferCase& c : cases) {
        std::vector<uint8_t> bytes = BytesOf(Padded(c.bytes, c.length));
        EXPECT_EQ(channel->SetFeature(bytes.data(), bytes.size()), c.reachesTheDevice) << c.bytes << " / " << c.length;
        std::vector<uint8_t> request = bytes;
        // A GET is answered only when the report reached the mouse and is a 0x51.
        const bool answered = c.reachesTheDevice && bytes[0] == 0x51;  // the mouse answers reads of 0x51 only
        EXPECT_EQ(channel->GetFeature(request.data(), request.size()), answered) << c.bytes << " / " << c.length;
        // The mouse reads the report its id names: 21 bytes of a 0x51, 65 of a 0x52.
        const size_t own = bytes.empty() || bytes[0] == 0x51 ? 21 : 65;
        if (c.reachesTheDevice) {
            expected.push_back("SET " + Padded(c.bytes, own));
            expected.push_back("GET " + Padded(c.bytes, own));
        }
    }
    EXPECT_EQ(Log(), expected);

    for (size_t length : {20, 21, 22, 65}) {
        sim.DeliverInput(BytesOf("54 E2 00 00 01"));
        std::vector<uint8_t> input(length, 0);
        // Input reads succeed only in a 21-byte buffer; 20, 22 and 65 bytes are refused.
        EXPECT_EQ(channel->ReadInput(input.data(), input.size(), 100) == InputRead::Report, length == 21) << length;
    }
}

// The link puts every report in a buffer of the length the open collection declares, whatever
// that is, the report first and zeros after; a report longer than that is not cut but refused,
// and so is an id the collection does not declare.
struct SizingCase {
    // declaredFeature is the feature length the simulated collection declares; length is the size
    // of the report passed to the link.
    const char* name;
    size_t declaredFeature;
    const char* bytes;
    size_t length;
    bool sent;
};

class LinkSizing : public SimMouseTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(LinkSizing, SendsInTheDeclaredLength) {
    const SizingCase& c = GetParam();
    // Only the feature length changes per case; the input length stays report::kStatusLength.
    sim.SetDeclaredLengths({report::kStatusLength, c.declaredFeature});
    Connect(LinkState::Direct);
    const std::vector<uint8_t> bytes = BytesOf(Padded(c.bytes, c.length));
    EXPECT_EQ(link.SendFeature(bytes.data(), bytes.size()), c.sent);
    std::vector<uint8_t> reply = bytes;
    // The reply is read into a copy of the report, and only a 0x51 report that was sent gets one.
    EXPECT_EQ(link.GetFeature(reply.data(), reply.size()), c.sent && bytes[0] == 0x51);  // reads are of 0x51
    const size_t own = bytes[0] == 0x51 ? 21 : 65;
    EXPECT_EQ(Log(), c.sent ? (std::vector<std::string>{"SET " + Padded(c.bytes, own), "GET " + Padded(c.bytes, own)})
                            : std::vector<std::string>{});
}

// A 21-byte 0x51 report goes out padded to 65 or to 80; a 65-byte 0x52 report cannot fit a 21-byte
// collection and is refused, as is the undeclared id 53.
INSTANTIATE_TEST_SUITE_P(
    Collections, LinkSizing,
    ::testing::Values(SizingCase{"ShortReportInTheFamilysLength", 65, "51 40 01 02 03", 21, true},
                      SizingCase{"ShortReportInALongerDeclaredLength", 80, "51 40 01 02 03", 21, true},
                      SizingCase{"LongReportInTheFamilysLength", 65, "52 52 02 00 03 CD", 65, true},
                      SizingCase{"LongReportDoesNotFitAShortCollection", 21, "52 52 02 00 03 CD", 65, false},
                      SizingCase{"ShortReportInAShortCollection", 21, "51 43 09", 21, true},
                      SizingCase{"UndeclaredId", 65, "53 04", 21, false}),
    [](const ::testing::TestParamInfo<SizingCase>& info) { return std::string(info.param.name); });

TEST(FeatureTransferBuffer, IsTheDeclaredLengthWithTheReportFirstAndZerosAfter) {
    const uint8_t reportBytes[3] = {0x51, 0x43, 0x09};
    // Three report bytes in an 8-byte transfer gain five zeros; with an equal length nothing is
    // added.
    EXPECT_EQ(HexOf(FeatureTransferBuffer(reportBytes, 3, 8)), "51 43 09 00 00 00 00 00");
    EXPECT_EQ(HexOf(FeatureTransferBuffer(reportBytes, 3, 3)), "51 43 09");
    // A report longer than the declared length gives an empty buffer instead of a cut one, and so
    // does an empty report.
    EXPECT_TRUE(FeatureTransferBuffer(reportBytes, 3, 2).empty());
    EXPECT_TRUE(FeatureTransferBuffer(reportBytes, 0, 8).empty());
}

}  // namespace
