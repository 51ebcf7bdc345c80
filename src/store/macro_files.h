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

// The macro file's text as UTF-8, read the way the INI reader reads a file: UTF-8 (with or without
// BOM) first, UTF-16 with BOM, otherwise the system code page (an older tool's file). `utf8` tells
// whether the bytes already were UTF-8.
std::string MacroFileText(const std::string& bytes, bool* utf8 = nullptr);

// Replaces the language's macro file and macro name file as one (names match macros by position):
// after a failure or a kill both files are old or both new. A macro file that did not load whole
// or was not UTF-8 is copied aside first, as is a name file that could not be read.
bool SaveMacroFiles(const std::wstring& programFolder, int language, const MacroLibrary& library);
// Completes or undoes a save of the two files that an earlier run left unfinished.
void FinishMacroFiles(const std::wstring& programFolder, int language);

// Replaces the language's macro file alone. A file there that did not load whole is copied aside first.
bool SaveMacroLibrary(const std::wstring& programFolder, int language, const MacroLibrary& library);
// Appends the macros of the language's macro file; a missing or unreadable file appends nothing.
void LoadMacroLibrary(const std::wstring& programFolder, int language, MacroLibrary& library);

// Writes the names joined with "#" and the counter macrosn, alone.
bool SaveMacroNames(const std::wstring& programFolder, int language, const MacroLibrary& library);
// Gives the names to the loaded macros in order (extra names are ignored, missing ones leave the
// name empty) and reads macrosn (0 when missing).
void LoadMacroNames(const std::wstring& programFolder, int language, MacroLibrary& library);
