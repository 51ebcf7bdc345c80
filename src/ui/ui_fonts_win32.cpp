#include "ui/ui_fonts_win32.h"

#include <initializer_list>

#include "ui/ui_font_metrics.h"

namespace {

HFONT MakeFont(const ui_fonts::FontMetrics& metrics) {
    return CreateFontW(metrics.height, 0, 0, 0, metrics.weight, FALSE, FALSE, FALSE, 0 /* ANSI_CHARSET */,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       ui_fonts::kFace);
}

}  // namespace

UiFontSet::UiFontSet()
    : Label18(MakeFont(ui_fonts::kLabel18)),
      Caption20(MakeFont(ui_fonts::kCaption20)),
      Text18(MakeFont(ui_fonts::kText18)),
      Small15(MakeFont(ui_fonts::kSmall15)) {}

UiFontSet::~UiFontSet() {
    for (HFONT font : {Label18, Caption20, Text18, Small15})
        if (font) DeleteObject(font);
}
