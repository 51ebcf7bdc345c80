#pragma once
// Loading and saving one profile file, and the factory button functions.
#include <string>

#include "store/language_tables.h"
#include "model/profile_settings.h"

// Every field from the profile file of `language` and `currprofile`; a missing file or key gives 0
// or an empty text, a language other than 0 or 1 gives an all-zero profile. Nothing is range-checked.
ProfileSettings LoadProfileSettings(const std::wstring& programFolder, int language, int currprofile);

// The same from the profile file at `path`.
ProfileSettings LoadProfileSettingsAt(const std::wstring& path);

// Writes every field to that file in one atomic write (the file is created when its folder exists;
// no folder is created). A language other than 0 or 1 writes nothing. True when the file holds them.
bool SaveProfileSettings(const std::wstring& programFolder, int language, int currprofile,
                         const ProfileSettings& profile);

// A file at `path` that holds exactly the profile's keys, in the order a save writes them (what
// was at `path` is replaced whole, atomically). True when the file holds them.
bool WriteNewProfileFile(const std::wstring& path, const ProfileSettings& profile);

// Every button back to its factory mouse function (button k: mouse function k, labelled with word
// k + 1 of "MouseDefault"), and with `withKeyResponse` the key response back to 8. A change of the
// profile only: it neither sends, saves nor shows; whoever restores tells the key page.
void RestoreKeyDefaults(ProfileSettings& profile, const LanguageTables& words, bool withKeyResponse);

constexpr int kDefaultKeyResponse = 8;
