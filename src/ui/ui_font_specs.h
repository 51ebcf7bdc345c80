#pragma once
// The shared fonts: one face, four sizes. Heights are cell heights in pixels; weight 0 is the
// face's default.

namespace ui_fonts {

struct Spec {
    int height;
    int weight;
};

constexpr wchar_t kFace[] = L"微软雅黑";
constexpr Spec kLabel18{18, 0};
constexpr Spec kCaption20{20, 0};
constexpr Spec kText18{18, 0};
constexpr Spec kSmall15{15, 500};

}  // namespace ui_fonts
