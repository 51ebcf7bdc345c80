/*
 * Plays the mouse and its receiver behind HidTransport. Enumerate lists the collections present,
 * from the plugged state and the extras; Open looks a path up in that list and hands out a Channel
 * tied to the unit's current generation. Feature transfers pass the class-driver length check
 * before Record logs them and Receive or Answer acts on them. Input reports get arrival times in
 * QueueLocked, and SettleLocked moves them into each handle's ring when a read looks. One mutex
 * guards all of it, and inputArrived_ wakes waiting reads.
 */
#include "device/simulated_mouse.h"

#include <algorithm>
#include <chrono>

#include "device/command_set.h"
#include "device/device_link.h"
#include "device/feature_report.h"
#include "device/status_transitions.h"

namespace {

const wchar_t* const kPathTail = L"#7&1a2b3c4d&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

// Vendor and product go in as four lower-case hex digits: vendor 0x7A11, product 0x0203 and
// "mi_00" give a path containing vid_7a11&pid_0203&mi_00.
std::wstring DevicePath(uint16_t vendor, uint16_t product, const wchar_t* interfacePart) {
    wchar_t head[64];
    std::swprintf(head, 64, L"\\\\?\\hid#vid_%04x&pid_%04x&", vendor, product);
    return std::wstring(head) + interfacePart + kPathTail;
}

// The collections one unit of the family exposes: pointer, consumer keys, configuration, keyboard.
std::vector<HidInterfaceInfo> FamilyCollections(uint16_t product, uint16_t configPage) {
    // MousePath and ReceiverPath index this list by position, so collection 3 is the configuration
    // one; only that entry takes configPage as its usage page.
    return {
        {DevicePath(device_ids::kVendor, product, L"mi_00&col01"), device_ids::kVendor, product, 0x0001, 0x0002},
        {DevicePath(device_ids::kVendor, product, L"mi_00&col02"), device_ids::kVendor, product, 0x000C, 0x0001},
        {DevicePath(device_ids::kVendor, product, L"mi_00&col03"), device_ids::kVendor, product, configPage, 0x0001},
        {DevicePath(device_ids::kVendor, product, L"mi_01"), device_ids::kVendor, product, 0x0001, 0x0006},
    };
}

// The feature reports the configuration collection declares, with their own lengths (id included).
size_t ReportLength(uint8_t id) {
    if (id == report::kShortReportId) return report::kShortLength;
    if (id == report::kLongReportId) return report::kLongLength;
    return 0;
}

// Windows' class driver takes a feature transfer only in a buffer of the collection's
// FeatureReportByteLength (a shorter one fails with ERROR_INVALID_PARAMETER; Wine checks only the
// report's own length), and only for a report id the collection declares.
bool ClassDriverPasses(const uint8_t* report, size_t length, size_t declared) {
    // The length test comes first, so report[0] is never read from an empty buffer. With the
    // default declared length of 65, a short report in a 65-byte buffer passes and the rest of the
    // buffer is padding; the same report in a buffer of any other length fails.
    if (length == 0 || length != declared) return false;
    const size_t own = ReportLength(report[0]);
    return own != 0 && own <= declared;
}

// Windows keeps 2 to 512 input reports per handle (XP and later).
constexpr unsigned kFewestInputBuffers = 2;
constexpr unsigned kMostInputBuffers = 512;
// An interrupt endpoint polled every millisecond brings at most one report each time.
constexpr std::chrono::milliseconds kWireInterval(1);

// Other things on the desk: a keyboard and a headset of other makes.
std::vector<HidInterfaceInfo> ForeignCollections() {
    // Open classifies by vendor and product, so these are Unit::Other and never a configuration
    // channel, even the one whose path ends like the family's configuration collection.
    return {
        {DevicePath(0x7A11, 0x0203, L"mi_00&col03"), 0x7A11, 0x0203, 0xFFC1, 0x0001},
        {DevicePath(0x3E5C, 0x1001, L"mi_00"), 0x3E5C, 0x1001, 0x0001, 0x0006},
    };
}

}  // namespace

