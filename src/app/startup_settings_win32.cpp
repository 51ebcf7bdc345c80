#include "app/startup_settings_win32.h"

void LoadStartupSettings(const std::wstring&) {
    // Filled in when the settings store lands.
}
