/*
 * Builds the Task Scheduler XML for a task that starts the program with the tray argument at the
 * user's logon, escaping every value it inserts. TurnOverStartupTask flips the task's registration
 * and reports what happened as one line.
 */
#include "app/start_with_windows/startup_task.h"

#include "page_host/program_terms.h"

namespace startup_task {
namespace {

// Escapes XML's five reserved characters; a folder "A&B" becomes "A&amp;B". The reserve is only a
// lower bound.
std::wstring Escaped(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        switch (c) {
            case L'&': out += L"&amp;"; break;
            case L'<': out += L"&lt;"; break;
            case L'>': out += L"&gt;"; break;
            case L'"': out += L"&quot;"; break;
            case L'\'': out += L"&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// Only the value is escaped; the element name goes in as given, here always a literal.
std::wstring Element(const wchar_t* name, const std::wstring& value) {
    return std::wstring(L"<") + name + L">" + Escaped(value) + L"</" + name + L">";
}

}  // namespace

std::wstring TaskXml(const TaskFacts& facts) {
    // The same UserId goes in the trigger and the principal: the task fires at that user's logon
    // and runs as that user.
    const std::wstring user = Element(L"UserId", facts.userId);
    std::wstring xml;
    xml += L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
    xml += L"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\n";
    xml += L"  <RegistrationInfo>";
    xml += Element(L"Description", L"Starts Velmora Driver in the notification area when you log on.");
    xml += L"</RegistrationInfo>\n";
    xml += L"  <Triggers><LogonTrigger><Enabled>true</Enabled>" + user + L"</LogonTrigger></Triggers>\n";
    xml += L"  <Principals><Principal id=\"Author\">" + user +
           L"<LogonType>InteractiveToken</LogonType><RunLevel>HighestAvailable</RunLevel></Principal></Principals>\n";
    // A tray utility runs as long as the session: no time limit, batteries do not stop it, and a
    // normal priority (the scheduler's default of 7 would run the window below normal).
    xml += L"  <Settings>"
           L"<MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>"
           L"<DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>"
           L"<StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>"
           L"<AllowHardTerminate>false</AllowHardTerminate>"
           L"<StartWhenAvailable>false</StartWhenAvailable>"
           L"<RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>"
           L"<IdleSettings><StopOnIdleEnd>false</StopOnIdleEnd><RestartOnIdle>false</RestartOnIdle></IdleSettings>"
           L"<AllowStartOnDemand>true</AllowStartOnDemand>"
           L"<Enabled>true</Enabled>"
           L"<Hidden>false</Hidden>"
           L"<RunOnlyIfIdle>false</RunOnlyIfIdle>"
           L"<ExecutionTimeLimit>PT0S</ExecutionTimeLimit>"
           L"<Priority>4</Priority>"
           L"</Settings>\n";
    // The working directory is the program's folder, and the fixed tray argument makes the started
    // copy begin in the tray.
    xml += L"  <Actions Context=\"Author\"><Exec>" + Element(L"Command", facts.program) +
           Element(L"Arguments", kTrayArgument) + Element(L"WorkingDirectory", facts.folder) + L"</Exec></Actions>\n";
    xml += L"</Task>\n";
    return xml;
}

}  // namespace startup_task

std::wstring TurnOverStartupTask(StartupTask& task) {
    // The current registration picks the direction; registered with a failing Remove, the line
    // reads "start with Windows off failed".
    const bool wasOn = task.Registered();
    const bool done = wasOn ? task.Remove() : task.Register();
    return std::wstring(L"start with Windows ") + (wasOn ? L"off" : L"on") + (done ? L"" : L" failed");
}
