#pragma once
// The key-combination panel: up to four modifier toggles and two keys caught from the keyboard,
// joined into the text a ComboKey button stores ("Ctrl+Alt+F5"). The keyboard is captured only
// while the panel is shown: the system-wide hook never outlives the panel that asked for it.
#include <string>

#include "pages/keys/key_page_view.h"
#include "pages/macro/key_event_message.h"
#include "store/language_tables.h"

namespace combo {
constexpr int kModifierCount = 4;
// The modifier words of the stored text, in the order of their buttons and of the text. The
// mouse is sent their bits (Ctrl 1, Shift 2, Alt 4, Win 8), so they never follow the language.
constexpr const wchar_t* kModifierWords[kModifierCount] = {L"Ctrl", L"Win", L"Alt", L"Shift"};
constexpr int kPromptWord = 5;  // ComboDlg word shown while nothing is chosen
constexpr int kMaxKeys = 2;
}  // namespace combo

// Virtual-key codes of the left and right Shift, Ctrl and Alt keys: the modifier buttons stand
// for them, so pressing them adds nothing.
bool IsModifierKey(int virtualKey);

class ComboPanel {
public:
    ComboPanel(ComboPanelView& view, const LanguageTables& words);

    // The panel was shown: capture starts (again). What was caught before is kept.
    void Opened();
    // The panel was hidden, by whatever means: capture stops, the combination stays.
    void Closed();
    bool Capturing() const { return capturing_; }

    void OnModifier(int modifier);
    // A key the hook reported. Only presses count, and only while capturing.
    void OnKeyEvent(const KeyEventMessage& event);
    // ClearCombination: no modifier, no key, an empty text.
    void Clear();
    // Captions and display in the current language.
    void ShowTexts();

    // The combination as stored: modifiers in the order Ctrl, Win, Alt, Shift, then the keys.
    const std::wstring& Text() const { return text_; }

private:
    void Rebuild();
    // The combination, or the prompt while nothing was ever changed.
    void ShowDisplay();

    ComboPanelView& view_;
    const LanguageTables& words_;
    bool modifiers_[combo::kModifierCount] = {};
    std::wstring keys_[combo::kMaxKeys];
    int keyCount_ = 0;
    std::wstring text_;
    bool capturing_ = false;
    bool changed_ = false;  // the prompt shows only until the first change (a clear counts)
};
