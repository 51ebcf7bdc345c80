/*
 * Builds and runs the skinned main dialog. At start-up it loads configuration, profile, macros and
 * images, attaches skinned button wrappers to the template's controls, creates the pages once and
 * hides them, adds a tray icon and looks for the mouse. All dialog state lives in one
 * function-static IndexDlgState for the whole process. Status reports from the monitor thread
 * arrive as posted heap copies, and the dialog's thread turns them into effects such as
 * ShowDeviceOnline or ClosePages. Navigation, profile and language commands reuse the same
 * helpers. Painting chooses a background from the link state and whether a page is open.
 */
#include "app/index_dlg_win32.h"

#include <shellapi.h>

#include <cstdio>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "app/main_window_rules.h"
#include "app/pickers_win32.h"
#include "app/program_model.h"
#include "app/resource_ids.h"
#include "app/shell_state_win32.h"
#include "device/status_monitor.h"
#include "device/status_transitions.h"
#include "pages/pointer/point_page_instance_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

namespace {

using main_window::Background;

const wchar_t kSkinFolder[] = L"index";
constexpr int kTitleChars = 100;
constexpr UINT kTrayIconId = 2130;
// The shell sends this message for tray events; wParam carries the icon id and lParam the mouse
// message, as OnTrayCallback reads them.
constexpr UINT kTrayCallback = 2128;
// A report from the status monitor thread, posted whole; lParam owns a heap copy.
constexpr UINT kStatusReportMessage = WM_APP + 1;

// Caption styles of the main dialog's texts.
constexpr int kStatusStyle = 2;
constexpr int kRestoreStyle = 1;
constexpr int kProfileStyle = 5;
constexpr int kLanguageStyle = 8;

// A rectangle for MoveWindow: left, top, width, height.
struct Place {
    int x, y, width, height;
};

// A button with a normal/hover image pair ("<stem>0.bmp", "<stem>1.bmp") or one fixed image.
struct ButtonSkin {
    int id;
    // In every entry exactly one of stem and fixed is set, and SetUpButton takes stem whenever it
    // is non-null.
    const wchar_t* stem;
    const wchar_t* fixed;
    Place place;
};

const ButtonSkin kLanguageButton = {IDC_INDEX_LANGUAGE, L"languagebt", nullptr, {900, 15, 85, 26}};
const ButtonSkin kStatusStrip = {IDC_INDEX_STATUS, nullptr, L"fwversionbt.bmp", {500, 691, 350, 20}};
const ButtonSkin kRestoreButton = {IDC_INDEX_RESTORE, L"default", nullptr, {1107, 691, 70, 20}};
const ButtonSkin kMinimizeButton = {IDC_INDEX_MINIMIZE, L"minbt", nullptr, {1124, 14, 21, 21}};
const ButtonSkin kCloseButton = {IDC_INDEX_CLOSE, L"closebt", nullptr, {1154, 16, 21, 21}};
const ButtonSkin kNavButtons[] = {
    {IDC_INDEX_NAV_KEY, L"menu_key", nullptr, {28, 81, 59, 59}},
    {IDC_INDEX_NAV_POINTER, L"menu_pointer", nullptr, {28, 141, 59, 59}},
    {IDC_INDEX_NAV_MACRO, L"menu_macro", nullptr, {28, 201, 59, 59}},
    {IDC_INDEX_NAV_LIGHT, L"menu_color", nullptr, {28, 261, 59, 59}},
    {IDC_INDEX_NAV_SYSSET, L"menu_sysset", nullptr, {28, 261, 59, 59}},
};
const ButtonSkin kProfileButton = {IDC_INDEX_PROFILE, nullptr, L"profilebt.bmp", {27, 689, 115, 26}};
constexpr Place kBatteryPlace = {27, 16, 55, 25};
constexpr Place kConnectionPlace = {103, 15, 85, 26};

// The state-0 and state-1 images of a stem button, stored by SetUpButton; OpenPage switches
// navigation buttons between them.
struct NavImages {
    HBITMAP normal = nullptr;
    HBITMAP selected = nullptr;
};

// Everything the main dialog holds for the run; images and buttons live until the process ends.
struct IndexDlgState {
    HWND dialog = nullptr;
    HBITMAP mainBackground = nullptr;  // its size is the source size of every background paint
    HBITMAP pageBackground = nullptr;
    HBITMAP noDeviceBackground = nullptr;
    // Indexed by the number ConnectionImageNumber returns; reloaded on each language change.
    HBITMAP devstatus[3] = {};
    std::map<std::wstring, HBITMAP> batteryImages;  // charge_status0/1, power0..7
    std::map<int, NavImages> navImages;             // by command id
    // Owns each wrapper by control id; an id whose control was missing or failed to attach has no
    // entry.
    std::map<int, std::unique_ptr<CHTButton>> buttons;
    // Indexed by PageId cast to int. Only the pointer page is stored in CreatePages, and Hide and
    // OpenPage skip null entries.
    HWND pages[5] = {};
    // Floating windows other parts open; null until they exist.
    HWND insertType = nullptr;
    HWND colourEffect = nullptr;
    HWND profilePicker = nullptr;
    HWND languagePicker = nullptr;
    NOTIFYICONDATAW tray{};
    HMENU trayMenu = nullptr;
    // True only after NIM_ADD succeeded. Both Quit and ShutDownIndexDlg call RemoveTrayIcon, so
    // this keeps the delete to at most once.
    bool trayAdded = false;
    // Built on first need by EnsureMonitorRunning and destroyed in ShutDownIndexDlg.
    std::unique_ptr<StatusMonitor> monitor;
    std::optional<main_window::Background> lastBackground;  // for the diagnostic line only
};

IndexDlgState& State() {
    // Built on first use and kept until process exit. The monitor's callback never touches it and
    // only posts a message, so every access stays on the dialog's thread.
    static IndexDlgState state;
    return state;
}

CHTButton* Button(int id) {
    auto it = State().buttons.find(id);
    // Returns null for an id never set up, so every caller checks before use.
    return it == State().buttons.end() ? nullptr : it->second.get();
}

// One diagnostic line on the debugger channel ("IndexDlg: …"); it carries no behaviour, and lets
// a person or a test see what the dialog shows.
void Trace(const std::wstring& what) { OutputDebugStringW((L"IndexDlg: " + what + L"\n").c_str()); }

void MoveTo(HWND window, const Place& p) {
    // A null window is skipped, so a control missing from the template only loses its placement.
    if (window) MoveWindow(window, p.x, p.y, p.width, p.height, TRUE);
}

void Hide(HWND window) {
    if (window) ShowWindow(window, SW_HIDE);
}

void Redraw(HWND window) {
    // Invalidating with erase and then updating repaints at once instead of waiting for the queue.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

HBITMAP LoadIndexImage(const std::wstring& file) { return LoadSkinImage(skin::SkinPath(kSkinFolder, file)); }

// Attaches a skinned button to the template's control; the normal image goes first, the hover
// image second and only when it loaded.
CHTButton* SetUpButton(HWND dialog, const ButtonSkin& skin) {
    HWND control = GetDlgItem(dialog, skin.id);
    auto button = std::make_unique<CHTButton>();
    // When the control is missing or will not attach, the wrapper is dropped and nothing is stored
    // under the id.
    if (!control || !button->Attach(control)) return nullptr;
    if (skin.stem) {
        HBITMAP normal = LoadSkinImage(skin::SkinStatePath(kSkinFolder, skin.stem, 0));
        HBITMAP hover = LoadSkinImage(skin::SkinStatePath(kSkinFolder, skin.stem, 1));
        button->SetImage(normal);
        if (hover) button->HoverImage = hover;
        // Stored for every stem button, not only navigation ones; OpenPage reads them later for
        // the navigation ids.
        State().navImages[skin.id] = {normal, hover};
    } else {
        HBITMAP image = LoadIndexImage(skin.fixed);
        button->SetImage(image);
        // A fixed image is also its own hover image, so hovering shows no change.
        if (image) button->HoverImage = image;
    }
    MoveTo(control, skin.place);
    CHTButton* raw = button.get();
    // Setting up the same id again replaces the earlier wrapper and destroys it.
    State().buttons[skin.id] = std::move(button);
    return raw;
}

// Does nothing for an id without a wrapper; otherwise it sets the caption and repaints that button
// at once.
void SetCaption(int id, const std::wstring& text, int style, HFONT font) {
    if (CHTButton* button = Button(id)) {
        button->SetCaption(text.c_str(), style, font);
        Redraw(button->Window());
    }
}

void LoadLanguageImages(int language) {
    IndexDlgState& state = State();
    // An image is replaced only when the language gives a path for it, so a missing one keeps the
    // previous language's image.
    for (int i = 0; i < 3; ++i) {
        if (auto path = skin::LanguageSkinPath(language, L"devstatus" + std::to_wstring(i) + L".bmp"))
            state.devstatus[i] = LoadSkinImage(*path);
    }
    if (auto path = skin::LanguageSkinPath(language, L"backgroud2.bmp")) state.noDeviceBackground = LoadSkinImage(*path);
}

void LoadImages() {
    IndexDlgState& state = State();
    state.mainBackground = LoadIndexImage(L"backgroud.bmp");
    state.pageBackground = LoadIndexImage(L"backgroud1.bmp");
    // Keyed by file name; RefreshBatteryIcon looks images up with the name BatteryImageFile gives,
    // and map operator[] yields null for any name not loaded here.
    for (const wchar_t* file : {L"charge_status0.bmp", L"charge_status1.bmp"}) state.batteryImages[file] = LoadIndexImage(file);
    for (int level = 0; level <= 7; ++level) {
        std::wstring file = L"power" + std::to_wstring(level) + L".bmp";
        state.batteryImages[file] = LoadIndexImage(file);
    }
    // Reads the language from the configuration, so OnInitDialog calls ReadConfig before
    // LoadImages.
    LoadLanguageImages(Program().config.language);
}

// Hides the key page's floating panels and the profile picker.
void HideKeyPanels() { Hide(State().profilePicker); }

// Covers the DPI choice, the profile picker, and the insert-type and colour-effect windows; the
// language picker is not among them.
void HideFloatingWindows() {
    IndexDlgState& state = State();
    ThePointPage().HideDpiNumChoice();
    HideKeyPanels();
    Hide(state.insertType);
    Hide(state.colourEffect);
}

// Pages close when the mouse can no longer be talked to; the light page is left alone.
void ClosePages() {
    IndexDlgState& state = State();
    Hide(state.pages[static_cast<int>(PageId::Pointer)]);
    Hide(state.pages[static_cast<int>(PageId::Macro)]);
    Hide(state.pages[static_cast<int>(PageId::System)]);
    Hide(state.pages[static_cast<int>(PageId::Key)]);
    Hide(state.insertType);
    HideKeyPanels();
    ThePointPage().HideDpiNumChoice();
    // Cleared so the next paint's BackgroundFor no longer sees a page open.
    Program().pageShown = false;
    Trace(L"pages closed");
}

void SetConnectionImage() {
    // When the link state maps to no number, the indicator keeps its current image and nothing is
    // traced.
    if (auto number = main_window::ConnectionImageNumber(Program().link.State())) {
        if (CHTButton* button = Button(IDC_INDEX_DEVSTATUS)) button->SetImage(State().devstatus[*number]);
        Trace(L"connection devstatus" + std::to_wstring(*number));
    }
}

void SetStatusText(const std::wstring& text) {
    SetCaption(IDC_INDEX_STATUS, text, kStatusStyle, UiFonts().Label18);
    Trace(L"status " + text);
}

// ---- The tray icon

void AddTrayIcon(HWND dialog) {
    IndexDlgState& state = State();
    // Uses the first popup of the tray menu and relabels its first item as IDM_EXIT. Choosing it
    // sends WM_COMMAND to the dialog, which reaches Quit.
    if (HMENU menu = LoadMenuW(Shell().instance, MAKEINTRESOURCEW(IDM_TRAY_MENU))) {
        state.trayMenu = GetSubMenu(menu, 0);
        ModifyMenuW(state.trayMenu, 0, MF_BYPOSITION | MF_STRING, IDM_EXIT, L"Exit");
    }
    NOTIFYICONDATAW& icon = state.tray;
    icon.cbSize = sizeof(NOTIFYICONDATAW);
    icon.hWnd = dialog;
    icon.uID = kTrayIconId;
    icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    icon.uCallbackMessage = kTrayCallback;
    icon.hIcon = LoadIconW(Shell().instance, MAKEINTRESOURCEW(IDI_APP_SMALL));
    icon.szTip[0] = L'\0';
    // Only a successful add is recorded, which RemoveTrayIcon relies on.
    state.trayAdded = Shell_NotifyIconW(NIM_ADD, &icon) != FALSE;
    Trace(state.trayAdded ? L"tray icon added" : L"tray icon not added");
}

void RemoveTrayIcon() {
    IndexDlgState& state = State();
    if (!state.trayAdded) return;
    Shell_NotifyIconW(NIM_DELETE, &state.tray);
    state.trayAdded = false;
}

INT_PTR OnTrayCallback(HWND dialog, WPARAM wParam, LPARAM lParam) {
    // Events for any other icon id return FALSE, so the dialog manager treats them as unhandled.
    if (wParam != kTrayIconId) return FALSE;
    if (lParam == WM_RBUTTONUP && State().trayMenu) {
        POINT at;
        GetCursorPos(&at);
        // Making the dialog foreground before the menu and posting WM_NULL after it is the known
        // shell pattern that lets the popup close when the user clicks elsewhere.
        SetForegroundWindow(dialog);
        TrackPopupMenu(State().trayMenu, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
        PostMessageW(dialog, WM_NULL, 0, 0);
    } else if (lParam == WM_LBUTTONDBLCLK) {
        // A plain show would leave a minimised window minimised; the user asked to see it.
        ShowWindow(dialog, IsIconic(dialog) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(dialog);
    }
    return TRUE;
}

// ---- The device

void EnsureMonitorRunning() {
    IndexDlgState& state = State();
    if (!state.monitor) {
        HWND dialog = state.dialog;
        // The callback runs on the monitor thread. It copies the report to the heap and posts it,
        // handing ownership to the kStatusReportMessage handler; if posting fails, the copy is
        // freed here instead.
        state.monitor = std::make_unique<StatusMonitor>(Program().link, [dialog](const report::StatusReport& r) {
            auto* copy = new report::StatusReport(r);
            if (!PostMessageW(dialog, kStatusReportMessage, 0, reinterpret_cast<LPARAM>(copy))) delete copy;
        });
    }
    // Reached on every discovery, while the monitor object itself is built only once.
    state.monitor->EnsureRunning();
}

// Copies the link state and readings into a DeviceStatus and lets ApplyStatusReport change them
// and list effects. Both are written back before any effect runs, so ShowDeviceOnline and the
// others see the new state. The effects then run in the order given.
void ApplyStatusReportMessage(const report::StatusReport& report) {
    ProgramModel& model = Program();
    DeviceStatus status{model.link.State(), model.readings};
    StatusOutcome outcome = ApplyStatusReport(report, status);
    model.link.SetState(status.link);
    model.readings = status.readings;
    for (StatusEffect effect : outcome.effects) {
        switch (effect) {
            case StatusEffect::ShowDeviceOnline: ShowDeviceOnline(); break;
            case StatusEffect::ShowDeviceOffline: ShowDeviceOffline(); break;
            case StatusEffect::ClosePages:
                ClosePages();
                Redraw(State().dialog);
                break;
            case StatusEffect::QueryLinkStatus: QueryLinkStatus(model.link); break;
            case StatusEffect::ShowDeviceDpiState:
                // The level and rate come with the outcome for this effect.
                ThePointPage().ShowDeviceDpiState(outcome.dpiLevel, outcome.rateIndex);
                break;
            case StatusEffect::RefreshBatteryIcon: RefreshBatteryIcon(); break;
        }
    }
}

// Discovery again, after any device-change notification.
void OnDeviceChange() {
    ProgramModel& model = Program();
    // A failed open shows the offline view first and only then sets the link to None.
    if (!model.link.OpenDeviceLink()) {
        ShowDeviceOffline();
        model.link.SetState(LinkState::None);
        return;
    }
    // Direct and ReceiverOffline are tested in turn; any other state after a successful open
    // changes nothing on screen and starts no monitor.
    if (model.link.State() == LinkState::Direct) {
        ShowDeviceOnline();
        EnsureMonitorRunning();
    }
    if (model.link.State() == LinkState::ReceiverOffline) {
        ShowDeviceOffline();
        QueryLinkStatus(model.link);
        EnsureMonitorRunning();
    }
}

// ---- Start-up

void SetUpControls(HWND dialog) {
    ProgramModel& model = Program();
    const ShellState& shell = Shell();
    // Centres the dialog. For example, a screen 1920 wide and a dialog 1200 wide give x = (1920 -
    // 1200) / 2 = 360. FALSE skips the repaint.
    MoveWindow(dialog, (shell.screenWidth - main_window::kWidth) / 2, (shell.screenHeight - main_window::kHeight) / 2,
               main_window::kWidth, main_window::kHeight, FALSE);

    HWND battery = GetDlgItem(dialog, IDC_INDEX_BATTERY);
    auto batteryButton = std::make_unique<CHTButton>();
    if (battery && batteryButton->Attach(battery)) {
        // The battery starts with charge_status0 and hidden; ShowDeviceOnline shows it and
        // ShowDeviceOffline hides it again.
        batteryButton->SetImage(State().batteryImages[L"charge_status0.bmp"]);
        MoveTo(battery, kBatteryPlace);
        ShowWindow(battery, SW_HIDE);
        State().buttons[IDC_INDEX_BATTERY] = std::move(batteryButton);
    }

    SetUpButton(dialog, kLanguageButton);
    SetCaption(IDC_INDEX_LANGUAGE, main_window::LanguageButtonCaption(model.config.language), kLanguageStyle,
               UiFonts().Caption20);
    SetUpButton(dialog, kStatusStrip);
    SetUpButton(dialog, kRestoreButton);
    SetCaption(IDC_INDEX_RESTORE, model.words.Word(LanguageSection::IndexDlg, 1), kRestoreStyle, UiFonts().Label18);
    SetUpButton(dialog, kMinimizeButton);
    SetUpButton(dialog, kCloseButton);
    for (const ButtonSkin& nav : kNavButtons) SetUpButton(dialog, nav);
    SetUpButton(dialog, kProfileButton);
    RefreshProfileButton();
}

void CreatePages(HWND dialog) {
    // Each page is created once, shown and placed, and then hidden for the run. A page whose
    // module is not part of the program yet is simply absent.
    IndexDlgState& state = State();
    // ShowPointPage creates the point page under the dialog; its window is then stored so the
    // loops below handle it like any page.
    ThePointPage().ShowPointPage(dialog);
    state.pages[static_cast<int>(PageId::Pointer)] = ThePointPage().Window();
    // Each page is shown and placed before all are hidden, so it already has its place when
    // OpenPage shows it again.
    for (HWND page : state.pages) {
        if (!page) continue;
        ShowWindow(page, SW_SHOW);
        MoveWindow(page, main_window::kPageX, main_window::kPageY, main_window::kPageWidth, main_window::kPageHeight, TRUE);
    }
    for (HWND page : state.pages) Hide(page);
    // The light button is not in this list, so it keeps the visibility the template gives it.
    for (int id : {IDC_INDEX_NAV_KEY, IDC_INDEX_NAV_POINTER, IDC_INDEX_NAV_MACRO, IDC_INDEX_NAV_SYSSET})
        ShowWindow(GetDlgItem(dialog, id), SW_SHOW);
}

void SetUpConnectionIndicator(HWND dialog) {
    HWND control = GetDlgItem(dialog, IDC_INDEX_DEVSTATUS);
    auto button = std::make_unique<CHTButton>();
    // No image is loaded here; SetConnectionImage supplies one from devstatus once the link state
    // maps to a number.
    if (!control || !button->Attach(control)) return;
    MoveTo(control, kConnectionPlace);
    ShowWindow(control, SW_HIDE);
    State().buttons[IDC_INDEX_DEVSTATUS] = std::move(button);
}

void RunDiscovery() {
    ProgramModel& model = Program();
    // Unlike OnDeviceChange, a failure at start-up only writes the offline text. After any
    // successful open the monitor is started, whatever the link state.
    if (!model.link.OpenDeviceLink()) {
        SetStatusText(main_window::OfflineStatusText(model.words));
        model.link.SetState(LinkState::None);
        return;
    }
    EnsureMonitorRunning();
    if (model.link.State() == LinkState::Direct) ShowDeviceOnline();
    if (model.link.State() == LinkState::ReceiverOffline) QueryLinkStatus(model.link);
}

BOOL OnInitDialog(HWND dialog) {
    IndexDlgState& state = State();
    state.dialog = dialog;
    ProgramModel& model = Program();

    // No caption bar (the dialog is skinned edge to edge), but a title for the taskbar and tools.
    wchar_t title[kTitleChars] = {};
    LoadStringW(Shell().instance, IDS_APP_TITLE, title, kTitleChars);
    SetWindowTextW(dialog, title);

    // Configuration comes first because the images and captions set up below read its language.
    model.store.ReadConfig();
    model.store.LoadProfile();
    // The library is emptied before it is loaded again, so nothing from an earlier load stays.
    model.macros = MacroLibrary{};
    model.store.LoadMacroLibrary();
    model.store.LoadMacroNames();

    LoadImages();
    SetUpControls(dialog);
    CreatePages(dialog);
    AddTrayIcon(dialog);
    SetUpConnectionIndicator(dialog);
    // Discovery runs last, once the status strip, battery button and connection indicator exist
    // for ShowDeviceOnline to update.
    RunDiscovery();
    return TRUE;
}

// ---- Messages

const wchar_t* BackgroundName(Background background) {
    switch (background) {
        case Background::Main: return L"main";
        case Background::Page: return L"page";
        case Background::NoDevice: return L"no-device";
    }
    // Reached only for a value outside the three enumerators.
    return L"";
}

INT_PTR OnPaint(HWND dialog) {
    IndexDlgState& state = State();
    // Starts as the no-device image; the switch below replaces it for Main and Page.
    HBITMAP image = state.noDeviceBackground;
    const Background background = main_window::BackgroundFor(Program().link.State(), Program().pageShown);
    // An empty optional compares unequal to any value, so the first paint always traces.
    if (background != state.lastBackground) {
        state.lastBackground = background;
        Trace(std::wstring(L"background ") + BackgroundName(background));
    }
    switch (background) {
        case Background::Main: image = state.mainBackground; break;
        case Background::Page: image = state.pageBackground; break;
        case Background::NoDevice: break;
    }
    return PaintSkinBackground(dialog, image, BitmapSize(state.mainBackground));
}

// Shows one page: the navigation image of its command selected, the others normal.
void OpenPage(HWND dialog, int command, PageId page, std::initializer_list<int> unselected) {
    ProgramModel& model = Program();
    IndexDlgState& state = State();
    model.pageShown = true;
    Trace(L"page opened " + std::to_wstring(command));
    HWND window = state.pages[static_cast<int>(page)];
    if (window) {
        ShowWindow(window, SW_SHOW);
        MoveWindow(window, main_window::kPageX, main_window::kPageY, main_window::kPageWidth, main_window::kPageHeight, TRUE);
    }
    // navImages operator[] yields null images for a command with no entry.
    if (CHTButton* button = Button(command)) button->SetImage(state.navImages[command].selected);
    for (int other : unselected)
        if (CHTButton* button = Button(other)) button->SetImage(state.navImages[other].normal);
    Redraw(dialog);
}

void HidePages(std::initializer_list<PageId> pages) {
    for (PageId page : pages) Hide(State().pages[static_cast<int>(page)]);
}

void OnNavigation(HWND dialog, int id) {
    // Navigation does nothing while the mouse cannot be reached.
    if (!main_window::MouseReachable(Program().link.State())) return;
    IndexDlgState& state = State();
    switch (id) {
        case IDC_INDEX_NAV_KEY:
            // Each case shows its page and sets the navigation images, then hides the other pages
            // and the floating windows that page does not use.
            OpenPage(dialog, id, PageId::Key,
                     {IDC_INDEX_NAV_MACRO, IDC_INDEX_NAV_LIGHT, IDC_INDEX_NAV_POINTER, IDC_INDEX_NAV_SYSSET});
            ThePointPage().HideDpiNumChoice();
            HidePages({PageId::Pointer, PageId::Macro, PageId::System, PageId::Light});
            Hide(state.colourEffect);
            Hide(state.insertType);
            break;
        case IDC_INDEX_NAV_POINTER:
            OpenPage(dialog, id, PageId::Pointer, {IDC_INDEX_NAV_KEY, IDC_INDEX_NAV_MACRO, IDC_INDEX_NAV_SYSSET});
            HidePages({PageId::Key, PageId::Macro, PageId::System});
            HideKeyPanels();
            Hide(state.insertType);
            Hide(state.colourEffect);
            ThePointPage().Open(dialog);  // the rows in use, then the mouse's stage and rate
            break;
        case IDC_INDEX_NAV_MACRO:
            OpenPage(dialog, id, PageId::Macro, {IDC_INDEX_NAV_KEY, IDC_INDEX_NAV_POINTER, IDC_INDEX_NAV_SYSSET});
            HidePages({PageId::Key, PageId::Pointer, PageId::System, PageId::Light});
            HideKeyPanels();
            ThePointPage().HideDpiNumChoice();
            Hide(state.insertType);
            Hide(state.colourEffect);
            break;
        case IDC_INDEX_NAV_LIGHT:
            // No unselected list is passed here; the loop below resets the other four buttons
            // instead.
            OpenPage(dialog, id, PageId::Light, {});
            for (int other : {IDC_INDEX_NAV_KEY, IDC_INDEX_NAV_MACRO, IDC_INDEX_NAV_POINTER, IDC_INDEX_NAV_SYSSET})
                if (CHTButton* button = Button(other)) button->SetImage(state.navImages[other].normal);
            HidePages({PageId::Key, PageId::Macro, PageId::System, PageId::Pointer});
            HideKeyPanels();
            Hide(state.insertType);
            break;
        case IDC_INDEX_NAV_SYSSET:
            OpenPage(dialog, id, PageId::System, {IDC_INDEX_NAV_KEY, IDC_INDEX_NAV_MACRO, IDC_INDEX_NAV_POINTER});
            HidePages({PageId::Key, PageId::Macro, PageId::Pointer, PageId::Light});
            HideKeyPanels();
            ThePointPage().HideDpiNumChoice();
            Hide(state.insertType);
            Hide(state.colourEffect);
            break;
        default:
            break;
    }
}

// The profile picker's choice: the profile is loaded and remembered; nothing is sent to the mouse.
void SwitchProfile(int index) {
    ProgramModel& model = Program();
    // Set first so the load, the write and the refreshes that follow all see the new index.
    model.config.currprofile = index;
    model.store.LoadProfile();
    Hide(State().profilePicker);
    model.store.WriteConfig();
    RefreshProfileButton();
    ThePointPage().ReloadFromProfile();
    Trace(L"profile " + std::to_wstring(index));
}

// The language picker's choice: words, profile, macro library and the language's images of every
// window that exists. Nothing is sent to the mouse.
void ApplyLanguage(int language) {
    ProgramModel& model = Program();
    HideFloatingWindows();
    model.config.language = language;
    model.store.WriteConfig();
    // Reloads in the same order as start-up: words, profile, then an emptied and refilled macro
    // library.
    model.store.LoadLanguage();
    model.store.LoadProfile();
    model.macros = MacroLibrary{};
    model.store.LoadMacroLibrary();
    model.store.LoadMacroNames();
    LoadLanguageImages(language);

    SetCaption(IDC_INDEX_LANGUAGE, main_window::LanguageButtonCaption(language), kLanguageStyle, UiFonts().Caption20);
    // The online form of the status text, whatever the link state.
    SetStatusText(main_window::OnlineStatusText(model.words, model.readings.firmwareVersion));
    SetCaption(IDC_INDEX_RESTORE, model.words.Word(LanguageSection::IndexDlg, 1), kRestoreStyle, UiFonts().Label18);
    SetConnectionImage();
    ThePointPage().ApplyLanguage();
    Trace(L"language " + std::to_wstring(language));
    Redraw(State().dialog);
}

// Removes the tray icon, ends the dialog with the command id, and posts the quit that ends
// RunProgram's loop with code 0.
void Quit(HWND dialog, int code) {
    RemoveTrayIcon();
    EndDialog(dialog, code);
    PostQuitMessage(0);
}

BOOL OnCommand(HWND dialog, int id) {
    IndexDlgState& state = State();
    // Read once for the profile and language commands; navigation checks reachability again
    // itself.
    const bool reachable = main_window::MouseReachable(Program().link.State());
    switch (id) {
        case IDC_INDEX_NAV_KEY:
        case IDC_INDEX_NAV_POINTER:
        case IDC_INDEX_NAV_MACRO:
        case IDC_INDEX_NAV_LIGHT:
        case IDC_INDEX_NAV_SYSSET:
            OnNavigation(dialog, id);
            return TRUE;
        case IDC_INDEX_MINIMIZE:
            HideFloatingWindows();
            ShowWindow(dialog, SW_MINIMIZE);
            return TRUE;
        case IDC_INDEX_CLOSE:
        case IDM_EXIT:
            Quit(dialog, id);
            return TRUE;
        case IDC_INDEX_RESTORE:
            // The restore-defaults confirmation opens here once it is part of the program.
            return TRUE;
        case IDC_INDEX_PROFILE:
            if (!reachable) return TRUE;
            HideFloatingWindows();
            // Each picker is created on first use and then kept, so later clicks only show and
            // move it.
            if (!state.profilePicker) state.profilePicker = CreateProfilePicker(dialog, SwitchProfile);
            if (state.profilePicker) {
                ShowWindow(state.profilePicker, SW_SHOW);
                MoveWindow(state.profilePicker, 27, 576, 115, 110, TRUE);
            }
            return TRUE;
        case IDC_INDEX_LANGUAGE: {
            if (!reachable) return TRUE;
            RECT r{};
            GetWindowRect(GetDlgItem(dialog, IDC_INDEX_LANGUAGE), &r);
            wchar_t line[64];
            std::swprintf(line, 64, L"TEST:%ld-%ld\n", r.left, r.top);
            OutputDebugStringW(line);
            if (!state.languagePicker) state.languagePicker = CreateLanguagePicker(dialog, ApplyLanguage);
            if (state.languagePicker) {
                ShowWindow(state.languagePicker, SW_SHOW);
                // Placed from the button's screen rectangle: same left edge, top 2 pixels below
                // its bottom.
                MoveWindow(state.languagePicker, r.left, r.bottom + 2, 85, 52, TRUE);
            }
            return TRUE;
        }
        default:
            return FALSE;
    }
}

INT_PTR OnLeftButtonDown(HWND dialog, LPARAM lParam) {
    // The cast to short keeps negative coordinates negative.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    if (main_window::InTitleStrip(x, y)) {
        // Let Windows drag the window as if by a title bar.
        ReleaseCapture();
        PostMessageW(dialog, WM_NCLBUTTONDOWN, HTCAPTION, 0);
        PostMessageW(dialog, WM_NCLBUTTONUP, HTCAPTION, 0);
    }
    // Any press on the dialog body closes the profile picker and the DPI choice.
    HideKeyPanels();
    ThePointPage().HideDpiNumChoice();
    POINT cursor;
    GetCursorPos(&cursor);
    // The web-link test uses the current cursor position in client coordinates, not lParam.
    ScreenToClient(dialog, &cursor);
    if (main_window::InWebLink(cursor.x, cursor.y))
        ShellExecuteW(nullptr, L"open", main_window::kWebSite, nullptr, nullptr, SW_SHOWNORMAL);
    return TRUE;
}

}  // namespace

// ---- Operations other parts call

void ShowDeviceOnline() {
    ProgramModel& model = Program();
    // Firmware version and battery are read only on a direct link; otherwise the last readings are
    // shown.
    if (model.link.State() == LinkState::Direct) ReadFirmwareVersionAndBattery(model.link, model.readings);
    SetStatusText(main_window::OnlineStatusText(model.words, model.readings.firmwareVersion));
    RefreshBatteryIcon();
    SetConnectionImage();
    HWND dialog = State().dialog;
    ShowWindow(GetDlgItem(dialog, IDC_INDEX_BATTERY), SW_SHOW);
    ShowWindow(GetDlgItem(dialog, IDC_INDEX_DEVSTATUS), SW_SHOW);
    Redraw(dialog);
}

void ShowDeviceOffline() {
    ProgramModel& model = Program();
    SetStatusText(main_window::OfflineStatusText(model.words));
    SetConnectionImage();
    ClosePages();
    HWND dialog = State().dialog;
    // Only the battery is hidden; the connection indicator stays visible.
    ShowWindow(GetDlgItem(dialog, IDC_INDEX_BATTERY), SW_HIDE);
    Redraw(dialog);
}

void RefreshBatteryIcon() {
    const ProgramModel& model = Program();
    auto file = main_window::BatteryImageFile(model.link.State(), model.readings.batteryLevel);
    // When no file exists for this state and level, the icon stays as it is.
    if (!file) return;
    if (CHTButton* button = Button(IDC_INDEX_BATTERY)) {
        button->SetImage(State().batteryImages[*file]);
        Trace(L"battery " + *file);
        Redraw(button->Window());
    }
}

void RefreshProfileButton() {
    SetCaption(IDC_INDEX_PROFILE, main_window::ProfileButtonLabel(Program().config.currprofile), kProfileStyle,
               UiFonts().Label18);
}

void ShutDownIndexDlg() {
    RemoveTrayIcon();
    State().monitor.reset();  // joins the thread
}

// Returns null for any page not created.
HWND PageWindow(PageId page) { return State().pages[static_cast<int>(page)]; }

HWND CreateIndexDlg(HINSTANCE instance) {
    // Parented to the desktop, so the dialog is a top-level window that the hidden frame does not
    // own.
    return CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_INDEX), GetDesktopWindow(), IndexDlgProc, 0);
}