// One open handle. It keeps the unit's generation from the moment it was opened and, for a
// configuration handle, its own Inbox registered with that unit.
class SimulatedMouse::Channel : public HidChannel {
public:
    // Made with the sim's lock held (SimulatedMouse::Open).
    Channel(SimulatedMouse& sim, Unit unit, bool config, unsigned generation, HidReportLengths lengths)
        : sim_(sim), unit_(unit), config_(config), generation_(generation), lengths_(lengths) {
        // Only configuration handles listen, so input reports never reach other handles; reads on
        // those end with Nothing at the deadline unless they fail first.
        if (config_) sim_.DeviceOf(unit_).listeners.push_back(&inbox_);
    }
    ~Channel() override {
        // The inbox is unregistered under the sim's lock before it is destroyed, so QueueLocked,
        // which runs under the same lock, does not push into freed memory.
        std::lock_guard<std::mutex> lock(sim_.mutex_);
        --sim_.openChannels_;
        if (config_) {
            auto& listeners = sim_.DeviceOf(unit_).listeners;
            listeners.erase(std::remove(listeners.begin(), listeners.end(), &inbox_), listeners.end());
        }
    }

    HidReportLengths Lengths() const override { return lengths_; }

    bool SetInputBufferCount(unsigned count) override {
        // A count outside 2..512 is refused and leaves the ring as it was.
        if (count < kFewestInputBuffers || count > kMostInputBuffers) return false;
        std::lock_guard<std::mutex> lock(sim_.mutex_);
        sim_.SettleLocked(inbox_, Clock::now());  // what came before was kept by the old ring
        inbox_.capacity = count;
        return true;
    }

    bool SetFeature(const uint8_t* report, size_t length) override {
        if (!Usable() || !config_ || !ClassDriverPasses(report, length, lengths_.feature)) return false;
        // The mouse reads the report its id names; the rest of the buffer is padding.
        sim_.Record(true, report, ReportLength(report[0]));
        sim_.Receive(unit_, report, length);
        return true;
    }

    bool GetFeature(uint8_t* report, size_t length) override {
        if (!Usable() || !config_ || !ClassDriverPasses(report, length, lengths_.feature)) return false;
        // The request buffer is logged before Answer overwrites everything past the command byte,
        // and only for the length its id names.
        sim_.Record(false, report, ReportLength(report[0]));
        return sim_.Answer(unit_, report, length);
    }

    InputRead ReadInput(uint8_t* report, size_t length, int timeoutMs) override {
        std::unique_lock<std::mutex> lock(sim_.mutex_);
        // Every attempt counts, including those failed on purpose and those with a wrong buffer
        // length.
        ++sim_.readAttempts_;
        if (sim_.failingReads_ > 0) {
            --sim_.failingReads_;
            return InputRead::Failed;
        }
        // A read takes a buffer of InputReportByteLength; Windows and Wine fail a shorter one at
        // once (ERROR_INVALID_USER_BUFFER), and a longer one is not one report a read.
        if (length != lengths_.input) return InputRead::Failed;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
        for (;;) {
            // An unplug, or a replug since this handle was opened, fails the read even while
            // reports wait in the ring.
            if (!UsableLocked()) return InputRead::Failed;
            const Clock::time_point now = Clock::now();
            sim_.SettleLocked(inbox_, now);
            if (!inbox_.ring.empty()) break;
            if (now >= deadline) return InputRead::Nothing;
            // Wake for the next report on the wire, a new one, an unplug, or the end of the wait.
            Clock::time_point wake = deadline;
            // Nothing notifies when a queued report's arrival time passes, so the wait ends at the
            // earliest one. Example: a 50 ms read with a report due in 1 ms wakes after 1 ms and
            // returns that report.
            if (!inbox_.wire.empty()) wake = std::min(wake, inbox_.wire.front().arrival);
            sim_.inputArrived_.wait_until(lock, wake);
        }
        if (!config_) return InputRead::Nothing;
        std::vector<uint8_t> next = std::move(inbox_.ring.front());
        inbox_.ring.pop_front();
        std::fill(report, report + length, 0);
        std::copy_n(next.begin(), std::min(length, next.size()), report);
        return InputRead::Report;
    }

private:
    bool Usable() const {
        std::lock_guard<std::mutex> lock(sim_.mutex_);
        return UsableLocked();
    }
    bool UsableLocked() const {
        // Foreign collections cannot be unplugged here, so their handles stay usable.
        if (unit_ == Unit::Other) return true;
        const Device& d = sim_.DeviceOf(unit_);
        // Unplugging bumps the generation, so a handle from before stays dead even after the
        // device is plugged back in.
        return d.plugged && d.generation == generation_;
    }

