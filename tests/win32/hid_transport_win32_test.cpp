// The Win32 transport on a machine without the mouse: discovery finds nothing, crashes nothing,
// and leaves no handle behind.
#include <gtest/gtest.h>
#include <windows.h>

#include "device/device_link.h"
#include "device/hid_transport_win32.h"
#include "support/process_handles_win32.h"

namespace {

long OpenHandles() { return HandlesOfThisProcess(); }

TEST(Win32HidTransport, DiscoveryWithoutTheMouseFindsNothingAndLeaksNothing) {
    Win32HidTransport transport;
    DeviceLink link(transport);
    link.OpenDeviceLink();  // warm up: the first run loads setupapi and hid
    const long before = OpenHandles();
    ASSERT_GT(before, 0);  // the count is real, not a stub's 0
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(link.OpenDeviceLink());
    EXPECT_EQ(link.CurrentChannel(), nullptr);
    EXPECT_LE(OpenHandles(), before);
}

TEST(Win32HidTransport, EveryListedInterfaceHasAPath) {
    Win32HidTransport transport;
    for (const HidInterfaceInfo& info : transport.Enumerate()) EXPECT_FALSE(info.path.empty());
}

TEST(Win32HidTransport, OpeningAMissingPathFails) {
    Win32HidTransport transport;
    EXPECT_EQ(transport.Open(L"\\\\?\\hid#vid_248a&pid_ff10&mi_00&col03#nothing"), nullptr);
}

}  // namespace
