#pragma once
// The key-function panel (template 154) and the choice panels it opens that list what to pick:
// mouse functions (152), media keys (157), system keys (158), sensitivity (159) and the macro
// list (167). Child dialogs of the key page; KeyPanels decides, this draws and reports clicks.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "pages/keys/key_page_view.h"
#include "pages/keys/key_panels.h"
#include "store/app_config.h"
#include "ui/child_dialog_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/placement.h"
#include "ui/skin_image_set_win32.h"
#include "ui/skin_list_win32.h"
#include "ui/ui_fonts_win32.h"

class KeyPanelsDlg : public KeyPanelsView {
public:
    KeyPanelsDlg(const AppConfig& config, const UiFontSet& fonts);
    ~KeyPanelsDlg() override;

    // Creates every panel, hidden, as children of the key page; clicks go to `logic`.
    void Build(HWND page, KeyPanels& logic);
    // The key-function panel's background in the current language.
    void ApplyLanguage();

    HWND KeyFunctionWindow() const { return keyFunction_.Window(); }
    // The choice panel of a list category or of the macro category; null for the others.
    HWND ChoiceWindow(KeyCategory category) const;

    // KeyPanelsView.
    void ShowKeyFunctionPanel(bool shown) override;
    void SetKeyFunctionTitle(const std::wstring& text) override;
    void SetCategoryCaption(KeyCategory category, const std::wstring& text) override;
    void MarkCategory(KeyCategory category, bool selected) override;
    void SetDisableCaption(const std::wstring& text) override;
    void ShowChoicePanel(KeyCategory category, bool shown) override;
    void SetListTitle(KeyCategory list, const std::wstring& text) override;
    void SetListEntry(KeyCategory list, int index, const std::wstring& text) override;
    void MarkListEntry(KeyCategory list, int index) override;
    void FillMacroList(const std::vector<std::wstring>& names, int current) override;

    // Hands the combination and fire-key panels' showing to their own dialogs.
    void SetOtherPanels(std::function<void(KeyCategory, bool)> show) { showOther_ = std::move(show); }

private:
    struct ListPanel;
    static constexpr int kListCount = 4;

    void BuildKeyFunction(HWND page);
    void BuildList(HWND page, ListPanel& list);
    void BuildMacroList(HWND page);
    INT_PTR OnKeyFunctionMessage(UINT message, WPARAM wParam);
    INT_PTR OnMacroListMessage(UINT message, WPARAM wParam, LPARAM lParam);
    ListPanel* List(KeyCategory category);
    const ListPanel* List(KeyCategory category) const;

    const AppConfig& config_;
    const UiFontSet& fonts_;
    KeyPanels* logic_ = nullptr;
    SkinImageSet images_;
    HBITMAP keyFunctionBackground_ = nullptr;
    ChildDialog keyFunction_;
    CHTButton title_, close_, restore_, disable_;
    CHTButton categories_[kKeyCategoryCount];
    SkinImagePair categoryImages_;
    std::vector<std::unique_ptr<ListPanel>> lists_;
    ChildDialog macroList_;
    HBRUSH listBrush_ = nullptr;
    SkinListRowArt macroRowArt_;
    int currentMacro_ = -1;  // the entry of the macro choice that holds the button's macro
    std::function<void(KeyCategory, bool)> showOther_;
};
