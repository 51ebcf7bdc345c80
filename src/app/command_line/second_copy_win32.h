#pragma once
// A second copy of the program with a command: it hands the command to the copy that runs
// (a copied-data message to its main window) and waits for the answer, which comes back as a
// copied-data message to a message-only window of its own; and the one line it leaves on the
// console it was started from.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line/command_line.h"
#include "app/command_line/program_command.h"

// The running copy's side: the answer's line to the window the command named, when that window is
// a second copy's answer window.
void SendCommandAnswer(uintptr_t window, const std::wstring& line);
// The running copy's side of a copied-data message: a well-formed forwarded command runs on
// `target` and its line goes back to the second copy; anything else is refused whole. The
// message's result: the answered base plus the exit code, or 0 for a refused message.
LONG_PTR TakeForwardedCommand(const COPYDATASTRUCT* data, ProfileCommandTarget& target,
                              const std::function<void(const std::wstring&)>& trace);

// Whose turn it is when the program's mutex was already there. A copy with a window holds it for
// its whole run, a copy started for one command only briefly: this one waits until the window
// copy shows its main window (the command goes there) or the command copy ends (the mutex is then
// this copy's, as if no other had run).
enum class Turn { Ours, WindowCopyRuns, NoTurn };
Turn WaitForTurn(HINSTANCE instance, HANDLE mutex);

// The second copy's side: the outcome, or none when no running copy took the command (its window
// did not appear, or it refused the message).
std::optional<CommandOutcome> ForwardToRunningCopy(HINSTANCE instance, const std::vector<std::wstring>& args);

// One line on the console of the process that started this one (when it has one; output that was
// redirected to a file or a pipe gets it too). Errors go to the error stream.
void WriteConsoleLine(const std::wstring& line, bool isError);

// The command line's arguments after the program's name.
std::vector<std::wstring> ProgramArguments();
// The same with a command's file made a full path: the running copy works in another folder.
std::vector<std::wstring> WithFullFilePath(std::vector<std::wstring> args, const ProgramCommand& command);
