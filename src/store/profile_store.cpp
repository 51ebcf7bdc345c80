/*
 * Maps ProfileSettings to and from the keys of one profile INI file. Loading reads every key
 * through the IniFile getters and stores it straight into the matching field. Saving goes through
 * PutProfile, which both SaveProfileSettings (starting from the file's current content) and
 * WriteNewProfileFile (starting from an IniFile built for the path without loading it) use. The
 * Light and lift keys come from member-pointer tables that load and save share, so both sides use
 * the same key names. RestoreKeyDefaults only changes the profile in memory.
 */
#include "store/profile_store.h"

#include "model/text_codec.h"
#include "store/ini_file.h"
#include "store/store_paths.h"

namespace {

const wchar_t kKeyFunc[] = L"KeyFunc";
const wchar_t kReportRate[] = L"reportRate";
const wchar_t kDpi[] = L"DPI";
const wchar_t kLight[] = L"Light";
const wchar_t kLift[] = L"lift";

// Builds key names such as Numbered(L"key", 3, L"FuncType") giving "key3FuncType"; n is written in
// plain decimal.
std::wstring Numbered(const wchar_t* prefix, int n, const wchar_t* suffix = L"") {
    return prefix + std::to_wstring(n) + suffix;
}

// The Light keys in the order a save writes them; a load reads the same keys.
struct IntKey {
    const wchar_t* section;
    const wchar_t* key;
    // A pointer to an int member of ProfileSettings, so one loop can read or write any listed
    // field as p.*field.
    int ProfileSettings::*field;
};
// The order of this array sets the order in which a save writes the Light keys.
const IntKey kLightKeys[] = {
    {kLight, L"LightMode", &ProfileSettings::LightMode}, {kLight, L"ColorIndex", &ProfileSettings::ColorIndex},
    {kLight, L"LightLevel", &ProfileSettings::LightLevel}, {kLight, L"SpeedLevel", &ProfileSettings::SpeedLevel},
    {kLight, L"RGBR", &ProfileSettings::RGBR},             {kLight, L"RGBG", &ProfileSettings::RGBG},
    {kLight, L"RGBB", &ProfileSettings::RGBB},
};
const IntKey kLiftKeys[] = {
    {kLift, L"liftvalue", &ProfileSettings::liftvalue},
    {kLift, L"sensor1", &ProfileSettings::sensor1},
    {kLift, L"sensor2", &ProfileSettings::sensor2},
    {kLift, L"sensor3", &ProfileSettings::sensor3},
};

}  // namespace

ProfileSettings LoadProfileSettings(const std::wstring& programFolder, int language, int currprofile) {
    const std::wstring path = ProfilePath(programFolder, language, currprofile);
    if (path.empty()) return ProfileSettings{};
    return LoadProfileSettingsAt(path);
}

ProfileSettings LoadProfileSettingsAt(const std::wstring& path) {
    ProfileSettings p;
    const IniFile ini = IniFile::Load(path);
    // Level n of the file (DPI1Value, DPI2Value, ...) goes to array slot n - 1.
    for (int n = 1; n <= kDpiLevelCount; ++n) p.DPIValue[n - 1] = ini.GetInt(kDpi, Numbered(L"DPI", n, L"Value"));
    p.DPINum = ini.GetInt(kDpi, L"DPINum");
    for (int n = 1; n <= kButtonCount; ++n) {
        const int k = n - 1;
        p.KeyText[k] = ini.GetString(kKeyFunc, Numbered(L"key", n));
        p.FuncType[k] = ini.GetInt(kKeyFunc, Numbered(L"key", n, L"FuncType"));
        p.FuncIndex[k] = ini.GetInt(kKeyFunc, Numbered(L"key", n, L"FuncIndex"));
        p.MacroNo[k] = ini.GetString(kKeyFunc, Numbered(L"key", n, L"MacroNo"));
        p.MacrocycleMode[k] = ini.GetInt(kKeyFunc, Numbered(L"key", n, L"MacrocycleMode"));
        p.Firetime[k] = ini.GetInt(kKeyFunc, Numbered(L"key", n, L"Firetime"));
        p.Firecycle[k] = ini.GetInt(kKeyFunc, Numbered(L"key", n, L"Firecycle"));
    }
    p.keyreply = ini.GetInt(kKeyFunc, L"keyreply");
    // Each table row names its section, key and field, so this loop reads exactly the keys
    // PutProfile writes.
    for (const IntKey& key : kLightKeys) p.*key.field = ini.GetInt(key.section, key.key);
    (void)ini.GetString(L"App", L"RUN");  // written by older tools; read and ignored
    for (int n = 1; n <= kReportRateCount; ++n) p.reportRate[n - 1] = ini.GetInt(kReportRate, Numbered(L"reportRate", n));
    for (const IntKey& key : kLiftKeys) p.*key.field = ini.GetInt(key.section, key.key);
    p.reportRateChoice = ini.GetInt(kReportRate, L"reportRateChoice");
    return p;
}

