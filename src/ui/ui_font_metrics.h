#pragma once
// The shared fonts: one face, four sizes. Heights are cell heights in pixels; weight 0 is the
// face's default.

namespace ui_fonts {

struct FontMetrics {
    int height;
    int weight;
};

constexpr wchar_t kFace[] = L"微软雅黑";
constexpr FontMetrics kLabel18{18, 0};
constexpr FontMetrics kCaption20{20, 0};
constexpr FontMetrics kText18{18, 0};
constexpr FontMetrics kSmall15{15, 500};

}  // namespace ui_fonts
