#include "device/device_link.h"

#include <algorithm>
#include <chrono>
#include <cwchar>

namespace {

struct Expectation {
    std::wstring vendorText;
    std::wstring productText;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
};

std::wstring HexText(const wchar_t* prefix, unsigned value) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%ls%x", prefix, value);
    return text;
}

Expectation DirectExpectation() {
    return {HexText(L"vid_", device_ids::kVendor), HexText(L"pid_", device_ids::kMouseProduct),
            device_ids::kMouseUsagePage, device_ids::kChannelUsage};
}

Expectation ReceiverExpectation() {
    return {HexText(L"vid_", device_ids::kVendor), HexText(L"pid_", device_ids::kReceiverProduct),
            device_ids::kReceiverUsagePage, device_ids::kChannelUsage};
}

bool IsFamily(const HidInterfaceInfo& i) {
    return i.vendorId == device_ids::kVendor &&
           (i.productId == device_ids::kMouseProduct || i.productId == device_ids::kReceiverProduct);
}

bool Meets(const HidInterfaceInfo& i, const Expectation& e) {
    // Plain substring tests, case-sensitive, as the paths are given.
    if (e.vendorText.empty() || e.productText.empty()) return false;
    return i.path.find(device_ids::kChannelMarker) != std::wstring::npos &&
           i.path.find(e.vendorText) != std::wstring::npos && i.path.find(e.productText) != std::wstring::npos &&
           i.usagePage == e.usagePage && i.usage == e.usage;
}

}  // namespace

std::vector<uint8_t> FeatureTransferBuffer(const uint8_t* report, size_t length, size_t declared) {
    // Cutting a report to fit would send the mouse a different command: refuse it instead.
    if (length == 0 || length > declared) return {};
    std::vector<uint8_t> buffer(declared, 0);
    std::copy_n(report, length, buffer.begin());
    return buffer;
}

DeviceLink::~DeviceLink() {
    ReplaceChannel(nullptr, L"");
    LetGoClaim();
}

void DeviceLink::SetClaim(ChannelClaim* claim) {
    LetGoClaim();
    claim_ = claim;
}

bool DeviceLink::HoldClaim() {
    if (!claim_) return true;
    if (!claimHeld_) claimHeld_ = claim_->Hold();
    return claimHeld_;
}

void DeviceLink::LetGoClaim() {
    if (!claimHeld_) return;
    claim_->LetGo();
    claimHeld_ = false;
}

bool DeviceLink::OpenDeviceLink() {
    busy_ = false;
    bool directSeen = false;
    bool familySeen = false;
    LinkState classified = state_;
    LinkState chosenState = LinkState::None;
    std::wstring chosenPath;
    std::shared_ptr<HidChannel> chosen;

    // The open channel may be chosen again; then it is reused, never opened a second time.
    const auto [current, generation] = CurrentChannelAndGeneration();
    bool currentHealthy = false;
    {
        std::lock_guard<std::mutex> lock(channelMutex_);
        currentHealthy = current && failedGeneration_ != generation;
    }

    for (const HidInterfaceInfo& info : transport_.Enumerate()) {
        if (IsFamily(info)) {
            familySeen = true;
        } else if (!familySeen) {
            continue;
        }

        Expectation expect;
        if (info.vendorId == device_ids::kVendor && info.productId == device_ids::kMouseProduct &&
            info.usagePage == device_ids::kMouseUsagePage && info.usage == device_ids::kChannelUsage) {
            classified = LinkState::Direct;
            directSeen = true;
            expect = DirectExpectation();
        } else if (!directSeen && info.vendorId == device_ids::kVendor &&
                   info.productId == device_ids::kReceiverProduct &&
                   info.usagePage == device_ids::kReceiverUsagePage && info.usage == device_ids::kChannelUsage) {
            classified = LinkState::ReceiverOffline;
            expect = ReceiverExpectation();
        } else if (classified == LinkState::Direct) {
            expect = DirectExpectation();
        } else if (classified == LinkState::ReceiverOffline) {
            expect = ReceiverExpectation();
        }

        if (!Meets(info, expect)) continue;
        // The last interface that qualifies and opens is the channel.
        if (currentHealthy && info.path == channelPath_) {
            chosen = current;
        } else {
            // Taken before the first open of this run: without it the mouse is another copy's.
            if (!HoldClaim()) {
                busy_ = true;
                continue;
            }
            std::shared_ptr<HidChannel> channel = transport_.Open(info.path);
            if (!channel) continue;
            // Asked of every new handle: the class driver keeps a ring per handle. A refusal leaves
            // the system's own (smaller) ring, which still works.
            channel->SetInputBufferCount(kInputReportRing);
            chosen = std::move(channel);
        }
        chosenPath = info.path;
        chosenState = classified;
    }

    kept_ = chosen && chosen == current;
    if (kept_) return true;  // same channel, same state: the link report it gave still holds
    if (!chosen) {
        ReplaceChannel(nullptr, L"");
        LetGoClaim();  // no channel of ours: another copy may have the mouse
        return false;
    }
    // The state follows the channel actually opened: a mouse interface whose path fails the test
    // must not leave a receiver channel labelled as the cable (report bytes would move).
    state_ = chosenState;
    ReplaceChannel(std::move(chosen), chosenPath);
    return true;
}

