#pragma once
// The identity (strno) of a new macro: 20 characters of 0-9, A-Z, a-z. A mouse button finds its
// macro by it and the upload takes the last match, so no two macros of a library may share one.
#include <cstdint>
#include <functional>
#include <string>

#include "model/macro_model.h"

namespace macro_id {
constexpr size_t kLength = 20;
constexpr const wchar_t* kAlphabet = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kAlphabetSize = 62;
}  // namespace macro_id

// Draws one random 32-bit number.
using RandomSource = std::function<uint32_t()>;

// A new identity that no macro of `library` has. Drawn from the system's random source mixed
// with the time, so two macros made in the same second still differ.
std::wstring NewMacroId(const MacroLibrary& library);
// The same, from the given source (tests pin it down).
std::wstring NewMacroId(const MacroLibrary& library, const RandomSource& draw);
