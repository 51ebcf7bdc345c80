#pragma once
// The program's command line, for scripts, shortcuts, the start-up task and the installer: at most
// one option; without one the program starts its window as always. Every option is one row of a
// table (name, arguments, help line), so an option is added in one place.
#include <optional>
#include <string>
#include <vector>

enum class CommandKind {
    Help,
    SwitchProfile,
    ExportProfile,
    ImportProfile,
    StartInTray,       // the window starts with the tray icon only; it shows when the icon is used
    StartWithWindows,  // register or remove the start-up task, then end
};

struct ProgramCommand {
    CommandKind kind = CommandKind::Help;
    int profile = 0;     // 0..4 (the command line counts 1..5)
    std::wstring file;
    bool on = false;     // StartWithWindows: register (true) or remove
};
// The commands about profiles: the copy that runs carries them out, or one without a window.
bool IsProfileCommand(const ProgramCommand& command);
bool operator==(const ProgramCommand& a, const ProgramCommand& b);

struct ParsedCommandLine {
    std::optional<ProgramCommand> command;  // none: start the window
    std::wstring error;                     // bad arguments: what is wrong, in one line
};

// `args` without the program's own name.
ParsedCommandLine ParseCommandLine(const std::vector<std::wstring>& args);
// One line per option: its form and what it does.
std::wstring CommandLineHelp();

// What a command ends with: the process's exit code and its one line for the console.
namespace exit_code {
constexpr int kDone = 0;
constexpr int kBadInput = 1;         // bad arguments or a bad file
constexpr int kMouseUnreachable = 2;  // the switch happened; the mouse could not be written
}  // namespace exit_code

struct CommandOutcome {
    int exitCode = exit_code::kDone;
    std::wstring line;
};
