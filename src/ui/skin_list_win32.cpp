#include "ui/skin_list_win32.h"

#include <string>

#include "ui/display_scale.h"
#include "ui/gdi_scope_win32.h"
#include "ui/place_window_win32.h"

namespace {
constexpr COLORREF kSelectedFace = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(255, 255, 255);
constexpr COLORREF kSelectedText = RGB(12, 12, 12);
constexpr UINT kNoRow = static_cast<UINT>(-1);
}  // namespace

void SetUpSkinList(HWND list, HFONT font, const Placement& place) {
    if (!list) return;
    SendMessageW(list, LB_SETITEMHEIGHT, 0, display_scale::ToDevice(skin_list::kRowHeight));
    if (font) SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    PlaceWindow(list, place, false);
}

bool DrawSkinListRow(const DRAWITEMSTRUCT& item, HFONT font, int textLeft, bool withText) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0 && item.itemID != kNoRow;
    gdi::Owned<HBRUSH> fill(CreateSolidBrush(selected ? kSelectedFace : skin_list::kFace));
    FillRect(item.hDC, &item.rcItem, fill.get());
    if (item.itemID == kNoRow || !withText) return selected;
    const LRESULT length = SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
    std::wstring text(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    textLeft = display_scale::ToDevice(textLeft);  // given in design pixels
    RECT textRect = item.rcItem;
    textRect.left += textLeft;
    HGDIOBJ oldFont = font ? SelectObject(item.hDC, font) : nullptr;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, selected ? kSelectedText : kText);
    const size_t tab = text.find(L'\t');
    if (tab != std::wstring::npos) {
        // A second column, at the right end of the row.
        const std::wstring right = text.substr(tab + 1);
        text.resize(tab);
        RECT rightRect = item.rcItem;
        rightRect.right -= textLeft;
        DrawTextW(item.hDC, right.c_str(), static_cast<int>(right.size()), &rightRect,
                  DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SIZE rightSize{};
        GetTextExtentPoint32W(item.hDC, right.c_str(), static_cast<int>(right.size()), &rightSize);
        textRect.right = rightRect.right - rightSize.cx - textLeft;
    }
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (oldFont) SelectObject(item.hDC, oldFont);
    return selected;
}
