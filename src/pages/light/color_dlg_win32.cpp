#include "pages/light/color_dlg_win32.h"

#include <string>

#include "page_host/resource_ids.h"
#include "ui/display_scale.h"
#include "ui/gdi_scope_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_image_set_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

using light_page::ColourBox;
using light_page::Slider;

namespace {

const wchar_t kFolder[] = L"color";
const wchar_t kEffectFolder[] = L"coloreffect";

// Placements are left, top, width, height in pixels, as the skin is laid out.
constexpr Placement kModePlace{11, 138, 175, 26};
constexpr int kPresetLeft = 9, kPresetStep = 38, kPresetTop = 275, kPresetSize = 28;
constexpr Placement kBoxPlace[light_page::kColourBoxCount] = {{27, 384, 41, 17}, {115, 384, 41, 17}, {198, 384, 41, 17}};
constexpr Placement kSliderPlace[light_page::kSliderCount] = {{7, 366, 260, 16}, {7, 475, 260, 16}, {7, 541, 260, 16}};
constexpr int kSliderId[light_page::kSliderCount] = {IDC_COLOR_BAR_SLIDER, IDC_COLOR_LEVEL_SLIDER,
                                                     IDC_COLOR_SPEED_SLIDER};
constexpr int kStripAboveSlider = 10;  // the page's strip a slider change repaints
// The page's one timer: a slider's next value, when a drag moved faster than it may send.
constexpr UINT_PTR kSendTimer = 1;
constexpr Placement kEffectPlace{280, 138, 175, 182};
constexpr SIZE kEffectButtonSize{175, 26};
constexpr int kCaptionStyle = 6;
constexpr COLORREF kBoxText = RGB(255, 255, 255);
constexpr COLORREF kBoxGrey = RGB(109, 109, 109);

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

int BoxId(ColourBox box) { return IDC_COLOR_RED + static_cast<int>(box); }

}  // namespace

// Every image of the page and its popup; the buttons and sliders only borrow them.
struct ColorDlg::Images {
    SkinImageSet set;
    SkinImagePair mode;
    SkinImagePair preset[light_page::kPresetCount];  // normal, selected
    ImageSlider::Images slider;
    gdi::Owned<HBRUSH> boxBrush;
};

// The page's controls as the logic sees them. Before the page exists every call does nothing.
class ColorDlg::View : public LightPageView {
public:
    explicit View(ColorDlg& owner) : owner_(owner) {}

    CHTButton mode;
    CHTButton presets[light_page::kPresetCount];
    CHTButton effects[light_page::kModeCount];

    void SetModeCaption(const std::wstring& text) override {
        if (mode.Window()) mode.SetCaption(text.c_str(), kCaptionStyle, owner_.services_.fonts.Caption20);
    }
    void SetEffectCaption(int index, const std::wstring& text) override {
        if (effects[index].Window())
            effects[index].SetCaption(text.c_str(), kCaptionStyle, owner_.services_.fonts.Caption20);
    }
    void ShowEffectChoice(bool shown) override {
        if (shown && !owner_.effects_.Window()) owner_.BuildEffects();
        owner_.effects_.Show(shown, kEffectPlace);
    }

    void MarkPreset(int index, bool selected) override {
        CHTButton& button = presets[index];
        if (!button.Window()) return;
        const SkinImagePair& images = owner_.images_->preset[index];
        button.SetImage(selected ? images.hover : images.normal);
        InvalidateRect(button.Window(), nullptr, FALSE);
    }

    std::wstring BoxText(ColourBox box) override {
        HWND edit = Box(box);
        if (!edit) return {};
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(edit, &text[0], static_cast<int>(text.size()))));
        return text;
    }
    void SetBoxText(ColourBox box, const std::wstring& text) override {
        HWND edit = Box(box);
        // A box that already shows the text is left alone: a reload writes the same numbers again
        // and again, and every write makes the edit lay its text out anew, which under Wine grows
        // the process's GDI objects for a while.
        if (!edit || BoxText(box) == text) return;
        SetWindowTextW(edit, text.c_str());  // the box reports the change before this returns
        // Typing goes on after what the page wrote, not in front of it.
        const LPARAM end = GetWindowTextLengthW(edit);
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
    }

    // What the page paints there: its background, stretched over the page.
    std::optional<light_page::Rgb> PagePixel(int x, int y) override {
        HBITMAP image = owner_.frame_.Background();
        RECT client{};
        if (!image || !owner_.frame_.Window() || !GetClientRect(owner_.frame_.Window(), &client) || client.right <= 0 || client.bottom <= 0)
            return std::nullopt;
        const SIZE size = BitmapSize(image);
        gdi::MemoryDc memory(nullptr);
        if (!memory) return std::nullopt;
        gdi::Selection chosen(memory.get(), SkinImageNow(image));
        // (x, y) is a design pixel; the page is drawn at the display scale in use.
        const COLORREF c = GetPixel(memory.get(), MulDiv(display_scale::ToDevice(x), size.cx, client.right),
                                    MulDiv(display_scale::ToDevice(y), size.cy, client.bottom));
        if (c == CLR_INVALID) return std::nullopt;
        return light_page::Rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
    }

    void RepaintSlider(Slider slider) override {
        if (!owner_.frame_.Window()) return;
        const Placement& p = kSliderPlace[static_cast<int>(slider)];
        const Placement s = display_scale::ToDevice(Placement{p.x, p.y - kStripAboveSlider, p.width, kStripAboveSlider});
        const RECT strip{s.x, s.y, s.x + s.width, s.y + s.height};
        RedrawWindow(owner_.frame_.Window(), &strip, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (ImageSlider* window = owner_.SliderOf(slider)) window->Repaint();
    }

    void StartSendTimer(int ms) override {
        if (HWND page = owner_.frame_.Window()) SetTimer(page, kSendTimer, static_cast<UINT>(ms), nullptr);
    }

private:
    HWND Box(ColourBox box) const { return owner_.frame_.Window() ? GetDlgItem(owner_.frame_.Window(), BoxId(box)) : nullptr; }

    ColorDlg& owner_;
};

