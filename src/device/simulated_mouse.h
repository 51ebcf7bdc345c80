#pragma once
// The mouse and its receiver in software: the collections they expose, the answers to the reads,
// the link report, input reports, plugging and unplugging, and a record of every feature report.
// It takes the rules of Windows' HID class driver, which Wine does not all keep: a feature transfer
// or a read in a buffer of any length but the collection's declared one is refused, each handle
// keeps at most 32 unread input reports (more when asked) and loses the oldest beyond, and input
// reports come over the wire at most one a millisecond.
// Thread-safe: the program's UI thread and its status monitor use it at once.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/feature_report.h"
#include "device/hid_transport.h"

class SimulatedMouse : public HidTransport {
public:
    enum class Unit { Mouse, Receiver, Other };

    struct RecordedReport {
        bool isSet = false;          // SET (sent to the device) or GET (the request buffer as filled)
        std::vector<uint8_t> bytes;
    };

    SimulatedMouse();
    ~SimulatedMouse() override;

    // HidTransport
    std::vector<HidInterfaceInfo> Enumerate() override;
    std::unique_ptr<HidChannel> Open(const std::wstring& path) override;

    // The hardware on the desk.
    void PlugMouse(bool plugged);      // the mouse on its cable
    void PlugReceiver(bool plugged);
    // The mouse linked to the receiver; the receiver announces a change with its link report
    // unless `announce` is false (the desk as it was before the program started).
    void SetLinked(bool linked, bool announce = true);
    void SetFirmware(const std::string& text);  // at most 9 characters are kept
    void SetCharge(int code);
    void SetBattery(int percent);
    void SetStage(uint8_t status);     // DPI stage and rate status byte
    void SetReceiverFirst(bool receiverFirst);  // enumeration order when both are present
    // An extra collection in the enumeration (another vendor, a look-alike path…), of `unit`.
    void AddInterface(const HidInterfaceInfo& info, Unit unit);
    // The lengths the configuration collections declare from now on (input 21 and feature 65,
    // the longest of the family's reports, unless changed): handles opened later take them.
    void SetDeclaredLengths(HidReportLengths lengths);

    // The mouse tells its charge code, battery percentage and DPI stage in a status report, as it
    // does on its own when they change: over the cable when plugged, else through the receiver
    // while linked to it.
    void AnnounceStatus();
    // Queues an input report (zero-filled to 21 bytes) on every open handle of the device the
    // program would be listening to: the cable mouse when plugged, else the receiver.
    void DeliverInput(const std::vector<uint8_t>& report);

    // The next `count` input reads fail at once, as on a fault on the line; the device stays where
    // it is. 0 ends the fault.
    void FailInputReads(int count);

    std::vector<RecordedReport> Reports() const;
    void ClearReports();
    // Called for every recorded report as it happens (the sim program writes its log with it).
    void SetReportListener(std::function<void(const RecordedReport&)> listener);
    // Channels currently open (a leak check for tests).
    int OpenChannelCount() const;
    // Input reads asked of the configuration channels so far (a busy-loop check for tests).
    int ReadAttempts() const;
    // Input reports a handle's full ring has lost so far, of all handles.
    int LostInputReports() const;

    static std::wstring MousePath(int collection);
    static std::wstring ReceiverPath(int collection);

private:
    class Channel;
    struct Collection {
        HidInterfaceInfo info;
        Unit unit;
    };
    using Clock = std::chrono::steady_clock;
    // One open handle's input reports: those still on the wire, and the ring the class driver
    // keeps for the handle once they have come.
    struct Inbox {
        struct OnTheWire {
            Clock::time_point arrival;
            std::vector<uint8_t> report;
        };
        std::deque<OnTheWire> wire;
        std::deque<std::vector<uint8_t>> ring;
        size_t capacity = 32;
    };
    struct Device {
        bool plugged = false;
        unsigned generation = 0;  // bumped on unplug: handles from before stop working
        // The input buffers of the open configuration handles: an input report reaches every
        // one of them, and none opened after it.
        std::vector<Inbox*> listeners;
        Clock::time_point lastArrival;  // of the latest report sent: the next comes 1 ms after
    };

    Device& DeviceOf(Unit unit);
    bool IsConfigPath(const std::wstring& path) const;
    void Record(bool isSet, const uint8_t* bytes, size_t length);
    void QueueLocked(Unit unit, std::vector<uint8_t> report);
    void SettleLocked(Inbox& inbox, Clock::time_point now);
    std::vector<uint8_t> LinkReportLocked() const;
    bool Answer(Unit unit, uint8_t* report, size_t length);
    void Receive(Unit unit, const uint8_t* report, size_t length);

    mutable std::mutex mutex_;
    std::condition_variable inputArrived_;
    Device mouse_;
    Device receiver_;
    std::vector<Collection> extras_;
    bool receiverFirst_ = false;
    bool linked_ = true;
    std::string firmware_ = "V1.0.0";
    int charge_ = 1;
    int battery_ = 80;
    uint8_t stage_ = 0;
    int openChannels_ = 0;
    int readAttempts_ = 0;
    int lostInputReports_ = 0;
    HidReportLengths declared_{report::kStatusLength, report::kLongLength};
    int failingReads_ = 0;
    std::vector<RecordedReport> reports_;
    std::function<void(const RecordedReport&)> listener_;
};
