#include "store/macro_files.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>
#include <nlohmann/json.hpp>

#include "store/file_pair.h"
#include "store/ini_file.h"
#include "store/store_file.h"
#include "store/store_paths.h"
#include "model/text_codec.h"

using nlohmann::json;

namespace {

const wchar_t kNamesSection[] = L"Macro";
const wchar_t kNameSeparator = L'#';

std::string FileText(const std::wstring& text) { return WideToUtf8(CutToCharacters(text, kMacroTextLength)); }

// Containers nested deeper than a macro file needs; strings are skipped so brackets in texts do
// not count. Keeps a hostile file from driving the parser and the value tree arbitrarily deep.
bool NestedTooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMacroFileMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

const json* Member(const json* object, const std::string& name) {
    if (!object || !object->is_object()) return nullptr;
    const auto it = object->find(name);
    return it == object->end() ? nullptr : &*it;
}

// Every member loads the same way: a string as its text, anything else as its JSON text without
// quotes, so 12 and "12" load alike and a missing member reads "null" (0 as a number).
std::wstring TextOf(const json* value) {
    if (!value) return L"null";
    if (value->is_string()) return Utf8ToWide(value->get_ref<const std::string&>());
    std::string text = value->dump(-1, ' ', false, json::error_handler_t::replace);
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return Utf8ToWide(text);
}

int IntOf(const json* value) { return LeadingInt(TextOf(value)); }

// The named members of each object of the format; any other name is numbered or not ours.
using MemberNames = std::initializer_list<const char*>;
const MemberNames kLibraryMembers = {"number"};
const MemberNames kMacroMembers = {"macrokeynum", "strno", "bytenum", "cyclenum", "delaymode", "cyclemode",
                                   "delaytime"};
const MemberNames kEventMembers = {"keyname", "keycode", "flag", "ix", "iy"};

bool IsOneOf(const std::string& name, MemberNames names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

bool OnlyKnownMembers(const json& object, MemberNames names) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!IsOneOf(it.key(), names)) return false;
    return true;
}

// The name of numbered member n as the format writes it: decimal, no sign, no leading zero.
int MemberNumber(const std::string& name) {
    if (name.empty() || name.size() > 9 || name[0] == '0') return 0;
    int n = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The object members numbered 1..count of `object`, in number order. The count only bounds what is
// taken: a damaged count cannot invent entries. `whole` turns false when anything is left out or
// missing: a number above the count or absent below it, a numbered member that is not an object, a
// name that is neither numbered nor one of `known`.
std::vector<const json*> NumberedObjects(const json& object, int count, MemberNames known, bool& whole) {
    std::map<int, const json*> found;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& name = it.key();
        if (IsOneOf(name, known)) continue;
        const int n = MemberNumber(name);
        if (n >= 1 && n <= count && it->is_object())
            found.emplace(n, &*it);
        else
            whole = false;
    }
    if (static_cast<int>(found.size()) != count) whole = false;
    std::vector<const json*> ordered;
    for (const auto& [n, member] : found) ordered.push_back(member);
    return ordered;
}

FilePair MacroFilePair(const std::wstring& programFolder, int language) {
    FilePair pair{MacroFilePath(programFolder, language), MacroNamesPath(programFolder, language),
                  MacroFilesRecordPath(programFolder, language)};
    if (pair.first.empty() || pair.second.empty()) pair.record.clear();
    return pair;
}

// A macro file a save may replace without keeping a copy: missing, empty, or UTF-8 that loads whole.
// Anything else (a damaged file, one in the system code page) is kept aside once before the save.
bool MacroFileReplaceable(const FileBytes& current) {
    if (current.status == FileReadStatus::Missing) return true;
    if (current.status != FileReadStatus::Read) return false;
    if (current.bytes.empty()) return true;
    bool utf8 = false;
    const std::string text = MacroFileText(current.bytes, &utf8);
    MacroLibrary ignored;
    return utf8 && MacroLibraryFromJson(text, ignored) == MacroFileFit::Whole;
}

IniFile MacroNamesDocument(const std::wstring& path, const MacroLibrary& library) {
    std::wstring names;
    for (size_t i = 0; i < library.entries.size(); ++i) {
        if (i) names += kNameSeparator;
        names += library.entries[i].name;
    }
    IniFile ini = IniFile::Load(path);
    ini.SetString(kNamesSection, L"macroname", names);
    ini.SetInt(kNamesSection, L"macrosn", library.macrosn);
    return ini;
}

}  // namespace

std::string MacroFileText(const std::string& bytes, bool* utf8) {
    const DecodedText decoded = DecodeTextFile(bytes);
    const bool plain = decoded.readable && decoded.encoding == TextEncoding::Utf8;
    if (utf8) *utf8 = decoded.readable && (plain || decoded.encoding == TextEncoding::Utf8Bom);
    if (plain || !decoded.readable) return bytes;  // unreadable bytes fail the parser as they are
    return WideToUtf8(decoded.text);
}

