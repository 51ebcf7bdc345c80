/*
 * Runs the key-function panel and the choice panels it opens, for the button the model holds as
 * current. open_ records the one choice panel that is shown, if any. Besides HideAll, only
 * ShowChoice and CloseChoice change it, and they keep the covered name buttons and the fire and
 * combination helpers in step with it. Handlers check keyFunctionShown_ or open_ before acting, so
 * clicks on panels that are not open do nothing. Each finished choice goes to the model, which
 * saves and reports it, and then HideAll closes everything.
 */
#include "pages/keys/key_panels.h"

#include "model/profile_settings.h"
#include "model/text_codec.h"

namespace {

constexpr KeyCategory kAllCategories[kKeyCategoryCount] = {
    KeyCategory::Mouse,       KeyCategory::Media, KeyCategory::Macro, KeyCategory::System,
    KeyCategory::Sensitivity, KeyCategory::Combo, KeyCategory::Fire};
constexpr KeyCategory kListCategories[] = {KeyCategory::Mouse, KeyCategory::Media, KeyCategory::System,
                                           KeyCategory::Sensitivity};

// The mouse-function, media-key, macro and system-key lists reach over the name buttons of keys 3
// and 4, which would otherwise paint over them.
bool CoversNameButtons(std::optional<KeyCategory> category) {
    // An empty optional compares unequal to every category, so closing all choices reports the
    // name buttons as uncovered.
    return category == KeyCategory::Mouse || category == KeyCategory::Media || category == KeyCategory::Macro ||
           category == KeyCategory::System;
}

LanguageSection ListSection(KeyCategory list) {
    switch (list) {
        case KeyCategory::Mouse: return LanguageSection::MouseKeyDlg;
        case KeyCategory::Media: return LanguageSection::MediaDlg;
        case KeyCategory::System: return LanguageSection::SystemKeyDlg;
        // Every non-list category falls through to the sensitivity section; the callers here pass
        // only list categories.
        default: return LanguageSection::SensitivityDlg;
    }
}

}  // namespace

bool IsListCategory(KeyCategory category) {
    for (KeyCategory list : kListCategories)
        if (list == category) return true;
    return false;
}

KeyFunctionType ListFunctionType(KeyCategory list) {
    switch (list) {
        case KeyCategory::Mouse: return KeyFunctionType::MouseFunction;
        case KeyCategory::Media: return KeyFunctionType::MediaKey;
        case KeyCategory::System: return KeyFunctionType::SystemKey;
        default: return KeyFunctionType::Sensitivity;
    }
}

int CurrentFunctionIndex(const ProfileSettings& profile, int key, KeyFunctionType type, int count) {
    // The result is -1 when the key is out of range, when the button's function is of another
    // type, or when the stored index lies outside 0..count-1.
    if (key < 0 || key >= kButtonCount || profile.FuncType[key] != static_cast<int>(type)) return -1;
    const int index = profile.FuncIndex[key];
    return index >= 0 && index < count ? index : -1;
}

int CurrentListEntry(const ProfileSettings& profile, int key, KeyCategory list) {
    if (!IsListCategory(list)) return -1;
    return CurrentFunctionIndex(profile, key, ListFunctionType(list), ListEntryCount(list));
}

int CurrentMacroEntry(const ProfileSettings& profile, int key, const MacroLibrary& macros) {
    if (key < 0 || key >= kButtonCount || profile.FuncType[key] != static_cast<int>(KeyFunctionType::MacroKey)) return -1;
    // The entry the button's upload takes.
    const MacroEntry* macro = FindMacro(macros, profile.MacroNo[key]);
    // The found entry's distance from the start of the library's entries is its position in the
    // macro list, which FillMacroList shows in library order.
    return macro ? static_cast<int>(macro - macros.entries.data()) : -1;
}

