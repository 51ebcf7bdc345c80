#pragma once
// The program's values, one instance each for the whole run, owned by the UI thread: the settings
// files' contents, the device link and what the mouse last told us. The program object owns it.
#include <string>

#include "device/command_set.h"
#include "device/device_link.h"
#include "device/hid_transport.h"
#include "model/macro_model.h"
#include "store/app_config.h"
#include "store/language_tables.h"
#include "model/profile_settings.h"
#include "store/read_write_ini.h"

struct ProgramModel {
    ProgramModel(HidTransport& transport, std::wstring programFolder)
        : store(std::move(programFolder), config, words, profile, macros), link(transport) {}

    AppConfig config;
    LanguageTables words;
    ProfileSettings profile;
    MacroLibrary macros;
    CReadWrite_ini store;      // loads and saves all of the above
    DeviceLink link;           // the channel and LinkState
    DeviceReadings readings;   // FirmwareVersion and BatteryLevel
    bool pageShown = false;    // PageShown: a settings page is open
};