namespace {

// Every field into `ini`, in the order a save writes them. A text is written as far as a load
// reads it back (a macro's name may be longer), so that the file holds what the program has.
void PutProfile(IniFile& ini, const ProfileSettings& p) {
    for (int n = 1; n <= kButtonCount; ++n) {
        const int k = n - 1;
        // Only KeyText is cut to IniFile::kValueLength characters; MacroNo is written whole.
        ini.SetString(kKeyFunc, Numbered(L"key", n), CutToCharacters(p.KeyText[k], IniFile::kValueLength));
        ini.SetInt(kKeyFunc, Numbered(L"key", n, L"FuncType"), p.FuncType[k]);
        ini.SetInt(kKeyFunc, Numbered(L"key", n, L"FuncIndex"), p.FuncIndex[k]);
        ini.SetString(kKeyFunc, Numbered(L"key", n, L"MacroNo"), p.MacroNo[k]);
        ini.SetInt(kKeyFunc, Numbered(L"key", n, L"Firetime"), p.Firetime[k]);
        ini.SetInt(kKeyFunc, Numbered(L"key", n, L"Firecycle"), p.Firecycle[k]);
        ini.SetInt(kKeyFunc, Numbered(L"key", n, L"MacrocycleMode"), p.MacrocycleMode[k]);
    }
    ini.SetInt(kKeyFunc, L"keyreply", p.keyreply);
    for (int n = 1; n <= kReportRateCount; ++n) ini.SetInt(kReportRate, Numbered(L"reportRate", n), p.reportRate[n - 1]);
    for (int n = 1; n <= kDpiLevelCount; ++n) ini.SetInt(kDpi, Numbered(L"DPI", n, L"Value"), p.DPIValue[n - 1]);
    ini.SetInt(kDpi, L"DPINum", p.DPINum);
    // The same two tables as the load, so every Light and lift key written here is one the load
    // reads back.
    for (const IntKey& key : kLightKeys) ini.SetInt(key.section, key.key, p.*key.field);
    for (const IntKey& key : kLiftKeys) ini.SetInt(key.section, key.key, p.*key.field);
    ini.SetInt(kReportRate, L"reportRateChoice", p.reportRateChoice);
}

}  // namespace

bool SaveProfileSettings(const std::wstring& programFolder, int language, int currprofile,
                         const ProfileSettings& p) {
    const std::wstring path = ProfilePath(programFolder, language, currprofile);
    // An empty path means the language has no profile file, so nothing is written and the save
    // reports failure.
    if (path.empty()) return false;
    // Starts from what the file holds now and then overwrites the profile's keys in it.
    IniFile ini = IniFile::Load(path);
    PutProfile(ini, p);
    return ini.Save();
}

bool WriteNewProfileFile(const std::wstring& path, const ProfileSettings& p) {
    // Built for the path without loading it, so nothing the file held before is carried into the
    // write.
    IniFile ini(path);
    PutProfile(ini, p);
    return ini.Save();
}

void RestoreKeyDefaults(ProfileSettings& profile, const LanguageTables& words, bool withKeyResponse) {
    for (int k = 0; k < kButtonCount; ++k) {
        // Button k takes word k + 1 because the word tables are numbered from 1; for example,
        // button 0 is labelled with MouseDefault word 1.
        profile.KeyText[k] = words.Word(LanguageSection::MouseDefault, k + 1);
        profile.FuncType[k] = 0;  // mouse function
        // Button k gets mouse function k, for example button 2 gets mouse function 2.
        profile.FuncIndex[k] = k;
    }
    // Without withKeyResponse, keyreply keeps whatever value it had.
    if (withKeyResponse) profile.keyreply = kDefaultKeyResponse;
}
