#pragma once
// Asks Windows to tell a window when a HID interface arrives or goes. Without it a top-level
// window hears only DBT_DEVNODES_CHANGED; registered, it also gets DBT_DEVICEARRIVAL and
// DBT_DEVICEREMOVECOMPLETE for each HID interface. Unregistered when destroyed.
#include <windows.h>

class HidInterfaceNotices {
public:
    explicit HidInterfaceNotices(HWND window);
    ~HidInterfaceNotices();
    HidInterfaceNotices(const HidInterfaceNotices&) = delete;
    HidInterfaceNotices& operator=(const HidInterfaceNotices&) = delete;

    bool Registered() const { return notify_ != nullptr; }

private:
    HDEVNOTIFY notify_ = nullptr;
};
