/*
 * Scans the arguments left to right. The tray argument sets tray. "--start-with-windows" takes the
 * next argument only if it is "on" or "off"; otherwise that argument is scanned on its own. For
 * example, {"--start-with-windows", "off", "--tray"} gives false and true.
 */
#include "app/launch_options.h"

#include "app/startup_task.h"

LaunchOptions ParseLaunchOptions(const std::vector<std::wstring>& arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        if (argument == startup_task::kTrayArgument) {
            options.tray = true;
        } else if (argument == L"--start-with-windows" && i + 1 < arguments.size()) {
            const std::wstring& value = arguments[i + 1];
            if (value == L"on" || value == L"off") {
                options.startWithWindows = value == L"on";
                ++i;
            }
        }
    }
    return options;
}
