#pragma once
// Opening a web address from this program, which runs elevated: a browser started by it would run
// with administrator rights too. The desktop's own shell (the process that shows the desktop,
// running with the user's normal rights) is asked to open it instead; only where there is no such
// shell (a system without one, some emulators) does the program open it itself, and says so.
// Portable: the two ways and the debugger channel are handed in.
#include <functional>
#include <string>

namespace user_rights_open {

// What the desktop's shell made of the request.
enum class DesktopShellAnswer {
    Opened,    // it took the address
    NotThere,  // no desktop shell (or none that can be asked): nobody to ask
    Refused,   // it is there but the request failed
};

// How the address was opened in the end.
enum class Route { DesktopShell, Directly, NotOpened };

struct Ways {
    std::function<DesktopShellAnswer(const std::wstring& address)> desktopShell;
    std::function<bool(const std::wstring& address)> directly;  // this process opens it (elevated)
    std::function<void(const std::wstring& line)> trace;        // one line on the debugger channel
};

// Asks the desktop's shell first; opens the address directly only when that shell is not there.
// A shell that is there but refused is not bypassed (that would start the browser elevated).
Route Open(const std::wstring& address, const Ways& ways);

}  // namespace user_rights_open
