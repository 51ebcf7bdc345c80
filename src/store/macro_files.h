#pragma once
// The macro library of one language: "macroInfo.json" (parameters and events of every macro) and
// "macroname.ini" (the macros' names and the counter macrosn), in the language's profile folder.
#include <string>

#include "model/macro_model.h"

// Texts in the macro file are at most this many characters.
constexpr size_t kMacroTextLength = 29;
// Objects nest four deep in a macro file (document, "macroinfo", macro, event); anything deeper is
// not a macro file and is refused before parsing.
constexpr int kMacroFileMaxDepth = 4;

// The document as written: members in byte order, four-space indent, texts cut and in UTF-8.
std::string MacroLibraryToJson(const MacroLibrary& library);

// How much of a document the loader took in.
enum class MacroFileFit {
    NotAMacroFile,  // nothing loaded
    Partly,         // something was left out: a count above or below the numbered members, a member
                    // that is not a macro or event, a name the format does not have
    Whole,          // every member loaded; a save writes the same library back
};

// Appends one entry per numbered macro member present (with empty names), in number order, and sets
// the count to the number loaded. Counts in the file only bound what loads, never add to it.
MacroFileFit MacroLibraryFromJson(const std::string& text, MacroLibrary& library);

// Replaces the language's macro file. A file there that did not load whole is copied aside first.
bool SaveMacroLibrary(const std::wstring& programFolder, int language, const MacroLibrary& library);
// Appends the macros of the language's macro file; a missing or unreadable file appends nothing.
void LoadMacroLibrary(const std::wstring& programFolder, int language, MacroLibrary& library);

// Writes the names joined with "#" and the counter macrosn.
bool SaveMacroNames(const std::wstring& programFolder, int language, const MacroLibrary& library);
// Gives the names to the loaded macros in order (extra names are ignored, missing ones leave the
// name empty) and reads macrosn (0 when missing).
void LoadMacroNames(const std::wstring& programFolder, int language, MacroLibrary& library);