void DeviceLink::NoteChannelFailed(uint64_t generation) {
    std::lock_guard<std::mutex> lock(channelMutex_);
    if (generation == generation_) failedGeneration_ = generation;
}

void DeviceLink::SetState(LinkState state) {
    state_ = state;
    if (state == LinkState::None || state == LinkState::ReceiverOffline) record_.Forget();
}

void DeviceLink::ReplaceChannel(std::shared_ptr<HidChannel> channel, const std::wstring& path) {
    record_.Forget();  // whatever answers on a new channel has told us nothing yet
    {
        std::lock_guard<std::mutex> lock(channelMutex_);
        channel_ = std::move(channel);  // the replaced one closes when its last user lets go
        channelPath_ = path;
        ++generation_;
    }
    channelChanged_.notify_all();
}

bool DeviceLink::SendFeature(const uint8_t* report, size_t length) {
    const auto [channel, generation] = CurrentChannelAndGeneration();
    if (!channel) return false;
    // "The correct ReportBufferLength is specified by the FeatureReportByteLength member" of the
    // collection's caps: Windows refuses any other, whatever the report's own length.
    std::vector<uint8_t> buffer = FeatureTransferBuffer(report, length, channel->Lengths().feature);
    if (buffer.empty()) return false;  // the collection has no room for it: nothing is sent
    ++transfers_;
    if (channel->SetFeature(buffer.data(), buffer.size())) return true;
    NoteChannelFailed(generation);
    return false;
}

bool DeviceLink::GetFeature(uint8_t* report, size_t length) {
    const auto [channel, generation] = CurrentChannelAndGeneration();
    if (!channel) return false;
    std::vector<uint8_t> buffer = FeatureTransferBuffer(report, length, channel->Lengths().feature);
    if (buffer.empty()) return false;
    ++transfers_;
    if (!channel->GetFeature(buffer.data(), buffer.size())) {
        NoteChannelFailed(generation);
        return false;
    }
    std::copy_n(buffer.begin(), length, report);
    return true;
}

std::shared_ptr<HidChannel> DeviceLink::CurrentChannel() const {
    std::lock_guard<std::mutex> lock(channelMutex_);
    return channel_;
}

std::pair<std::shared_ptr<HidChannel>, uint64_t> DeviceLink::CurrentChannelAndGeneration() const {
    std::lock_guard<std::mutex> lock(channelMutex_);
    return {channel_, generation_};
}

uint64_t DeviceLink::ChannelGeneration() const {
    std::lock_guard<std::mutex> lock(channelMutex_);
    return generation_;
}

std::shared_ptr<HidChannel> DeviceLink::WaitForNewChannel(const std::shared_ptr<HidChannel>& seen, int timeoutMs,
                                                          const std::atomic<bool>* stop) const {
    std::unique_lock<std::mutex> lock(channelMutex_);
    unsigned wakeups = wakeups_;
    channelChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return channel_ != seen || wakeups_ != wakeups || (stop && stop->load());
    });
    return channel_;
}

void DeviceLink::NotifyWaiters() const {
    {
        std::lock_guard<std::mutex> lock(channelMutex_);
        ++wakeups_;
    }
    channelChanged_.notify_all();
}

bool DeviceLink::ReadInputReport(uint8_t* report, size_t length, int timeoutMs) {
    std::shared_ptr<HidChannel> channel = CurrentChannel();
    if (!channel) return false;
    std::vector<uint8_t> buffer(channel->Lengths().input, 0);
    if (buffer.empty() || channel->ReadInput(buffer.data(), buffer.size(), timeoutMs) != InputRead::Report) return false;
    std::fill(report, report + length, 0);
    std::copy_n(buffer.begin(), std::min(length, buffer.size()), report);
    return true;
}