std::string MacroLibraryToJson(const MacroLibrary& library) {
    json info = json::object();
    info["number"] = library.entries.size();
    for (size_t k = 0; k < library.entries.size(); ++k) {
        const MacroEntry& entry = library.entries[k];
        json macro = json::object();
        macro["macrokeynum"] = entry.events.size();
        macro["strno"] = FileText(entry.strno);
        macro["cyclenum"] = entry.cyclenum;
        macro["cyclemode"] = entry.cyclemode;
        macro["delaymode"] = entry.delaymode;
        macro["delaytime"] = entry.delaytime;
        macro["bytenum"] = std::to_string(entry.bytenum);
        for (size_t e = 0; e < entry.events.size(); ++e) {
            const MacroEvent& event = entry.events[e];
            macro[std::to_string(e + 1)] = {
                {"keyname", FileText(event.keyname)},
                {"keycode", FileText(event.keycode)},
                {"flag", FileText(event.flag)},
                {"ix", event.ix},
                {"iy", event.iy},
            };
        }
        info[std::to_string(k + 1)] = std::move(macro);
    }
    const json root = {{"macroinfo", std::move(info)}};
    return root.dump(4);
}

MacroFileFit MacroLibraryFromJson(const std::string& text, MacroLibrary& library) {
    if (NestedTooDeep(text)) return MacroFileFit::NotAMacroFile;
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return MacroFileFit::NotAMacroFile;
    const json* info = Member(&root, "macroinfo");
    if (!info || !info->is_object()) return MacroFileFit::NotAMacroFile;

    bool whole = root.size() == 1 && Member(info, "number") != nullptr;
    for (const json* macro : NumberedObjects(*info, IntOf(Member(info, "number")), kLibraryMembers, whole)) {
        MacroEntry entry;
        entry.strno = TextOf(Member(macro, "strno"));
        entry.bytenum = IntOf(Member(macro, "bytenum"));
        entry.cyclenum = IntOf(Member(macro, "cyclenum"));
        entry.delaymode = IntOf(Member(macro, "delaymode"));
        entry.cyclemode = IntOf(Member(macro, "cyclemode"));
        entry.delaytime = IntOf(Member(macro, "delaytime"));
        for (const json* item : NumberedObjects(*macro, IntOf(Member(macro, "macrokeynum")), kMacroMembers, whole)) {
            MacroEvent event;
            event.keyname = TextOf(Member(item, "keyname"));
            event.keycode = TextOf(Member(item, "keycode"));
            event.flag = TextOf(Member(item, "flag"));
            event.ix = IntOf(Member(item, "ix"));
            event.iy = IntOf(Member(item, "iy"));
            if (!OnlyKnownMembers(*item, kEventMembers)) whole = false;
            entry.events.push_back(std::move(event));
        }
        entry.macrokeynum = static_cast<int>(entry.events.size());
        library.entries.push_back(std::move(entry));
    }
    library.number = static_cast<int>(library.entries.size());
    return whole ? MacroFileFit::Whole : MacroFileFit::Partly;
}

void FinishMacroFiles(const std::wstring& programFolder, int language) {
    const FilePair pair = MacroFilePair(programFolder, language);
    if (!pair.record.empty()) FinishFilePair(pair);
}

bool SaveMacroFiles(const std::wstring& programFolder, int language, const MacroLibrary& library) {
    const FilePair pair = MacroFilePair(programFolder, language);
    if (pair.record.empty()) return false;
    FinishFilePair(pair);  // the files as the last complete save left them
    if (!MacroFileReplaceable(ReadWholeFile(pair.first)) && !KeepUnreadableCopy(pair.first)) return false;
    const IniFile names = MacroNamesDocument(pair.second, library);
    if (names.WasUnreadable() && !KeepUnreadableCopy(pair.second)) return false;
    return WriteFilePair(pair, MacroLibraryToJson(library), names.Bytes());
}

bool SaveMacroLibrary(const std::wstring& programFolder, int language, const MacroLibrary& library) {
    const std::wstring path = MacroFilePath(programFolder, language);
    if (path.empty()) return false;
    if (!MacroFileReplaceable(ReadWholeFile(path)) && !KeepUnreadableCopy(path)) return false;
    return WriteFileAtomically(path, MacroLibraryToJson(library));
}

void LoadMacroLibrary(const std::wstring& programFolder, int language, MacroLibrary& library) {
    const std::wstring path = MacroFilePath(programFolder, language);
    if (path.empty()) return;
    FinishMacroFiles(programFolder, language);
    const FileBytes file = ReadWholeFile(FilePairFileToRead(path));
    if (file.status == FileReadStatus::Read) MacroLibraryFromJson(MacroFileText(file.bytes), library);
}

bool SaveMacroNames(const std::wstring& programFolder, int language, const MacroLibrary& library) {
    const std::wstring path = MacroNamesPath(programFolder, language);
    if (path.empty()) return false;
    return MacroNamesDocument(path, library).Save();
}

void LoadMacroNames(const std::wstring& programFolder, int language, MacroLibrary& library) {
    FinishMacroFiles(programFolder, language);
    const std::wstring path = MacroNamesPath(programFolder, language);
    const IniFile ini = path.empty() ? IniFile() : IniFile::Load(FilePairFileToRead(path));
    // Read whole: a long library must not lose the names of its last macros to a buffer size.
    const std::wstring names = ini.GetString(kNamesSection, L"macroname", std::wstring::npos);
    library.macrosn = ini.GetInt(kNamesSection, L"macrosn");
    size_t start = 0;
    for (MacroEntry& entry : library.entries) {
        if (start > names.size()) break;
        size_t end = names.find(kNameSeparator, start);
        if (end == std::wstring::npos) end = names.size();
        entry.name = names.substr(start, end - start);
        start = end + 1;
    }
}
