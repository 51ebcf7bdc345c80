#pragma once
// A save that did not reach its file (another program held it, the disk was full): the user hears
// of it once, in the language's words, until a save of that file works again. The change stays in
// memory meanwhile, and the next save carries it.
#include <optional>
#include <string>
#include <vector>

#include "store/language_tables.h"

class SaveTrouble {
public:
    // What to tell the user after a save of `file`: a notice the first time it fails, nothing
    // while it keeps failing, and nothing once it works again.
    std::optional<std::wstring> OnSave(const std::wstring& file, bool saved, const LanguageTables& words);
    // A save of `file` failed and none has worked since: what memory holds is not in the file.
    bool Unsaved(const std::wstring& file) const;

private:
    std::vector<std::wstring> unsaved_;
};
