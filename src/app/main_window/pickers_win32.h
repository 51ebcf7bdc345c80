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

// Shows the profile picker in its place over the main dialog (nothing for a null picker).
void ShowProfilePickerInPlace(HWND picker);
// Shows the language picker under the main dialog's language button: a popup, placed on the
// screen (device pixels) at its design size (nothing for a null picker).
void ShowLanguagePickerUnder(HWND picker, HWND languageButton);
