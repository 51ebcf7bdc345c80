/*
 * Drives a SimulatedMouse from plain files in one folder. Start empties the report log, routes
 * every recorded report into it, skips whatever the inbox already holds, and then polls on a
 * watcher thread every kPollMs until Stop. Each poll rereads the ini file and the inbox only when
 * their stamp changed or is too recent to trust. Ini changes are compared with the last applied
 * settings, inbox lines are parsed as hex reports and delivered as input, and the lost-input count
 * is written out whenever it changes.
 */
#include "sim/sim_control.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "store/ini_file.h"
#include "store/store_file.h"
#include "model/text_codec.h"

namespace {

const wchar_t kIniFile[] = L"sim-mouse.ini";
const wchar_t kInboxFile[] = L"sim-inbox.txt";
const wchar_t kLogFile[] = L"sim-reports.log";
const wchar_t kLostFile[] = L"sim-input-lost.txt";
constexpr int kPollMs = 500;

// On Windows the narrow mode is widened char by char for _wfopen; elsewhere the path is converted
// to UTF-8.
std::FILE* OpenFile(const std::wstring& path, const char* mode) {
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(WideToUtf8(path).c_str(), mode);
#endif
}

// A file that cannot be opened is skipped without notice.
void WriteBytes(const std::wstring& path, const char* mode, const std::string& bytes) {
    if (std::FILE* f = OpenFile(path, mode)) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

std::vector<uint8_t> ParseHexLine(const std::string& line) {
    std::vector<uint8_t> bytes;
    std::istringstream in(line);
    std::string cell;
    while (in >> cell) {
        char* end = nullptr;
        unsigned long value = std::strtoul(cell.c_str(), &end, 16);
        // One bad cell empties the whole result: "01 2G" gives nothing, "01 ff" gives two bytes,
        // and an empty result is never delivered.
        if (end == cell.c_str() || *end != '\0' || value > 0xFF) return {};  // not a report line
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

// Size and modification time: the files are read again only when these change, so the watcher
// costs next to nothing while nobody touches them.
FileStamp StampOf(const std::wstring& path) {
#ifdef _WIN32
    struct _stat64 st;
    if (_wstat64(path.c_str(), &st) != 0) return {};
#else
    struct stat st;
    if (stat(WideToUtf8(path).c_str(), &st) != 0) return {};
#endif
    return {true, static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtime)};
}

// A file modified less than two seconds ago counts as recent, as does one whose time is ahead of
// the clock, since the difference is then negative.
bool RecentlyStamped(const FileStamp& stamp) { return stamp.exists && std::time(nullptr) - stamp.modified < 2; }

bool HasMouse(const std::wstring& devices) { return devices == L"cable" || devices == L"both"; }
bool HasReceiver(const std::wstring& devices) { return devices == L"receiver" || devices == L"both"; }

}  // namespace

// Each key is applied only if present, so absent keys keep SimSettings' own values; stage is read
// as hex.
SimSettings ParseSimSettings(const std::wstring& iniPath) {
    SimSettings s;
    IniFile ini = IniFile::Load(iniPath);
    const std::wstring section = L"Sim";
    if (ini.HasKey(section, L"devices")) s.devices = ini.GetString(section, L"devices");
    if (ini.HasKey(section, L"linked")) s.linked = ini.GetInt(section, L"linked") != 0;
    if (ini.HasKey(section, L"firmware")) s.firmware = WideToUtf8(ini.GetString(section, L"firmware", 9));
    if (ini.HasKey(section, L"charge")) s.charge = ini.GetInt(section, L"charge");
    if (ini.HasKey(section, L"battery")) s.battery = ini.GetInt(section, L"battery");
    if (ini.HasKey(section, L"stage"))
        s.stage = static_cast<uint8_t>(std::wcstoul(ini.GetString(section, L"stage").c_str(), nullptr, 16));
    return s;
}

std::string SimLogLine(const SimulatedMouse::RecordedReport& report) {
    std::string line = report.isSet ? "SET" : "GET";
    char cell[4];
    for (uint8_t b : report.bytes) {
        // cell holds a space, two hex digits and the terminator, so byte 0x0A is written as " 0A".
        std::snprintf(cell, sizeof cell, " %02X", b);
        line += cell;
    }
    return line + "\n";
}

SimControl::SimControl(SimulatedMouse& sim, std::wstring folder, std::function<void()> onDevicesChanged)
    : sim_(sim), folder_(std::move(folder)), onDevicesChanged_(std::move(onDevicesChanged)) {}

SimControl::~SimControl() {
    // The watcher is joined first; then the listener holding this is cleared so that the
    // simulation stops calling AppendLog.
    Stop();
    sim_.SetReportListener(nullptr);
}

void SimControl::Start() {
    // Truncated so that the log holds only this run's reports.
    WriteBytes(JoinPath(folder_, kLogFile), "wb", "");
    sim_.SetReportListener([this](const SimulatedMouse::RecordedReport& r) { AppendLog(r); });
    // Lines already in the inbox were meant for an earlier run.
    inboxOffset_ = ReadWholeFile(JoinPath(folder_, kInboxFile)).bytes.size();
    Poll();
    watcher_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(stopMutex_);
        // wait_for returns true as soon as Stop sets stop_; the lock is released during Poll so
        // that Stop can set stop_ while a poll runs.
        while (!stopSignal_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return stop_; })) {
            lock.unlock();
            Poll();
            lock.lock();
        }
    });
}

