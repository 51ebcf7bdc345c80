#pragma once
// The settings the frame window reads while it builds the program: the application
// configuration and the language tables, from the program's folder.
#include <string>

void LoadStartupSettings(const std::wstring& programFolder);
