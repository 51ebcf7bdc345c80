#include "pages/macro/key_capture_hook_win32.h"

namespace {

KeyCaptureHook* g_hook = nullptr;  // a low-level hook procedure carries no pointer of its own

// Requests to the hook's thread, sent to its message-only window, and its note to itself.
constexpr UINT kInstallMessage = WM_APP + 1;  // lParam: the target; answers 1 when installed
constexpr UINT kRemoveMessage = WM_APP + 2;
constexpr UINT kDeliverMessage = WM_APP + 3;
const wchar_t kControlClass[] = L"VelmoraKeyCaptureHook";

void Trace(const wchar_t* line) { OutputDebugStringW(line); }

}  // namespace

KeyCaptureHook::KeyCaptureHook() { g_hook = this; }

bool KeyCaptureHook::StartThread() {
    if (thread_) return control_ != nullptr;  // started before (or failed to: not tried again)
    ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, &KeyCaptureHook::ThreadMain, this, 0, &threadId_);
    if (thread_ && ready_) WaitForSingleObject(ready_, INFINITE);
    if (!control_) Trace(L"KeyCaptureHook: no thread\n");
    return control_ != nullptr;
}

KeyCaptureHook::~KeyCaptureHook() {
    Remove();
    if (control_) PostMessageW(control_, WM_CLOSE, 0, 0);
    if (thread_) {
        // The thread may be handing a key to a window of this thread: take such messages while
        // waiting, or both would wait for ever.
        while (MsgWaitForMultipleObjects(1, &thread_, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        CloseHandle(thread_);
    }
    if (ready_) CloseHandle(ready_);
    if (g_hook == this) g_hook = nullptr;
}

bool KeyCaptureHook::Install(HWND target) {
    // A sent request: while it waits, this thread still takes the keys the hook's thread hands it.
    return StartThread() && SendMessageW(control_, kInstallMessage, 0, reinterpret_cast<LPARAM>(target)) == 1;
}

void KeyCaptureHook::Remove() {
    if (control_ && Installed()) SendMessageW(control_, kRemoveMessage, 0, 0);
}

void KeyCaptureHook::RemoveFor(HWND target) {
    if (Target() == target) Remove();
}

DWORD WINAPI KeyCaptureHook::ThreadMain(LPVOID self) {
    static_cast<KeyCaptureHook*>(self)->Run();
    return 0;
}

void KeyCaptureHook::Run() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &KeyCaptureHook::ControlProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kControlClass;
    RegisterClassW(&wc);  // fails harmlessly when a former object registered it
    control_ = CreateWindowExW(0, kControlClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetEvent(ready_);
    if (!control_) return;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    RemoveHere();
}

LRESULT CALLBACK KeyCaptureHook::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    KeyCaptureHook* self = g_hook;
    switch (message) {
        case kInstallMessage:
            return self && self->InstallHere(reinterpret_cast<HWND>(lParam)) ? 1 : 0;
        case kRemoveMessage:
            if (self) self->RemoveHere();
            return 0;
        case kDeliverMessage:
            if (self) self->Deliver();
            return 0;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

bool KeyCaptureHook::InstallHere(HWND target) {
    HHOOK fresh = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyCaptureHook::HookProc, GetModuleHandleW(nullptr), 0);
    if (!fresh) {
        Trace(L"KeyCaptureHook: not installed\n");
        return false;
    }
    if (HHOOK old = hook_.exchange(fresh)) UnhookWindowsHookEx(old);
    target_ = target;
    latches_.Clear();
    Trace(L"KeyCaptureHook: installed\n");
    return true;
}

void KeyCaptureHook::RemoveHere() {
    HHOOK old = hook_.exchange(nullptr);
    if (!old) return;
    UnhookWindowsHookEx(old);
    Trace(L"KeyCaptureHook: removed\n");
}

LRESULT CALLBACK KeyCaptureHook::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && g_hook && g_hook->Installed())
        g_hook->OnKey(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void KeyCaptureHook::OnKey(WPARAM message, const KBDLLHOOKSTRUCT& key) {
    const int virtualKey = static_cast<int>(key.vkCode);
    int kind = 0;
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (latches_.KeyDown(virtualKey)) kind = key_event_message::kKeyDown;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            latches_.KeyUp(virtualKey);
            kind = key_event_message::kKeyUp;  // every key-up, known key or not
            break;
        default:
            break;
    }
    if (!kind) return;
    // Noted with the target of this moment, and handed over after the hook has answered.
    pending_.push_back(Pending{Target(), KeyEventMessage{virtualKey, kind}});
    PostMessageW(control_, kDeliverMessage, 0, 0);
}

void KeyCaptureHook::Deliver() {
    // While a send waits for a busy target, the hook runs again on this thread and notes more keys:
    // the outer round hands them over, in order, and a nested one leaves them to it.
    if (delivering_) return;
    delivering_ = true;
    while (!pending_.empty()) {
        const Pending next = pending_.front();
        pending_.pop_front();
        auto block = PackKeyEventMessage(next.event);
        COPYDATASTRUCT data{};
        data.dwData = key_event_message::kTag;
        data.cbData = static_cast<DWORD>(block.size());
        data.lpData = block.data();
        SendMessageW(next.target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    delivering_ = false;
}

std::optional<KeyEventMessage> KeyEventFromCopyData(LPARAM lParam) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data) return std::nullopt;
    return ReadKeyEventMessage(data->dwData, data->cbData, data->lpData);
}
