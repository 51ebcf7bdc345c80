#pragma once
// What the program does with a command of its command line, the same whether its window runs
// (the running copy, handed the command by a second one) or not (a copy started only for it).
#include <string>

#include "app/command_line/command_line.h"
#include "device/profile_write.h"
#include "store/profile_transfer.h"

// The three things a command asks of the program.
class ProfileCommandTarget {
public:
    virtual ~ProfileCommandTarget() = default;
    // Switches to profile `index` (0..4) and writes it to the mouse when it can be reached.
    virtual ProfileWriteResult SwitchProfileAndWrite(int index) = 0;
    virtual ProfileTransferOutcome ExportProfile(int index, const std::wstring& file) = 0;
    virtual ProfileTransferOutcome ImportProfile(int index, const std::wstring& file) = 0;
};

// Runs `command` (not help) and says how it ended, in one line.
CommandOutcome RunProgramCommand(const ProgramCommand& command, ProfileCommandTarget& target);
// The outcome of a profile switch with its write.
CommandOutcome ProfileWriteOutcome(int index, const ProfileWriteResult& result);
