/*
 * Builds each store file's path by joining a fixed relative name onto the program folder. Profile
 * and macro files go under a folder chosen by the language number, and an unknown language gives
 * an empty path.
 */
#include "store/store_paths.h"

#include "store/app_config.h"
#include "store/store_file.h"

namespace {

// Language 0 maps to Profile_zh/ and language 1 to Profile_en/. Any other number gets nullptr,
// which callers turn into an empty path.
const wchar_t* ProfileFolder(int language) {
    switch (language) {
    case 0: return L"Profile_zh/";
    case 1: return L"Profile_en/";
    default: return nullptr;
    }
}

std::wstring InProfileFolder(const std::wstring& programFolder, int language, const std::wstring& name) {
    const wchar_t* folder = ProfileFolder(language);
    // `folder + name` joins a wchar_t pointer and a wstring. The null check keeps a null pointer
    // from reaching that join.
    return folder ? JoinPath(programFolder, folder + name) : std::wstring();
}

}  // namespace

std::wstring ConfigPath(const std::wstring& programFolder) { return JoinPath(programFolder, L"config.ini"); }

std::wstring LanguageFilePath(const std::wstring& programFolder, int language) {
    switch (language) {
    case 0: return JoinPath(programFolder, L"lang/Lang_zh.ini");
    case 1: return JoinPath(programFolder, L"lang/Lang_en.ini");
    default: return {};
    }
}

std::wstring ProfilePath(const std::wstring& programFolder, int language, int currprofile) {
    // Numbers outside 0 to kProfileCount - 1 give an empty path rather than a file name.
    if (currprofile < 0 || currprofile >= kProfileCount) return {};
    // File names count from one, so currprofile 2 gives "Profile3.ini".
    return InProfileFolder(programFolder, language, L"Profile" + std::to_wstring(static_cast<long long>(currprofile) + 1) + L".ini");
}

std::wstring MacroFilePath(const std::wstring& programFolder, int language) {
    return InProfileFolder(programFolder, language, L"macroInfo.json");
}

std::wstring MacroNamesPath(const std::wstring& programFolder, int language) {
    return InProfileFolder(programFolder, language, L"macroname.ini");
}

std::wstring MacroFilesRecordPath(const std::wstring& programFolder, int language) {
    return InProfileFolder(programFolder, language, L"macrofiles.commit");
}
