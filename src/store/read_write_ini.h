#pragma once
// The one object through which the program loads and saves its store files. It works on the
// process-wide records it is given, for the program's folder it is given (only the application
// asks Windows where the executable lives). A missing or unreadable file loads as empty values; a
// lost write leaves the file as it was and the records as they are, so the next save carries the
// change, and the save listener hears of it.
#include <functional>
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

    // Told after every save of the profile or the macro files: the file, and whether it now holds
    // what the program has.
    using SaveListener = std::function<void(const std::wstring& file, bool saved)>;
    void SetSaveListener(SaveListener listener) { saveListener_ = std::move(listener); }

private:
    std::wstring folder_;
    AppConfig& config_;
    LanguageTables& words_;
    ProfileSettings& profile_;
    MacroLibrary& macros_;
    SaveListener saveListener_;

    void Told(const std::wstring& file, bool saved) const {
        if (saveListener_) saveListener_(file, saved);
    }
};