    SimulatedMouse& sim_;
    Unit unit_;
    bool config_;
    unsigned generation_;
    HidReportLengths lengths_;
    Inbox inbox_;  // this handle's own input buffer, as each open HID handle has
};

SimulatedMouse::SimulatedMouse() { mouse_.plugged = true; }

SimulatedMouse::~SimulatedMouse() = default;

SimulatedMouse::Device& SimulatedMouse::DeviceOf(Unit unit) {
    return unit == Unit::Receiver ? receiver_ : mouse_;
}

std::wstring SimulatedMouse::MousePath(int collection) {
    return FamilyCollections(device_ids::kMouseProduct, device_ids::kMouseUsagePage).at(collection - 1).path;
}

std::wstring SimulatedMouse::ReceiverPath(int collection) {
    return FamilyCollections(device_ids::kReceiverProduct, device_ids::kReceiverUsagePage).at(collection - 1).path;
}

std::vector<HidInterfaceInfo> SimulatedMouse::Enumerate() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Order: foreign collections and Unit::Other extras come first, then each plugged unit's four
    // collections followed by its extras. receiverFirst_ picks which unit comes first. Extras of
    // an unplugged unit are left out.
    std::vector<HidInterfaceInfo> list = ForeignCollections();
    auto add = [&list](const std::vector<HidInterfaceInfo>& more) { list.insert(list.end(), more.begin(), more.end()); };
    std::vector<HidInterfaceInfo> mouse, receiver;
    if (mouse_.plugged) mouse = FamilyCollections(device_ids::kMouseProduct, device_ids::kMouseUsagePage);
    if (receiver_.plugged) receiver = FamilyCollections(device_ids::kReceiverProduct, device_ids::kReceiverUsagePage);
    for (const Collection& c : extras_) {
        if (c.unit == Unit::Other) list.push_back(c.info);
        else if (c.unit == Unit::Mouse && mouse_.plugged) mouse.push_back(c.info);
        else if (c.unit == Unit::Receiver && receiver_.plugged) receiver.push_back(c.info);
    }
    if (receiverFirst_) {
        add(receiver);
        add(mouse);
    } else {
        add(mouse);
        add(receiver);
    }
    return list;
}

bool SimulatedMouse::IsConfigPath(const std::wstring& path) const {
    return path.find(device_ids::kChannelMarker) != std::wstring::npos;
}

std::unique_ptr<HidChannel> SimulatedMouse::Open(const std::wstring& path) {
    // Enumerate takes the lock itself, so it runs before the lock here. A path that is not listed
    // right now, such as one of an unplugged unit, gets nullptr.
    std::vector<HidInterfaceInfo> present = Enumerate();
    auto it = std::find_if(present.begin(), present.end(), [&](const HidInterfaceInfo& i) { return i.path == path; });
    if (it == present.end()) return nullptr;
    Unit unit = Unit::Other;
    if (it->vendorId == device_ids::kVendor && it->productId == device_ids::kMouseProduct) unit = Unit::Mouse;
    if (it->vendorId == device_ids::kVendor && it->productId == device_ids::kReceiverProduct) unit = Unit::Receiver;
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the family's configuration collection answers configuration reports.
    bool config = unit != Unit::Other && IsConfigPath(path) &&
                  (it->usagePage == device_ids::kMouseUsagePage || it->usagePage == device_ids::kReceiverUsagePage);
    ++openChannels_;
    // Other collections declare reports of their own, none of them ours.
    const HidReportLengths lengths = config ? declared_ : HidReportLengths{8, 0};
    return std::make_unique<Channel>(*this, unit, config, unit == Unit::Other ? 0 : DeviceOf(unit).generation,
                                     lengths);
}

