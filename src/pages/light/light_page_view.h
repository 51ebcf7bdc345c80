#pragma once
// What the light page shows, in the terms of its dialog. The page decides, the dialog draws.
#include <optional>
#include <string>

namespace light_page {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

// The page's three image sliders.
enum class Slider { ColourBar, Brightness, Speed };
constexpr int kSliderCount = 3;

// The three number boxes of the picked colour.
enum class ColourBox { Red, Green, Blue };
constexpr int kColourBoxCount = 3;

}  // namespace light_page

class LightPageView {
public:
    virtual ~LightPageView() = default;

    virtual void SetModeCaption(const std::wstring& text) = 0;
    // Caption of the effect popup's entry for `mode`; nothing while the popup is not made yet.
    virtual void SetEffectCaption(int mode, const std::wstring& text) = 0;
    // Shows the effect popup (making it on first use), or hides it.
    virtual void ShowEffectChoice(bool shown) = 0;

    virtual void MarkPreset(int index, bool selected) = 0;  // selected or normal image

    // Setting a box's text reports the change back to the page (LightPage::OnBoxChanged) before
    // it returns, as an edit control does.
    virtual std::wstring BoxText(light_page::ColourBox box) = 0;
    virtual void SetBoxText(light_page::ColourBox box, const std::wstring& text) = 0;

    // The colour the page shows at page pixel (x, y); nothing when it shows no image there.
    virtual std::optional<light_page::Rgb> PagePixel(int x, int y) = 0;

    // The slider (and the strip of page just above it) shows its value now.
    virtual void RepaintSlider(light_page::Slider slider) = 0;
    // Calls LightPage::OnSendTimer once, `ms` milliseconds from now (an earlier request not yet
    // due is replaced).
    virtual void StartSendTimer(int ms) = 0;
};
