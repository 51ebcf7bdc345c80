/*
 * Moves windows to placements given in design pixels, scaled to device pixels, and stores each
 * design placement in two window properties. PlaceAgain reads them back, so a window can be placed
 * again after the display scale changes; CentreWindow stores nothing, so PlaceAgain leaves the
 * windows it placed alone.
 */
#include "ui/place_window_win32.h"

#include <cstdint>

#include "ui/display_scale.h"

namespace {

// Two window properties hold the design placement, 16 bits a value (design pixels are small),
// each biased so that no stored value is null (a property of null reads as no property).
const wchar_t kOrigin[] = L"VelmoraDesignOrigin";
const wchar_t kSize[] = L"VelmoraDesignSize";
constexpr int kBias = 0x8000;

// x 10 and y 20 pack as 0x800A << 16 | 0x8014; values from -32768 to 32767 come back unchanged
// through Unpack.
HANDLE Pack(int a, int b) {
    const uint32_t bits = (static_cast<uint32_t>(static_cast<uint16_t>(a + kBias)) << 16) |
                          static_cast<uint16_t>(b + kBias);
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(bits));
}

void Unpack(HANDLE h, int& a, int& b) {
    const auto bits = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h));
    a = static_cast<int>(bits >> 16) - kBias;
    b = static_cast<int>(bits & 0xFFFF) - kBias;
}

void Remember(HWND window, const Placement& place) {
    SetPropW(window, kOrigin, Pack(place.x, place.y));
    SetPropW(window, kSize, Pack(place.width, place.height));
}

}  // namespace

void PlaceWindow(HWND window, const Placement& place, bool repaint) {
    if (!window) return;
    Remember(window, place);
    const Placement d = display_scale::ToDevice(place);
    MoveWindow(window, d.x, d.y, d.width, d.height, repaint ? TRUE : FALSE);
}

// Hiding keeps the last stored placement; showing stores the new one and raises the window to the
// top.
void ShowPlaced(HWND window, bool shown, const Placement& place) {
    if (!window) return;
    if (!shown) {
        ShowWindow(window, SW_HIDE);
        return;
    }
    Remember(window, place);
    const Placement d = display_scale::ToDevice(place);
    SetWindowPos(window, HWND_TOP, d.x, d.y, d.width, d.height, SWP_SHOWWINDOW);
}

// area is already in device pixels, while size is in design pixels and is scaled before centring.
void CentreWindow(HWND window, const RECT& area, SIZE size) {
    if (!window) return;
    const int width = display_scale::ToDevice(static_cast<int>(size.cx));
    const int height = display_scale::ToDevice(static_cast<int>(size.cy));
    MoveWindow(window, (area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2, width, height,
               FALSE);
}

// False unless both properties exist, as they do after PlaceWindow or a ShowPlaced that shows the
// window.
bool DesignPlacementOf(HWND window, Placement& place) {
    if (!window) return false;
    HANDLE origin = GetPropW(window, kOrigin);
    HANDLE size = GetPropW(window, kSize);
    if (!origin || !size) return false;
    Unpack(origin, place.x, place.y);
    Unpack(size, place.width, place.height);
    return true;
}

// Keeps the window's Z order and activation; a window with no stored placement stays where it is.
void PlaceAgain(HWND window) {
    Placement place;
    if (!DesignPlacementOf(window, place)) return;
    const Placement d = display_scale::ToDevice(place);
    SetWindowPos(window, nullptr, d.x, d.y, d.width, d.height, SWP_NOZORDER | SWP_NOACTIVATE);
}
