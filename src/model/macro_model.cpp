/*
 * IsMacroId checks the length and the alphabet, and FindMacro scans the whole library.
 * ReleasesOwed walks the events with a list of pending releases: an event that matches one removes
 * it, and a press adds its release once.
 */
#include "model/macro_model.h"

#include <algorithm>
#include <optional>

#include "model/text_codec.h"

bool IsMacroId(const std::wstring& text) {
    return text.size() == macro_id::kLength && text.find_first_not_of(macro_id::kAlphabet) == std::wstring::npos;
}

const MacroEntry* FindMacro(const MacroLibrary& macros, const std::wstring& macroNo) {
    const MacroEntry* found = nullptr;
    // There is no break, so the scan always finishes and the last match wins.
    for (const MacroEntry& m : macros.entries)
        if (m.strno == macroNo) found = &m;
    return found;
}

namespace {

// A press's release; nothing for an event that presses nothing.
std::optional<MacroEvent> ReleaseOf(const MacroEvent& event) {
    const int flag = LeadingInt(event.flag);
    const bool keyDown = flag == macro_flag::kKeyDown;
    const bool buttonDown = flag == macro_flag::kLeftDown || flag == macro_flag::kMiddleDown || flag == macro_flag::kRightDown;
    if (!keyDown && !buttonDown) return std::nullopt;
    MacroEvent release = event;
    // A button's release is its press plus one (kMiddleDown 5 gives 6). The keycode is kept, so
    // the release names the same key or button.
    release.flag = std::to_wstring(keyDown ? macro_flag::kKeyUp : flag + 1);  // each release follows its press
    return release;
}

bool Releases(const MacroEvent& event, const MacroEvent& release) {
    return event.flag == release.flag && event.keycode == release.keycode;
}

}  // namespace

std::vector<MacroEvent> ReleasesOwed(const std::vector<MacroEvent>& events) {
    std::vector<MacroEvent> owed;  // in the order of their presses
    for (const MacroEvent& event : events) {
        // For example, key-down 1e, key-down 1f, then key-up 1e leaves only key-up 1f owed.
        const auto held = std::find_if(owed.begin(), owed.end(), [&](const MacroEvent& r) { return Releases(event, r); });
        if (held != owed.end()) {
            owed.erase(held);
        } else if (auto release = ReleaseOf(event)) {
            // A second press of a key already held adds no second release, so a single key-up
            // settles it.
            const bool already = std::any_of(owed.begin(), owed.end(), [&](const MacroEvent& r) { return Releases(*release, r); });
            if (!already) owed.push_back(*release);
        }
    }
    return owed;
}
