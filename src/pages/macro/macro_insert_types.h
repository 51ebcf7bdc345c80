#pragma once
// The ten kinds of event the macro page inserts by hand, the event each makes, and the text an
// event shows as a line of the event list.
#include <optional>
#include <string>

#include "model/macro_model.h"
#include "store/language_tables.h"

namespace insert_type {
constexpr int kNone = -1;  // nothing chosen yet
constexpr int kKeyDown = 0;
constexpr int kKeyUp = 1;
constexpr int kDelay = 2;
constexpr int kMove = 9;
constexpr int kCount = 10;
}  // namespace insert_type

namespace macro_line {
constexpr size_t kLength = 49;       // characters of an event line
constexpr size_t kDelayLength = 19;  // characters of an inserted delay's value
}  // namespace macro_line

// What insert type n makes: its event type and, for a mouse button or a movement, the fixed
// keycode (a key takes the captured key's usage, a delay the box's milliseconds).
struct InsertTypeInfo {
    int flag;
    const wchar_t* keycode;  // null: taken from the input
};
const InsertTypeInfo& InsertTypeOf(int type);
bool ValidInsertType(int type);

// The insert type that makes a mouse-button event of `flag` (3..8); nothing for other events.
// Stored files carry flag and keycode, so a line names the button by them, the same word right
// after the insert and whenever the macro is shown again.
std::optional<int> MouseButtonInsertType(int flag);

// The word of insert type n: word n + 1 of the language's insert-type section.
const std::wstring& InsertTypeWord(const LanguageTables& words, int type);

// The line of an event: a mouse button's word, a delay as its milliseconds with "ms", anything
// else its keyname; at most 49 characters.
std::wstring EventLineText(const MacroEvent& event, const LanguageTables& words);
// A delay's line, the same whether it was just recorded or inserted or the macro is shown again.
std::wstring DelayLineText(const std::wstring& milliseconds);

// The icon an event line carries, by event type.
enum class EventIcon { None, Press, Release, Delay };
EventIcon EventIconOf(const std::wstring& flag);

// A movement of `x` steps left or right and `y` steps up or down (the boxes' texts; empty is 0,
// and a step is held to what a signed byte carries in its direction): its text ("L: 5 Up: 3") and
// the steps as byte values, 256 - n for a step of n left or up.
MacroEvent MoveEvent(const std::wstring& x, bool left, const std::wstring& y, bool down);
