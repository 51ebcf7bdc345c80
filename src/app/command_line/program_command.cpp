/*
 * Carries out a profile command on a ProfileCommandTarget and turns the result into an exit code
 * and one line for the console. The target does the work; this code only picks the code and the
 * words. It counts profiles and buttons from 1 for people, while the target counts them from 0.
 */
#include "app/command_line/program_command.h"

namespace {

std::wstring ProfileName(int index) { return L"profile " + std::to_wstring(index + 1); }

// Keys 0 and 3 give " 1, 4", so the line reads "button 1, 4": the first number gets a space and
// later ones a comma.
std::wstring ButtonList(const std::vector<ProfileWriteStep>& steps) {
    std::wstring text;
    for (const ProfileWriteStep& step : steps) text += (text.empty() ? L" " : L", ") + std::to_wstring(step.key + 1);
    return text;
}

}  // namespace

CommandOutcome ProfileWriteOutcome(int index, const ProfileWriteResult& result) {
    // An unreachable mouse and a partial write both end with kMouseUnreachable. Either way, the
    // line says the switch itself happened.
    if (!result.reachable)
        return {exit_code::kMouseUnreachable, L"switched to " + ProfileName(index) + L"; the mouse cannot be reached"};
    if (!result.Done())
        return {exit_code::kMouseUnreachable,
                L"switched to " + ProfileName(index) + L"; the mouse did not take all of it"};
    std::wstring line = ProfileName(index) + L" written to the mouse (" + std::to_wstring(result.sent.size()) +
                        L" settings changed)";
    // Buttons whose macro was missing from the library are named after the count; the exit code
    // stays kDone.
    if (!result.skipped.empty()) line += L"; no macro in the library for button" + ButtonList(result.skipped);
    return {exit_code::kDone, line};
}

CommandOutcome RunProgramCommand(const ProgramCommand& command, ProfileCommandTarget& target) {
    switch (command.kind) {
        case CommandKind::SwitchProfile:
            return ProfileWriteOutcome(command.profile, target.SwitchProfileAndWrite(command.profile));
        case CommandKind::ExportProfile: {
            const ProfileTransferOutcome outcome = target.ExportProfile(command.profile, command.file);
            if (!outcome.done) return {exit_code::kBadInput, outcome.error};
            return {exit_code::kDone, ProfileName(command.profile) + L" copied to " + command.file};
        }
        case CommandKind::ImportProfile: {
            const ProfileTransferOutcome outcome = target.ImportProfile(command.profile, command.file);
            if (!outcome.done) return {exit_code::kBadInput, outcome.error};
            std::wstring line = ProfileName(command.profile) + L" replaced from " + command.file;
            // The import stood, but the profile kept its own buttons and key response, and the
            // line says so.
            if (outcome.keptLockedKeys) line += L", all but its buttons and key response, which this profile keeps";
            return {exit_code::kDone, line};
        }
        case CommandKind::Help:
        case CommandKind::StartInTray:
        case CommandKind::StartWithWindows:
            break;  // what this copy does as it starts, not a command for the profiles
    }
    // Help and the two start-up kinds are not run here; any of them yields the help text with
    // kDone.
    return {exit_code::kDone, CommandLineHelp()};
}
