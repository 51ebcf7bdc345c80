/*
 * Works out which parts of a profile the mouse does not yet hold, and sends them. PlanProfileWrite
 * compares each part with the MouseRecord the link keeps and lists the parts that differ, in
 * sending order. WriteProfileToMouse sends each part through Send, then plans again against the
 * updated record, so a part whose report failed shows up as unsent.
 */
#include "device/profile_write.h"

#include <algorithm>

#include "device/button_assignment.h"
#include "device/command_set.h"

namespace {

bool Reachable(LinkState state) { return state == LinkState::Direct || state == LinkState::ReceiverOnline; }

// The table a write would leave on the mouse: all of the profile's DPI values, its level count and
// the given level.
HeldDpiTable DpiTableOf(const ProfileSettings& profile, int level) {
    HeldDpiTable table{level, {}, profile.DPINum};
    std::copy(std::begin(profile.DPIValue), std::end(profile.DPIValue), table.values);
    return table;
}

bool DpiTableDiffers(const ProfileSettings& profile, const MouseRecord& record) {
    const std::optional<HeldDpiTable>& held = record.DpiTable();
    // With no table or no level on record, the table is always written.
    if (!held || !record.MouseLevel()) return true;
    // The level the mouse uses now counts, not the one the table last carried: the mouse's own
    // button may have moved it since.
    const int level = DpiLevelToWrite(profile, record);
    // Example: the record holds a table last written at level 2, and the mouse now reports level
    // 1. The copy takes level 1 and the profile's table is built at level 1 (when the profile has
    // two or more levels), so equal values mean no write.
    HeldDpiTable now = *held;
    now.level = *record.MouseLevel();
    return now != DpiTableOf(profile, level);
}

// A macro the library lacks, or one without steps, has no upload: the button keeps what it has.
bool NothingToUpload(const HeldButton& wanted) {
    // Such a button goes into skipped rather than steps, both in the plan and in the replanning
    // after the sends, so it never counts as unsent.
    return wanted.type == static_cast<int>(KeyFunctionType::MacroKey) && wanted.macroSteps.empty();
}

void Send(DeviceLink& link, const ProfileSettings& profile, const MacroLibrary& macros, const ProfileWriteStep& step) {
    switch (step.part) {
        case ProfilePart::DpiTable:
            WriteDpiTable(link, DpiLevelToWrite(profile, link.Record()), profile.DPIValue, profile.DPINum);
            break;
        case ProfilePart::ReportRate:
            WriteReportRate(link, profile.reportRateChoice);
            break;
        case ProfilePart::KeyResponse:
            WriteKeyResponse(link, profile.keyreply);
            break;
        case ProfilePart::Button:
            WriteKeyFunction(link, profile, macros, step.key, static_cast<KeyFunctionType>(profile.FuncType[step.key]),
                             profile.FuncIndex[step.key]);
            break;
        case ProfilePart::LiftAndSensors:
            WriteLiftAndSensors(link, profile.liftvalue, profile.sensor1, profile.sensor2, profile.sensor3);
            break;
    }
}

}  // namespace

bool operator==(const ProfileWriteStep& a, const ProfileWriteStep& b) { return a.part == b.part && a.key == b.key; }

int DpiLevelToWrite(const ProfileSettings& profile, const MouseRecord& record) {
    // Example: DPINum 4 and a mouse at level 5 give highest 3 and level 3. DPINum 0 is raised to
    // 1, so the level is 0. An unknown mouse level counts as 0.
    const int highest = std::clamp(profile.DPINum, 1, kDpiLevelCount) - 1;
    return std::clamp(record.MouseLevel().value_or(0), 0, highest);
}

ProfileWritePlan PlanProfileWrite(const ProfileSettings& profile, const MacroLibrary& macros,
                                  const MouseRecord& record) {
    ProfileWritePlan plan;
    if (DpiTableDiffers(profile, record)) plan.steps.push_back({ProfilePart::DpiTable, -1});
    if (record.ReportRate() != profile.reportRateChoice) plan.steps.push_back({ProfilePart::ReportRate, -1});
    if (record.KeyResponse() != profile.keyreply) plan.steps.push_back({ProfilePart::KeyResponse, -1});
    for (int key = 0; key < kButtonCount; ++key) {
        const HeldButton wanted = HeldButtonOf(profile, macros, key);
        if (record.Button(key) == wanted) continue;
        (NothingToUpload(wanted) ? plan.skipped : plan.steps).push_back({ProfilePart::Button, key});
    }
    const HeldLiftAndSensors lift{profile.liftvalue, profile.sensor1, profile.sensor2, profile.sensor3};
    if (record.LiftAndSensors() != lift) plan.steps.push_back({ProfilePart::LiftAndSensors, -1});
    return plan;
}

ProfileWriteResult WriteProfileToMouse(DeviceLink& link, const ProfileSettings& profile, const MacroLibrary& macros) {
    ProfileWriteResult result;
    result.reachable = Reachable(link.State());
    if (!result.reachable) return result;
    const uint64_t before = link.TransferCount();
    // The read comes before planning, so DpiTableDiffers and DpiLevelToWrite see the mouse's real
    // level; its transfer is counted in transfers.
    if (!link.Record().MouseLevel()) ReadDpiStageAndRate(link);  // a written table keeps the mouse's level

    const ProfileWritePlan plan = PlanProfileWrite(profile, macros, link.Record());
    for (const ProfileWriteStep& step : plan.steps) Send(link, profile, macros, step);
    result.sent = plan.steps;
    result.skipped = plan.skipped;
    // Planned again against the record the sends updated: a step whose report did not go through
    // still differs, so it is listed here.
    result.unsent = PlanProfileWrite(profile, macros, link.Record()).steps;
    result.transfers = static_cast<size_t>(link.TransferCount() - before);
    return result;
}