void SimulatedMouse::PlugMouse(bool plugged) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only a change from plugged to unplugged bumps the generation, so unplugging twice bumps it
    // once. The notify wakes waiting reads so they see the unplug and fail.
    if (mouse_.plugged && !plugged) ++mouse_.generation;
    mouse_.plugged = plugged;
    inputArrived_.notify_all();
}

void SimulatedMouse::PlugReceiver(bool plugged) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (receiver_.plugged && !plugged) ++receiver_.generation;
    receiver_.plugged = plugged;
    inputArrived_.notify_all();
}

void SimulatedMouse::SetLinked(bool linked, bool announce) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Setting the state it already has queues nothing, even with announce.
    if (linked_ == linked) return;
    linked_ = linked;
    if (announce && receiver_.plugged) QueueLocked(Unit::Receiver, LinkReportLocked());
}

void SimulatedMouse::SetFirmware(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    firmware_ = text.substr(0, 9);
}

void SimulatedMouse::SetCharge(int code) {
    std::lock_guard<std::mutex> lock(mutex_);
    charge_ = code;
}

void SimulatedMouse::SetBattery(int percent) {
    std::lock_guard<std::mutex> lock(mutex_);
    battery_ = percent;
}

void SimulatedMouse::SetStage(uint8_t status) {
    std::lock_guard<std::mutex> lock(mutex_);
    stage_ = status;
}

void SimulatedMouse::SetReceiverFirst(bool receiverFirst) {
    std::lock_guard<std::mutex> lock(mutex_);
    receiverFirst_ = receiverFirst;
}

void SimulatedMouse::AddInterface(const HidInterfaceInfo& info, Unit unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    extras_.push_back({info, unit});
}

void SimulatedMouse::DeliverInput(const std::vector<uint8_t>& report) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The cable comes first: the receiver gets the report only when the mouse is unplugged, linked
    // or not. QueueLocked drops it when the receiver is unplugged too.
    QueueLocked(mouse_.plugged ? Unit::Mouse : Unit::Receiver, report);
}

void SimulatedMouse::AnnounceStatus() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<uint8_t> r(report::kStatusLength, 0);
    r[0] = report::kStatusReportId;
    r[1] = status_report::kStatusKind;  // byte 2 stays 0: the mouse is active
    r[4] = static_cast<uint8_t>(charge_);
    r[5] = static_cast<uint8_t>(battery_);
    const DpiStageAndRate stage = DecodeDpiStageByte(stage_);
    r[6] = static_cast<uint8_t>(stage.level);
    r[7] = static_cast<uint8_t>(stage.rate);
    // With the mouse neither plugged nor linked, the status report is dropped.
    if (mouse_.plugged) {
        QueueLocked(Unit::Mouse, std::move(r));
    } else if (linked_) {
        QueueLocked(Unit::Receiver, std::move(r));
    }
}

void SimulatedMouse::QueueLocked(Unit unit, std::vector<uint8_t> report) {
    Device& device = DeviceOf(unit);
    if (!device.plugged) return;
    // Reports shorter than a status report are zero-padded to its length; longer ones stay as they
    // are.
    report.resize(std::max(report.size(), report::kStatusLength), 0);
    // Arrivals stay at least 1 ms apart. Example: two reports queued together at time t, long
    // after the last one, arrive at t and at t+1 ms.
    const Clock::time_point arrival = std::max(Clock::now(), device.lastArrival + kWireInterval);
    device.lastArrival = arrival;
    for (Inbox* inbox : device.listeners) inbox->wire.push_back({arrival, report});
    inputArrived_.notify_all();
}

