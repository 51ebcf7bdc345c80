/*
 * Installs and removes the emulated mouse's root devices through SetupAPI. Plugging first places
 * the driver file, then reuses or creates and registers a HID-class device with instance id
 * ROOT\name\0000 and hardware id ROOT\name, and finally installs the INF's driver for that
 * hardware id. Unplugging looks up the same instance id and asks the class installer to remove it.
 * DeviceSet owns one device information list per call and destroys it when the call returns.
 */
#include "root_devices_win32.h"

#include <windows.h>
#include <setupapi.h>
#include <newdev.h>

#include <cstdio>
#include <vector>

namespace {

// GUID_DEVCLASS_HIDCLASS, the setup class the INF names.
const GUID kHidClass = {0x745a17a0, 0x74d3, 0x11d0, {0xb6, 0xfe, 0x00, 0xa0, 0xc9, 0xf4, 0xdd, 0x00}};
const wchar_t kDriverFile[] = L"velmora_emulated_hid.sys";
const wchar_t kInfFile[] = L"velmora_emulated_hid.inf";

void Report(const char* what, const std::wstring& name) {
    std::fprintf(stderr, "emulated_mouse: %s %ls (error %lu)\n", what, name.c_str(), GetLastError());
}

// One fixed instance number per name, so Open finds exactly the device PlugRootDevice created for
// that name.
std::wstring InstanceId(const std::wstring& name) { return L"ROOT\\" + name + L"\\0000"; }
std::wstring HardwareId(const std::wstring& name) { return L"ROOT\\" + name; }

class DeviceSet {
public:
    // On failure the handle is INVALID_HANDLE_VALUE; Open then returns false without calling
    // SetupAPI, and the destructor skips the destroy.
    DeviceSet() : set_(SetupDiCreateDeviceInfoList(&kHidClass, nullptr)) {}
    ~DeviceSet() {
        if (set_ != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(set_);
    }
    DeviceSet(const DeviceSet&) = delete;
    DeviceSet& operator=(const DeviceSet&) = delete;
    HDEVINFO Get() const { return set_; }
    // Clears the struct and sets cbSize before the lookup; false both when the list failed and
    // when no device has this instance id.
    bool Open(const std::wstring& name, SP_DEVINFO_DATA& device) {
        device = SP_DEVINFO_DATA{};
        device.cbSize = sizeof(device);
        return set_ != INVALID_HANDLE_VALUE &&
               SetupDiOpenDeviceInfoW(set_, InstanceId(name).c_str(), nullptr, 0, &device);
    }

private:
    HDEVINFO set_;
};

// Empty when the file cannot be opened, so callers cannot tell an unreadable file from an empty
// one.
std::vector<char> FileBytes(const std::wstring& path) {
    std::vector<char> bytes;
    if (std::FILE* f = _wfopen(path.c_str(), L"rb")) {
        char block[4096];
        size_t got;
        while ((got = std::fread(block, 1, sizeof block, f)) > 0) bytes.insert(bytes.end(), block, block + got);
        std::fclose(f);
    }
    return bytes;
}

// The INF names the driver in the drivers folder (%12%). A loaded driver file stays locked until
// Wine restarts, so an identical copy is left as it is.
bool PlaceDriverFile(const std::wstring& driverFolder) {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring source = driverFolder + L"\\" + kDriverFile;
    const std::wstring target = std::wstring(system) + L"\\drivers\\" + kDriverFile;
    std::vector<char> wanted = FileBytes(source);
    if (wanted.empty()) {
        Report("no driver file at", source);
        return false;
    }
    // A missing target reads as empty, which never equals the non-empty wanted bytes, so it gets
    // copied.
    if (FileBytes(target) == wanted) return true;
    if (!CopyFileW(source.c_str(), target.c_str(), FALSE)) {
        Report("cannot place the driver at", target);
        return false;
    }
    return true;
}

}  // namespace

bool RootDevicePresent(const std::wstring& name) {
    DeviceSet set;
    SP_DEVINFO_DATA device;
    return set.Open(name, device);
}

bool PlugRootDevice(const std::wstring& name, const std::wstring& driverFolder) {
    if (!PlaceDriverFile(driverFolder)) return false;
    DeviceSet set;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    // An already registered device skips creation and registration, but still gets the driver
    // install below.
    if (!set.Open(name, device)) {
        if (!SetupDiCreateDeviceInfoW(set.Get(), InstanceId(name).c_str(), &kHidClass, nullptr, nullptr, 0, &device)) {
            Report("cannot create the root device", name);
            return false;
        }
        // The hardware id as a list of one: the text, then an empty text.
        std::wstring ids = HardwareId(name);
        ids.push_back(L'\0');
        ids.push_back(L'\0');
        if (!SetupDiSetDeviceRegistryPropertyW(set.Get(), &device, SPDRP_HARDWAREID,
                                               reinterpret_cast<const BYTE*>(ids.data()),
                                               static_cast<DWORD>(ids.size() * sizeof(wchar_t))) ||
            !SetupDiCallClassInstaller(DIF_REGISTERDEVICE, set.Get(), &device)) {
            Report("cannot register the root device", name);
            return false;
        }
    }
    const std::wstring inf = driverFolder + L"\\" + kInfFile;
    BOOL reboot = FALSE;
    // INSTALLFLAG_FORCE installs this INF even if the device already has a driver; the reboot flag
    // is ignored.
    if (!UpdateDriverForPlugAndPlayDevicesW(nullptr, HardwareId(name).c_str(), inf.c_str(), INSTALLFLAG_FORCE,
                                            &reboot)) {
        Report("cannot install the driver for", name);
        return false;
    }
    return true;
}

bool UnplugRootDevice(const std::wstring& name) {
    DeviceSet set;
    SP_DEVINFO_DATA device;
    // Reporting success for an absent device lets --unplug and Desk unplug a unit that was never
    // plugged.
    if (!set.Open(name, device)) return true;  // not there: nothing to unplug
    if (!SetupDiCallClassInstaller(DIF_REMOVE, set.Get(), &device)) {
        Report("cannot remove the root device", name);
        return false;
    }
    return true;
}
