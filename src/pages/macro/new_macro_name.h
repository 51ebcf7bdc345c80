#pragma once
// The name typed into the new-macro dialog. "#" joins the names in the macro name file, so a name
// never holds one; a name is at most 50 characters.
#include <string>

namespace new_macro_name {
constexpr size_t kMaxLength = 50;
constexpr size_t kReadLength = 99;  // characters of the name box that are read
}  // namespace new_macro_name

// The text the name box is to hold: every "#" removed, cut to 50 characters.
std::wstring TidyMacroName(const std::wstring& typed);
