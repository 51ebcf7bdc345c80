/*
 * Forwards each load and save to the free store functions, with the folder it was given and the
 * config's current language and profile number, and writes what they return into the records it
 * holds by reference. A save also reports the file's path and its result to the save listener.
 */
#include "store/read_write_ini.h"

#include <utility>

#include "store/macro_files.h"
#include "store/store_paths.h"

CReadWrite_ini::CReadWrite_ini(std::wstring programFolder, AppConfig& config, LanguageTables& words,
                               ProfileSettings& profile, MacroLibrary& macros)
    : folder_(std::move(programFolder)), config_(config), words_(words), profile_(profile), macros_(macros) {}

int CReadWrite_ini::ReadConfig() {
    // The whole AppConfig is replaced here. LoadLanguage, LoadProfile and every macro call take
    // their language and profile number from it, so this must run before them.
    config_ = ReadAppConfig(folder_);
    return config_.currprofile;
}

void CReadWrite_ini::WriteConfig() { WriteAppConfig(folder_, config_); }

void CReadWrite_ini::LoadLanguage() { words_ = LoadLanguageTables(folder_, config_.language); }

void CReadWrite_ini::LoadProfile() { profile_ = LoadProfileSettings(folder_, config_.language, config_.currprofile); }

void CReadWrite_ini::SaveProfile() {
    const bool saved = SaveProfileSettings(folder_, config_.language, config_.currprofile, profile_);
    // The listener hears the path even when the save failed. A false result means the file still
    // holds its earlier contents.
    Told(ProfilePath(folder_, config_.language, config_.currprofile), saved);
}

// The leading :: calls the free function of this name, not this member again.
void CReadWrite_ini::RestoreKeyDefaults(bool withKeyResponse) {
    ::RestoreKeyDefaults(profile_, words_, withKeyResponse);
}

void CReadWrite_ini::LoadMacroLibrary() { ::LoadMacroLibrary(folder_, config_.language, macros_); }

void CReadWrite_ini::SaveMacroLibrary() {
    Told(MacroFilePath(folder_, config_.language), ::SaveMacroLibrary(folder_, config_.language, macros_));
}

void CReadWrite_ini::LoadMacroNames() { ::LoadMacroNames(folder_, config_.language, macros_); }

void CReadWrite_ini::SaveMacroNames() {
    Told(MacroNamesPath(folder_, config_.language), ::SaveMacroNames(folder_, config_.language, macros_));
}

void CReadWrite_ini::SaveMacroFiles() {
    // The combined save is reported under the macro file's path alone.
    Told(MacroFilePath(folder_, config_.language), ::SaveMacroFiles(folder_, config_.language, macros_));
}
