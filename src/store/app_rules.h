#pragma once
// The application rules of "apps.ini" beside "config.ini": a profile for each named program, and
// one for every other program (the desktop's).
//     [Apps]
//     game.exe=2
//     [Setting]
//     desktop=1
// A key of [Apps] is a program's file name (no folder), matched without regard to ASCII case; a
// value is a profile number 1 to 5. `desktop` is 0 to 5, 0 (or missing) leaving the mouse as it
// is. Every other line that is not blank or a comment breaks the rules and is left out.
#include <optional>
#include <string>
#include <vector>

class IniFile;

struct AppRule {
    std::wstring program;  // file name as written, e.g. "game.exe"
    int profile = 1;       // 1..5
};
bool operator==(const AppRule& a, const AppRule& b);

struct AppRules {
    std::vector<AppRule> apps;  // in file order, no name twice
    int desktop = 0;            // 0: leave the mouse as it is; else 1..5
};

constexpr int kNoDesktopProfile = 0;

struct AppRulesRead {
    AppRules rules;
    // One line per line left out: "apps.ini line 4: <the line>: <why>".
    std::vector<std::wstring> refused;
};

// A missing or unreadable file holds no rules (an unreadable one is named in `refused`).
AppRulesRead ReadAppRules(const std::wstring& programFolder);
AppRulesRead ParseAppRules(const IniFile& file);

// Writes the rules into the file in one atomic write: keys of [Apps] not in `rules` go, the others
// are set in place or added, `desktop` is set. Comments and lines the rules left out stay as the
// user wrote them. True when the file holds the rules.
bool WriteAppRules(const std::wstring& programFolder, const AppRules& rules);

// True for a text that can be a key: a file name without a folder, nothing a file name may not
// hold, no '=' (it would end the key) and no blanks at either end.
bool IsProgramFileName(const std::wstring& name);

// The file name of a path ("C:\\Games\\Game.exe" -> "Game.exe").
std::wstring FileNameOf(const std::wstring& path);

// The profile number (1..5) for the program at `path` (a path or a file name): its rule, else the
// desktop's; none when that is 0.
std::optional<int> ProfileForProgram(const AppRules& rules, const std::wstring& path);
