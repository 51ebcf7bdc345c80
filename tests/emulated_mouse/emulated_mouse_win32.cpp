// The device program behind the emulated HID driver: the simulated mouse, steered by the files of
// the working folder (sim-mouse.ini, sim-inbox.txt; it writes sim-reports.log) exactly as in
// Velmora_driver_sim.exe, answering the transfers the driver passes on through its pipe. A change
// of `devices` plugs or unplugs the root devices, so the program under test hears it from plug
// and play.
//   emulated_mouse.exe            serve until killed; writes emulated-mouse-state.txt (the units
//                                 plugged: none, cable, receiver or both) after every change
//   emulated_mouse.exe --unplug   remove both root devices and leave (the end of a test)
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/device_link.h"
#include "device/feature_report.h"
#include "device/simulated_mouse.h"
#include "emulated_mouse/emulated_mouse_wire.h"
#include "emulated_mouse/root_devices_win32.h"
#include "sim/sim_control.h"

namespace {

// The root devices, named as Windows names the configuration collection's parent.
const wchar_t kCableDevice[] = L"VID_248A&PID_FF10&MI_00&COL03";
const wchar_t kReceiverDevice[] = L"VID_248A&PID_FF11&MI_00&COL03";
const wchar_t kStateFile[] = L"emulated-mouse-state.txt";
constexpr int kInputWaitMs = 250;

std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    return folder.substr(0, folder.find_last_of(L"\\/"));
}

// The simulated mouse's configuration collection of the unit with this product id.
std::wstring ConfigPath(uint16_t product) {
    return product == device_ids::kReceiverProduct ? SimulatedMouse::ReceiverPath(3) : SimulatedMouse::MousePath(3);
}

// The simulated mouse's configuration collection for each unit, opened when the driver first
// asks and forgotten when the unit is unplugged (a plugged-in-again unit is a new device).
class EmulatedUnits {
public:
    explicit EmulatedUnits(SimulatedMouse& sim) : sim_(sim) {}

    std::shared_ptr<HidChannel> Channel(uint16_t product) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::shared_ptr<HidChannel>& channel = channels_[product];
        if (!channel) channel = sim_.Open(ConfigPath(product));
        return channel;
    }

    void Forget(uint16_t product) {
        std::lock_guard<std::mutex> lock(mutex_);
        channels_.erase(product);
    }

    bool Plugged(uint16_t product) {
        for (const HidInterfaceInfo& i : sim_.Enumerate())
            if (i.path == ConfigPath(product)) return true;
        return false;
    }

private:
    SimulatedMouse& sim_;
    std::mutex mutex_;
    std::map<uint16_t, std::shared_ptr<HidChannel>> channels_;
};

// Makes plug and play follow the simulated desk.
class Desk {
public:
    Desk(EmulatedUnits& units, std::wstring driverFolder) : units_(units), driverFolder_(std::move(driverFolder)) {}

    void Follow() {
        std::lock_guard<std::mutex> lock(mutex_);
        bool cable = Follow(device_ids::kMouseProduct, kCableDevice);
        bool receiver = Follow(device_ids::kReceiverProduct, kReceiverDevice);
        const char* state = cable && receiver ? "both" : cable ? "cable" : receiver ? "receiver" : "none";
        if (std::FILE* f = _wfopen(kStateFile, L"wb")) {
            std::fprintf(f, "%s\n", state);
            std::fclose(f);
        }
        std::fprintf(stderr, "emulated_mouse: plugged %s\n", state);
    }

private:
    bool Follow(uint16_t product, const wchar_t* device) {
        if (units_.Plugged(product)) return PlugRootDevice(device, driverFolder_);
        units_.Forget(product);
        UnplugRootDevice(device);
        return false;
    }

    EmulatedUnits& units_;
    std::wstring driverFolder_;
    std::mutex mutex_;
};

bool ReadAll(HANDLE pipe, uint8_t* bytes, DWORD length) {
    while (length) {
        DWORD got = 0;
        if (!ReadFile(pipe, bytes, length, &got, nullptr) || got == 0) return false;
        bytes += got;
        length -= got;
    }
    return true;
}

bool WriteAll(HANDLE pipe, const uint8_t* bytes, DWORD length) {
    while (length) {
        DWORD put = 0;
        if (!WriteFile(pipe, bytes, length, &put, nullptr) || put == 0) return false;
        bytes += put;
        length -= put;
    }
    return true;
}

