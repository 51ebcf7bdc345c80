// Any sequence of input reports through the transition function: the link state only moves the
// way the mouse and receiver can move it, every reading stays in its range, and the display work
// asked for matches the move.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "device/status_transitions.h"
#include "fuzz_require.h"

namespace {

bool ThroughReceiver(LinkState s) { return s == LinkState::ReceiverOffline || s == LinkState::ReceiverOnline; }

bool Asks(const StatusOutcome& out, StatusEffect effect) {
    return std::find(out.effects.begin(), out.effects.end(), effect) != out.effects.end();
}

void CheckOneReport(const report::StatusReport& r, const DeviceStatus& before, const DeviceStatus& after,
                    const StatusOutcome& out) {
    const int link = static_cast<int>(after.link);
    REQUIRE(link >= 0 && link <= 3);
    REQUIRE(after.readings.batteryLevel >= 0 && after.readings.batteryLevel <= 0xFF);
    REQUIRE(after.readings.firmwareVersion.size() <= 9);
    REQUIRE(after.readings.firmwareVersion.find(L'\0') == std::wstring::npos);
    for (StatusEffect e : out.effects) REQUIRE(std::count(out.effects.begin(), out.effects.end(), e) == 1);

    const bool ours = r[0] == report::kStatusReportId;
    const bool status = ours && r[1] == status_report::kStatusKind;
    const bool linkReport = ours && r[1] == status_report::kLinkKind;
    if (!status && !linkReport) {  // anything else changes nothing and asks for nothing
        REQUIRE(after.link == before.link && out.effects.empty());
        REQUIRE(after.readings.batteryLevel == before.readings.batteryLevel);
        REQUIRE(after.readings.firmwareVersion == before.readings.firmwareVersion);
        return;
    }

    // Reports never make or take a channel: None and Direct are discovery's to set.
    if (after.link != before.link) REQUIRE(ThroughReceiver(after.link));
    const bool cameOnline = after.link == LinkState::ReceiverOnline && before.link != LinkState::ReceiverOnline;
    if (cameOnline) REQUIRE(before.link == LinkState::ReceiverOffline);
    REQUIRE(Asks(out, StatusEffect::ShowDeviceOnline) == cameOnline);
    if (Asks(out, StatusEffect::QueryLinkStatus)) REQUIRE(before.link == LinkState::ReceiverOffline);
    if (Asks(out, StatusEffect::ClosePages)) REQUIRE(before.link == LinkState::ReceiverOnline);
    if (Asks(out, StatusEffect::ShowDeviceOffline)) REQUIRE(after.link == LinkState::ReceiverOffline);
    if (after.readings.firmwareVersion != before.readings.firmwareVersion) REQUIRE(cameOnline && linkReport);

    if (status) {
        REQUIRE(Asks(out, StatusEffect::ShowDeviceDpiState) && out.effects.back() == StatusEffect::RefreshBatteryIcon);
        REQUIRE(out.dpiLevel >= 0 && out.dpiLevel <= 4 && out.rateIndex >= 0 && out.rateIndex <= 2);
        if (ThroughReceiver(before.link)) REQUIRE(after.readings.batteryLevel <= 7);
        if (before.link == LinkState::None) REQUIRE(after.readings.batteryLevel == before.readings.batteryLevel);
    } else {
        REQUIRE(!Asks(out, StatusEffect::ShowDeviceDpiState) && !Asks(out, StatusEffect::RefreshBatteryIcon));
        if (r[2] == 1) REQUIRE(after.link == LinkState::ReceiverOffline);
        if (cameOnline) REQUIRE(after.readings.batteryLevel <= 7);
    }
}

}  // namespace

// Byte 0 picks the state discovery left (0..3), byte 1 the battery reading before the first
// report; the rest is a stream of 21-byte reports, the last one zero-filled.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    DeviceStatus status;
    status.link = static_cast<LinkState>(data[0] % 4);
    status.readings.batteryLevel = data[1];
    for (size_t at = 2; at < size; at += report::kStatusLength) {
        report::StatusReport r{};
        std::copy_n(data + at, std::min(report::kStatusLength, size - at), r.begin());
        const DeviceStatus before = status;
        const StatusOutcome out = ApplyStatusReport(r, status);
        CheckOneReport(r, before, status, out);
    }
    return 0;
}
