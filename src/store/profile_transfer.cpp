/*
 * Checks profile files from outside the program and moves profiles between the store and such
 * files. A static table of KeyRule lists every key a profile may hold, with its section, its
 * number range or text rule, and a setter into ProfileSettings. ReadProfileFile walks the parsed
 * INI entries in file order and stops at the first fault with a message naming the file, line and
 * key. Each accepted value is applied to a copy of a base profile, and the rules between a
 * button's keys are checked afterwards. ExportProfile writes a stored profile to a new file;
 * ImportProfile checks a file against the stored profile, keeps the key-page values for the locked
 * profile, and saves.
 */
#include "store/profile_transfer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "model/key_function_type.h"
#include "model/macro_model.h"
#include "model/text_codec.h"
#include "store/ini_file.h"
#include "store/profile_store.h"
#include "store/store_file.h"
#include "store/store_paths.h"

namespace {

// What one key of a profile may hold.
struct KeyRule {
    std::wstring section;
    std::wstring key;
    bool text = false;            // a text; otherwise a whole decimal number
    // The bounds are inclusive and the step counts from min: a value passes only when value - min
    // is a multiple of step.
    int min = 0, max = 0, step = 1;
    std::vector<int> excluded;    // numbers within min..max that are still refused
    // Receives both the parsed number and the raw text; a number rule's setter uses the number and
    // a text rule's setter uses the text.
    std::function<void(ProfileSettings&, int, const std::wstring&)> set;
    std::wstring rule;            // the rule as the error states it
};

std::wstring Numbered(const wchar_t* prefix, int n, const wchar_t* suffix = L"") {
    return prefix + std::to_wstring(n) + suffix;
}

// RangeRule(0, 8000, 1) gives "a whole number from 0 to 8000"; a step above 1 adds " in steps of "
// and the step.
std::wstring RangeRule(int min, int max, int step) {
    std::wstring rule = L"a whole number from " + std::to_wstring(min) + L" to " + std::to_wstring(max);
    if (step > 1) rule += L" in steps of " + std::to_wstring(step);
    return rule;
}

// Adapts a two-argument setter to KeyRule::set, ignoring the text. The error text comes from the
// range unless the caller overwrites it afterwards, as FuncType does.
KeyRule IntRule(std::wstring section, std::wstring key, int min, int max, std::function<void(ProfileSettings&, int)> set,
                int step = 1) {
    KeyRule r;
    r.section = std::move(section);
    r.key = std::move(key);
    r.min = min;
    r.max = max;
    r.step = step;
    // The setter is captured by value, so the stored lambda keeps its own copy once IntRule
    // returns.
    r.set = [set](ProfileSettings& p, int v, const std::wstring&) { set(p, v); };
    r.rule = RangeRule(min, max, step);
    return r;
}

// A text rule keeps min, max and step at their defaults. Its length limit is checked in
// ReadProfileFile, and `rule` here is only the error message.
KeyRule TextRule(std::wstring section, std::wstring key, std::function<void(ProfileSettings&, const std::wstring&)> set,
                 std::wstring rule) {
    KeyRule r;
    r.section = std::move(section);
    r.key = std::move(key);
    r.text = true;
    r.set = [set](ProfileSettings& p, int, const std::wstring& v) { set(p, v); };
    r.rule = std::move(rule);
    return r;
}

// The entries of each function type's table; a type not listed is no function of the mouse.
const std::map<int, std::pair<int, int>> kFunctionIndexes = {
    {static_cast<int>(KeyFunctionType::MouseFunction), {0, key_function::kMouseFunctionCount - 1}},
    {static_cast<int>(KeyFunctionType::MediaKey), {0, key_function::kMediaKeyCount - 1}},
    {static_cast<int>(KeyFunctionType::MacroKey), {-1, -1}},
    {static_cast<int>(KeyFunctionType::SystemKey), {0, key_function::kSystemKeyCount - 1}},
    {static_cast<int>(KeyFunctionType::Sensitivity), {0, key_function::kSensitivityCount - 1}},
    {static_cast<int>(KeyFunctionType::ComboKey), {0, 0}},
    {static_cast<int>(KeyFunctionType::FireKey), {0, key_function::kFireKeyCount - 1}},
    {static_cast<int>(KeyFunctionType::Disable), {key_function::kDisableIndex, key_function::kDisableIndex}},
};

// Every key a profile has, with its rule. The ranges are those the pages keep their values in.
const std::vector<KeyRule>& ProfileKeyRules() {
    // Built once, on the first call. FindRule hands out pointers into this vector and
    // ReadProfileFile uses them as map keys, which works because the vector is never changed after
    // it is built.
    static const std::vector<KeyRule> rules = [] {
        std::vector<KeyRule> r;
        const std::wstring keyFunc = L"KeyFunc", rate = L"reportRate", dpi = L"DPI", light = L"Light", lift = L"lift";
        for (int n = 1; n <= kButtonCount; ++n) {
            const int k = n - 1;
            r.push_back(TextRule(keyFunc, Numbered(L"key", n), [k](ProfileSettings& p, const std::wstring& v) { p.KeyText[k] = v; },
                                 L"a text of at most 49 characters"));
            KeyRule type = IntRule(keyFunc, Numbered(L"key", n, L"FuncType"), 0, 8,
                                   [k](ProfileSettings& p, int v) { p.FuncType[k] = v; });
            // 5 lies inside 0..8 but is refused anyway, so a FuncType of 5 fails with the message
            // set on the next line.
            type.excluded = {5};
            type.rule = L"a function type: 0, 1, 2, 3, 4, 6, 7 or 8";
            r.push_back(type);
            // This bounds the index on its own. Whether it fits the button's function type is
            // checked only after every line has been read, because type and index may come in
            // either order.
            r.push_back(IntRule(keyFunc, Numbered(L"key", n, L"FuncIndex"), -1, 10,
                                [k](ProfileSettings& p, int v) { p.FuncIndex[k] = v; }));
            r.push_back(TextRule(keyFunc, Numbered(L"key", n, L"MacroNo"),
                                 [k](ProfileSettings& p, const std::wstring& v) { p.MacroNo[k] = v; },
                                 L"empty, or a macro identity of 20 characters of 0-9, A-Z, a-z"));
            // 0 is what a profile without the key holds; the fire-key panel itself never stores it.
            r.push_back(IntRule(keyFunc, Numbered(L"key", n, L"Firetime"), 0, 1000,
                                [k](ProfileSettings& p, int v) { p.Firetime[k] = v; }));
            r.push_back(IntRule(keyFunc, Numbered(L"key", n, L"Firecycle"), 0, 9999,
                                [k](ProfileSettings& p, int v) { p.Firecycle[k] = v; }));
            r.push_back(IntRule(keyFunc, Numbered(L"key", n, L"MacrocycleMode"), 0, 2,
                                [k](ProfileSettings& p, int v) { p.MacrocycleMode[k] = v; }));
        }
        // keyreply accepts 0 to 20; the factory value of 8 lies inside that range.
        r.push_back(IntRule(keyFunc, L"keyreply", 0, 20, [](ProfileSettings& p, int v) { p.keyreply = v; }));
        for (int n = 1; n <= kReportRateCount; ++n)
            r.push_back(IntRule(rate, Numbered(L"reportRate", n), 0, 8000,
                                [n](ProfileSettings& p, int v) { p.reportRate[n - 1] = v; }));
        r.push_back(IntRule(rate, L"reportRateChoice", 0, 2, [](ProfileSettings& p, int v) { p.reportRateChoice = v; }));
        for (int n = 1; n <= kDpiLevelCount; ++n)
            // What a value box may hold, not only what the slider gives (steps of 100).
            r.push_back(IntRule(dpi, Numbered(L"DPI", n, L"Value"), 0, kMaxDpiValue,
                                [n](ProfileSettings& p, int v) { p.DPIValue[n - 1] = v; }));
        // DPINum counts levels from 1 up to kDpiLevelCount.
        r.push_back(IntRule(dpi, L"DPINum", 1, kDpiLevelCount, [](ProfileSettings& p, int v) { p.DPINum = v; }));
        r.push_back(IntRule(light, L"LightMode", 0, 6, [](ProfileSettings& p, int v) { p.LightMode = v; }));
        // ColorIndex accepts -1 as well as 0 to 6.
        r.push_back(IntRule(light, L"ColorIndex", -1, 6, [](ProfileSettings& p, int v) { p.ColorIndex = v; }));
        r.push_back(IntRule(light, L"LightLevel", 0, 255, [](ProfileSettings& p, int v) { p.LightLevel = v; }));
        r.push_back(IntRule(light, L"SpeedLevel", 0, 255, [](ProfileSettings& p, int v) { p.SpeedLevel = v; }));
        r.push_back(IntRule(light, L"RGBR", 0, 255, [](ProfileSettings& p, int v) { p.RGBR = v; }));
        r.push_back(IntRule(light, L"RGBG", 0, 255, [](ProfileSettings& p, int v) { p.RGBG = v; }));
        r.push_back(IntRule(light, L"RGBB", 0, 255, [](ProfileSettings& p, int v) { p.RGBB = v; }));
        // Each lift key holds 0 or 1.
        r.push_back(IntRule(lift, L"liftvalue", 0, 1, [](ProfileSettings& p, int v) { p.liftvalue = v; }));
        r.push_back(IntRule(lift, L"sensor1", 0, 1, [](ProfileSettings& p, int v) { p.sensor1 = v; }));
        r.push_back(IntRule(lift, L"sensor2", 0, 1, [](ProfileSettings& p, int v) { p.sensor2 = v; }));
        r.push_back(IntRule(lift, L"sensor3", 0, 1, [](ProfileSettings& p, int v) { p.sensor3 = v; }));
        return r;
    }();
    return rules;
}

std::optional<int> WholeNumber(const std::wstring& text) {
    // At most 9 characters, so even "-99999999" is within int range and std::stoi cannot overflow.
    // A leading "+", a space or a decimal point is refused, while "007" is read as 7.
    if (text.empty() || text.size() > 9) return std::nullopt;
    size_t i = text[0] == L'-' ? 1 : 0;
    // A lone "-" has no digits and is refused.
    if (i == text.size()) return std::nullopt;
    for (size_t j = i; j < text.size(); ++j)
        if (text[j] < L'0' || text[j] > L'9') return std::nullopt;
    return std::stoi(text);
}

bool Obeys(const KeyRule& rule, int value) {
    // With a step of 100 from a min of 0, the value 250 fails because 250 % 100 = 50; with a step
    // of 1, every value in range passes this test.
    if (value < rule.min || value > rule.max || (value - rule.min) % rule.step != 0) return false;
    // A value in range must also be absent from the excluded list, which for FuncType holds 5.
    return std::find(rule.excluded.begin(), rule.excluded.end(), value) == rule.excluded.end();
}

bool SameName(const std::wstring& a, const std::wstring& b) { return SameNameIgnoringCase(a, b); }

// Searches the whole table in order and matches section and key ignoring case, so "[dpi] dpinum"
// finds the DPINum rule.
const KeyRule* FindRule(const std::wstring& section, const std::wstring& key) {
    for (const KeyRule& rule : ProfileKeyRules())
        if (SameName(rule.section, section) && SameName(rule.key, key)) return &rule;
    return nullptr;
}

// True when any rule belongs to the section. This lets a wholly unknown section be reported apart
// from an unknown key in a known section.
bool IsProfileSection(const std::wstring& section) {
    for (const KeyRule& rule : ProfileKeyRules())
        if (SameName(rule.section, section)) return true;
    return false;
}

std::wstring Fault(const std::wstring& file, int line, const std::wstring& key, const std::wstring& rule) {
    std::wstring text = file;
    if (line > 0) text += L", line " + std::to_wstring(line);
    if (!key.empty()) text += L", " + key;
    return text + L": " + rule;
}

// What the key page edits: every button's function and the key response.
void KeepKeyPageValues(ProfileSettings& imported, const ProfileSettings& current) {
    // Copies into `imported` each button's fields and keyreply from `current`, so importing into
    // the locked profile leaves every key-page value as it was.
    for (int k = 0; k < kButtonCount; ++k) {
        imported.KeyText[k] = current.KeyText[k];
        imported.FuncType[k] = current.FuncType[k];
        imported.FuncIndex[k] = current.FuncIndex[k];
        imported.MacroNo[k] = current.MacroNo[k];
        imported.Firetime[k] = current.Firetime[k];
        imported.Firecycle[k] = current.Firecycle[k];
        imported.MacrocycleMode[k] = current.MacrocycleMode[k];
    }
    imported.keyreply = current.keyreply;
}

}  // namespace

