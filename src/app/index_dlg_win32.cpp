#include "app/index_dlg_win32.h"

#include <memory>
#include <vector>

#include "app/resource_ids.h"
#include "app/shell_state_win32.h"
#include "ui/ht_button_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_paths.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 728;
constexpr int kTitleChars = 100;
const wchar_t kSkinFolder[] = L"index";

// A skinned button of the main dialog: its images (stem + 0 normal / 1 hover, or one fixed file)
// and its rectangle in client pixels.
struct ButtonSkin {
    int id;
    const wchar_t* stem;   // "minbt" → minbt0.bmp / minbt1.bmp
    const wchar_t* fixed;  // a single image used for both states, when stem is null
    RECT place;            // left, top, width, height
};

const ButtonSkin kButtons[] = {
    {IDC_INDEX_MINIMIZE, L"minbt", nullptr, {1124, 14, 21, 21}},
    {IDC_INDEX_CLOSE, L"closebt", nullptr, {1154, 16, 21, 21}},
    {IDC_INDEX_NAV_KEY, L"menu_key", nullptr, {28, 81, 59, 59}},
    {IDC_INDEX_NAV_POINTER, L"menu_pointer", nullptr, {28, 141, 59, 59}},
    {IDC_INDEX_NAV_MACRO, L"menu_macro", nullptr, {28, 201, 59, 59}},
    {IDC_INDEX_NAV_LIGHT, L"menu_color", nullptr, {28, 261, 59, 59}},
    {IDC_INDEX_NAV_SYSSET, L"menu_sysset", nullptr, {28, 261, 59, 59}},
    {IDC_INDEX_STATUS, nullptr, L"fwversionbt.bmp", {500, 691, 350, 20}},
    {IDC_INDEX_RESTORE, L"default", nullptr, {1107, 691, 70, 20}},
    {IDC_INDEX_PROFILE, nullptr, L"profilebt.bmp", {27, 689, 115, 26}},
    {IDC_INDEX_LANGUAGE, L"languagebt", nullptr, {900, 15, 85, 26}},
    {IDC_INDEX_BATTERY, L"charge_status", nullptr, {27, 16, 55, 25}},
};

// Everything the main dialog holds for the run. Images and buttons live until the process ends.
struct IndexDlgState {
    HBITMAP mainBackground = nullptr;      // its size is the source size of every background paint
    HBITMAP noDeviceBackground = nullptr;  // by language
    std::vector<HBITMAP> images;
    std::vector<std::unique_ptr<CHTButton>> buttons;
    int language = 0;
};

IndexDlgState& State() {
    static IndexDlgState state;
    return state;
}

HBITMAP Keep(HBITMAP image) {
    if (image) State().images.push_back(image);
    return image;
}

void SetUpButton(HWND dialog, const ButtonSkin& skin) {
    HWND control = GetDlgItem(dialog, skin.id);
    if (!control) return;
    auto button = std::make_unique<CHTButton>();
    if (!button->Attach(control)) return;
    if (skin.stem) {
        button->SetImage(Keep(LoadSkinImage(skin::SkinStatePath(kSkinFolder, skin.stem, 0))));
        if (HBITMAP hover = Keep(LoadSkinImage(skin::SkinStatePath(kSkinFolder, skin.stem, 1))))
            button->HoverImage = hover;
    } else {
        HBITMAP image = Keep(LoadSkinImage(skin::SkinPath(kSkinFolder, skin.fixed)));
        button->SetImage(image);
        if (image) button->HoverImage = image;
    }
    MoveWindow(control, skin.place.left, skin.place.top, skin.place.right, skin.place.bottom, TRUE);
    State().buttons.push_back(std::move(button));
}

void LoadBackgrounds() {
    IndexDlgState& state = State();
    state.mainBackground = Keep(LoadSkinImage(skin::SkinPath(kSkinFolder, L"backgroud.bmp")));
    if (auto path = skin::LanguageSkinPath(state.language, L"backgroud2.bmp"))
        state.noDeviceBackground = Keep(LoadSkinImage(*path));
}

BOOL OnInitDialog(HWND dialog) {
    ShellState& shell = Shell();
    // No caption bar (the dialog is skinned edge to edge), but a title for the taskbar and tools.
    wchar_t title[kTitleChars] = {};
    LoadStringW(shell.instance, IDS_APP_TITLE, title, kTitleChars);
    SetWindowTextW(dialog, title);
    MoveWindow(dialog, (shell.screenWidth - kWidth) / 2, (shell.screenHeight - kHeight) / 2, kWidth, kHeight, FALSE);

    LoadBackgrounds();
    for (const ButtonSkin& skin : kButtons) SetUpButton(dialog, skin);
    ShowWindow(GetDlgItem(dialog, IDC_INDEX_BATTERY), SW_HIDE);
    ShowWindow(GetDlgItem(dialog, IDC_INDEX_DEVSTATUS), SW_HIDE);
    return TRUE;
}

INT_PTR OnPaint(HWND dialog) {
    const IndexDlgState& state = State();
    // Until a mouse is found the window shows the no-device background.
    return PaintSkinBackground(dialog, state.noDeviceBackground, BitmapSize(state.mainBackground));
}

BOOL OnCommand(HWND dialog, int id) {
    switch (id) {
        case IDC_INDEX_MINIMIZE:
            ShowWindow(dialog, SW_MINIMIZE);
            return TRUE;
        case IDC_INDEX_CLOSE:
        case IDM_EXIT:
            EndDialog(dialog, id);
            PostQuitMessage(0);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

HWND CreateIndexDlg(HINSTANCE instance) {
    return CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_INDEX), GetDesktopWindow(), IndexDlgProc, 0);
}

INT_PTR CALLBACK IndexDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog(dialog);
        case WM_PAINT:
            return OnPaint(dialog);
        case WM_COMMAND:
            return OnCommand(dialog, LOWORD(wParam));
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
