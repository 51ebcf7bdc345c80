/*
 * Manages the start-up task in the Task Scheduler through COM functions looked up at run time from
 * ole32 and oleaut32. ComLibrary binds those functions once, when Com() is first called; Text and
 * Released tie a BSTR and an interface reference to one scope. WithRootFolder builds on them: it
 * starts COM, connects to the local scheduler, opens the root folder and runs the caller's lambda
 * there, recording its HRESULT. Registered, Register and Remove each pass such a lambda and name
 * the task by the fixed task name; Register first builds the task's XML from the user's SID, the
 * program's path and its folder.
 */
#include "app/startup_task_win32.h"

#include <windows.h>
#include <sddl.h>
#include <taskschd.h>

#include <functional>
#include <string>

#include "app/program_folder_win32.h"

namespace {

// COM is bound on first use: the scheduler is needed only when the tray menu opens, and the
// libraries would otherwise load with every start.
struct ComLibrary {
    HRESULT(WINAPI* initialize)(LPVOID, DWORD) = nullptr;
    void(WINAPI* uninitialize)() = nullptr;
    HRESULT(WINAPI* createInstance)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*) = nullptr;
    BSTR(WINAPI* allocString)(const OLECHAR*) = nullptr;
    void(WINAPI* freeString)(BSTR) = nullptr;

    ComLibrary() {
        // The search is limited to the system folder. The modules are never freed, so the bound
        // addresses stay valid for the life of the process.
        HMODULE ole = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        HMODULE automation = LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        // When either library is missing, every pointer stays null and Ready() is false; a missing
        // export likewise leaves only its own pointer null.
        if (!ole || !automation) return;
        Bind(initialize, ole, "CoInitializeEx");
        Bind(uninitialize, ole, "CoUninitialize");
        Bind(createInstance, ole, "CoCreateInstance");
        Bind(allocString, automation, "SysAllocString");
        Bind(freeString, automation, "SysFreeString");
    }
    bool Ready() const { return initialize && uninitialize && createInstance && allocString && freeString; }

private:
    template <typename Fn>
    static void Bind(Fn& fn, HMODULE module, const char* name) {
        // GetProcAddress returns a generic FARPROC; the cast through void* gives it the exact
        // signature of the field, or null when the export is absent.
        fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
};

const ComLibrary& Com() {
    // A function-local static: it is built once, on the first call, and the language makes that
    // first construction thread-safe.
    static const ComLibrary library;
    return library;
}

// A BSTR owned for one call.
class Text {
public:
    // Text is used only inside WithRootFolder, after Ready() has been checked, so allocString and
    // freeString are bound by then.
    explicit Text(const std::wstring& text) : value_(Com().allocString(text.c_str())) {}
    ~Text() { Com().freeString(value_); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    BSTR get() const { return value_; }

private:
    BSTR value_;
};

template <typename T>
struct Released {
    T* pointer = nullptr;
    ~Released() {
        if (pointer) pointer->Release();
    }
};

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
        Released<ITaskService> service;
        Released<ITaskFolder> root;
        VARIANT none{};  // VT_EMPTY: the defaults
        if (SUCCEEDED(com.createInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService,
                                         reinterpret_cast<void**>(&service.pointer))) &&
            SUCCEEDED(service.pointer->Connect(none, none, none, none))) {
            Text rootPath(L"\\");
            if (SUCCEEDED(service.pointer->GetFolder(rootPath.get(), &root.pointer))) {
                const HRESULT outcome = use(*root.pointer);
                // When creating, connecting or opening the folder fails, `result` keeps the
                // caller's value, which is why every caller starts from E_FAIL.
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
    // This first call only asks for the size: it fails and writes the byte count the second call
    // needs.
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
            Released<IRegisteredTask> task;
            Text name(TaskName());
            return root.GetTask(name.get(), &task.pointer);
        },
        &found);
    // Only S_OK counts; an unreachable scheduler or a missing task both read as not registered.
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
    // A length equal to the buffer size means the path was cut off; with no SID or no full path,
    // nothing is registered.
    if (user.empty() || length == 0 || length >= std::size(module)) return false;
    const std::wstring xml = startup_task::TaskXml({user, module, folder});

    HRESULT registered = E_FAIL;
    WithRootFolder(
        [&xml](ITaskFolder& root) {
            Released<IRegisteredTask> task;
            Text name(TaskName()), definition(xml);
            VARIANT none{};
            // TASK_CREATE_OR_UPDATE replaces a task of the same name, so registering twice is
            // harmless; the interactive token runs the task in the logged-on user's session
            // without a stored password.
            return root.RegisterTask(name.get(), definition.get(), TASK_CREATE_OR_UPDATE, none, none,
                                     TASK_LOGON_INTERACTIVE_TOKEN, none, &task.pointer);
        },
        &registered);
    OutputDebugStringW(SUCCEEDED(registered) ? L"StartupTask: registered\n" : L"StartupTask: registration refused\n");
    return SUCCEEDED(registered);
}

bool StartupTaskWin32::Remove() {
    HRESULT removed = E_FAIL;
    WithRootFolder(
        [](ITaskFolder& root) {
            Text name(TaskName());
            return root.DeleteTask(name.get(), 0);
        },
        &removed);
    // A task that is not there is as removed as it gets.
    const bool gone = SUCCEEDED(removed) || removed == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    OutputDebugStringW(gone ? L"StartupTask: removed\n" : L"StartupTask: removal refused\n");
    return gone;
}
