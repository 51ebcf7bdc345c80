#pragma once
// The key page: the seven buttons of the mouse with what each one does, the key response, and
// the reset of all button assignments. Picking a button opens the key-function panel for it;
// the panels (KeyPanels) end in an assignment that goes to the mouse and into the profile file.
// While the profile shown as "Standard" is current, the page changes nothing.
#include "device/device_link.h"
#include "model/macro_model.h"
#include "model/profile_settings.h"
#include "pages/keys/key_function_model.h"
#include "pages/keys/key_page_view.h"
#include "pages/keys/key_panels.h"
#include "store/app_config.h"
#include "store/language_tables.h"
#include "store/profile_store.h"
#include "store/read_write_ini.h"

namespace key_page {
constexpr int kMinKeyResponse = 0;
constexpr int kMaxKeyResponse = 20;
constexpr size_t kNameLength = 19;  // characters of a name button
constexpr int kLockedProfile = ::kLockedProfile;
constexpr int kNoKey = KeyFunctionModel::kNoKey;
}  // namespace key_page

class KeyPage {
public:
    struct Views {
        KeyPageView& page;
        KeyPanelsView& panels;
        FireKeyPanelView& fire;
        ComboPanelView& combo;
    };

    KeyPage(Views views, ProfileSettings& profile, const AppConfig& config, const LanguageTables& words,
            const MacroLibrary& macros, DeviceLink& link, CReadWrite_ini& store);
    KeyPage(const KeyPage&) = delete;
    KeyPage& operator=(const KeyPage&) = delete;

    // First showing of the page's controls, from the profile and the words; sends nothing.
    void Build();

    // The button being edited (0..6), key_page::kNoKey before the first pick.
    int CurrentKey() const { return model_.CurrentKey(); }
    bool Locked() const { return config_.currprofile == key_page::kLockedProfile; }

    // A click on function button `key` or on its name button: highlights the button and opens the
    // key-function panel for it.
    void SelectKey(int key);
    // Every label and name from the profile and the words, nothing highlighted.
    void RefreshKeyLabels();
    void ShowKeyResponse(int keyreply);
    // The labels and the key response the profile holds now (after its button defaults came
    // back); nothing highlighted, nothing sent.
    void ShowProfileKeys();
    // Closes the key-function panel and every panel it opened (capture included), and the profile
    // picker that floats over the page.
    void HideKeyPanels() {
        panels_.HideAll();
        view_.HideProfilePicker();
    }

    void OnKeyResponseDown() { StepKeyResponse(-1); }
    void OnKeyResponseUp() { StepKeyResponse(+1); }
    void OnResetAll();
    void OnPageClicked() { HideKeyPanels(); }

    // Another profile was loaded: its labels and key response. Nothing is sent.
    void ReloadFromProfile();
    // Another language was loaded (words and that language's profile): every text again.
    void ApplyLanguage();

    KeyPanels& Panels() { return panels_; }

private:
    void StepKeyResponse(int step);
    void ShowKey(int key);

    KeyPageView& view_;
    ProfileSettings& profile_;
    const AppConfig& config_;
    const LanguageTables& words_;
    DeviceLink& link_;
    CReadWrite_ini& store_;
    KeyFunctionModel model_;
    KeyPanels panels_;
    int highlighted_ = key_page::kNoKey;
};
