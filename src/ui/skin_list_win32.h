#pragma once
// The owner-drawn lists of the skin: rows of one height. The macro and event lists of the macro
// page lie on a mid-grey face with white text, the selected row white with near-black text; the
// key page's macro choice draws its rows from the skin's row art, as its neighbouring lists do.
#include <windows.h>

#include "ui/placement.h"

namespace skin_list {
constexpr int kRowHeight = 20;
constexpr int kTextLeft = 10;  // a row's text, from its left edge
constexpr COLORREF kFace = RGB(109, 109, 109);
}  // namespace skin_list

// Gives an owner-drawn list of a template the skin's row height and font, and its place. A list
// asks for its row height while its dialog is being made, before any owner could answer; the
// height is a constant of the skin, so it is set here instead.
void SetUpSkinList(HWND list, HFONT font, const Placement& place);

// Draws one row: its face and, with `withText`, its text from `textLeft` pixels in; a text after a
// tab is a second column, drawn at the row's right end. Answers
// whether the row is drawn selected; an empty list asks only for its focus and stays grey.
bool DrawSkinListRow(const DRAWITEMSTRUCT& item, HFONT font, int textLeft, bool withText = true);

// The row art of a list: a pale well with dark text, lit for the marked row (the button's current
// choice) and for the selected one.
struct SkinListRowArt {
    HBITMAP normal = nullptr;
    HBITMAP lit = nullptr;
};
void DrawSkinListArtRow(const DRAWITEMSTRUCT& item, HFONT font, int textLeft, const SkinListRowArt& art, bool marked);
// The colour of the well below the last row: the frame beside the row art's left edge line (two
// pixels in, where the frame lies at every scale).
COLORREF SkinListWellColour(const SkinListRowArt& art);
