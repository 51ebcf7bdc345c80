/*
 * Draws a subclassed push button in one of two ways: from a skin image with an optional hover
 * image, or as a plain rounded button with a gradient fill and an edge frame. Attach stores the
 * object in a window property and installs SubclassProc, which finds the object through Of and
 * routes messages to Handle. Handle tracks hover and focus, repaints, and passes everything else
 * to the control's previous procedure. SetImage switches to image mode and sizes the control to
 * the image at the current scale. Detach, called by the destructor or at WM_NCDESTROY, puts the
 * previous procedure back and removes the property.
 */
#include "ui/ht_button_win32.h"

#include <cwchar>

#include "ui/caption_style.h"
#include "ui/display_scale.h"
#include "ui/gdi_scope_win32.h"
#include "ui/plain_button_look.h"
#include "ui/skin_image_win32.h"

namespace {

const wchar_t kProperty[] = L"CHTButton";
constexpr int kCorner = 5;  // corner ellipse of the rounded region and outline, design pixels

COLORREF ColourOf(const plain_look::Rgb& c) { return RGB(c.red, c.green, c.blue); }

HPEN EdgePen(int width, const plain_look::Rgb& c) { return CreatePen(PS_SOLID, width, ColourOf(c)); }

}  // namespace

CHTButton::CHTButton() {
    outlinePen_ = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    // Both lookups are dereferenced without a check, so FrameOf must yield a frame for hot alone
    // and for focus alone.
    const plain_look::Frame hot = *plain_look::FrameOf(true, false);
    const plain_look::Frame focus = *plain_look::FrameOf(false, true);
    const int widths[4] = {plain_look::kSideEdgeWidth, plain_look::kSideEdgeWidth,
                           plain_look::kTopBottomEdgeHeight, plain_look::kTopBottomEdgeHeight};
    const plain_look::Rgb hotColours[4] = {hot.left, hot.right, hot.top, hot.bottom};
    const plain_look::Rgb focusColours[4] = {focus.left, focus.right, focus.top, focus.bottom};
    // Edge pens are made in the order left, right, top, bottom, which is the order PaintPlain
    // draws the edges in.
    for (int i = 0; i < 4; ++i) {
        hotPens_[i] = EdgePen(widths[i], hotColours[i]);
        focusPens_[i] = EdgePen(widths[i], focusColours[i]);
    }
}

CHTButton::~CHTButton() {
    Detach();
    DeleteObject(outlinePen_);
    for (int i = 0; i < 4; ++i) {
        DeleteObject(hotPens_[i]);
        DeleteObject(focusPens_[i]);
    }
}

bool CHTButton::Attach(HWND control) {
    // Fails on a dead window and on an object that is already attached; one object serves one
    // control at a time.
    if (!IsWindow(control) || window_ != nullptr) return false;
    if (!SetPropW(control, kProperty, this)) return false;
    window_ = control;
    parent_ = GetParent(control);
    LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    // Only the button-type bits are replaced with owner-draw; every other style bit is kept.
    SetWindowLongPtrW(control, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
    // The rounded region is set at the control's current size. WM_SIZE reshapes it when an owner
    // places the control later.
    SetRoundedRegion();
    previousProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CHTButton::SubclassProc)));
    return true;
}

void CHTButton::Detach() {
    if (!window_) return;
    // If the window is already gone, only the stored handle is cleared.
    if (IsWindow(window_) && previousProc_) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc_));
        RemovePropW(window_, kProperty);
    }
    window_ = nullptr;
}

bool CHTButton::SetImage(HBITMAP image) {
    if (!image || !window_) return false;
    BITMAP metrics{};
    // The size is measured on the image drawn at the current scale, while the handed-in image is
    // kept, so RefreshImageSize can measure again at a new scale.
    if (GetObjectW(SkinImageNow(image), sizeof(metrics), &metrics) == 0) return false;
    normalImage_ = image;
    imageMetrics_ = metrics;
    const int width = metrics.bmWidth;
    // A negative height marks a top-down bitmap, so its magnitude is used.
    const int height = metrics.bmHeight < 0 ? -metrics.bmHeight : metrics.bmHeight;
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window_, &client);
    // A rectangular region the size of the client area replaces the rounded one.
    SetWindowRgn(window_, CreateRectRgn(0, 0, client.right, client.bottom), TRUE);
    imageMode_ = TRUE;
    InvalidateRect(window_, nullptr, FALSE);
    return true;
}

