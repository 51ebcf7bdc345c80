#pragma once
// What the restore-defaults confirmation does: the current profile goes back to its defaults on
// our side (buttons, key response, DPI table, lift-off and sensors; lighting, macros and the
// report-rate choice stay), is stored once, and the mouse is told to restore its own factory
// settings with one command. Nothing else is sent: the mouse restores itself.
#include <functional>

#include "device/device_link.h"
#include "model/profile_settings.h"
#include "pages/system/system_settings_page.h"
#include "store/language_tables.h"

struct RestoreDefaultsParts {
    ProfileSettings& profile;  // takes the button defaults with the key response
    const LanguageTables& words;
    std::function<void()> showKeyDefaults;  // the key page shows the buttons and key response again
    // The pointer page's DPI defaults and its report-rate buttons (the middle one marked), taken
    // in while its restoring flag keeps its controls from sending or storing.
    std::function<void()> restorePointerDefaults;
    SystemSettingsPage& systemPage;
    std::function<void()> saveProfile;  // writes the whole profile to its file
    DeviceLink& link;
};

// Confirm, in this order: buttons and key response, DPI and report-rate buttons, lift-off and
// sensors, one save of the profile, one factory-reset command.
void RestoreFactoryDefaults(const RestoreDefaultsParts& parts);
