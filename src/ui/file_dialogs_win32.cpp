/*
 * Binds the system's open and save dialog functions once, on first use, and forwards each call to
 * them. When the library or an entry point could not be found, the call answers FALSE, the same as
 * a cancelled dialog.
 */
#include "ui/file_dialogs_win32.h"

namespace file_dialogs {
namespace {

struct Functions {
    decltype(&GetSaveFileNameW) save = nullptr;
    decltype(&GetOpenFileNameW) open = nullptr;
};

const Functions& Bound() {
    static const Functions functions = [] {
        Functions f;
        // Loaded from the system folder only and never freed, so the bound pointers stay valid for
        // the life of the process.
        if (HMODULE library = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            // The cast goes through void* to turn the generic entry-point type into the exact
            // function type.
            f.save = reinterpret_cast<decltype(f.save)>(reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameW")));
            f.open = reinterpret_cast<decltype(f.open)>(reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")));
        }
        return f;
    }();
    return functions;
}

}  // namespace

BOOL Save(OPENFILENAMEW* request) {
    const auto call = Bound().save;
    return call ? call(request) : FALSE;
}

BOOL Open(OPENFILENAMEW* request) {
    const auto call = Bound().open;
    return call ? call(request) : FALSE;
}

}  // namespace file_dialogs
