#pragma once
// What a mouse button does. The value is stored in the profile file as a decimal number.
enum class KeyFunctionType : int {
    MouseFunction = 0,  // a mouse button or wheel step; index 0..9
    MediaKey = 1,       // index 0..7
    MacroKey = 2,       // a macro of the library, by its strno; index -1
    SystemKey = 3,      // index 0..10
    Sensitivity = 4,    // DPI functions; index 0..2
    // 5 is not produced by any panel.
    ComboKey = 6,       // a key combination held as text; index 0
    FireKey = 7,        // rapid repeat of one of five buttons; index 0..4
    Disable = 8,        // index 8
};

// Entries of each type's table.
namespace key_function {
constexpr int kMouseFunctionCount = 10;
constexpr int kMediaKeyCount = 8;
constexpr int kSystemKeyCount = 11;
constexpr int kSensitivityCount = 3;
constexpr int kFireKeyCount = 5;
constexpr int kDisableIndex = 8;
}  // namespace key_function
