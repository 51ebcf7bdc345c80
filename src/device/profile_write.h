#pragma once
// Putting one profile on the mouse in one go: every setting of the profile that differs from what
// the mouse holds (everything when nothing is known), each as the very report the page that owns
// it sends, in a fixed order: the DPI table, the report rate, the key response, buttons 1 to 7 (a
// macro by its upload), lift-off and sensors. Lighting is not written: no page of the product
// shows it.
#include <cstddef>
#include <vector>

#include "device/device_link.h"
#include "model/macro_model.h"
#include "model/mouse_record.h"
#include "model/profile_settings.h"

enum class ProfilePart { DpiTable, ReportRate, KeyResponse, Button, LiftAndSensors };

// One setting a write sends; `key` (0..6) for a button, -1 otherwise.
struct ProfileWriteStep {
    ProfilePart part = ProfilePart::DpiTable;
    int key = -1;
};
bool operator==(const ProfileWriteStep& a, const ProfileWriteStep& b);

// The level a written DPI table carries: the level the mouse uses, kept within the profile's
// level count, so writing a profile does not move the mouse to another level; 0 when unknown.
int DpiLevelToWrite(const ProfileSettings& profile, const MouseRecord& record);

struct ProfileWritePlan {
    std::vector<ProfileWriteStep> steps;    // what differs, in sending order
    std::vector<ProfileWriteStep> skipped;  // macro buttons without an upload (macro missing or empty)
};
// What writing `profile` must send to a mouse holding `record`.
ProfileWritePlan PlanProfileWrite(const ProfileSettings& profile, const MacroLibrary& macros,
                                  const MouseRecord& record);

struct ProfileWriteResult {
    bool reachable = false;                 // the mouse could be talked to when the write began
    std::vector<ProfileWriteStep> sent;     // the settings sent, in order
    std::vector<ProfileWriteStep> unsent;   // what the mouse still does not hold afterwards
    std::vector<ProfileWriteStep> skipped;  // macro buttons without an upload
    size_t transfers = 0;                   // feature reports exchanged, reads included
    // Everything that could be sent is held by the mouse now.
    bool Done() const { return reachable && unsent.empty(); }
};

// Writes `profile` to the mouse. When the mouse has not told the level it uses, it is asked first
// (one read). Nothing is sent while the mouse cannot be talked to. The link's record follows
// every report that went through.
ProfileWriteResult WriteProfileToMouse(DeviceLink& link, const ProfileSettings& profile, const MacroLibrary& macros);
