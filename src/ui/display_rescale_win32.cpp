/*
 * Applies a new display scale to every window of this thread. ApplyDisplayScale sets the scale,
 * redraws the skin images and remakes the shared fonts, keeping the old font handles in a Change.
 * Rescale then visits each top-level window and each of its children. It swaps old fonts for new
 * ones by position, resizes skinned buttons, picture controls and owner-drawn list rows, and
 * places the control again. The old fonts are deleted only after every window has been moved to
 * the new ones.
 */
#include "ui/display_rescale_win32.h"

#include <vector>

#include "ui/display_scale.h"
#include "ui/ht_button_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/ui_fonts_win32.h"

namespace {

// A window property on a picture control holding the bitmap its owner set. Each scale change then
// starts from that image rather than from the copy shown at an earlier scale.
const wchar_t kPictureImage[] = L"VelmoraPictureImage";

struct Change {
    int oldPercent;
    UiFontSet::Handles oldFonts;
    const UiFontSet& fonts;
};

// Maps an old font to the new font at the same index among the four shared fonts. A font not among
// them, or null, gives null, and the window keeps its font.
HFONT NewFont(const Change& change, HFONT font) {
    const HFONT now[4] = {change.fonts.Label18, change.fonts.Caption20, change.fonts.Text18, change.fonts.Small15};
    for (int i = 0; i < 4; ++i)
        if (font && font == change.oldFonts.fonts[i]) return now[i];
    return nullptr;
}

void Rescale(HWND window, const Change& change) {
    if (HFONT font = NewFont(change, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))))
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (CHTButton* button = CHTButton::Of(window)) {
        // ReplaceFont does nothing unless the button uses the `from` font, so offering every
        // old/new pair reaches whichever font the button has.
        for (int i = 0; i < 4; ++i) button->ReplaceFont(change.oldFonts.fonts[i], NewFont(change, change.oldFonts.fonts[i]));
        button->RefreshImageSize();
    }
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // A picture control draws its bitmap itself: it is given the one drawn at the new scale, and
    // keeps the image its owner handed it beside it for the next change.
    if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) {
        HANDLE handedOut = GetPropW(window, kPictureImage);
        // On the first change there is no property yet, so the image the control shows now is the
        // one its owner set.
        if (!handedOut) handedOut = reinterpret_cast<HANDLE>(SendMessageW(window, STM_GETIMAGE, IMAGE_BITMAP, 0));
        // If the property cannot be stored, the control is left alone, so the owner's image is
        // never lost.
        if (handedOut && SetPropW(window, kPictureImage, handedOut))
            SendMessageW(window, STM_SETIMAGE, IMAGE_BITMAP,
                         reinterpret_cast<LPARAM>(SkinImageNow(static_cast<HBITMAP>(handedOut))));
    }
    // Owner-drawn lists keep rows of a design height.
    if (lstrcmpiW(className, L"ListBox") == 0 && (style & LBS_OWNERDRAWFIXED)) {
        const LRESULT height = SendMessageW(window, LB_GETITEMHEIGHT, 0, 0);
        if (height > 0)
            SendMessageW(window, LB_SETITEMHEIGHT, 0,
                         display_scale::ToDevice(display_scale::ToDesign(static_cast<int>(height), change.oldPercent)));
    }
    PlaceAgain(window);
}

BOOL CALLBACK CollectWindow(HWND top, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(top);
    return TRUE;
}

BOOL CALLBACK RescaleChild(HWND child, LPARAM change) {
    Rescale(child, *reinterpret_cast<const Change*>(change));
    return TRUE;
}

}  // namespace

void ApplyDisplayScale(int percent, UiFontSet& fonts, HWND mainWindow) {
    const int oldPercent = display_scale::Current();
    display_scale::SetCurrent(percent);
    // SetCurrent ignores a percent that is not a skin scale, so this one comparison catches both a
    // rejected value and an unchanged scale.
    if (display_scale::Current() == oldPercent) return;
    RedrawSkinImagesAtCurrentScale();
    const Change change{oldPercent, fonts.Remake(), fonts};

    std::vector<HWND> tops;
    // The top-level windows are collected first and walked afterwards, so the list is fixed before
    // any window is changed.
    EnumThreadWindows(GetCurrentThreadId(), &CollectWindow, reinterpret_cast<LPARAM>(&tops));
    for (HWND top : tops) {
        if (top != mainWindow && IsWindowVisible(top)) {
            // A popup open now keeps its corner and takes its size at the new scale.
            RECT r{};
            GetWindowRect(top, &r);
            const auto resize = [&](LONG device) {
                // Each side goes through design pixels at the old scale. For example, 400 device
                // pixels at 100% become 500 at 125%.
                return display_scale::ToDevice(display_scale::ToDesign(static_cast<int>(device), oldPercent));
            };
            SetWindowPos(top, nullptr, 0, 0, resize(r.right - r.left), resize(r.bottom - r.top),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Rescale(top, change);
        EnumChildWindows(top, &RescaleChild, reinterpret_cast<LPARAM>(&change));
    }
    // Deleted only now, after every window and button has been given its new font.
    for (HFONT old : change.oldFonts.fonts)
        if (old) DeleteObject(old);
    if (mainWindow) RedrawWindow(mainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}
