#pragma once
// "Start with Windows": a Task Scheduler task that starts the program in the notification area when
// the user logs on. The program asks for administrator rights, and Windows does not start such a
// program from the Run key at logon; a task with the highest run level is how it starts without a
// prompt. This file decides what the task is; registering it is the platform's business.
#include <string>

namespace startup_task {

// The task's name in the scheduler's root folder (the installer's uninstaller removes it by this
// name too, through the program).
constexpr wchar_t kTaskName[] = L"Velmora Driver";

struct TaskFacts {
    std::wstring userId;   // who logs on: a SID ("S-1-5-21-…") or "DOMAIN\user"
    std::wstring program;  // the program's full path
    std::wstring folder;   // its folder, the working folder of the started program
};

// The task's definition in the scheduler's XML form: a logon trigger for that user, run with the
// highest privileges in that user's session, the program with --tray, no time limit, started and
// kept running on battery. Every value is escaped for XML.
std::wstring TaskXml(const TaskFacts& facts);

}  // namespace startup_task

// The task as the running program sees it. The tray menu's "Start with Windows" item shows
// Registered() and turns it on or off.
class StartupTask {
public:
    virtual ~StartupTask() = default;
    virtual bool Registered() = 0;
    // True when the scheduler took the task (Register) or it is gone (Remove).
    virtual bool Register() = 0;
    virtual bool Remove() = 0;
};

// The task turned over (removed when it is there, registered when not), as the tray menu's item
// does it: "start with Windows on", "start with Windows off", with " failed" when the scheduler
// refused.
std::wstring TurnOverStartupTask(StartupTask& task);
