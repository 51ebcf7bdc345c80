#pragma once
// Where the main window's buttons sit and which skin images they wear, in design pixels.
#include "page_host/main_window_page.h"
#include "page_host/resource_ids.h"
#include "ui/placement.h"

namespace index_layout {

// A button with a normal/hover image pair ("<stem>0.bmp", "<stem>1.bmp") or one fixed image,
// which is also its hover image when `fixedHovers`.
struct ButtonSkin {
    int id;
    const wchar_t* stem;
    const wchar_t* fixed;
    Placement place;
    bool fixedHovers = false;
};

inline const ButtonSkin kButtons[] = {
    {IDC_INDEX_LANGUAGE, L"languagebt", nullptr, {900, 15, 85, 26}},
    // No hover look: over a hover image a caption turns dark grey, unreadable on the dark strip.
    {IDC_INDEX_STATUS, nullptr, L"fwversionbt.bmp", {500, 691, 350, 20}},
    {IDC_INDEX_RESTORE, L"default", nullptr, {1107, 691, 70, 20}},
    {IDC_INDEX_MINIMIZE, L"minbt", nullptr, {1124, 14, 21, 21}},
    {IDC_INDEX_CLOSE, L"closebt", nullptr, {1154, 16, 21, 21}},
    {IDC_INDEX_NAV_KEY, L"menu_key", nullptr, {28, 81, 59, 59}},
    {IDC_INDEX_NAV_POINTER, L"menu_pointer", nullptr, {28, 141, 59, 59}},
    {IDC_INDEX_NAV_MACRO, L"menu_macro", nullptr, {28, 201, 59, 59}},
    {IDC_INDEX_NAV_LIGHT, L"menu_color", nullptr, {28, 261, 59, 59}},
    {IDC_INDEX_NAV_SYSSET, L"menu_sysset", nullptr, {28, 261, 59, 59}},
    {IDC_INDEX_PROFILE, nullptr, L"profilebt.bmp", {27, 689, 115, 26}, true},
};
// Beside the profile button; its images hold the words, one pair per language.
constexpr Placement kWriteProfilePlace = {150, 689, 115, 26};
constexpr Placement kBatteryPlace = {27, 16, 55, 25};
constexpr Placement kConnectionPlace = {103, 15, 85, 26};
constexpr Placement kProfilePickerPlace = {27, 576, 115, 110};

// The navigation button of a page.
inline int NavigationCommand(PageId page) {
    switch (page) {
        case PageId::Key: return IDC_INDEX_NAV_KEY;
        case PageId::Pointer: return IDC_INDEX_NAV_POINTER;
        case PageId::Macro: return IDC_INDEX_NAV_MACRO;
        case PageId::Light: return IDC_INDEX_NAV_LIGHT;
        case PageId::System: return IDC_INDEX_NAV_SYSSET;
    }
    return 0;
}

}  // namespace index_layout
