#include "app/main_window/index_dlg_win32.h"

#include <algorithm>
#include <utility>

#include "app/command_line/second_copy_win32.h"
#include "app/main_window/index_layout.h"
#include "app/main_window/pickers_win32.h"
#include "app/profiles/profile_file_dialogs_win32.h"
#include "page_host/resource_ids.h"
#include "ui/desktop_shell_win32.h"
#include "ui/display_scale.h"
#include "ui/place_window_win32.h"
#include "ui/shell_calls_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"
#include "ui/user_rights_open.h"

namespace {

using main_window::Background;
using namespace index_layout;

const wchar_t kSkinFolder[] = L"index";
constexpr int kTitleChars = 100;
// The status monitor queued reports; the message carries nothing.
constexpr UINT kReportsWaitingMessage = WM_APP + 1;
// The window has painted once: the rest of start-up follows.
constexpr UINT kFinishStartUpMessage = WM_APP + 2;
constexpr UINT_PTR kFinishStartUpTimer = 1;
// The controller's turns at the queued reports, while they keep coming.
constexpr UINT_PTR kReportsTimer = 2;
constexpr UINT kFinishStartUpFallbackMs = 1000;
// The program in front has had its settling time: one shot, set again for each new program.
constexpr UINT_PTR kAppProfileTimer = 3;
constexpr UINT_PTR kDiscoveryRetryTimer = 4;

// Caption styles of the main dialog's texts.
constexpr int kStatusStyle = 2;
constexpr int kRestoreStyle = 1;
constexpr int kProfileStyle = 5;
constexpr int kLanguageStyle = 8;

const wchar_t* BackgroundName(Background background) {
    switch (background) {
        case Background::Main: return L"main";
        case Background::Page: return L"page";
        case Background::NoDevice: return L"no-device";
    }
    return L"";
}

HBITMAP LoadIndexImage(const std::wstring& file) { return LoadSkinImage(skin::SkinPath(kSkinFolder, file)); }

// An image of the language's folder; null when it is missing or the language has no folder.
HBITMAP LoadLanguageImage(int language, const std::wstring& file) {
    const auto path = skin::LanguageSkinPath(language, file);
    return path ? LoadSkinImage(*path) : nullptr;
}

void RedrawWindowNow(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

}  // namespace

IndexDlg::IndexDlg(Services services)
    : services_(std::move(services)),
      mainBackground_([] { return std::optional<std::wstring>(skin::SkinPath(kSkinFolder, L"backgroud.bmp")); }),
      pageBackground_([] { return std::optional<std::wstring>(skin::SkinPath(kSkinFolder, L"backgroud1.bmp")); }),
      noDeviceBackground_([this] { return skin::LanguageSkinPath(noDeviceLanguage_, L"backgroud2.bmp"); }) {}

IndexDlg::~IndexDlg() {
    hidNotices_.reset();
    tray_.Remove();
    if (dialog_ && IsWindow(dialog_)) DestroyWindow(dialog_);  // its child and owned windows go with it
}

void IndexDlg::LeaveWindowForExit() {
    hidNotices_.reset();
    foreground_.Stop();
    tray_.Remove();
    if (dialog_) SetWindowLongPtrW(dialog_, GWLP_USERDATA, 0);
    dialog_ = nullptr;
}

HWND IndexDlg::Create(MainWindow& controller) {
    controller_ = &controller;
    return CreateDialogParamW(services_.instance, MAKEINTRESOURCEW(IDD_INDEX), GetDesktopWindow(), &IndexDlg::Proc,
                              reinterpret_cast<LPARAM>(this));
}

CHTButton* IndexDlg::Button(int id) {
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second.get();
}

CHTButton* IndexDlg::AttachButton(int id) {
    HWND control = GetDlgItem(dialog_, id);
    auto button = std::make_unique<CHTButton>();
    if (!control || !button->Attach(control)) return nullptr;
    CHTButton* raw = button.get();
    buttons_[id] = std::move(button);
    return raw;
}

void IndexDlg::SetCaption(int id, const std::wstring& text, int style, HFONT font) {
    if (CHTButton* button = Button(id)) {
        button->SetCaption(text.c_str(), style, font);
        RedrawWindowNow(button->Window());
    }
}

void IndexDlg::Trace(const std::wstring& what) { OutputDebugStringW((L"IndexDlg: " + what + L"\n").c_str()); }

// ---- Start-up

void IndexDlg::LoadImages(int language) {
    // The backgrounds (2.6 MB each at 100%, 10.5 MB at 200%) are read when painted.
    for (const wchar_t* file : {L"charge_status0.bmp", L"charge_status1.bmp"}) batteryImages_[file] = LoadIndexImage(file);
    for (int level = 0; level <= 7; ++level) {
        std::wstring file = L"power" + std::to_wstring(level) + L".bmp";
        batteryImages_[file] = LoadIndexImage(file);
    }
    LoadLanguageImages(language);
}

void IndexDlg::LoadLanguageImages(int language) {
    // An old image goes only once nothing shows it: the connection button moves to the new
    // language's image of the same kind first. A missing new image keeps the old one.
    CHTButton* connection = Button(IDC_INDEX_DEVSTATUS);
    for (int i = 0; i < 3; ++i) {
        HBITMAP fresh = LoadLanguageImage(language, L"devstatus" + std::to_wstring(i) + L".bmp");
        if (!fresh) continue;
        HBITMAP old = std::exchange(devstatus_[i], fresh);
        if (!old) continue;
        if (connection && connection->Image() == old) connection->SetImage(fresh);
        DeleteObject(old);
    }
    CHTButton* write = Button(IDC_INDEX_WRITE_PROFILE);
    for (int state = 0; state < 2; ++state) {
        HBITMAP fresh = LoadLanguageImage(language, L"writebt" + std::to_wstring(state) + L".bmp");
        if (!fresh) continue;
        HBITMAP old = std::exchange(writeImages_[state], fresh);
        if (write) {
            if (state == 0) write->SetImage(fresh);
            else write->HoverImage = fresh;
            RedrawWindowNow(write->Window());
        }
        if (old) DeleteObject(old);
    }
    noDeviceLanguage_ = language;
    noDeviceBackground_.Forget();  // the next paint reads the new language's
}

HBITMAP IndexDlg::BackgroundImage(Background background) {
    switch (background) {
        case Background::Main:
            return mainBackground_.Get();
        case Background::Page:
            return pageBackground_.Get();
        case Background::NoDevice:
            return noDeviceBackground_.Get();
    }
    return nullptr;
}

void IndexDlg::SetUpControls() {
    CentreWindow(dialog_, RECT{0, 0, services_.screen.cx, services_.screen.cy}, {main_window::kWidth, main_window::kHeight});
    if (CHTButton* battery = AttachButton(IDC_INDEX_BATTERY)) {
        battery->SetImage(batteryImages_[L"charge_status0.bmp"]);
        PlaceWindow(battery->Window(), kBatteryPlace);
        ShowWindow(battery->Window(), SW_HIDE);
    }
    // The normal image goes first, the hover image second and only when it loaded.
    for (const ButtonSkin& skin : kButtons) {
        CHTButton* button = AttachButton(skin.id);
        if (!button) continue;
        if (skin.stem) {
            const SkinImagePair pair = LoadSkinPair(kSkinFolder, skin.stem);
            ApplySkinPair(*button, pair);
            navImages_[skin.id] = {pair.normal, pair.hover};
        } else {
            HBITMAP image = LoadIndexImage(skin.fixed);
            ApplySkinPair(*button, {image, skin.fixedHovers ? image : nullptr});
        }
        PlaceWindow(button->Window(), skin.place);
    }
    if (CHTButton* write = AttachButton(IDC_INDEX_WRITE_PROFILE)) {
        ApplySkinPair(*write, {writeImages_[0], writeImages_[1]});
        PlaceWindow(write->Window(), kWriteProfilePlace);
    }
}

void IndexDlg::ShowNavigationButtons() {
    for (int id : {IDC_INDEX_NAV_KEY, IDC_INDEX_NAV_POINTER, IDC_INDEX_NAV_MACRO, IDC_INDEX_NAV_SYSSET})
        ShowWindow(GetDlgItem(dialog_, id), SW_SHOW);
}

void IndexDlg::SetUpConnectionIndicator() {
    if (CHTButton* button = AttachButton(IDC_INDEX_DEVSTATUS)) {
        PlaceWindow(button->Window(), kConnectionPlace);
        ShowWindow(button->Window(), SW_HIDE);
    }
}

// ---- What the window shows

void IndexDlg::SetLanguageCaption(const std::wstring& text) {
    SetCaption(IDC_INDEX_LANGUAGE, text, kLanguageStyle, services_.fonts.Caption20);
}

void IndexDlg::SetRestoreCaption(const std::wstring& text) {
    SetCaption(IDC_INDEX_RESTORE, text, kRestoreStyle, services_.fonts.Label18);
}

void IndexDlg::SetProfileCaption(const std::wstring& text) {
    SetCaption(IDC_INDEX_PROFILE, text, kProfileStyle, services_.fonts.Label18);
}

void IndexDlg::SetStatusText(const std::wstring& text) {
    SetCaption(IDC_INDEX_STATUS, text, kStatusStyle, services_.fonts.Label18);
}

void IndexDlg::SetConnectionImage(int number) {
    if (CHTButton* button = Button(IDC_INDEX_DEVSTATUS)) button->SetImage(devstatus_[number]);
}

void IndexDlg::SetBatteryImage(const std::wstring& file) {
    if (CHTButton* button = Button(IDC_INDEX_BATTERY)) {
        button->SetImage(batteryImages_[file]);
        RedrawWindowNow(button->Window());
    }
}

void IndexDlg::ShowBatteryIndicator(bool shown) {
    ShowWindow(GetDlgItem(dialog_, IDC_INDEX_BATTERY), shown ? SW_SHOW : SW_HIDE);
}

void IndexDlg::ShowConnectionIndicator() { ShowWindow(GetDlgItem(dialog_, IDC_INDEX_DEVSTATUS), SW_SHOW); }

void IndexDlg::SelectNavigation(PageId page, bool selected) {
    const int command = NavigationCommand(page);
    if (CHTButton* button = Button(command)) {
        const NavImages& images = navImages_[command];
        button->SetImage(selected ? images.selected : images.normal);
    }
}

void IndexDlg::Redraw() { RedrawWindowNow(dialog_); }

INT_PTR IndexDlg::OnPaint() {
    const Background background = controller_->CurrentBackground();
    if (background != lastBackground_) {
        lastBackground_ = background;
        Trace(std::wstring(L"background ") + BackgroundName(background));
    }
    // Only the background shown is held; another is read again when it shows. (All share one
    // size, the source size of the paint.)
    for (auto [kind, image] : {std::pair{Background::Main, &mainBackground_}, std::pair{Background::Page, &pageBackground_},
                               std::pair{Background::NoDevice, &noDeviceBackground_}})
        if (kind != background) image->Forget();
    HBITMAP image = BackgroundImage(background);
    const INT_PTR result = PaintSkinBackground(dialog_, image, BitmapSize(image));
    if (!painted_) {
        painted_ = true;
        PostMessageW(dialog_, kFinishStartUpMessage, 0, 0);
    }
    return result;
}

// ---- Floating windows and actions

void IndexDlg::ShowProfilePicker() {
    if (!profilePicker_)
        profilePicker_ = CreateProfilePicker(dialog_, services_.fonts.Caption20,
                                             [this](int index) { controller_->SwitchProfile(index); });
    ShowProfilePickerInPlace(profilePicker_);
}

void IndexDlg::HideProfilePicker() {
    if (profilePicker_) ShowWindow(profilePicker_, SW_HIDE);
}

void IndexDlg::ShowLanguagePicker() {
    if (!languagePicker_)
        languagePicker_ = CreateLanguagePicker(dialog_, services_.fonts.Caption20,
                                               [this](int language) { controller_->ApplyLanguage(language); });
    ShowLanguagePickerUnder(languagePicker_, GetDlgItem(dialog_, IDC_INDEX_LANGUAGE));
}

void IndexDlg::Minimise() { ShowWindow(dialog_, SW_MINIMIZE); }

void IndexDlg::Quit(int code) {
    // The window leaves the screen at once: with an empty window region nothing of it shows. It
    // is not hidden here: under Wine without a window manager a hide (and so EndDialog) waits two
    // seconds for an acknowledgement that never comes, and the window is destroyed right after
    // the message loop ends anyway.
    SetWindowRgn(dialog_, CreateRectRgn(0, 0, 0, 0), TRUE);
    Trace(L"quit " + std::to_wstring(code));
    tray_.Remove();
    PostQuitMessage(0);
}

void IndexDlg::StartTitleDrag() {
    ReleaseCapture();
    PostMessageW(dialog_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    PostMessageW(dialog_, WM_NCLBUTTONUP, HTCAPTION, 0);
}

void IndexDlg::OpenWebSite() {
    // The browser must run with the user's rights, not this elevated program's.
    user_rights_open::Open(
        main_window::kWebSite,
        {&OpenThroughDesktopShell,
         [](const std::wstring& address) { return shell::Open(L"open", address.c_str(), nullptr, SW_SHOWNORMAL); },
         [this](const std::wstring& line) { Trace(line); }});
}

void IndexDlg::WakeForReports() {
    // The monitor's thread: a wake-up only; the reports wait in the controller's queue.
    PostMessageW(dialog_, kReportsWaitingMessage, 0, 0);
}

void IndexDlg::StartReportTurns(int ms) { SetTimer(dialog_, kReportsTimer, static_cast<UINT>(ms), nullptr); }

void IndexDlg::StopReportTurns() { KillTimer(dialog_, kReportsTimer); }

// ---- The tray icon

void IndexDlg::AddTrayIcon() {
    tray_.Add({services_.instance, dialog_, [this] { return controller_->TrayMenu(); },
               [this] { controller_->OnTrayMenuOpening(); }, [this](const std::wstring& line) { Trace(line); }});
}

void IndexDlg::SetTrayTip(const std::wstring& text) { tray_.SetTip(text); }

void IndexDlg::ShowTrayNotice(const std::wstring& title, const std::wstring& text) { tray_.ShowNotice(title, text); }

void IndexDlg::SetStartWithWindowsItem(const std::wstring& caption, bool checked) {
    tray_.SetStartWithWindowsItem(caption, checked);
}

void IndexDlg::ShowDpiIndicator(const dpi_indicator::Content& content, int language) {
    dpiIndicator_.Show(content, language);
}

// ---- Following the program in front

void IndexDlg::WatchForeground() {
    const bool watching = foreground_.Start(
        [this](const ForegroundProgram& program) {
            if (controller_) controller_->OnForegroundProgram(program);
        },
        [this] { return controller_ && controller_->FollowsForeground(); });
    Trace(watching ? L"foreground watched" : L"foreground not watched");
}

void IndexDlg::WakeForAppProfile(int64_t delayMs) {
    SetTimer(dialog_, kAppProfileTimer, static_cast<UINT>(std::max<int64_t>(delayMs, USER_TIMER_MINIMUM)), nullptr);
}

void IndexDlg::RetryDiscoveryIn(int delayMs) {
    SetTimer(dialog_, kDiscoveryRetryTimer, static_cast<UINT>(std::max<int>(delayMs, USER_TIMER_MINIMUM)), nullptr);
}

void IndexDlg::ShowAppRules() {
    if (services_.showAppRules) services_.showAppRules();
}

// ---- Profile files and a second copy's command

std::optional<std::wstring> IndexDlg::AskExportFile(const std::wstring& suggestedName) {
    return AskProfileExportFile(dialog_, suggestedName);
}

std::optional<std::wstring> IndexDlg::AskImportFile() { return AskProfileImportFile(dialog_); }

INT_PTR IndexDlg::OnCopyData(const COPYDATASTRUCT* data) {
    const LONG_PTR answer = TakeForwardedCommand(data, *controller_, [this](const std::wstring& line) { Trace(line); });
    SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, answer);
    return TRUE;
}

// ---- Messages

INT_PTR CALLBACK IndexDlg::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<IndexDlg*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<IndexDlg*>(lParam);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        self->dialog_ = dialog;
    }
    if (!self) return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
        self->dialog_ = nullptr;
        return FALSE;
    }
    return self->Handle(message, wParam, lParam);
}

