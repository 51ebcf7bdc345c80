#include "device/machine_channel_claim_win32.h"

#include <sddl.h>

#include <cwchar>

namespace {

void Trace(const wchar_t* what, DWORD error) {
    wchar_t line[160];
    std::swprintf(line, 160, L"MachineChannelClaim: %ls GetLastError():%lu\n", what, error);
    OutputDebugStringW(line);
}

}  // namespace

// "Global\" puts the name in the namespace all sessions share; without it each session has its own.
const wchar_t* const MachineChannelClaim::kName = L"Global\\Velmora_driver mouse channel";

MachineChannelClaim::~MachineChannelClaim() {
    LetGo();
    if (mutex_) CloseHandle(mutex_);
}

bool MachineChannelClaim::Open() {
    if (mutex_ || unenforced_) return true;
    // Another user's copy must be able to wait on it: SYNCHRONIZE for every signed-in user, full
    // access for the system and administrators only (so nobody else can change or squat on it).
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), nullptr, FALSE};
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;GA;;;SY)(A;;GA;;;BA)(A;;0x00100000;;;AU)",
                                                             SDDL_REVISION_1, &descriptor, nullptr))
        attributes.lpSecurityDescriptor = descriptor;
    // Only SYNCHRONIZE is asked for: an existing mutex made by another user then opens too.
    mutex_ = CreateMutexExW(&attributes, kName, 0, SYNCHRONIZE);
    const DWORD error = GetLastError();
    if (descriptor) LocalFree(descriptor);
    // Creating a global object needs SeCreateGlobalPrivilege (administrators have it); opening an
    // existing one does not.
    if (!mutex_ && error == ERROR_ACCESS_DENIED) mutex_ = OpenMutexW(SYNCHRONIZE, FALSE, kName);
    if (!mutex_) {
        // No way to agree with other sessions: keep working as a single copy would.
        Trace(L"no global mutex, the mouse is not shared out;", GetLastError());
        unenforced_ = true;
    }
    return true;
}

bool MachineChannelClaim::Hold() {
    Open();
    if (unenforced_) return true;
    if (held_) return true;
    const DWORD waited = WaitForSingleObject(mutex_, 0);
    // An abandoned mutex is owned by the waiter now: the copy that held it ended without letting go.
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    return held_;
}

void MachineChannelClaim::LetGo() {
    if (!held_) return;
    if (!ReleaseMutex(mutex_)) Trace(L"ReleaseMutex", GetLastError());
    held_ = false;
}
