#pragma once
// What every feature of the main window says and decides the same way: the names of the profiles
// and languages as the pickers, the tray and the rules dialog show them, when the mouse can be
// talked to, how a DPI is told, and the argument that starts the program in the tray. The features
// meet here instead of reaching into each other.
#include <optional>
#include <string>

#include "device/device_link.h"
#include "store/language_tables.h"

// The argument that starts the program with its tray icon only, the window hidden (what the
// start-up task passes and the command line recognises).
constexpr wchar_t kTrayArgument[] = L"--tray";

// Pages, the profile and language pickers and the restore-defaults dialog work only while the
// mouse can be talked to: on the cable, or linked to the receiver.
bool MouseReachable(LinkState state);

// "Profile1".."Profile4" for indexes 0..3 and "Standard" from 4 on.
std::wstring ProfileButtonLabel(int profileIndex);
// The language button's caption: "中文" or "English", empty for another value.
std::wstring LanguageButtonCaption(int language);

// The DPI the mouse uses as the tip and the DPI indicator tell it: "1600 DPI", or, where the value
// is not known (or 0), the level counted from 1 in the language's words ("DPI level 3").
std::wstring DpiText(const std::optional<int>& dpi, int level, const LanguageTables& words);

// The word with its "%1" replaced by `value`, or `value` after the word when a translation lacks
// the mark.
std::wstring WithValue(std::wstring word, const std::wstring& value);
