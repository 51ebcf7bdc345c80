/*
 * Puts the pointer page's DPI levels, report rates, DPI slider and level-count popup on screen and
 * passes their input to a PointerPage. PointDlg owns every image in Images, a View that implements
 * PointerPageView over the page's skin buttons and value boxes, and the logic, which receives that
 * View and the page's services. BuildPage loads the images, creates the buttons and the slider,
 * then lets the logic fill the captions and boxes. HandlePage and OnCommand turn colour requests,
 * clicks, commands and the send timer into logic calls, mapping control ids to level or rate
 * indices. The popup is a modeless dialog made on its first showing and afterwards only hidden and
 * shown.
 */
#include "pages/pointer/point_dlg_win32.h"

#include <windowsx.h>

#include <string>

#include "page_host/resource_ids.h"
#include "ui/gdi_scope_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/image_slider_model.h"
#include "ui/image_slider_win32.h"
#include "ui/owned_dialog_proc_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

namespace {

// Skin folder of the page's own images; the popup's images come from kChoiceFolder.
const wchar_t kFolder[] = L"point";
const wchar_t kChoiceFolder[] = L"dpinumchoice";

// Placements are left, top, width, height in pixels, as the skin is laid out; the one RECT holds
// edges.
constexpr int kRowTop[kDpiLevelCount] = {135, 155, 175, 195, 215};
// Each level row is 16 pixels high.
constexpr int kRowHeight = 16;
// The colour mark spans x 12 to 20, and the value box starts right after it at 20.
constexpr int kMarkLeft = 12, kMarkWidth = 8;
constexpr int kBoxLeft = 20, kBoxWidth = 45;
// A cover spans 12 to 65, the mark's 8 pixels plus the box's 45, so it hides the whole row.
constexpr int kCoverWidth = 53;
// Top-left corners of the report-rate buttons, all of them kRateSize.
constexpr POINT kRatePlace[kReportRateCount] = {{19, 312}, {120, 312}, {222, 312}};
constexpr SIZE kRateSize{73, 26};
constexpr Placement kCountPlace{394, 104, 60, 14};
constexpr Placement kResetDpiPlace{472, 106, 12, 12};
constexpr Placement kResetRatePlace{472, 277, 12, 12};
constexpr Placement kSliderPlace{113, 210, 312, 36};
// Given as edges: x 110 to 430 and y 210 to 218, an 8-pixel band that starts 3 pixels left of the
// slider at 113.
constexpr RECT kSliderStrip{110, 210, 430, 218};  // the page behind the slider's top edge
// The page's one timer: the slider's next DPI table, when a drag moved faster than it may send.
constexpr UINT_PTR kSendTimer = 1;
// The popup's place; its buttons are stacked 14 pixels apart from the top, so level n's button
// starts at y = 14·n.
constexpr Placement kChoicePlace{394, 118, 60, 72};
constexpr int kChoiceButtonLeft = 2, kChoiceButtonStep = 14;
constexpr SIZE kChoiceButtonSize{56, 14};
constexpr COLORREF kBoxText = RGB(255, 255, 255);
constexpr COLORREF kBoxGrey = RGB(109, 109, 109);
// Caption styles of a rate button when not selected and when selected.
constexpr int kRateStyleNormal = 3, kRateStyleSelected = 4;
constexpr int kCountStyle = 6;
constexpr int kChoiceStyle = 6;

// The module handle of the running executable, used to create the slider and the popup.
HINSTANCE Instance() { return GetModuleHandleW(nullptr); }


// Nulls the handle after deleting it, so a second release does nothing.
void ReleaseImage(HBITMAP& image) {
    if (image) DeleteObject(image);
    image = nullptr;
}

}  // namespace

// Every image of the page and its popup; the buttons only borrow them.
struct PointDlg::Images {
    // Two-state image sets use index 0 for the normal state and 1 for the selected state.
    HBITMAP rate[2] = {};
    // One pair of colour-mark images per level, indexed [level][state].
    HBITMAP mark[kDpiLevelCount][2] = {};
    HBITMAP reset[2] = {};
    HBITMAP count[2] = {};
    HBITMAP cover = nullptr;
    HBITMAP track = nullptr;
    HBITMAP fill = nullptr;
    HBITMAP thumb = nullptr;
    HBITMAP choiceBackground = nullptr;
    HBITMAP choiceButton[2] = {};
    HBRUSH boxBrush = nullptr;

