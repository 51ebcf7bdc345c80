/*
 * Decides which modules a crash dump treats specially. A module is matched by its file stem,
 * compared with kDataModule case-insensitively.
 */
#include "app/shell/crash_dump_rules.h"

#include <cwctype>

namespace crash_dump {

// Drops the folder and only the last extension: "C:\x\Name.DLL" gives "Name", and "a.b.c" gives
// "a.b".
std::wstring FileStem(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return name;
}

// A length check first, then a character-by-character comparison after towlower.
bool KeepsDataSegments(const std::wstring& path) {
    const std::wstring stem = FileStem(path);
    const std::wstring wanted = kDataModule;
    if (stem.size() != wanted.size()) return false;
    for (size_t i = 0; i < stem.size(); ++i) {
        if (std::towlower(stem[i]) != std::towlower(wanted[i])) return false;
    }
    return true;
}

// Only callback types 0 through 4 are answered.
bool AnswersCallback(unsigned long callbackType) { return callbackType <= 4; }

}  // namespace crash_dump
