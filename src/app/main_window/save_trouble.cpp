/*
 * Tracks which files have an unsaved change, so that only the first failed save of each file
 * produces a notice.
 */
#include "app/main_window/save_trouble.h"

#include <algorithm>

#include "page_host/program_terms.h"

namespace {
constexpr int kSaveFailedWord = 11;  // of the TrayIcon section; "%1" becomes the file's name

// Takes the text after the last forward or back slash: "C:\p\a.ini" gives "a.ini". A path with no
// slash is returned whole.
std::wstring FileName(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::optional<std::wstring> SaveTrouble::OnSave(const std::wstring& file, bool saved, const LanguageTables& words) {
    // Files are matched by exact string, so two spellings of one path are kept apart.
    const auto known = std::find(unsaved_.begin(), unsaved_.end(), file);
    if (saved) {
        if (known != unsaved_.end()) unsaved_.erase(known);
        return std::nullopt;
    }
    if (known != unsaved_.end()) return std::nullopt;
    unsaved_.push_back(file);
    return WithValue(words.Word(LanguageSection::TrayIcon, kSaveFailedWord), FileName(file));
}

bool SaveTrouble::Unsaved(const std::wstring& file) const {
    return std::find(unsaved_.begin(), unsaved_.end(), file) != unsaved_.end();
}
