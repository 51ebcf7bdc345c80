/*
 * Fills in OPENFILENAMEW for the save and open dialogs of a profile file. The path lives in a
 * zero-filled buffer of kPathChars characters, and the result is cut at its first null.
 */
#include "app/profiles/profile_file_dialogs_win32.h"

#include <algorithm>

#include "ui/file_dialogs_win32.h"

namespace {

// Pairs of a display name and a pattern, each ending in a null. The literal's own terminator
// supplies the double null that ends the list.
constexpr wchar_t kProfileFileFilter[] = L"Profile (*.ini)\0*.ini\0All files (*.*)\0*.*\0";
constexpr DWORD kPathChars = 32768;

// `path` must already hold kPathChars characters, since nMaxFile tells the dialog it may write
// that many.
OPENFILENAMEW DialogFor(HWND owner, std::wstring& path) {
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kProfileFileFilter;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathChars;
    return dialog;
}

}  // namespace

std::optional<std::wstring> AskProfileExportFile(HWND owner, const std::wstring& suggestedName) {
    std::wstring path(kPathChars, L'\0');
    // At most kPathChars - 1 characters are copied, so the buffer always keeps a terminating null;
    // the suggested name becomes the dialog's initial file name.
    suggestedName.copy(path.data(), std::min<size_t>(suggestedName.size(), kPathChars - 1));
    OPENFILENAMEW dialog = DialogFor(owner, path);
    dialog.lpstrDefExt = L"ini";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!file_dialogs::Save(&dialog)) return std::nullopt;
    // Building the string from c_str() stops at the first null, which drops the unused tail of the
    // buffer.
    return std::wstring(path.c_str());
}

std::optional<std::wstring> AskProfileImportFile(HWND owner) {
    std::wstring path(kPathChars, L'\0');
    OPENFILENAMEW dialog = DialogFor(owner, path);
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!file_dialogs::Open(&dialog)) return std::nullopt;
    return std::wstring(path.c_str());
}
