/*
 * Reads, checks and writes the application rules of apps.ini, and picks a program's profile from
 * them. ParseAppRules walks the IniFile's entries in file order and turns each into a rule, the
 * desktop value or a refusal that names its line and the reason. WriteAppRules parses the file as
 * it stands to learn which [Apps] keys must go, then sets the new values through IniFile, so
 * comments and refused lines stay as written. ProfileForProgram matches only the file name of a
 * path: the first rule that matches wins, and the desktop value is the fallback.
 */
#include "store/app_rules.h"

#include "model/text_codec.h"
#include "store/ini_file.h"
#include "store/store_paths.h"

namespace {

const wchar_t kAppsSection[] = L"Apps";
const wchar_t kSettingSection[] = L"Setting";
const wchar_t kDesktopKey[] = L"desktop";
constexpr int kFirstProfile = 1;
constexpr int kLastProfile = 5;

// A value of only decimal digits within [low, high]; "2x", "+2" and "" are no numbers here.
std::optional<int> NumberIn(const std::wstring& value, int low, int high) {
    // More than three characters is refused before LeadingInt runs, so a long run of digits is
    // never converted; "007" passes the checks below and gives 7.
    if (value.empty() || value.size() > 3) return std::nullopt;
    for (wchar_t c : value)
        if (c < L'0' || c > L'9') return std::nullopt;
    const int number = LeadingInt(value);
    if (number < low || number > high) return std::nullopt;
    return number;
}

std::wstring Refusal(const IniFile::Entry& entry, const std::wstring& why) {
    return L"apps.ini line " + std::to_wstring(entry.lineNumber) + L": " + entry.text + L": " + why;
}

}  // namespace

bool operator==(const AppRule& a, const AppRule& b) { return a.program == b.program && a.profile == b.profile; }

bool IsProgramFileName(const std::wstring& name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    if (name.front() == L' ' || name.back() == L' ' || name.back() == L'.') return false;
    // A first ';' or '#' makes a comment of the line, a '[' a section.
    if (name.front() == L';' || name.front() == L'#' || name.front() == L'[') return false;
    for (wchar_t c : name)
        if (c < 32 || c == L'\t' || std::wstring(L"\\/:*?\"<>|=").find(c) != std::wstring::npos) return false;
    return true;
}

std::wstring FileNameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

AppRulesRead ParseAppRules(const IniFile& file) {
    AppRulesRead read;
    std::vector<size_t> ruleLines;  // the line of each rule read
    std::optional<size_t> desktopLine;
    // Only a section's first header counts, as for every reader of the file.
    std::optional<size_t> appsHeader, settingHeader;
    for (const IniFile::Entry& entry : file.Entries()) {
        const bool inApps = SameNameIgnoringCase(entry.section, kAppsSection);
        const bool inSetting = SameNameIgnoringCase(entry.section, kSettingSection);
        if (!inApps && !inSetting) {
            read.refused.push_back(Refusal(entry, L"not in [Apps] or [Setting]"));
            continue;
        }
        std::optional<size_t>& header = inApps ? appsHeader : settingHeader;
        if (!header) header = entry.sectionLine;
        if (*header != entry.sectionLine) {
            read.refused.push_back(Refusal(entry, L"its section begins before, on line " + std::to_wstring(*header)));
            continue;
        }
        if (!entry.isKey) {
            read.refused.push_back(Refusal(entry, L"not a name=value line"));
            continue;
        }
        if (inSetting) {
            if (!SameNameIgnoringCase(entry.key, kDesktopKey)) {
                read.refused.push_back(Refusal(entry, L"[Setting] holds only desktop"));
            } else if (desktopLine) {
                read.refused.push_back(Refusal(entry, L"desktop is given on line " + std::to_wstring(*desktopLine)));
            } else if (const std::optional<int> profile = NumberIn(entry.value, 0, kLastProfile)) {
                read.rules.desktop = *profile;
                desktopLine = entry.lineNumber;
            } else {
                read.refused.push_back(Refusal(entry, L"desktop is 0 (leave the mouse) or a profile 1 to 5"));
            }
            continue;
        }
        if (!IsProgramFileName(entry.key)) {
            read.refused.push_back(Refusal(entry, L"not a program's file name"));
            continue;
        }
        std::optional<size_t> givenOn;
        for (size_t i = 0; i < read.rules.apps.size() && !givenOn; ++i)
            if (SameNameIgnoringCase(read.rules.apps[i].program, entry.key)) givenOn = ruleLines[i];
        if (givenOn) {
            read.refused.push_back(Refusal(entry, L"the program is given on line " + std::to_wstring(*givenOn)));
            continue;
        }
        const std::optional<int> profile = NumberIn(entry.value, kFirstProfile, kLastProfile);
        if (!profile) {
            read.refused.push_back(Refusal(entry, L"the profile is a number 1 to 5"));
            continue;
        }
        read.rules.apps.push_back({entry.key, *profile});
        ruleLines.push_back(entry.lineNumber);
    }
    return read;
}

AppRulesRead ReadAppRules(const std::wstring& programFolder) {
    const IniFile file = IniFile::Load(AppRulesPath(programFolder));
    // A missing file loads as empty and not unreadable, so it gives no rules and no refusals; only
    // a file that exists and fails to read is named.
    if (file.WasUnreadable()) return {{}, {L"apps.ini cannot be read: no rules"}};
    return ParseAppRules(file);
}

bool WriteAppRules(const std::wstring& programFolder, const AppRules& rules) {
    IniFile file = IniFile::Load(AppRulesPath(programFolder));
    // The rules go into the first [Apps] section, the one a write changes. A rule read from a later
    // [Apps] (the first one empty) moves there, so that the reader reads what was written.
    for (const AppRule& held : ParseAppRules(file).rules.apps) {
        bool kept = false;
        for (const AppRule& rule : rules.apps) kept = kept || SameNameIgnoringCase(rule.program, held.program);
        // HasKey looks only in the first [Apps] section. A rule that is found only in a later
        // [Apps] is removed from every [Apps] section by RemoveKey, and SetInt below then adds it
        // to the first one. A kept rule in the first section stays on its own line.
        if (!kept || !file.HasKey(kAppsSection, held.program)) file.RemoveKey(kAppsSection, held.program);
    }
    // A value that is already the same leaves the IniFile unchanged, so Save writes nothing when
    // no rule moved or changed.
    for (const AppRule& rule : rules.apps) file.SetInt(kAppsSection, rule.program, rule.profile);
    // desktop is always written, even when it is 0.
    file.SetInt(kSettingSection, kDesktopKey, rules.desktop);
    return file.Save();
}

std::optional<int> ProfileForProgram(const AppRules& rules, const std::wstring& path) {
    const std::wstring name = FileNameOf(path);
    for (const AppRule& rule : rules.apps)
        if (SameNameIgnoringCase(rule.program, name)) return rule.profile;
    // No rule matched and desktop is 0: no profile.
    if (rules.desktop == kNoDesktopProfile) return std::nullopt;
    return rules.desktop;
}