void CHTButton::SetCaption(const wchar_t* text, int textStyle, HFONT font) {
    TextStyle = textStyle;
    // wcsncpy leaves a truncated copy unterminated, which the next line covers.
    std::wcsncpy(caption_, text ? text : L"", kCaptionChars);
    caption_[kCaptionChars] = L'\0';
    font_ = font;
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void CHTButton::ReplaceFont(HFONT from, HFONT to) {
    if (font_ != from) return;
    font_ = to;
    if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void CHTButton::RefreshImageSize() {
    // After a scale change, image mode measures the image again and resizes the control; plain
    // mode only reshapes the region to the current size.
    if (imageMode_) {
        SetImage(normalImage_);
    } else if (window_) {
        SetRoundedRegion();
    }
}

void CHTButton::SetRoundedRegion() {
    RECT client{};
    GetClientRect(window_, &client);
    // The corner scales with the display: 5 design pixels are 6 at 125%, 8 at 150% and 10 at 200%.
    const int corner = display_scale::ToDevice(kCorner);
    SetWindowRgn(window_, CreateRoundRectRgn(client.left, client.top, client.right, client.bottom, corner, corner),
                 TRUE);
}

void CHTButton::Repaint() { InvalidateRect(window_, nullptr, FALSE); }

LRESULT CALLBACK CHTButton::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CHTButton* self = Of(hwnd);
    // After Detach the property is gone, so a late message goes to the default procedure.
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT CHTButton::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(previousProc_, window_, message, wParam, lParam);
}

LRESULT CHTButton::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SETFOCUS:
            focused_ = TRUE;
            Repaint();
            break;
        case WM_KILLFOCUS:
            focused_ = FALSE;
            Repaint();
            break;
        case WM_MOUSEMOVE:
            // The leave notice is asked for only on entering, not on every move, and its
            // WM_MOUSELEAVE clears hot_.
            if (!hot_) {
                hot_ = TRUE;
                Repaint();
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
                TrackMouseEvent(&track);
            }
            break;
        case WM_MOUSELEAVE:
            hot_ = FALSE;
            Repaint();
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            // Only a repaint is added; the press and release themselves still reach the button.
            Repaint();
            break;
        case WM_LBUTTONDBLCLK:
            // An owner-drawn button reports a quick second press as a double click and no click;
            // the template's push button counts it as a click, and so do we (a switch pressed twice
            // quickly flips twice).
            Repaint();
            return PassOn(WM_LBUTTONDOWN, wParam, lParam);
        case WM_SETTEXT: {
            // The window text takes over the caption; show it without waiting for another repaint.
            LRESULT result = PassOn(message, wParam, lParam);
            Repaint();
            return result;
        }
        case WM_SIZE:
            // Without an image the rounded outline follows the control's size (owners place a
            // control after attaching it); an image fixes the region to the image's size.
            if (!imageMode_) SetRoundedRegion();
            break;
        case WM_NCDESTROY: {
            // The handle may be reused after this: let go of it now.
            HWND hwnd = window_;
            WNDPROC previous = previousProc_;
            // Detach puts the previous procedure back and drops the property. The saved handle and
            // procedure then finish the destruction.
            Detach();
            return CallWindowProcW(previous, hwnd, message, wParam, lParam);
        }
        default:
            break;
    }
    return PassOn(message, wParam, lParam);
}

void CHTButton::TakeWindowText() {
    wchar_t text[kCaptionChars + 1] = {};
    // Window text, when there is any, takes over the caption SetCaption gave; an empty text keeps
    // that caption. At most kCaptionChars characters are read, which fits caption_.
    if (GetWindowTextW(window_, text, kCaptionChars + 1) > 0) std::wcscpy(caption_, text);
}

