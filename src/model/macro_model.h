#pragma once
// A macro in memory: the steps the mouse plays, as the macro page edits them, the library file
// stores them and the upload sends them.
#include <cstddef>
#include <string>
#include <vector>

// A macro's identity (strno): 20 characters of 0-9, A-Z, a-z.
namespace macro_id {
constexpr size_t kLength = 20;
constexpr const wchar_t* kAlphabet = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kAlphabetSize = 62;
}  // namespace macro_id
// True for a text of that form.
bool IsMacroId(const std::wstring& text);

// Event types ("flag").
namespace macro_flag {
constexpr int kKeyDown = 1;
constexpr int kKeyUp = 2;
constexpr int kLeftDown = 3;
constexpr int kLeftUp = 4;
constexpr int kMiddleDown = 5;
constexpr int kMiddleUp = 6;
constexpr int kRightDown = 7;
constexpr int kRightUp = 8;
constexpr int kDelay = 9;
constexpr int kMove = 10;
}  // namespace macro_flag

struct MacroEvent {
    std::wstring keyname;  // what the lists show: key name, "Time", button word or movement text
    std::wstring keycode;  // key: HID usage "%x"; delay: milliseconds in decimal; button "1"/"2"/"4"; move "5"
    std::wstring flag;     // event type as decimal text
    int ix = 0;            // movement: byte value of the horizontal step
    int iy = 0;            // movement: byte value of the vertical step
};

struct MacroEntry {
    std::wstring name;     // from the macro name file
    int macrokeynum = 0;   // number of events
    int bytenum = 0;       // carried from file to file
    int cyclenum = 1;
    std::wstring strno;    // 20-character identity
    int delaymode = 0;     // 0 measured, 1 fixed delaytime, 2 none
    int delaytime = 0;
    int cyclemode = 0;
    std::vector<MacroEvent> events;
};

struct MacroLibrary {
    std::vector<MacroEntry> entries;
    int number = 0;  // the count as the file holds it
    int macrosn = 0;  // counter of the macro name file, carried from load to save
};

// The releases a macro still owes at the end of `events`: a key-up for every key and a button
// release for every mouse button whose last event is a press, in the order they were pressed. A
// macro that the mouse plays must leave nothing held, so these always need room.
std::vector<MacroEvent> ReleasesOwed(const std::vector<MacroEvent>& events);

// The macro being edited on the macro page: a copy outside the library until it is saved.
using MacroEditBuffer = MacroEntry;

// The last library entry whose strno is `macroNo` (exact), or null: a later copy of an identity
// wins.
const MacroEntry* FindMacro(const MacroLibrary& macros, const std::wstring& macroNo);
