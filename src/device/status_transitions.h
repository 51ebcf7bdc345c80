#pragma once
// What one input report from the mouse or receiver changes, decided on the UI thread. The monitor
// thread only delivers whole reports; this function is the whole state machine.
#include <cstdint>
#include <string>
#include <vector>

#include "device/command_set.h"
#include "device/device_link.h"
#include "device/feature_report.h"

// What the reports keep up to date: the link state and the readings. Owned by the UI thread.
struct DeviceStatus {
    LinkState link = LinkState::None;
    DeviceReadings readings;
};

// The display work a report asks for, to be carried out in this order.
enum class StatusEffect {
    ShowDeviceOnline,
    ShowDeviceOffline,
    ClosePages,          // the mouse went to sleep: pages closed, status text and indicators kept
    QueryLinkStatus,
    ShowDeviceDpiState,  // with dpiLevel and rateIndex below
    RefreshBatteryIcon,
};

struct StatusOutcome {
    std::vector<StatusEffect> effects;
    // The mouse went to sleep: it keeps its settings, so what it holds is still known.
    bool asleep = false;
    int dpiLevel = 0;   // 0..4, for ShowDeviceDpiState
    int rateIndex = 0;  // 0..2
};

namespace status_report {
constexpr uint8_t kStatusKind = 0xE2;
constexpr uint8_t kLinkKind = 0xE3;
}  // namespace status_report

// Applies one 21-byte input report to `status` and says what the display must do.
StatusOutcome ApplyStatusReport(const report::StatusReport& report, DeviceStatus& status);
