/*
 * Checks the report id, then dispatches on byte 1 to ApplyStatus or ApplyLink. Each of these
 * updates the link state and readings in `status` in place and appends the display effects to the
 * outcome in the order they must run. The two kinds differ, so at most one of them runs. A report
 * with another id or kind returns an empty outcome and leaves `status` untouched.
 */
#include "device/status_transitions.h"

#include <algorithm>


namespace {

// Status report (0xE2) bytes.
constexpr size_t kLinkEventAt = 2;  // 0: mouse active on the receiver; 1: event in byte 3
constexpr size_t kEventAt = 3;      // 1: mouse came back; 2: mouse asleep or away
constexpr size_t kChargeAt = 4;
constexpr size_t kPercentAt = 5;
constexpr size_t kDpiLevelAt = 6;
constexpr size_t kRateAt = 7;
// Link report (0xE3) bytes.
constexpr size_t kLinkedAt = 2;     // 0 linked, 1 not linked
constexpr size_t kLinkPercentAt = 5;
constexpr size_t kLinkFirmwareAt = 8;

// Both receiver states count, so the battery percent is taken whether the mouse is online or
// offline behind the receiver.
bool ThroughReceiver(LinkState s) { return s == LinkState::ReceiverOffline || s == LinkState::ReceiverOnline; }

// The level is always derived from the percent, so the two readings cannot disagree.
void SetReceiverPercent(uint8_t percent, DeviceReadings& readings) {
    readings.batteryPercent = percent;
    readings.batteryLevel = BatteryLevelFromPercent(percent);
}

void ApplyStatus(const report::StatusReport& r, DeviceStatus& status, StatusOutcome& out) {
    // A direct link takes the charge byte as the level itself, while a receiver link takes the
    // percent and derives the level from it. With LinkState::None neither reading changes.
    if (status.link == LinkState::Direct) status.readings.batteryLevel = r[kChargeAt];
    if (ThroughReceiver(status.link)) SetReceiverPercent(r[kPercentAt], status.readings);

    // Sleep is taken only from ReceiverOnline, so a repeated sleep report while offline adds
    // nothing. A wake report while offline leaves the link offline and only asks for
    // QueryLinkStatus.
    if (r[kLinkEventAt] == 1) {
        if (r[kEventAt] == 2 && status.link == LinkState::ReceiverOnline) {
            status.link = LinkState::ReceiverOffline;
            out.asleep = true;
            out.effects.push_back(StatusEffect::ClosePages);
        } else if (r[kEventAt] == 1 && status.link == LinkState::ReceiverOffline) {
            out.effects.push_back(StatusEffect::QueryLinkStatus);
        }
    } else if (r[kLinkEventAt] == 0 && status.link == LinkState::ReceiverOffline) {
        status.link = LinkState::ReceiverOnline;
        out.effects.push_back(StatusEffect::ShowDeviceOnline);
    }

    // The bytes are unsigned, so only the top needs clamping: a level byte of 7 gives 4, and a
    // rate byte of 9 gives 2. Every status report ends with these two effects, after any link
    // effect.
    out.dpiLevel = std::min<int>(r[kDpiLevelAt], 4);
    out.rateIndex = std::min<int>(r[kRateAt], 2);
    out.effects.push_back(StatusEffect::ShowDeviceDpiState);
    out.effects.push_back(StatusEffect::RefreshBatteryIcon);
}

void ApplyLink(const report::StatusReport& r, DeviceStatus& status, StatusOutcome& out) {
    if (r[kLinkedAt] == 0) {
        // The firmware text is read from byte 8 onward only here, when the link comes up.
        if (status.link != LinkState::ReceiverOffline) return;  // already online, or not the receiver
        SetReceiverPercent(r[kLinkPercentAt], status.readings);
        status.readings.firmwareVersion = DecodeFirmwareText(&r[kLinkFirmwareAt]);
        status.link = LinkState::ReceiverOnline;
        out.effects.push_back(StatusEffect::ShowDeviceOnline);
    } else if (r[kLinkedAt] == 1) {
        status.link = LinkState::ReceiverOffline;
        out.effects.push_back(StatusEffect::ShowDeviceOffline);
    }
}

}  // namespace

StatusOutcome ApplyStatusReport(const report::StatusReport& report, DeviceStatus& status) {
    StatusOutcome out;
    if (report[0] != report::kStatusReportId) return out;
    if (report[1] == status_report::kStatusKind) ApplyStatus(report, status, out);
    if (report[1] == status_report::kLinkKind) ApplyLink(report, status, out);
    return out;
}
