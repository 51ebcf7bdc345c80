#pragma once
// The fire-key panel: one of five buttons to repeat, how many times (Firecycle) and how fast
// (Firetime), typed into two edits that keep their text within range as it is typed.
#include <optional>
#include <string>

#include "pages/keys/key_page_view.h"
#include "store/app_config.h"
#include "store/language_tables.h"

namespace fire_key {
constexpr int kNoChoice = -1;
constexpr int kMaxCount = 9999;
constexpr int kMaxTime = 1000;
constexpr size_t kReadLength = 9;  // characters of an edit that count
constexpr const wchar_t* kDefaultCount = L"9999";
constexpr const wchar_t* kDefaultTime = L"1";
constexpr int kTitleWord = 6;  // FireKeyDlg word of the panel's title; words 1..5 name the targets
// The choice popup is wider for the longer English words.
constexpr int kPopupWidthChinese = 120;
constexpr int kPopupWidthEnglish = 160;
}  // namespace fire_key

// What a confirm assigns.
struct FireKeyChoice {
    int target = 0;     // 0..4
    int firecycle = 0;  // the count edit's number
    int firetime = 0;   // the time edit's number, as typed (the assignment makes it at least 1)
};

class FireKeyPanel {
public:
    FireKeyPanel(FireKeyPanelView& view, const LanguageTables& words, const AppConfig& config);

    // The panel was shown: 9999 times, 1 ms, no target chosen.
    void Opened();
    // The button's current rapid-fire target (kNoChoice for another function): the popup marks it
    // until a target is picked.
    void ShowCurrent(int target);
    // The panel was hidden: the popup goes with it and the chosen target is forgotten.
    void Closed();

    void OnEditChanged(FireEdit edit);
    void OnChoiceButton() { view_.ShowChoicePopup(true); }
    void OnChoice(int target);
    void OnClear();
    // The values to assign when a target is chosen; nothing otherwise.
    std::optional<FireKeyChoice> Confirmed();
    int PendingChoice() const { return pending_; }

    // Title, target words and popup width in the current language.
    void ShowTexts();

private:
    std::wstring ReadEdit(FireEdit edit);

    FireKeyPanelView& view_;
    const LanguageTables& words_;
    const AppConfig& config_;
    int pending_ = fire_key::kNoChoice;
    int current_ = fire_key::kNoChoice;
};
