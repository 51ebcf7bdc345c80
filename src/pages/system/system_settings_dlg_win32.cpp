/*
 * Builds and runs the Windows settings page's dialog, leaving every decision to SystemSettingsPage
 * in logic_. Build loads the skin images into Images, attaches each template control to a
 * CHTButton kept by View, and builds the logic last, which from then on draws through View's
 * overrides. Every View call first checks that its control or the page window exists, so calls
 * before the build do nothing. Handle and OnCommand turn clicks and the apply timers into calls of
 * logic_. Images splits into pairs loaded once per build and language images that
 * LoadLanguageImages releases and reloads on each language switch.
 */
#include "pages/system/system_settings_dlg_win32.h"

#include <string>

#include "page_host/resource_ids.h"
#include "ui/ht_button_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

namespace {

// Skin folder of the images that do not depend on the language.
const wchar_t kFolder[] = L"syset";

// Placements are left, top, width, height in pixels, as the skin is laid out; the one RECT holds
// edges.

struct SwitchControl {
    PageSwitch which;
    int id;
    Placement place;
    const wchar_t* name;  // for the diagnostic line
};
// ShowSwitch indexes this table and View::switches by PageSwitch's value, so the rows must stay in
// the enum's order.
const SwitchControl kSwitches[] = {
    {PageSwitch::LiftLow, IDC_SYSSET_LIFT_LOW, {11, 129, 10, 10}, L"lift-off 1"},
    {PageSwitch::LiftHigh, IDC_SYSSET_LIFT_HIGH, {83, 129, 10, 10}, L"lift-off 2"},
    {PageSwitch::Sensor1, IDC_SYSSET_SENSOR1, {11, 210, 10, 10}, L"sensor 1"},
    {PageSwitch::Sensor2, IDC_SYSSET_SENSOR2, {85, 210, 10, 10}, L"sensor 2"},
    {PageSwitch::Sensor3, IDC_SYSSET_SENSOR3, {161, 210, 10, 10}, L"sensor 3"},
    {PageSwitch::Precision, IDC_SYSSET_PRECISION, {12, 346, 10, 10}, L"precision"},
    {PageSwitch::ScrollByScreen, IDC_SYSSET_SCROLL_SCREEN, {12, 421, 10, 10}, L"scroll-by-screen"},
};
// Seven rows give seven switch buttons.
constexpr int kSwitchCount = sizeof(kSwitches) / sizeof(kSwitches[0]);

constexpr Placement kApplyPlace{210, 267, 13, 13};
constexpr Placement kDefaultPlace{228, 267, 12, 12};
constexpr Placement kLinkPlace{49, 292, 146, 14};
// Each help button sits on the heading row of the settings its picture explains.
constexpr Placement kHelpPlace[2] = {{247, 97, 16, 16}, {247, 178, 16, 16}};
// The lift-off picture opens level with the cards, below the page heading.
constexpr Placement kPicturePlace[2] = {{263, 84, 476, 205}, {263, 133, 476, 205}};
// ShowHelpPicture indexes these arrays by HelpPicture's value, so index 0 must be the lift-off
// entry and 1 the sensors entry, as kPictureName names them.
constexpr int kHelpId[2] = {IDC_SYSSET_HELP1, IDC_SYSSET_HELP2};
constexpr int kPictureId[2] = {IDC_SYSSET_PICTURE1, IDC_SYSSET_PICTURE2};
const wchar_t* const kPictureName[2] = {L"lift-off", L"sensors"};

// The strip of the page each apply step repaints: left, top, right, bottom.
constexpr RECT kApplyStrip[system_page::kApplyStepCount] = {
    {28, 333, 233, 349}, {28, 406, 240, 422}, {28, 476, 240, 494}};
// Timer ids run up from here, one per apply step: step 2 uses 1027, and Handle maps an id back by
// subtracting this base.
constexpr UINT_PTR kFirstApplyTimer = 1025;

// Deleting and then nulling the handle makes a second release do nothing.
void ReleaseImage(HBITMAP& image) {
    if (image) DeleteObject(image);
    image = nullptr;
}

void ReleasePair(SkinImagePair& pair) {
    ReleaseImage(pair.normal);
    ReleaseImage(pair.hover);
}

// What the page shows, on the debugger channel.
void Trace(const std::wstring& what) { OutputDebugStringW((L"SystemSettingsDlg: " + what + L"\n").c_str()); }

}  // namespace

// Every image of the page; the buttons only borrow them.
struct SystemSettingsDlg::Images {
    // toggle.normal is the off face and toggle.hover the on face; ShowSwitch swaps between them.
    SkinImagePair toggle;  // 0 off, 1 on
    SkinImagePair apply;
    SkinImagePair reset;
    SkinImagePair help;
    SkinImagePair link;          // by language
    HBITMAP picture[2] = {};     // by language

