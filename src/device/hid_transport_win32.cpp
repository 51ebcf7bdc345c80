#include "device/hid_transport_win32.h"

#include <windows.h>
#include <setupapi.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "device/hid_library_win32.h"
#include "device/overlapped_reader_win32.h"

namespace {

void Trace(const wchar_t* what) {
    wchar_t line[128];
    std::swprintf(line, 128, L"%ls GetLastError():%lu\n", what, GetLastError());
    OutputDebugStringW(line);
}

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    ~Handle() { Reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return h_; }
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    void Reset(HANDLE h = INVALID_HANDLE_VALUE) {
        if (Valid()) CloseHandle(h_);
        h_ = h;
    }

private:
    HANDLE h_;
};

class DeviceInfoSet {
public:
    explicit DeviceInfoSet(HDEVINFO set) : set_(set) {}
    ~DeviceInfoSet() {
        if (set_ != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(set_);
    }
    DeviceInfoSet(const DeviceInfoSet&) = delete;
    DeviceInfoSet& operator=(const DeviceInfoSet&) = delete;
    HDEVINFO Get() const { return set_; }

private:
    HDEVINFO set_;
};

class PreparsedData {
public:
    ~PreparsedData() {
        if (data_) Hid().freePreparsedData(data_);
    }
    PHIDP_PREPARSED_DATA* Out() { return &data_; }
    PHIDP_PREPARSED_DATA Get() const { return data_; }

private:
    PHIDP_PREPARSED_DATA data_ = nullptr;
};

// Reads the device path of one interface; empty on failure.
std::wstring InterfacePath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& iface) {
    DWORD size = 0;
    SetupDiGetDeviceInterfaceDetailW(set, &iface, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) return {};
    std::vector<unsigned char> storage(size + sizeof(wchar_t));  // the detail record, freed on return
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!SetupDiGetDeviceInterfaceDetailW(set, &iface, detail, size, nullptr, nullptr)) return {};
    return detail->DevicePath;
}

// The report lengths the collection behind `handle` declares; nullopt when its caps cannot be read.
std::optional<HidReportLengths> DeclaredLengths(HANDLE handle) {
    PreparsedData preparsed;
    HIDP_CAPS caps{};
    if (!Hid().getPreparsedData(handle, preparsed.Out()) || Hid().getCaps(preparsed.Get(), &caps) != HIDP_STATUS_SUCCESS)
        return std::nullopt;
    return HidReportLengths{caps.InputReportByteLength, caps.FeatureReportByteLength};
}

// Transfers go to hid.dll as the caller sized them (DeviceLink sizes them to Lengths()): under Wine
// a wrong length may pass where Windows refuses it, so nothing here widens or trims a buffer.
class Win32Channel : public HidChannel {
public:
    Win32Channel(HANDLE handle, HidReportLengths lengths)
        : handle_(handle), lengths_(lengths), reader_(handle, lengths.input) {}

    HidReportLengths Lengths() const override { return lengths_; }

    bool SetInputBufferCount(unsigned count) override {
        // Windows keeps 32 input reports per handle unless asked; it takes 2 to 512 (200 on
        // Windows 2000) and refuses others with ERROR_INVALID_PARAMETER.
        if (!Hid().setNumInputBuffers) return false;
        bool ok = Hid().setNumInputBuffers(handle_.Get(), count);
        if (!ok) Trace(L"HidD_SetNumInputBuffers");
        return ok;
    }

    bool SetFeature(const uint8_t* report, size_t length) override {
        // HidD_SetFeature takes a non-const buffer; give it a copy.
        std::vector<uint8_t> copy(report, report + length);
        bool ok = Hid().setFeature(handle_.Get(), copy.data(), static_cast<ULONG>(copy.size()));
        if (!ok) Trace(L"HidD_SetFeature");
        return ok;
    }

    bool GetFeature(uint8_t* report, size_t length) override {
        // Work on a copy so that a failed transfer leaves the caller's request untouched.
        std::vector<uint8_t> reply(report, report + length);
        if (!Hid().getFeature(handle_.Get(), reply.data(), static_cast<ULONG>(reply.size()))) {
            Trace(L"HidD_GetFeature");
            return false;
        }
        std::copy(reply.begin(), reply.end(), report);
        return true;
    }

    InputRead ReadInput(uint8_t* report, size_t length, int timeoutMs) override {
        return reader_.Read(report, length, timeoutMs);
    }

private:
    Handle handle_;  // declared first: closed after the reader has cancelled its read
    HidReportLengths lengths_;
    // Reads in buffers of InputReportByteLength: the size a read of a HID collection takes, so
    // that one read completes with one report.
    OverlappedReader reader_;
};

}  // namespace

std::vector<HidInterfaceInfo> Win32HidTransport::Enumerate() {
    std::vector<HidInterfaceInfo> found;
    const HidLibrary& hid = Hid();
    if (!hid.Complete()) return found;  // no HID library: no device to find (a channel needs one)
    GUID hidGuid;
    hid.getHidGuid(&hidGuid);
    DeviceInfoSet set(SetupDiGetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE));
    if (set.Get() == INVALID_HANDLE_VALUE) {
        Trace(L"SetupDiGetClassDevsW");
        return found;
    }
    for (DWORD index = 0;; ++index) {
        SP_DEVICE_INTERFACE_DATA iface{};
        iface.cbSize = sizeof(iface);
        if (!SetupDiEnumDeviceInterfaces(set.Get(), nullptr, &hidGuid, index, &iface)) break;

        HidInterfaceInfo info;
        info.path = InterfacePath(set.Get(), iface);
        if (info.path.empty()) continue;

        // A probe with no access rights is enough for attributes and capabilities.
        Handle probe(CreateFileW(info.path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OVERLAPPED, nullptr));
        if (!probe.Valid()) continue;

        HIDD_ATTRIBUTES attributes{};
        attributes.Size = sizeof(attributes);
        if (!hid.getAttributes(probe.Get(), &attributes)) continue;
        info.vendorId = attributes.VendorID;
        info.productId = attributes.ProductID;

        PreparsedData preparsed;
        if (!hid.getPreparsedData(probe.Get(), preparsed.Out())) continue;
        HIDP_CAPS caps{};
        if (hid.getCaps(preparsed.Get(), &caps) != HIDP_STATUS_SUCCESS) continue;
        info.usagePage = caps.UsagePage;
        info.usage = caps.Usage;
        found.push_back(std::move(info));
    }
    return found;
}

std::unique_ptr<HidChannel> Win32HidTransport::Open(const std::wstring& path) {
    if (!Hid().Complete()) return nullptr;  // a channel could send nothing
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_OVERLAPPED | FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        Trace(L"CreateFileW");
        return nullptr;
    }
    const std::optional<HidReportLengths> lengths = DeclaredLengths(h);
    if (!lengths) {
        Trace(L"HidP_GetCaps");
        CloseHandle(h);
        return nullptr;  // without its lengths no transfer could be sized as the driver wants
    }
    OutputDebugStringW((L"Win32HidTransport: opened " + path + L"\n").c_str());
    return std::make_unique<Win32Channel>(h, *lengths);
}
