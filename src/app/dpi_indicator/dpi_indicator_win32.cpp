/*
 * Turns the skin's bitmaps into a fading, click-through picture of a DPI level. ReadParts reads
 * the skin once into parts_. Compose has Layout place the parts, Paste copies them onto the plate,
 * and the coverage becomes premultiplied alpha. Show makes the window when first needed and hands
 * the picture over through Present. The fade timer reaches OnTimer through Proc, which presents
 * each weaker step until Fade says stop; Hide then drops the timer, picture, parts and remembered
 * content.
 */
#include "app/dpi_indicator/dpi_indicator_win32.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/display_scale.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

namespace {

// Registered once for the process; a later window finds it through GetClassInfoW.
const wchar_t kClassName[] = L"VelmoraDpiIndicator";
const wchar_t kSkinFolder[] = L"osd";
// Proc acts on WM_TIMER only for this id.
constexpr UINT_PTR kFadeTimer = 1;
// The skin's placement of the glyph line and the marks on its plate, and their spacing.
constexpr int kGap = 6;
constexpr int kLineTop = 12;
// Counted up from the plate's bottom, unlike kLineTop, which counts from its top. With a 60-pixel
// plate and ToDevice(24) giving 24, the marks start at row 36.
constexpr int kMarksFromBottom = 24;

using Pixels = DpiIndicatorWindow::Pixels;

// The header of a 32-bit image with its top row first.
BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top first, as Pixels and Paste index them.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Empty when there is no path, the image does not load, or GetDIBits brings fewer rows than the
// image has. A 20 by 30 image gives 600 pixels.
std::optional<Pixels> ReadPart(const std::optional<std::wstring>& path) {
    if (!path) return std::nullopt;
    gdi::Owned<HBITMAP> image(LoadSkinImage(*path));
    if (!image) return std::nullopt;
    const SIZE size = BitmapSize(image.get());
    Pixels out{size.cx, size.cy, std::vector<uint32_t>(static_cast<size_t>(size.cx) * size.cy)};
    BITMAPINFO info = TopDown32(size.cx, size.cy);
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, image.get(), 0, size.cy, out.px.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != size.cy) return std::nullopt;
    return out;
}

std::optional<std::wstring> Part(const wchar_t* file) { return skin::SkinPath(kSkinFolder, file); }

// Copies the part's pixels over the canvas as they are, without blending, and drops those that
// fall outside it: a part at x = -2 loses its first two columns.
void Paste(Pixels& canvas, const Pixels& part, int x, int y) {
    for (int row = 0; row < part.height; ++row) {
        const int cy = y + row;
        if (cy < 0 || cy >= canvas.height) continue;
        for (int col = 0; col < part.width; ++col) {
            const int cx = x + col;
            if (cx < 0 || cx >= canvas.width) continue;
            canvas.px[static_cast<size_t>(cy) * canvas.width + cx] = part.px[static_cast<size_t>(row) * part.width + col];
        }
    }
}

}  // namespace

// The window holds a pointer to this object in GWLP_USERDATA, so it is destroyed with the object.
DpiIndicatorWindow::~DpiIndicatorWindow() {
    if (window_) DestroyWindow(window_);
}

LRESULT CALLBACK DpiIndicatorWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that come before Show stores the pointer; a timer then does nothing.
    auto* self = reinterpret_cast<DpiIndicatorWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_NCHITTEST:
            return HTTRANSPARENT;  // a click goes to whatever lies below
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_TIMER:
            if (self && wParam == kFadeTimer) self->OnTimer();
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Only the plate is required; each other part that does not read stays empty and is left out of
// the picture. The level word is the one file taken from the language's own skin path.
std::optional<DpiIndicatorWindow::Parts> DpiIndicatorWindow::ReadParts(int language) {
    std::optional<Pixels> plate = ReadPart(Part(L"plate.bmp"));
    if (!plate) return std::nullopt;
    Parts parts;
    parts.language = language;
    parts.plate = std::move(*plate);
    parts.coverage = ReadPart(Part(L"plate_alpha.bmp"));
    for (int d = 0; d < 10; ++d) parts.digits[d] = ReadPart(Part((L"digit" + std::to_wstring(d) + L".bmp").c_str()));
    parts.dpiWord = ReadPart(Part(L"dpi.bmp"));
    parts.levelWord = ReadPart(skin::LanguageSkinPath(language, L"osd_level.bmp"));
    parts.marks[0] = ReadPart(Part(L"mark0.bmp"));
    parts.marks[1] = ReadPart(Part(L"mark1.bmp"));
    return parts;
}

