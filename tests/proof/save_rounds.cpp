#include "proof/save_rounds.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "model/text_codec.h"
#include "store/app_config.h"
#include "store/macro_files.h"
#include "store/profile_store.h"

namespace fs = std::filesystem;

namespace save_proof {
namespace {

constexpr int kLanguage = 0;
constexpr int kProfile = 0;
// The files of a round, in the order a round writes them.
const char* const kFiles[] = {"Profile_zh/Profile1.ini", "config.ini", "Profile_zh/macroInfo.json",
                              "Profile_zh/macroname.ini"};
constexpr int kFileCount = 4;
const char kTemporarySuffix[] = ".saving";
// What a killed save of the macro pair leaves for the next start to finish or undo.
const char* const kPairLeftovers[] = {"Profile_zh/macroInfo.json.saving-pair", "Profile_zh/macroname.ini.saving-pair",
                                      "Profile_zh/macroInfo.json.previous", "Profile_zh/macroname.ini.previous",
                                      "Profile_zh/macrofiles.commit", "Profile_zh/macrofiles.commit.saving"};
const char kPairRecord[] = "Profile_zh/macrofiles.commit";

ProfileSettings ProfileOf(long round) {
    ProfileSettings p;
    p.DPIValue[0] = static_cast<int>(round);  // the round, read back by the loader
    p.DPINum = 1 + static_cast<int>(round % 5);
    p.RGBR = static_cast<int>(round % 256);
    p.KeyText[round % kButtonCount] = L"round " + std::to_wstring(round);
    return p;
}

AppConfig ConfigOf(long round) {
    AppConfig c;
    c.ui = static_cast<int>(round);  // carried from load to save: free to hold the round
    c.close = static_cast<int>(round % 2);
    return c;
}

MacroLibrary MacrosOf(long round) {
    MacroLibrary library;
    for (long i = 0; i <= round % 4; ++i) {
        MacroEntry entry;
        entry.name = L"m" + std::to_wstring(round) + L"-" + std::to_wstring(i);
        entry.strno = L"S" + std::to_wstring(round);
        entry.delaytime = static_cast<int>(round);
        for (long e = 0; e <= (round + i) % 3; ++e) entry.events.push_back({L"A", L"4", L"1", 0, 0});
        entry.macrokeynum = static_cast<int>(entry.events.size());
        library.entries.push_back(entry);
    }
    library.number = static_cast<int>(library.entries.size());
    library.macrosn = static_cast<int>(round);
    return library;
}

// The round each file says it holds, as the program would load it.
std::vector<long> RoundsInFolder(const fs::path& folder) {
    const std::wstring wide = WideOf(folder);
    MacroLibrary library;
    LoadMacroLibrary(wide, kLanguage, library);
    const long macroRound = library.entries.empty() ? -1 : library.entries[0].delaytime;
    LoadMacroNames(wide, kLanguage, library);
    return {LoadProfileSettings(wide, kLanguage, kProfile).DPIValue[0], ReadAppConfig(wide).ui, macroRound,
            library.macrosn};
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The four files of a round as the store writes them, made once in `scratch` (the last few rounds
// are kept: one kill after another asks for the same ones).
const std::vector<std::string>& FilesOfRound(long round, const fs::path& scratch) {
    static std::map<long, std::vector<std::string>> made;
    auto it = made.find(round);
    if (it != made.end()) return it->second;
    if (made.size() > 8) made.erase(made.begin());
    PrepareFolder(scratch);
    if (round != 0) SaveRound(scratch, round);
    std::vector<std::string> files;
    for (const char* file : kFiles) files.push_back(Bytes(scratch / file));
    return made[round] = files;
}

}  // namespace

std::wstring WideOf(const fs::path& path) {
#ifdef _WIN32
    return path.wstring();
#else
    return Utf8ToWide(path.string());
#endif
}

void PrepareFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder / "Profile_zh");
    SaveRound(folder, 0);
}

void SaveRound(const fs::path& folder, long round) {
    const std::wstring wide = WideOf(folder);
    SaveProfileSettings(wide, kLanguage, kProfile, ProfileOf(round));
    WriteAppConfig(wide, ConfigOf(round));
    SaveMacroFiles(wide, kLanguage, MacrosOf(round));
}

FolderCheck CheckFolder(const fs::path& folder, const fs::path& scratch) {
    FolderCheck check;
    auto fail = [&check](const std::string& problem) {
        check.ok = false;
        check.problem = problem;
        return check;
    };

    std::set<std::string> allowed, pairFiles(std::begin(kPairLeftovers), std::end(kPairLeftovers));
    for (const char* file : kFiles) {
        allowed.insert(fs::path(file).lexically_normal().generic_string());
        allowed.insert(fs::path(std::string(file) + kTemporarySuffix).lexically_normal().generic_string());
    }
    bool pairLeft = false;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (pairFiles.count(name)) {
            pairLeft = true;
            continue;
        }
        if (!allowed.count(name)) return fail("unexpected file " + name);
        if (name.size() > 7 && name.compare(name.size() - 7, 7, kTemporarySuffix) == 0) ++check.leftovers;
    }
    if (pairLeft) (fs::exists(folder / kPairRecord) ? check.pairFinished : check.pairUndone) = true;

    // The loaders finish or undo an interrupted pair first, as the program does at its start.
    const std::vector<long> rounds = RoundsInFolder(folder);
    for (const char* file : kPairLeftovers)
        if (fs::exists(folder / file)) return fail(std::string("the next start left ") + file);
    if (rounds[2] != rounds[3])
        return fail("the macro file holds round " + std::to_string(rounds[2]) + ", the name file round " +
                    std::to_string(rounds[3]));
    check.newest = *std::max_element(rounds.begin(), rounds.end());
    const long oldest = *std::min_element(rounds.begin(), rounds.end());
    if (check.newest - oldest > 1)
        return fail("files of rounds " + std::to_string(oldest) + " and " + std::to_string(check.newest));
    // A round writes its files in order: a later file is never newer than an earlier one.
    for (int i = 1; i < kFileCount; ++i)
        if (rounds[i] > rounds[i - 1]) return fail(std::string(kFiles[i]) + " is newer than " + kFiles[i - 1]);
    check.twoRounds = oldest != check.newest;

    for (int i = 0; i < kFileCount; ++i) {
        if (Bytes(folder / kFiles[i]) != FilesOfRound(rounds[i], scratch)[i])
            return fail(std::string(kFiles[i]) + " is not the file of round " + std::to_string(rounds[i]));
    }
    return check;
}

}  // namespace save_proof
