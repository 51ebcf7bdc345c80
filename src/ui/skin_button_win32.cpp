/*
 * Builds the state 0 and state 1 image paths for a stem and hands the images to a button.
 * MakeSkinButton attaches, then applies, then places, in that order.
 */
#include "ui/skin_button_win32.h"

#include "ui/place_window_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

SkinImagePair LoadSkinPair(const std::wstring& folder, const std::wstring& stem) {
    return {LoadSkinImage(skin::SkinStatePath(folder, stem, 0)), LoadSkinImage(skin::SkinStatePath(folder, stem, 1))};
}

bool ApplySkinPair(CHTButton& button, const SkinImagePair& pair) {
    const bool set = button.SetImage(pair.normal);
    // A missing hover image leaves the button's existing HoverImage as it was.
    if (pair.hover) button.HoverImage = pair.hover;
    return set;
}

bool MakeSkinButton(CHTButton& button, HWND dialog, int id, const SkinImagePair& pair, const Placement& place) {
    if (!button.Attach(GetDlgItem(dialog, id))) return false;
    ApplySkinPair(button, pair);
    PlaceWindow(button.Window(), place);
    return true;
}
