/*
 * Works out what a macro number box should read. LimitsOf picks the box's ceiling and optional
 * floor, and ApplyBoxRule then caps the value, raises a zero to the floor, or drops one leading
 * zero, in that order.
 */
#include "pages/macro/macro_box_rules.h"

#include "model/text_codec.h"

namespace {

struct Limits {
    int upper;
    std::optional<int> lower;  // 0 or empty becomes this
};

Limits LimitsOf(MacroBox box, const MoveDirections& directions) {
    switch (box) {
        case MacroBox::RepeatCount: return {1000, 1};
        case MacroBox::FixedDelay: return {10000, std::nullopt};
        case MacroBox::InsertDelay: return {1000, 1};
        case MacroBox::XStep: return {MaxStep(directions.left), std::nullopt};
        // Up counts as the negative direction, so YStep allows 128 while down is false and 127
        // while it is true.
        case MacroBox::YStep: return {MaxStep(!directions.down), std::nullopt};
    }
    return {0, std::nullopt};
}

}  // namespace

int MaxStep(bool towardsNegative) { return towardsNegative ? 128 : 127; }

std::optional<std::wstring> ApplyBoxRule(MacroBox box, const std::wstring& text, const MoveDirections& directions) {
    const Limits limits = LimitsOf(box, directions);
    const int value = LeadingInt(text);
    if (value > limits.upper) return std::to_wstring(limits.upper);
    if (limits.lower && value == 0) {
        const std::wstring floor = std::to_wstring(*limits.lower);
        if (text != floor) return floor;
    }
    // Examples: RepeatCount "1500" becomes "1000", and "0" becomes "1". FixedDelay "00" becomes
    // "0" and then stays, because a single character is left as it is.
    if (text.size() >= 2 && text[0] == L'0') return text.substr(1);
    return std::nullopt;
}
