// The state machine of the reports the mouse and receiver send on their own, report by report.
#include <gtest/gtest.h>

#include "device/status_transitions.h"
#include "support/hex.h"

namespace {

using E = StatusEffect;

// The report starts zeroed and the hex bytes overwrite its start; the hex must be no longer than
// the report, since the copy is unchecked.
report::StatusReport Report(const std::string& hex) {
    report::StatusReport r{};
    std::vector<uint8_t> bytes = BytesOf(hex);
    std::copy(bytes.begin(), bytes.end(), r.begin());
    return r;
}

// One row of the table: a starting link state, a report, and what the state, the effects and the
// readings must be afterwards.
struct TransitionCase {
    // Used as the gtest name suffix, so each must be unique and made of letters and digits only.
    const char* name;
    LinkState from;
    std::string report;
    LinkState to;
    std::vector<StatusEffect> effects;
    int battery;  // BatteryLevel afterwards (it starts at 5)
    std::optional<int> percent = std::nullopt;  // the receiver's percentage afterwards (none at first)
};

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

// Every case starts from firmware "old", battery level 5 and no percentage, so an expected 5
// afterwards means the battery was left untouched.
TEST_P(Transitions, MoveTheStateAndAskForTheDisplayInOrder) {
    const TransitionCase& c = GetParam();
    DeviceStatus status{c.from, {L"old", 5, std::nullopt}};
    StatusOutcome out = ApplyStatusReport(Report(c.report), status);
    EXPECT_EQ(status.link, c.to);
    // Effects are compared as a list, so their order matters as well as their set.
    EXPECT_EQ(out.effects, c.effects);
    EXPECT_EQ(status.readings.batteryLevel, c.battery);
    EXPECT_EQ(status.readings.batteryPercent, c.percent);
}

// The effects of a status report that leaves the link state as it was.
const std::vector<E> kDpiAndBattery = {E::ShowDeviceDpiState, E::RefreshBatteryIcon};

// Receiver percentages map to levels as the table shows: 3 to 1, 26 to 4, 80 and 90 to 6, 95 to 7;
// the cable's charge code is taken as the level itself (2), and with no device the level stays 5.
INSTANTIATE_TEST_SUITE_P(
    Table, Transitions,
    ::testing::Values(
        // The mouse becomes active on the receiver.
        TransitionCase{"OfflineActiveGoesOnline", LinkState::ReceiverOffline, "54 E2 00 00 00 50 01 01",
                       LinkState::ReceiverOnline, {E::ShowDeviceOnline, E::ShowDeviceDpiState, E::RefreshBatteryIcon}, 6, 80},
        // The mouse came back: ask the receiver, exactly once.
        TransitionCase{"OfflineCameBackQueries", LinkState::ReceiverOffline, "54 E2 01 01 00 50",
                       LinkState::ReceiverOffline, {E::QueryLinkStatus, E::ShowDeviceDpiState, E::RefreshBatteryIcon}, 6, 80},
        // The mouse went to sleep: pages close, the status text stays.
        TransitionCase{"OnlineAsleepClosesPages", LinkState::ReceiverOnline, "54 E2 01 02 00 50",
                       LinkState::ReceiverOffline, {E::ClosePages, E::ShowDeviceDpiState, E::RefreshBatteryIcon}, 6, 80},
        TransitionCase{"OnlineCameBackIsNothing", LinkState::ReceiverOnline, "54 E2 01 01 00 1A",
                       LinkState::ReceiverOnline, kDpiAndBattery, 4, 26},
        TransitionCase{"OfflineAsleepIsNothing", LinkState::ReceiverOffline, "54 E2 01 02 00 03",
                       LinkState::ReceiverOffline, kDpiAndBattery, 1, 3},
        // The receiver's link report.
        TransitionCase{"LinkReportBringsOnline", LinkState::ReceiverOffline, "54 E3 00 00 00 5A 00 00 56 32 2E 30",
                       LinkState::ReceiverOnline, {E::ShowDeviceOnline}, 6, 90},
        TransitionCase{"SecondLinkReportWhileOnlineIgnored", LinkState::ReceiverOnline, "54 E3 00 00 00 5A",
                       LinkState::ReceiverOnline, {}, 5},
        TransitionCase{"NotLinkedFromOnline", LinkState::ReceiverOnline, "54 E3 01", LinkState::ReceiverOffline,
                       {E::ShowDeviceOffline}, 5},
        TransitionCase{"NotLinkedFromOffline", LinkState::ReceiverOffline, "54 E3 01", LinkState::ReceiverOffline,
                       {E::ShowDeviceOffline}, 5},
        TransitionCase{"LinkReportOtherValueIgnored", LinkState::ReceiverOffline, "54 E3 02", LinkState::ReceiverOffline,
                       {}, 5},
        // Battery by link state: the cable's charge code, the receiver's percentage, nothing without a device.
        TransitionCase{"CableTakesChargeCode", LinkState::Direct, "54 E2 00 00 02 0A", LinkState::Direct, kDpiAndBattery, 2},
        TransitionCase{"ReceiverPercent95IsLevel7", LinkState::ReceiverOnline, "54 E2 00 00 01 5F",
                       LinkState::ReceiverOnline, kDpiAndBattery, 7, 95},
        TransitionCase{"NoDeviceOnlyShowsDpi", LinkState::None, "54 E2 00 00 02 5F", LinkState::None, kDpiAndBattery, 5},
        // Reports that are not ours, or of another kind, change nothing.
        TransitionCase{"OtherReportId", LinkState::ReceiverOffline, "53 E2 00 00 02 5F", LinkState::ReceiverOffline, {}, 5},
        TransitionCase{"OtherKind", LinkState::ReceiverOffline, "54 E4 00 00 02 5F", LinkState::ReceiverOffline, {}, 5}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

// Starting from empty readings, the link report also fills firmwareVersion from its trailing
// bytes.
TEST(StatusReports, LinkReportCarriesTheMouseFirmware) {
    DeviceStatus status{LinkState::ReceiverOffline, {}};
    ApplyStatusReport(Report("54 E3 00 00 00 50 00 00 56 31 2E 32 2E 33 41 42 43 44"), status);
    EXPECT_EQ(status.readings.firmwareVersion, L"V1.2.3ABC");
}

// Out-of-range values are clamped to level 4 and rate 2 (07 and 05 give 4 and 2), while in-range
// values such as 2 and 1 or 4 and 2 pass unchanged.
TEST(StatusReports, DpiLevelAndRateAreClamped) {
    struct Case { std::string report; int level; int rate; };
    for (const Case& c : {Case{"54 E2 00 00 00 00 07 05", 4, 2}, Case{"54 E2 00 00 00 00 02 01", 2, 1},
                          Case{"54 E2 00 00 00 00 04 02", 4, 2}}) {
        // A cable link, so the status report is acted on.
        DeviceStatus status{LinkState::Direct, {}};
        StatusOutcome out = ApplyStatusReport(Report(c.report), status);
        EXPECT_EQ(out.dpiLevel, c.level) << c.report;
        EXPECT_EQ(out.rateIndex, c.rate) << c.report;
    }
}

}  // namespace
