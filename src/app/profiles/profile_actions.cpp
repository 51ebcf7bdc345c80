/*
 * Wraps profile writes, exports and imports so that each one also returns a diagnostic line
 * describing what happened. The write is also timed.
 */
#include "app/profiles/profile_actions.h"

#include <chrono>

namespace {

RecordedTransfer Recorded(const wchar_t* verb, int index, ProfileTransferOutcome outcome) {
    // An outcome that is done gives "profile export 2 done". Otherwise the error is appended after
    // a colon, as in "profile import 2: <error>".
    std::wstring line = std::wstring(L"profile ") + verb + L" " + std::to_wstring(index) +
                        (outcome.done ? L" done" : L": " + outcome.error);
    return {std::move(outcome), std::move(line)};
}

}  // namespace

RecordedProfileWrite WriteProfileRecorded(DeviceLink& link, const ProfileSettings& profile, const MacroLibrary& macros) {
    // The steady clock is used so that a change of the system clock cannot distort the duration.
    // The time covers the whole write, reported in microseconds.
    const auto started = std::chrono::steady_clock::now();
    ProfileWriteResult result = WriteProfileToMouse(link, profile, macros);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    // The settings count is the number of sent entries, and the report count is the transfers the
    // write made. The suffix appears only when the result is not Done.
    std::wstring line = L"profile written: " + std::to_wstring(result.sent.size()) + L" settings, " +
                        std::to_wstring(result.transfers) + L" reports in " + std::to_wstring(took.count()) + L" us" +
                        (result.Done() ? L"" : L", not all held");
    return {std::move(result), std::move(line)};
}

RecordedTransfer ExportProfileRecorded(const std::wstring& programFolder, int language, int index,
                                       const std::wstring& file) {
    return Recorded(L"export", index, ExportProfile(programFolder, language, index, file));
}

RecordedTransfer ImportProfileRecorded(const std::wstring& programFolder, int language, int index,
                                       const std::wstring& file) {
    return Recorded(L"import", index, ImportProfile(programFolder, language, index, file));
}
