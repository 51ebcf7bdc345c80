/*
 * The equality operators compare every field, so a newly built HeldButton can be checked against
 * what the record holds. HeldButtonFor and HeldButtonOf derive that held form from the profile's
 * per-key arrays and the macro library. MouseRecord keeps each setting as an optional: Note sets
 * it, Forget empties it, and DpiInUse combines the table with the level.
 */
#include "model/mouse_record.h"

#include <algorithm>

namespace {

// Guards every access by key, both to the profile's arrays and to buttons_.
bool ValidKey(int key) { return key >= 0 && key < kButtonCount; }

}  // namespace

bool operator==(const HeldDpiTable& a, const HeldDpiTable& b) {
    // All five values are compared, even those past `count`.
    return a.level == b.level && a.count == b.count && std::equal(a.values, a.values + kDpiLevelCount, b.values);
}

bool operator==(const HeldLiftAndSensors& a, const HeldLiftAndSensors& b) {
    return a.liftvalue == b.liftvalue && a.sensor1 == b.sensor1 && a.sensor2 == b.sensor2 && a.sensor3 == b.sensor3;
}

bool operator==(const HeldButton::Step& a, const HeldButton::Step& b) {
    return a.flag == b.flag && a.keycode == b.keycode && a.ix == b.ix && a.iy == b.iy;
}

bool operator==(const HeldButton& a, const HeldButton& b) {
    return a.factoryDefault == b.factoryDefault && a.type == b.type && a.index == b.index &&
           a.comboText == b.comboText && a.firetime == b.firetime && a.firecycle == b.firecycle &&
           a.macroNo == b.macroNo && a.macroCycleMode == b.macroCycleMode && a.macroCycleNum == b.macroCycleNum &&
           a.macroSteps == b.macroSteps;
}

HeldButton HeldButtonFor(KeyFunctionType type, int index, const ProfileSettings& profile, const MacroLibrary& macros,
                         int key) {
    HeldButton b;
    b.type = static_cast<int>(type);
    b.index = index;
    // With an invalid key, type and index are kept and every other field stays at its default.
    if (!ValidKey(key)) return b;
    switch (type) {
        case KeyFunctionType::ComboKey:
            b.index = 0;  // a combination is its text
            b.comboText = profile.KeyText[key];
            break;
        case KeyFunctionType::FireKey:
            b.firetime = profile.Firetime[key];
            b.firecycle = profile.Firecycle[key];
            break;
        case KeyFunctionType::MacroKey: {
            b.index = 0;  // a macro is its identity and its steps
            b.macroNo = profile.MacroNo[key];
            // The last library entry with that strno is used. If none matches, macroNo is kept but
            // there are no steps and the repeat fields stay 0.
            if (const MacroEntry* macro = FindMacro(macros, b.macroNo)) {
                b.macroCycleMode = macro->cyclemode;
                b.macroCycleNum = macro->cyclenum;
                // The number of steps is macrokeynum (negative counts as 0), capped at the events
                // present: 5 with 3 events gives 3 steps, and -1 gives none.
                const size_t count = std::min(static_cast<size_t>(std::max(macro->macrokeynum, 0)), macro->events.size());
                for (size_t i = 0; i < count; ++i) {
                    const MacroEvent& e = macro->events[i];
                    b.macroSteps.push_back({e.flag, e.keycode, e.ix, e.iy});
                }
            }
            break;
        }
        // The other types are carried by type and index alone.
        default:
            break;
    }
    return b;
}

HeldButton HeldButtonOf(const ProfileSettings& profile, const MacroLibrary& macros, int key) {
    // An invalid key gives a default HeldButton, which is not marked factoryDefault.
    if (!ValidKey(key)) return HeldButton{};
    return HeldButtonFor(static_cast<KeyFunctionType>(profile.FuncType[key]), profile.FuncIndex[key], profile, macros,
                         key);
}

HeldButton FactoryButton() {
    HeldButton b;
    b.factoryDefault = true;
    return b;
}

bool MouseRecord::Empty() const {
    if (dpiTable_ || reportRate_ || keyResponse_ || liftAndSensors_ || mouseLevel_) return false;
    return std::none_of(std::begin(buttons_), std::end(buttons_), [](const auto& b) { return b.has_value(); });
}

void MouseRecord::NoteDpiTable(const HeldDpiTable& table) {
    dpiTable_ = table;
    // The table's level also becomes the mouse's level, so DpiInUse is known right after a table
    // goes through.
    mouseLevel_ = table.level;
}

void MouseRecord::NoteReportRate(int rateIndex) { reportRate_ = rateIndex; }

void MouseRecord::NoteKeyResponse(int keyreply) { keyResponse_ = keyreply; }

void MouseRecord::NoteButton(int key, const HeldButton& button) {
    if (ValidKey(key)) buttons_[key] = button;
}

void MouseRecord::NoteButtonsReset() {
    // After a reset every button is known to hold its factory function, not unknown.
    for (auto& b : buttons_) b = FactoryButton();
}

void MouseRecord::NoteLiftAndSensors(const HeldLiftAndSensors& values) { liftAndSensors_ = values; }

void MouseRecord::NoteMouseReports(int level, int rateIndex) {
    mouseLevel_ = level;
    reportRate_ = rateIndex;  // the rate it runs at is the rate it holds
}

void MouseRecord::ForgetButton(int key) {
    if (ValidKey(key)) buttons_[key].reset();
}

const std::optional<HeldButton>& MouseRecord::Button(int key) const {
    // A static empty optional lets an invalid key return a reference that reads as unknown.
    static const std::optional<HeldButton> kNone;
    return ValidKey(key) ? buttons_[key] : kNone;
}

std::optional<int> MouseRecord::DpiInUse() const {
    // The level may come from a report rather than the table. For values 400, 800, 1600, 3200 and
    // 6400, level 2 gives 1600, while level 5 or a missing table gives unknown.
    if (!dpiTable_ || !mouseLevel_ || *mouseLevel_ < 0 || *mouseLevel_ >= kDpiLevelCount) return std::nullopt;
    return dpiTable_->values[*mouseLevel_];
}
