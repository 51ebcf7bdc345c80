/*
 * Turns the arguments after the program's name into at most one command, and writes the help text,
 * both from the rows of kOptions. ParseCommandLine finds the option's row by name and checks the
 * argument count that the row's Arguments kind asks for. It then checks each argument by that
 * kind. Every refusal comes back as one line of error with no command. CommandLineHelp walks the
 * same rows, so a row added to kOptions is parsed and listed alike.
 */
#include "app/command_line/command_line.h"

#include <algorithm>

#include "page_host/program_terms.h"
#include "store/app_config.h"

namespace {

enum class Arguments { None, Profile, ProfileAndFile, OnOff };

struct OptionRow {
    const wchar_t* name;
    const wchar_t* arguments;  // as the help shows them
    Arguments takes;
    CommandKind kind;
    const wchar_t* help;
};

// The last row must stay --help, because the short forms -h and /? are matched to whichever row is
// last.
const OptionRow kOptions[] = {
    {L"--profile", L"N", Arguments::Profile, CommandKind::SwitchProfile,
     L"switch to profile N (1 to 5) and write it to the mouse"},
    {L"--export-profile", L"N FILE", Arguments::ProfileAndFile, CommandKind::ExportProfile,
     L"copy profile N (1 to 5) of the current language to FILE"},
    {L"--import-profile", L"N FILE", Arguments::ProfileAndFile, CommandKind::ImportProfile,
     L"replace profile N (1 to 5) of the current language with FILE"},
    {kTrayArgument, L"", Arguments::None, CommandKind::StartInTray,
     L"start with the tray icon only; the window shows when the icon is used"},
    {L"--start-with-windows", L"on|off", Arguments::OnOff, CommandKind::StartWithWindows,
     L"register or remove the task that starts the program at sign-in"},
    {L"--help", L"", Arguments::None, CommandKind::Help, L"show these options"},
};

int ArgumentCount(Arguments takes) {
    switch (takes) {
        case Arguments::None: return 0;
        case Arguments::Profile:
        case Arguments::OnOff: return 1;
        case Arguments::ProfileAndFile: return 2;
    }
    // Reached only for a value outside the enum; such a row would take no arguments.
    return 0;
}

std::optional<int> ProfileNumber(const std::wstring& text) {
    // Only a single character from '1' up to the profile count passes. For example, "3" gives
    // index 2, while "0", "03" or "" are refused.
    if (text.size() != 1 || text[0] < L'1' || text[0] > L'0' + kProfileCount) return std::nullopt;
    return text[0] - L'1';
}

}  // namespace

bool operator==(const ProgramCommand& a, const ProgramCommand& b) {
    return a.kind == b.kind && a.profile == b.profile && a.file == b.file && a.on == b.on;
}

bool IsProfileCommand(const ProgramCommand& command) {
    return command.kind == CommandKind::SwitchProfile || command.kind == CommandKind::ExportProfile ||
           command.kind == CommandKind::ImportProfile;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::wstring>& args) {
    if (args.empty()) return {};
    const std::wstring& name = args[0];
    const OptionRow* row = nullptr;
    for (const OptionRow& option : kOptions)
        if (name == option.name) row = &option;
    if (!row && (name == L"-h" || name == L"/?")) row = &kOptions[sizeof kOptions / sizeof kOptions[0] - 1];
    if (!row) return {std::nullopt, L"unknown option \"" + name + L"\" (--help lists the options)"};
    const std::wstring usage = std::wstring(row->name) + (row->arguments[0] ? L" " : L"") + row->arguments;
    // Exactly the row's count of words must follow the option. A second option or a stray word
    // makes the whole line a usage error, so "--profile 2 --help" is refused.
    if (static_cast<int>(args.size()) - 1 != ArgumentCount(row->takes)) return {std::nullopt, L"usage: " + usage};

    ProgramCommand command;
    command.kind = row->kind;
    if (row->takes == Arguments::OnOff) {
        if (args[1] != L"on" && args[1] != L"off") return {std::nullopt, L"usage: " + usage};
        command.on = args[1] == L"on";
        return {command, {}};
    }
    if (row->takes == Arguments::Profile || row->takes == Arguments::ProfileAndFile) {
        const std::optional<int> profile = ProfileNumber(args[1]);
        if (!profile) return {std::nullopt, L"\"" + args[1] + L"\" is not a profile number from 1 to 5"};
        command.profile = *profile;
    }
    if (row->takes == Arguments::ProfileAndFile) {
        // Only an empty FILE is refused here; whether the file can be read or written is left to
        // the command.
        if (args[2].empty()) return {std::nullopt, L"usage: " + usage};
        command.file = args[2];
    }
    return {command, {}};
}

std::wstring CommandLineHelp() {
    std::wstring text;
    for (const OptionRow& option : kOptions) {
        std::wstring form = std::wstring(option.name) + (option.arguments[0] ? L" " : L"") + option.arguments;
        // Pads the form to 26 columns, or two spaces past it when longer, so the help texts line
        // up. For example, "--profile N" (11 characters) gets 15 spaces, and "--start-with-windows
        // on|off" (27) gets 2.
        form.resize(std::max<size_t>(form.size() + 2, 26), L' ');
        text += form + option.help + L"\n";
    }
    return text;
}
