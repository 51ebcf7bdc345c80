#pragma once
// How the outside world steers the simulated mouse of the demo program, through three files in
// the folder it is given (the program's own):
//   sim-mouse.ini   [Sim] devices = none|cable|receiver|both, linked, firmware, charge, battery,
//                   stage (hex); read at start and watched. A change of `linked` makes the receiver
//                   announce it; a change of `battery` or `charge` makes the mouse send its status
//                   report; a change of `devices` is told to the program as a device change.
//   sim-inbox.txt   one input report per line as hex bytes; each appended line is delivered once.
//   sim-reports.log every feature report, one line each: "SET"/"GET", a space, the bytes in hex.
//   sim-input-lost.txt  the number of input reports lost so far because a handle's ring was full
//                   (written when it changes; no file while none was lost).
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "device/simulated_mouse.h"

struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long modified = 0;  // seconds
    bool operator==(const FileStamp& o) const { return exists == o.exists && size == o.size && modified == o.modified; }
};

struct SimSettings {
    std::wstring devices = L"cable";
    bool linked = true;
    std::string firmware = "V1.0.0";
    int charge = 1;
    int battery = 80;
    uint8_t stage = 0x00;
};

// The settings a sim-mouse.ini text gives; missing keys keep the defaults above.
SimSettings ParseSimSettings(const std::wstring& iniPath);
// "SET 51 04 00 …" as the log writes it.
std::string SimLogLine(const SimulatedMouse::RecordedReport& report);

class SimControl {
public:
    SimControl(SimulatedMouse& sim, std::wstring folder, std::function<void()> onDevicesChanged);
    ~SimControl();
    SimControl(const SimControl&) = delete;
    SimControl& operator=(const SimControl&) = delete;

    // Applies sim-mouse.ini, starts an empty log, skips what the inbox already holds and starts
    // watching (every 200 ms).
    void Start();
    void Stop();
    // One look at the files (the watcher's step; tests call it directly).
    void Poll();

private:
    void PollIni(const std::wstring& iniPath);
    void Apply(const SimSettings& settings, bool first);
    void AppendLog(const SimulatedMouse::RecordedReport& report);
    void ReadInbox();

    SimulatedMouse& sim_;
    std::wstring folder_;
    std::function<void()> onDevicesChanged_;
    std::string lastIni_;
    FileStamp iniStamp_;
    FileStamp inboxStamp_;
    bool haveIni_ = false;
    SimSettings current_;
    size_t inboxOffset_ = 0;
    int lostWritten_ = 0;
    std::mutex logMutex_;
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stop_ = false;
    std::thread watcher_;
};