    // Only these images change with the language; the other pairs stay until the Images are
    // destroyed.
    void ReleaseLanguageImages() {
        ReleasePair(link);
        for (HBITMAP& image : picture) ReleaseImage(image);
    }
    ~Images() {
        ReleaseLanguageImages();
        for (SkinImagePair* pair : {&toggle, &apply, &reset, &help}) ReleasePair(*pair);
    }
};

// The page's controls as the logic sees them. Before the page exists every call does nothing.
class SystemSettingsDlg::View : public SystemSettingsPageView {
public:
    // Keeps the dialog to reach its images and its page window.
    explicit View(SystemSettingsDlg& owner) : owner_(owner) {}

    // Empty until Build attaches them; a null Window() is what turns each call below into a no-op.
    CHTButton switches[kSwitchCount];
    CHTButton apply;
    CHTButton reset;
    CHTButton link;
    CHTButton help[2];
    CHTButton pictures[2];

    void ShowSwitch(PageSwitch which, bool shown) override {
        const int index = static_cast<int>(which);
        CHTButton& button = switches[index];
        if (!button.Window()) return;
        button.SetImage(shown ? owner_.images_->toggle.hover : owner_.images_->toggle.normal);
        InvalidateRect(button.Window(), nullptr, FALSE);
        Trace(std::wstring(kSwitches[index].name) + (shown ? L" on" : L" off"));
    }

    void ShowHelpPicture(HelpPicture picture, bool shown) override {
        const int index = static_cast<int>(picture);
        HWND window = pictures[index].Window();
        if (!window) return;
        if (shown) {
            // HWND_TOP raises the picture above its sibling controls as it shows, so it covers the
            // settings it explains.
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        } else {
            ShowWindow(window, SW_HIDE);
        }
        Trace(std::wstring(L"picture ") + kPictureName[index] + (shown ? L" shown" : L" hidden"));
    }

