#pragma once
// Finds the mouse (or its receiver) among the HID interfaces and owns the one configuration
// channel that every command and the status monitor use.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "device/channel_claim.h"
#include "device/hid_transport.h"
#include "model/mouse_record.h"

enum class LinkState : int {
    None = 0,             // no channel
    Direct = 1,           // the mouse itself, on the cable
    ReceiverOffline = 2,  // the receiver; its mouse is not linked (or not known to be)
    ReceiverOnline = 3,   // the receiver with its mouse linked
};

namespace device_ids {
constexpr uint16_t kVendor = 0x248A;
constexpr uint16_t kMouseProduct = 0xFF10;
constexpr uint16_t kReceiverProduct = 0xFF11;
constexpr uint16_t kMouseUsagePage = 0xFFC1;
constexpr uint16_t kReceiverUsagePage = 0xFFC0;
constexpr uint16_t kChannelUsage = 1;
// Only this collection of the device carries configuration reports.
constexpr const wchar_t* kChannelMarker = L"mi_00&col03";
}  // namespace device_ids

// Input reports the class driver keeps for the channel while the monitor is not reading: the most
// Windows takes (32 unless asked), so that a stall of the monitor loses nothing of a burst.
constexpr unsigned kInputReportRing = 512;

// A feature report in the buffer Windows' HID class driver takes for HidD_SetFeature and
// HidD_GetFeature: exactly the collection's FeatureReportByteLength, the report's bytes first and
// zeros after (a shorter buffer is refused). Empty when the report does not fit in that length.
std::vector<uint8_t> FeatureTransferBuffer(const uint8_t* report, size_t length, size_t declared);

class DeviceLink {
public:
    explicit DeviceLink(HidTransport& transport) : transport_(transport) {}
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // The claim a channel needs (null: none is needed). It must outlive the link, or be replaced
    // first (a claim held is let go when replaced).
    void SetClaim(ChannelClaim* claim);
    // The last OpenDeviceLink found the mouse but opened nothing: another copy of the program on
    // the machine holds the claim. A later run opens it once that copy lets go.
    bool Busy() const { return busy_; }

    // Enumerates and opens the configuration channel. True when a channel is open after this run.
    // When the channel chosen is the one already open (same path, and no transfer on it has failed
    // since) it is kept as it is, with its state: ChannelKept() then says so. Otherwise the new
    // channel replaces the old and State() is Direct or ReceiverOffline. When nothing was found the
    // previous channel is closed (its device is gone) and the caller sets the state to None.
    bool OpenDeviceLink();
    // The last OpenDeviceLink found the open channel again and kept it (a change elsewhere on
    // the system, a USB stick): nothing about the mouse changed.
    bool ChannelKept() const { return kept_; }
    // A transfer or read on the channel of `generation` failed: the device may have gone and come
    // back under the same path, so the next discovery opens it afresh instead of keeping it.
    void NoteChannelFailed(uint64_t generation);

    LinkState State() const { return state_; }
    // A state in which the mouse cannot be talked to also means what it holds is unknown: it may
    // come back as another mouse, or with its settings lost.
    void SetState(LinkState state);
    // The mouse went to sleep on the receiver: it cannot be talked to, but it keeps its settings,
    // so the record of what it holds stays for when it wakes.
    void NoteAsleep() { state_ = LinkState::ReceiverOffline; }

    // What the mouse holds. The command set notes every setting that went through; a new channel
    // and a state without the mouse empty it. UI thread only.
    MouseRecord& Record() { return record_; }
    const MouseRecord& Record() const { return record_; }

    // Transfers on the current channel in buffers of its declared feature length (a GetFeature
    // gives back the first `length` bytes of the reply); false when there is no channel, the
    // report does not fit the collection, or the transfer failed.
    bool SendFeature(const uint8_t* report, size_t length);
    bool GetFeature(uint8_t* report, size_t length);
    // Feature reports handed to a channel so far, sent or read (a measure of writes made of many).
    uint64_t TransferCount() const { return transfers_.load(); }

    // For the status monitor's thread: the channel in use now (may be null). The channel object
    // stays alive while the caller holds it, even if a rescan replaces it.
    std::shared_ptr<HidChannel> CurrentChannel() const;
    // The same with the channel's generation: a number that moves on with every replacement of
    // the channel, so that a report read from a channel since replaced can be told apart.
    std::pair<std::shared_ptr<HidChannel>, uint64_t> CurrentChannelAndGeneration() const;
    uint64_t ChannelGeneration() const;
    // Blocks until a channel other than `seen` is current, `timeoutMs` passed, or `*stop` is true
    // (checked under the lock NotifyWaiters takes, so a stop set just before the wait is not missed).
    std::shared_ptr<HidChannel> WaitForNewChannel(const std::shared_ptr<HidChannel>& seen, int timeoutMs,
                                                  const std::atomic<bool>* stop = nullptr) const;
    // Wakes every WaitForNewChannel (used to stop a waiting thread).
    void NotifyWaiters() const;
    // Reads one input report from the current channel, in a buffer of its declared input length,
    // and copies at most `length` bytes of it (zero-filled beyond); true when one came.
    bool ReadInputReport(uint8_t* report, size_t length, int timeoutMs);

    // The path of the interface opened last (empty when none).
    const std::wstring& ChannelPath() const { return channelPath_; }

private:
    void ReplaceChannel(std::shared_ptr<HidChannel> channel, const std::wstring& path);
    bool HoldClaim();
    void LetGoClaim();

    HidTransport& transport_;
    ChannelClaim* claim_ = nullptr;
    bool claimHeld_ = false;  // UI thread only, as are the two below
    bool busy_ = false;
    LinkState state_ = LinkState::None;  // written by the UI thread only
    MouseRecord record_;                 // UI thread only
    std::wstring channelPath_;
    mutable std::mutex channelMutex_;
    mutable std::condition_variable channelChanged_;
    std::shared_ptr<HidChannel> channel_;
    mutable unsigned wakeups_ = 0;
    uint64_t generation_ = 0;
    uint64_t failedGeneration_ = 0;  // the generation whose channel last failed (0: none)
    bool kept_ = false;              // written by the UI thread only
    std::atomic<uint64_t> transfers_{0};
};
