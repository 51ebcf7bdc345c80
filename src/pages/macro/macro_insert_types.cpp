/*
 * Maps each of the ten hand-insert types to the event flag and fixed keycode it makes, and turns
 * stored events back into list-line text and icons. InsertTypeOf and MouseButtonInsertType read
 * the same table in both directions, so a mouse-button event shows the same word right after the
 * insert and after a reload. MoveEvent turns the step boxes' text into the byte values a movement
 * carries.
 */
#include "pages/macro/macro_insert_types.h"

#include "model/text_codec.h"
#include "pages/macro/macro_box_rules.h"

namespace {

// Row n is what insert type n makes; the key and delay rows have a null keycode because theirs
// comes from the input.
const InsertTypeInfo kInsertTypes[insert_type::kCount] = {
    {macro_flag::kKeyDown, nullptr},   {macro_flag::kKeyUp, nullptr},    {macro_flag::kDelay, nullptr},
    {macro_flag::kLeftDown, L"1"},     {macro_flag::kLeftUp, L"1"},      {macro_flag::kRightDown, L"2"},
    {macro_flag::kRightUp, L"2"},      {macro_flag::kMiddleDown, L"4"},  {macro_flag::kMiddleUp, L"4"},
    {macro_flag::kMove, L"5"},
};

// A step as typed, held to what one signed byte carries in its direction.
int StepValue(const std::wstring& text, bool towardsNegative) {
    const int value = LeadingInt(text);
    // A negative number counts as 0; one above the direction's limit is cut to MaxStep.
    if (value < 0) return 0;
    return value > MaxStep(towardsNegative) ? MaxStep(towardsNegative) : value;
}

// n steps towards the negative side as a byte value; a step of 0 is 0, not 256.
int NegativeStepByte(int n) { return n == 0 ? 0 : 256 - n; }

}  // namespace

bool ValidInsertType(int type) { return type >= 0 && type < insert_type::kCount; }

// An out-of-range type falls back to row 0 rather than reading past the table.
const InsertTypeInfo& InsertTypeOf(int type) { return kInsertTypes[ValidInsertType(type) ? type : 0]; }

std::optional<int> MouseButtonInsertType(int flag) {
    if (flag < macro_flag::kLeftDown || flag > macro_flag::kRightUp) return std::nullopt;
    for (int type = 0; type < insert_type::kCount; ++type)
        if (kInsertTypes[type].flag == flag) return type;
    return std::nullopt;
}

const std::wstring& InsertTypeWord(const LanguageTables& words, int type) {
    return words.Word(LanguageSection::InsertypeDlg, type + 1);
}

std::wstring EventLineText(const MacroEvent& event, const LanguageTables& words) {
    const int flag = LeadingInt(event.flag);
    std::wstring line;
    if (auto type = MouseButtonInsertType(flag)) line = InsertTypeWord(words, *type);
    else if (flag == macro_flag::kDelay) line = DelayLineText(event.keycode);
    else line = event.keyname;
    return CutToCharacters(line, macro_line::kLength);
}

std::wstring DelayLineText(const std::wstring& milliseconds) { return milliseconds + L"ms"; }

EventIcon EventIconOf(const std::wstring& flag) {
    const int f = LeadingInt(flag);
    // Odd flags in this range are presses and even ones releases, as with the recorder's "1" key
    // down and "2" key up.
    if (f >= macro_flag::kKeyDown && f <= macro_flag::kRightUp) return f % 2 ? EventIcon::Press : EventIcon::Release;
    if (f == macro_flag::kDelay) return EventIcon::Delay;
    return EventIcon::None;
}

MacroEvent MoveEvent(const std::wstring& x, bool left, const std::wstring& y, bool down) {
    // The line shows the steps that are sent (an empty box is 0).
    const int xSteps = StepValue(x, left);
    const int ySteps = StepValue(y, !down);
    MacroEvent event;
    event.keyname = (left ? L"L: " : L"R: ") + std::to_wstring(xSteps) + L" " + (down ? L"Dn: " : L"Up: ") +
                    std::to_wstring(ySteps);
    event.keycode = InsertTypeOf(insert_type::kMove).keycode;
    event.flag = std::to_wstring(macro_flag::kMove);
    // Left and up are negative: 5 steps left become 251 (256 - 5), 5 steps right stay 5.
    event.ix = left ? NegativeStepByte(xSteps) : xSteps;
    event.iy = down ? ySteps : NegativeStepByte(ySteps);
    return event;
}
