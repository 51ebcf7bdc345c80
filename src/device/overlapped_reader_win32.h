#pragma once
// Reads from any handle opened for overlapped I/O (a HID collection, or a named pipe in the tests),
// one read at a time and never waiting without a bound.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "device/hid_transport.h"

class OverlappedReader {
public:
    // `handle` stays the caller's and must outlive the reader; `bufferBytes` is the longest read.
    OverlappedReader(HANDLE handle, size_t bufferBytes);
    // Cancels the pending read, whichever thread started it, and waits for it at most
    // kCancelWaitMs. The destructor may run on the UI thread: it must never wait for the device.
    ~OverlappedReader();
    OverlappedReader(const OverlappedReader&) = delete;
    OverlappedReader& operator=(const OverlappedReader&) = delete;

    // Waits up to `timeoutMs` for one read and copies at most `length` bytes of it, zero-filled
    // beyond. A read that times out stays pending: the next call waits for the same read. A failed
    // read is reported once; the next call starts a new read.
    InputRead Read(uint8_t* out, size_t length, int timeoutMs);

    static constexpr DWORD kCancelWaitMs = 250;

private:
    struct PendingRead;  // the OVERLAPPED, its event and its buffer, which the system writes into

    HANDLE handle_;
    PendingRead* read_;  // given up, not freed, when a cancelled read does not end in time
    bool pending_ = false;
};
