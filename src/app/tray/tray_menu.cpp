/*
 * Builds the tray menu as a plain table of command, text and check mark, and maps profile commands
 * back to profile indexes.
 */
#include "app/tray/tray_menu.h"

#include "page_host/program_terms.h"
#include "page_host/resource_ids.h"

std::vector<TrayMenuItem> TrayMenuItems(int currentProfile, bool dpiIndicatorOn) {
    std::vector<TrayMenuItem> items;
    // Profile commands run consecutively from IDM_TRAY_PROFILE_1, which lets TrayProfileChoice
    // undo the offset.
    for (int index = 0; index < kTrayProfileCount; ++index)
        items.push_back({IDM_TRAY_PROFILE_1 + index, ProfileButtonLabel(index), index == currentProfile});
    // A default item has command 0, which the menu builder turns into a separator.
    items.push_back({});
    items.push_back({IDM_TRAY_EXPORT_PROFILE, L"Export profile\u2026"});
    items.push_back({IDM_TRAY_IMPORT_PROFILE, L"Import profile\u2026"});
    items.push_back({IDM_TRAY_APP_RULES, L"Application profiles\u2026"});
    items.push_back({});
    items.push_back({IDM_TRAY_DPI_INDICATOR, L"Show DPI changes", dpiIndicatorOn});
    // Its caption (in the current language) and check mark come as the menu opens.
    items.push_back({IDM_START_WITH_WINDOWS, L"Start with Windows"});
    items.push_back({});
    items.push_back({IDM_EXIT, L"Exit"});
    return items;
}

std::optional<int> TrayProfileChoice(int command) {
    // For example, IDM_TRAY_PROFILE_1 + 2 gives 2; a command below the first profile or past the
    // fourth gives nothing.
    const int index = command - IDM_TRAY_PROFILE_1;
    if (index < 0 || index >= kTrayProfileCount) return std::nullopt;
    return index;
}
