#pragma once
// The one object through which the program loads and saves its store files. It works on the
// process-wide records it is given, for the program's folder it is given (only the application
// asks Windows where the executable lives). Failures are not reported: a missing or unreadable
// file loads as empty values, a lost write leaves the file as it was.
#include <string>

#include "model/macro_model.h"
#include "store/app_config.h"
#include "store/language_tables.h"
#include "model/profile_settings.h"
#include "store/profile_store.h"

class CReadWrite_ini {
public:
    CReadWrite_ini(std::wstring programFolder, AppConfig& config, LanguageTables& words,
                   ProfileSettings& profile, MacroLibrary& macros);
    virtual ~CReadWrite_ini() = default;

    CReadWrite_ini(const CReadWrite_ini&) = delete;
    CReadWrite_ini& operator=(const CReadWrite_ini&) = delete;

    // AppConfig from "config.ini"; returns currprofile.
    int ReadConfig();
    void WriteConfig();
    // LanguageTables for the current language.
    void LoadLanguage();
    // ProfileSettings from / to the profile file of the current language and currprofile.
    void LoadProfile();
    void SaveProfile();
    // Factory button functions (and key response 8 when asked). Neither sends, saves nor shows.
    void RestoreKeyDefaults(bool withKeyResponse);
    // The macro library of the current language. LoadMacroLibrary appends: the caller empties the
    // library first; LoadMacroNames follows it.
    void LoadMacroLibrary();
    void SaveMacroLibrary();
    void LoadMacroNames();
    void SaveMacroNames();
    // Both macro files as one: what the macro page's save, add and delete write.
    void SaveMacroFiles();

    const std::wstring& ProgramFolder() const { return folder_; }

private:
    std::wstring folder_;
    AppConfig& config_;
    LanguageTables& words_;
    ProfileSettings& profile_;
    MacroLibrary& macros_;
};
