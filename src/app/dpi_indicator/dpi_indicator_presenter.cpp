/*
 * Hands the level change the watch holds to the view, unless the mouse has since moved off that
 * level.
 */
#include "app/dpi_indicator/dpi_indicator_presenter.h"

void DpiIndicatorPresenter::ShowChange(int64_t nowMs, const MouseRecord& held, const LanguageTables& words, bool on,
                                       int language) {
    const std::optional<int> level = watch_.TakeChange();
    if (!level || held.MouseLevel() != level) return;
    // Set even when the indicator is switched off, so Due paces changes alike either way.
    lastShownMs_ = nowMs;
    if (!on) return;
    const dpi_indicator::Content content = dpi_indicator::ContentFor(*level, held, words);
    view_.ShowDpiIndicator(content, language);
    trace_(L"dpi indicator " + content.title);
}
