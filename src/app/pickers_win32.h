#pragma once
// The two small skinned popups of the main dialog: the profile picker (template 162, a child of
// the main dialog, profiles 1..4) and the language picker (template 171, a popup the main dialog
// owns, Chinese and English). Each is created once and then only shown and hidden; a choice hides
// it and is handed to the main dialog. A picker's state goes with its window; captions are drawn
// in `captionFont`.
#include <windows.h>

#include <functional>

// `onPick` receives the profile index 0..3.
HWND CreateProfilePicker(HWND mainDialog, HFONT captionFont, std::function<void(int)> onPick);
// `onPick` receives the language index 0 (Chinese) or 1 (English).
HWND CreateLanguagePicker(HWND mainDialog, HFONT captionFont, std::function<void(int)> onPick);
