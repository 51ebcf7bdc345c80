/*
 * Keeps the rules being edited, the rule and program selected, and the list of programs offered.
 * Open reads apps.ini again and shows everything. Each change that alters the rules goes through
 * Save, which writes the file and tells `changed`, and then redraws through the AppRulesView.
 * ProgramChoices builds the list of programs that have a window and no rule yet.
 */
#include "app/app_profiles/app_rules_editor.h"

#include <algorithm>

#include "page_host/program_terms.h"
#include "model/text_codec.h"

namespace {
constexpr int kLastProfile = 5;

std::wstring Folded(std::wstring text) {
    // Only ASCII capitals are lowered. The result is used just to sort without regard to case.
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + 32);
    return text;
}

bool HasRule(const AppRules& rules, const std::wstring& name) {
    return std::any_of(rules.apps.begin(), rules.apps.end(),
                       [&](const AppRule& rule) { return SameNameIgnoringCase(rule.program, name); });
}
}  // namespace

std::vector<std::wstring> ProgramChoices(const std::vector<std::wstring>& paths, const AppRules& rules) {
    std::vector<std::wstring> names;
    for (const std::wstring& path : paths) {
        const std::wstring name = FileNameOf(path);
        // Names that are not program file names, or that already have a rule, are left out.
        if (!IsProgramFileName(name) || HasRule(rules, name)) continue;
        // Of names that differ only in case, such as "Game.exe" and "game.exe", the first met is
        // kept.
        if (std::none_of(names.begin(), names.end(), [&](const std::wstring& n) { return SameNameIgnoringCase(n, name); }))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return Folded(a) < Folded(b); });
    return names;
}

AppRulesEditor::AppRulesEditor(AppRulesView& view, std::wstring programFolder,
                               std::function<void(const AppRules&)> changed)
    : view_(view), folder_(std::move(programFolder)), changed_(std::move(changed)) {}

void AppRulesEditor::Open(const std::vector<std::wstring>& windowPrograms, int newRuleProfile) {
    rules_ = ReadAppRules(folder_).rules;
    windowPrograms_ = windowPrograms;
    // Out-of-range input is clamped: 0 becomes 1 and 7 becomes 5.
    newRuleProfile_ = std::clamp(newRuleProfile, 1, kLastProfile);
    selectedRule_ = rules_.apps.empty() ? std::nullopt : std::optional<size_t>(0);
    selectedProgram_.reset();
    ShowAll();
    view_.ShowDesktop(rules_.desktop);
}

void AppRulesEditor::ShowAll() {
    std::vector<std::wstring> rows;
    for (const AppRule& rule : rules_.apps)
        rows.push_back(rule.program + L"\t" + ProfileButtonLabel(rule.profile - 1));
    view_.ShowRules(rows, selectedRule_);
    view_.ShowRuleProfile(selectedRule_ ? std::optional<int>(rules_.apps[*selectedRule_].profile) : std::nullopt);
    choices_ = ProgramChoices(windowPrograms_, rules_);
    // The choices were just rebuilt, so an old row index could point at another program.
    selectedProgram_.reset();
    view_.ShowPrograms(choices_);
}

void AppRulesEditor::SelectRule(std::optional<size_t> row) {
    // A row past the end, as from a stale list, selects nothing.
    selectedRule_ = row && *row < rules_.apps.size() ? row : std::nullopt;
    view_.ShowRuleProfile(selectedRule_ ? std::optional<int>(rules_.apps[*selectedRule_].profile) : std::nullopt);
}

void AppRulesEditor::SelectProgram(std::optional<size_t> row) {
    selectedProgram_ = row && *row < choices_.size() ? row : std::nullopt;
}

void AppRulesEditor::Add(const std::wstring& typed) {
    std::wstring name;
    const bool fromBox = !typed.empty();
    if (fromBox) {
        // A path typed or pasted whole is taken by its file name.
        name = FileNameOf(typed);
        while (!name.empty() && name.front() == L' ') name.erase(0, 1);
        while (!name.empty() && name.back() == L' ') name.pop_back();
        if (!IsProgramFileName(name)) {
            view_.RefuseTypedName();
            return;
        }
    } else if (selectedProgram_) {
        name = choices_[*selectedProgram_];
    } else {
        return;
    }
    // A name that already has a rule only selects it; nothing is written and `changed` is not
    // called.
    for (size_t i = 0; i < rules_.apps.size(); ++i) {
        if (!SameNameIgnoringCase(rules_.apps[i].program, name)) continue;
        selectedRule_ = i;  // there already: shown, nothing written
        if (fromBox) view_.ClearTypedName();
        ShowAll();
        return;
    }
    rules_.apps.push_back({name, newRuleProfile_});
    selectedRule_ = rules_.apps.size() - 1;
    if (fromBox) view_.ClearTypedName();
    Save();
    ShowAll();
}

void AppRulesEditor::RemoveSelected() {
    if (!selectedRule_) return;
    rules_.apps.erase(rules_.apps.begin() + static_cast<std::ptrdiff_t>(*selectedRule_));
    if (rules_.apps.empty())
        selectedRule_.reset();
    else
        selectedRule_ = std::min(*selectedRule_, rules_.apps.size() - 1);
    Save();
    ShowAll();
}

void AppRulesEditor::ChooseProfile(int profile) {
    if (!selectedRule_ || profile < 1 || profile > kLastProfile) return;
    // Choosing the profile the rule already has writes nothing.
    if (rules_.apps[*selectedRule_].profile == profile) return;
    rules_.apps[*selectedRule_].profile = profile;
    Save();
    ShowAll();
}

void AppRulesEditor::ChooseDesktop(int desktop) {
    if (desktop < 0 || desktop > kLastProfile || desktop == rules_.desktop) return;
    rules_.desktop = desktop;
    Save();
    // Only the desktop buttons change, so the lists are not redrawn.
    view_.ShowDesktop(desktop);
}

void AppRulesEditor::Save() {
    // The rules count from now on even if the file could not take them; the next opening reads
    // the file again.
    WriteAppRules(folder_, rules_);
    // `changed` hears the rules whether or not the write reached the file.
    if (changed_) changed_(rules_);
}
