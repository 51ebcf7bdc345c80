#pragma once
// KeyCaptureHook: the program's one system-wide low-level keyboard hook (WH_KEYBOARD_LL). While it
// is installed it tells one target window about every key of the key-name table going down (once
// per press: the latches hold back the keyboard's auto-repeat) and about every key going up, as a
// KeyEventMessage in a WM_COPYDATA message, sent synchronously on the thread that installed it.
// It never swallows a key: every event goes on to the next hook and to the focused program.
//
// The key-combination panel and the macro page share it. One hook handle is held: installing
// again, for the same target or another one, replaces the hook installed before.
#include <windows.h>

#include <optional>

#include "pages/macro/key_down_latches.h"
#include "pages/macro/key_event_message.h"

class KeyCaptureHook {
public:
    // At most one object exists at a time: the hook procedure reaches it through a static.
    KeyCaptureHook();
    ~KeyCaptureHook();  // removes the hook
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

    bool Installed() const { return hook_ != nullptr; }
    // The window the events go to; it stays after removal until the next successful install.
    HWND Target() const { return target_; }
    // Shared with the macro recorder, which clears them when recording starts.
    KeyDownLatches& Latches() { return latches_; }

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    void OnKey(WPARAM message, const KBDLLHOOKSTRUCT& key);
    void Tell(int virtualKey, int kind);

    HHOOK hook_ = nullptr;
    HWND target_ = nullptr;
    KeyDownLatches latches_;
};

// The key a receiver's WM_COPYDATA message reports: only a block of the KeyEventMessage tag and
// size (any process can send WM_COPYDATA); nothing otherwise.
std::optional<KeyEventMessage> KeyEventFromCopyData(LPARAM lParam);
