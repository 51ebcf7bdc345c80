#pragma once
// The transport over Windows' HID class driver (SetupAPI for the list, hid.dll for transfers).
#include "device/hid_transport.h"

class Win32HidTransport : public HidTransport {
public:
    std::vector<HidInterfaceInfo> Enumerate() override;
    std::unique_ptr<HidChannel> Open(const std::wstring& path) override;
};
