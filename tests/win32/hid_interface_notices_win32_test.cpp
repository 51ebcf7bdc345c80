// The registration for HID interface notices. Wine sends arrival and removal to every window
// whether registered or not, so what Windows would then send cannot be seen here; the test holds
// the registration itself: the filter (the HID interface class) is accepted for a top-level
// window.
#include <gtest/gtest.h>
#include <windows.h>

#include "device/hid_interface_notices_win32.h"
#include "support/test_window_win32.h"

namespace {

TEST(HidInterfaceNotices, ATopLevelWindowRegistersForTheHidInterfaceClass) {
    TestWindow window(40, 40);
    HidInterfaceNotices notices(window.hwnd);
    EXPECT_TRUE(notices.Registered());
}

}  // namespace