INT_PTR IndexDlg::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // No caption bar (the dialog is skinned edge to edge), but a title for the taskbar and tools.
            wchar_t title[kTitleChars] = {};
            LoadStringW(services_.instance, IDS_APP_TITLE, title, kTitleChars);
            title_ = title;
            SetWindowTextW(dialog_, title);
            // The program runs elevated; the shell, which is not, may still tell it that it started.
            taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
            if (taskbarCreated_) ChangeWindowMessageFilterEx(dialog_, taskbarCreated_, MSGFLT_ALLOW, nullptr);
            // Before discovery, so that no arrival is missed between the scan and the registration.
            hidNotices_ = std::make_unique<HidInterfaceNotices>(dialog_);
            Trace(hidNotices_->Registered() ? L"device notices for HID interfaces" : L"device notices refused");
            if (services_.onCreated) services_.onCreated(dialog_);
            controller_->Start();
            // The first paint starts the rest of start-up; this is for a window never painted.
            SetTimer(dialog_, kFinishStartUpTimer, kFinishStartUpFallbackMs, nullptr);
            return TRUE;
        }
        case WM_PAINT:
            return OnPaint();
        case WM_COMMAND:
            return controller_->OnCommand(LOWORD(wParam)) ? TRUE : FALSE;
        case WM_LBUTTONDOWN: {
            POINT cursor;
            GetCursorPos(&cursor);
            ScreenToClient(dialog_, &cursor);
            // The rules know the window in design pixels.
            controller_->OnPressed(display_scale::ToDesign(static_cast<short>(LOWORD(lParam))),
                                   display_scale::ToDesign(static_cast<short>(HIWORD(lParam))),
                                   display_scale::ToDesign(cursor.x), display_scale::ToDesign(cursor.y));
            return TRUE;
        }
        case WM_DPICHANGED: {
            // Moved to a monitor of another scale: the whole window is drawn again at its scale,
            // and placed where the system suggests, at the design size at that scale.
            const int percent = display_scale::PercentForDpi(LOWORD(wParam));
            if (percent != display_scale::Current() && services_.changeScale) services_.changeScale(percent);
            Trace(L"scale " + std::to_wstring(display_scale::Current()));
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            const Placement size = display_scale::ToDevice(Placement{0, 0, main_window::kWidth, main_window::kHeight});
            SetWindowPos(dialog_, nullptr, suggested ? suggested->left : 0, suggested ? suggested->top : 0, size.width,
                         size.height, SWP_NOZORDER | SWP_NOACTIVATE | (suggested ? 0 : SWP_NOMOVE));
            return TRUE;
        }
        case WM_DEVICECHANGE:
            // Registered for HID interfaces, the window hears DBT_DEVICEARRIVAL and
            // DBT_DEVICEREMOVECOMPLETE of each (with the interface's path); every other notice
            // (DBT_DEVNODES_CHANGED, which every top-level window gets, …) is handled as before:
            // each one runs discovery again, which keeps an unchanged channel as it is.
            controller_->OnDeviceChange();
            return TRUE;
        case WM_SIZE:
            // Not handled; only noted, since without a window manager X shows no change.
            if (wParam == SIZE_MINIMIZED) Trace(L"minimised");
            if (wParam == SIZE_RESTORED) Trace(L"restored");
            return FALSE;
        case TrayIcon::kCallbackMessage:
            return tray_.OnCallback(wParam, lParam) ? TRUE : FALSE;
        case WM_COPYDATA:
            return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        case kReportsWaitingMessage:
            controller_->OnReportsWaiting();
            return TRUE;
        case kFinishStartUpMessage:
            KillTimer(dialog_, kFinishStartUpTimer);
            // A paint comes after every posted message: the buttons would stay black until the
            // pages are made. They paint now, so the whole window is on the screen first.
            RedrawWindow(dialog_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            controller_->FinishStartUp();
            return TRUE;
        case WM_TIMER:
            if (wParam == kFinishStartUpTimer) {
                KillTimer(dialog_, kFinishStartUpTimer);
                controller_->FinishStartUp();
            } else if (wParam == kReportsTimer) {
                controller_->OnReportsWaiting();
            } else if (wParam == kDiscoveryRetryTimer) {
                KillTimer(dialog_, kDiscoveryRetryTimer);
                controller_->OnDeviceChange();
            } else if (wParam == kAppProfileTimer) {
                KillTimer(dialog_, kAppProfileTimer);
                controller_->OnAppProfileTimer();
            }
            return TRUE;
        case WM_ACTIVATEAPP:
            // Another program takes the front from ours (the foreground is already its window).
            // Windows also tells it through the window-event hooks. Wine 8.0 tells only of the
            // focus, and a program that starts gives its window the focus before it is in front:
            // that event still reads ours, and this is how the switch away is heard.
            if (!wParam) foreground_.CheckNow();
            return TRUE;
        case WM_ERASEBKGND:
        case WM_ACTIVATE:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            return TRUE;
        default:
            if (message == taskbarCreated_ && taskbarCreated_ != 0) {
                tray_.OnTaskbarCreated();
                return TRUE;
            }
            return FALSE;
    }
}
