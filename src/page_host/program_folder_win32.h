#pragma once
// The folder of the running program, ending in a backslash. Everything the program keeps beside
// itself (stores, skin, crash dump, the simulated mouse's steering files) is resolved against it.
#include <string>

std::wstring ProgramFolder();
