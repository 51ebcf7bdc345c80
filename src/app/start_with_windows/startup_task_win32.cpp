/*
 * Registers, finds and deletes the start-up task through the Task Scheduler's COM interfaces. Each
 * of the three methods passes a lambda to WithRootFolder. WithRootFolder starts COM on the calling
 * thread, connects to the local scheduler, opens the root folder, runs the lambda and records its
 * HRESULT, then shuts COM down, so no connection outlives one call. Register first collects the
 * current user's SID, the program's path and its folder and turns them into the task's XML.
 */
#include "app/start_with_windows/startup_task_win32.h"

#include <windows.h>
#include <sddl.h>
#include <taskschd.h>

#include <functional>
#include <string>

#include "page_host/program_folder_win32.h"
#include "model/com_library_win32.h"

namespace {

// Runs `use` with the scheduler's root folder; false when any step on the way fails.
bool WithRootFolder(const std::function<HRESULT(ITaskFolder&)>& use, HRESULT* result = nullptr) {
    const ComLibrary& com = Com();
    if (!com.Ready()) return false;
    // The result is kept so that uninitialize runs only after a successful initialise; S_FALSE
    // (COM already started on this thread) counts as success and needs its own uninitialise too.
    const HRESULT initialised = com.initialize(nullptr, COINIT_APARTMENTTHREADED);
    bool done = false;
    {
        // These references are released when the inner block ends, before COM is uninitialised
        // below.
        ComRef<ITaskService> service;
        ComRef<ITaskFolder> root;
        VARIANT none{};  // VT_EMPTY: the defaults
        if (SUCCEEDED(com.createInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService,
                                         service.outVoid())) &&
            SUCCEEDED(service->Connect(none, none, none, none))) {
            ComText rootPath(L"\\");
            if (SUCCEEDED(service->GetFolder(rootPath.get(), root.out()))) {
                const HRESULT outcome = use(*root.get());
                // When an earlier step fails, `result` keeps the caller's value, which is why
                // every caller starts from E_FAIL.
                if (result) *result = outcome;
                done = true;
            }
        }
    }
    if (SUCCEEDED(initialised)) com.uninitialize();
    return done;
}

// The user running this process, as a SID string.
std::wstring CurrentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::wstring();
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::wstring sid;
    std::string buffer(size, '\0');
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        wchar_t* text = nullptr;
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
            sid = text;
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}

const std::wstring& TaskName() {
    static const std::wstring name(startup_task::kTaskName);
    return name;
}

}  // namespace

bool StartupTaskWin32::Registered() {
    HRESULT found = E_FAIL;
    WithRootFolder(
        [](ITaskFolder& root) {
            ComRef<IRegisteredTask> task;
            ComText name(TaskName().c_str());
            return root.GetTask(name.get(), task.out());
        },
        &found);
    // Only S_OK counts; a scheduler that cannot be reached leaves E_FAIL and reads as not
    // registered.
    return found == S_OK;
}

bool StartupTaskWin32::Register() {
    // The task starts this very program, from its own folder.
    std::wstring folder = ProgramFolder();  // ends in a backslash
    wchar_t module[MAX_PATH * 4] = {};
    const DWORD length = GetModuleFileNameW(nullptr, module, static_cast<DWORD>(std::size(module)));
    // Drops the trailing backslash, so "C:\App\" is given as the working folder "C:\App".
    if (!folder.empty()) folder.pop_back();
    const std::wstring user = CurrentUserSid();
    // A length equal to the buffer size means the path was cut off; with no SID or no full path
    // nothing is registered.
    if (user.empty() || length == 0 || length >= std::size(module)) return false;
    const std::wstring xml = startup_task::TaskXml({user, module, folder});

    HRESULT registered = E_FAIL;
    WithRootFolder(
        [&xml](ITaskFolder& root) {
            ComRef<IRegisteredTask> task;
            ComText name(TaskName().c_str()), definition(xml.c_str());
            VARIANT none{};
            // TASK_CREATE_OR_UPDATE replaces a task of the same name, so registering twice is
            // harmless; the interactive token runs it in the logged-on user's session without a
            // stored password.
            return root.RegisterTask(name.get(), definition.get(), TASK_CREATE_OR_UPDATE, none, none,
                                     TASK_LOGON_INTERACTIVE_TOKEN, none, task.out());
        },
        &registered);
    OutputDebugStringW(SUCCEEDED(registered) ? L"StartupTask: registered\n" : L"StartupTask: registration refused\n");
    return SUCCEEDED(registered);
}

bool StartupTaskWin32::Remove() {
    HRESULT removed = E_FAIL;
    WithRootFolder(
        [](ITaskFolder& root) {
            ComText name(TaskName().c_str());
            return root.DeleteTask(name.get(), 0);
        },
        &removed);
    // A task that is not there is as removed as it gets.
    const bool gone = SUCCEEDED(removed) || removed == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    OutputDebugStringW(gone ? L"StartupTask: removed\n" : L"StartupTask: removal refused\n");
    return gone;
}
