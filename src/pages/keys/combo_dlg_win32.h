#pragma once
// The key-combination panel (template 161), a child dialog of the key page. ComboPanel decides;
// this draws, reports clicks, and while it captures it is the keyboard hook's target.
#include <windows.h>

#include "pages/keys/key_page_view.h"
#include "pages/keys/key_panels.h"
#include "pages/macro/key_capture_hook_win32.h"
#include "ui/child_dialog_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_image_set_win32.h"
#include "ui/ui_fonts_win32.h"

class ComboDlg : public ComboPanelView {
public:
    ComboDlg(KeyCaptureHook& hook, const UiFontSet& fonts);

    // Creates the panel, hidden, as a child of the key page.
    void Build(HWND page, KeyPanels& logic);
    void Show(bool shown);
    HWND Window() const { return panel_.Window(); }

    // ComboPanelView.
    void ShowCombination(const std::wstring& text) override;
    void ShowModifier(int modifier, const std::wstring& caption, bool on) override;
    void StartKeyCapture() override;
    void StopKeyCapture() override;

private:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    KeyCaptureHook& hook_;
    const UiFontSet& fonts_;
    KeyPanels* logic_ = nullptr;
    SkinImageSet images_;
    SkinImagePair modifierImages_;
    ChildDialog panel_;
    CHTButton display_, confirm_, clear_;
    CHTButton modifiers_[combo::kModifierCount];
};
