#pragma once
// A simulated mouse with a link opened on it, and the report log as hex lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/device_link.h"
#include "device/simulated_mouse.h"
#include "hex.h"

class SimMouseTest : public ::testing::Test {
protected:
    // Opens the link with the given hardware; the receiver's mouse counts as linked when asked.
    void Connect(LinkState wanted) {
        sim.PlugMouse(wanted == LinkState::Direct);
        sim.PlugReceiver(wanted == LinkState::ReceiverOffline || wanted == LinkState::ReceiverOnline);
        ASSERT_TRUE(link.OpenDeviceLink());
        link.SetState(wanted);
        sim.ClearReports();
    }

    // Every report recorded so far, as "SET 51 40 …" / "GET 51 04 …".
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (const auto& r : sim.Reports()) lines.push_back((r.isSet ? "SET " : "GET ") + HexOf(r.bytes));
        return lines;
    }

    SimulatedMouse sim;
    DeviceLink link{sim};
};
