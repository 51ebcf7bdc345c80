#pragma once
// A command a second copy of the program hands to the one already running (as a copied-data
// message), and the running copy's answer. The running copy takes the message as it takes any
// input from another process: a payload of any other form, size or content is refused whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line/command_line.h"

namespace forwarded_command {
// The copied-data tags of the command and of its answer.
constexpr uint32_t kCommandTag = 0x56434D44;  // "VCMD"
constexpr uint32_t kAnswerTag = 0x56414E53;   // "VANS"
constexpr size_t kLargestPayload = 8192;
// What the running copy's message handler returns: this plus the exit code; 0 for a refused message.
constexpr intptr_t kAnsweredBase = 0x5600;
}  // namespace forwarded_command

struct ForwardedCommand {
    uint64_t answerWindow = 0;  // where the answer's line goes (0: nowhere)
    ProgramCommand command;
};

// The payload: a signature, the answer window and the arguments, each in UTF-8 and ended by a NUL.
std::vector<uint8_t> EncodeForwardedCommand(uint64_t answerWindow, const std::vector<std::wstring>& args);
// The command, or none for anything that is not exactly such a payload of an action (help is
// answered by the second copy itself and is refused here).
std::optional<ForwardedCommand> DecodeForwardedCommand(const void* data, size_t size);

// The answer's payload: the outcome's line in UTF-8; and back, strictly (none when not one).
std::vector<uint8_t> EncodeCommandAnswer(const std::wstring& line);
std::optional<std::wstring> DecodeCommandAnswer(const void* data, size_t size);