ColorDlg::ColorDlg(Services services)
    : services_(std::move(services)),
      images_(std::make_unique<Images>()),
      view_(std::make_unique<View>(*this)),
      logic_(*view_, services_.profile, services_.words, services_.link, services_.saveProfile, services_.clock) {}

ColorDlg::~ColorDlg() {
    for (auto& slider : sliders_) slider.reset();
    frame_.Destroy();  // the effect popup goes with it
}

std::optional<std::wstring> ColorDlg::BackgroundPath() { return skin::SkinPath(kFolder, L"colordlgbg.bmp"); }

void ColorDlg::Build() {
    Images& im = *images_;
    im.mode = im.set.LoadPair(kFolder, L"bt");
    for (int i = 0; i < light_page::kPresetCount; ++i)
        im.preset[i] = {im.set.Load(skin::SkinItemStatePath(kFolder, L"colorbt", i + 1, 0)),
                        im.set.Load(skin::SkinItemStatePath(kFolder, L"colorbt", i + 1, 1))};
    im.boxBrush = gdi::Owned<HBRUSH>(CreateSolidBrush(kBoxGrey));

    View& v = *view_;
    MakeSkinButton(v.mode, frame_.Window(), IDC_COLOR_MODE, im.mode, kModePlace);
    for (int i = 0; i < light_page::kPresetCount; ++i)
        MakeSkinButton(v.presets[i], frame_.Window(), IDC_COLOR_PRESET_FIRST + i, {im.preset[i].normal, nullptr},
                       Placement{kPresetLeft + kPresetStep * i, kPresetTop, kPresetSize, kPresetSize});

    // The mode's name, the presets and the preset or colour the profile keeps.
    logic_.Build();
    for (int b = 0; b < light_page::kColourBoxCount; ++b)
        PlaceWindow(GetDlgItem(frame_.Window(), BoxId(static_cast<ColourBox>(b))), kBoxPlace[b]);

    im.slider = {im.set.Load(skin::SkinPath(kFolder, L"SysMS_Thur00.bmp")),
                 im.set.Load(skin::SkinPath(kFolder, L"SysMS_Thur01.bmp")),
                 im.set.Load(skin::SkinPath(kFolder, L"sliderbt.bmp"))};
    for (int s = 0; s < light_page::kSliderCount; ++s) {
        const auto which = static_cast<Slider>(s);
        ImageSlider::Options options;
        options.id = kSliderId[s];
        options.place = kSliderPlace[s];
        options.images = im.slider;
        options.minimum = light_page::kSliderMinimum;  // the thumb is drawn from the driver's value
        options.maximum = light_page::kSliderMaximum;
        options.xLimit = light_page::kSliderXLimit;
        options.driver = &logic_.Driver(which);
        sliders_[s] = ImageSlider::Create(frame_.Window(), Instance(), options);
        if (sliders_[s]) logic_.SetSliderGeometry(which, sliders_[s]->Model().Geometry());
    }
}

INT_PTR ColorDlg::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kSendTimer) {
                KillTimer(frame_.Window(), kSendTimer);  // once; the logic asks again while a value waits
                logic_.OnSendTimer();
            }
            return TRUE;
        case WM_CTLCOLOREDIT: {
            const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
            if (id < IDC_COLOR_RED || id > IDC_COLOR_BLUE) return FALSE;
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kBoxText);
            SetBkColor(dc, kBoxGrey);
            return reinterpret_cast<INT_PTR>(images_->boxBrush.get());
        }
        case WM_LBUTTONDOWN:
            logic_.OnPageClicked();
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void ColorDlg::OnCommand(int id, int code) {
    if (id >= IDC_COLOR_RED && id <= IDC_COLOR_BLUE) {
        if (code == EN_CHANGE) logic_.OnBoxChanged(static_cast<ColourBox>(id - IDC_COLOR_RED));
        return;
    }
    if (code != BN_CLICKED) return;
    if (id == IDC_COLOR_MODE) {
        logic_.OnModeButton();
    } else if (id >= IDC_COLOR_PRESET_FIRST && id <= IDC_COLOR_PRESET_LAST) {
        logic_.OnPresetClicked(id - IDC_COLOR_PRESET_FIRST);
    }
}

void ColorDlg::BuildEffects() {
    if (!frame_.Window() || !effects_.Create(IDD_COLOREFFECT, frame_.Window(), [this](UINT m, WPARAM w, LPARAM l) {
            return HandleEffects(m, w, l);
        }))
        return;
    Images& im = *images_;
    effects_.SetBackground(im.set.Load(skin::SkinPath(kEffectFolder, L"coloreffectbg.bmp")));
    const SkinImagePair entry = im.set.LoadPair(kEffectFolder, L"bt");
    for (int n = 0; n < light_page::kModeCount; ++n)
        MakeSkinButton(view_->effects[n], effects_.Window(), IDC_COLOREFFECT_FIRST + n, entry,
                       Placement{0, kEffectButtonSize.cy * n, kEffectButtonSize.cx, kEffectButtonSize.cy});
    logic_.OnEffectChoiceCreated();
}

INT_PTR ColorDlg::HandleEffects(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return FALSE;
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_COLOREFFECT_FIRST && id <= IDC_COLOREFFECT_LAST)
        logic_.OnModeChosen(id - IDC_COLOREFFECT_FIRST);
    return TRUE;
}
