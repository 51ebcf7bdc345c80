#pragma once
// Small owners for GDI objects and device contexts, so every paint path gives back what it took.
#include <windows.h>

#include <cstdint>

namespace gdi {

// Deletes a GDI object (pen, brush, bitmap, region, font) when it goes.
template <typename Handle>
class Owned {
public:
    explicit Owned(Handle h = nullptr) : h_(h) {}
    ~Owned() { if (h_) DeleteObject(h_); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Owned& operator=(Owned&& o) noexcept {
        if (this != &o) { if (h_) DeleteObject(h_); h_ = o.h_; o.h_ = nullptr; }
        return *this;
    }
    Handle get() const { return h_; }
    Handle release() { Handle h = h_; h_ = nullptr; return h; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    Handle h_;
};

// A memory DC compatible with `like`, deleted when it goes.
class MemoryDc {
public:
    explicit MemoryDc(HDC like) : dc_(CreateCompatibleDC(like)) {}
    ~MemoryDc() { if (dc_) DeleteDC(dc_); }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back when it goes.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() { if (previous_) SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// BeginPaint/EndPaint.
class PaintScope {
public:
    explicit PaintScope(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
    ~PaintScope() { EndPaint(hwnd_, &ps_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// SaveDC/RestoreDC.
class SavedState {
public:
    explicit SavedState(HDC dc) : dc_(dc), id_(SaveDC(dc)) {}
    ~SavedState() { if (id_) RestoreDC(dc_, id_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    HDC dc_;
    int id_;
};

inline COLORREF ToColorRef(uint32_t bgr) { return static_cast<COLORREF>(bgr & 0xFFFFFF); }

}  // namespace gdi