// Returns the profile as it would be after the import, or no profile and one error message. Every
// key the file does not give keeps its value from `base`.
ProfileFileCheck ReadProfileFile(const std::string& bytes, const std::wstring& fileName, const ProfileSettings& base) {
    ProfileFileCheck check;
    // Read as the profile loader reads, so that a file means here what it means to the program.
    const IniFile ini = IniFile::FromBytes(bytes);
    if (ini.WasUnreadable())
        return {std::nullopt, Fault(fileName, 0, {}, L"not a text file (a NUL byte or broken UTF-16), so no profile")};
    // Starting from base means a file naming only a few keys changes only those keys.
    ProfileSettings profile = base;
    std::map<const KeyRule*, int> seenAt;  // the line of each key given
    for (const IniFile::Entry& entry : ini.Entries()) {
        const int lineNumber = static_cast<int>(entry.lineNumber);
        // Any entry that is not a key line ends the check. A line starting with "[" that did not
        // parse as a header gets its own message.
        if (!entry.isKey) {
            const std::wstring fault = entry.text[0] == L'[' ? L"a section header must end in \"]\"" : L"not a key=value line";
            return {std::nullopt, Fault(fileName, lineNumber, {}, fault)};
        }
        const std::wstring& key = entry.key;
        // A sectionLine of 0 means the key came before any section header.
        if (entry.sectionLine == 0) return {std::nullopt, Fault(fileName, lineNumber, key, L"a key outside any section")};
        // Older tools wrote [App] RUN into profiles; it is read and ignored.
        if (SameName(entry.section, L"App")) {
            if (SameName(key, L"RUN")) continue;
            return {std::nullopt, Fault(fileName, lineNumber, key, L"not a key of a profile")};
        }
        // This fault points at the section's header line and names the section instead of the key.
        if (!IsProfileSection(entry.section))
            return {std::nullopt, Fault(fileName, static_cast<int>(entry.sectionLine), entry.section, L"not a section of a profile")};
        const KeyRule* rule = FindRule(entry.section, key);
        if (!rule)
            return {std::nullopt, Fault(fileName, lineNumber, key, L"not a key of a profile's [" + entry.section + L"] section")};
        // Duplicates are found by rule identity, so "DPINum" and "dpinum" in the same section
        // count as one key given twice.
        if (seenAt.count(rule))
            return {std::nullopt, Fault(fileName, lineNumber, key, L"given twice (first on line " + std::to_wstring(seenAt[rule]) + L")")};
        seenAt[rule] = lineNumber;
        if (rule->text) {
            // A text longer than IniFile::kValueLength characters is refused instead of cut. The
            // 20-character MacroNo form is checked later, not here.
            if (CharacterCount(entry.value) > IniFile::kValueLength) return {std::nullopt, Fault(fileName, lineNumber, key, rule->rule)};
            rule->set(profile, 0, entry.value);
        } else {
            const std::optional<int> number = WholeNumber(entry.value);
            // The message is the rule's own text, such as "a function type: 0, 1, 2, 3, 4, 6, 7 or
            // 8" for FuncType.
            if (!number || !Obeys(*rule, *number)) return {std::nullopt, Fault(fileName, lineNumber, key, rule->rule)};
            rule->set(profile, *number, entry.value);
        }
    }
    // A file of only section headers or [App] RUN lines gives no key and is refused as holding no
    // profile.
    if (seenAt.empty()) return {std::nullopt, Fault(fileName, 0, {}, L"holds no key of a profile")};

    // Rules between keys, checked on the profile as it would be: a button's index within its
    // type's table, and a macro button's identity. Only what the file touched can be at fault.
    auto lineOf = [&](const std::wstring& key) -> int {
        // Compares key names exactly, with case, against names built the same way as the rules'
        // own keys. It returns 0 when the file did not give the key.
        for (const auto& [rule, line] : seenAt)
            if (rule->key == key) return line;
        return 0;
    };
    for (int n = 1; n <= kButtonCount; ++n) {
        const int k = n - 1;
        const std::wstring typeKey = Numbered(L"key", n, L"FuncType"), indexKey = Numbered(L"key", n, L"FuncIndex"),
                           macroKey = Numbered(L"key", n, L"MacroNo");
        const int typeLine = lineOf(typeKey), indexLine = lineOf(indexKey), macroLine = lineOf(macroKey);
        // A button none of whose type, index or identity keys appear in the file is skipped, so
        // values that came only from base are not checked here.
        if (!typeLine && !indexLine && !macroLine) continue;
        // A function type missing from kFunctionIndexes has no index range, so its index is not
        // checked.
        const auto range = kFunctionIndexes.find(profile.FuncType[k]);
        if (range != kFunctionIndexes.end() &&
            (profile.FuncIndex[k] < range->second.first || profile.FuncIndex[k] > range->second.second)) {
            const std::wstring rule = L"an index from " + std::to_wstring(range->second.first) + L" to " +
                                      std::to_wstring(range->second.second) + L" for function type " +
                                      std::to_wstring(profile.FuncType[k]);
            // The fault is reported at the index line when the file gave one, otherwise at the
            // type line. When the file gave only MacroNo both are 0 and the message carries no
            // line number.
            return {std::nullopt, Fault(fileName, indexLine ? indexLine : typeLine, indexKey, rule)};
        }
        const bool isMacro = profile.FuncType[k] == static_cast<int>(KeyFunctionType::MacroKey);
        // A macro button needs a valid identity, and any non-empty MacroNo must be a valid
        // identity whatever the button's type.
        if ((isMacro || !profile.MacroNo[k].empty()) && !IsMacroId(profile.MacroNo[k]))
            return {std::nullopt, Fault(fileName, macroLine ? macroLine : typeLine, macroKey,
                                        L"a macro identity of 20 characters of 0-9, A-Z, a-z")};
    }
    // On success the error text stays empty.
    check.profile = profile;
    return check;
}

