#include "ui/image_slider_win32.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/display_scale.h"
#include "ui/gdi_scope_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_image_win32.h"

namespace {
const wchar_t kProperty[] = L"ImageSlider";

void CopyImage(HDC target, HDC memory, HBITMAP image, int x, int width, int height) {
    if (!image || width <= 0 || height <= 0) return;
    gdi::Selection chosen(memory, SkinImageNow(image));
    BitBlt(target, x, 0, width, height, memory, 0, 0, SRCCOPY);
}
}  // namespace

ImageSlider::ImageSlider(Options options)
    : options_(std::move(options)),
      model_(options_.minimum, options_.maximum, options_.value, options_.xLimit) {
    // The rules work in design pixels: the images' sizes and every pointer x are taken back to
    // them, and only the drawing is in device pixels.
    const SIZE track = BitmapSize(options_.images.track);
    const SIZE thumb = BitmapSize(options_.images.thumb);
    model_.SetGeometry(SliderGeometry{display_scale::ToDesign(track.cx), display_scale::ToDesign(track.cy),
                                      display_scale::ToDesign(thumb.cx), display_scale::ToDesign(thumb.cy)});
}

std::unique_ptr<ImageSlider> ImageSlider::Create(HWND parent, HINSTANCE instance, Options options) {
    std::unique_ptr<ImageSlider> slider(new ImageSlider(std::move(options)));
    HWND hwnd = CreateWindowExW(0, L"Static", L"", kStyle, 0, 0, 0, 0, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(slider->options_.id)), instance, nullptr);
    if (!hwnd) return nullptr;
    PlaceWindow(hwnd, slider->options_.place, false);
    if (!SetPropW(hwnd, kProperty, slider.get())) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    slider->window_ = hwnd;
    slider->staticProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ImageSlider::Proc)));
    return slider;
}

ImageSlider::~ImageSlider() { Detach(); }

void ImageSlider::Detach() {
    if (!window_) return;
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(staticProc_));
        RemovePropW(window_, kProperty);
    }
    window_ = nullptr;
}

void ImageSlider::SetValue(int value) {
    model_.SetValue(value);
    Repaint();
}

void ImageSlider::Repaint() {
    if (!window_) return;
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
}

LRESULT CALLBACK ImageSlider::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<ImageSlider*>(GetPropW(hwnd, kProperty));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT ImageSlider::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(staticProc_, window_, message, wParam, lParam);
}

void ImageSlider::Draw(HDC dc) {
    if (options_.driver) model_.SetValue(options_.driver->SliderValue());
    const SIZE track = BitmapSize(options_.images.track);
    const SIZE thumb = BitmapSize(options_.images.thumb);
    const int p = display_scale::ToDevice(model_.ThumbLeft());
    const int width = track.cx;
    const int height = std::max(track.cy, thumb.cy);
    if (width <= 0 || height <= 0) return;
    // Track, the filled part up to the thumb, then the thumb, composed off-screen over what is
    // there now (the page around a thumb shorter than the track stays), then shown at once.
    gdi::MemoryDc canvas(dc);
    gdi::MemoryDc memory(dc);
    gdi::Owned<HBITMAP> buffer(CreateCompatibleBitmap(dc, width, height));
    if (!canvas || !memory || !buffer) return;
    gdi::Selection target(canvas.get(), buffer.get());
    BitBlt(canvas.get(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
    CopyImage(canvas.get(), memory.get(), options_.images.track, 0, track.cx, track.cy);
    CopyImage(canvas.get(), memory.get(), options_.images.fill, 0, p, track.cy);
    CopyImage(canvas.get(), memory.get(), options_.images.thumb, p, thumb.cx, thumb.cy);
    BitBlt(dc, 0, 0, width, height, canvas.get(), 0, 0, SRCCOPY);
}

// A driven slider: the page's rules see every press, move and release first.
LRESULT ImageSlider::HandleDriven(UINT message, WPARAM wParam, LPARAM lParam) {
    SliderDriver& driver = *options_.driver;
    switch (message) {
        case WM_PAINT: {
            gdi::PaintScope paint(window_);
            Draw(paint.dc());
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the page's background stays around the track
        case WM_LBUTTONDOWN:
            SetCapture(window_);
            SetFocus(window_);
            driver.OnSliderPressed(display_scale::ToDesign(GET_X_LPARAM(lParam)));
            break;
        case WM_MOUSEMOVE:
            // Read signed: a pointer dragged past the left edge is to the left, not far right.
            if (!driver.OnSliderMoved(display_scale::ToDesign(GET_X_LPARAM(lParam)))) return 0;
            break;
        case WM_LBUTTONUP:
            ReleaseCapture();
            driver.OnSliderReleased();
            break;
        case WM_CAPTURECHANGED:
            driver.OnSliderReleased();  // capture taken away mid-drag: the drag is over
            break;
        default:
            break;
    }
    return PassOn(message, wParam, lParam);
}

LRESULT ImageSlider::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        HWND hwnd = window_;
        WNDPROC previous = staticProc_;
        Detach();
        return CallWindowProcW(previous, hwnd, message, wParam, lParam);
    }
    if (options_.driver) return HandleDriven(message, wParam, lParam);
    switch (message) {
        case WM_PAINT: {
            // The static control paints (and validates) first, since it may fill its background;
            // the three images then go on top.
            const LRESULT result = PassOn(message, wParam, lParam);
            HDC dc = GetDC(window_);
            Draw(dc);
            ReleaseDC(window_, dc);
            return result;
        }
        case WM_LBUTTONDOWN:
            if (!model_.Press(Inert())) return 1;
            SetCapture(window_);
            SetFocus(window_);
            SendMessageW(window_, WM_MOUSEMOVE, wParam, lParam);
            return 0;
        case WM_MOUSEMOVE: {
            // The position's low word, read unsigned: a drag past the left edge reads as a large x,
            // which the x limit leaves alone.
            const int x = display_scale::ToDesign(LOWORD(lParam));
            switch (model_.Move(x, Inert())) {
                case ImageSliderModel::MoveResult::Inert: return 1;
                case ImageSliderModel::MoveResult::NotDragging: return 0;
                case ImageSliderModel::MoveResult::PassOn: break;
                case ImageSliderModel::MoveResult::Unchanged: return 0;
                case ImageSliderModel::MoveResult::Changed:
                    InvalidateRect(window_, nullptr, FALSE);
                    UpdateWindow(window_);
                    if (options_.action) options_.action(model_.Value(), x);
                    return 0;
            }
            break;
        }
        case WM_LBUTTONUP:
            ReleaseCapture();
            model_.Release();
            break;
        case WM_CAPTURECHANGED:
            // Capture taken away mid-drag (another window, a menu): the drag is over.
            model_.Release();
            break;
        default:
            break;
    }
    return PassOn(message, wParam, lParam);
}
