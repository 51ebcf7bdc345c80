#include "store/app_config.h"

#include "store/ini_file.h"
#include "store/store_file.h"
#include "store/store_paths.h"

namespace {

const wchar_t kSection[] = L"Setting";
const wchar_t kBatteryNoticeKey[] = L"batterynotice";
const wchar_t kDpiOsdKey[] = L"dpiosd";

// The keys in the order they are read and written.
struct ConfigKey {
    const wchar_t* name;
    int AppConfig::*field;
};
const ConfigKey kKeys[] = {
    {L"language", &AppConfig::language}, {L"ui", &AppConfig::ui},
    {L"close", &AppConfig::close},       {L"autorun", &AppConfig::autorun},
    {L"currprofile", &AppConfig::currprofile},
};

}  // namespace

AppConfig ReadAppConfig(const std::wstring& programFolder) {
    const IniFile ini = IniFile::Load(ConfigPath(programFolder));
    AppConfig config;
    for (const ConfigKey& key : kKeys) config.*key.field = ini.GetInt(kSection, key.name);
    // Only the five profiles exist; any other number, written by hand or by another tool, is
    // the first profile, so no file outside the profile folders is ever read or written.
    if (config.currprofile < 0 || config.currprofile >= kProfileCount) config.currprofile = 0;
    config.batterynotice = ini.GetString(kSection, kBatteryNoticeKey) != L"0";
    config.dpiosd = ini.GetString(kSection, kDpiOsdKey) != L"0";
    return config;
}

bool WriteAppConfig(const std::wstring& programFolder, const AppConfig& config) {
    IniFile ini = IniFile::Load(ConfigPath(programFolder));
    for (const ConfigKey& key : kKeys) ini.SetInt(kSection, key.name, config.*key.field);
    return ini.Save();
}

bool WriteDpiOsd(const std::wstring& programFolder, bool on) {
    IniFile ini = IniFile::Load(ConfigPath(programFolder));
    ini.SetInt(kSection, kDpiOsdKey, on ? 1 : 0);
    return ini.Save();
}
