#include "ui/ui_fonts_win32.h"

#include "ui/ui_font_metrics.h"

namespace {

HFONT MakeFont(const ui_fonts::FontMetrics& metrics) {
    return CreateFontW(metrics.height, 0, 0, 0, metrics.weight, FALSE, FALSE, FALSE, 0 /* ANSI_CHARSET */,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       ui_fonts::kFace);
}

}  // namespace

UiFontSet& UiFonts() {
    static UiFontSet fonts;
    return fonts;
}

void CreateUiFonts() {
    UiFontSet& fonts = UiFonts();
    if (!fonts.Label18) fonts.Label18 = MakeFont(ui_fonts::kLabel18);
    if (!fonts.Caption20) fonts.Caption20 = MakeFont(ui_fonts::kCaption20);
    if (!fonts.Text18) fonts.Text18 = MakeFont(ui_fonts::kText18);
    if (!fonts.Small15) fonts.Small15 = MakeFont(ui_fonts::kSmall15);
}
