#pragma once
// Copying one profile out to a file of the user's, and replacing one from such a file. A file
// brought in is taken on no trust: every key it holds must be a key of a profile, in its section,
// given once, with a value within that key's rule; keys it lacks keep the replaced profile's
// values. One bad line and nothing changes.
#include <optional>
#include <string>

#include "model/profile_settings.h"

// What reading a profile file found: the profile it gives, or the first fault.
struct ProfileFileCheck {
    std::optional<ProfileSettings> profile;
    // "<file>, line <n>, <key>: <rule>" (the key and line left out where the fault has none).
    std::wstring error;
};

// Reads a profile file's bytes onto `base` (the profile it replaces); `fileName` only names the
// file in the error.
ProfileFileCheck ReadProfileFile(const std::string& bytes, const std::wstring& fileName, const ProfileSettings& base);

struct ProfileTransferOutcome {
    bool done = false;
    std::wstring error;  // names the file and what is wrong, when not done
    // An import into the locked profile took everything but its buttons and key response, which
    // that profile keeps (the file's button keys were still checked).
    bool keptLockedKeys = false;
};

// Profile `index` (0..4) of `language` out to `file`.
ProfileTransferOutcome ExportProfile(const std::wstring& programFolder, int language, int index,
                                     const std::wstring& file);
// Profile `index` (0..4) of `language` replaced from `file`, in one atomic write, or left as it was.
// A file that is not text, or holds no key of a profile, is refused. The locked profile keeps its
// buttons and key response: importing a backup of it restores the rest.
ProfileTransferOutcome ImportProfile(const std::wstring& programFolder, int language, int index,
                                     const std::wstring& file);
