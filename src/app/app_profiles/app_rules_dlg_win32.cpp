/*
 * Runs the skinned rules window. The first Show creates the dialog through OwnedDialogProc, which
 * calls Build to make the lists, name box and buttons. Every Show then refreshes the language,
 * centres the window and calls editor_.Open with the programs that have a window now. Handle turns
 * list and button notifications into editor calls, and the editor answers through the AppRulesView
 * methods here, which refill the lists and set the faces and captions of the profile buttons. Skin
 * holds the loaded bitmaps and the buttons; skin_ owns it and its destructor frees the bitmaps.
 */
#include "app/app_profiles/app_rules_dlg_win32.h"

#include "page_host/program_terms.h"
#include "page_host/resource_ids.h"
#include "ui/owned_dialog_proc_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_background_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_image_win32.h"
#include "ui/skin_list_win32.h"
#include "ui/skin_paths.h"

namespace {

const wchar_t kSkinFolder[] = L"apprules";
constexpr SIZE kSize{560, 420};
constexpr Placement kRulesList{20, 70, 250, 180};
constexpr Placement kProgramsList{290, 70, 250, 140};
constexpr Placement kNameBox{290, 234, 162, 22};
constexpr Placement kAdd{460, 234, 80, 22};
constexpr Placement kRemove{190, 258, 80, 22};
constexpr Placement kClose{526, 12, 21, 21};
// Rule buttons sit at 20 + (i + 1) * 88, so profile 1 starts at 108, under the second desktop
// button. Desktop buttons sit at 20 + i * 88, from 20 for choice 0 to 460 for choice 5.
constexpr int kChoiceLeft = 20, kChoiceStep = 88, kChoiceWidth = 80, kChoiceHeight = 22;
constexpr int kRuleChoicesTop = 310, kDesktopChoicesTop = 364;
constexpr int kProfiles = 5;
constexpr int kCaptionStyle = 0;  // centred, white (dark grey over the hover face)
constexpr COLORREF kBoxFace = RGB(109, 109, 109);  // the skin's field grey, as the lists
constexpr COLORREF kBoxText = RGB(255, 255, 255);
constexpr COLORREF kBoxRefused = RGB(255, 120, 110);

// `which` is 0 for the add caption, 1 for remove and 2 for the desktop's choice 0. Any language
// other than 0 or 1 gets an empty caption.
const wchar_t* Word(int language, int which) {
    static const wchar_t* const kWords[2][3] = {{L"\u6dfb\u52a0", L"\u5220\u9664", L"\u4e0d\u5207\u6362"},
                                                {L"Add", L"Remove", L"Leave as is"}};
    return language == 0 || language == 1 ? kWords[language][which] : L"";
}

void Trace(const std::wstring& what) { OutputDebugStringW((L"AppRulesDlg: " + what + L"\n").c_str()); }

std::optional<size_t> SelectedRow(HWND list) {
    // LB_ERR means no row is selected; it becomes nullopt.
    const LRESULT row = SendMessageW(list, LB_GETCURSEL, 0, 0);
    return row == LB_ERR ? std::nullopt : std::optional<size_t>(static_cast<size_t>(row));
}

void FillList(HWND list, const std::vector<std::wstring>& rows, std::optional<size_t> selected) {
    // Redrawing stays off while the rows go in, so the list repaints once at the end rather than
    // once per row.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& row : rows) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    // With no selection, -1 clears any selection the list had.
    SendMessageW(list, LB_SETCURSEL, selected ? static_cast<WPARAM>(*selected) : static_cast<WPARAM>(-1), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// EnumWindows callback that appends one path per qualifying window, so a program with several
// windows appears several times; ProgramChoices removes the repeats. It always returns TRUE so
// enumeration goes on, and a process that cannot be opened or named is skipped.
BOOL CALLBACK NoteProgramWindow(HWND window, LPARAM data) {
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) return TRUE;
    auto& paths = *reinterpret_cast<std::vector<std::wstring>*>(data);
    if (HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process)) {
        wchar_t path[MAX_PATH * 4] = {};
        DWORD length = ARRAYSIZE(path);
        // On success `length` holds the characters written, without the terminator, so the string
        // is built from exactly that many.
        if (QueryFullProcessImageNameW(handle, 0, path, &length)) paths.emplace_back(path, length);
        CloseHandle(handle);
    }
    return TRUE;
}

}  // namespace

