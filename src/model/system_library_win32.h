#pragma once
// Loading a library that is not one of the system's known libraries. The program runs elevated,
// so such a library is never named in its import table (Windows would look for it in the
// program's folder first, before the program could say otherwise): it is loaded here, from the
// system folder only, and its functions are looked up by name.
#include <windows.h>

// `name` ("hid.dll") from the system folder; null when it is not there. The module stays loaded
// for the rest of the process (callers keep the functions they looked up).
HMODULE LoadSystemLibrary(const wchar_t* name);

// GetProcAddress as the function type the caller declared (a __stdcall pointer type); null when
// the library has no such function.
template <typename Function>
Function SystemFunction(HMODULE library, const char* name) {
    return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}