ProfileTransferOutcome ExportProfile(const std::wstring& programFolder, int language, int index,
                                     const std::wstring& file) {
    const std::wstring path = ProfilePath(programFolder, language, index);
    // Messages count profiles from 1, so index 0 is reported as "there is no profile 1".
    if (path.empty()) return {false, L"there is no profile " + std::to_wstring(index + 1)};
    // The stored file is loaded first, with missing keys read as 0 or empty, so the exported file
    // holds every key of a profile.
    if (!WriteNewProfileFile(file, LoadProfileSettingsAt(path))) return {false, file + L": cannot be written"};
    return {true, {}};
}

ProfileTransferOutcome ImportProfile(const std::wstring& programFolder, int language, int index,
                                     const std::wstring& file) {
    const std::wstring path = ProfilePath(programFolder, language, index);
    if (path.empty()) return {false, L"there is no profile " + std::to_wstring(index + 1)};
    const FileBytes bytes = ReadWholeFile(file);
    if (bytes.status != FileReadStatus::Read) return {false, file + L": cannot be read"};
    // The stored profile is both the base for keys the file leaves out and the source of the
    // values kept for the locked profile.
    const ProfileSettings current = LoadProfileSettingsAt(path);
    const ProfileFileCheck check = ReadProfileFile(bytes.bytes, file, current);
    if (!check.profile) return {false, check.error};
    ProfileSettings imported = *check.profile;
    const bool locked = index == kLockedProfile;
    // Only the locked profile keeps its key-page values; the third field of the outcome reports
    // that this happened.
    if (locked) KeepKeyPageValues(imported, current);
    // The failure message names the profile's own path, not the imported file.
    if (!SaveProfileSettings(programFolder, language, index, imported)) return {false, path + L": cannot be written"};
    return {true, {}, locked};
}