bool DpiIndicatorWindow::Compose(const dpi_indicator::Content& content, int language) {
    // The parts are read from the skin once a showing (and again for another language): a burst
    // of level changes composes from memory.
    if (!parts_ || parts_->language != language) parts_ = ReadParts(language);
    // parts_ stays empty, so the next Show tries the skin again; picture_ is left as it was.
    if (!parts_) return false;
    const Parts& p = *parts_;

    dpi_indicator::PartSizes sizes;
    sizes.plateWidth = p.plate.width;
    sizes.plateHeight = p.plate.height;
    // Layout gets one digit size, digit 0's; without digit 0 it keeps PartSizes' own value.
    if (p.digits[0]) {
        sizes.digitWidth = p.digits[0]->width;
        sizes.digitHeight = p.digits[0]->height;
    }
    sizes.dpiWordWidth = p.dpiWord ? p.dpiWord->width : 0;
    sizes.levelWordWidth = p.levelWord ? p.levelWord->width : 0;
    if (p.marks[0]) {
        sizes.markWidth = p.marks[0]->width;
        sizes.markHeight = p.marks[0]->height;
    }
    // The parts are read at the display scale in use; so are the skin's spacings.
    sizes.gap = display_scale::ToDevice(kGap);
    sizes.lineTop = display_scale::ToDevice(kLineTop);
    sizes.marksTop = p.plate.height - display_scale::ToDevice(kMarksFromBottom);

    // The plate is the canvas, so the picture always has the plate's size.
    Pixels canvas = p.plate;
    for (const dpi_indicator::PlacedPart& placed : dpi_indicator::Layout(content, sizes)) {
        const std::optional<Pixels>* part = nullptr;
        switch (placed.kind) {
            case dpi_indicator::PartKind::Plate: continue;
            // placed.digit indexes the ten digits, so it must be 0..9.
            case dpi_indicator::PartKind::Digit: part = &p.digits[placed.digit]; break;
            case dpi_indicator::PartKind::DpiWord: part = &p.dpiWord; break;
            case dpi_indicator::PartKind::LevelWord: part = &p.levelWord; break;
            case dpi_indicator::PartKind::MarkLit: part = &p.marks[1]; break;
            case dpi_indicator::PartKind::MarkUnlit: part = &p.marks[0]; break;
        }
        // A part the skin lacks is skipped, and the plate shows through.
        if (*part) Paste(canvas, **part, placed.x, placed.y);
    }

    // The coverage (its red channel; opaque without it) becomes the alpha; layered windows take
    // their colours premultiplied.
    const std::optional<Pixels>& coverage = p.coverage;
    // A coverage of any size other than the plate's is ignored, and every pixel is opaque.
    const bool covered = coverage && coverage->width == canvas.width && coverage->height == canvas.height;
    for (size_t i = 0; i < canvas.px.size(); ++i) {
        const uint32_t alpha = covered ? (coverage->px[i] >> 16) & 0xFF : 0xFF;
        const uint32_t c = canvas.px[i];
        // Each colour is scaled by alpha: 200 at alpha 128 gives 200 * 128 / 255 = 100.
        const uint32_t b = (c & 0xFF) * alpha / 255;
        const uint32_t g = ((c >> 8) & 0xFF) * alpha / 255;
        const uint32_t r = ((c >> 16) & 0xFF) * alpha / 255;
        canvas.px[i] = (alpha << 24) | (r << 16) | (g << 8) | b;
    }

    BITMAPINFO info = TopDown32(canvas.width, canvas.height);
    void* bits = nullptr;
    gdi::Owned<HBITMAP> picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // On failure the earlier picture_ and size_ stay.
    if (!picture || !bits) return false;
    std::copy(canvas.px.begin(), canvas.px.end(), static_cast<uint32_t*>(bits));
    GdiFlush();
    picture_ = std::move(picture);
    size_ = {canvas.width, canvas.height};
    return true;
}

