#pragma once
// AppRulesDlg (template 173): the skinned window of the application rules, opened from the tray
// menu. Made on first need as a popup the main dialog owns, then only shown and hidden. It turns
// clicks into calls on AppRulesEditor and shows what the editor says; its words are painted into
// its background (both languages) or set as button captions here.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_profiles/app_rules_editor.h"
#include "ui/ht_button_win32.h"
#include "ui/ui_fonts_win32.h"

class AppRulesDlg : public AppRulesView {
public:
    struct Services {
        HWND mainDialog;
        const UiFontSet& fonts;
        std::wstring programFolder;
        std::function<int()> language;        // 0 Chinese, 1 English, read at each opening
        std::function<int()> currentProfile;  // 1..5: what a new rule takes
        std::function<void(const AppRules&)> changed;
    };

    explicit AppRulesDlg(Services services);
    ~AppRulesDlg() override;
    AppRulesDlg(const AppRulesDlg&) = delete;
    AppRulesDlg& operator=(const AppRulesDlg&) = delete;

    // Reads the rules and the programs with a window now, and shows the dialog in front.
    void Show();
    void Hide();
    HWND Window() const { return dialog_; }
    AppRulesEditor& Editor() { return editor_; }

    // AppRulesView
    void ShowRules(const std::vector<std::wstring>& rows, std::optional<size_t> selected) override;
    void ShowRuleProfile(std::optional<int> profile) override;
    void ShowPrograms(const std::vector<std::wstring>& names) override;
    void ShowDesktop(int desktop) override;
    void ClearTypedName() override;
    void RefuseTypedName() override;

private:
    struct Skin;
    void Build();
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void ApplyLanguage(int language);
    void SelectChoice(int firstId, int count, int chosen);

    Services services_;
    AppRulesEditor editor_;
    HWND dialog_ = nullptr;
    std::unique_ptr<Skin> skin_;
    int language_ = -1;  // of the images and captions now shown
    HBRUSH fieldBrush_ = nullptr;

    template <class Owner, HWND Owner::*, void (Owner::*)(), INT_PTR (Owner::*)(UINT, WPARAM, LPARAM)>
    friend INT_PTR CALLBACK OwnedDialogProc(HWND, UINT, WPARAM, LPARAM);
};

// The paths of the programs that have a visible, unowned top-level window now, this one excepted.
std::vector<std::wstring> ProgramsWithAWindow();
