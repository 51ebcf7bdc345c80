#include "model/macro_model.h"

bool IsMacroId(const std::wstring& text) {
    return text.size() == macro_id::kLength && text.find_first_not_of(macro_id::kAlphabet) == std::wstring::npos;
}

const MacroEntry* FindMacro(const MacroLibrary& macros, const std::wstring& macroNo) {
    const MacroEntry* found = nullptr;
    for (const MacroEntry& m : macros.entries)
        if (m.strno == macroNo) found = &m;
    return found;
}
