/*
 * Starts this executable again as "--child FOLDER ROUND", lets it save for the delay, ends it with
 * TerminateProcess and waits until it is gone before the folder is checked; KillProofChildMain
 * below is that child's entry.
 */
#include <windows.h>

#include <cstdlib>
#include <string>

#include "proof/kill_saves.h"
#include "proof/save_rounds.h"

namespace save_proof {

void SaveAndKill(const std::filesystem::path& folder, long firstRound, int delayMs) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The quotes keep a path with spaces as one argument, so the child finds the folder in argv[2]
    // and the round in argv[3].
    std::wstring command = L"\"" + std::wstring(self) + L"\" --child \"" + folder.wstring() + L"\" " +
                           std::to_wstring(firstRound);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    // CreateProcessW may write into its command line, so it gets the string's own buffer.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child))
        std::abort();
    Sleep(static_cast<DWORD>(delayMs));
    TerminateProcess(child.hProcess, 9);
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
}

int DefaultLongestDelayMs() { return 400; }  // a Wine process takes most of that to start

}  // namespace save_proof

// "--child FOLDER ROUND": save rounds until terminated.
int KillProofChildMain(int argc, char** argv) {
    if (argc < 4) return 2;
    for (long round = std::atol(argv[3]);; ++round) save_proof::SaveRound(argv[2], round);
}
