#pragma once
// KeyCaptureHook: the program's one system-wide low-level keyboard hook (WH_KEYBOARD_LL). While it
// is installed it tells one target window about every key of the key-name table going down (once
// per press: the latches hold back the keyboard's auto-repeat) and about every key going up, as a
// KeyEventMessage in a WM_COPYDATA message sent to the target. It never swallows a key: every
// event goes on to the next hook and to the focused program.
//
// The hook lives on a thread of its own that does nothing but run its message loop: Windows drops
// a low-level hook that answers late, and the UI thread also does device transfers and file
// writes. The hook procedure only notes the key and returns; the same thread then hands the keys,
// in order, to their target, waiting for a busy UI thread without holding up the keyboard.
//
// The key-combination panel and the macro page share it. One hook handle is held: installing
// again, for the same target or another one, replaces the hook installed before.
#include <windows.h>

#include <atomic>
#include <deque>
#include <optional>

#include "pages/macro/key_down_latches.h"
#include "pages/macro/key_event_message.h"

class KeyCaptureHook {
public:
    // At most one object exists at a time: the hook procedure reaches it through a static. The
    // hook's thread starts at the first Install (the program makes this object before its window
    // first shows, and a thread with its window is time the start need not spend); nothing is
    // hooked until Install.
    KeyCaptureHook();
    ~KeyCaptureHook();  // removes the hook and ends the thread
    KeyCaptureHook(const KeyCaptureHook&) = delete;
    KeyCaptureHook& operator=(const KeyCaptureHook&) = delete;

    // Installs the hook with `target` as the receiver of the key events, replacing an installed
    // hook, and clears the latches (no key counts as held when capture starts). False when the
    // system refuses the hook: the earlier hook, if any, and its target then stay as they were.
    bool Install(HWND target);
    // Removes the hook when one is installed.
    void Remove();
    // Removes the hook only when it is installed for `target`: a window ends its own capture
    // without ending another window's.
    void RemoveFor(HWND target);

    bool Installed() const { return hook_.load() != nullptr; }
    // The window the events go to; it stays after removal until the next successful install.
    HWND Target() const { return target_.load(); }
    // Shared with the macro recorder, which clears them when recording starts.
    KeyDownLatches& Latches() { return latches_; }
    // The hook's thread once started, for checks that it is not the caller's.
    DWORD ThreadId() const { return threadId_; }

private:
    struct Pending {
        HWND target;
        KeyEventMessage event;
    };

    static DWORD WINAPI ThreadMain(LPVOID self);
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Starts the thread and waits for its window, once; false when it could not.
    bool StartThread();
    // On the hook's thread.
    void Run();
    bool InstallHere(HWND target);
    void RemoveHere();
    void OnKey(WPARAM message, const KBDLLHOOKSTRUCT& key);
    void Deliver();

    std::atomic<HHOOK> hook_{nullptr};
    std::atomic<HWND> target_{nullptr};
    KeyDownLatches latches_;
    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HWND control_ = nullptr;         // the thread's message-only window: requests and deliveries
    HANDLE ready_ = nullptr;         // set once the thread's window exists
    std::deque<Pending> pending_;    // keys noted by the hook, touched only on the hook's thread
    bool delivering_ = false;
};

// The key a receiver's WM_COPYDATA message reports: only a block of the KeyEventMessage tag and
// size (any process can send WM_COPYDATA); nothing otherwise.
std::optional<KeyEventMessage> KeyEventFromCopyData(LPARAM lParam);
