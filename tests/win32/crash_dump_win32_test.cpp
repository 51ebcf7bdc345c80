// The crash dump, seen from outside: the crash probe (the program's filter, installed and locked
// as at start-up), copied into a folder of its own and started in another, crashes and leaves
// "orderBookMatchEngine.dmp" beside itself, never in the folder it was started in.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Every run of the probe is expected to end with this exit code, since Run returns whatever
// GetExitCodeProcess reports.
constexpr DWORD kProbeException = 0xE0C0FFEE;

class CrashProbe : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        // The counter is static, so each test in one process gets its own folder, for example
        // velmora_crash_1234_1 and then velmora_crash_1234_2.
        static int runs = 0;
        folder = std::wstring(temp) + L"velmora_crash_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                 std::to_wstring(++runs);
        // The parent folder is made first because CreateDirectoryW does not create missing parent
        // folders.
        CreateDirectoryW(folder.c_str(), nullptr);
        CreateDirectoryW(Program().c_str(), nullptr);
        CreateDirectoryW(Working().c_str(), nullptr);
        // The copy sits in Program() while the process starts in Working(), so a dump beside the
        // executable and a dump in the working folder can be told apart. FALSE lets the copy
        // overwrite an existing file.
        ASSERT_TRUE(CopyFileW(VELMORA_CRASH_PROBE, Probe().c_str(), FALSE)) << GetLastError();
    }
    void TearDown() override {
        // Files are deleted before their folders because RemoveDirectoryW only removes empty
        // folders. Files a failing run left in the working folder are deleted too.
        DeleteFileW(Dump().c_str());
        DeleteFileW(Probe().c_str());
        DeleteFileW((Working() + L"\\intruder_filter_ran.txt").c_str());
        DeleteFileW((Working() + L"\\orderBookMatchEngine.dmp").c_str());
        RemoveDirectoryW(Program().c_str());
        RemoveDirectoryW(Working().c_str());
        RemoveDirectoryW(folder.c_str());
    }
    std::wstring Program() const { return folder + L"\\program"; }
    std::wstring Working() const { return folder + L"\\started_in"; }
    std::wstring Probe() const { return Program() + L"\\crash_probe.exe"; }
    std::wstring Dump() const { return Program() + L"\\orderBookMatchEngine.dmp"; }
    bool DumpInWorkingFolder() const {
        return GetFileAttributesW((Working() + L"\\orderBookMatchEngine.dmp").c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // Runs the probe's copy with another folder as its working folder; its exit code.
    DWORD Run(const wchar_t* where) {
        // The quotes keep the probe's path as one argument even if the temp path holds spaces.
        // `where` follows as the probe's only argument.
        std::wstring command = L"\"" + Probe() + L"\" " + where;
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi{};
        // CreateProcessW may write into its command-line buffer, so a non-const string's buffer is
        // passed. Working() becomes the child's current folder.
        if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, Working().c_str(), &si, &pi)) {
            ADD_FAILURE() << "the crash probe did not start: " << GetLastError();
            // Zero never equals kProbeException, so the caller's check fails as well.
            return 0;
        }
        // Waits at most 60 seconds. If the wait times out, the exit code read next is STILL_ACTIVE
        // rather than the probe's code.
        EXPECT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        // Both handles from CreateProcessW are closed so repeated runs leak nothing.
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        return code;
    }

    std::string FirstBytes(size_t n) const {
        HANDLE f = CreateFileW(Dump().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        // A missing dump gives an empty string, which fails the "MDMP" comparison instead of
        // stopping the test.
        if (f == INVALID_HANDLE_VALUE) return {};
        std::string bytes(n, '\0');
        DWORD read = 0;
        ReadFile(f, &bytes[0], static_cast<DWORD>(n), &read, nullptr);
        CloseHandle(f);
        // The string is trimmed to what was read, so asking for 16 bytes of a 4-byte file gives
        // exactly those 4 bytes.
        bytes.resize(read);
        return bytes;
    }
    bool IntruderRan() const {
        return GetFileAttributesW((Working() + L"\\intruder_filter_ran.txt").c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    void WriteDump(const std::string& text) {
        // CREATE_ALWAYS truncates any file already at Dump().
        HANDLE f = CreateFileW(Dump().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(f);
    }

    std::wstring folder;
};

TEST_F(CrashProbe, ACrashLeavesAMinidumpBesideTheProgramAndOurFilterStaysInPlace) {
    // Both crash sites share one folder. The dump is deleted at the top of each pass so the second
    // pass cannot pass on the first pass's file.
    for (const wchar_t* where : {L"main", L"thread"}) {
        SCOPED_TRACE(testing::Message() << "crash on " << (where[0] == L'm' ? "the main thread" : "a worker thread"));
        DeleteFileW(Dump().c_str());
        // Exit code 3 would mean replacing the filter reported a previous one.
        EXPECT_EQ(Run(where), kProbeException);
        // "MDMP" is the signature at the start of every minidump file.
        EXPECT_EQ(FirstBytes(4), "MDMP");
        EXPECT_FALSE(DumpInWorkingFolder());
        EXPECT_FALSE(IntruderRan());
    }
}

TEST_F(CrashProbe, ALaterCrashReplacesTheEarlierDump) {
    // Only the first four bytes are checked afterwards, so the check shows the new dump was
    // written from the start of the old file.
    WriteDump(std::string(100000, 'x'));  // what an earlier crash left, larger than a fresh dump
    EXPECT_EQ(Run(L"main"), kProbeException);
    EXPECT_EQ(FirstBytes(4), "MDMP");
}

TEST_F(CrashProbe, ADumpFileHeldOpenByAnotherProgramIsLeftAloneAndTheProcessStillEnds) {
    WriteDump("kept");
    // Share mode 0 makes every other open of the file fail while this handle is held.
    HANDLE held = CreateFileW(Dump().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Run(L"main"), kProbeException);
    // The handle is closed before reading because FirstBytes' own open would also fail against
    // share mode 0.
    CloseHandle(held);
    EXPECT_EQ(FirstBytes(16), "kept");
}

}  // namespace
