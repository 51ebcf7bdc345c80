#pragma once
// The owner-drawn lists of the skin (the macro list of the key page, the macro and event lists of
// the macro page): rows of one height on a mid-grey face with white text, the selected row white
// with near-black text.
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

// Draws one row: its face and, with `withText`, its text from `textLeft` pixels in. Answers
// whether the row is drawn selected; an empty list asks only for its focus and stays grey.
bool DrawSkinListRow(const DRAWITEMSTRUCT& item, HFONT font, int textLeft, bool withText = true);