std::vector<std::wstring> ProgramsWithAWindow() {
    std::vector<std::wstring> paths;
    EnumWindows(&NoteProgramWindow, reinterpret_cast<LPARAM>(&paths));
    return paths;
}

struct AppRulesDlg::Skin {
    HBITMAP background = nullptr;
    SkinImagePair button, close;
    HBITMAP selected = nullptr;
    CHTButton add, remove, closeButton;
    CHTButton ruleChoices[kProfiles];
    // One more than the rule buttons, for the desktop's choice 0.
    CHTButton desktopChoices[kProfiles + 1];
    bool refused = false;  // the typed name is shown as refused

    ~Skin() {
        // Null bitmaps, such as one whose file did not load, are skipped.
        for (HBITMAP image : {background, button.normal, button.hover, close.normal, close.hover, selected})
            if (image) DeleteObject(image);
    }
};

AppRulesDlg::AppRulesDlg(Services services)
    : services_(std::move(services)), editor_(*this, services_.programFolder, services_.changed) {}

AppRulesDlg::~AppRulesDlg() {
    // The window may already be gone, for instance destroyed along with its owner, so IsWindow is
    // checked before destroying it.
    if (dialog_ && IsWindow(dialog_)) DestroyWindow(dialog_);
    if (fieldBrush_) DeleteObject(fieldBrush_);
}

void AppRulesDlg::Show() {
    if (!dialog_) {
        auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(services_.mainDialog, GWLP_HINSTANCE));
        CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_APP_RULES), services_.mainDialog,
                           &OwnedDialogProc<AppRulesDlg, &AppRulesDlg::dialog_, &AppRulesDlg::Build, &AppRulesDlg::Handle>,
                           reinterpret_cast<LPARAM>(this));
        // The return value of CreateDialogParamW is not kept; dialog_, filled during creation
        // through the member pointer given to OwnedDialogProc, tells whether creation worked.
        if (!dialog_) return;
    }
    const int language = services_.language ? services_.language() : 0;
    // language_ starts at -1, so the first Show always loads the background and captions. Without
    // a language service, language 0 is used.
    if (language != language_) ApplyLanguage(language);
    // Over the middle of the main window, or of the screen while that is hidden or minimised.
    RECT owner{};
    if (IsWindowVisible(services_.mainDialog) && !IsIconic(services_.mainDialog)) {
        GetWindowRect(services_.mainDialog, &owner);
    } else {
        owner = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    CentreWindow(dialog_, owner, kSize);
    SetWindowTextW(dialog_, language == 0 ? L"\u5e94\u7528\u7a0b\u5e8f\u914d\u7f6e" : L"Application profiles");
    // The editor reads apps.ini again at each opening. A new rule takes the current profile, or 1
    // without that service.
    editor_.Open(ProgramsWithAWindow(), services_.currentProfile ? services_.currentProfile() : 1);
    ShowWindow(dialog_, SW_SHOW);
    SetForegroundWindow(dialog_);
    Trace(L"shown");
}

void AppRulesDlg::Hide() {
    if (dialog_) ShowWindow(dialog_, SW_HIDE);
}

