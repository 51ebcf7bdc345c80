#include "device/overlapped_reader_win32.h"

#include <algorithm>
#include <cstdio>
#include <vector>

struct OverlappedReader::PendingRead {
    explicit PendingRead(size_t bytes) : event(CreateEventW(nullptr, TRUE, FALSE, nullptr)), buffer(bytes, 0) {}
    ~PendingRead() {
        if (event) CloseHandle(event);
    }
    HANDLE event;
    OVERLAPPED overlapped{};
    std::vector<uint8_t> buffer;
};

namespace {

void Trace(const wchar_t* what, DWORD error) {
    wchar_t line[128];
    std::swprintf(line, 128, L"%ls GetLastError():%lu\n", what, error);
    OutputDebugStringW(line);
}

}  // namespace

OverlappedReader::OverlappedReader(HANDLE handle, size_t bufferBytes)
    : handle_(handle), read_(new PendingRead(bufferBytes)) {}

OverlappedReader::~OverlappedReader() {
    if (pending_) {
        // CancelIo would cancel only reads this thread started; the read may be another thread's.
        CancelIoEx(handle_, &read_->overlapped);
        if (WaitForSingleObject(read_->event, kCancelWaitMs) != WAIT_OBJECT_0) {
            // The system still owns the buffer and may yet write into it: leave it to the system
            // rather than free memory a late completion would corrupt.
            Trace(L"CancelIoEx: the read did not end;", GetLastError());
            return;
        }
        DWORD ignored = 0;
        GetOverlappedResult(handle_, &read_->overlapped, &ignored, FALSE);
    }
    delete read_;
}

InputRead OverlappedReader::Read(uint8_t* out, size_t length, int timeoutMs) {
    if (!read_->event) return InputRead::Failed;
    if (!pending_) {
        std::fill(read_->buffer.begin(), read_->buffer.end(), 0);
        read_->overlapped = OVERLAPPED{};
        read_->overlapped.hEvent = read_->event;
        ResetEvent(read_->event);
        if (!ReadFile(handle_, read_->buffer.data(), static_cast<DWORD>(read_->buffer.size()), nullptr,
                      &read_->overlapped)) {
            const DWORD error = GetLastError();
            if (error != ERROR_IO_PENDING) {
                Trace(L"ReadFile", error);
                return InputRead::Failed;
            }
        }
        pending_ = true;  // completed at once or not, the result comes through the OVERLAPPED
    }
    const DWORD waited = WaitForSingleObject(read_->event, static_cast<DWORD>(std::max(timeoutMs, 0)));
    if (waited == WAIT_TIMEOUT) return InputRead::Nothing;
    if (waited != WAIT_OBJECT_0) {
        Trace(L"WaitForSingleObject", GetLastError());
        return InputRead::Failed;  // the read stays pending; the next call waits for it again
    }
    pending_ = false;
    DWORD got = 0;
    if (!GetOverlappedResult(handle_, &read_->overlapped, &got, FALSE)) {
        Trace(L"GetOverlappedResult", GetLastError());
        return InputRead::Failed;
    }
    std::fill(out, out + length, 0);
    std::copy_n(read_->buffer.begin(), std::min<size_t>({length, got, read_->buffer.size()}), out);
    return got > 0 ? InputRead::Report : InputRead::Nothing;
}
