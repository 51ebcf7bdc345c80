#pragma once
// IndexDlg: the main dialog, the program's only visible top-level window. A borderless skinned
// dialog of 1200 × 728 pixels from template 103, centred on the screen. It draws what MainWindow
// decides and forwards every message to it; it owns the window's images, buttons, pickers and the
// tray icon.
#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/dpi_indicator/dpi_indicator_win32.h"
#include "app/main_window/main_window.h"
#include "app/app_profiles/foreground_watch_win32.h"
#include "app/main_window/main_window_view.h"
#include "app/tray/tray_icon_win32.h"
#include "device/hid_interface_notices_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/lazy_skin_image_win32.h"
#include "ui/ui_fonts_win32.h"

class IndexDlg : public MainWindowView {
public:
    struct Services {
        HINSTANCE instance;
        const UiFontSet& fonts;
        SIZE screen;                          // the primary screen, to centre the window
        // Runs during the dialog's initialisation, before MainWindow::Start: the program makes
        // its pages (children of `dialog`) and registers them.
        std::function<void(HWND dialog)> onCreated;
        // Opens the application rules dialog (made by the program, which owns it); may be empty.
        std::function<void()> showAppRules = {};
        // The window is now on a monitor of display scale `percent` (one of the skin's): every
        // window is drawn again at it. May be empty (the window then only moves).
        std::function<void(int percent)> changeScale = {};
    };

    explicit IndexDlg(Services services);
    // Destroys the window (and the pickers it owns) and removes the tray icon.
    ~IndexDlg() override;
    IndexDlg(const IndexDlg&) = delete;
    IndexDlg& operator=(const IndexDlg&) = delete;

    // Creates the dialog (modeless, the desktop as parent) and runs the start-up; not yet shown.
    // Null on failure. `controller` decides everything the window does.
    HWND Create(MainWindow& controller);
    HWND Window() const { return dialog_; }
    // The process is about to end: the window stays for the system to reclaim, and no message
    // reaches this object any more. (Destroying a shown top-level window under Wine without a
    // window manager waits two seconds for an acknowledgement that never comes.)
    void LeaveWindowForExit();

    // MainWindowView
    void LoadImages(int language) override;
    void SetUpControls() override;
    void ShowNavigationButtons() override;
    void AddTrayIcon() override;
    void SetUpConnectionIndicator() override;
    void LoadLanguageImages(int language) override;
    void SetLanguageCaption(const std::wstring& text) override;
    void SetRestoreCaption(const std::wstring& text) override;
    void SetProfileCaption(const std::wstring& text) override;
    void SetStatusText(const std::wstring& text) override;
    void SetConnectionImage(int number) override;
    void SetBatteryImage(const std::wstring& file) override;
    void ShowBatteryIndicator(bool shown) override;
    void ShowConnectionIndicator() override;
    void SelectNavigation(PageId page, bool selected) override;
    void Redraw() override;
    void ShowProfilePicker() override;
    void HideProfilePicker() override;
    void ShowLanguagePicker() override;
    void Minimise() override;
    void Quit(int code) override;
    void StartTitleDrag() override;
    void OpenWebSite() override;
    std::wstring ProgramTitle() const override { return title_; }
    void SetTrayTip(const std::wstring& text) override;
    void ShowTrayNotice(const std::wstring& title, const std::wstring& text) override;
    void ShowDpiIndicator(const dpi_indicator::Content& content, int language) override;
    const DpiIndicatorWindow& DpiIndicator() const { return dpiIndicator_; }
    std::optional<std::wstring> AskExportFile(const std::wstring& suggestedName) override;
    std::optional<std::wstring> AskImportFile() override;
    void SetStartWithWindowsItem(const std::wstring& caption, bool checked) override;
    void WatchForeground() override;
    void WakeForAppProfile(int64_t delayMs) override;
    void RetryDiscoveryIn(int delayMs) override;
    void ShowAppRules() override;
    void Trace(const std::wstring& what) override;
    void WakeForReports() override;
    void StartReportTurns(int ms) override;
    void StopReportTurns() override;

private:
    struct NavImages {
        HBITMAP normal = nullptr;
        HBITMAP selected = nullptr;
    };

    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnPaint();
    // The background image, read on first need.
    HBITMAP BackgroundImage(main_window::Background background);
    // A command handed over by a second copy of the program.
    INT_PTR OnCopyData(const COPYDATASTRUCT* data);
    CHTButton* Button(int id);
    CHTButton* AttachButton(int id);
    void SetCaption(int id, const std::wstring& text, int style, HFONT font);

    Services services_;
    MainWindow* controller_ = nullptr;
    HWND dialog_ = nullptr;
    std::wstring title_;  // the window's title, also the tray tip's first word
    int noDeviceLanguage_ = 0;
    LazySkinImage mainBackground_, pageBackground_, noDeviceBackground_;  // only the one shown is held
    HBITMAP devstatus_[3] = {};
    HBITMAP writeImages_[2] = {};  // "Write to mouse" in the current language: normal, hover
    std::map<std::wstring, HBITMAP> batteryImages_;  // charge_status0/1, power0..7
    std::map<int, NavImages> navImages_;             // by command id
    std::map<int, std::unique_ptr<CHTButton>> buttons_;
    HWND profilePicker_ = nullptr;
    HWND languagePicker_ = nullptr;
    TrayIcon tray_;
    UINT taskbarCreated_ = 0;  // the shell's broadcast when it starts
    std::optional<main_window::Background> lastBackground_;  // for the diagnostic line only
    bool painted_ = false;  // the first paint starts the rest of start-up
    ForegroundWatch foreground_;
    DpiIndicatorWindow dpiIndicator_;
    std::unique_ptr<HidInterfaceNotices> hidNotices_;  // while the window lives
};