int ListEntryCount(KeyCategory list) {
    switch (list) {
        case KeyCategory::Mouse: return key_function::kMouseFunctionCount;
        case KeyCategory::Media: return key_function::kMediaKeyCount;
        case KeyCategory::System: return key_function::kSystemKeyCount;
        case KeyCategory::Sensitivity: return key_function::kSensitivityCount;
        // This is zero for macro, combination and fire, so entry loops over those categories run
        // no times.
        default: return 0;
    }
}

KeyPanels::KeyPanels(Views views, KeyFunctionModel& model, const LanguageTables& words, const AppConfig& config,
                     const MacroLibrary& macros)
    : views_(views),
      model_(model),
      words_(words),
      config_(config),
      macros_(macros),
      fire_(views.fire, words, config),
      combo_(views.combo, words) {}

void KeyPanels::OpenFor(int key) {
    // A choice panel still open belongs to the button picked before.
    ShowChoice(std::nullopt);
    KeyPanelsView& view = views_.panels;
    // Every category starts unmarked, and each list category shows word 1 of its section again,
    // undoing the caption an earlier entry pick left behind.
    for (KeyCategory category : kAllCategories) view.MarkCategory(category, false);
    for (KeyCategory list : kListCategories) view.SetCategoryCaption(list, words_.Word(ListSection(list), 1));
    view.SetDisableCaption(config_.language == kLanguageEnglish ? key_panels::kDisableCaptionEnglish
                                                                : key_panels::kDisableCaptionChinese);
    const ProfileSettings& profile = model_.Profile();
    // The title reads the button's name, a colon, then its current function text.
    view.SetKeyFunctionTitle(words_.Word(LanguageSection::KeyDlg, key + 1) + L":" + profile.KeyText[key]);
    view.ShowKeyFunctionPanel(true);
    keyFunctionShown_ = true;
}

void KeyPanels::HideAll() {
    // open_ is cleared before the views hide. Both helpers are told they closed even if their
    // panel was never open.
    open_.reset();
    combo_.Closed();
    fire_.Closed();
    for (KeyCategory category : kAllCategories) views_.panels.ShowChoicePanel(category, false);
    views_.panels.ShowKeyFunctionPanel(false);
    keyFunctionShown_ = false;
    views_.page.ShowCoveredNameButtons(true);
}

void KeyPanels::OnCategory(KeyCategory category) {
    if (!keyFunctionShown_) return;
    // With an empty macro library, the panel and the marks stay as they were.
    if (category == KeyCategory::Macro && macros_.entries.empty()) return;  // nothing to choose from
    for (KeyCategory other : kAllCategories) views_.panels.MarkCategory(other, other == category);
    if (IsListCategory(category)) {
        ShowList(category);
    } else if (category == KeyCategory::Macro) {
        std::vector<std::wstring> names;
        for (const MacroEntry& macro : macros_.entries) names.push_back(CutToCharacters(macro.name, key_panels::kMacroNameLength));
        views_.panels.FillMacroList(names, CurrentMacroEntry(model_.Profile(), model_.CurrentKey(), macros_));
        ShowChoice(category);
    } else if (category == KeyCategory::Combo) {
        ShowChoice(category);
        combo_.Opened();  // each opening starts the capture again
    } else {
        ShowChoice(category);
        fire_.Opened();
        // The fire panel is opened first and then marks the button's current fire target, or -1
        // when the button has none.
        fire_.ShowCurrent(CurrentFunctionIndex(model_.Profile(), model_.CurrentKey(), KeyFunctionType::FireKey,
                                               key_function::kFireKeyCount));
    }
}

void KeyPanels::ShowList(KeyCategory list) {
    KeyPanelsView& view = views_.panels;
    // A list's title is the button's name, not the list's name.
    view.SetListTitle(list, words_.Word(LanguageSection::KeyDlg, model_.CurrentKey() + 1));
    for (int i = 0; i < ListEntryCount(list); ++i)
        view.SetListEntry(list, i, CutToCharacters(words_.Word(ListSection(list), i + 1), key_panels::kEntryLength));
    view.MarkListEntry(list, CurrentListEntry(model_.Profile(), model_.CurrentKey(), list));
    ShowChoice(list);
}