void AppRulesDlg::Build() {
    skin_ = std::make_unique<Skin>();
    skin_->button = LoadSkinPair(kSkinFolder, L"bt");
    skin_->close = LoadSkinPair(kSkinFolder, L"closebt");
    skin_->selected = LoadSkinImage(skin::SkinPath(kSkinFolder, L"sel.bmp"));
    // One brush serves both lists and the name box; the destructor deletes it.
    fieldBrush_ = CreateSolidBrush(kBoxFace);
    SetUpSkinList(GetDlgItem(dialog_, IDC_APP_RULES_LIST), services_.fonts.Text18, kRulesList);
    SetUpSkinList(GetDlgItem(dialog_, IDC_APP_PROGRAMS_LIST), services_.fonts.Text18, kProgramsList);
    HWND box = GetDlgItem(dialog_, IDC_APP_NAME);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(services_.fonts.Text18), FALSE);
    PlaceWindow(box, kNameBox, false);
    // The box takes at most MAX_PATH characters, which the MAX_PATH + 1 buffer read on Add holds
    // with its terminator.
    SendMessageW(box, EM_SETLIMITTEXT, MAX_PATH, 0);
    MakeSkinButton(skin_->add, dialog_, IDC_APP_ADD, skin_->button, kAdd);
    MakeSkinButton(skin_->remove, dialog_, IDC_APP_REMOVE, skin_->button, kRemove);
    MakeSkinButton(skin_->closeButton, dialog_, IDC_APP_CLOSE, skin_->close, kClose);
    for (int i = 0; i < kProfiles; ++i)
        MakeSkinButton(skin_->ruleChoices[i], dialog_, IDC_APP_RULE_PROFILE_1 + i, skin_->button,
                       {kChoiceLeft + (i + 1) * kChoiceStep, kRuleChoicesTop, kChoiceWidth, kChoiceHeight});
    for (int i = 0; i <= kProfiles; ++i)
        MakeSkinButton(skin_->desktopChoices[i], dialog_, IDC_APP_DESKTOP_0 + i, skin_->button,
                       {kChoiceLeft + i * kChoiceStep, kDesktopChoicesTop, kChoiceWidth, kChoiceHeight});
}

void AppRulesDlg::ApplyLanguage(int language) {
    language_ = language;
    // The old background is deleted first. When the language has no background file it stays null,
    // and WM_PAINT gets null.
    if (skin_->background) DeleteObject(skin_->background);
    skin_->background = nullptr;
    if (auto path = skin::LanguageSkinPath(language, L"apprulesbg.bmp")) skin_->background = LoadSkinImage(*path);
    HFONT font = services_.fonts.Label18;
    skin_->add.SetCaption(Word(language, 0), kCaptionStyle, font);
    skin_->remove.SetCaption(Word(language, 1), kCaptionStyle, font);
    // The choices' captions follow with what the editor shows when the dialog opens.
    InvalidateRect(dialog_, nullptr, TRUE);
}

// ---- AppRulesView

void AppRulesDlg::ShowRules(const std::vector<std::wstring>& rows, std::optional<size_t> selected) {
    FillList(GetDlgItem(dialog_, IDC_APP_RULES_LIST), rows, selected);
    EnableWindow(GetDlgItem(dialog_, IDC_APP_REMOVE), selected.has_value());
}

// `chosen` is a button index, not a profile. -1, or any index past the last button, leaves every
// button unchosen.
void AppRulesDlg::SelectChoice(int firstId, int count, int chosen) {
    for (int i = 0; i < count; ++i) {
        CHTButton* button = CHTButton::Of(GetDlgItem(dialog_, firstId + i));
        if (!button) continue;
        // The chosen one wears the soft accent face; the others the normal one.
        const bool isChosen = i == chosen;
        // If sel.bmp did not load, the chosen button keeps the normal face.
        button->SetImage(isChosen && skin_->selected ? skin_->selected : skin_->button.normal);
        // Desktop button i stands for profile i, and rule button i for profile i + 1.
        // ShowRuleProfile(3) therefore chooses index 2, the button captioned with
        // ProfileButtonLabel(2).
        const int profile = firstId == IDC_APP_DESKTOP_0 ? i : i + 1;  // 0: leave the mouse as it is
        const std::wstring caption = profile == 0 ? Word(language_, 2) : ProfileButtonLabel(profile - 1);
        button->SetCaption(caption.c_str(), kCaptionStyle, services_.fonts.Label18);
    }
}

void AppRulesDlg::ShowRuleProfile(std::optional<int> profile) {
    SelectChoice(IDC_APP_RULE_PROFILE_1, kProfiles, profile ? *profile - 1 : -1);
    // With no rule selected, the profile buttons cannot be clicked.
    for (int i = 0; i < kProfiles; ++i) EnableWindow(GetDlgItem(dialog_, IDC_APP_RULE_PROFILE_1 + i), profile.has_value());
}

void AppRulesDlg::ShowPrograms(const std::vector<std::wstring>& names) {
    FillList(GetDlgItem(dialog_, IDC_APP_PROGRAMS_LIST), names, std::nullopt);
}

