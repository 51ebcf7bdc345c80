#pragma once
// A profile's way to the mouse and to and from files, with the diagnostic line each leaves. The
// window decides when; these do the work and say what happened.
#include <string>

#include "device/device_link.h"
#include "device/profile_write.h"
#include "model/macro_model.h"
#include "model/profile_settings.h"
#include "store/profile_transfer.h"

struct RecordedProfileWrite {
    ProfileWriteResult result;
    // "profile written: N settings, M reports in T us", and ", not all held" when the mouse did
    // not take everything.
    std::wstring line;
};

// Puts `profile` on the mouse: what differs from what it holds, timed.
RecordedProfileWrite WriteProfileRecorded(DeviceLink& link, const ProfileSettings& profile, const MacroLibrary& macros);

struct RecordedTransfer {
    ProfileTransferOutcome outcome;
    std::wstring line;  // "profile export 2 done", "profile import 2: <why not>"
};

// Profile `index` of `language` out to `file`, or replaced from it, in the program's folder.
RecordedTransfer ExportProfileRecorded(const std::wstring& programFolder, int language, int index,
                                       const std::wstring& file);
RecordedTransfer ImportProfileRecorded(const std::wstring& programFolder, int language, int index,
                                       const std::wstring& file);
