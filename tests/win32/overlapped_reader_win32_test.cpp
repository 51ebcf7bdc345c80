// The overlapped reader on a named pipe, which takes overlapped reads as a HID collection does:
// a read stays pending across time-outs, a failed read is reported and does not end reading, and
// the reader can be destroyed from another thread while a read it started elsewhere is pending,
// without waiting for data that may never come.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "device/overlapped_reader_win32.h"

namespace {

// A message pipe: the reader's end (overlapped) and the writer's end, playing the device.
class PipePair {
public:
    PipePair() {
        static int counter = 0;
        name_ = L"\\\\.\\pipe\\velmora-reader-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++counter);
        server_ = CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                   PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        Connect();
    }
    ~PipePair() {
        Disconnect();
        CloseHandle(server_);
    }
    HANDLE ReaderEnd() const { return server_; }
    bool Write(const std::vector<uint8_t>& bytes) const {
        DWORD written = 0;
        return WriteFile(client_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size();
    }
    // The device goes away: the writer's end closes.
    void Disconnect() {
        if (client_ != INVALID_HANDLE_VALUE) CloseHandle(client_);
        client_ = INVALID_HANDLE_VALUE;
    }
    // …and comes back on the same reader's end.
    void Reconnect() {
        Disconnect();
        DisconnectNamedPipe(server_);
        Connect();
    }

private:
    void Connect() {
        OVERLAPPED listening{};
        listening.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        const bool waiting = !ConnectNamedPipe(server_, &listening) && GetLastError() == ERROR_IO_PENDING;
        client_ = CreateFileW(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (waiting) {
            DWORD ignored = 0;
            GetOverlappedResult(server_, &listening, &ignored, TRUE);
        }
        CloseHandle(listening.hEvent);
        DWORD mode = PIPE_READMODE_MESSAGE;
        SetNamedPipeHandleState(client_, &mode, nullptr, nullptr);
    }

    std::wstring name_;
    HANDLE server_ = INVALID_HANDLE_VALUE;
    HANDLE client_ = INVALID_HANDLE_VALUE;
};

std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> bytes) { return bytes; }

class OverlappedReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(pipe.ReaderEnd(), INVALID_HANDLE_VALUE); }

    InputRead Read(OverlappedReader& reader, int timeoutMs) {
        got.assign(21, 0xEE);
        return reader.Read(got.data(), got.size(), timeoutMs);
    }

    PipePair pipe;
    std::vector<uint8_t> got;
};

TEST_F(OverlappedReaderTest, AReadStaysPendingAcrossTimeOutsAndDeliversEachReportOnce) {
    OverlappedReader reader(pipe.ReaderEnd(), 65);
    EXPECT_EQ(Read(reader, 20), InputRead::Nothing);
    EXPECT_EQ(Read(reader, 20), InputRead::Nothing);
    ASSERT_TRUE(pipe.Write(Bytes({0x54, 0xE2, 0x00, 0x00, 0x01})));
    ASSERT_TRUE(pipe.Write(Bytes({0x54, 0xE3, 0x01})));
    ASSERT_EQ(Read(reader, 1000), InputRead::Report);
    std::vector<uint8_t> first(21, 0);
    first[0] = 0x54, first[1] = 0xE2, first[4] = 0x01;  // zero-filled beyond the report
    EXPECT_EQ(got, first);
    ASSERT_EQ(Read(reader, 1000), InputRead::Report);
    EXPECT_EQ(got[1], 0xE3);
    EXPECT_EQ(Read(reader, 20), InputRead::Nothing);
}

TEST_F(OverlappedReaderTest, AFailedReadIsReportedAndReadingGoesOn) {
    OverlappedReader reader(pipe.ReaderEnd(), 65);
    EXPECT_EQ(Read(reader, 20), InputRead::Nothing);  // pending when the device goes
    pipe.Disconnect();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Read(reader, 5000), InputRead::Failed);
    EXPECT_EQ(Read(reader, 5000), InputRead::Failed);  // a new read fails at once too
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));

    // One failure does not end reading: once the handle works again, reports come through.
    pipe.Reconnect();
    ASSERT_TRUE(pipe.Write(Bytes({0x54, 0xE2, 0x00, 0x00, 0x02})));
    ASSERT_EQ(Read(reader, 1000), InputRead::Report);
    EXPECT_EQ(got[4], 0x02);
}

TEST_F(OverlappedReaderTest, DestroyedFromAnotherThreadWhileItsReadIsPendingItDoesNotWaitForTheDevice) {
    auto reader = std::make_unique<OverlappedReader>(pipe.ReaderEnd(), 65);
    // The listening thread starts the read and stays alive, as the status monitor does between
    // two passes of its loop.
    std::promise<void> started, finish;
    std::thread listener([&] {
        std::vector<uint8_t> buffer(21);
        reader->Read(buffer.data(), buffer.size(), 10);
        started.set_value();
        finish.get_future().wait();
    });
    started.get_future().wait();

    // The UI thread drops the last reference; the device sends nothing.
    auto destroyed = std::async(std::launch::async, [&] { reader.reset(); });
    const bool prompt = destroyed.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    EXPECT_TRUE(prompt) << "the destructor waited for the device";
    if (!prompt) pipe.Write(Bytes({0x54}));  // let the stuck read end so the test can finish
    destroyed.wait();
    finish.set_value();
    listener.join();

    // The cancelled read took nothing: the next report reaches a new reader.
    OverlappedReader next(pipe.ReaderEnd(), 65);
    ASSERT_TRUE(pipe.Write(Bytes({0x54, 0xE3, 0x00})));
    ASSERT_EQ(Read(next, 1000), InputRead::Report);
    if (prompt) {
        EXPECT_EQ(got[1], 0xE3);
    }
}

}  // namespace
