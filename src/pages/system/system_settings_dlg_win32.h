#pragma once
// The Windows mouse settings page's dialog (template 149). The page's decisions are
// SystemSettingsPage's; this turns messages into its calls and draws what it says. It plugs into
// the main window as one of its pages.
#include <windows.h>

#include <functional>
#include <memory>

#include "page_host/main_window_page.h"
#include "page_host/page_frame_win32.h"
#include "page_host/resource_ids.h"
#include "pages/system/system_settings_page.h"
#include "ui/skin_paths.h"

class SystemSettingsDlg : public MainWindowPage {
public:
    struct Services {
        HWND mainDialog;                    // the page's parent
        ProfileSettings& profile;
        DeviceLink& link;
        WindowsMouseSettings& windows;
        std::function<void()> saveProfile;  // writes the current profile's file
        std::function<int()> language;      // AppConfig.language: 0 Chinese, 1 English
    };

    explicit SystemSettingsDlg(Services services);
    ~SystemSettingsDlg() override;
    SystemSettingsDlg(const SystemSettingsDlg&) = delete;
    SystemSettingsDlg& operator=(const SystemSettingsDlg&) = delete;

    // MainWindowPage: created hidden; shown at (108, 54), 1091 × 625; Windows' values are read
    // again on every opening.
    void Create() override { frame_.Create(); }
    void Show(bool shown) override;
    void OnOpened() override { logic_.LoadFromWindows(); }
    void OnCreated() override { logic_.LoadFromWindows(); }
    void ReloadFromProfile() override { logic_.ReloadFromProfile(); }
    void ApplyLanguage() override;

    // The lift-off and sensor part of the factory reset; the caller saves and tells the mouse.
    void ApplyFactoryDefaults() { logic_.ApplyFactoryDefaults(); }

    HWND Window() const { return frame_.Window(); }
    SystemSettingsPage& Logic() { return logic_; }

private:
    class View;
    struct Images;

    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void LoadLanguageImages();
    void OnCommand(int id);

    Services services_;
    PageFrame frame_{IDD_SYSSET, services_.mainDialog, [this] {
        return skin::LanguageSkinPath(services_.language ? services_.language() : -1, L"sysetdlgbg.bmp");
    },
                     [this] { Build(); }, [this](UINT message, WPARAM wParam, LPARAM lParam) { return Handle(message, wParam, lParam); }};
    std::unique_ptr<Images> images_;
    std::unique_ptr<View> view_;
    SystemSettingsPage logic_;
};
