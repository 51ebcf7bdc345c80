// Discovery against the simulated mouse's enumeration: which collection becomes the channel.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "device/device_link.h"
#include "device/feature_report.h"
#include "device/simulated_mouse.h"
#include "support/machine_claim.h"

namespace {

const std::wstring kMouseChannel = SimulatedMouse::MousePath(3);
const std::wstring kReceiverChannel = SimulatedMouse::ReceiverPath(3);

struct DiscoveryCase {
    const char* name;
    bool mouse;
    bool receiver;
    bool receiverFirst;
    bool found;
    LinkState state;
    std::wstring channel;
};

class Discovery : public ::testing::TestWithParam<DiscoveryCase> {};

TEST_P(Discovery, PicksTheConfigurationCollection) {
    const DiscoveryCase& c = GetParam();
    SimulatedMouse sim;
    sim.PlugMouse(c.mouse);
    sim.PlugReceiver(c.receiver);
    sim.SetReceiverFirst(c.receiverFirst);
    DeviceLink link(sim);

    EXPECT_EQ(link.OpenDeviceLink(), c.found);
    EXPECT_EQ(link.State(), c.state);
    EXPECT_EQ(link.ChannelPath(), c.channel);
    EXPECT_EQ(sim.OpenChannelCount(), c.found ? 1 : 0);  // a replaced receiver channel is closed
}

INSTANTIATE_TEST_SUITE_P(
    Enumerations, Discovery,
    ::testing::Values(
        DiscoveryCase{"ReceiverOnly", false, true, false, true, LinkState::ReceiverOffline, kReceiverChannel},
        DiscoveryCase{"MouseOnly", true, false, false, true, LinkState::Direct, kMouseChannel},
        DiscoveryCase{"MouseThenReceiver", true, true, false, true, LinkState::Direct, kMouseChannel},
        DiscoveryCase{"ReceiverThenMouse", true, true, true, true, LinkState::Direct, kMouseChannel},
        DiscoveryCase{"Nothing", false, false, false, false, LinkState::None, L""}),
    [](const ::testing::TestParamInfo<DiscoveryCase>& info) { return std::string(info.param.name); });

// Look-alike collections of the right vendor and product that must never be opened.
struct LookAlikeCase {
    const char* name;
    HidInterfaceInfo info;
};

class LookAlike : public ::testing::TestWithParam<LookAlikeCase> {};

TEST_P(LookAlike, IsNeverOpened) {
    SimulatedMouse sim;
    sim.PlugMouse(false);
    sim.AddInterface(GetParam().info, SimulatedMouse::Unit::Mouse);
    DeviceLink link(sim);
    EXPECT_FALSE(link.OpenDeviceLink());
    EXPECT_EQ(sim.OpenChannelCount(), 0);
}

const wchar_t* const kTail = L"#7&1a2b3c4d&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

INSTANTIATE_TEST_SUITE_P(
    Collections, LookAlike,
    ::testing::Values(
        LookAlikeCase{"NoChannelMarker",
                      {std::wstring(L"\\\\?\\hid#vid_248a&pid_ff10&mi_00&col02") + kTail, 0x248A, 0xFF10, 0xFFC1, 1}},
        LookAlikeCase{"WrongUsagePage",
                      {std::wstring(L"\\\\?\\hid#vid_248a&pid_ff10&mi_00&col03") + kTail, 0x248A, 0xFF10, 0xFFC0, 1}},
        LookAlikeCase{"WrongUsage",
                      {std::wstring(L"\\\\?\\hid#vid_248a&pid_ff10&mi_00&col03") + kTail, 0x248A, 0xFF10, 0xFFC1, 2}},
        LookAlikeCase{"UpperCaseVendorText",
                      {std::wstring(L"\\\\?\\hid#VID_248A&PID_FF10&mi_00&col03") + kTail, 0x248A, 0xFF10, 0xFFC1, 1}}),
    [](const ::testing::TestParamInfo<LookAlikeCase>& info) { return std::string(info.param.name); });

TEST(DiscoveryRescan, AChangeElsewhereKeepsTheOpenChannelAndItsState) {
    // A USB stick plugged in: discovery runs again and finds the same channel. It stays open as
    // it was (not closed and reopened, which would forget the receiver's link).
    SimulatedMouse sim;
    sim.PlugMouse(false);
    sim.PlugReceiver(true);
    DeviceLink link(sim);
    ASSERT_TRUE(link.OpenDeviceLink());
    EXPECT_FALSE(link.ChannelKept());
    link.SetState(LinkState::ReceiverOnline);
    const std::shared_ptr<HidChannel> first = link.CurrentChannel();
    const uint64_t generation = link.ChannelGeneration();
    sim.AddInterface({L"\\\\?\\hid#vid_0781&pid_5567#7&1&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}", 0x0781,
                      0x5567, 0x0001, 0x0006},
                     SimulatedMouse::Unit::Other);

    ASSERT_TRUE(link.OpenDeviceLink());
    EXPECT_TRUE(link.ChannelKept());
    EXPECT_EQ(link.CurrentChannel(), first);
    EXPECT_EQ(link.ChannelGeneration(), generation);
    EXPECT_EQ(link.State(), LinkState::ReceiverOnline);
    EXPECT_EQ(sim.OpenChannelCount(), 1);  // nothing else left open
}

TEST(DiscoveryRescan, TheCableBesideTheReceiverReplacesIt) {
    SimulatedMouse sim;
    sim.PlugMouse(false);
    sim.PlugReceiver(true);
    DeviceLink link(sim);
    ASSERT_TRUE(link.OpenDeviceLink());
    link.SetState(LinkState::ReceiverOnline);
    for (bool receiverFirst : {true, false}) {
        sim.SetReceiverFirst(receiverFirst);
        sim.PlugMouse(true);
        ASSERT_TRUE(link.OpenDeviceLink());
        EXPECT_FALSE(link.ChannelKept());
        EXPECT_EQ(link.ChannelPath(), kMouseChannel);
        EXPECT_EQ(link.State(), LinkState::Direct);
        // Back to the receiver alone, as the cable is pulled.
        sim.PlugMouse(false);
        ASSERT_TRUE(link.OpenDeviceLink());
        EXPECT_EQ(link.ChannelPath(), kReceiverChannel);
        EXPECT_EQ(link.State(), LinkState::ReceiverOffline);
    }
    EXPECT_EQ(sim.OpenChannelCount(), 1);
}

TEST(DiscoveryRescan, AChannelThatFailedIsOpenedAfreshUnderTheSamePath) {
    // Pulled and plugged back before the window heard of it: the same path, but the old handle is
    // dead. Its failed read tells discovery not to keep it.
    SimulatedMouse sim;
    DeviceLink link(sim);
    ASSERT_TRUE(link.OpenDeviceLink());
    const auto [first, generation] = link.CurrentChannelAndGeneration();
    sim.PlugMouse(false);
    sim.PlugMouse(true);
    uint8_t input[21] = {};
    ASSERT_EQ(first->ReadInput(input, sizeof input, 1000), InputRead::Failed);
    link.NoteChannelFailed(generation);

    ASSERT_TRUE(link.OpenDeviceLink());
    EXPECT_FALSE(link.ChannelKept());
    EXPECT_NE(link.CurrentChannel(), first);
    uint8_t report[21] = {0x51, 0x04};
    EXPECT_TRUE(link.SendFeature(report, sizeof report));
    // A failed transfer marks the channel just the same.
    sim.PlugMouse(false);
    sim.PlugMouse(true);
    EXPECT_FALSE(link.SendFeature(report, sizeof report));
    ASSERT_TRUE(link.OpenDeviceLink());
    EXPECT_FALSE(link.ChannelKept());
    EXPECT_TRUE(link.SendFeature(report, sizeof report));
}

TEST(DiscoveryRescan, UnplugFindsNothingAndClosesTheDeadChannel) {
    SimulatedMouse sim;
    DeviceLink link(sim);
    ASSERT_TRUE(link.OpenDeviceLink());
    sim.PlugMouse(false);
    uint8_t input[21] = {};
    EXPECT_EQ(link.CurrentChannel()->ReadInput(input, sizeof input, 1000), InputRead::Failed);  // at once
    EXPECT_FALSE(link.OpenDeviceLink());
    EXPECT_EQ(link.CurrentChannel(), nullptr);
    EXPECT_EQ(sim.OpenChannelCount(), 0);
    uint8_t report[21] = {0x51, 0x04};
    EXPECT_FALSE(link.SendFeature(report, sizeof report));
}

TEST(DiscoveryRescan, MouseInterfaceWithUnusablePathDoesNotRelabelAnOpenReceiver) {
    // The receiver qualifies and opens first; then a mouse collection classifies as the cable but
    // fails the path test. The receiver stays the channel, and the state must say so.
    SimulatedMouse sim;
    sim.PlugMouse(false);
    sim.PlugReceiver(true);
    sim.AddInterface({std::wstring(L"\\\\?\\hid#VID_248A&PID_FF10&mi_00&col03") + kTail, 0x248A, 0xFF10, 0xFFC1, 1},
                     SimulatedMouse::Unit::Receiver);
    DeviceLink link(sim);
    ASSERT_TRUE(link.OpenDeviceLink());
    EXPECT_EQ(link.ChannelPath(), kReceiverChannel);
    EXPECT_EQ(link.State(), LinkState::ReceiverOffline);
}

TEST(ChannelWait, WaitForNewChannelWakesOnRescan) {
    SimulatedMouse sim;
    sim.PlugMouse(false);
    DeviceLink link(sim);
    EXPECT_FALSE(link.OpenDeviceLink());
    EXPECT_EQ(link.WaitForNewChannel(nullptr, 10), nullptr);  // times out: nothing yet
    sim.PlugMouse(true);
    ASSERT_TRUE(link.OpenDeviceLink());
    EXPECT_NE(link.WaitForNewChannel(nullptr, 10), nullptr);
}

TEST(InputRing, TheChannelKeepsTheMostReportsWindowsAllowsWhileNobodyReads) {
    // A handle keeps 32 unread reports unless asked for more; the link asks for its channel.
    SimulatedMouse sim;
    DeviceLink link(sim);
    ASSERT_TRUE(link.OpenDeviceLink());
    std::unique_ptr<HidChannel> plain = sim.Open(link.ChannelPath());
    constexpr int kSent = kInputReportRing + 40;
    for (int i = 0; i < kSent; ++i)
        sim.DeliverInput({0x54, 0xE2, 0x00, 0x00, static_cast<uint8_t>(i & 0xFF), static_cast<uint8_t>(i >> 8)});
    std::this_thread::sleep_for(std::chrono::milliseconds(kSent + 200));  // one a millisecond on the wire

    // The oldest are lost; what a handle keeps comes in order, up to the last one sent.
    auto firstAndCount = [](auto read) {
        std::vector<int> numbers;
        uint8_t r[report::kStatusLength];
        while (read(r)) numbers.push_back(r[4] | r[5] << 8);
        for (size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
        return std::make_pair(numbers.empty() ? -1 : numbers.front(), numbers.size());
    };
    EXPECT_EQ(firstAndCount([&](uint8_t* r) { return link.ReadInputReport(r, report::kStatusLength, 0); }),
              std::make_pair(kSent - static_cast<int>(kInputReportRing), size_t{kInputReportRing}));
    EXPECT_EQ(firstAndCount([&](uint8_t* r) {
                  return plain->ReadInput(r, report::kStatusLength, 0) == InputRead::Report;
              }),
              std::make_pair(kSent - 32, size_t{32}));
}

// Two copies of the program on one machine (two users signed in), each with its own view of the
// same desk, and the one claim the machine has.
TEST(ChannelClaim, OneCopyOnTheMachineHoldsTheMouseUntilItLetsGo) {
    MachineClaim machine;
    MachineClaim::Copy firstClaim(machine, 1), secondClaim(machine, 2);
    SimulatedMouse firstDesk, secondDesk;
    auto first = std::make_unique<DeviceLink>(firstDesk);
    auto second = std::make_unique<DeviceLink>(secondDesk);
    first->SetClaim(&firstClaim);
    second->SetClaim(&secondClaim);

    ASSERT_TRUE(first->OpenDeviceLink());
    EXPECT_FALSE(second->OpenDeviceLink());
    EXPECT_TRUE(second->Busy());
    EXPECT_EQ(secondDesk.OpenChannelCount(), 0);  // the busy copy never opens the collection

    ASSERT_TRUE(first->OpenDeviceLink());  // a rescan of the holder keeps its channel and the claim
    EXPECT_FALSE(second->OpenDeviceLink());

    firstDesk.PlugMouse(false);  // the holder's rescan finds nothing and lets go
    EXPECT_FALSE(first->OpenDeviceLink());
    EXPECT_FALSE(first->Busy());
    ASSERT_TRUE(second->OpenDeviceLink());
    EXPECT_FALSE(second->Busy());

    firstDesk.PlugMouse(true);
    EXPECT_FALSE(first->OpenDeviceLink());
    EXPECT_TRUE(first->Busy());
    second.reset();  // the program ends: its claim goes with it
    EXPECT_TRUE(first->OpenDeviceLink());
}

}  // namespace