INT_PTR CALLBACK IndexDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog);
        case WM_PAINT:
            return OnPaint(dialog);
        case WM_COMMAND:
            return OnCommand(dialog, LOWORD(wParam));
        case WM_LBUTTONDOWN:
            return OnLeftButtonDown(dialog, lParam);
        case WM_DEVICECHANGE:
            OnDeviceChange();
            return TRUE;
        case WM_SIZE:
            // Not handled; only noted, since without a window manager X shows no change.
            if (wParam == SIZE_MINIMIZED) Trace(L"minimised");
            if (wParam == SIZE_RESTORED) Trace(L"restored");
            return FALSE;
        case kTrayCallback:
            return OnTrayCallback(dialog, wParam, lParam);
        case kStatusReportMessage: {
            // Takes ownership of the copy posted from the monitor thread, so it is freed once
            // applied.
            std::unique_ptr<report::StatusReport> report(reinterpret_cast<report::StatusReport*>(lParam));
            if (report) ApplyStatusReportMessage(*report);
            return TRUE;
        }
        // Returning TRUE marks these as handled; for WM_ERASEBKGND that means no erase before
        // OnPaint draws the skin.
        case WM_ERASEBKGND:
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
        case WM_TIMER:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            return TRUE;
        default:
            return FALSE;
    }
}
