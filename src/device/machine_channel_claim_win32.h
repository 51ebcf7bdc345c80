#pragma once
// The claim on the mouse for the whole machine: a mutex in the global namespace, so that a copy in
// another user's session (fast user switching) sees it too, which the window's single-instance
// mutex, living in the session's own namespace, does not.
#include <windows.h>

#include "device/channel_claim.h"

class MachineChannelClaim : public ChannelClaim {
public:
    MachineChannelClaim() = default;
    ~MachineChannelClaim() override;
    MachineChannelClaim(const MachineChannelClaim&) = delete;
    MachineChannelClaim& operator=(const MachineChannelClaim&) = delete;

    // A mutex is owned by a thread: Hold and LetGo are called on one thread (the UI thread).
    bool Hold() override;
    void LetGo() override;

    static const wchar_t* const kName;

private:
    bool Open();

    HANDLE mutex_ = nullptr;
    bool held_ = false;
    bool unenforced_ = false;  // the global namespace could not be used: nothing to coordinate with
};
