#pragma once
// The folder of the running program, ending in a backslash. The stores resolve their files
// against it; skin images are resolved against the working folder instead.
#include <string>

std::wstring ProgramFolder();
