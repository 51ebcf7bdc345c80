#pragma once
// What the program was asked to do on its command line. Unknown arguments are ignored.
//   --tray                         start with the tray icon only; the window shows when the icon is used
//   --start-with-windows on|off    register or remove the start-up task, then end (the installer's
//                                  and the uninstaller's way to the one definition of the task)
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
    bool tray = false;
    std::optional<bool> startWithWindows;  // set: only change the start-up task
};

// `arguments` without the program's own name.
LaunchOptions ParseLaunchOptions(const std::vector<std::wstring>& arguments);