void DpiIndicatorWindow::Show(const dpi_indicator::Content& content, int language) {
    // The same picture again (a level reported again, or changed and back within one showing)
    // is not composed again: only its time starts again.
    const bool samePicture = picture_ && shownContent_ == content && shownLanguage_ == language;
    if (!samePicture) {
        if (!Compose(content, language)) return;
        shownContent_ = content;
        shownLanguage_ = language;
    }
    // The window is made once and only hidden afterwards; a failed creation is tried again at the
    // next Show.
    if (!window_) {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW wc{};
        if (!GetClassInfoW(instance, kClassName, &wc)) {
            wc.lpfnWndProc = &DpiIndicatorWindow::Proc;
            wc.hInstance = instance;
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.lpszClassName = kClassName;
            RegisterClassW(&wc);
        }
        window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW,
                                  kClassName, L"", WS_POPUP, 0, 0, size_.cx, size_.cy, nullptr, nullptr, instance, nullptr);
        if (!window_) return;
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // The monitor the user is looking at is the one under the pointer.
    POINT cursor{};
    GetCursorPos(&cursor);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const dpi_indicator::Point at = dpi_indicator::PlaceOnWorkArea({work.left, work.top, work.right, work.bottom},
                                                                  size_.cx, size_.cy,
                                                                  display_scale::ToDevice(kMarginAboveWorkAreaEdge));
    const bool moved = at.x != at_.x || at.y != at_.y;
    at_ = {at.x, at.y};

    // Both are read before Start, which restarts the fade and gives its first strength and delay.
    const bool wasShown = Shown();
    const bool faded = fade_.Fading();
    const dpi_indicator::FadeStep step = fade_.Start();
    if (!samePicture || !wasShown) SetWindowTextW(window_, content.title.c_str());  // what a screen reader reads
    // The window takes a picture only when what it shows differs: another picture, another
    // place, or the full strength back after fading began.
    if (!samePicture || moved || faded || !wasShown) Present(step.alpha);
    // Only a hidden window is brought to the top and shown; a shown one is left in place in the
    // z-order.
    if (!wasShown) {
        SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    SetTimer(window_, kFadeTimer, static_cast<UINT>(step.nextMs), nullptr);  // replaces a running one
}

// Selects the picture into a memory DC and lets UpdateLayeredWindow set the window's place at_,
// its size size_ and its pixels, with each pixel's own alpha scaled by `alpha`.
void DpiIndicatorWindow::Present(int alpha) {
    HDC screen = GetDC(nullptr);
    gdi::MemoryDc source(screen);
    {
        gdi::Selection selected(source.get(), picture_.get());
        BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::clamp(alpha, 0, 255)), AC_SRC_ALPHA};
        POINT origin{0, 0};
        UpdateLayeredWindow(window_, screen, &at_, &size_, source.get(), &origin, 0, &blend, ULW_ALPHA);
    }
    ReleaseDC(nullptr, screen);
}

void DpiIndicatorWindow::OnTimer() {
    const dpi_indicator::FadeStep step = fade_.Tick();
    // A next delay of 0 ends the fade.
    if (step.nextMs == 0) {
        Hide();
        return;
    }
    Present(step.alpha);
    SetTimer(window_, kFadeTimer, static_cast<UINT>(step.nextMs), nullptr);
}

void DpiIndicatorWindow::Hide() {
    KillTimer(window_, kFadeTimer);
    ShowWindow(window_, SW_HIDE);
    // Nothing held while hidden.
    picture_ = gdi::Owned<HBITMAP>();
    // With parts_ dropped, the next showing reads the skin again, so a changed skin shows then.
    parts_.reset();
    shownContent_.reset();
}
