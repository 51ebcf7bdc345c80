#pragma once
// CHTButton: a push button of a dialog template turned into a skinned button. It takes over the
// control's window procedure and draws a bitmap (a normal and an optional hover image) with an
// optional caption; a button without an image gets a plain gradient look. Everything else stays
// the button's own, so a click still reaches the parent as the usual command with the control id.
//
// Owners create one per control and keep it for the run:
//   construct → Attach → SetImage → (HoverImage = …) → move the control → SetCaption.
#include <windows.h>

class CHTButton {
public:
    static constexpr int kCaptionChars = 255;

    CHTButton();
    virtual ~CHTButton();
    CHTButton(const CHTButton&) = delete;
    CHTButton& operator=(const CHTButton&) = delete;

    // Takes over `control`. False, leaving the control untouched, when it is not a window or the
    // window property cannot be stored.
    bool Attach(HWND control);

    // Makes `image` the normal image and resizes the control to it. False for a null image: the
    // button keeps its previous image, or the plain look if it never had one.
    bool SetImage(HBITMAP image);

    // Labels the button: caption (cut to 255 characters), its TextStyle (0..8) and font (null keeps
    // the DC's font); repaints.
    void SetCaption(const wchar_t* text, int textStyle, HFONT font);

    // Drawn while the pointer is over the button. Owners set it after SetImage, only when the
    // hover image loaded. The button does not own its images or font.
    HBITMAP HoverImage = nullptr;
    int TextStyle = 0;

    // After a change of display scale: the caption's font, when it is `from`, becomes `to`, and
    // the control takes the size of its image as now drawn.
    void ReplaceFont(HFONT from, HFONT to);
    void RefreshImageSize();

    HWND Window() const { return window_; }
    // The button attached to `window`, or null.
    static CHTButton* Of(HWND window);
    HBITMAP Image() const { return normalImage_; }
    const wchar_t* Caption() const { return caption_; }
    bool IsHot() const { return hot_ != FALSE; }
    bool InImageMode() const { return imageMode_ != FALSE; }

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();
    void Repaint();
    void Paint();
    void PaintImage(HDC dc, const RECT& client);
    void PaintPlain(HDC dc, const RECT& client);
    void TakeWindowText();
    void DrawCaption(HDC dc, RECT textRect, UINT alignment);
    void SetRoundedRegion();

    HWND window_ = nullptr;
    HWND parent_ = nullptr;
    WNDPROC previousProc_ = nullptr;
    HBITMAP normalImage_ = nullptr;
    BITMAP imageMetrics_{};
    COLORREF textColour_ = 0;
    BOOL hot_ = FALSE;
    BOOL focused_ = FALSE;
    BOOL imageMode_ = FALSE;
    wchar_t caption_[kCaptionChars + 1] = {};
    HFONT font_ = nullptr;
    HPEN outlinePen_ = nullptr;
    HPEN hotPens_[4] = {};    // left, right, top, bottom
    HPEN focusPens_[4] = {};
};
