/*
 * Opens an address through the desktop shell that is already running. OpenThroughDesktopShell
 * binds the COM and automation functions once and enters a single-threaded apartment.
 * FindDesktopShellDispatch then walks from the shell windows list to the desktop window, its
 * top-level browser, the active view, that view's background object and its Application, and asks
 * for IShellDispatch2, whose ShellExecute opens the address. Each interface is held in a ComRef,
 * so every early return releases whatever was obtained so far.
 */
#include "ui/desktop_shell_win32.h"

#include <windows.h>
#include <exdisp.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include "model/system_library_win32.h"

using user_rights_open::DesktopShellAnswer;

namespace {

// The COM and automation calls, bound on first use (both are known system libraries, but loading
// them only when a link is opened keeps them out of start-up).
struct ComFunctions {
    decltype(&CoInitializeEx) initialize = nullptr;
    decltype(&CoUninitialize) uninitialize = nullptr;
    decltype(&CoCreateInstance) createInstance = nullptr;
    decltype(&SysAllocString) allocString = nullptr;
    decltype(&SysFreeString) freeString = nullptr;
    bool Complete() const { return initialize && uninitialize && createInstance && allocString && freeString; }
};

const ComFunctions& Com() {
    // A function-local static: both libraries are loaded and the five entries resolved only on the
    // first call. An entry that cannot be found stays null, and Complete reports it.
    static const ComFunctions functions = [] {
        ComFunctions f;
        const HMODULE ole = LoadSystemLibrary(L"ole32.dll");
        const HMODULE automation = LoadSystemLibrary(L"oleaut32.dll");
        f.initialize = SystemFunction<decltype(f.initialize)>(ole, "CoInitializeEx");
        f.uninitialize = SystemFunction<decltype(f.uninitialize)>(ole, "CoUninitialize");
        f.createInstance = SystemFunction<decltype(f.createInstance)>(ole, "CoCreateInstance");
        f.allocString = SystemFunction<decltype(f.allocString)>(automation, "SysAllocString");
        f.freeString = SystemFunction<decltype(f.freeString)>(automation, "SysFreeString");
        return f;
    }();
    return functions;
}

// Releases an interface when it goes out of scope.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (p_) p_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    Interface* get() const { return p_; }
    Interface* operator->() const { return p_; }
    // out and outVoid hand out the address of the held pointer without releasing what it holds, so
    // each ComRef is filled once, while it is still empty.
    Interface** out() { return &p_; }
    void** outVoid() { return reinterpret_cast<void**>(&p_); }

private:
    Interface* p_ = nullptr;
};

// The desktop's shell dispatch object (IShellDispatch2), or null when there is no desktop shell.
bool FindDesktopShellDispatch(const ComFunctions& com, ComRef<IShellDispatch2>& shell) {
    ComRef<IShellWindows> windows;
    // CLSCTX_LOCAL_SERVER asks for the shell windows object served by another process, the shell's
    // own.
    if (FAILED(com.createInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                                  windows.outVoid())))
        return false;
    VARIANT desktop{};
    desktop.vt = VT_I4;
    desktop.lVal = CSIDL_DESKTOP;
    VARIANT none{};
    none.vt = VT_EMPTY;
    long window = 0;
    ComRef<IDispatch> desktopDispatch;
    // Only S_OK counts here. FindWindowSW returns S_FALSE when no such window is registered, and a
    // FAILED test would let that through.
    if (windows->FindWindowSW(&desktop, &none, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktopDispatch.out()) !=
            S_OK ||
        !desktopDispatch.get())
        return false;
    ComRef<IServiceProvider> services;
    if (FAILED(desktopDispatch->QueryInterface(IID_IServiceProvider, services.outVoid()))) return false;
    ComRef<IShellBrowser> browser;
    // SID_STopLevelBrowser gives the desktop window's browser, and its active view is the desktop
    // folder view.
    if (FAILED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.outVoid()))) return false;
    ComRef<IShellView> view;
    if (FAILED(browser->QueryActiveShellView(view.out())) || !view.get()) return false;
    ComRef<IDispatch> background;
    // SVGIO_BACKGROUND asks for the view's own background object rather than a selected item. Its
    // dispatch leads to the folder view automation object.
    if (FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.outVoid()))) return false;
    ComRef<IShellFolderViewDual> folderView;
    if (FAILED(background->QueryInterface(IID_IShellFolderViewDual, folderView.outVoid()))) return false;
    ComRef<IDispatch> application;
    if (FAILED(folderView->get_Application(application.out())) || !application.get()) return false;
    // Success needs both a success code and a non-null pointer. The caller's ComRef keeps the
    // interface and releases it.
    return SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, shell.outVoid())) && shell.get();
}

}  // namespace

DesktopShellAnswer OpenThroughDesktopShell(const std::wstring& address) {
    const ComFunctions& com = Com();
    if (!com.Complete()) return DesktopShellAnswer::NotThere;
    const HRESULT entered = com.initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // RPC_E_CHANGED_MODE means the thread is already in another apartment. COM can still be used,
    // but this call did not enter one, so no matching uninitialize is owed.
    if (FAILED(entered) && entered != RPC_E_CHANGED_MODE) return DesktopShellAnswer::NotThere;

    DesktopShellAnswer answer = DesktopShellAnswer::NotThere;
    {
        ComRef<IShellDispatch2> shell;
        if (FindDesktopShellDispatch(com, shell)) {
            // ShellExecute takes a BSTR. A failed allocation is treated as E_OUTOFMEMORY and so
            // answers Refused.
            BSTR file = com.allocString(address.c_str());
            VARIANT none{};
            none.vt = VT_EMPTY;
            VARIANT show{};
            show.vt = VT_I4;
            show.lVal = SW_SHOWNORMAL;
            // Only the file and the show mode are given; the other three arguments are empty
            // variants.
            const HRESULT opened = file ? shell->ShellExecute(file, none, none, none, show) : E_OUTOFMEMORY;
            if (file) com.freeString(file);
            answer = SUCCEEDED(opened) ? DesktopShellAnswer::Opened : DesktopShellAnswer::Refused;
        }
    }  // every interface released before the apartment is left
    // Only a successful initialize, S_OK or S_FALSE, needs its matching uninitialize.
    if (SUCCEEDED(entered)) com.uninitialize();
    return answer;
}
