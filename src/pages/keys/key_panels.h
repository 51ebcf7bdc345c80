#pragma once
// The key-function panel beside the key page's buttons and the choice panels it opens: four lists
// of functions, the macro list, the key-combination and the fire-key panels. At most one choice
// panel is open at a time; every completed assignment closes them all.
#include <optional>

#include "model/key_function_type.h"
#include "model/macro_model.h"
#include "model/profile_settings.h"
#include "pages/keys/combo_panel.h"
#include "pages/keys/fire_key_panel.h"
#include "pages/keys/key_function_model.h"
#include "pages/keys/key_page_view.h"
#include "store/app_config.h"
#include "store/language_tables.h"

namespace key_panels {
constexpr size_t kEntryLength = 19;          // characters of a list entry's caption
constexpr size_t kMouseCaptionLength = 49;   // a chosen mouse function on its category button
constexpr size_t kShortCaptionLength = 9;    // a chosen media key, system key or sensitivity step
constexpr size_t kMacroNameLength = 99;
constexpr const wchar_t* kDisableCaptionChinese = L"\u7981\u7528\u6309\u952E\u529F\u80FD";  // 禁用按键功能
constexpr const wchar_t* kDisableCaptionEnglish = L"Disable";
}  // namespace key_panels

// The four categories that open a list of functions, and the function type of their entries.
bool IsListCategory(KeyCategory category);
KeyFunctionType ListFunctionType(KeyCategory list);
int ListEntryCount(KeyCategory list);
// The index of `key`'s function in `profile` when it is of `type` and below `count`; -1 otherwise.
int CurrentFunctionIndex(const ProfileSettings& profile, int key, KeyFunctionType type, int count);
// The entry of `list` that holds `key`'s function in `profile`, or -1 when its function lies elsewhere.
int CurrentListEntry(const ProfileSettings& profile, int key, KeyCategory list);
// The entry of the macro list whose macro `key` plays in `profile`, or -1.
int CurrentMacroEntry(const ProfileSettings& profile, int key, const MacroLibrary& macros);

class KeyPanels {
public:
    struct Views {
        KeyPanelsView& panels;
        FireKeyPanelView& fire;
        ComboPanelView& combo;
        KeyPageView& page;  // for the name buttons the wide panels cover
    };

    KeyPanels(Views views, KeyFunctionModel& model, const LanguageTables& words, const AppConfig& config,
              const MacroLibrary& macros);

    // Shows the key-function panel for the button just picked (the model's CurrentKey), with no
    // choice panel open.
    void OpenFor(int key);
    // Hides the key-function panel, every choice panel and the fire-key popup.
    void HideAll();
    bool KeyFunctionPanelShown() const { return keyFunctionShown_; }
    std::optional<KeyCategory> OpenChoice() const { return open_; }

    // Key-function panel.
    void OnCategory(KeyCategory category);
    void OnDisable();
    void OnClose() { HideAll(); }
    void OnRestore();
    // A list panel's entry.
    void OnListEntry(KeyCategory list, int index);
    // Any notification of the macro list; `selection` is its current selection, -1 for none.
    void OnMacroListNotified(int selection);
    // Fire-key panel: its own controls go to Fire(); confirm goes here.
    FireKeyPanel& Fire() { return fire_; }
    void OnFireConfirm();
    // Combination panel: its own controls go to Combo(); confirm goes here.
    ComboPanel& Combo() { return combo_; }
    void OnComboConfirm();

    // Captions of the panels in the current language.
    void ApplyLanguage();

private:
    // Opens `category`'s choice panel (or none), closing the one open before.
    void ShowChoice(std::optional<KeyCategory> category);
    void ShowList(KeyCategory list);
    void CloseChoice(KeyCategory category);

    Views views_;
    KeyFunctionModel& model_;
    const LanguageTables& words_;
    const AppConfig& config_;
    const MacroLibrary& macros_;
    FireKeyPanel fire_;
    ComboPanel combo_;
    std::optional<KeyCategory> open_;
    bool keyFunctionShown_ = false;
};
