#pragma once
// The identity (strno) of a new macro (its form: macro_id in the macro model). A mouse button
// finds its macro by it and the upload takes the last match, so no two macros of a library may
// share one.
#include <cstdint>
#include <functional>
#include <string>

#include "model/macro_model.h"

// Draws one random 32-bit number.
using RandomSource = std::function<uint32_t()>;

// A new identity that no macro of `library` has. Drawn from the system's random source mixed
// with the time, so two macros made in the same second still differ.
std::wstring NewMacroId(const MacroLibrary& library);
// The same, from the given source (tests pin it down).
std::wstring NewMacroId(const MacroLibrary& library, const RandomSource& draw);
