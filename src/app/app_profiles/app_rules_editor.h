#pragma once
// The decisions of the application rules dialog: the rules of apps.ini as a list the user edits,
// each change written to the file at once and handed to whoever follows the program in front.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_profiles/app_rules_view.h"
#include "store/app_rules.h"

// The file names of `paths` (programs with a window now) without those that have a rule, each
// once, sorted without regard to case.
std::vector<std::wstring> ProgramChoices(const std::vector<std::wstring>& paths, const AppRules& rules);

class AppRulesEditor {
public:
    // `changed` hears of every rules change that reached the file.
    AppRulesEditor(AppRulesView& view, std::wstring programFolder, std::function<void(const AppRules&)> changed);

    // The dialog opens: the file is read again; `windowPrograms` are the paths of the programs
    // with a visible window now; a rule added takes `newRuleProfile` (1..5).
    void Open(const std::vector<std::wstring>& windowPrograms, int newRuleProfile);
    void SelectRule(std::optional<size_t> row);
    void SelectProgram(std::optional<size_t> row);
    // Adds the typed name when there is one, else the program selected in the list. A name that
    // already has a rule selects that rule.
    void Add(const std::wstring& typed);
    void RemoveSelected();
    void ChooseProfile(int profile);  // for the selected rule
    void ChooseDesktop(int desktop);  // 0..5

    const AppRules& Rules() const { return rules_; }
    std::optional<size_t> SelectedRule() const { return selectedRule_; }

private:
    void Save();
    void ShowAll();

    AppRulesView& view_;
    std::wstring folder_;
    std::function<void(const AppRules&)> changed_;
    AppRules rules_;
    std::vector<std::wstring> windowPrograms_;
    std::vector<std::wstring> choices_;
    std::optional<size_t> selectedRule_;
    std::optional<size_t> selectedProgram_;
    int newRuleProfile_ = 1;
};
