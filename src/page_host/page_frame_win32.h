#pragma once
// The window of a settings page, the part every page shares: made from its template as a hidden
// child of the main dialog, shown above its siblings in the page area, its background image read
// when painted and let go when the page hides and on a language switch, never erased (the paint
// covers it). A page
// writes only what is its own: the controls it builds once its window exists, and its messages.
#include <windows.h>

#include <functional>

#include "ui/lazy_skin_image_win32.h"

class PageFrame {
public:
    // Answers a message the way a dialog procedure does: FALSE when not handled.
    using Handler = std::function<INT_PTR(UINT message, WPARAM wParam, LPARAM lParam)>;

    // The page made from template `templateId` (of the module `parent` was made from) as a child
    // of `parent`; `background` gives the skin path of its background in the language now in use.
    // `build` runs once the window is known; `handle` then answers every message but paint and
    // erase.
    PageFrame(int templateId, HWND parent, LazySkinImage::PathSource background, std::function<void()> build,
              Handler handle)
        : templateId_(templateId),
          parent_(parent),
          background_(std::move(background)),
          build_(std::move(build)),
          handle_(std::move(handle)) {}
    ~PageFrame() { Destroy(); }
    PageFrame(const PageFrame&) = delete;
    PageFrame& operator=(const PageFrame&) = delete;

    // On the first call makes the window, hidden and placed in the page area. True when it exists.
    bool Create();
    // Null until created, and after Destroy().
    HWND Window() const { return hwnd_; }
    // Shows the page above its siblings in the page area (made on first need), or hides it and
    // lets its background go.
    void Show(bool shown);
    // The background image, read now if it was not yet (null when it does not load).
    HBITMAP Background() { return background_.Get(); }
    // Another language: the next paint reads the background the path now names, and the page
    // is painted again.
    void ForgetBackground();
    // Destroys the window and its children now; no message reaches the page afterwards.
    void Destroy();

private:
    void Build();
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND parent_;
    HWND hwnd_ = nullptr;
    LazySkinImage background_;
    std::function<void()> build_;
    Handler handle_;
};
