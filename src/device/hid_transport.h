#pragma once
// The one seam to the hardware. The Win32 transport talks to hid.dll; the simulated mouse is the
// device in software. Nothing above this interface knows which one is in use.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One HID top-level collection as the system lists it. Interfaces whose attributes or
// capabilities cannot be read are not listed at all (discovery would skip them anyway).
struct HidInterfaceInfo {
    std::wstring path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
};

// The report lengths a collection declares (HIDP_CAPS), report id byte included: the longest
// input report and the longest feature report. Windows' HID class driver takes feature transfers
// and reads only in buffers of exactly these lengths; 0 when the collection has none.
struct HidReportLengths {
    size_t input = 0;
    size_t feature = 0;
};

// What one wait for an input report gave.
enum class InputRead {
    Report,   // one whole report was copied
    Nothing,  // the time ran out with nothing wrong
    Failed,   // the read failed: the device has gone, or the line had a fault; a later read may work
};

// An open interface. Feature transfers may come from one thread while another waits in ReadInput.
class HidChannel {
public:
    virtual ~HidChannel() = default;
    // The lengths every transfer on this channel must have (the collection's, read when opened).
    virtual HidReportLengths Lengths() const = 0;
    // Asks the class driver to keep up to `count` input reports for this handle while nobody
    // reads (the system keeps 32 unless asked). False when refused.
    virtual bool SetInputBufferCount(unsigned count) = 0;
    // Sends `length` bytes; byte 0 is the report id. True when the device took the report.
    virtual bool SetFeature(const uint8_t* report, size_t length) = 0;
    // The caller fills byte 0 (report id) and byte 1; on success the device's reply replaces
    // all `length` bytes, on failure the buffer is left exactly as it was.
    virtual bool GetFeature(uint8_t* report, size_t length) = 0;
    // Waits up to `timeoutMs` for one whole input report and copies at most `length` bytes of it
    // (zero-filled beyond); `length` is Lengths().input, so that one read is one report. A read on
    // a device that has gone fails at once. Destroying the channel
    // from another thread than the one whose read is pending is allowed and does not wait for the
    // device.
    virtual InputRead ReadInput(uint8_t* report, size_t length, int timeoutMs) = 0;
};

class HidTransport {
public:
    virtual ~HidTransport() = default;
    virtual std::vector<HidInterfaceInfo> Enumerate() = 0;
    // Opens `path` for reading and writing (shared, overlapped on Windows). Null on failure.
    // The caller owns the channel; destroying it closes the handle.
    virtual std::unique_ptr<HidChannel> Open(const std::wstring& path) = 0;
};
