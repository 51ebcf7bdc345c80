#pragma once
// Tells which program is in front, each time that may have changed. Windows sends
// EVENT_SYSTEM_FOREGROUND; Wine 8.0 never does, but sends EVENT_OBJECT_FOCUS from every program,
// so both are heard, out of context (the events come through this thread's message loop, no
// code of ours runs in other programs, no timer polls). Each event reads the foreground window
// again and compares it with the last: while nothing changes that is the whole cost. One watch
// at a time per process.
#include <windows.h>

#include <functional>

#include "app/app_profiles/app_profile_follower.h"

class ForegroundWatch {
public:
    using Listener = std::function<void(const ForegroundProgram&)>;

    ForegroundWatch() = default;
    ~ForegroundWatch() { Stop(); }
    ForegroundWatch(const ForegroundWatch&) = delete;
    ForegroundWatch& operator=(const ForegroundWatch&) = delete;

    // Installs the hooks and tells `listener` of the program in front now, then of each change,
    // while `wanted` says so (asking a window's program is not free; nothing is asked while no
    // rule could use the answer). True when at least one hook is installed.
    bool Start(Listener listener, std::function<bool()> wanted);
    void Stop();
    // Reads the foreground window again; the listener hears of it when it changed.
    void CheckNow();

private:
    static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                 DWORD thread, DWORD time);

    Listener listener_;
    std::function<bool()> wanted_;
    HWINEVENTHOOK hooks_[2] = {};
    HWND front_ = nullptr;
};

// The program that owns `window`: its executable's full path (empty when it cannot be asked), and
// whether it is this process.
ForegroundProgram ProgramOfWindow(HWND window);