void SimControl::Stop() {
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stop_ = true;
    }
    stopSignal_.notify_all();
    if (watcher_.joinable()) watcher_.join();
}

void SimControl::Poll() {
    const std::wstring iniPath = JoinPath(folder_, kIniFile);
    FileStamp iniStamp = StampOf(iniPath);
    FileStamp inboxStamp = StampOf(JoinPath(folder_, kInboxFile));
    // A stamp can stay the same within one second of the clock, so an unchanged stamp is trusted
    // only when it is older than that.
    bool iniSettled = haveIni_ && iniStamp == iniStamp_ && !RecentlyStamped(iniStamp);
    bool inboxSettled = inboxStamp == inboxStamp_ && !RecentlyStamped(inboxStamp);
    iniStamp_ = iniStamp;
    inboxStamp_ = inboxStamp;
    if (!iniSettled) PollIni(iniPath);
    if (!inboxSettled) ReadInbox();
    const int lost = sim_.LostInputReports();
    // Written only when the count changes, so the file is rewritten at most once per poll.
    if (lost != lostWritten_) {
        WriteBytes(JoinPath(folder_, kLostFile), "wb", std::to_string(lost) + "\n");
        lostWritten_ = lost;
    }
}

void SimControl::PollIni(const std::wstring& iniPath) {
    std::string text = ReadWholeFile(iniPath).bytes;
    // Applied only when the text differs, so a file that was touched but not changed does nothing.
    if (!haveIni_ || text != lastIni_) {
        bool first = !haveIni_;
        haveIni_ = true;
        lastIni_ = text;
        Apply(ParseSimSettings(iniPath), first);
    }
}

void SimControl::Apply(const SimSettings& s, bool first) {
    // The first apply pushes every device setting; later ones push only what changed. For example,
    // devices going from cable to both plugs both in and then calls onDevicesChanged_.
    bool devicesChanged = first || s.devices != current_.devices;
    sim_.SetFirmware(s.firmware);
    sim_.SetCharge(s.charge);
    sim_.SetBattery(s.battery);
    sim_.SetStage(s.stage);
    if (devicesChanged) {
        sim_.PlugMouse(HasMouse(s.devices));
        sim_.PlugReceiver(HasReceiver(s.devices));
    }
    if (first || s.linked != current_.linked) sim_.SetLinked(s.linked, !first);
    // A real mouse tells a new battery level or charge state on its own.
    if (!first && (s.battery != current_.battery || s.charge != current_.charge)) sim_.AnnounceStatus();
    current_ = s;
    if (devicesChanged && !first && onDevicesChanged_) onDevicesChanged_();
}

void SimControl::ReadInbox() {
    std::string bytes = ReadWholeFile(JoinPath(folder_, kInboxFile)).bytes;
    if (bytes.size() < inboxOffset_) inboxOffset_ = 0;  // the file was started again
    size_t end;
    // Only complete lines are consumed; a line still without its newline stays past inboxOffset_
    // for the next poll.
    while ((end = bytes.find('\n', inboxOffset_)) != std::string::npos) {
        std::string line = bytes.substr(inboxOffset_, end - inboxOffset_);
        inboxOffset_ = end + 1;
        std::vector<uint8_t> report = ParseHexLine(line);
        if (!report.empty()) sim_.DeliverInput(report);
    }
}

void SimControl::AppendLog(const SimulatedMouse::RecordedReport& report) {
    // One append at a time: each report reopens the file in append mode and writes its whole line.
    std::lock_guard<std::mutex> lock(logMutex_);
    WriteBytes(JoinPath(folder_, kLogFile), "ab", SimLogLine(report));
}
