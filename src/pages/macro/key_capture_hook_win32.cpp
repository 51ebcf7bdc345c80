#include "pages/macro/key_capture_hook_win32.h"

namespace {

KeyCaptureHook* g_hook = nullptr;  // a low-level hook procedure carries no pointer of its own

void Trace(const wchar_t* line) { OutputDebugStringW(line); }

}  // namespace

KeyCaptureHook::KeyCaptureHook() { g_hook = this; }

KeyCaptureHook::~KeyCaptureHook() {
    Remove();
    if (g_hook == this) g_hook = nullptr;
}

bool KeyCaptureHook::Install(HWND target) {
    HHOOK fresh = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyCaptureHook::HookProc, GetModuleHandleW(nullptr), 0);
    if (!fresh) {
        Trace(L"KeyCaptureHook: not installed\n");
        return false;
    }
    if (hook_) UnhookWindowsHookEx(hook_);
    hook_ = fresh;
    target_ = target;
    latches_.Clear();
    Trace(L"KeyCaptureHook: installed\n");
    return true;
}

void KeyCaptureHook::Remove() {
    if (!hook_) return;
    UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
    Trace(L"KeyCaptureHook: removed\n");
}

void KeyCaptureHook::RemoveFor(HWND target) {
    if (target_ == target) Remove();
}

LRESULT CALLBACK KeyCaptureHook::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && g_hook && g_hook->hook_)
        g_hook->OnKey(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void KeyCaptureHook::OnKey(WPARAM message, const KBDLLHOOKSTRUCT& key) {
    const int virtualKey = static_cast<int>(key.vkCode);
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (latches_.KeyDown(virtualKey)) Tell(virtualKey, key_event_message::kKeyDown);
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            latches_.KeyUp(virtualKey);
            Tell(virtualKey, key_event_message::kKeyUp);  // every key-up, known key or not
            break;
        default:
            break;
    }
}

void KeyCaptureHook::Tell(int virtualKey, int kind) {
    auto block = PackKeyEventMessage(KeyEventMessage{virtualKey, kind});
    COPYDATASTRUCT data{};
    data.dwData = key_event_message::kTag;
    data.cbData = static_cast<DWORD>(block.size());
    data.lpData = block.data();
    SendMessageW(target_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

std::optional<KeyEventMessage> KeyEventFromCopyData(LPARAM lParam) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data) return std::nullopt;
    return ReadKeyEventMessage(data->dwData, data->cbData, data->lpData);
}
