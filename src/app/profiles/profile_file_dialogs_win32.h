#pragma once
// The system's file dialogs for a profile file (the tray menu's export and import); none when the
// user cancels.
#include <windows.h>

#include <optional>
#include <string>

std::optional<std::wstring> AskProfileExportFile(HWND owner, const std::wstring& suggestedName);
std::optional<std::wstring> AskProfileImportFile(HWND owner);
