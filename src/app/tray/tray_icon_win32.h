#pragma once
// The program's icon in the notification area: added once start-up is over, its tip and notices,
// the menu it opens on a right click (built from the controller's table each time), and added
// again when the shell restarts. The owner window receives its callback message and forwards it.
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

#include "app/tray/tray_menu.h"

class TrayIcon {
public:
    // What the icon needs from the window that owns it.
    struct Owner {
        HINSTANCE instance;
        HWND window;                                       // receives kCallbackMessage and menu commands
        std::function<std::vector<TrayMenuItem>()> menu;   // the menu as it is to be shown now
        std::function<void()> menuOpening;                 // the menu is about to open
        std::function<void(const std::wstring&)> trace;    // one diagnostic line
    };
    // The message the shell sends the owner window about the icon.
    static constexpr UINT kCallbackMessage = 2128;

    TrayIcon() = default;
    ~TrayIcon() { Remove(); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    void Add(Owner owner);
    // Kept even while the shell has no icon of ours: an icon added when the shell starts carries it.
    void SetTip(const std::wstring& text);
    // A balloon notice (the low battery, a profile file refused); nothing while there is no icon.
    void ShowNotice(const std::wstring& title, const std::wstring& text);
    // The menu's "Start with Windows" item: its caption and check mark.
    void SetStartWithWindowsItem(const std::wstring& caption, bool checked);
    // The shell started again (Explorer after a crash or an update) and knows no icons: ours is
    // added again, or the program, perhaps started hidden, would be out of reach.
    void OnTaskbarCreated();
    // The shell's callback message; false when it is not about this icon.
    bool OnCallback(WPARAM wParam, LPARAM lParam);
    // Takes the icon out of the notification area (closing waits for the shell only a moment).
    void Remove();

private:
    void ShowMenu();
    void Trace(const std::wstring& line) const {
        if (owner_.trace) owner_.trace(line);
    }

    Owner owner_{};
    NOTIFYICONDATAW record_{};
    HMENU menu_ = nullptr;
    bool added_ = false;
    bool wanted_ = false;  // Add ran; a shell that starts later gets the icon
};
