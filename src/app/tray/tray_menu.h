#pragma once
// The tray icon's menu, as one table: the four profiles the picker offers (the current one
// checked; choosing one switches to it and writes it to the mouse), the export and import of the
// current profile, the switch of the DPI indicator (checked while on), "Start with Windows", and
// "Exit" last. The dialog builds the menu from this list each time it opens.
#include <optional>
#include <string>
#include <vector>

struct TrayMenuItem {
    int command = 0;      // 0 for a separator
    std::wstring text;
    bool checked = false;
};

constexpr int kTrayProfileCount = 4;  // profiles 1..4, as the picker offers them

std::vector<TrayMenuItem> TrayMenuItems(int currentProfile, bool dpiIndicatorOn);
// The profile index (0..3) a tray command chooses, if it is one of the profile items.
std::optional<int> TrayProfileChoice(int command);
