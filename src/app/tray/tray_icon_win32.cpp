#include "app/tray/tray_icon_win32.h"

#include <memory>

#include "page_host/resource_ids.h"
#include "ui/shell_calls_win32.h"

namespace {

constexpr UINT kIconId = 2130;
constexpr DWORD kRemovalWaitMs = 250;
constexpr UINT kNoticeShownMs = 10000;

// Takes over the icon record it is given.
DWORD WINAPI DeleteIcon(LPVOID data) {
    std::unique_ptr<NOTIFYICONDATAW> request(static_cast<NOTIFYICONDATAW*>(data));
    shell::NotifyIcon(NIM_DELETE, request.get());
    return 0;
}

// A fixed text field of the icon record; the controller already fitted the text, this only
// guarantees the terminating zero.
template <size_t N>
void CopyToField(wchar_t (&field)[N], const std::wstring& text) {
    const size_t length = text.size() < N ? text.size() : N - 1;
    text.copy(field, length);
    field[length] = L'\0';
}

}  // namespace

void TrayIcon::Add(Owner owner) {
    owner_ = std::move(owner);
    if (HMENU menu = LoadMenuW(owner_.instance, MAKEINTRESOURCEW(IDM_TRAY_MENU))) {
        menu_ = menu;
        ModifyMenuW(GetSubMenu(menu, 0), 0, MF_BYPOSITION | MF_STRING, IDM_EXIT, L"Exit");
        // "Start with Windows" above a separator and "Exit"; its caption and mark come as the menu opens.
        InsertMenuW(GetSubMenu(menu, 0), 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        InsertMenuW(GetSubMenu(menu, 0), 0, MF_BYPOSITION | MF_STRING, IDM_START_WITH_WINDOWS, L"Start with Windows");
    }
    wanted_ = true;
    record_.cbSize = sizeof(NOTIFYICONDATAW);
    record_.hWnd = owner_.window;
    record_.uID = kIconId;
    record_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record_.uCallbackMessage = kCallbackMessage;
    record_.hIcon = LoadIconW(owner_.instance, MAKEINTRESOURCEW(IDI_APP_SMALL));
    added_ = shell::NotifyIcon(NIM_ADD, &record_) != FALSE;
    Trace(added_ ? L"tray icon added" : L"tray icon not added");
}

void TrayIcon::SetTip(const std::wstring& text) {
    CopyToField(record_.szTip, text);
    if (!added_) return;
    NOTIFYICONDATAW tip = record_;
    tip.uFlags = NIF_TIP;
    const bool shown = shell::NotifyIcon(NIM_MODIFY, &tip) != FALSE;
    Trace((shown ? L"tray tip " : L"tray tip refused ") + std::wstring(tip.szTip));
}

void TrayIcon::ShowNotice(const std::wstring& title, const std::wstring& text) {
    if (!added_) return;
    NOTIFYICONDATAW notice = record_;
    notice.uFlags = NIF_INFO;
    CopyToField(notice.szInfoTitle, title);
    CopyToField(notice.szInfo, text);
    notice.dwInfoFlags = NIIF_WARNING;
    notice.uTimeout = kNoticeShownMs;  // older shells only; newer ones follow the user's settings
    const bool shown = shell::NotifyIcon(NIM_MODIFY, &notice) != FALSE;
    Trace((shown ? L"tray notice " : L"tray notice refused ") + std::wstring(notice.szInfoTitle) + L" | " +
          notice.szInfo);
}

void TrayIcon::SetStartWithWindowsItem(const std::wstring& caption, bool checked) {
    if (!menu_) return;
    ModifyMenuW(GetSubMenu(menu_, 0), IDM_START_WITH_WINDOWS,
                MF_BYCOMMAND | MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), IDM_START_WITH_WINDOWS,
                caption.c_str());
    Trace(std::wstring(L"tray start with Windows ") + (checked ? L"checked" : L"unchecked"));
}

void TrayIcon::OnTaskbarCreated() {
    if (!wanted_) return;
    // The record still holds the icon and the last tip. A shell that did not really restart
    // still has the icon and refuses a second add: the icon is there either way.
    NOTIFYICONDATAW icon = record_;
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    const bool added = shell::NotifyIcon(NIM_ADD, &icon) != FALSE;
    if (added) added_ = true;
    Trace(added ? L"tray icon added again" : L"tray icon still there");
}

void TrayIcon::Remove() {
    wanted_ = false;
    if (menu_) {
        DestroyMenu(menu_);
        menu_ = nullptr;
    }
    if (!added_) return;
    added_ = false;
    // The notification area takes the request at once but answers in its own time (under Wine it
    // waits two seconds for a window manager when its last icon goes). The request is made on a
    // short-lived thread, so closing waits for the answer only a moment.
    auto* icon = new NOTIFYICONDATAW(record_);
    HANDLE thread = CreateThread(nullptr, 0, DeleteIcon, icon, 0, nullptr);
    if (!thread) {
        shell::NotifyIcon(NIM_DELETE, icon);
        delete icon;
        return;
    }
    WaitForSingleObject(thread, kRemovalWaitMs);
    CloseHandle(thread);
}

bool TrayIcon::OnCallback(WPARAM wParam, LPARAM lParam) {
    if (wParam != kIconId) return false;
    if (lParam == WM_RBUTTONUP && menu_) {
        ShowMenu();
    } else if (lParam == WM_LBUTTONDBLCLK) {
        // A plain show would leave a minimised window minimised; the user asked to see it.
        ShowWindow(owner_.window, IsIconic(owner_.window) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(owner_.window);
    }
    return true;
}

void TrayIcon::ShowMenu() {
    HMENU menu = GetSubMenu(menu_, 0);
    while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
    for (const TrayMenuItem& item : owner_.menu()) {
        if (item.command == 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(menu, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED), static_cast<UINT_PTR>(item.command),
                        item.text.c_str());
        }
    }
    if (owner_.menuOpening) owner_.menuOpening();  // the start-up task's item: caption and mark
    POINT at;
    GetCursorPos(&at);
    // The menu closes when the user clicks elsewhere only if its owner is in front; the posted
    // message lets the next right click open it again.
    SetForegroundWindow(owner_.window);
    TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner_.window, nullptr);
    PostMessageW(owner_.window, WM_NULL, 0, 0);
}
