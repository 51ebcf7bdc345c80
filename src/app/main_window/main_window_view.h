#pragma once
// What the main window shows, in the terms of its dialog. The controller (MainWindow) decides;
// the dialog draws and forwards.
#include <cstdint>
#include <optional>
#include <string>

#include "app/dpi_indicator/dpi_indicator_presenter.h"
#include "app/tray/tray_presenter.h"
#include "page_host/main_window_page.h"

class MainWindowView : public TrayView, public DpiIndicatorView {
public:
    virtual ~MainWindowView() = default;

    // ---- Start-up steps, called once each by MainWindow::Start (in this order) and, after the
    // first paint, by MainWindow::FinishStartUp (the tray icon).
    // Every image of the main window; the language-dependent ones for `language`.
    virtual void LoadImages(int language) = 0;
    // Placement, the images of every button, the hidden battery indicator.
    virtual void SetUpControls() = 0;
    // Shows navigation buttons 1002, 1003, 1004 and 1006 (the light button stays hidden).
    virtual void ShowNavigationButtons() = 0;
    virtual void AddTrayIcon() = 0;
    // The connection-type indicator becomes a button, placed and hidden.
    virtual void SetUpConnectionIndicator() = 0;

    // ---- What the window shows.
    // devstatus0..2 and the no-device background of `language`.
    virtual void LoadLanguageImages(int language) = 0;
    virtual void SetLanguageCaption(const std::wstring& text) = 0;
    virtual void SetRestoreCaption(const std::wstring& text) = 0;
    virtual void SetProfileCaption(const std::wstring& text) = 0;
    virtual void SetStatusText(const std::wstring& text) = 0;
    virtual void SetConnectionImage(int number) = 0;         // devstatus<number>
    virtual void SetBatteryImage(const std::wstring& file) = 0;
    virtual void ShowBatteryIndicator(bool shown) = 0;
    virtual void ShowConnectionIndicator() = 0;
    // A navigation button's image: selected (1) or normal (0).
    virtual void SelectNavigation(PageId page, bool selected) = 0;
    // The whole window is repainted now; its background follows MainWindow::CurrentBackground.
    virtual void Redraw() = 0;

    // ---- The tray icon, once added.
    // The program's name, which the tip starts with.
    virtual std::wstring ProgramTitle() const = 0;
    // The tip and the notices: TrayView's.

    // ---- The DPI indicator over everything: DpiIndicatorView's.

    // ---- The system's file dialogs for a profile file; none when the user cancels.
    virtual std::optional<std::wstring> AskExportFile(const std::wstring& suggestedName) = 0;
    virtual std::optional<std::wstring> AskImportFile() = 0;
    // The tray menu's "Start with Windows" item: its caption and check mark.
    virtual void SetStartWithWindowsItem(const std::wstring& caption, bool checked) = 0;

    // ---- Following the program in front, from the end of start-up on.
    // Starts telling MainWindow::OnForegroundProgram of each foreground change, the program in
    // front now first.
    virtual void WatchForeground() = 0;
    // MainWindow::OnAppProfileTimer is to be called in `delayMs` milliseconds (replaces the last).
    virtual void WakeForAppProfile(int64_t delayMs) = 0;
    // MainWindow::OnDeviceChange is to be called in `delayMs` milliseconds (replaces the last).
    virtual void RetryDiscoveryIn(int delayMs) = 0;
    // The application rules dialog.
    virtual void ShowAppRules() = 0;

    // ---- The main window's own floating windows and actions.
    virtual void ShowProfilePicker() = 0;
    virtual void HideProfilePicker() = 0;
    virtual void ShowLanguagePicker() = 0;
    virtual void Minimise() = 0;
    // Ends the dialog with `code` and the program with it.
    virtual void Quit(int code) = 0;
    // Lets the window be dragged as if by a title bar.
    virtual void StartTitleDrag() = 0;
    virtual void OpenWebSite() = 0;

    // One diagnostic line ("IndexDlg: <what>"); it carries no behaviour.
    virtual void Trace(const std::wstring& what) = 0;
    // Called on the status monitor's thread: reports are waiting in the queue, and the UI
    // thread should call MainWindow::OnReportsWaiting. Must only post a wake-up.
    virtual void WakeForReports() = 0;
    // UI thread: call MainWindow::OnReportsWaiting every `ms` milliseconds, by a timer (which
    // comes after the user's input, never before), until StopReportTurns.
    virtual void StartReportTurns(int ms) = 0;
    virtual void StopReportTurns() = 0;
};
