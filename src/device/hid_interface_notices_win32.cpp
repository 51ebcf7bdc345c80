#include "device/hid_interface_notices_win32.h"

#include <dbt.h>

#include <cwchar>

#include "device/hid_library_win32.h"

HidInterfaceNotices::HidInterfaceNotices(HWND window) {
    const HidLibrary& hid = Hid();
    if (!hid.getHidGuid) return;
    // The filter names the interface class (dbcc_classguid) of the HID collections; dbcc_name
    // is not used when registering.
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    hid.getHidGuid(&filter.dbcc_classguid);
    notify_ = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (!notify_) {
        wchar_t line[96];
        std::swprintf(line, 96, L"RegisterDeviceNotificationW GetLastError():%lu\n", GetLastError());
        OutputDebugStringW(line);
    }
}

HidInterfaceNotices::~HidInterfaceNotices() {
    // "must be closed by calling UnregisterDeviceNotification" once no longer needed.
    if (notify_) UnregisterDeviceNotification(notify_);
}
