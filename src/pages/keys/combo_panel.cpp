/*
 * Holds the combination being built: four modifier toggles, up to two caught key names and the
 * joined text. Every change is pushed to a ComboPanelView. Opened and Closed bracket the capture,
 * so key events count only between them. OnModifier, OnKeyEvent and Clear change the state. After
 * each change Rebuild recomputes text_ from the state rather than editing it, so the text always
 * matches the toggles and keys.
 */
#include "pages/keys/combo_panel.h"

#include "model/key_names.h"

namespace {
constexpr int kFirstModifierKey = 0xA0;  // VK_LSHIFT
constexpr int kLastModifierKey = 0xA5;   // VK_RMENU

// Joins with "+" but leaves out an empty side, so no stray separator appears: Joined(L"", L"F5")
// is "F5", Joined(L"Ctrl", L"Alt") is "Ctrl+Alt".
std::wstring Joined(const std::wstring& left, const std::wstring& right) {
    if (left.empty()) return right;
    if (right.empty()) return left;
    return left + L"+" + right;
}
}  // namespace

bool IsModifierKey(int virtualKey) { return virtualKey >= kFirstModifierKey && virtualKey <= kLastModifierKey; }

ComboPanel::ComboPanel(ComboPanelView& view, const LanguageTables& words) : view_(view), words_(words) {}

void ComboPanel::Opened() {
    capturing_ = true;
    view_.StartKeyCapture();  // each opening installs the hook again
}

void ComboPanel::Closed() {
    // Closed may come more than once; the flag lets only the first call stop the capture.
    if (!capturing_) return;
    capturing_ = false;
    view_.StopKeyCapture();
}

void ComboPanel::OnModifier(int modifier) {
    if (modifier < 0 || modifier >= combo::kModifierCount) return;
    modifiers_[modifier] = !modifiers_[modifier];
    // Words 1..4 of the ComboDlg section caption the modifier buttons, so modifier m takes word m
    // + 1.
    view_.ShowModifier(modifier, words_.Word(LanguageSection::ComboDlg, modifier + 1), modifiers_[modifier]);
    Rebuild();
}

void ComboPanel::OnKeyEvent(const KeyEventMessage& event) {
    // Releases are ignored, and so are modifier keys and any key while not capturing.
    if (!capturing_ || event.kind != key_event_message::kKeyDown || IsModifierKey(event.virtualKey)) return;
    const int entry = LookupKeyByVirtualKey(event.virtualKey);
    // Keys with no entry in the name table are dropped, and once two keys are held any further
    // press is ignored until Clear.
    if (entry < 0 || keyCount_ >= combo::kMaxKeys) return;
    const std::wstring name = KeyNameTable[entry].name;
    // The keypad Enter and the main Enter share their name: the second adds nothing.
    if (keyCount_ == 1 && name == keys_[0]) return;
    keys_[keyCount_++] = name;
    Rebuild();
}

void ComboPanel::Clear() {
    for (bool& on : modifiers_) on = false;
    for (std::wstring& key : keys_) key.clear();
    keyCount_ = 0;
    text_.clear();
    // Set so the display shows the empty text, not the prompt, after a clear.
    changed_ = true;
    ShowTexts();
}

void ComboPanel::ShowTexts() {
    for (int m = 0; m < combo::kModifierCount; ++m)
        view_.ShowModifier(m, words_.Word(LanguageSection::ComboDlg, m + 1), modifiers_[m]);
    ShowDisplay();
}

void ComboPanel::ShowDisplay() {
    // The prompt word shows only while the text is empty and nothing has changed since
    // construction.
    view_.ShowCombination(text_.empty() && !changed_ ? words_.Word(LanguageSection::ComboDlg, combo::kPromptWord) : text_);
}

void ComboPanel::Rebuild() {
    std::wstring modifierPart, keyPart;
    for (int m = 0; m < combo::kModifierCount; ++m)
        if (modifiers_[m]) modifierPart = Joined(modifierPart, combo::kModifierWords[m]);
    for (int k = 0; k < keyCount_; ++k) keyPart = Joined(keyPart, keys_[k]);
    text_ = Joined(modifierPart, keyPart);
    changed_ = true;
    ShowDisplay();
}
