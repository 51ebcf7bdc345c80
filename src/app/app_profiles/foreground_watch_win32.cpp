#include "app/app_profiles/foreground_watch_win32.h"

namespace {
// The watch the hooks' events go to (the callback carries no context).
ForegroundWatch* g_watch = nullptr;
constexpr DWORD kPathChars = 32768;
}  // namespace

ForegroundProgram ProgramOfWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    ForegroundProgram program;
    program.own = process == GetCurrentProcessId();
    if (program.own || process == 0) return program;
    // The limited right is enough for the image name and is granted for elevated programs too.
    if (HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
        std::wstring path(kPathChars, L'\0');
        DWORD length = kPathChars;
        if (QueryFullProcessImageNameW(handle, 0, path.data(), &length)) program.path.assign(path.c_str(), length);
        CloseHandle(handle);
    }
    return program;
}

bool ForegroundWatch::Start(Listener listener, std::function<bool()> wanted) {
    Stop();
    listener_ = std::move(listener);
    wanted_ = std::move(wanted);
    g_watch = this;
    const DWORD events[] = {EVENT_SYSTEM_FOREGROUND, EVENT_OBJECT_FOCUS};
    bool any = false;
    for (int i = 0; i < 2; ++i) {
        hooks_[i] = SetWinEventHook(events[i], events[i], nullptr, &ForegroundWatch::OnEvent, 0, 0,
                                    WINEVENT_OUTOFCONTEXT);
        any = any || hooks_[i];
    }
    CheckNow();
    return any;
}

void ForegroundWatch::Stop() {
    for (HWINEVENTHOOK& hook : hooks_) {
        if (hook) UnhookWinEvent(hook);
        hook = nullptr;
    }
    if (g_watch == this) g_watch = nullptr;
    front_ = nullptr;
}

void ForegroundWatch::CheckNow() {
    if (wanted_ && !wanted_()) {
        front_ = nullptr;  // read afresh once it is wanted again
        return;
    }
    HWND front = GetForegroundWindow();
    // No window in front happens for a moment during a switch: the next event tells the new one.
    if (!front || front == front_) return;
    front_ = front;
    if (listener_) listener_(ProgramOfWindow(front));
}

void CALLBACK ForegroundWatch::OnEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
    if (g_watch) g_watch->CheckNow();
}
