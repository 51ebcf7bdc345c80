#pragma once
// ColorDlg: the light page's dialog (template 150) and its effect popup (template 163). The page's
// decisions are LightPage's; this turns messages into its calls and draws what it says. The main
// window creates the page, re-texts it and hides it; no button of the product shows it.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "page_host/main_window_page.h"
#include "page_host/page_frame_win32.h"
#include "page_host/resource_ids.h"
#include "pages/light/light_page.h"
#include "ui/child_dialog_win32.h"
#include "ui/image_slider_win32.h"
#include "ui/ui_fonts_win32.h"

class ColorDlg : public MainWindowPage {
public:
    struct Services {
        HWND mainDialog;  // the page's parent
        const UiFontSet& fonts;
        ProfileSettings& profile;
        const LanguageTables& words;
        DeviceLink& link;
        std::function<void()> saveProfile;  // writes the current profile's file
        DragSendThrottle::Clock clock;      // paces what a slider drag sends
    };

    explicit ColorDlg(Services services);
    ~ColorDlg() override;
    ColorDlg(const ColorDlg&) = delete;
    ColorDlg& operator=(const ColorDlg&) = delete;

    // As a page of the main window: created hidden; shown at (108, 54), 1091 × 625.
    void Create() override { frame_.Create(); }
    void Show(bool shown) override { frame_.Show(shown); }
    void HideFloatingWindows() override { logic_.OnPageClicked(); }
    void ReloadFromProfile() override { logic_.ReloadFromProfile(); }
    // The page has no image by language: the profile of the new language and the new words.
    void ApplyLanguage() override { logic_.ApplyLanguage(); }

    HWND Window() const { return frame_.Window(); }
    HWND EffectWindow() const { return effects_.Window(); }
    LightPage& Logic() { return logic_; }

private:
    class View;
    struct Images;

    static std::optional<std::wstring> BackgroundPath();
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void BuildEffects();
    INT_PTR HandleEffects(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code);
    ImageSlider* SliderOf(light_page::Slider slider) { return sliders_[static_cast<int>(slider)].get(); }

    Services services_;
    // Its background is read when first painted (or picked from): the product never shows this page.
    PageFrame frame_{IDD_COLOR, services_.mainDialog, &ColorDlg::BackgroundPath,
                     [this] { Build(); }, [this](UINT message, WPARAM wParam, LPARAM lParam) { return Handle(message, wParam, lParam); }};
    std::unique_ptr<Images> images_;
    std::unique_ptr<View> view_;
    LightPage logic_;
    std::unique_ptr<ImageSlider> sliders_[light_page::kSliderCount];
    ChildDialog effects_;
};
