/*
 * Keeps the key page's buttons and key response in step with the profile, and routes button picks
 * to the panels. ShowKey draws every button from the profile and the words, and highlighted_
 * decides which pair is drawn as selected; the model's label callback also goes through ShowKey.
 * Actions that change the mouse check Locked first, then update the profile, the view, the device
 * and the file, in that order.
 */
#include "pages/keys/key_page.h"

#include <algorithm>

#include "device/command_set.h"
#include "model/text_codec.h"

KeyPage::KeyPage(Views views, ProfileSettings& profile, const AppConfig& config, const LanguageTables& words,
                 const MacroLibrary& macros, DeviceLink& link, CReadWrite_ini& store)
    : view_(views.page),
      profile_(profile),
      config_(config),
      words_(words),
      link_(link),
      store_(store),
      model_(profile, config, words, macros, link, store),
      panels_({views.panels, views.fire, views.combo, views.page}, model_, words, config, macros) {
    // The label the model passes is ignored: ShowKey rebuilds the same label and also redraws the
    // name button with the correct highlight.
    model_.SetLabelView([this](int key, const std::wstring&) { ShowKey(key); });
}

void KeyPage::Build() {
    ShowProfileKeys();
    panels_.ApplyLanguage();
}

void KeyPage::SelectKey(int key) {
    if (Locked() || key < 0 || key >= kButtonCount) return;
    highlighted_ = key;
    // Redrawing every button clears the previous highlight. The model's current key is set before
    // the panel opens because the category and entry handlers read it.
    for (int k = 0; k < kButtonCount; ++k) ShowKey(k);
    model_.SetCurrentKey(key);
    panels_.OpenFor(key);
}

void KeyPage::RefreshKeyLabels() {
    highlighted_ = key_page::kNoKey;
    for (int k = 0; k < kButtonCount; ++k) ShowKey(k);
}

void KeyPage::ShowKeyResponse(int keyreply) { view_.ShowKeyResponse(std::to_wstring(keyreply)); }

void KeyPage::ShowProfileKeys() {
    RefreshKeyLabels();
    ShowKeyResponse(profile_.keyreply);
}

void KeyPage::OnResetAll() {
    if (Locked()) return;
    HideKeyPanels();             // the open panel would speak of the old function
    // The defaults are restored in the store, redrawn, sent to the mouse as a reset, and only then
    // saved.
    store_.RestoreKeyDefaults(false);
    RefreshKeyLabels();
    ResetKeys(link_);
    store_.SaveProfile();
}

void KeyPage::ReloadFromProfile() {
    ShowProfileKeys();
    HideKeyPanels();
}

void KeyPage::ApplyLanguage() {
    ShowProfileKeys();
    panels_.ApplyLanguage();
}

void KeyPage::StepKeyResponse(int step) {
    if (Locked()) return;
    // A value from a damaged file steps to the nearest limit.
    const int value = std::clamp(profile_.keyreply + step, key_page::kMinKeyResponse, key_page::kMaxKeyResponse);
    if (value == profile_.keyreply) return;
    profile_.keyreply = value;
    ShowKeyResponse(value);
    WriteKeyResponse(link_, value);
    store_.SaveProfile();
}

void KeyPage::ShowKey(int key) {
    const bool selected = key == highlighted_;
    view_.ShowFunctionButton(key, KeyLabel(profile_, words_, key), selected);
    view_.ShowNameButton(key, CutToCharacters(words_.Word(LanguageSection::KeyDlg, key + 1), key_page::kNameLength),
                         selected);
}
