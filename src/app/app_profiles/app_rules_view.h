#pragma once
// What the application rules dialog shows, in the terms of its controls. The editor decides.
#include <optional>
#include <string>
#include <vector>

class AppRulesView {
public:
    virtual ~AppRulesView() = default;
    // The rules list, one row per rule ("game.exe" and its profile's label), and the row selected.
    virtual void ShowRules(const std::vector<std::wstring>& rows, std::optional<size_t> selected) = 0;
    // The profile buttons of the selected rule: `profile` (1..5) shown selected; with none the
    // buttons are disabled.
    virtual void ShowRuleProfile(std::optional<int> profile) = 0;
    // The programs with a window now that have no rule yet.
    virtual void ShowPrograms(const std::vector<std::wstring>& names) = 0;
    // The desktop's choice: 0 ("leave the mouse as it is") or a profile 1..5.
    virtual void ShowDesktop(int desktop) = 0;
    // The typed file name was taken (the box empties) or refused (the box keeps it, marked).
    virtual void ClearTypedName() = 0;
    virtual void RefuseTypedName() = 0;
};