    void StartApplyTimer(int step) override {
        // SetTimer on an id already running replaces it, so starting a step again restarts that
        // step's delay.
        if (owner_.frame_.Window()) SetTimer(owner_.frame_.Window(), kFirstApplyTimer + step, system_page::kApplyDelay, nullptr);
    }
    void StopApplyTimer(int step) override {
        if (owner_.frame_.Window()) KillTimer(owner_.frame_.Window(), kFirstApplyTimer + step);
    }
    void RepaintApplyStrip(int step) override {
        // RDW_UPDATENOW paints the strip before returning; RDW_ALLCHILDREN includes the controls
        // inside it.
        if (owner_.frame_.Window())
            RedrawWindow(owner_.frame_.Window(), &kApplyStrip[step], nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        // Steps are traced one-based, also when there is no window yet.
        Trace(L"apply step " + std::to_wstring(step + 1));
    }

private:
    SystemSettingsDlg& owner_;
};

// logic_ is handed *view_, so view_ must exist before logic_ is made; members are initialized in
// their declaration order, not the order written here.
SystemSettingsDlg::SystemSettingsDlg(Services services)
    : services_(std::move(services)),
      images_(std::make_unique<Images>()),
      view_(std::make_unique<View>(*this)),
      logic_(*view_, services_.profile, services_.link, services_.windows, services_.saveProfile) {}

SystemSettingsDlg::~SystemSettingsDlg() {
    // The workers are waited for before the page window is destroyed.
    logic_.WaitForWorkers();
    frame_.Destroy();
}

void SystemSettingsDlg::Show(bool shown) {
    if (!shown) logic_.OnPageClicked();  // a help picture left open does not greet the next visit
    frame_.Show(shown);
}

void SystemSettingsDlg::ApplyLanguage() {
    if (!frame_.Window()) return;  // the first build loads the language's images
    LoadLanguageImages();
    logic_.ReloadFromProfile();
}

// Releases the previous language's images, then loads the new language's ones; a file without a
// path gives a null image.
void SystemSettingsDlg::LoadLanguageImages() {
    Images& im = *images_;
    im.ReleaseLanguageImages();
    // With no language function the language is -1.
    const int language = services_.language ? services_.language() : -1;
    auto load = [language](const std::wstring& file) -> HBITMAP {
        auto path = skin::LanguageSkinPath(language, file);
        return path ? LoadSkinImage(*path) : nullptr;
    };
    frame_.ForgetBackground();
    im.link = {load(L"mousesysbt0.bmp"), load(L"mousesysbt1.bmp")};
    im.picture[0] = load(L"prompt1.bmp");
    im.picture[1] = load(L"prompt2.bmp");

    View& v = *view_;
    // Before the link is attached the images are only loaded; Build attaches it before calling
    // here, so the first call also applies them.
    if (!v.link.Window()) return;
    // A missing image keeps the previous one on the button; it is gone now, so no hover either.
    v.link.HoverImage = nullptr;
    ApplySkinPair(v.link, im.link);
    PlaceWindow(v.link.Window(), kLinkPlace);
    for (int i = 0; i < 2; ++i) {
        // A null picture is set as it is.
        v.pictures[i].SetImage(im.picture[i]);
        PlaceWindow(v.pictures[i].Window(), kPicturePlace[i]);
    }
}

void SystemSettingsDlg::Build() {
    Images& im = *images_;
    // These pairs do not depend on the language and are loaded once per build.
    im.toggle = LoadSkinPair(kFolder, L"radiobt");
    im.apply = LoadSkinPair(kFolder, L"applybt");
    im.reset = LoadSkinPair(kFolder, L"refreshbt");
    im.help = LoadSkinPair(kFolder, L"explain");

    View& v = *view_;
    auto attach = [this](CHTButton& button, int id, const SkinImagePair& pair, const Placement& place) {
        button.Attach(GetDlgItem(frame_.Window(), id));
        ApplySkinPair(button, pair);
        PlaceWindow(button.Window(), place);
    };
    for (int i = 0; i < kSwitchCount; ++i) {
        // Only the state changes the image: no hover face.
        v.switches[i].Attach(GetDlgItem(frame_.Window(), kSwitches[i].id));
        // Every switch starts on its off face; logic_.Build, called last, can then show the real
        // states.
        v.switches[i].SetImage(im.toggle.normal);
        PlaceWindow(v.switches[i].Window(), kSwitches[i].place);
    }
    attach(v.apply, IDC_SYSSET_APPLY, im.apply, kApplyPlace);
    attach(v.reset, IDC_SYSSET_DEFAULT, im.reset, kDefaultPlace);
    // The help pictures get no image here; LoadLanguageImages sets and places them.
    for (int i = 0; i < 2; ++i) {
        attach(v.help[i], kHelpId[i], im.help, kHelpPlace[i]);
        v.pictures[i].Attach(GetDlgItem(frame_.Window(), kPictureId[i]));
    }
    // Must be attached before LoadLanguageImages, which returns early while the link has no
    // window.
    v.link.Attach(GetDlgItem(frame_.Window(), IDC_SYSSET_CONTROL_PANEL));
    LoadLanguageImages();

    // Last, so every control the logic draws through View already exists.
    logic_.Build();
}

INT_PTR SystemSettingsDlg::Handle(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        // A click on the bare page goes to the logic, as a click on a help picture does in
        // OnCommand.
        case WM_LBUTTONDOWN:
            logic_.OnPageClicked();
            return TRUE;
        case WM_TIMER:
            // Only the apply timers' ids are taken; any other timer is left to default handling.
            if (wParam >= kFirstApplyTimer && wParam < kFirstApplyTimer + system_page::kApplyStepCount) {
                logic_.OnApplyTimer(static_cast<int>(wParam - kFirstApplyTimer));
                return TRUE;
            }
            return FALSE;
        case WM_COMMAND:
            // Only clicks are dispatched, yet every WM_COMMAND is answered as handled.
            if (HIWORD(wParam) == BN_CLICKED) OnCommand(LOWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void SystemSettingsDlg::OnCommand(int id) {
    switch (id) {
        // The lift-off buttons pass choice 0 or 1, the sensor switches 0 to 2.
        case IDC_SYSSET_LIFT_LOW: logic_.OnLiftChoice(0); break;
        case IDC_SYSSET_LIFT_HIGH: logic_.OnLiftChoice(1); break;
        case IDC_SYSSET_SENSOR1: logic_.OnSensorSwitch(0); break;
        case IDC_SYSSET_SENSOR2: logic_.OnSensorSwitch(1); break;
        case IDC_SYSSET_SENSOR3: logic_.OnSensorSwitch(2); break;
        case IDC_SYSSET_PRECISION: logic_.OnPrecisionCheck(); break;
        case IDC_SYSSET_SCROLL_SCREEN: logic_.OnScrollByScreenCheck(); break;
        case IDC_SYSSET_APPLY: logic_.ApplySystemSettings(); break;
        case IDC_SYSSET_DEFAULT: logic_.OnDefaultButton(); break;
        case IDC_SYSSET_CONTROL_PANEL: logic_.OnControlPanelLink(); break;
        case IDC_SYSSET_HELP1: logic_.OnHelpButton(HelpPicture::LiftOff); break;
        case IDC_SYSSET_HELP2: logic_.OnHelpButton(HelpPicture::Sensors); break;
        case IDC_SYSSET_PICTURE1:
        case IDC_SYSSET_PICTURE2: logic_.OnPageClicked(); break;  // a click on a picture puts it away
        default: break;
    }
}
