/*
 * Limits the text read to 99 characters, removes every "#", then cuts the result to the
 * 50-character name limit.
 */
#include "pages/macro/new_macro_name.h"

#include <algorithm>

#include "model/text_codec.h"

std::wstring TidyMacroName(const std::wstring& typed) {
    std::wstring name = CutToCharacters(typed, new_macro_name::kReadLength);
    name.erase(std::remove(name.begin(), name.end(), L'#'), name.end());
    return CutToCharacters(name, new_macro_name::kMaxLength);
}
