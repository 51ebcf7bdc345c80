/*
 * Sets up and owner-draws skin list boxes. Each row is drawn as a flat fill or a row image, then
 * its text, which may have a right-hand second column after a tab. SkinListWellColour samples the
 * row image for the colour around the rows.
 */
#include "ui/skin_list_win32.h"

#include <string>

#include "ui/caption_style.h"
#include "ui/display_scale.h"
#include "ui/gdi_scope_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_image_win32.h"

namespace {
constexpr COLORREF kSelectedFace = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kSelectedText = RGB(12, 12, 12);
// The item ID the list sends when it has no rows and only its focus is drawn.
constexpr UINT kNoRow = static_cast<UINT>(-1);
}  // namespace

void SetUpSkinList(HWND list, HFONT font, const Placement& place) {
    if (!list) return;
    // The row height is in design pixels and is converted here, like the placement below.
    SendMessageW(list, LB_SETITEMHEIGHT, 0, display_scale::ToDevice(skin_list::kRowHeight));
    if (font) SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    PlaceWindow(list, place, false);
}

namespace {
// The row's text from `textLeft` pixels in; a text after a tab is a second column, drawn at the
// row's right end.
void DrawRowText(const DRAWITEMSTRUCT& item, HFONT font, int textLeft, COLORREF colour) {
    const LRESULT length = SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
    // Leaves room for the terminating null that LB_GETTEXT writes, then trims it. A negative
    // LB_ERR length gives an empty text.
    std::wstring text(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    textLeft = display_scale::ToDevice(textLeft);  // given in design pixels
    RECT textRect = item.rcItem;
    textRect.left += textLeft;
    HGDIOBJ oldFont = font ? SelectObject(item.hDC, font) : nullptr;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, colour);
    const size_t tab = text.find(L'\t');
    if (tab != std::wstring::npos) {
        const std::wstring right = text.substr(tab + 1);
        text.resize(tab);
        RECT rightRect = item.rcItem;
        // The right column stops textLeft pixels short of the row's end, mirroring the left
        // margin.
        rightRect.right -= textLeft;
        DrawTextW(item.hDC, right.c_str(), static_cast<int>(right.size()), &rightRect,
                  DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SIZE rightSize{};
        GetTextExtentPoint32W(item.hDC, right.c_str(), static_cast<int>(right.size()), &rightSize);
        // With a row from 0 to 200, margin 6 and right text 40 wide, the right column ends at 194
        // and the left text runs from 6 to 148.
        textRect.right = rightRect.right - rightSize.cx - textLeft;
    }
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (oldFont) SelectObject(item.hDC, oldFont);
}
}  // namespace

bool DrawSkinListRow(const DRAWITEMSTRUCT& item, HFONT font, int textLeft, bool withText) {
    // A selected state reported for the no-row item does not count as selected.
    const bool selected = (item.itemState & ODS_SELECTED) != 0 && item.itemID != kNoRow;
    gdi::Owned<HBRUSH> fill(CreateSolidBrush(selected ? kSelectedFace : skin_list::kFace));
    FillRect(item.hDC, &item.rcItem, fill.get());
    // The fill alone serves empty lists and rows drawn without text.
    if (item.itemID == kNoRow || !withText) return selected;
    DrawRowText(item, font, textLeft, selected ? kSelectedText : kText);
    return selected;
}

void DrawSkinListArtRow(const DRAWITEMSTRUCT& item, HFONT font, int textLeft, const SkinListRowArt& art, bool marked) {
    if (item.itemID == kNoRow) return;  // an empty list asks only for its focus
    const bool lit = marked || (item.itemState & ODS_SELECTED) != 0;
    // A lit row without a lit image falls back to the normal image.
    const HBITMAP face = lit && art.lit ? art.lit : art.normal;
    if (face) {
        gdi::MemoryDc imageDc(item.hDC);
        gdi::Selection chosen(imageDc.get(), SkinImageNow(face));
        // Copies the image from its top-left at its own pixels, clipped to the row, with no
        // stretch.
        BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right - item.rcItem.left,
               item.rcItem.bottom - item.rcItem.top, imageDc.get(), 0, 0, SRCCOPY);
    }
    DrawRowText(item, font, textLeft, gdi::ToColorRef(caption_style::kDarkGrey));
}

COLORREF SkinListWellColour(const SkinListRowArt& art) {
    if (!art.normal) return skin_list::kFace;
    HDC screen = GetDC(nullptr);
    COLORREF colour = skin_list::kFace;
    {
        gdi::MemoryDc imageDc(screen);
        gdi::Selection chosen(imageDc.get(), SkinImageNow(art.normal));
        // Pixel (2, 0) of the normal row image. CLR_INVALID, as for an image too small to have
        // that pixel, keeps the flat face colour.
        const COLORREF pixel = GetPixel(imageDc.get(), 2, 0);
        if (pixel != CLR_INVALID) colour = pixel;
    }
    ReleaseDC(nullptr, screen);
    return colour;
}
