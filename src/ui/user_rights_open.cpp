/*
 * Asks the desktop shell first and falls back to opening the address directly only when no shell
 * is there, writing one trace line for each of the four outcomes.
 */
#include "ui/user_rights_open.h"

namespace user_rights_open {

Route Open(const std::wstring& address, const Ways& ways) {
    switch (ways.desktopShell(address)) {
        case DesktopShellAnswer::Opened:
            ways.trace(L"web link opened by the desktop shell with the user's rights: " + address);
            return Route::DesktopShell;
        case DesktopShellAnswer::Refused:
            ways.trace(L"web link refused by the desktop shell, not opened: " + address);
            return Route::NotOpened;
        // Only this answer falls through to the direct way; a refusal has already returned
        // NotOpened.
        case DesktopShellAnswer::NotThere:
            break;
    }
    if (ways.directly(address)) {
        ways.trace(L"no desktop shell to ask: web link opened by this program, with its rights: " + address);
        return Route::Directly;
    }
    ways.trace(L"no desktop shell to ask, and the web link could not be opened: " + address);
    return Route::NotOpened;
}

}  // namespace user_rights_open
