/*
 * Turns the skin's bitmaps into a fading, click-through picture of a DPI level. Each Show composes
 * afresh: Compose reads every part from the skin, Layout places them, Paste copies them onto the
 * plate, and the coverage becomes premultiplied alpha. Show then makes the window when first
 * needed, places it and presents the first fade step. The fade timer reaches OnTimer through Proc,
 * which presents each weaker step until Fade says stop; Hide then drops the timer and the picture.
 */
#include "app/dpi_indicator_win32.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/display_scale.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

namespace {

const wchar_t kClassName[] = L"VelmoraDpiIndicator";
const wchar_t kSkinFolder[] = L"osd";
// Proc acts on WM_TIMER only for this id.
constexpr UINT_PTR kFadeTimer = 1;
// The skin's placement of the glyph line and the marks on its plate, and their spacing.
constexpr int kGap = 6;
constexpr int kLineTop = 12;
// Counted up from the plate's bottom: a 60-pixel plate with ToDevice(24) giving 24 puts the marks
// at row 36.
constexpr int kMarksFromBottom = 24;

// A skin part's pixels, 32-bit BGRX, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> px;
};

// The header of a 32-bit image with its top row first.
BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top first, as Paste indexes them.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Empty without a path, when the image does not load, or when GetDIBits brings fewer rows than the
// image has. A 20 by 30 image takes 600 pixels.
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

// Copies the part's pixels over the canvas unblended, dropping any that fall outside it: a part
// placed at y = -3 loses its top three rows.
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

// Destroyed with the object, since the window keeps a pointer to it for Proc.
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

// Every part is read from the skin on each call. Only the plate is required: without it the result
// is false and picture_ stays as it was. Each other missing part is left out of the picture. The
// level word alone comes from the language's own skin path.
bool DpiIndicatorWindow::Compose(const dpi_indicator::Content& content, int language) {
    std::optional<Pixels> plate = ReadPart(Part(L"plate.bmp"));
    std::optional<Pixels> coverage = ReadPart(Part(L"plate_alpha.bmp"));
    if (!plate) return false;

    std::optional<Pixels> digits[10];
    for (int d = 0; d < 10; ++d) digits[d] = ReadPart(Part((L"digit" + std::to_wstring(d) + L".bmp").c_str()));
    const std::optional<Pixels> dpiWord = ReadPart(Part(L"dpi.bmp"));
    const std::optional<Pixels> levelWord = ReadPart(skin::LanguageSkinPath(language, L"osd_level.bmp"));
    const std::optional<Pixels> marks[2] = {ReadPart(Part(L"mark0.bmp")), ReadPart(Part(L"mark1.bmp"))};

    dpi_indicator::PartSizes sizes;
    sizes.plateWidth = plate->width;
    sizes.plateHeight = plate->height;
    // Layout gets one digit size, digit 0's; without digit 0 it keeps PartSizes' own value.
    if (digits[0]) {
        sizes.digitWidth = digits[0]->width;
        sizes.digitHeight = digits[0]->height;
    }
    sizes.dpiWordWidth = dpiWord ? dpiWord->width : 0;
    sizes.levelWordWidth = levelWord ? levelWord->width : 0;
    if (marks[0]) {
        sizes.markWidth = marks[0]->width;
        sizes.markHeight = marks[0]->height;
    }
    // The parts are read at the display scale in use; so are the skin's spacings.
    sizes.gap = display_scale::ToDevice(kGap);
    sizes.lineTop = display_scale::ToDevice(kLineTop);
    sizes.marksTop = plate->height - display_scale::ToDevice(kMarksFromBottom);

    // The plate is the canvas, so the picture always has the plate's size.
    Pixels canvas = *plate;
    for (const dpi_indicator::PlacedPart& placed : dpi_indicator::Layout(content, sizes)) {
        const std::optional<Pixels>* part = nullptr;
        switch (placed.kind) {
            case dpi_indicator::PartKind::Plate: continue;
            // placed.digit indexes the ten digits, so it must be 0..9.
            case dpi_indicator::PartKind::Digit: part = &digits[placed.digit]; break;
            case dpi_indicator::PartKind::DpiWord: part = &dpiWord; break;
            case dpi_indicator::PartKind::LevelWord: part = &levelWord; break;
            case dpi_indicator::PartKind::MarkLit: part = &marks[1]; break;
            case dpi_indicator::PartKind::MarkUnlit: part = &marks[0]; break;
        }
        // A part the skin lacks is skipped, and the plate shows through.
        if (*part) Paste(canvas, **part, placed.x, placed.y);
    }

    // The coverage (its red channel; opaque without it) becomes the alpha; layered windows take
    // their colours premultiplied.
    const bool covered = coverage && coverage->width == canvas.width && coverage->height == canvas.height;
    // Without a coverage of the plate's own size, every pixel is opaque.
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
    if (!picture || !bits) return false;
    std::copy(canvas.px.begin(), canvas.px.end(), static_cast<uint32_t*>(bits));
    GdiFlush();
    picture_ = std::move(picture);
    size_ = {canvas.width, canvas.height};
    return true;
}

void DpiIndicatorWindow::Show(const dpi_indicator::Content& content, int language) {
    // The picture is composed again on every call, even for the same content.
    if (!Compose(content, language)) return;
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
    at_ = {at.x, at.y};

    // Set again on every show.
    SetWindowTextW(window_, content.title.c_str());  // what a screen reader reads
    // Start restarts the fade, giving the first strength and the delay to the next step.
    const dpi_indicator::FadeStep step = fade_.Start();
    Present(step.alpha);
    // Brought to the top and shown on every call, also when it already shows.
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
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
    // Each step arms the timer again with its own delay.
    SetTimer(window_, kFadeTimer, static_cast<UINT>(step.nextMs), nullptr);
}

void DpiIndicatorWindow::Hide() {
    KillTimer(window_, kFadeTimer);
    ShowWindow(window_, SW_HIDE);
    picture_ = gdi::Owned<HBITMAP>();  // nothing held while hidden
}