    // Frees every bitmap and the box brush. Images that were never loaded, such as the popup's
    // before it is first shown, are null and skipped.
    ~Images() {
        for (auto& pair : mark)
            for (HBITMAP& image : pair) ReleaseImage(image);
        for (HBITMAP* image : {&rate[0], &rate[1], &reset[0], &reset[1], &count[0], &count[1], &cover,
                               &track, &fill, &thumb, &choiceBackground, &choiceButton[0], &choiceButton[1]})
            ReleaseImage(*image);
        if (boxBrush) DeleteObject(boxBrush);
    }
};

// The page's controls as the logic sees them. Before the page exists every call does nothing.
class PointDlg::View : public PointerPageView {
public:
    // The view reaches the page window, images, fonts and slider through its owner.
    View(PointDlg& owner) : owner_(owner) {}

    CHTButton marks[kDpiLevelCount];
    CHTButton covers[kDpiLevelCount];
    CHTButton rates[kReportRateCount];
    CHTButton count;
    CHTButton resetDpi;
    CHTButton resetRate;
    CHTButton choices[kDpiLevelCount];

    // Value boxes have consecutive ids from IDC_POINT_VALUE_FIRST. There is no box while the page
    // window does not exist.
    HWND Box(int level) const {
        return owner_.frame_.Window() ? GetDlgItem(owner_.frame_.Window(), IDC_POINT_VALUE_FIRST + level) : nullptr;
    }

    // Reads the text the same way as a sized buffer trimmed to the copied count, and returns an
    // empty string before the page exists.
    std::wstring ValueBoxText(int level) override {
        HWND box = Box(level);
        if (!box) return {};
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(box, &text[0], static_cast<int>(text.size()))));
        return text;
    }

    void SetValueBoxText(int level, const std::wstring& text) override {
        HWND box = Box(level);
        if (!box) return;
        SetWindowTextW(box, text.c_str());  // the box reports the change before this returns
        // Typing goes on after what the page wrote, not in front of it.
        const LPARAM end = GetWindowTextLengthW(box);
        SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(end), end);
    }

    // Shows or hides the row's mark and value box; the row's cover is handled separately.
    void ShowLevelRow(int level, bool shown) override {
        Show(marks[level].Window(), shown);
        Show(Box(level), shown);
    }
    void ShowLevelCover(int level, bool shown) override { Show(covers[level].Window(), shown); }
    // Swaps the mark's image for its state. A trace is written only when a different level becomes
    // selected, and markedLevel_ starts at -1 so the first selection is always traced.
    void MarkLevel(int level, bool selected) override {
        if (!marks[level].Window()) return;
        marks[level].SetImage(owner_.images_->mark[level][selected ? 1 : 0]);
        if (selected && level != markedLevel_) Trace(L"level " + std::to_wstring(level + 1));
        if (selected) markedLevel_ = level;
    }
    void SetLevelCountCaption(const std::wstring& text) override {
        if (count.Window()) count.SetCaption(text.c_str(), kCountStyle, owner_.services_.fonts.Text18);
    }
    void ShowLevelCountChoice(bool shown) override { owner_.ShowChoice(shown); }

    // Each rate button keeps its own TextStyle here; MarkRate changes that style when selection
    // changes.
    void SetRateCaption(int index, const std::wstring& text) override {
        if (rates[index].Window()) rates[index].SetCaption(text.c_str(), rates[index].TextStyle, owner_.services_.fonts.Caption20);
    }
    // Swaps the image and redraws the same caption in style 4 when selected or 3 when not.
    void MarkRate(int index, bool selected) override {
        CHTButton& button = rates[index];
        if (!button.Window()) return;
        button.SetImage(owner_.images_->rate[selected ? 1 : 0]);
        const std::wstring caption = button.Caption();  // SetCaption copies into the same buffer
        button.SetCaption(caption.c_str(), selected ? kRateStyleSelected : kRateStyleNormal, owner_.services_.fonts.Caption20);
        if (selected) Trace(L"rate " + std::to_wstring(index + 1) + L" " + caption);
    }

    // Repaints the page band behind the slider's top edge immediately, then the slider itself, if
    // it was created.
    void RepaintSlider() override {
        if (!owner_.frame_.Window()) return;
        RedrawWindow(owner_.frame_.Window(), &kSliderStrip, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (owner_.slider_) owner_.slider_->Repaint();
    }

    // Calling SetTimer again with the same id replaces a pending timer, so there is never more
    // than one send timer.
    void StartSendTimer(int ms) override {
        if (HWND page = owner_.frame_.Window()) SetTimer(page, kSendTimer, static_cast<UINT>(ms), nullptr);
    }

    void ClickHiddenButton() override {
        // The command a click on it would bring, without the click's focus and capture changes:
        // those would pull the caret out of a value box in the middle of typing.
        if (owner_.frame_.Window())
            PostMessageW(owner_.frame_.Window(), WM_COMMAND, MAKEWPARAM(IDC_POINT_STAGE_SIGNAL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(owner_.frame_.Window(), IDC_POINT_STAGE_SIGNAL)));
    }

private:
    // Skips controls that do not exist yet.
    static void Show(HWND window, bool shown) {
        if (window) ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
    }
    // What the page highlights, on the debugger channel.
    static void Trace(const std::wstring& what) { OutputDebugStringW((L"PointDlg: " + what + L"\n").c_str()); }

    PointDlg& owner_;
    // The level last shown as selected, or -1 before any.
    int markedLevel_ = -1;
};

