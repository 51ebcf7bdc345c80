#pragma once
// KeyDlg: the key page's dialog (template 140), with its key-function panel and choice panels as
// child dialogs. The decisions are KeyPage's; this turns messages into its calls and draws what
// it says. It plugs into the main window as a MainWindowPage.
#include <windows.h>

#include <functional>
#include <memory>

#include "page_host/main_window_page.h"
#include "page_host/page_frame_win32.h"
#include "page_host/resource_ids.h"
#include "pages/keys/key_page.h"
#include "pages/macro/key_capture_hook_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_image_set_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

class KeyPanelsDlg;
class FireKeyDlg;
class ComboDlg;

class KeyDlg : public MainWindowPage, private KeyPageView {
public:
    struct Services {
        HWND mainDialog;  // the page's parent
        const UiFontSet& fonts;
        ProfileSettings& profile;
        AppConfig& config;
        LanguageTables& words;
        MacroLibrary& macros;
        DeviceLink& link;
        CReadWrite_ini& store;       // saves the profile; tells the page when the button defaults return
        KeyCaptureHook& hook;        // shared with the macro page
        std::function<void()> hideProfilePicker = nullptr;  // the main window's, floating over the page
    };

    explicit KeyDlg(Services services);
    ~KeyDlg() override;
    KeyDlg(const KeyDlg&) = delete;
    KeyDlg& operator=(const KeyDlg&) = delete;

    // MainWindowPage.
    void Create() override { frame_.Create(); }
    void Show(bool shown) override { frame_.Show(shown); }
    void HideFloatingWindows() override { HideKeyPanels(); }
    void ReloadFromProfile() override { logic_->ReloadFromProfile(); }
    void ApplyLanguage() override;

    // Closes the key-function panel and every panel it opened; name buttons 1024, 1025 come back.
    void HideKeyPanels() { logic_->HideKeyPanels(); }

    HWND Window() const { return frame_.Window(); }
    KeyPage& Logic() { return *logic_; }
    KeyPanelsDlg& Panels() { return *panels_; }
    FireKeyDlg& FirePanel() { return *fire_; }
    ComboDlg& ComboPanel() { return *combo_; }

private:
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void OnCommand(int id, int code);

    // KeyPageView.
    void ShowFunctionButton(int key, const std::wstring& label, bool selected) override;
    void ShowNameButton(int key, const std::wstring& name, bool selected) override;
    void ShowKeyResponse(const std::wstring& value) override;
    void ShowCoveredNameButtons(bool shown) override;
    void HideProfilePicker() override {
        if (services_.hideProfilePicker) services_.hideProfilePicker();
    }

    Services services_;
    PageFrame frame_{IDD_KEY, services_.mainDialog, [this] { return skin::LanguageSkinPath(services_.config.language, L"keydlgbg.bmp"); },
                     [this] { Build(); }, [this](UINT message, WPARAM wParam, LPARAM lParam) { return Handle(message, wParam, lParam); }};
    SkinImageSet images_;
    SkinImagePair functionImages_, nameImages_;
    CHTButton functionButtons_[kButtonCount];
    CHTButton nameButtons_[kButtonCount];
    HWND coveredCallouts_[2] = {};
    CHTButton replyDown_, replyValue_, replyUp_, reset_;
    int tracedKey_ = -1;

    std::unique_ptr<KeyPanelsDlg> panels_;
    std::unique_ptr<FireKeyDlg> fire_;
    std::unique_ptr<ComboDlg> combo_;
    std::unique_ptr<KeyPage> logic_;
};
