#pragma once
// The fire-key panel (template 164) and its choice popup of five targets (template 166): child
// dialogs of the key page. FireKeyPanel decides; this draws, and reports clicks and typing.
#include <windows.h>

#include "pages/keys/key_page_view.h"
#include "pages/keys/key_panels.h"
#include "store/app_config.h"
#include "ui/child_dialog_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_image_set_win32.h"
#include "ui/ui_fonts_win32.h"

class FireKeyDlg : public FireKeyPanelView {
public:
    FireKeyDlg(const AppConfig& config, const UiFontSet& fonts);
    ~FireKeyDlg() override;

    // Creates the panel and the popup, hidden, as children of the key page.
    void Build(HWND page, KeyPanels& logic);
    // The panel's background in the current language.
    void ApplyLanguage();
    void Show(bool shown);

    HWND Window() const { return panel_.Window(); }
    HWND PopupWindow() const { return popup_.Window(); }

    // FireKeyPanelView.
    std::wstring EditText(FireEdit edit) override;
    void SetEditText(FireEdit edit, const std::wstring& text) override;
    void SetTitle(const std::wstring& text) override;
    void SetChoiceCaption(const std::wstring& text) override;
    void ShowChoicePopup(bool shown) override;
    void SetChoiceWord(int choice, const std::wstring& text) override;
    void SetChoicePopupWidth(int width) override;
    void MarkChoice(int choice) override;

private:
    INT_PTR OnPanelMessage(UINT message, WPARAM wParam);
    HWND Edit(FireEdit edit) const;

    const AppConfig& config_;
    const UiFontSet& fonts_;
    KeyPanels* logic_ = nullptr;
    SkinImageSet images_;
    HBITMAP background_ = nullptr;
    ChildDialog panel_;
    ChildDialog popup_;
    CHTButton title_, choice_, confirm_, clear_;
    CHTButton targets_[5];
    SkinImagePair targetImages_;
    HBRUSH editBrush_ = nullptr;
    int popupWidth_ = 120;
};
