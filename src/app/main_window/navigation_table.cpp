/*
 * Holds one row per navigation button and finds a button's row by its command id. The light
 * button's row selects no navigation image, since its button stays hidden, and it hides fewer
 * floating windows than the other rows.
 */
#include "app/main_window/navigation_table.h"

#include "page_host/resource_ids.h"

namespace {

using P = PageId;

// The light button is never shown, yet its row exists: the page is reachable by its command.
const NavigationRow kRows[] = {
    {IDC_INDEX_NAV_KEY, P::Key, P::Key, {P::Macro, P::Light, P::Pointer, P::System},
     {P::Pointer, P::Macro, P::System, P::Light}, {P::Pointer, P::Light, P::Macro}},
    {IDC_INDEX_NAV_POINTER, P::Pointer, P::Pointer, {P::Key, P::Macro, P::System},
     {P::Key, P::Macro, P::System}, {P::Key, P::Macro, P::Light}},
    {IDC_INDEX_NAV_MACRO, P::Macro, P::Macro, {P::Key, P::Pointer, P::System},
     {P::Key, P::Pointer, P::System, P::Light}, {P::Key, P::Pointer, P::Macro, P::Light}},
    {IDC_INDEX_NAV_LIGHT, P::Light, std::nullopt, {P::Key, P::Macro, P::Pointer, P::System},
     {P::Key, P::Macro, P::System, P::Pointer}, {P::Key, P::Macro}},
    {IDC_INDEX_NAV_SYSSET, P::System, P::System, {P::Key, P::Macro, P::Pointer},
     {P::Key, P::Macro, P::Pointer, P::Light}, {P::Key, P::Pointer, P::Macro, P::Light}},
};

}  // namespace

// A linear search over the five rows; the first row with the command wins, and nullptr means the
// command is not a navigation button.
const NavigationRow* FindNavigationRow(int command) {
    for (const NavigationRow& row : kRows)
        if (row.command == command) return &row;
    return nullptr;
}