// The logic is given the View and the profile, link, save and clock services.
PointDlg::PointDlg(Services services)
    : services_(std::move(services)),
      images_(std::make_unique<Images>()),
      view_(std::make_unique<View>(*this)),
      logic_(std::make_unique<PointerPage>(*view_, services_.profile, services_.link, services_.saveProfile,
                                          services_.clock)) {}

// The slider and the popup are destroyed before the page window they were created on.
PointDlg::~PointDlg() {
    slider_.reset();
    if (choice_ && IsWindow(choice_)) DestroyWindow(choice_);
    frame_.Destroy();
}

void PointDlg::Show(bool shown) {
    if (shown) {
        ShowPointPage();
    } else {
        Hide();
    }
}

// Asks the logic to read the device's DPI state.
void PointDlg::OnOpened() {
    if (logic_) logic_->ReadDeviceDpiState();
}

// The logic's OnShown runs only if a page window exists after showing.
void PointDlg::ShowPointPage() {
    frame_.Show(true);
    if (!frame_.Window()) return;
    logic_->OnShown();
}

// Shows the page first, then reads the device state.
void PointDlg::Open() {
    ShowPointPage();
    OnOpened();
}

void PointDlg::Hide() { frame_.Show(false); }

void PointDlg::HideDpiNumChoice() { ShowChoice(false); }

void PointDlg::ShowDeviceDpiState(int level, int rate) { logic_->ShowDeviceDpiState(level, rate); }

void PointDlg::ReloadFromProfile() { logic_->ReloadFromProfile(); }

// Drops the page's background so it is loaded again, then refills the controls from the profile.
void PointDlg::ApplyLanguage() {
    if (!frame_.Window()) return;  // the first build loads the language's images
    frame_.ForgetBackground();
    logic_->ReloadFromProfile();
}

void PointDlg::ApplyFactoryDefaults() { logic_->ApplyFactoryDefaults(); }

