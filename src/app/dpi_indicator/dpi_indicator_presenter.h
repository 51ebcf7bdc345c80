#pragma once
// The levels status reports bring, on their way to the DPI indicator. A change shows at the end of
// its turn, unless it comes sooner than kPaceMs after the last one shown: a number that changes
// faster cannot be read, and each picture costs a composition. A change held back shows when its
// time comes, the latest one then. Nothing shows while the indicator is switched off.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/dpi_indicator/dpi_indicator.h"

// The indicator's window as the presenter drives it.
class DpiIndicatorView {
public:
    virtual ~DpiIndicatorView() = default;
    // Shown afresh with `content` (also while it shows), fading out by itself; in the images of
    // `language`.
    virtual void ShowDpiIndicator(const dpi_indicator::Content& content, int language) = 0;
};

class DpiIndicatorPresenter {
public:
    static constexpr int kPaceMs = 100;

    DpiIndicatorPresenter(DpiIndicatorView& view, std::function<void(const std::wstring&)> trace)
        : view_(view), trace_(std::move(trace)) {}

    // A status report told `level`; `known` is what was known before it.
    void OnReported(const std::optional<int>& known, int level) { watch_.OnReported(known, level); }
    // What is known of the mouse was forgotten: a change waiting in this turn is over.
    void OnForgotten() { watch_.OnForgotten(); }
    // A change waits to be shown.
    bool Waiting() const { return watch_.Waiting(); }
    // The pace allows a change to show now.
    bool Due(int64_t nowMs) const { return !lastShownMs_ || nowMs - *lastShownMs_ >= kPaceMs; }
    // Shows the change that waited, unless the mouse no longer holds that level (the program gave
    // it another, or a new connection knows none): that is old news.
    void ShowChange(int64_t nowMs, const MouseRecord& held, const LanguageTables& words, bool on, int language);

private:
    DpiIndicatorView& view_;
    std::function<void(const std::wstring&)> trace_;
    dpi_indicator::LevelChangeWatch watch_;
    std::optional<int64_t> lastShownMs_;  // when a change last went to the indicator
};
