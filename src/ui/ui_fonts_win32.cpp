/*
 * Creates and owns the four shared fonts, each made by one helper that turns design-pixel heights
 * into device pixels at the current scale. Remake makes new fonts and returns the old handles
 * without deleting them, so windows that still select them keep valid fonts until the caller has
 * swapped and deleted them.
 */
#include "ui/ui_fonts_win32.h"

#include <initializer_list>

#include "ui/display_scale.h"
#include "ui/ui_font_metrics.h"

namespace {

// The cell height is design pixels: the font is made at the display scale in use.
HFONT MakeFont(const ui_fonts::FontMetrics& metrics) {
    return CreateFontW(display_scale::ToDevice(metrics.height), 0, 0, 0, metrics.weight, FALSE, FALSE, FALSE, 0 /* ANSI_CHARSET */,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                       ui_fonts::kFace);
}

}  // namespace

UiFontSet::UiFontSet()
    : Label18(MakeFont(ui_fonts::kLabel18)),
      Caption20(MakeFont(ui_fonts::kCaption20)),
      Text18(MakeFont(ui_fonts::kText18)),
      Small15(MakeFont(ui_fonts::kSmall15)) {}

UiFontSet::Handles UiFontSet::Remake() {
    const Handles old{{Label18, Caption20, Text18, Small15}};
    Label18 = MakeFont(ui_fonts::kLabel18);
    Caption20 = MakeFont(ui_fonts::kCaption20);
    Text18 = MakeFont(ui_fonts::kText18);
    Small15 = MakeFont(ui_fonts::kSmall15);
    return old;
}

UiFontSet::~UiFontSet() {
    // A font whose creation failed is null and is skipped.
    for (HFONT font : {Label18, Caption20, Text18, Small15})
        if (font) DeleteObject(font);
}
