#pragma once
// What the main window's status strip and indicators show: the status text, the connection-type
// and battery images, whether the indicators are shown, and the whole-window redraw that follows
// a change of link. The view is handed only what changes, and while reports are being applied in
// one turn (Hold … Release) it gets only the state after the last of them, once.
#include <optional>
#include <string>

#include "app/main_window/main_window_view.h"

class StatusDisplay {
public:
    explicit StatusDisplay(MainWindowView& view) : view_(view) {}

    void SetStatusText(const std::wstring& text);
    void SetConnectionImage(int number);        // devstatus<number>
    void SetBatteryImage(const std::wstring& file);
    void ShowBatteryIndicator(bool shown);
    void ShowConnectionIndicator();
    // The whole window is repainted (now, or once at Release).
    void Redraw();

    // Changes wait from Hold until Release, which hands over what differs from the screen.
    void Hold() { held_ = true; }
    void Release();
    // The connection-type images were replaced by another language's: the next one is handed over
    // even if it has the same number.
    void ForgetConnectionImage() {
        shown_.connectionImage.reset();
        wanted_.connectionImage.reset();
    }

private:
    struct Shown {
        std::optional<std::wstring> statusText;
        std::optional<int> connectionImage;
        std::optional<std::wstring> batteryImage;
        std::optional<bool> batteryIndicator;
        bool connectionIndicator = false;
    };
    // Hands the view what `wanted_` has and `shown_` has not, in the order a status change draws.
    void Apply();

    MainWindowView& view_;
    Shown shown_;
    Shown wanted_;
    bool held_ = false;
    bool redrawWanted_ = false;
};