void AppRulesDlg::ShowDesktop(int desktop) { SelectChoice(IDC_APP_DESKTOP_0, kProfiles + 1, desktop); }

void AppRulesDlg::ClearTypedName() {
    skin_->refused = false;
    SetDlgItemTextW(dialog_, IDC_APP_NAME, L"");
}

void AppRulesDlg::RefuseTypedName() {
    // The flag turns the box text to kBoxRefused in WM_CTLCOLOREDIT; the invalidation makes that
    // repaint happen now.
    skin_->refused = true;
    HWND box = GetDlgItem(dialog_, IDC_APP_NAME);
    InvalidateRect(box, nullptr, TRUE);
    // The whole name is selected so that typing replaces it.
    SendMessageW(box, EM_SETSEL, 0, -1);
    SetFocus(box);
    MessageBeep(MB_ICONWARNING);
    Trace(L"name refused");
}

// ---- Messages

INT_PTR AppRulesDlg::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            // skin_ is null until Build has run, and then no background is drawn.
            return PaintSkinBackground(dialog_, skin_ ? skin_->background : nullptr);
        case WM_ERASEBKGND:
            // The background is left unerased because WM_PAINT covers the whole window.
            return TRUE;
        case WM_CTLCOLORLISTBOX:
            // Below the last row a list shows its own face: the skin's field grey.
            return reinterpret_cast<INT_PTR>(fieldBrush_);
        case WM_CTLCOLOREDIT: {
            auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, skin_ && skin_->refused ? kBoxRefused : kBoxText);
            SetBkColor(dc, kBoxFace);
            return reinterpret_cast<INT_PTR>(fieldBrush_);
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            DrawSkinListRow(item, services_.fonts.Text18, skin_list::kTextLeft);
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (id == IDC_APP_RULES_LIST && code == LBN_SELCHANGE) {
                editor_.SelectRule(SelectedRow(reinterpret_cast<HWND>(lParam)));
            } else if (id == IDC_APP_PROGRAMS_LIST && code == LBN_SELCHANGE) {
                editor_.SelectProgram(SelectedRow(reinterpret_cast<HWND>(lParam)));
            } else if (id == IDC_APP_PROGRAMS_LIST && code == LBN_DBLCLK) {
                // An empty name makes the editor add the row that the double-click's first click
                // selected.
                editor_.Add(L"");
            } else if (id == IDC_APP_NAME && code == EN_CHANGE && skin_->refused) {
                skin_->refused = false;
                InvalidateRect(reinterpret_cast<HWND>(lParam), nullptr, TRUE);
            } else if (code == BN_CLICKED || id == IDOK || id == IDCANCEL) {
                if (id == IDC_APP_ADD || id == IDOK) {  // Enter in the name box adds
                    wchar_t typed[MAX_PATH + 1] = {};
                    GetDlgItemTextW(dialog_, IDC_APP_NAME, typed, MAX_PATH + 1);
                    // An empty box makes Add fall back to the program selected in the list.
                    editor_.Add(typed);
                } else if (id == IDC_APP_REMOVE) {
                    editor_.RemoveSelected();
                } else if (id == IDC_APP_CLOSE || id == IDCANCEL) {
                    Hide();
                } else if (id >= IDC_APP_RULE_PROFILE_1 && id < IDC_APP_RULE_PROFILE_1 + kProfiles) {
                    // Button ids map to profiles 1 to 5, and desktop ids below to choices 0 to 5.
                    editor_.ChooseProfile(id - IDC_APP_RULE_PROFILE_1 + 1);
                } else if (id >= IDC_APP_DESKTOP_0 && id <= IDC_APP_DESKTOP_0 + kProfiles) {
                    editor_.ChooseDesktop(id - IDC_APP_DESKTOP_0);
                }
            }
            return TRUE;
        }
        case WM_LBUTTONDOWN:
            // The window has no title bar: it is dragged by its surface.
            ReleaseCapture();
            // Pretending to press the caption lets the system move the window with the mouse.
            SendMessageW(dialog_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
            return TRUE;
        default:
            return FALSE;
    }
}