void CHTButton::DrawCaption(HDC dc, RECT textRect, UINT alignment) {
    if (caption_[0] == L'\0') return;
    // A null font_ selects nothing, so the DC's current font is used.
    gdi::Selection font(dc, font_);
    SetTextColor(dc, textColour_);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption_, -1, &textRect, alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CHTButton::Paint() {
    gdi::PaintScope paint(window_);
    HDC dc = paint.dc();
    gdi::SavedState saved(dc);
    gdi::Owned<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    // Drawing is clipped to the window's region, so painting stays inside the rounded outline or
    // the image's rectangle.
    if (GetWindowRgn(window_, region.get()) != ERROR) SelectClipRgn(dc, region.get());
    RECT client{};
    GetClientRect(window_, &client);
    if (imageMode_) {
        PaintImage(dc, client);
    } else {
        PaintPlain(dc, client);
    }
}

void CHTButton::PaintImage(HDC dc, const RECT& client) {
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    gdi::MemoryDc offscreen(dc);
    // The button is composed off-screen and copied in one BitBlt, so a half-drawn button is never
    // shown.
    gdi::Owned<HBITMAP> canvas(CreateCompatibleBitmap(dc, width, height));
    gdi::MemoryDc imageDc(dc);
    if (!offscreen || !canvas || !imageDc) return;
    gdi::Selection canvasChosen(offscreen.get(), canvas.get());
    SetBkMode(offscreen.get(), TRANSPARENT);
    // The part of a control larger than its image stays blank.
    PatBlt(offscreen.get(), 0, 0, width, height, BLACKNESS);

    // The hover image is used only while the pointer is over the button and an image is set.
    // Otherwise the normal image is shown and the caption takes the style's own colour.
    const bool showHover = hot_ && HoverImage != nullptr;
    textColour_ = gdi::ToColorRef(caption_style::ColourOf(TextStyle, showHover));
    {
        gdi::Selection imageChosen(imageDc.get(), SkinImageNow(showHover ? HoverImage : normalImage_));
        BitBlt(offscreen.get(), 0, 0, width, height, imageDc.get(), 0, 0, SRCCOPY);
    }

    TakeWindowText();
    const caption_style::Rule rule = caption_style::RuleOf(TextStyle);
    RECT textRect = client;
    // The style's inset is in design pixels, so style 1's 18 becomes 27 at 150%.
    textRect.left += display_scale::ToDevice(rule.leftInset);
    DrawCaption(offscreen.get(), textRect, rule.align == caption_style::Align::Left ? DT_LEFT : DT_CENTER);

    BitBlt(dc, 0, 0, width, height, offscreen.get(), 0, 0, SRCCOPY);
}

void CHTButton::PaintPlain(HDC dc, const RECT& client) {
    {
        gdi::Selection pen(dc, outlinePen_);
        gdi::Selection brush(dc, GetStockObject(NULL_BRUSH));
        const int corner = display_scale::ToDevice(kCorner);
        RoundRect(dc, client.left, client.top, client.right, client.bottom, corner, corner);
    }
    RECT inner = client;
    // The fill is drawn inside the outline, one system edge width in from each side.
    InflateRect(&inner, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
    const int innerHeight = inner.bottom - inner.top;

    // One brush per gradient step, made and deleted on every paint.
    HBRUSH steps[plain_look::kGradientSteps];
    for (int i = 0; i < plain_look::kGradientSteps; ++i)
        steps[i] = CreateSolidBrush(ColourOf(plain_look::GradientStep(i, hot_, focused_)));
    for (int y = 0; y <= plain_look::LastFilledRow(innerHeight); ++y) {
        RECT row{inner.left, inner.top + y, inner.right, inner.top + y + 1};
        // Each row is filled with the brush of its step; rows after LastFilledRow stay unfilled.
        FillRect(dc, &row, steps[plain_look::StepOfRow(y, innerHeight)]);
    }
    for (HBRUSH b : steps) DeleteObject(b);

    if (std::optional<plain_look::Frame> frame = plain_look::FrameOf(hot_, focused_)) {
        // When the button is both hot and focused, the hot pens are used.
        HPEN* pens = hot_ ? hotPens_ : focusPens_;
        const POINT edges[4][2] = {
            {{inner.left + 1, inner.top}, {inner.left + 1, inner.bottom}},       // left, 3 px
            {{inner.right - 2, inner.top}, {inner.right - 2, inner.bottom}},     // right, 3 px
            {{inner.left, inner.top}, {inner.right, inner.top}},                 // top, 2 px
            {{inner.left, inner.bottom - 1}, {inner.right, inner.bottom - 1}},   // bottom, 2 px
        };
        for (int i = 0; i < 4; ++i) {
            gdi::Selection pen(dc, pens[i]);
            MoveToEx(dc, edges[i][0].x, edges[i][0].y, nullptr);
            LineTo(dc, edges[i][1].x, edges[i][1].y);
        }
        if (frame->focusRectangle) DrawFocusRect(dc, &inner);
    }

    TakeWindowText();
    DrawCaption(dc, inner, DT_CENTER);
}

CHTButton* CHTButton::Of(HWND window) {
    // Null for a null window or for one with no button attached.
    return window ? static_cast<CHTButton*>(GetPropW(window, kProperty)) : nullptr;
}