void KeyPanels::OnDisable() {
    if (!keyFunctionShown_) return;
    model_.SetKeyFunction(KeyFunctionType::Disable, key_function::kDisableIndex);
    HideAll();
}

void KeyPanels::OnRestore() {
    if (!keyFunctionShown_) return;
    model_.RestoreFactoryFunction();
    HideAll();
}

void KeyPanels::OnListEntry(KeyCategory list, int index) {
    // A click on an entry of a list that is not the open one is ignored, as is an out-of-range
    // index.
    if (open_ != list || !IsListCategory(list) || index < 0 || index >= ListEntryCount(list)) return;
    // The chosen entry's word becomes the category's caption. The mouse list uses its own caption
    // length, while the other three lists share kShortCaptionLength.
    const size_t length = list == KeyCategory::Mouse ? key_panels::kMouseCaptionLength : key_panels::kShortCaptionLength;
    views_.panels.SetCategoryCaption(list, CutToCharacters(words_.Word(ListSection(list), index + 1), length));
    // The order here is: set the caption, close the list, assign the function, then let HideAll
    // close the rest.
    CloseChoice(list);
    model_.SetKeyFunction(ListFunctionType(list), index);
    HideAll();
}

void KeyPanels::OnMacroListNotified(int selection) {
    // Hiding the list makes it speak again (focus leaves it): only the first word counts.
    if (open_ != KeyCategory::Macro || selection < 0) return;
    // CloseChoice clears open_, so the notification the hidden list sends next fails the open_
    // test above.
    CloseChoice(KeyCategory::Macro);
    model_.AssignMacro(selection);
    HideAll();
}

void KeyPanels::OnFireConfirm() {
    // The button also ends a combination capture that is still running.
    combo_.Closed();
    if (open_ != KeyCategory::Fire) return;
    const std::optional<FireKeyChoice> choice = fire_.Confirmed();
    // The fire panel closes whether or not a target was picked. With no pick, the key-function
    // panel stays open for another category.
    CloseChoice(KeyCategory::Fire);
    if (!choice) return;  // nothing chosen: only the fire-key panel closes
    model_.AssignFireKey(choice->target, choice->firecycle, choice->firetime);
    HideAll();
}

void KeyPanels::OnComboConfirm() {
    if (open_ != KeyCategory::Combo) return;
    // The text is copied before HideAll ends the capture, and Clear runs last, after the
    // combination panel is hidden. The panels close even when an empty text assigned nothing.
    const std::wstring text = combo_.Text();
    model_.AssignCombo(text);  // an empty combination assigns nothing
    HideAll();
    combo_.Clear();
}

void KeyPanels::ApplyLanguage() {
    // Only the fire and combination panels keep texts of their own; list captions and titles are
    // rewritten each time OpenFor and ShowList run.
    fire_.ShowTexts();
    combo_.ShowTexts();
}

void KeyPanels::ShowChoice(std::optional<KeyCategory> category) {
    // Reopening the category that is already open does not close it. Any other open category is
    // closed first, which also ends its capture or fire state.
    if (open_ && open_ != category) CloseChoice(*open_);
    open_ = category;
    // Example: opening Media hides the name buttons of keys 3 and 4, while opening Fire, or
    // passing an empty optional, shows them.
    views_.page.ShowCoveredNameButtons(!CoversNameButtons(category));
    if (category) views_.panels.ShowChoicePanel(*category, true);
}

void KeyPanels::CloseChoice(KeyCategory category) {
    if (category == KeyCategory::Combo) combo_.Closed();
    if (category == KeyCategory::Fire) fire_.Closed();
    views_.panels.ShowChoicePanel(category, false);
    // open_ is cleared only when it names this category, so closing a panel that is not open
    // leaves the open one recorded.
    if (open_ == category) open_.reset();
    views_.page.ShowCoveredNameButtons(true);
}