bool Reply(HANDLE pipe, uint8_t op, uint8_t status, const uint8_t* bytes, size_t length) {
    uint8_t header[EMULATED_MOUSE_HEADER_BYTES] = {op, status, 0, 0, static_cast<uint8_t>(length),
                                                   static_cast<uint8_t>(length >> 8)};
    return WriteAll(pipe, header, sizeof header) && (!length || WriteAll(pipe, bytes, static_cast<DWORD>(length)));
}

// One connection of the driver: requests answered in order until the driver lets go.
void Serve(HANDLE pipe, EmulatedUnits& units) {
    uint8_t header[EMULATED_MOUSE_HEADER_BYTES];
    std::vector<uint8_t> bytes;
    while (ReadAll(pipe, header, sizeof header)) {
        const uint8_t op = header[0];
        const uint16_t product = static_cast<uint16_t>(header[2] | header[3] << 8);
        const size_t length = header[4] | header[5] << 8;
        if (length > EMULATED_MOUSE_MAX_REPORT) break;
        bytes.assign(length, 0);
        if (length && !ReadAll(pipe, bytes.data(), static_cast<DWORD>(length))) break;

        std::shared_ptr<HidChannel> channel = units.Channel(product);
        bool written = false;
        if (!channel) {
            written = Reply(pipe, op, EMULATED_MOUSE_GONE, nullptr, 0);
        } else if (op == EMULATED_MOUSE_SET_FEATURE || op == EMULATED_MOUSE_GET_FEATURE) {
            // The driver passes on the report as Wine's class driver gave it, cut to the length its
            // id declares; the simulated mouse takes it in the buffer Windows' class driver would
            // have checked (the collection's feature length), and the reply goes back as long as
            // the driver's request.
            std::vector<uint8_t> transfer = FeatureTransferBuffer(bytes.data(), bytes.size(), channel->Lengths().feature);
            bool ok = !transfer.empty() && (op == EMULATED_MOUSE_SET_FEATURE
                                                ? channel->SetFeature(transfer.data(), transfer.size())
                                                : channel->GetFeature(transfer.data(), transfer.size()));
            if (!ok) {
                written = Reply(pipe, op, EMULATED_MOUSE_REFUSED, nullptr, 0);
            } else {
                written = Reply(pipe, op, EMULATED_MOUSE_DONE, transfer.data(),
                                op == EMULATED_MOUSE_GET_FEATURE ? bytes.size() : 0);
            }
        } else if (op == EMULATED_MOUSE_READ_INPUT) {
            std::vector<uint8_t> input(channel->Lengths().input, 0);
            InputRead got;
            while ((got = channel->ReadInput(input.data(), input.size(), kInputWaitMs)) == InputRead::Nothing) {
            }
            written = got == InputRead::Report ? Reply(pipe, op, EMULATED_MOUSE_DONE, input.data(), input.size())
                                               : Reply(pipe, op, EMULATED_MOUSE_GONE, nullptr, 0);
        } else {
            written = Reply(pipe, op, EMULATED_MOUSE_REFUSED, nullptr, 0);
        }
        if (!written) break;
    }
    DisconnectNamedPipe(pipe);
    CloseHandle(pipe);
}

// Keeps one pipe instance listening at all times; each connection gets a thread of its own.
[[noreturn]] void Listen(EmulatedUnits& units) {
    for (;;) {
        HANDLE pipe = CreateNamedPipeW(EMULATED_MOUSE_PIPE_WIN32, PIPE_ACCESS_DUPLEX,
                                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES,
                                       4096, 4096, 0, nullptr);
        if (pipe == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "emulated_mouse: CreateNamedPipeW failed (error %lu)\n", GetLastError());
            Sleep(100);
            continue;
        }
        if (ConnectNamedPipe(pipe, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED) {
            std::thread([pipe, &units] { Serve(pipe, units); }).detach();
        } else {
            CloseHandle(pipe);
        }
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring driverFolder = ProgramFolder();
    if (argc > 1 && std::wcscmp(argv[1], L"--unplug") == 0) {
        bool ok = UnplugRootDevice(kCableDevice);
        ok = UnplugRootDevice(kReceiverDevice) && ok;
        return ok ? 0 : 1;
    }

    SimulatedMouse sim;
    EmulatedUnits units(sim);
    Desk desk(units, driverFolder);
    std::thread listener([&units] { Listen(units); });
    SimControl control(sim, L".", [&desk] { desk.Follow(); });
    control.Start();
    desk.Follow();
    listener.join();
    return 0;
}