// Loads both states of each image set. Rate buttons and marks start with only their normal image;
// MarkRate and MarkLevel swap in the selected ones later.
void PointDlg::BuildPage() {
    Images& im = *images_;
    for (int s = 0; s < 2; ++s) {
        im.rate[s] = LoadSkinImage(skin::SkinStatePath(kFolder, L"rr", s));
        for (int k = 0; k < kDpiLevelCount; ++k)
            im.mark[k][s] = LoadSkinImage(skin::SkinItemStatePath(kFolder, L"color", k + 1, s));
        im.reset[s] = LoadSkinImage(skin::SkinStatePath(kFolder, L"refreshbt", s));
        im.count[s] = LoadSkinImage(skin::SkinStatePath(kFolder, L"dpinum", s));
    }
    im.cover = LoadSkinImage(skin::SkinPath(kFolder, L"dpi3.bmp"));
    im.boxBrush = CreateSolidBrush(kBoxGrey);

    View& v = *view_;
    // Both reset buttons share the same image pair.
    MakeSkinButton(v.resetDpi, frame_.Window(), IDC_POINT_RESET_DPI, {im.reset[0], im.reset[1]}, kResetDpiPlace);
    MakeSkinButton(v.resetRate, frame_.Window(), IDC_POINT_RESET_RATE, {im.reset[0], im.reset[1]}, kResetRatePlace);
    // Covers are created hidden and shown only when the logic asks.
    for (int k = 0; k < kDpiLevelCount; ++k) {
        MakeSkinButton(v.covers[k], frame_.Window(), IDC_POINT_COVER_FIRST + k, {im.cover, nullptr},
                   Placement{kMarkLeft, kRowTop[k], kCoverWidth, kRowHeight});
        ShowWindow(v.covers[k].Window(), SW_HIDE);
    }
    // Rate buttons use ids from IDC_POINT_RATE_FIRST, which OnCommand maps back to an index.
    for (int i = 0; i < kReportRateCount; ++i)
        MakeSkinButton(v.rates[i], frame_.Window(), IDC_POINT_RATE_FIRST + i, {im.rate[0], nullptr},
                   Placement{kRatePlace[i].x, kRatePlace[i].y, kRateSize.cx, kRateSize.cy});
    for (int k = 0; k < kDpiLevelCount; ++k) {
        MakeSkinButton(v.marks[k], frame_.Window(), IDC_POINT_MARK_FIRST + k, {im.mark[k][0], nullptr},
                   Placement{kMarkLeft, kRowTop[k], kMarkWidth, kRowHeight});
        PlaceWindow(v.Box(k), {kBoxLeft, kRowTop[k], kBoxWidth, kRowHeight});
    }
    MakeSkinButton(v.count, frame_.Window(), IDC_POINT_DPI_COUNT, {im.count[0], im.count[1]}, kCountPlace);

    im.track = LoadSkinImage(skin::SkinPath(kFolder, L"SysMS_Thur00.bmp"));
    im.fill = LoadSkinImage(skin::SkinPath(kFolder, L"SysMS_Thur01.bmp"));
    im.thumb = LoadSkinImage(skin::SkinPath(kFolder, L"sliderbt.bmp"));
    // The logic is the slider's driver, so drags reach it directly.
    ImageSlider::Options slider;
    slider.id = IDC_POINT_DPI_SLIDER;
    slider.place = kSliderPlace;
    slider.images = {im.track, im.fill, im.thumb};
    slider.minimum = dpi_slider::kMinimum;
    slider.maximum = dpi_slider::kMaximum;
    slider.driver = logic_.get();
    slider_ = ImageSlider::Create(frame_.Window(), Instance(), slider);
    // The geometry reaches the logic only when the slider was created.
    if (slider_) logic_->SetSliderGeometry(slider_->Model().Geometry());

    // Captions, marks and the boxes' texts (each box reports its text as it gets it).
    logic_->Build();
}

// Colours only the value boxes; other edit controls get FALSE and keep the default colours.
INT_PTR PointDlg::HandlePage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLOREDIT: {
            const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
            if (id < IDC_POINT_VALUE_FIRST || id > IDC_POINT_VALUE_LAST) return FALSE;
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kBoxText);
            SetBkColor(dc, kBoxGrey);
            return reinterpret_cast<INT_PTR>(images_->boxBrush);
        }
        // A click on the page background goes to the logic.
        case WM_LBUTTONDOWN:
            logic_->OnPageClicked();
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_TIMER:
            // Timers other than kSendTimer are left to default handling.
            if (wParam != kSendTimer) return FALSE;
            KillTimer(frame_.Window(), kSendTimer);  // once; the logic asks again while a value waits
            logic_->OnSendTimer();
            return TRUE;
        default:
            return FALSE;
    }
}

