/*
 * Looks up how a button caption is aligned, inset and coloured, from a fixed table of nine styles
 * indexed by text style. Any index outside 0..8 falls back to the first entry, so a bad style
 * still draws centred and white.
 */
#include "ui/caption_style.h"

namespace caption_style {

namespace {
const Rule kRules[kStyleCount] = {
    {Align::Centre, 0, kWhite},    // 0
    {Align::Left, 18, kWhite},     // 1
    {Align::Left, 0, kWhite},      // 2
    {Align::Left, 5, kWhite},      // 3
    {Align::Left, 5, kDarkGrey},   // 4
    {Align::Left, 15, kDarkGrey},  // 5
    {Align::Centre, 0, kWhite},    // 6
    {Align::Left, 25, kWhite},     // 7
    {Align::Centre, 0, kWhite},    // 8
};
}  // namespace

Rule RuleOf(int textStyle) {
    if (textStyle < 0 || textStyle >= kStyleCount) return kRules[0];
    return kRules[textStyle];
}

uint32_t ColourOf(int textStyle, bool overHoverImage) {
    // The hover image always gets dark grey, whatever colour the style gives over the normal
    // image.
    return overHoverImage ? kDarkGrey : RuleOf(textStyle).normalColour;
}

}  // namespace caption_style
