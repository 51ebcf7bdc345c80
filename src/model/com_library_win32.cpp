/*
 * Com builds the function table once, in a function-local static initialized on the first call. It
 * loads both system libraries and looks up each export by name; any missing one stays null, and
 * Ready() then reports false.
 */
#include "model/com_library_win32.h"

#include "model/system_library_win32.h"

const ComLibrary& Com() {
    static const ComLibrary library = [] {
        ComLibrary l;
        const HMODULE ole = LoadSystemLibrary(L"ole32.dll");
        const HMODULE automation = LoadSystemLibrary(L"oleaut32.dll");
        l.initialize = SystemFunction<decltype(l.initialize)>(ole, "CoInitializeEx");
        l.uninitialize = SystemFunction<decltype(l.uninitialize)>(ole, "CoUninitialize");
        l.createInstance = SystemFunction<decltype(l.createInstance)>(ole, "CoCreateInstance");
        l.allocString = SystemFunction<decltype(l.allocString)>(automation, "SysAllocString");
        l.freeString = SystemFunction<decltype(l.freeString)>(automation, "SysFreeString");
        return l;
    }();
    return library;
}
