// Holds the machine's claim on the mouse from a process of its own, as a copy of the program in
// another user's session would, for the end-to-end test only (never shipped).
//   claim_holder MILLISECONDS   prints "held", holds the claim that long, lets it go and prints
//                               "released"; exit code 0, or 1 when the claim was not to be had,
//                               2 for a wrong command line
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "device/machine_channel_claim_win32.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    MachineChannelClaim claim;
    if (!claim.Hold()) {
        std::printf("not held\n");
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10)));
    claim.LetGo();
    std::printf("released\n");
    std::fflush(stdout);
    return 0;
}