void SimulatedMouse::SettleLocked(Inbox& inbox, Clock::time_point now) {
    // Settled only when the handle is looked at; the ring's content is the same as if each report
    // had been put in as it came, since nothing took one out in between.
    while (!inbox.wire.empty() && inbox.wire.front().arrival <= now) {
        inbox.ring.push_back(std::move(inbox.wire.front().report));
        inbox.wire.pop_front();
        // Example: capacity 2 and three reports due. The ring grows to one, two, then three
        // reports, the first is dropped and lostInputReports_ rises by 1.
        if (inbox.ring.size() > inbox.capacity) {
            inbox.ring.pop_front();  // the ring is full: the oldest report is lost
            ++lostInputReports_;
        }
    }
}

std::vector<uint8_t> SimulatedMouse::LinkReportLocked() const {
    std::vector<uint8_t> r(report::kStatusLength, 0);
    r[0] = report::kStatusReportId;
    r[1] = 0xE3;
    // Byte 2 is 0 when linked and 1 when not. The battery sits at byte 5, and up to 9 firmware
    // characters fill bytes 8 to 16.
    r[2] = linked_ ? 0 : 1;
    r[5] = static_cast<uint8_t>(battery_);
    for (size_t i = 0; i < firmware_.size() && i < 9; ++i) r[8 + i] = static_cast<uint8_t>(firmware_[i]);
    return r;
}

void SimulatedMouse::Record(bool isSet, const uint8_t* bytes, size_t length) {
    RecordedReport entry{isSet, std::vector<uint8_t>(bytes, bytes + length)};
    // The listener is copied under the lock and called after it is released, so a listener that
    // calls back into the sim, such as Reports(), does not deadlock on the non-recursive mutex.
    std::function<void(const RecordedReport&)> listener;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(entry);
        listener = listener_;
    }
    if (listener) listener(entry);
}

void SimulatedMouse::Receive(Unit unit, const uint8_t* report, size_t length) {
    // Only short reports of at least 3 bytes can have an effect; anything else sent is recorded by
    // SetFeature and otherwise ignored.
    if (length < 3 || report[0] != report::kShortReportId) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the link query with byte 2 at 0x02, sent to the receiver, draws a reply: a link report
    // queued as input.
    if (unit == Unit::Receiver && report[1] == command::kQueryLink && report[2] == 0x02)
        QueueLocked(Unit::Receiver, LinkReportLocked());
}

bool SimulatedMouse::Answer(Unit unit, uint8_t* report, size_t length) {
    if (length < report::kShortLength || report[0] != report::kShortReportId) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    uint8_t cmd = report[1];
    // Everything after the command byte is cleared first, so an unknown command, or a receiver not
    // linked to the mouse, gets zeros and still returns true.
    std::fill(report + 2, report + length, 0);
    bool mouseReachable = unit == Unit::Mouse || linked_;
    switch (cmd) {
        case command::kReadFirmware:
            if (mouseReachable)
                for (size_t i = 0; i < firmware_.size() && i < 9; ++i) report[3 + i] = static_cast<uint8_t>(firmware_[i]);
            break;
        case command::kReadBattery:
            // Over the cable the charge code answers at byte 12; through a linked receiver the
            // battery percentage answers at byte 11 instead.
            if (unit == Unit::Mouse) report[12] = static_cast<uint8_t>(charge_);
            else if (linked_) report[11] = static_cast<uint8_t>(battery_);
            break;
        case command::kReadDpiStage:
            // The cable puts the stage byte at byte 3, a linked receiver at byte 4.
            if (unit == Unit::Mouse) report[3] = stage_;
            else if (linked_) report[4] = stage_;
            break;
        default:
            break;
    }
    return true;
}

std::vector<SimulatedMouse::RecordedReport> SimulatedMouse::Reports() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
}

void SimulatedMouse::ClearReports() {
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.clear();
}

void SimulatedMouse::SetReportListener(std::function<void(const RecordedReport&)> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(listener);
}

int SimulatedMouse::OpenChannelCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return openChannels_;
}

void SimulatedMouse::SetDeclaredLengths(HidReportLengths lengths) {
    std::lock_guard<std::mutex> lock(mutex_);
    declared_ = lengths;
}

int SimulatedMouse::LostInputReports() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lostInputReports_;
}

void SimulatedMouse::FailInputReads(int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    failingReads_ = count;
}

int SimulatedMouse::ReadAttempts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return readAttempts_;
}
