#pragma once
// PointDlg: the pointer page's dialog (template 151) and its level-count popup DpiNumChoiceDlg
// (template 169). The page's decisions are PointerPage's; this turns messages into its calls and
// draws what it says.
#include <windows.h>

#include <functional>
#include <memory>

#include "page_host/main_window_page.h"
#include "page_host/page_frame_win32.h"
#include "page_host/resource_ids.h"
#include "pages/pointer/pointer_page.h"
#include "ui/image_slider_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

class PointDlg : public MainWindowPage {
public:
    struct Services {
        HWND mainDialog;                    // the page's parent
        const UiFontSet& fonts;
        ProfileSettings& profile;
        DeviceLink& link;
        std::function<void()> saveProfile;  // writes the current profile's file
        std::function<int()> language;      // AppConfig.language: 0 Chinese, 1 English
        DragSendThrottle::Clock clock;      // paces what a slider drag sends
    };

    explicit PointDlg(Services services);
    ~PointDlg() override;
    PointDlg(const PointDlg&) = delete;
    PointDlg& operator=(const PointDlg&) = delete;

    // ShowPointPage: creates the page on first use as a child of the main dialog, shows it, places
    // it at (108, 54), 1091 × 625, and shows the levels in use.
    void ShowPointPage();
    // The main dialog's pointer navigation: ShowPointPage, then the mouse's stage and rate.
    void Open();

    void Hide();
    void HideDpiNumChoice();

    // As a page of the main window.
    void Create() override { frame_.Create(); }
    void Show(bool shown) override;
    // Asks the mouse for its DPI stage and report rate.
    void OnOpened() override;
    void HideFloatingWindows() override { HideDpiNumChoice(); }
    // After a profile switch: the page shows the newly loaded profile.
    void ReloadFromProfile() override;
    // After a language switch (the profile of the new language is already loaded).
    void ApplyLanguage() override;
    // The DPI level and rate index the mouse reports (UI thread).
    void ShowDeviceDpiState(int level, int rate) override;
    // The DPI part of the factory reset; the caller saves and tells the mouse.
    void ApplyFactoryDefaults();

    HWND Window() const { return frame_.Window(); }
    HWND DpiNumChoiceWindow() const { return choice_; }
    // Null until the page has been built.
    PointerPage* Logic() { return logic_.get(); }

private:
    class View;
    struct Images;

    INT_PTR HandlePage(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleChoice(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildPage();
    void BuildChoice();
    void ShowChoice(bool shown);
    void OnCommand(int id, int code);

    Services services_;
    PageFrame frame_{IDD_POINT, services_.mainDialog, [this] { return skin::LanguageSkinPath(services_.language(), L"pointdlgbg.bmp"); },
                     [this] { BuildPage(); }, [this](UINT message, WPARAM wParam, LPARAM lParam) { return HandlePage(message, wParam, lParam); }};
    HWND choice_ = nullptr;
    std::unique_ptr<Images> images_;
    std::unique_ptr<View> view_;
    std::unique_ptr<ImageSlider> slider_;
    std::unique_ptr<PointerPage> logic_;
};
