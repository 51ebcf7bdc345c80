#pragma once
// What each navigation button of the main window does: the page it opens, which navigation
// images it selects and resets, and which pages and floating windows it hides. A change to the
// main window's navigation is a change to this table.
#include <optional>
#include <vector>

#include "page_host/main_window_page.h"

struct NavigationRow {
    int command;                       // IDC_INDEX_NAV_*
    PageId page;                       // shown and placed
    std::optional<PageId> selected;    // the navigation image set to "selected"
    std::vector<PageId> normal;        // navigation images set to "normal"
    std::vector<PageId> hiddenPages;
    // Pages whose floating windows are hidden; the key page's entry also hides the profile
    // picker (HideKeyPanels).
    std::vector<PageId> hiddenFloating;
};

// The row of a navigation command; nothing for another command.
const NavigationRow* FindNavigationRow(int command);
