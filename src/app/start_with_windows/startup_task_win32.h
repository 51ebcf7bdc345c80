#pragma once
// The start-up task in Windows' Task Scheduler, for the user running the program, registered from
// its XML definition (startup_task.h). Each call talks to the scheduler afresh: the installer, the
// uninstaller or another session may have changed the task meanwhile.
#include "app/start_with_windows/startup_task.h"

class StartupTaskWin32 : public StartupTask {
public:
    bool Registered() override;
    bool Register() override;
    bool Remove() override;
};
