#pragma once
// The program without its window, for a command given when no copy runs: it reads the settings,
// finds the mouse (through the receiver it asks for the link and waits a moment for the answer),
// does the command and is done. Nothing else of a run starts: no pages, no tray, no monitor thread.
#include "app/command_line/program_command.h"
#include "page_host/program_model.h"

class HeadlessProgram : public ProfileCommandTarget {
public:
    explicit HeadlessProgram(ProgramModel& model) : model_(model) {}

    // The settings, the current profile and the macro library, then discovery. Through the
    // receiver, input reports are read for up to `linkWaitMs` until the mouse is known online.
    void Start(int linkWaitMs);

    ProfileWriteResult SwitchProfileAndWrite(int index) override;
    ProfileTransferOutcome ExportProfile(int index, const std::wstring& file) override;
    ProfileTransferOutcome ImportProfile(int index, const std::wstring& file) override;

private:
    ProgramModel& model_;
};