// Every notice from a value box reaches the logic with the box's level. EN_CHANGE counts as
// Changed and any other code as Other; for example, IDC_POINT_VALUE_FIRST + 2 is level 2.
void PointDlg::OnCommand(int id, int code) {
    if (id >= IDC_POINT_VALUE_FIRST && id <= IDC_POINT_VALUE_LAST) {
        logic_->OnValueBoxNotified(id - IDC_POINT_VALUE_FIRST,
                                   code == EN_CHANGE ? PointerPage::BoxNotice::Changed : PointerPage::BoxNotice::Other);
        return;
    }
    // Other controls act only on clicks.
    if (code != BN_CLICKED) return;
    if (id >= IDC_POINT_RATE_FIRST && id <= IDC_POINT_RATE_LAST) {
        logic_->OnRateButton(id - IDC_POINT_RATE_FIRST);
    } else if (id == IDC_POINT_RESET_DPI) {
        logic_->OnResetDpiButton();
    } else if (id == IDC_POINT_RESET_RATE) {
        logic_->OnResetRateButton();
    } else if (id == IDC_POINT_DPI_COUNT) {
        logic_->OnCountButton();
    }
    // The colour marks, the covers and the hidden stage button do nothing.
}

// Hiding keeps the popup for the next showing. It is created on the first showing, and only while
// the page window exists.
void PointDlg::ShowChoice(bool shown) {
    if (!shown) {
        if (choice_) ShowWindow(choice_, SW_HIDE);
        return;
    }
    if (!frame_.Window()) return;
    if (!choice_) {
        using Self = PointDlg;
        CreateDialogParamW(Instance(), MAKEINTRESOURCEW(IDD_DPINUM_CHOICE), frame_.Window(),
                           &OwnedDialogProc<Self, &Self::choice_, &Self::BuildChoice, &Self::HandleChoice>,
                           reinterpret_cast<LPARAM>(this));
        // If creation failed, choice_ stays null and creation is tried again on the next showing.
        if (!choice_) return;
    }
    // The popup is placed again each time it is shown.
    ShowPlaced(choice_, true, kChoicePlace);
}

// Runs when the popup is created. It loads the popup's images and makes one button per level with
// captions "1", "2" and so on.
void PointDlg::BuildChoice() {
    Images& im = *images_;
    im.choiceBackground = LoadSkinImage(skin::SkinPath(kChoiceFolder, L"dpinumchoicebg.bmp"));
    for (int s = 0; s < 2; ++s) im.choiceButton[s] = LoadSkinImage(skin::SkinStatePath(kChoiceFolder, L"bt", s));
    for (int n = 0; n < kDpiLevelCount; ++n) {
        CHTButton& button = view_->choices[n];
        MakeSkinButton(button, choice_, IDC_DPINUM_FIRST + n, {im.choiceButton[0], im.choiceButton[1]},
                   Placement{kChoiceButtonLeft, kChoiceButtonStep * n, kChoiceButtonSize.cx, kChoiceButtonSize.cy});
        button.SetCaption(std::to_wstring(n + 1).c_str(), kChoiceStyle, services_.fonts.Caption20);
    }
}

// Passes the chosen count to the logic as a number from 1, so IDC_DPINUM_FIRST means 1. Hiding the
// popup is left to the logic.
INT_PTR PointDlg::HandleChoice(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_PAINT:
            return PaintSkinBackground(choice_, images_->choiceBackground);
        case WM_ERASEBKGND:
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (HIWORD(wParam) == BN_CLICKED && id >= IDC_DPINUM_FIRST && id <= IDC_DPINUM_LAST)
                logic_->OnCountChosen(id - IDC_DPINUM_FIRST + 1);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
