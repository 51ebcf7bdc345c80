/*
 * Keeps the fire-key choice: the pending target, the target the button already has, and the count
 * and time read from the view's two edits. Opened resets the edits to their defaults and drops any
 * pending target. OnChoice sets a pending target, OnClear drops it and marks the current one
 * again, and Confirmed yields a FireKeyChoice only while a target is pending. OnEditChanged keeps
 * each edit within range as it is typed, relying on the view to report each text it writes.
 */
#include "pages/keys/fire_key_panel.h"

#include "model/key_function_type.h"
#include "model/text_codec.h"

FireKeyPanel::FireKeyPanel(FireKeyPanelView& view, const LanguageTables& words, const AppConfig& config)
    : view_(view), words_(words), config_(config) {}

void FireKeyPanel::Opened() {
    view_.SetEditText(FireEdit::Count, fire_key::kDefaultCount);
    view_.SetEditText(FireEdit::Time, fire_key::kDefaultTime);
    pending_ = fire_key::kNoChoice;
    view_.SetChoiceCaption(L"");
}

void FireKeyPanel::ShowCurrent(int target) {
    // Out-of-range targets, such as a button holding another function, become kNoChoice.
    current_ = target >= 0 && target < key_function::kFireKeyCount ? target : fire_key::kNoChoice;
    // A pending pick takes the popup's mark ahead of the button's current target.
    view_.MarkChoice(pending_ != fire_key::kNoChoice ? pending_ : current_);
}

void FireKeyPanel::Closed() {
    view_.ShowChoicePopup(false);
    pending_ = fire_key::kNoChoice;
}

// Each rule that rewrites the text returns at once: the new text comes back through this
// function and is judged again, so "007" becomes "07", then "7".
void FireKeyPanel::OnEditChanged(FireEdit edit) {
    const std::wstring text = ReadEdit(edit);
    // Judged on at most nine characters: a count of "12345" gives 12345 > 9999, so the edit is
    // rewritten as "9999".
    const int value = LeadingInt(text);  // judged on the characters that count
    if (edit == FireEdit::Count) {
        if (value > fire_key::kMaxCount) return view_.SetEditText(edit, std::to_wstring(fire_key::kMaxCount));
    } else {
        if (value > fire_key::kMaxTime) return view_.SetEditText(edit, std::to_wstring(fire_key::kMaxTime));
        // The time edit takes no lone zero: "0" empties it. The count keeps a lone "0", because
        // the zero rule below only touches texts of two or more characters.
        if (text == L"0") return view_.SetEditText(edit, L"");
    }
    // The rest of a longer text is kept: only the zero goes.
    const std::wstring whole = view_.EditText(edit);
    if (whole.size() >= 2 && whole[0] == L'0') view_.SetEditText(edit, whole.substr(1));
}

void FireKeyPanel::OnChoice(int target) {
    if (target < 0 || target >= key_function::kFireKeyCount) return;
    pending_ = target;
    view_.MarkChoice(target);
    // The choice button's caption shows the picked target's word.
    view_.SetChoiceCaption(words_.Word(LanguageSection::FireKeyDlg, target + 1));
    view_.ShowChoicePopup(false);
}

void FireKeyPanel::OnClear() {
    pending_ = fire_key::kNoChoice;
    view_.MarkChoice(current_);
    view_.SetChoiceCaption(L"");
}

std::optional<FireKeyChoice> FireKeyPanel::Confirmed() {
    if (pending_ == fire_key::kNoChoice) return std::nullopt;
    // Count and time are read from the edits as they stand at confirm time.
    return FireKeyChoice{pending_, LeadingInt(ReadEdit(FireEdit::Count)), LeadingInt(ReadEdit(FireEdit::Time))};
}

void FireKeyPanel::ShowTexts() {
    view_.SetTitle(words_.Word(LanguageSection::FireKeyDlg, fire_key::kTitleWord));
    for (int i = 0; i < key_function::kFireKeyCount; ++i)
        view_.SetChoiceWord(i, words_.Word(LanguageSection::FireKeyDlg, i + 1));
    view_.SetChoicePopupWidth(config_.language == kLanguageEnglish ? fire_key::kPopupWidthEnglish
                                                                   : fire_key::kPopupWidthChinese);
    // The choice button is captioned again only while a target is pending; otherwise it keeps its
    // text.
    if (pending_ != fire_key::kNoChoice)
        view_.SetChoiceCaption(words_.Word(LanguageSection::FireKeyDlg, pending_ + 1));
}

std::wstring FireKeyPanel::ReadEdit(FireEdit edit) {
    // Cut to kReadLength, the same nine characters the edits accept.
    return view_.EditText(edit).substr(0, fire_key::kReadLength);
}
