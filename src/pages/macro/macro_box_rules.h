#pragma once
// The rules of the macro page's number boxes, applied to the text a box holds after each change.
// Each box holds digits; a rule that replaces the text makes the box report a change again, so the
// rules run until the text stays as it is ("007" -> "07" -> "7").
#include <optional>
#include <string>

enum class MacroBox {
    RepeatCount,  // 1..1000 plays for cycle mode 2
    FixedDelay,   // 0..10000 ms for delay mode 1
    InsertDelay,  // 1..1000 ms of an inserted delay
    XStep,        // 0..127 to the right, 0..128 to the left
    YStep,        // 0..127 down, 0..128 up
};

// The directions the movement radio buttons set.
struct MoveDirections {
    bool left = true;
    bool down = false;
};

// The largest step of a movement in one direction: a step is sent as one signed byte.
int MaxStep(bool towardsNegative);

// The text the box is to hold instead of `text`, or nothing when the text may stay.
std::optional<std::wstring> ApplyBoxRule(MacroBox box, const std::wstring& text, const MoveDirections& directions);
